#include "audio/KVideo.h"

#include "app/KMiscTools.h"
#include "app/KResource.h"
#include "audio/KSound.h"
#include "platform/Clock.h"
#include "platform/dsound/DirectSound.h"
#include "platform/dsound/SoundMixer.h"
#include "tests/support/LogCapture.h"
#include "tests/audio/AudioTestSupport.h"
#include "tests/audio/MovieFixtures.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using testsupport::LogCapture;

#include <ogg/ogg.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <thread>
#include <vector>

using namespace moviefixtures;
using testsupport::ReadFile;
using testsupport::TempDir;

namespace {

// The sound device mixes 44100 frames a second: one frame time of output.
constexpr uint32_t kMixFramesPerFrame = 44100 / kFps;

// The sound device (the null one) moves only when a test runs its mixer, so that every read of a
// video's sound happens at a known moment.
class KVideoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        KMiscTools::initialize();
        KSound::initDevice();
        mixer = std::make_unique<audiotest::ManualMixer>();
    }
    void TearDown() override
    {
        mixer.reset();
        // The device's streaming thread must not outlive the test into the next one.
        KSound::releaseDevice();
    }

    // Milliseconds since the video was opened.
    void at(uint32_t ms) { clock.set(kOpenMs + ms); }

    // Jumps of the clock longer than the movie decoded so far count as stalls: tests that jump wait
    // until the decoder is eight frames ahead.
    static bool waitForFullPool(KVideo& video)
    {
        return waitFor([&] { return video.getReadyFrameCount() == KVideo::kFrameBufferCount; });
    }

    // Reads frames until one is shown or the video finishes; the index of its colour.
    int showNext(KVideo& video)
    {
        EXPECT_TRUE(waitForFrame(video));
        video.readFrame();
        return shownColourIndex(video);
    }

    // Plays the rest of the movie, one frame time per step; the colour indices shown. With
    // mixSound, each step also plays one frame time of sound.
    std::vector<int> playToEnd(KVideo& video, uint32_t fromMs, bool mixSound = false)
    {
        std::vector<int> shown;
        int current = video.hasFrame() ? shownColourIndex(video) : -1;
        for (uint32_t ms = fromMs; !video.isFinished() && ms < fromMs + 10000; ms += kFrameMs) {
            at(ms);
            EXPECT_TRUE(waitForFrame(video));
            if (mixSound)
                mixer->run(kMixFramesPerFrame);
            video.readFrame();
            int now = video.hasFrame() ? shownColourIndex(video) : -1;
            if (now != current && video.hasFrame())
                shown.push_back(now);
            current = now;
        }
        return shown;
    }

    platform::SteppedClock clock{kOpenMs};
    platform::ScopedClock scopedClock{clock};
    std::unique_ptr<audiotest::ManualMixer> mixer;
};

std::vector<int> allFrames()
{
    std::vector<int> frames;
    for (int i = 0; i < kFrameCount; ++i)
        frames.push_back(i);
    return frames;
}

// Upward zero crossings of one channel per second.
double toneFrequency(const std::vector<int16_t>& samples, int channels, int channelIndex, long rate)
{
    if (samples.empty())
        return 0.0;
    int crossings = 0;
    size_t frames = samples.size() / static_cast<size_t>(channels);
    for (size_t i = 1; i < frames; ++i)
        if (samples[(i - 1) * channels + channelIndex] < 0 && samples[i * channels + channelIndex] >= 0)
            ++crossings;
    return crossings * static_cast<double>(rate) / static_cast<double>(frames);
}

int peak(const std::vector<int16_t>& samples)
{
    int highest = 0;
    for (int16_t s : samples)
        highest = std::max(highest, std::abs(static_cast<int>(s)));
    return highest;
}

bool hasLine(const LogCapture& log, const std::string& text)
{
    for (const std::string& line : log.texts())
        if (line == text)
            return true;
    return false;
}

// A copy of a fixture in which the first occurrence of `magic` has its second byte replaced; the Ogg
// page around it gets a correct checksum again, so that only the packet inside is damaged.
// Seals the Ogg page that holds the byte at `at` again after a change to its body.
void resealPageAround(std::string& bytes, size_t at)
{
    size_t pageStart = bytes.rfind("OggS", at);
    auto* header = reinterpret_cast<unsigned char*>(&bytes[pageStart]);
    long headerLength = 27 + header[26];
    long bodyLength = 0;
    for (int i = 0; i < header[26]; ++i)
        bodyLength += header[27 + i];
    ogg_page page{header, headerLength, header + headerLength, bodyLength};
    ogg_page_checksum_set(&page);
}

