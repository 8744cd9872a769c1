/*
 * Tests KSound by driving the mixer through ManualMixer on the null device, then comparing the
 * interleaved stereo output with the expected samples scaled by the gains from the volume and pan
 * tables. Samples come from wave files built in memory or from Ogg fixtures, and streams come from
 * Ogg fixtures or a reader callback. Pause, resume, lost buffers and the idle and playing-stream
 * registries are checked on that same mixing path. The two tests at the end start the device in a
 * child process under the ZUVO_AUDIO variable, so the device chosen there does not affect the rest
 * of the run.
 */
#include "audio/KSound.h"
#include "audio/KSoundRegistry.h"
#include "platform/dsound/DirectSound.h"
#include "tests/audio/AudioTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

using namespace audiotest;

namespace {

// Tone length in frames; at 44.1 kHz, run(kToneFrames) mixes exactly one play of the tone.
constexpr int kToneFrames = 400;
// Equal to the table entry for volume 99, so Gain(kFullVolume) is the factor every full-volume
// expectation below uses.
constexpr int32_t kFullVolume = -12; // volume 100 is looked up one step below the top

class KSoundTest : public ::testing::Test {
protected:
    // keeper_ is made first because constructing a KSound brings the device up, so isAvailable can
    // be asserted and ManualMixer has a mixer to drive.
    void SetUp() override
    {
        keeper_ = std::make_unique<KSound>();
        ASSERT_TRUE(KSound::isAvailable());
        mixer_ = std::make_unique<ManualMixer>();
    }
    // pauseAll and setGlobalVolumes change state shared by every sound, so a test's pause or
    // halved scale would otherwise carry into the next test.
    void TearDown() override
    {
        KSound::resumeAll();
        KSound::setGlobalVolumes(100, 100);
    }

    // Expects `out` (interleaved stereo) to hold `expected` (mono or stereo) scaled by the gains.
    static void expectMixed(const std::vector<int16_t>& out, size_t firstFrame, const std::vector<int16_t>& expected,
                            int channels, double leftGain, double rightGain)
    {
        // expected holds frames times channels values; the integer division drops a trailing
        // partial frame.
        const size_t frames = expected.size() / channels;
        // A fatal assertion returns from this helper, so the loop below never reads past the end
        // of out.
        ASSERT_GE(out.size() / 2, firstFrame + frames);
        int mismatches = 0;
        // The loop stops after five mismatches, so one wrong gain reports a handful of frames
        // instead of hundreds.
        for (size_t i = 0; i < frames && mismatches < 5; ++i) {
            const double left = expected[i * channels] * leftGain;
            // channels - 1 is 0 for mono, so both sides come from the one sample, and 1 for
            // stereo, which picks the right sample of the frame.
            const double right = expected[i * channels + (channels - 1)] * rightGain;
            const size_t at = (firstFrame + i) * 2;
            // A difference of up to 1 is allowed for rounding in the mixer's scaling.
            if (std::abs(out[at] - left) > 1.0 || std::abs(out[at + 1] - right) > 1.0) {
                ADD_FAILURE() << "frame " << i << ": " << out[at] << "," << out[at + 1] << " instead of " << left
                              << "," << right;
                ++mismatches;
            }
        }
    }

    // std::all_of is true on an empty vector, so an empty slice also counts as silent.
    static bool silent(const std::vector<int16_t>& out)
    {
        return std::all_of(out.begin(), out.end(), [](int16_t s) { return s == 0; });
    }

