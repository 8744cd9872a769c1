/*
 * Tests a software mixer behind a DirectSound-style interface. Each fixture test makes a null
 * device, fills buffers through Lock and Unlock, plays them, and steps the mixer with advance.
 * advance returns interleaved stereo 16-bit frames, which are checked against values computed from
 * the source samples. The cases cover volume and pan in hundredths of a decibel, range checks,
 * linear resampling, looping, cursors, summing with clipping, 8-bit and stereo sources,
 * duplicates, locks across the end, lost buffers and the primary buffer's format. The last tests
 * build a device with DirectSoundCreate under environment variables and a stepped clock.
 */
#include "platform/Clock.h"
#include "platform/dsound/DirectSound.h"
#include "platform/dsound/DirectSoundBuffer.h"
#include "platform/dsound/SoundMixer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

using namespace platform;

namespace {

// A mono 16-bit buffer of this many frames is 200 bytes, which the lock tests rely on.
constexpr int kToneFrames = 100; // 441 Hz at 44.1 kHz: one period per buffer
constexpr double kPi = 3.14159265358979323846;

// Rounds a sine of the given peak and period in frames into 16 bits, so the amplitude must stay
// within the int16 range; sample 0 is always 0.
std::vector<int16_t> tone(int frames, double amplitude, int period)
{
    std::vector<int16_t> samples(frames);
    for (int i = 0; i < frames; ++i)
        samples[i] = static_cast<int16_t>(std::lround(amplitude * std::sin(2 * kPi * i / period)));
    return samples;
}

// For stereo 16-bit, blockAlign is 2 * 16 / 8 = 4 bytes per frame and averageBytesPerSecond is
// 176400 at 44100.
WaveFormat pcm(uint16_t channels, uint16_t bits, uint32_t rate = 44100)
{
    WaveFormat format;
    format.formatTag = WAVE_FORMAT_PCM;
    format.channels = channels;
    format.bitsPerSample = bits;
    format.samplesPerSecond = rate;
    format.blockAlign = channels * bits / 8;
    format.averageBytesPerSecond = rate * format.blockAlign;
    return format;
}

// Turns hundredths of a decibel into a gain of 10^(x/2000): -2000 gives 0.1, -600 gives about
// 0.501 and 0 gives 1.
double amplitudeOf(int hundredthsDb)
{
    return std::pow(10.0, hundredthsDb / 2000.0);
}

class SoundMixerTest : public ::testing::Test {
protected:
    // The null device has no real output, so the mixer moves only when advance is called.
    void SetUp() override { ASSERT_EQ(DirectSoundCreateNull(&device_), DS_OK); }
    void TearDown() override
    {
        // Buffers are released before the device that made them.
        for (DirectSoundBuffer* buffer : buffers_)
            buffer->Release();
        device_->Release();
    }

    DirectSoundBuffer* makeBuffer(const WaveFormat& format, const void* data, uint32_t bytes)
    {
        SoundBufferDescription description;
        description.size = sizeof(description);
        // These flags enable the frequency, pan and volume setters that the tests call.
        description.flags = DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME;
        description.bufferBytes = bytes;
        description.format = &format;
        DirectSoundBuffer* buffer = nullptr;
        EXPECT_EQ(device_->CreateSoundBuffer(&description, &buffer), DS_OK);
        // The whole buffer is filled from offset 0 as soon as it is made.
        write(buffer, 0, data, bytes);
        buffers_.push_back(buffer);
        return buffer;
    }

    DirectSoundBuffer* makeMono(const std::vector<int16_t>& samples)
    {
        return makeBuffer(pcm(1, 16), samples.data(), static_cast<uint32_t>(samples.size() * 2));
    }

    static void write(DirectSoundBuffer* buffer, uint32_t offset, const void* data, uint32_t bytes)
    {
        void* part1 = nullptr;
        void* part2 = nullptr;
        uint32_t bytes1 = 0, bytes2 = 0;
        // A range that crosses the buffer's end comes back in two parts, and the second part
        // continues the data after the first part's bytes.
        ASSERT_EQ(buffer->Lock(offset, bytes, &part1, &bytes1, &part2, &bytes2, 0), DS_OK);
        std::memcpy(part1, data, bytes1);
        if (bytes2 > 0)
            std::memcpy(part2, static_cast<const uint8_t*>(data) + bytes1, bytes2);
        ASSERT_EQ(buffer->Unlock(part1, bytes1, part2, bytes2), DS_OK);
    }