std::string withDamagedHeader(const std::string& bytes, const std::string& magic)
{
    std::string out = bytes;
    size_t at = out.find(magic);
    EXPECT_NE(at, std::string::npos);
    out[at + 1] = 'x';
    resealPageAround(out, at);
    return out;
}

// The movie with a Theora identification header that claims a coded frame of another size: after
// the packet type, "theora" and the three version bytes come the width and height in 16-pixel
// blocks (16 bits each) and the picture's width and height (24 bits each), all big-endian.
std::string withFrameSize(const std::string& bytes, uint32_t width, uint32_t height)
{
    std::string out = bytes;
    size_t at = out.find("\x80theora");
    EXPECT_NE(at, std::string::npos);
    auto put = [&](size_t offset, int count, uint32_t value) {
        for (int i = 0; i < count; ++i)
            out[at + offset + i] = static_cast<char>(value >> (8 * (count - 1 - i)));
    };
    put(10, 2, width / 16);
    put(12, 2, height / 16);
    put(14, 3, width);
    put(17, 3, height);
    resealPageAround(out, at);
    return out;
}

TEST_F(KVideoTest, AcceptsOnlyOgvAndOggNamesInAnyCaseAndTouchesNoFileForOthers)
{
    TempDir dir;
    std::string movie = ReadFile(moviePath("silent.ogv"));
    struct Case {
        const char* name;
        bool opens;
        bool asksForTheFile;
    };
    const Case cases[] = {
        {"movie.ogv", true, true},  {"MOVIE.OGV", true, true}, {"movie.Ogg", true, true},
        {"movie.avi", false, false}, {"movie", false, false},  {"movie.ogv.txt", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dir.write(c.name, movie).string();
        LogCapture log;
        KResource::setLogging(true);
        KVideo video;
        EXPECT_EQ(video.openVideo(path.c_str(), nullptr, false), c.opens);
        KResource::setLogging(false);
        bool asked = false;
        for (const std::string& line : log.texts())
            asked = asked || line.rfind("Resource: ", 0) == 0;
        EXPECT_EQ(asked, c.asksForTheFile);
    }
}

TEST_F(KVideoTest, AMissingFileFailsWithoutAPlayerLine)
{
    LogCapture log;
    KVideo video;
    EXPECT_FALSE(video.openVideo(moviePath("missing.ogv").c_str(), nullptr, true));
    EXPECT_FALSE(video.isOpen());
    for (const std::string& line : log.texts())
        EXPECT_EQ(line.rfind("KVideo: ", 0), std::string::npos) << line;
}

TEST_F(KVideoTest, OpensEachFixtureWithItsStreamsAndBufferSizes)
{
    struct Case {
        const char* name;
        bool video;
        bool sound;
        int width, height, channels;
        long rate, audioBufferBytes;
        bool warnsNoVideo;
    };
    const Case cases[] = {
        // 44100 Hz stereo at 25 fps: 44100 x 2 x 4 / 25 = 14112 samples of 2 bytes.
        {"colours.ogv", true, true, 64, 48, 2, 44100, 28224, false},
        {"silent.ogv", true, false, 64, 48, 0, 0, 0, false},
        {"tone.ogg", false, true, 0, 0, 1, 22050, 32768, true},
    };
    for (bool preload : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (preload ? " preloaded" : " streamed"));
            LogCapture log;
            KVideo video;
            std::string path = moviePath(c.name);
            ASSERT_TRUE(video.openVideo(path.c_str(), nullptr, preload));
            EXPECT_TRUE(video.isOpen());
            EXPECT_EQ(video.hasVideo(), c.video);
            EXPECT_EQ(video.hasSound(), c.sound);
            EXPECT_EQ(video.getFrameWidth(), c.width);
            EXPECT_EQ(video.getFrameHeight(), c.height);
            EXPECT_EQ(video.getSoundChannels(), c.channels);
            EXPECT_EQ(video.getSoundRate(), c.rate);
            EXPECT_EQ(video.getAudioBufferBytes(), c.audioBufferBytes);
            EXPECT_EQ(hasLine(log, "KVideo: " + path + ": no video stream found, WARNING"), c.warnsNoVideo);
            EXPECT_FALSE(video.hasFrame());
            EXPECT_EQ(video.getFramePixels(), nullptr);
        }
    }
}