    // Members are destroyed in reverse order, so mixer_ goes before keeper_ and the mixer never
    // outlives the sound that brought the device up.
    std::unique_ptr<KSound> keeper_;
    std::unique_ptr<ManualMixer> mixer_;
};

TEST_F(KSoundTest, VolumePanAndPitchTables)
{
    const struct {
        long volume;
        int32_t attenuation;
    } volumes[] = {{0, -10000}, {1, -5523}, {2, -4691}, {10, -2761}, {50, -831}, {85, -194}, {99, -12}, {100, 0}};
    for (const auto& row : volumes)
        EXPECT_EQ(KSound::volumeTableEntry(row.volume), row.attenuation) << "volume " << row.volume;

    const struct {
        long pan;
        int32_t value;
    } pans[] = {{-100, -10000}, {-99, -9253}, {-98, -8496}, {-50, -1505}, {-10, -228}, {-1, -21}, {0, 0}};
    for (const auto& row : pans) {
        EXPECT_EQ(KSound::panTableEntry(row.pan), row.value) << "pan " << row.pan;
        // Each pan is also checked mirrored, so the table must satisfy entry(-p) == -entry(p); the
        // {0, 0} row checks both sides at once.
        EXPECT_EQ(KSound::panTableEntry(-row.pan), -row.value) << "pan " << -row.pan;
    }

    EXPECT_EQ(KSound::pitchFrequency(100), 99999u);
    EXPECT_EQ(KSound::pitchFrequency(-100), 101u);
    // Pitch 0 yields frequency 0, and the pitch test below shows that this plays a sample at its
    // own rate.
    EXPECT_EQ(KSound::pitchFrequency(0), 0u);
}

TEST_F(KSoundTest, SampleVolumeScaleAndPanReachTheMixer)
{
    const auto tone = Tone(kToneFrames, 1, 12000, 50);
    KSound sample;
    ASSERT_TRUE(sample.loadSampleFromMemory(1, KSound::kKindWave, Bytes(WaveFile(1, 44100, tone)), 100, false));

    sample.setVolume(100);
    sample.playSample();
    EXPECT_TRUE(sample.isPlaying());
    // A one-shot stops by itself once its 400 frames are mixed, which the next line checks.
    expectMixed(mixer_->run(kToneFrames), 0, tone, 1, Gain(kFullVolume), Gain(kFullVolume));
    EXPECT_FALSE(sample.isPlaying());

    // The sound scale halves volume 50 to step 25; the pan takes the right side down.
    KSound::setGlobalVolumes(100, 50);
    sample.setVolume(50);
    sample.setPan(50);
    sample.playSample();
    // A global sound scale of 50 halves volume 50 to table step 25 before the attenuation is
    // looked up.
    const double gain = Gain(KSound::volumeTableEntry(25));
    // Positive pan 50 lowers the left side by Gain(-1505) on top of the volume gain, while the
    // right side keeps the volume gain alone.
    expectMixed(mixer_->run(kToneFrames), 0, tone, 1, gain * Gain(-KSound::panTableEntry(50)), gain);
}

TEST_F(KSoundTest, PitchChangesThePlaybackRate)
{
    const auto tone = Tone(kToneFrames, 1, 10000, 40);
    KSound sample;
    ASSERT_TRUE(sample.loadSampleFromMemory(1, KSound::kKindWave, Bytes(WaveFile(1, 44100, tone)), 100, false));
    sample.setPitch(-100); // 101 Hz: the first source frames stretch over hundreds of output frames
    sample.playSample();
    // 437 frames is the last count whose source position stays below 1: 436 * 101 / 44100 is about
    // 0.9986, and 437 * 101 passes 44100.
    const auto slow = mixer_->run(437);
    for (int i : {0, 100, 300, 436}) {
        // Every checked frame falls between source frames 0 and 1, so the expected value is a
        // linear blend of tone[0] and tone[1].
        const double position = i * 101.0 / 44100.0;
        // The tolerance is wider than 1 to allow for interpolation rounding on top of scaling.
        EXPECT_NEAR(slow[i * 2], (tone[0] + (tone[1] - tone[0]) * position) * Gain(kFullVolume), 1.5) << i;
    }
    // The sample is stopped before replaying so the pitch-0 play starts from frame 0 with no slow
    // voice left in the mix.
    sample.stopSample();

    sample.setPitch(0);
    sample.playSample();
    expectMixed(mixer_->run(kToneFrames), 0, tone, 1, Gain(kFullVolume), Gain(kFullVolume));
}

TEST_F(KSoundTest, WaveFilesAreWalkedChunkByChunk)
{
    const auto samples = Tone(64, 1, 9000, 16);
    const std::string format = Chunk("fmt ", FormatChunkBody(1, 16, 44100));
    const std::string data = Chunk("data", SampleBytes(samples));
    const struct {
        const char* name;
        std::string file;
        bool loads;
        size_t frames;
    } cases[] = {
        {"plain", RiffWave(format + data), true, 64},
        {"data before fmt", RiffWave(data + format), true, 64},
        // An odd-sized chunk is followed at once by the next head: no pad byte.
        {"odd chunk before data", RiffWave(format + Chunk("LIST", "abc") + data), true, 64},
        {"no fmt chunk", RiffWave(data), false, 0},
        {"fmt chunk cut short", RiffWave(Chunk("fmt ", FormatChunkBody(1, 16, 44100).substr(0, 10))), false, 0},
        {"not RIFF", "RIFX" + RiffWave(format + data).substr(4), false, 0},
        // The RIFF size ends the walk: only half of the data is inside it.
        {"data past the RIFF size", RiffWave(format + data, 4 + 24 + 8 + 64), true, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KSound sample;
        EXPECT_EQ(sample.loadSampleFromMemory(1, KSound::kKindWave, Bytes(c.file), 100, false), c.loads);
        if (!c.loads)
            continue;
        sample.playSample();
        // 80 frames is 16 more than the longest case, so the frames after the sound ends are mixed
        // and checked for silence.
        const auto out = mixer_->run(80);
        expectMixed(out, 0, std::vector<int16_t>(samples.begin(), samples.begin() + c.frames), 1, Gain(kFullVolume),
                    Gain(kFullVolume));
        // Output past the loaded frames must be silent, which for the cut case shows data beyond
        // the RIFF size never plays.
        EXPECT_TRUE(silent(std::vector<int16_t>(out.begin() + c.frames * 2, out.end())));
    }
}

TEST_F(KSoundTest, FilesLoadByTheirEnding)
{
    testsupport::TempDir dir;
    const std::string wave = WaveFile(1, 22050, Tone(100, 1, 5000, 10));
    const struct {
        const char* name;
        bool loads;
    } cases[] = {{"upper.WAV", true}, {"lower.wav", true}, {"music.mp3", false}, {"noending", false}};
    for (const auto& c : cases) {
        KSound sample;
        // Every file holds the same wave bytes, so only the name's ending decides: .WAV and .wav
        // load, .mp3 and no ending are refused.
        EXPECT_EQ(sample.loadSample(dir.write(c.name, wave).c_str(), 100), c.loads) << c.name;
    }
    KSound vorbis;
    EXPECT_TRUE(vorbis.loadSample(FixturePath("tone_mono_22k.ogg").c_str(), 100));
    // A file that does not exist fails even with a .wav ending.
    EXPECT_FALSE(vorbis.loadSample((dir.str() + "/missing.wav").c_str(), 100));
}

TEST_F(KSoundTest, OggSampleDecodesWhole)
{
    int channels = 0;
    long rate = 0;
    const auto reference = DecodeOgg(FixturePath("tone_mono_22k.ogg"), &channels, &rate);
    ASSERT_EQ(channels, 1);
    ASSERT_EQ(rate, 22050);
    // 5512 mono frames at 22050 Hz, just under a quarter second.
    ASSERT_EQ(reference.size(), 5512u);
    KSound sample;
    ASSERT_TRUE(sample.loadSample(FixturePath("tone_mono_22k.ogg").c_str(), 100));
    sample.playSample();
    // At 22.05 kHz every source frame lands on every second output frame.
    const auto out = mixer_->run(2 * 5512 + 100);
    for (size_t i = 0; i < reference.size(); ++i)
        ASSERT_NEAR(out[i * 4], reference[i] * Gain(kFullVolume), 1.0) << "frame " << i;
    EXPECT_FALSE(sample.isPlaying());
}

// libvorbisfile keeps 8 bytes when its test open of these headers fails; the sanitizer run checks
// that this leak of the library's is the only thing left behind (and that it stays suppressed).
TEST_F(KSoundTest, OggHeadersThatDoNotReadAreRefused)
{
    const std::string bytes = testsupport::ReadFile(FixturePath("damaged_headers.ogg"));
    KSound sample;
    EXPECT_FALSE(sample.loadSampleFromMemory(1, KSound::kKindVorbis, std::vector<uint8_t>(bytes.begin(), bytes.end()), 100, false));
    // A refused load leaves nothing loaded behind.
    EXPECT_FALSE(sample.isLoaded());
}

TEST_F(KSoundTest, VoicesShareOneDecodedSoundAndTakeTurns)
{
    const auto tone = Tone(kToneFrames, 1, 8000, 100);
    KSound sample;
    // With 2 as the first argument, a second play overlaps the first instead of cutting it off, as
    // the sums below show.
    ASSERT_TRUE(sample.loadSampleFromMemory(2, KSound::kKindWave, Bytes(WaveFile(1, 44100, tone)), 100, false));
    sample.playSample();
    mixer_->run(100);
    sample.playSample(); // the second voice starts while the first one is 100 frames in
    const auto out = mixer_->run(kToneFrames);
    // Only the first 300 frames are summed: the first voice, 100 frames ahead, reaches the tone's
    // end at frame 300 of this run.
    for (int i = 0; i < 300; ++i)
        ASSERT_NEAR(out[i * 2], (tone[100 + i] + tone[i]) * Gain(kFullVolume), 1.0) << "frame " << i;
    sample.playSample(); // back to the first voice
    mixer_->run(50);
    EXPECT_TRUE(sample.isPlaying());
}

TEST_F(KSoundTest, PausingAOneShotEndsItAndALoopedSampleHoldsItsPlace)
{
    const auto tone = Tone(kToneFrames, 1, 8000, 100);
    KSound once;
    ASSERT_TRUE(once.loadSampleFromMemory(1, KSound::kKindWave, Bytes(WaveFile(1, 44100, tone)), 100, false));
    once.playSample();
    mixer_->run(50);
    // Pausing a one-shot ends it; the pause(false) that follows does not restart it.
    once.pause(true);
    EXPECT_FALSE(once.isPlaying());
    once.pause(false);
    EXPECT_TRUE(silent(mixer_->run(100))) << "a paused one-shot does not come back";

    KSound looped;
    ASSERT_TRUE(looped.loadSampleFromMemory(1, KSound::kKindWave, Bytes(WaveFile(1, 44100, tone)), 100, true));
    looped.playSample();
    // The looped sample wraps once during these 450 frames and is paused at tone frame 50.
    mixer_->run(kToneFrames + 50);
    looped.pause(true);
    EXPECT_FALSE(looped.isPlaying());
    EXPECT_TRUE(silent(mixer_->run(100)));
    looped.pause(false);
    const auto out = mixer_->run(100);
    // Resuming continues from where the pause held it, so the next 100 frames are tone[50] to
    // tone[149].
    expectMixed(out, 0, std::vector<int16_t>(tone.begin() + 50, tone.begin() + 150), 1, Gain(kFullVolume),
                Gain(kFullVolume));
}

TEST_F(KSoundTest, PauseAllHoldsEverythingAndResumeAllBringsBackWhatWasHeld)
{
    const auto tone = Tone(kToneFrames, 1, 8000, 90);
    const auto reference = DecodeOgg(FixturePath("tone_stereo_44k.ogg"));
    KSound once, looped, stream;
    ASSERT_TRUE(once.loadSampleFromMemory(1, KSound::kKindWave, Bytes(WaveFile(1, 44100, tone)), 100, false));
    ASSERT_TRUE(looped.loadSampleFromMemory(1, KSound::kKindWave, Bytes(WaveFile(1, 44100, tone)), 100, true));
    ASSERT_TRUE(stream.loadStream(FixturePath("tone_stereo_44k.ogg").c_str()));
    once.playSample();
    looped.playSample();
    stream.playStream(true);
    mixer_->run(100);

    KSound::pauseAll();
    EXPECT_FALSE(looped.isPlaying());
    EXPECT_FALSE(stream.isPlaying());
    EXPECT_TRUE(silent(mixer_->run(200)));
    // While everything is paused loads fail, scales keep their values and starts are refused.
    KSound other;
    EXPECT_FALSE(other.loadSample(FixturePath("tone_mono_22k.ogg").c_str(), 100));
    KSound::setGlobalVolumes(10, 10);
    // A start while paused is refused, so the registry still holds just the paused stream.
    stream.playStream(false);
    EXPECT_EQ(KSound::playingStreamRegistry().count(), 1);

    KSound::resumeAll();
    EXPECT_FALSE(once.isPlaying()) << "one-shots were stopped by the pause";
    EXPECT_TRUE(looped.isPlaying());
    EXPECT_TRUE(stream.isPlaying());
    // Both go on from frame 100, with the scales still at 100.
    const auto out = mixer_->run(1);
    // The looped tone resumes at frame 100 and the stereo stream at frame 100, whose left and
    // right samples are reference[200] and reference[201].
    EXPECT_NEAR(out[0], (tone[100] + reference[200]) * Gain(kFullVolume), 1.0);
    EXPECT_NEAR(out[1], (tone[100] + reference[201]) * Gain(kFullVolume), 1.0);
}

TEST_F(KSoundTest, RegistriesHoldEverySoundOnce)
{
    // Counts are taken as baselines because keeper_ and any other live sounds are already
    // registered.
    const int idle = KSound::idleRegistry().count();
    const int playing = KSound::playingStreamRegistry().count();
    {
        KSound stream;
        EXPECT_EQ(KSound::idleRegistry().count(), idle + 1);
        ASSERT_TRUE(stream.loadStream(FixturePath("tone_stereo_44k.ogg").c_str()));
        stream.playStream(false);
        // Playing a stream moves it from the idle registry to the playing-stream registry.
        EXPECT_EQ(KSound::idleRegistry().count(), idle);
        EXPECT_EQ(KSound::playingStreamRegistry().count(), playing + 1);
        EXPECT_EQ(KSound::playingStreamRegistry().last(), &stream);
        stream.playStream(true); // a restart stops first: still one entry
        EXPECT_EQ(KSound::playingStreamRegistry().count(), playing + 1);
        stream.stopStream();
        // Stopping puts the sound back in the idle registry, appended at the end.
        EXPECT_EQ(KSound::idleRegistry().count(), idle + 1);
        EXPECT_EQ(KSound::idleRegistry().last(), &stream);
        // The sound is destroyed while playing; the counts after the block show its destructor
        // removes it from the registry that holds it.
        stream.playStream(false);
    }
    EXPECT_EQ(KSound::idleRegistry().count(), idle);
    EXPECT_EQ(KSound::playingStreamRegistry().count(), playing);
}

TEST_F(KSoundTest, LostBuffersAreReloadedBeforePlaying)
{
    const auto tone = Tone(kToneFrames, 1, 8000, 100);
    KSound sample;
    ASSERT_TRUE(sample.loadSampleFromMemory(1, KSound::kKindWave, Bytes(WaveFile(1, 44100, tone)), 100, false));
    KSound::device()->loseBuffers();
    // The capture starts after loseBuffers, so the only expected line is the one written by the
    // play.
    testsupport::LogCapture log;
    sample.playSample();
    expectMixed(mixer_->run(kToneFrames), 0, tone, 1, Gain(kFullVolume), Gain(kFullVolume));
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"Sound: buffer lost, reloading sample before playing"}));
}