    // Two int16 values per frame, left then right.
    std::vector<int16_t> advance(uint32_t frames) { return device_->mixer().advance(frames); }

    DirectSound* device_ = nullptr;
    std::vector<DirectSoundBuffer*> buffers_;
};

// Each output frame against the expected left and right values, to within the rounding of a float mix.
void expectFrames(const std::vector<int16_t>& out, int frames, auto expectedLeft, auto expectedRight)
{
    // ASSERT here returns only from this helper, and the test goes on.
    ASSERT_GE(out.size(), size_t(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        // A tolerance of 1 allows for the float mix's rounding.
        EXPECT_NEAR(out[i * 2], expectedLeft(i), 1.0) << "left frame " << i;
        EXPECT_NEAR(out[i * 2 + 1], expectedRight(i), 1.0) << "right frame " << i;
    }
}

TEST_F(SoundMixerTest, FullVolumeCentreCopiesTheToneToBothSidesExactly)
{
    const auto samples = tone(kToneFrames, 12000, kToneFrames);
    DirectSoundBuffer* voice = makeMono(samples);
    ASSERT_EQ(voice->Play(0), DS_OK);
    // At volume 0 and pan 0 no gain is applied, so both sides equal the source exactly.
    const auto out = advance(kToneFrames);
    for (int i = 0; i < kToneFrames; ++i) {
        ASSERT_EQ(out[i * 2], samples[i]) << i;
        ASSERT_EQ(out[i * 2 + 1], samples[i]) << i;
    }
}

TEST_F(SoundMixerTest, VolumeAndPanAttenuateInHundredthsOfADecibel)
{
    const auto samples = tone(kToneFrames, 20000, kToneFrames);
    struct Case {
        int32_t volume;
        int32_t pan;
        double left;
        double right;
    } cases[] = {
        {-600, 0, amplitudeOf(-600), amplitudeOf(-600)},
        {-2000, 0, 0.1, 0.1},
        {-10000, 0, 0.0, 0.0},
        {0, -10000, 1.0, 0.0},
        {0, 10000, 0.0, 1.0},
        {0, -600, 1.0, amplitudeOf(-600)},
        {-600, 1200, amplitudeOf(-1800), amplitudeOf(-600)},
    };
    // Each case plays a fresh non-looping buffer for exactly its 100 frames, so the voice ends and
    // never sums into the next case. Pan attenuates only the far side: at volume -600 and pan
    // 1200, left gets -600 - 1200 = -1800 and right keeps -600. A volume of -10000 gives exact
    // silence.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.volume << " pan " << c.pan);
        DirectSoundBuffer* voice = makeMono(samples);
        ASSERT_EQ(voice->SetVolume(c.volume), DS_OK);
        ASSERT_EQ(voice->SetPan(c.pan), DS_OK);
        ASSERT_EQ(voice->Play(0), DS_OK);
        const auto out = advance(kToneFrames);
        expectFrames(out, kToneFrames, [&](int i) { return samples[i] * c.left; },
                     [&](int i) { return samples[i] * c.right; });
    }
}

TEST_F(SoundMixerTest, OutOfRangeSettingsAreRefused)
{
    DirectSoundBuffer* voice = makeMono(tone(kToneFrames, 1000, kToneFrames));
    // These rejections put volume's range at -10000 to 0, pan's at up to 10000 and frequency's at
    // 100 to 200000.
    EXPECT_EQ(voice->SetVolume(1), DSERR_INVALIDPARAM);
    EXPECT_EQ(voice->SetVolume(-10001), DSERR_INVALIDPARAM);
    EXPECT_EQ(voice->SetPan(10001), DSERR_INVALIDPARAM);
    EXPECT_EQ(voice->SetFrequency(99), DSERR_INVALIDPARAM);
    EXPECT_EQ(voice->SetFrequency(200001), DSERR_INVALIDPARAM);
    uint32_t frequency = 0;
    // DSBFREQUENCY_ORIGINAL goes back to the rate of the buffer's format, here 44100.
    ASSERT_EQ(voice->SetFrequency(DSBFREQUENCY_ORIGINAL), DS_OK);
    ASSERT_EQ(voice->GetFrequency(&frequency), DS_OK);
    EXPECT_EQ(frequency, 44100u);
}

TEST_F(SoundMixerTest, FrequencyChangeResamplesLinearly)
{
    // A period of 25 frames gives values that change enough between neighbours to tell
    // interpolation from repetition.
    const auto samples = tone(kToneFrames, 15000, 25);
    DirectSoundBuffer* slow = makeMono(samples);
    ASSERT_EQ(slow->SetFrequency(22050), DS_OK);
    ASSERT_EQ(slow->Play(0), DS_OK);
    // Half speed: every source frame, then the midpoint towards the next one.
    auto out = advance(kToneFrames);
    // At 22050 against a 44100 mix, each output frame steps half a source frame, so output 3 is
    // (samples[1] + samples[2]) / 2. 100 output frames consume only 50 source frames.
    expectFrames(out, kToneFrames,
                 [&](int i) { return i % 2 == 0 ? samples[i / 2] : (samples[i / 2] + samples[i / 2 + 1]) / 2.0; },
                 [&](int i) { return i % 2 == 0 ? samples[i / 2] : (samples[i / 2] + samples[i / 2 + 1]) / 2.0; });
    // The slow voice is still playing after 50 of its 100 frames, and without Stop it would sum
    // into the fast voice's output.
    ASSERT_EQ(slow->Stop(), DS_OK);

    DirectSoundBuffer* fast = makeMono(samples);
    ASSERT_EQ(fast->SetFrequency(88200), DS_OK);
    ASSERT_EQ(fast->Play(0), DS_OK);
    // At 88200 each output frame steps two source frames, so 50 output frames use all 100 and the
    // voice stops.
    out = advance(kToneFrames / 2);
    expectFrames(out, kToneFrames / 2, [&](int i) { return samples[i * 2]; }, [&](int i) { return samples[i * 2]; });
    uint32_t status = 0;
    fast->GetStatus(&status);
    EXPECT_EQ(status, 0u) << "a non-looping voice at double speed ends after half the frames";
}

TEST_F(SoundMixerTest, LoopingWrapsAndOneShotEndsWithSilence)
{
    const auto samples = tone(kToneFrames, 9000, 20);
    DirectSoundBuffer* looped = makeMono(samples);
    ASSERT_EQ(looped->Play(DSBPLAY_LOOPING), DS_OK);
    // 250 frames wrap the 100-frame buffer 2.5 times, leaving the play cursor at frame 50, which
    // is 100 bytes, since cursors count bytes.
    auto out = advance(250);
    expectFrames(out, 250, [&](int i) { return samples[i % kToneFrames]; },
                 [&](int i) { return samples[i % kToneFrames]; });
    uint32_t status = 0, play = 0;
    looped->GetStatus(&status);
    EXPECT_EQ(status, DSBSTATUS_PLAYING | DSBSTATUS_LOOPING);
    looped->GetCurrentPosition(&play, nullptr);
    EXPECT_EQ(play, 50u * 2);
    // Stopped so that the looping voice adds nothing to the one-shot's output.
    looped->Stop();

    DirectSoundBuffer* once = makeMono(samples);
    ASSERT_EQ(once->Play(0), DS_OK);
    // After its 100 frames the one-shot gives 50 frames of silence, stops, and its cursor returns
    // to 0.
    out = advance(150);
    expectFrames(out, 150, [&](int i) { return i < kToneFrames ? samples[i] : 0; },
                 [&](int i) { return i < kToneFrames ? samples[i] : 0; });
    once->GetStatus(&status);
    EXPECT_EQ(status, 0u);
    once->GetCurrentPosition(&play, nullptr);
    EXPECT_EQ(play, 0u);
}

TEST_F(SoundMixerTest, StopHoldsTheCursorAndPlayResumesFromIt)
{
    const auto samples = tone(kToneFrames, 8000, 50);
    DirectSoundBuffer* voice = makeMono(samples);
    ASSERT_EQ(voice->Play(0), DS_OK);
    // After 30 frames Stop holds the cursor at 60 bytes, the mix is silent while stopped, and Play
    // resumes at sample 30.
    advance(30);
    ASSERT_EQ(voice->Stop(), DS_OK);
    auto out = advance(20);
    expectFrames(out, 20, [](int) { return 0; }, [](int) { return 0; });
    uint32_t play = 0;
    voice->GetCurrentPosition(&play, nullptr);
    EXPECT_EQ(play, 30u * 2);
    ASSERT_EQ(voice->Play(0), DS_OK);
    out = advance(20);
    expectFrames(out, 20, [&](int i) { return samples[30 + i]; }, [&](int i) { return samples[30 + i]; });
    // Moving the cursor while playing jumps straight to frame 10, at byte 20.
    ASSERT_EQ(voice->SetCurrentPosition(10 * 2), DS_OK);
    out = advance(5);
    expectFrames(out, 5, [&](int i) { return samples[10 + i]; }, [&](int i) { return samples[10 + i]; });
}

TEST_F(SoundMixerTest, TwoVoicesAreSummedAndClipped)
{
    const auto low = tone(kToneFrames, 10000, 100);
    const auto high = tone(kToneFrames, 7000, 10);
    DirectSoundBuffer* a = makeMono(low);
    DirectSoundBuffer* b = makeMono(high);
    // Full left pan puts b only on the left, so left is low + high and right is low alone.
    ASSERT_EQ(b->SetPan(-10000), DS_OK);
    a->Play(0);
    b->Play(0);
    auto out = advance(kToneFrames);
    expectFrames(out, kToneFrames, [&](int i) { return low[i] + high[i]; }, [&](int i) { return low[i]; });

    // Both earlier voices ended after exactly 100 frames, so only the two loud voices sound here:
    // 30000 + 30000 = 60000 is clipped to 32767.
    const std::vector<int16_t> loud(kToneFrames, 30000);
    makeMono(loud)->Play(0);
    makeMono(loud)->Play(0);
    out = advance(10);
    expectFrames(out, 10, [](int) { return 32767; }, [](int) { return 32767; });
}

TEST_F(SoundMixerTest, StereoAndEightBitSourcesKeepTheirChannels)
{
    // Stereo 16-bit: left ramps up, right ramps down.
    std::vector<int16_t> stereo;
    // Stereo samples are interleaved left then right within each frame.
    for (int i = 0; i < 10; ++i) {
        stereo.push_back(static_cast<int16_t>(i * 1000));
        stereo.push_back(static_cast<int16_t>(-i * 1000));
    }
    makeBuffer(pcm(2, 16), stereo.data(), static_cast<uint32_t>(stereo.size() * 2))->Play(0);
    auto out = advance(10);
    expectFrames(out, 10, [](int i) { return i * 1000; }, [](int i) { return -i * 1000; });

    // 8-bit unsigned mono: 128 is silence, each step is 256 in 16 bits.
    const std::vector<uint8_t> bytes = {128, 129, 127, 255, 0};
    makeBuffer(pcm(1, 8), bytes.data(), static_cast<uint32_t>(bytes.size()))->Play(0);
    out = advance(5);
    const int expected[] = {0, 256, -256, 127 * 256, -128 * 256};
    expectFrames(out, 5, [&](int i) { return expected[i]; }, [&](int i) { return expected[i]; });
}

TEST_F(SoundMixerTest, DuplicatesShareMemoryButNotCursorsOrVolume)
{
    const auto samples = tone(kToneFrames, 10000, 100);
    DirectSoundBuffer* original = makeMono(samples);
    ASSERT_EQ(original->SetVolume(-600), DS_OK);
    DirectSoundBuffer* copy = nullptr;
    // The duplicate starts with the original's volume of -600, which is then set on the copy
    // alone.
    ASSERT_EQ(device_->DuplicateSoundBuffer(original, &copy), DS_OK);
    buffers_.push_back(copy);
    int32_t volume = 0;
    copy->GetVolume(&volume);
    EXPECT_EQ(volume, -600);
    ASSERT_EQ(copy->SetVolume(0), DS_OK);

    // New content written through the original is what the duplicate plays.
    const std::vector<int16_t> flat(kToneFrames, 4000);
    // The duplicate hears this write through the memory it shares with the original.
    write(original, 0, flat.data(), kToneFrames * 2);
    copy->Play(0);
    auto out = advance(20);
    expectFrames(out, 20, [](int) { return 4000; }, [](int) { return 4000; });
    // For 10 frames both voices sum: 4000 at full volume plus 4000 at -600. The cursors stay
    // separate: 10 frames (20 bytes) for the original and 30 frames (60 bytes) for the copy.
    original->Play(0);
    out = advance(10);
    expectFrames(out, 10, [](int) { return 4000 + 4000 * amplitudeOf(-600); },
                 [](int) { return 4000 + 4000 * amplitudeOf(-600); });
    uint32_t a = 0, b = 0;
    original->GetCurrentPosition(&a, nullptr);
    copy->GetCurrentPosition(&b, nullptr);
    EXPECT_EQ(a, 10u * 2);
    EXPECT_EQ(b, 30u * 2);
}

TEST_F(SoundMixerTest, LockAcrossTheEndComesInTwoParts)
{
    DirectSoundBuffer* voice = makeMono(std::vector<int16_t>(kToneFrames, 0));
    void* part1 = nullptr;
    void* part2 = nullptr;
    uint32_t bytes1 = 0, bytes2 = 0;
    // In the 200-byte buffer, 40 bytes from offset 180 split into 20 bytes up to the end and 20
    // from the start. A second lock while this one is held is refused.
    ASSERT_EQ(voice->Lock(180, 40, &part1, &bytes1, &part2, &bytes2, 0), DS_OK);
    EXPECT_EQ(bytes1, 20u);
    EXPECT_EQ(bytes2, 20u);
    void* again = nullptr;
    uint32_t againBytes = 0;
    EXPECT_EQ(voice->Lock(0, 2, &again, &againBytes, nullptr, nullptr, 0), DSERR_INVALIDCALL);
    std::vector<int16_t> values(20);
    for (int i = 0; i < 20; ++i)
        values[i] = static_cast<int16_t>(100 * (i + 1));
    // values[0..9] land at frames 90 to 99 and values[10..19] at frames 0 to 9, which is what the
    // looping output below checks.
    std::memcpy(part1, values.data(), 20);
    std::memcpy(part2, values.data() + 10, 20);
    ASSERT_EQ(voice->Unlock(part1, bytes1, part2, bytes2), DS_OK);

    voice->Play(DSBPLAY_LOOPING);
    const auto out = advance(kToneFrames + 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(out[i * 2], values[10 + i]) << "wrapped part at frame " << i;
        EXPECT_EQ(out[(90 + i) * 2], values[i]) << "first part at frame " << 90 + i;
    }
    // An offset equal to the buffer's size lies past its end and is refused.
    EXPECT_EQ(voice->Lock(200, 2, &again, &againBytes, nullptr, nullptr, 0), DSERR_INVALIDPARAM);
}

TEST_F(SoundMixerTest, LostBuffersRefusePlayUntilRestored)
{
    DirectSoundBuffer* voice = makeMono(tone(kToneFrames, 5000, 10));
    voice->Play(DSBPLAY_LOOPING);
    // Losing the buffers clears the playing and looping flags, leaving only BUFFERLOST, and Play
    // is refused until Restore.
    device_->loseBuffers();
    uint32_t status = 0;
    voice->GetStatus(&status);
    EXPECT_EQ(status, DSBSTATUS_BUFFERLOST);
    EXPECT_EQ(voice->Play(0), DSERR_BUFFERLOST);
    auto out = advance(10);
    expectFrames(out, 10, [](int) { return 0; }, [](int) { return 0; });
    ASSERT_EQ(voice->Restore(), DS_OK);
    ASSERT_EQ(voice->Play(0), DS_OK);
    // The expected silence after Restore means the old tone is not played back.
    out = advance(10);
    expectFrames(out, 10, [](int) { return 0; }, [](int) { return 0; });
}

TEST_F(SoundMixerTest, PrimaryBufferTakesOnlyTheMixerFormat)
{
    SoundBufferDescription description;
    description.size = sizeof(description);
    // A primary buffer is made without a size or format, and SetFormat accepts only the mixer's
    // stereo 16-bit at 44100.
    description.flags = DSBCAPS_PRIMARYBUFFER;
    DirectSoundBuffer* primary = nullptr;
    ASSERT_EQ(device_->CreateSoundBuffer(&description, &primary), DS_OK);
    const WaveFormat good = pcm(2, 16);
    const WaveFormat mono = pcm(1, 16);
    EXPECT_EQ(primary->SetFormat(&good), DS_OK);
    EXPECT_EQ(primary->SetFormat(&mono), DSERR_BADFORMAT);
    EXPECT_EQ(primary->Play(DSBPLAY_LOOPING), DS_OK);
    primary->Release();

    description.flags = 0;
    description.bufferBytes = 64;
    const WaveFormat floatFormat = pcm(2, 32);
    description.format = &floatFormat;
    DirectSoundBuffer* refused = nullptr;
    // A 32-bit secondary format is refused, and the out pointer is left null.
    EXPECT_EQ(device_->CreateSoundBuffer(&description, &refused), DSERR_BADFORMAT);
    EXPECT_EQ(refused, nullptr);
}

TEST(SoundDevice, WithoutARealDriverTheNullDeviceFollowsTheClock)
{
    // The dummy driver leaves the device with null output, so the play cursor follows the
    // installed clock.
    testsupport::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SteppedClock clock(1000);
    ScopedClock installed(clock);
    DirectSound* device = nullptr;
    ASSERT_EQ(DirectSoundCreate(&device), DS_OK);
    EXPECT_TRUE(device->hasNullOutput());

    const WaveFormat format = pcm(1, 16);
    SoundBufferDescription description;
    description.size = sizeof(description);
    description.bufferBytes = 44100 * 2;
    description.format = &format;
    DirectSoundBuffer* voice = nullptr;
    ASSERT_EQ(device->CreateSoundBuffer(&description, &voice), DS_OK);
    voice->Play(0);
    clock.advance(10);
    uint32_t play = 0;
    voice->GetCurrentPosition(&play, nullptr);
    // 10 clock steps give 441 frames, 1/100 of 44100 per second, so a step counts as a millisecond
    // here.
    EXPECT_EQ(play, 441u * 2);
    // A clock put back (a new test clock, say) is followed from where it now stands.
    clock.set(0);
    voice->GetCurrentPosition(&play, nullptr);
    EXPECT_EQ(play, 441u * 2);
    clock.advance(10);
    voice->GetCurrentPosition(&play, nullptr);
    EXPECT_EQ(play, 882u * 2);
    // 10 + 10 + 980 = 1000 steps make 44100 frames, the whole one-second buffer, so the
    // non-looping voice has stopped.
    clock.advance(980);
    uint32_t status = 1;
    voice->GetStatus(&status);
    EXPECT_EQ(status, 0u) << "one second of sound has ended after one second of clock";
    voice->Release();
    device->Release();
}

// A machine without a sound card (CI's, a server's) starts the game without a screen of the card
// library's complaints: the drivers that could still play (sound servers) are tried, the card's own
// is not.
TEST(SoundDevice, WithoutASoundCardTheDeviceOpensWithoutTheCardLibrarysComplaints)
{
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    // When the file is missing, getline fails and the test runs as on a machine with no card.
    if (std::getline(cards, first) && first.find("no soundcards") == std::string::npos)
        GTEST_SKIP() << "this machine has a sound card";
    // Both variables are unset so that DirectSoundCreate makes its own choice of driver, and
    // stderr is captured to check that the card library said nothing.
    testsupport::ScopedEnv driver("SDL_AUDIODRIVER", std::nullopt);
    testsupport::ScopedEnv choice("ZUVO_AUDIO", std::nullopt);
    testing::internal::CaptureStderr();
    DirectSound* device = nullptr;
    const HRESULT created = DirectSoundCreate(&device);
    if (device)
        device->Release();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(created, DS_OK);
    EXPECT_EQ(said.find("ALSA"), std::string::npos) << said;
}

TEST(SoundDevice, NoneMeansNoDevice)
{
    testsupport::ScopedEnv choice("ZUVO_AUDIO", "none");
    // The pointer starts non-null so that the test can see DirectSoundCreate set it to null when
    // refusing.
    DirectSound* device = reinterpret_cast<DirectSound*>(1);
    EXPECT_EQ(DirectSoundCreate(&device), DSERR_NODRIVER);
    EXPECT_EQ(device, nullptr);
}

} // namespace