// Movies whose paths are 300 and 1,000 characters long open, preloaded and streamed, and are named
// whole in the log; their paths were once cut to 259 characters, so that they could not be opened.
TEST_F(KVideoTest, OpensMoviesUnderLongPathsAndNamesThemWhole)
{
    const std::string movie = ReadFile(moviePath("tone.ogg"));
    for (size_t length : {size_t{300}, size_t{1000}}) {
        TempDir dir;
        const std::string path = testsupport::DeepFolder(dir.str(), length - 9) + "/tone.ogg";
        ASSERT_EQ(path.size(), length);
        std::ofstream(path, std::ios::binary) << movie;
        for (bool preload : {false, true}) {
            SCOPED_TRACE(std::to_string(length) + (preload ? " preloaded" : " streamed"));
            LogCapture log;
            KVideo video;
            ASSERT_TRUE(video.openVideo(path.c_str(), nullptr, preload));
            EXPECT_TRUE(video.hasSound());
            EXPECT_EQ(video.getSoundRate(), 22050);
            EXPECT_TRUE(hasLine(log, "KVideo: " + path + ": no video stream found, WARNING"));
        }
    }
}

TEST_F(KVideoTest, ShowsEachFrameWhenItsTimeHasComeAndNotBefore)
{
    for (bool preload : {false, true}) {
        SCOPED_TRACE(preload ? "preloaded" : "streamed");
        at(0);
        KVideo video;
        ASSERT_TRUE(video.openVideo(moviePath("silent.ogv").c_str(), nullptr, preload));
        // Eight frames decoded ahead: the later ones must wait behind the first that is not due.
        ASSERT_TRUE(waitForFullPool(video));
        for (int i = 0; i < kFrameCount; ++i) {
            SCOPED_TRACE(i);
            uint32_t due = static_cast<uint32_t>(i * kFrameMs);
            if (i > 0) {
                at(due - 2);
                EXPECT_EQ(showNext(video), i - 1);
            }
            // A frame's start time is its end time less one frame, a hair above the exact value.
            at(due + 1);
            EXPECT_EQ(showNext(video), i);
            for (int p = 0; p < kFrameWidth * kFrameHeight; ++p)
                ASSERT_EQ(channel(video.getFramePixels()[p], 3), 0) << "pixel " << p;
            EXPECT_DOUBLE_EQ(video.getTime(), (due + 2) / 1000.0) << "readFrame sleeps 1 ms";
        }
        EXPECT_FALSE(video.isFinished());
        at(kFrameCount * kFrameMs);
        ASSERT_TRUE(waitFor([&] { return video.isEndOfData(); }));
        video.readFrame();
        EXPECT_TRUE(video.isFinished());
        EXPECT_EQ(video.getFramesDecoded(), kFrameCount);
        EXPECT_EQ(video.getFramesDropped(), 0);
        EXPECT_FALSE(video.frameHasAlpha());
    }
}

TEST_F(KVideoTest, APictureInsideALargerCodedFrameIsCutFromItsOffsetTopRowFirst)
{
    LogCapture log;
    KVideo video;
    std::string path = moviePath("offset.ogv");
    ASSERT_TRUE(video.openVideo(path.c_str(), nullptr, false));
    EXPECT_TRUE(hasLine(log, "KVideo: " + path + ": frame content is 48x32 with offset (16,16)."));
    ASSERT_EQ(video.getFrameWidth(), 48);
    ASSERT_EQ(video.getFrameHeight(), 32);
    ASSERT_TRUE(waitForFrame(video));
    video.readFrame();
    const uint32_t* pixels = video.getFramePixels();
    ASSERT_NE(pixels, nullptr);
    for (int row = 0; row < 32; ++row)
        for (int column = 0; column < 48; ++column) {
            uint32_t pixel = pixels[row * 48 + column];
            ASSERT_TRUE(near(pixel, row < 16 ? kPictureTop : kPictureBottom))
                << "row " << row << " column " << column << ": " << channel(pixel, 0) << "," << channel(pixel, 1) << ","
                << channel(pixel, 2);
        }
}

TEST_F(KVideoTest, FramesDecodedAfterTheirTimeAreDroppedAndLowerThePostProcessing)
{
    KVideo video;
    ASSERT_TRUE(video.openVideo(moviePath("silent.ogv").c_str(), nullptr, true));
    ASSERT_GT(video.getMaxPostProcessingLevel(), 0);
    EXPECT_EQ(video.getPostProcessingLevel(), video.getMaxPostProcessingLevel());
    ASSERT_TRUE(waitForFullPool(video));

    // Frame 8 ends at 0.36 s and frame 9 at 0.40 s: at 0.385 s only frame 9 is still worth showing.
    // (The clock is read on the way there, else a jump longer than the 320 ms decoded counts as a stall.)
    at(200);
    video.getTime();
    at(385);
    video.readFrame();
    EXPECT_EQ(shownColourIndex(video), 0);
    ASSERT_TRUE(waitFor([&] { return video.getFramesDecoded() == kFrameCount; }));
    EXPECT_EQ(video.getFramesDropped(), 1);

    std::vector<int> shown{0};
    for (int i = 0; i < 8; ++i)
        shown.push_back(showNext(video));
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 9}));
    EXPECT_EQ(video.getPostProcessingLevel(), video.getMaxPostProcessingLevel() - 1);
}