// A paused sound whose buffers were lost meanwhile plays again with them made again, and says so.
TEST_F(KSoundTest, LostBuffersOfAPausedSoundAreMadeAgainWhenItResumes)
{
    const auto tone = Tone(kToneFrames, 1, 8000, 100);
    KSound looped;
    ASSERT_TRUE(looped.loadSampleFromMemory(1, KSound::kKindWave, Bytes(WaveFile(1, 44100, tone)), 100, true));
    KSound stream;
    ASSERT_TRUE(stream.loadStream(FixturePath("tone_stereo_44k.ogg").c_str()));
    struct Case {
        KSound& sound;
        std::function<void()> start;
        const char* line;
    };
    const Case cases[] = {
        {looped, [&] { looped.playSample(); }, "Sound: buffer lost, reloading sample before resuming"},
        {stream, [&] { stream.playStream(true); }, "Sound: buffer lost, re-creating for stream"},
    };
    for (const Case& c : cases) {
        c.start();
        mixer_->run(100);
        c.sound.pause(true);
        KSound::device()->loseBuffers();
        testsupport::LogCapture log;
        c.sound.pause(false);
        EXPECT_EQ(log.texts(), (std::vector<std::string>{c.line}));
        EXPECT_TRUE(c.sound.isPlaying()) << c.line;
        // Each case is paused again, so the looped sample does not sound while the stream case is
        // being run.
        c.sound.pause(true);
    }
}

