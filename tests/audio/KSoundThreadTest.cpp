#include "audio/KSound.h"
#include "audio/KSoundRegistry.h"
#include "tests/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace audiotest;

namespace {

struct Ramp {
    std::atomic<int> reads{0};
    int16_t next = 0;
};

long readRamp(void* user, void* destination, long bytes)
{
    auto* ramp = static_cast<Ramp*>(user);
    auto* out = static_cast<int16_t*>(destination);
    for (long i = 0; i < bytes / 2; ++i)
        out[i] = ramp->next++;
    ++ramp->reads;
    return bytes - bytes % 2;
}

void rewindRamp(void* user)
{
    static_cast<Ramp*>(user)->next = 0;
}

// The streaming thread refills the streams on its own, in real time, while the main thread keeps
// changing them: every shared field must be reached under the sound lock.
TEST(KSoundThread, StreamsAreRefilledByTheThreadWhileTheMainThreadWorksOnThem)
{
    KSound music;
    ASSERT_TRUE(music.loadStream(FixturePath("tone_stereo_44k.ogg").c_str()));
    Ramp ramp;
    KSound fed;
    fed.createCallbackStream(1, 16, 22050, &rewindRamp, &readRamp, &ramp, 2048);
    music.playStream(true);
    fed.playStream(true);

    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] { return std::chrono::steady_clock::now() - start; };
    for (int round = 0; elapsed() < std::chrono::milliseconds(500); ++round) {
        EXPECT_TRUE(music.isPlaying());
        music.setVolume(50 + round % 50);
        fed.setPan(round % 200 - 100);
        KSound::setGlobalVolumes(100 - round % 10, 100);
        if (round % 7 == 0) {
            fed.pause(true);
            fed.pause(false);
        }
        music.getDecodedTime();
        music.isWrapped();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // More than the two halves filled at the start: the thread has refilled the stream.
    EXPECT_GT(music.getDecodedTime(), 0.45);
    EXPECT_GT(ramp.reads.load(), 4) << "two fills at the start, the rest by the thread";

    for (int round = 0; round < 20; ++round) {
        KSound::pauseAll();
        KSound::resumeAll();
        fed.stopStream();
        fed.playStream(round % 2 == 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(fed.isPlaying());
    music.stopStream();
    fed.release();
    EXPECT_EQ(KSound::playingStreamRegistry().count(), 0);
}

} // namespace