TEST_F(KVideoTest, AfterAStallTheClockMovesOnOnlyByTheStallModuloTheDecodedLength)
{
    KVideo video;
    ASSERT_TRUE(video.openVideo(moviePath("silent.ogv").c_str(), nullptr, true));
    // Eight frames of 40 ms decoded: 320 ms of movie.
    ASSERT_TRUE(waitFor([&] { return video.getFramesDecoded() == KVideo::kFrameBufferCount; }));
    at(100);
    EXPECT_DOUBLE_EQ(video.getTime(), 0.1);
    at(300);
    EXPECT_DOUBLE_EQ(video.getTime(), 0.3) << "200 ms is no stall";
    at(1300);
    EXPECT_DOUBLE_EQ(video.getTime(), 0.3 + (1000 % 320) / 1000.0);
}

TEST_F(KVideoTest, PausingHoldsTheClockAndTheFramesAndResumingGoesOnWhereItStood)
{
    KVideo video;
    ASSERT_TRUE(video.openVideo(moviePath("silent.ogv").c_str(), nullptr, false));
    ASSERT_TRUE(waitForFullPool(video));
    at(100);
    video.pauseVideo();
    EXPECT_TRUE(video.isPaused());
    EXPECT_DOUBLE_EQ(video.getTime(), 0.1);
    at(10100);
    EXPECT_DOUBLE_EQ(video.getTime(), 0.1);
    video.readFrame();
    EXPECT_FALSE(video.hasFrame()) << "no frame while paused";
    video.pauseVideo();
    video.resumeVideo();
    EXPECT_FALSE(video.isPaused());
    EXPECT_DOUBLE_EQ(video.getTime(), 0.1);
    at(10110);
    EXPECT_DOUBLE_EQ(video.getTime(), 0.11);
    EXPECT_EQ(showNext(video), 0);
    EXPECT_EQ(showNext(video), 1) << "frame 1 was due at 0.04 s";
    EXPECT_EQ(showNext(video), 2) << "frame 2 was due at 0.08 s";
    EXPECT_EQ(showNext(video), 2) << "frame 3 is due at 0.12 s";
}

// What a frame loop asks before it spares frames: whether some video with pictures plays on.
TEST_F(KVideoTest, AVideoPlaysOnWhileItHasPicturesAndNeitherPausesNorHasEnded)
{
    EXPECT_FALSE(KVideo::anyPlaying());
    KVideo sound;
    ASSERT_TRUE(sound.openVideo(moviePath("tone.ogg").c_str(), nullptr, false));
    EXPECT_FALSE(KVideo::anyPlaying()) << "sound alone";
    KVideo video;
    ASSERT_TRUE(video.openVideo(moviePath("silent.ogv").c_str(), nullptr, false));
    EXPECT_TRUE(KVideo::anyPlaying());
    video.pauseVideo();
    EXPECT_FALSE(KVideo::anyPlaying());
    video.resumeVideo();
    EXPECT_TRUE(KVideo::anyPlaying());
    playToEnd(video, 0);
    ASSERT_TRUE(video.isFinished());
    EXPECT_FALSE(KVideo::anyPlaying());
    video.rewindVideo();
    EXPECT_TRUE(KVideo::anyPlaying());
    video.closeVideo();
    EXPECT_FALSE(KVideo::anyPlaying());
}