// ---- Streams ----

TEST_F(KSoundTest, OggStreamPlaysWholeAcrossManyRefillsThenStops)
{
    int channels = 0;
    const auto reference = DecodeOgg(FixturePath("tone_stereo_44k.ogg"), &channels);
    ASSERT_EQ(channels, 2);
    ASSERT_EQ(reference.size(), 44100u * 2) << "one second, more than two buffers of 2 x 32768 bytes";
    KSound stream;
    ASSERT_TRUE(stream.loadStream(FixturePath("tone_stereo_44k.ogg").c_str()));
    stream.playStream(false);
    EXPECT_TRUE(stream.isPlaying());

    const auto out = mixer_->run(44100);
    expectMixed(out, 0, reference, 2, Gain(kFullVolume), Gain(kFullVolume));
    // After one second of output the whole file has been decoded exactly once, so the decoded time
    // is 1.0 and no wrap has happened.
    EXPECT_NEAR(stream.getDecodedTime(), 1.0, 1e-9);
    EXPECT_FALSE(stream.isWrapped());

    // The last bytes play out, then the stream stops by itself at the next half.
    const auto tail = mixer_->run(16384);
    EXPECT_TRUE(silent(tail));
    EXPECT_FALSE(stream.isPlaying());
    // A stream that stops by itself also leaves the playing-stream registry.
    EXPECT_EQ(KSound::playingStreamRegistry().count(), 0);
}