TEST_F(KVideoTest, WithSoundTheClockWaitsForTheSoundAndThenFollowsWhatIsHeard)
{
    KVideo video;
    ASSERT_TRUE(video.openVideo(moviePath("colours.ogv").c_str(), nullptr, false));
    ASSERT_NE(video.getSoundStream(), nullptr);
    at(500);
    EXPECT_EQ(video.getTime(), 0.0);
    ASSERT_TRUE(waitFor([&] { return video.getReadyAudioCount() >= 2; }));
    EXPECT_FALSE(video.isSoundStarted());
    EXPECT_FALSE(video.getSoundStream()->isPlaying());

    // Starting the stream fills both its halves: the first buffer is heard from time -0.16 s (one
    // half-buffer of 7056 sample frames ahead), the second from 0.
    video.readFrame();
    EXPECT_TRUE(video.isSoundStarted());
    EXPECT_TRUE(video.getSoundStream()->isPlaying());
    EXPECT_EQ(shownColourIndex(video), 0) << "frame 0 is due at time 0";
    EXPECT_NEAR(video.getTime(), 0.001, 1e-9) << "readFrame sleeps 1 ms";
    ASSERT_TRUE(waitForFullPool(video));

    // Half a buffer later, the device wants the next half: the clock now stands where the third
    // buffer's first sample is heard, though the program's clock has not moved.
    std::vector<int16_t> heard = mixer->run(7056);
    EXPECT_NEAR(video.getTime(), 7056.0 / 44100.0, 1e-9);
    EXPECT_NEAR(toneFrequency(heard, 2, 0, 44100), kLeftTone, 20.0);
    EXPECT_NEAR(toneFrequency(heard, 2, 1, 44100), kRightTone, 20.0);
    EXPECT_EQ(showNext(video), 1);
    EXPECT_EQ(showNext(video), 2);
    EXPECT_EQ(showNext(video), 3);
}

TEST_F(KVideoTest, TheSoundPlaysWholeInBothChannelsAndThenSilence)
{
    KVideo video;
    ASSERT_TRUE(video.openVideo(moviePath("colours.ogv").c_str(), nullptr, true));
    // All decoded before the device asks, so that it never has to fill in silence.
    ASSERT_TRUE(waitFor([&] { return video.getSoundBytesDecoded() == kColoursSoundBytes; }));
    video.readFrame();
    // The device plays the stream from its start: the sound's first sample comes first.
    std::vector<int16_t> heard;
    uint32_t ms = 0;
    while (!video.isFinished() && ms < 5000) {
        at(ms += kFrameMs);
        // The decoder runs in real time: its end of data may come after the last sound it decoded.
        EXPECT_TRUE(waitForFrame(video));
        std::vector<int16_t> part = mixer->run(kMixFramesPerFrame);
        heard.insert(heard.end(), part.begin(), part.end());
        video.readFrame();
    }
    EXPECT_TRUE(video.isFinished());
    EXPECT_EQ(video.getSoundBytesDecoded(), kColoursSoundBytes);

    // The sound's 0.4 s, then silence: the stream goes on until the video is closed.
    std::vector<int16_t> rest = mixer->run(44100);
    heard.insert(heard.end(), rest.begin(), rest.end());
    const auto soundSamples = static_cast<size_t>(kColoursSoundBytes / 2);
    ASSERT_GT(heard.size(), soundSamples);
    std::vector<int16_t> sound(heard.begin(), heard.begin() + static_cast<long>(soundSamples));
    EXPECT_NEAR(toneFrequency(sound, 2, 0, 44100), kLeftTone, 10.0);
    EXPECT_NEAR(toneFrequency(sound, 2, 1, 44100), kRightTone, 10.0);
    EXPECT_NEAR(peak(sound), kToneAmplitude * 32767, 2500);
    EXPECT_EQ(peak(std::vector<int16_t>(heard.begin() + static_cast<long>(soundSamples) + 8, heard.end())), 0);
    EXPECT_TRUE(video.getSoundStream()->isPlaying());

    // With nothing ready the stream gets silence, counted in full, so that it never ends by itself.
    std::vector<int16_t> chunk(100, 7);
    EXPECT_EQ(KVideo::readSound(&video, chunk.data(), 200), 200);
    EXPECT_EQ(chunk, std::vector<int16_t>(100, 0));
}

TEST_F(KVideoTest, TheDecoderIsIdleOnceEveryBufferWaitsOrItsStreamHasRunOut)
{
    struct Case {
        const char* name;
        int readyAudio;
    };
    // Ten pictures for eight buffers; colours.ogv's 0.4 s of sound fill three buffers of 0.16 s and
    // run out long before its pictures do.
    for (const Case& c : {Case{"silent.ogv", 0}, Case{"colours.ogv", 3}}) {
        SCOPED_TRACE(c.name);
        KVideo video;
        ASSERT_TRUE(video.openVideo(moviePath(c.name).c_str(), nullptr, false));
        ASSERT_TRUE(waitFor([&] { return video.isDecoderIdle(); }));
        EXPECT_EQ(video.getReadyFrameCount(), KVideo::kFrameBufferCount);
        EXPECT_EQ(video.getReadyAudioCount(), c.readyAudio);
        EXPECT_FALSE(video.isEndOfData());
        playToEnd(video, 0, c.readyAudio > 0);
        EXPECT_TRUE(video.isFinished());
        EXPECT_TRUE(video.isDecoderIdle());
    }
}