TEST_F(KSoundTest, LoopingStreamWrapsAndRestartsItsDecodedTime)
{
    const auto reference = DecodeOgg(FixturePath("tone_stereo_44k.ogg"));
    KSound stream;
    ASSERT_TRUE(stream.loadStream(FixturePath("tone_stereo_44k.ogg").c_str()));
    stream.playStream(true);
    const auto out = mixer_->run(44100 * 2 + 5000);
    std::vector<int16_t> twice = reference;
    twice.insert(twice.end(), reference.begin(), reference.end());
    // 5000 frames of stereo are 10000 samples, hence 5000 * 2.
    twice.insert(twice.end(), reference.begin(), reference.begin() + 5000 * 2);
    expectMixed(out, 0, twice, 2, Gain(kFullVolume), Gain(kFullVolume));
    EXPECT_TRUE(stream.isWrapped());
    // After the wrap the decoded time restarts from the file's beginning, so it is well under the
    // one-second length.
    EXPECT_LT(stream.getDecodedTime(), 0.5);
    EXPECT_TRUE(stream.isPlaying());
    stream.stopStream();
    EXPECT_FALSE(stream.isPlaying());
}

// The reader's state: next is the frame value to write, limit is where the data ends, and rewinds
// counts the rewind calls.
struct Counter {
    int16_t next = 0;
    int16_t limit = 0;
    int rewinds = 0;
};