TEST_F(KVideoTest, ASoundOnlyFileFinishesWhenItsSoundIsHandedToTheStream)
{
    KVideo video;
    ASSERT_TRUE(video.openVideo(moviePath("tone.ogg").c_str(), nullptr, false));
    at(100);
    EXPECT_DOUBLE_EQ(video.getTime(), 0.1) << "without pictures the clock runs from the start";
    ASSERT_TRUE(waitFor([&] { return video.isEndOfData(); }));
    // 22050 samples: one full buffer of 16384 and the rest.
    EXPECT_EQ(video.getReadyAudioCount(), 2);
    EXPECT_EQ(video.getSoundBytesDecoded(), kToneSoundBytes);

    // The stream's two halves take both buffers at once; the second one starts at sample 16384,
    // heard one half-buffer of 16384 samples after what was handed over before it.
    video.readFrame();
    EXPECT_TRUE(video.isSoundStarted());
    EXPECT_TRUE(video.isFinished());
    EXPECT_EQ(video.getReadyAudioCount(), 0);
    EXPECT_NEAR(video.getTime(), 0.0, 1e-9);
    // The device plays 22050 Hz at its own 44100 Hz.
    EXPECT_NEAR(toneFrequency(mixer->run(22050), 2, 0, 44100), kLeftTone, 10.0);
}

TEST_F(KVideoTest, TheSoundPausesWithTheVideoAndARewindStartsItAfresh)
{
    KVideo video;
    ASSERT_TRUE(video.openVideo(moviePath("colours.ogv").c_str(), nullptr, false));
    ASSERT_TRUE(waitFor([&] { return video.getReadyAudioCount() >= 2; }));
    video.readFrame();
    KSound* sound = video.getSoundStream();
    ASSERT_TRUE(sound->isPlaying());
    video.pauseVideo();
    EXPECT_FALSE(sound->isPlaying());
    video.resumeVideo();
    EXPECT_TRUE(sound->isPlaying());

    at(100);
    ASSERT_TRUE(waitForFullPool(video));
    mixer->run(7056);
    EXPECT_NEAR(video.getTime(), 7056.0 / 44100.0, 1e-9);

    // Rewound, the stream stands until readFrame starts it with the new pass's first sound.
    video.rewindVideo();
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_FALSE(video.isSoundStarted());
    mixer->run(7056);
    EXPECT_EQ(video.getTime(), 0.0) << "no sound has been read since the rewind";
    ASSERT_TRUE(waitFor([&] { return video.getReadyAudioCount() >= 2; }));
    at(200);
    video.readFrame();
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_EQ(shownColourIndex(video), 0);
    EXPECT_NEAR(video.getTime(), 0.001, 1e-9) << "readFrame sleeps 1 ms";
    ASSERT_TRUE(waitForFullPool(video));
    mixer->run(7056);
    EXPECT_NEAR(video.getTime(), 7056.0 / 44100.0, 1e-9);
}

TEST_F(KVideoTest, AnAlphaCompanionPutsItsLevelsIntoTheFramesItIsDueWith)
{
    KVideo alpha;
    KVideo video;
    ASSERT_TRUE(alpha.openVideo(moviePath("alpha.ogv").c_str(), nullptr, false));
    // Frames the companion decoded before it was given its role hold colour and must not be used.
    ASSERT_TRUE(waitFor([&] { return alpha.getReadyFrameCount() == KVideo::kFrameBufferCount; }));
    ASSERT_TRUE(video.openVideo(moviePath("silent.ogv").c_str(), &alpha, false));

    auto expectFrame = [&](int colour, int level) {
        ASSERT_TRUE(video.hasFrame());
        EXPECT_TRUE(video.frameHasAlpha());
        EXPECT_EQ(shownColourIndex(video), colour);
        const uint32_t* pixels = video.getFramePixels();
        for (int p = 0; p < kFrameWidth * kFrameHeight; ++p)
            ASSERT_NEAR(channel(pixels[p], 3), level, kColourTolerance) << "pixel " << p;
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        at(static_cast<uint32_t>(i * kFrameMs + 1));
        ASSERT_TRUE(waitForFrame(alpha));
        ASSERT_TRUE(waitForFrame(video));
        video.readFrame();
        expectFrame(i, kAlphaLevels[static_cast<size_t>(i)]);
    }

    // A companion that lags has no due frame: the video's own frame is used up without showing.
    at(150);
    alpha.pauseVideo();
    at(165);
    ASSERT_TRUE(waitForFrame(video));
    video.readFrame();
    expectFrame(3, kAlphaLevels[3]);
    alpha.resumeVideo();
    at(205);
    ASSERT_TRUE(waitForFrame(alpha));
    ASSERT_TRUE(waitForFrame(video));
    video.readFrame();
    expectFrame(5, kAlphaLevels[4]);

    // Pausing the video pauses its companion, which then stands as well.
    video.pauseVideo();
    EXPECT_TRUE(alpha.isPaused());
    video.resumeVideo();
    EXPECT_FALSE(alpha.isPaused());

    // Rewinding the video rewinds its companion, and the pair starts over together.
    video.rewindVideo();
    EXPECT_FALSE(video.hasFrame());
    at(1000);
    ASSERT_TRUE(waitForFrame(alpha));
    ASSERT_TRUE(waitForFrame(video));
    video.readFrame();
    expectFrame(0, kAlphaLevels[0]);
}

TEST_F(KVideoTest, RewindingPlaysFromTheStartAgainInEveryState)
{
    KVideo video;
    ASSERT_TRUE(video.openVideo(moviePath("silent.ogv").c_str(), nullptr, true));
    ASSERT_TRUE(waitForFullPool(video));
    EXPECT_EQ(showNext(video), 0);
    at(170);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(showNext(video), i);

    video.rewindVideo();
    EXPECT_FALSE(video.hasFrame());
    // The clock starts again at the next reading, and the frames keep their times.
    ASSERT_TRUE(waitForFullPool(video));
    at(5000);
    EXPECT_EQ(showNext(video), 0);
    at(5038);
    EXPECT_EQ(showNext(video), 0) << "frame 1 is due at 0.04 s";
    at(5041);
    EXPECT_EQ(showNext(video), 1);
    EXPECT_EQ(playToEnd(video, 5081), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(video.isFinished());

    video.rewindVideo();
    EXPECT_FALSE(video.isFinished());
    EXPECT_EQ(playToEnd(video, 9000), allFrames());

    // Rewound while paused, the video stays paused at the start.
    at(12000);
    video.pauseVideo();
    video.rewindVideo();
    at(13000);
    video.readFrame();
    EXPECT_FALSE(video.hasFrame());
    video.resumeVideo();
    EXPECT_EQ(playToEnd(video, 13000), allFrames());
}

TEST_F(KVideoTest, RewindingOverAndOverWhileTheDecoderAndTheSoundRunKeepsEveryBuffer)
{
    KVideo video;
    ASSERT_TRUE(video.openVideo(moviePath("colours.ogv").c_str(), nullptr, false));
    // The sound device at work beside the main thread: it mixes and has the streams refilled.
    std::atomic<bool> stop{false};
    std::thread device([&] {
        while (!stop) {
            KSound::device()->mixer().advance(512);
            KSound::serviceStreams();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    std::mt19937 random(7);
    uint32_t ms = 0;
    for (int round = 0; round < 200; ++round) {
        int frames = static_cast<int>(random() % 6);
        for (int i = 0; i < frames; ++i) {
            at(ms += 40);
            video.readFrame();
        }
        if (random() % 2)
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
        video.rewindVideo();
    }
    stop = true;
    device.join();

    // Afterwards every buffer is back: the whole movie plays once more, every frame and all the sound.
    video.rewindVideo();
    ASSERT_TRUE(waitFor([&] { return video.getReadyAudioCount() >= 2; }));
    EXPECT_EQ(playToEnd(video, ms + 1000, true), allFrames());
    EXPECT_EQ(video.getSoundBytesDecoded(), kColoursSoundBytes);
    EXPECT_EQ(video.getFramesDropped(), 0);
}

TEST_F(KVideoTest, DamagedFilesFailWithTheirLogLineAndLeaveTheVideoClosed)
{
    TempDir dir;
    const std::string good = ReadFile(moviePath("colours.ogv"));
    struct Case {
        const char* name;
        std::string bytes;
        const char* line;
    };
    const Case cases[] = {
        {"cut.ogv", good.substr(0, 1000), "end of file while searching for codec headers, ERROR"},
        {"theora.ogv", withDamagedHeader(good, "\x81theora"), "error parsing Theora stream headers; corrupt stream?"},
        {"vorbis.ogv", withDamagedHeader(good, "\x03vorbis"), "error parsing Vorbis stream headers; corrupt stream?"},
        // A few kilobytes that would have the player and the decoder zero-fill gigabytes of frames.
        {"huge.ogv", withFrameSize(good, 16384, 16384), "frame of 16384x16384 is larger than the player takes, ERROR"},
        {"wide.ogv", withFrameSize(good, 8192, 16), "frame of 8192x16 is larger than the player takes, ERROR"},
        {"square.ogv", withFrameSize(good, 4096, 4096), "frame of 4096x4096 is larger than the player takes, ERROR"},
    };
    for (bool preload : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (preload ? " preloaded" : " streamed"));
            std::string path = dir.write(c.name, c.bytes).string();
            LogCapture log;
            KVideo video;
            EXPECT_FALSE(video.openVideo(path.c_str(), nullptr, preload));
            EXPECT_TRUE(hasLine(log, "KVideo: " + path + ": " + c.line));
            EXPECT_FALSE(video.isOpen());
            video.readFrame();
            EXPECT_FALSE(video.hasFrame());
            // The same object opens a sound file afterwards.
            EXPECT_TRUE(video.openVideo(moviePath("silent.ogv").c_str(), nullptr, preload));
        }
    }
}

TEST_F(KVideoTest, AFileWithoutOggStreamsOpensWithNothingToPlayAndCountsAsFinished)
{
    TempDir dir;
    std::string garbage(20000, '\0');
    std::mt19937 random(3);
    for (char& c : garbage)
        c = static_cast<char>(random());
    for (const auto& [name, bytes] : {std::pair<const char*, std::string>{"garbage.ogv", garbage}, {"empty.ogg", ""}}) {
        SCOPED_TRACE(name);
        std::string path = dir.write(name, bytes).string();
        LogCapture log;
        KVideo video;
        EXPECT_TRUE(video.openVideo(path.c_str(), nullptr, false));
        EXPECT_TRUE(hasLine(log, "KVideo: " + path + ": no video stream found, WARNING"));
        EXPECT_FALSE(video.isOpen());
        EXPECT_FALSE(video.hasVideo());
        EXPECT_FALSE(video.hasSound());
        EXPECT_TRUE(video.isFinished());
        video.readFrame();
        video.rewindVideo();
        EXPECT_TRUE(video.isFinished());
    }
}

TEST_F(KVideoTest, AFileCutInsideItsPicturesPlaysWhatItHasAndFinishes)
{
    TempDir dir;
    const std::string good = ReadFile(moviePath("silent.ogv"));
    // Each frame is a page of some 50 bytes at the end of the file.
    std::string path = dir.write("cut.ogv", good.substr(0, good.size() - 120)).string();
    KVideo video;
    ASSERT_TRUE(video.openVideo(path.c_str(), nullptr, false));
    std::vector<int> shown = playToEnd(video, 0);
    EXPECT_TRUE(video.isFinished());
    ASSERT_FALSE(shown.empty());
    ASSERT_LT(shown.size(), allFrames().size());
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], static_cast<int>(i));
}