// Writes whole 4-byte frames of next and -next until the requested bytes or the limit run out, and
// returns the bytes written; for example, 4096 bytes gives 1024 frames, and 0 is returned once
// next reaches limit.
long readCounter(void* user, void* destination, long bytes)
{
    auto* counter = static_cast<Counter*>(user);
    auto* out = static_cast<int16_t*>(destination);
    long written = 0;
    while (written + 4 <= bytes && counter->next < counter->limit) {
        *out++ = counter->next;
        *out++ = static_cast<int16_t>(-counter->next);
        ++counter->next;
        written += 4;
    }
    return written;
}

void rewindCounter(void* user)
{
    auto* counter = static_cast<Counter*>(user);
    // Resetting next makes every play start the data from value 0 again.
    counter->next = 0;
    ++counter->rewinds;
}

TEST_F(KSoundTest, CallbackStreamPlaysWhatTheReaderGives)
{
    Counter counter{0, 3000, 0};
    KSound stream;
    stream.createCallbackStream(2, 16, 44100, &rewindCounter, &readCounter, &counter, 4096);
    ASSERT_TRUE(stream.isLoaded());
    stream.playStream(false);
    // Starting the stream rewinds the reader once before any read.
    EXPECT_EQ(counter.rewinds, 1);
    const auto out = mixer_->run(4000, 256);
    std::vector<int16_t> expected;
    for (int i = 0; i < 3000; ++i) {
        expected.push_back(static_cast<int16_t>(i));
        expected.push_back(static_cast<int16_t>(-i));
    }
    expectMixed(out, 0, expected, 2, Gain(kFullVolume), Gain(kFullVolume));
    // The 3000 stereo frames take 6000 samples, and everything mixed after them must be silent.
    EXPECT_TRUE(silent(std::vector<int16_t>(out.begin() + 6000, out.end())));
    EXPECT_FALSE(stream.isPlaying());

    KSound refused;
    // Without a read callback the stream is not created and nothing is loaded.
    refused.createCallbackStream(2, 16, 44100, &rewindCounter, nullptr, &counter, 4096);
    EXPECT_FALSE(refused.isLoaded());
}