TEST_F(KVideoTest, EveryLiveVideoIsInTheRegistryAndClosingWhileDecodingJoinsTheThread)
{
    int before = KList<KVideo>::instance().count();
    {
        auto first = std::make_unique<KVideo>();
        KVideo second;
        EXPECT_EQ(KList<KVideo>::instance().count(), before + 2);
        EXPECT_EQ(KList<KVideo>::instance().newest(), &second);
        ASSERT_TRUE(first->openVideo(moviePath("colours.ogv").c_str(), nullptr, false));
        ASSERT_TRUE(second.openVideo(moviePath("tone.ogg").c_str(), nullptr, true));
        first.reset();
        EXPECT_EQ(KList<KVideo>::instance().count(), before + 1);
        second.closeVideo();
        second.closeVideo();
        EXPECT_FALSE(second.isOpen());
    }
    EXPECT_EQ(KList<KVideo>::instance().count(), before);
}

} // namespace

namespace {

// Runs in a process of its own, which has never brought a sound device up.
int playWithoutSoundDevice()
{
    ::setenv("ZUVO_AUDIO", "none", 1);
    KMiscTools::initialize();
    platform::SteppedClock clock{0};
    platform::ScopedClock installed{clock};
    KVideo video;
    if (!video.openVideo(moviePath("colours.ogv").c_str(), nullptr, false) || !video.hasVideo() || video.hasSound() ||
        video.getSoundStream() != nullptr)
        return 2;
    std::vector<int> shown;
    for (uint32_t ms = 1; !video.isFinished() && ms < 2000; ms += kFrameMs) {
        clock.set(ms);
        waitForFrame(video);
        video.readFrame();
        int now = shownColourIndex(video);
        if (shown.empty() || shown.back() != now)
            shown.push_back(now);
    }
    return video.isFinished() && shown == allFrames() ? 0 : 3;
}

TEST(KVideoWithoutSoundDevice, LeavesTheSoundOutAndShowsThePicturesOnItsOwnClock)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(playWithoutSoundDevice()), ::testing::ExitedWithCode(0), "");
}

} // namespace