// The device's start in a process of its own, as the program's log tells it: the null device
// starts and says so; without any device the start fails with the code the device gave.
TEST(KSoundDeviceStart, TheLogTellsHowTheDeviceStarted)
{
    // The threadsafe style re-runs the test binary for the child, so the variable is set before
    // the first KSound of that process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child exits with 0 only when the log holds exactly the two start lines, in order.
    EXPECT_EXIT(
        {
            ::setenv("ZUVO_AUDIO", "null", 1);
            testsupport::LogCapture log;
            KSound sound;
            std::exit(log.texts() == std::vector<std::string>{"Sound: DirectSound initialized",
                                                              "Sound: primary buffer started"}
                          ? 0
                          : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(KSoundWithoutDevice, EverySoundStaysSilentAndUnlisted)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // With no device, the sound is never listed as idle, loads fail and play does nothing, and the
    // registries are unchanged once it is destroyed.
    EXPECT_EXIT(
        {
            ::setenv("ZUVO_AUDIO", "none", 1);
            const int idle = KSound::idleRegistry().count();
            bool ok = true;
            {
                testsupport::LogCapture log;
                KSound sound;
                ok = ok && log.texts() == std::vector<std::string>{"Sound: DirectSoundCreate returned 0xA0D50004, ERROR"};
                ok = ok && !KSound::isAvailable() && KSound::idleRegistry().count() == idle;
                ok = ok && !sound.loadSample(FixturePath("tone_mono_22k.ogg").c_str(), 100);
                ok = ok && !sound.loadStream(FixturePath("tone_stereo_44k.ogg").c_str());
                sound.playSample();
                ok = ok && !sound.isPlaying();
            }
            ok = ok && KSound::idleRegistry().count() == idle && KSound::playingStreamRegistry().count() == 0;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
