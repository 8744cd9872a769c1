#include "audio/KSound.h"
#include "audio/KSoundRegistry.h"
#include "tests/audio/AudioTestSupport.h"
#include "tests/support/ThreadCount.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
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

// True once the condition holds, polled for at most three seconds of real time.
bool Eventually(const std::function<bool()>& condition)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Two halves are filled when a stream starts; more than that was decoded by the streaming thread.
constexpr double kMoreThanTheFirstFill = 0.45;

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
    EXPECT_GT(music.getDecodedTime(), kMoreThanTheFirstFill);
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

// Shut-down takes the device down: its thread is joined, streams still playing stop, sounds that
// outlive it can still be released, and the next sound brings a device up whose thread streams again.
TEST(KSoundThread, ReleasingTheDeviceJoinsItsThreadAndTheNextSoundBringsItBackUp)
{
    auto first = std::make_unique<KSound>();
    ASSERT_TRUE(KSound::isAvailable());
    ASSERT_TRUE(first->loadStream(FixturePath("tone_stereo_44k.ogg").c_str()));
    first->playStream(true);
    const int withDevice = testsupport::ThreadCount();

    KSound::releaseDevice();
    EXPECT_EQ(testsupport::WaitForThreadCount(withDevice - 1), withDevice - 1);
    EXPECT_FALSE(KSound::isAvailable());
    EXPECT_EQ(KSound::playingStreamRegistry().count(), 0);
    EXPECT_FALSE(first->isPlaying());
    KSound::releaseDevice(); // a second time changes nothing
    EXPECT_EQ(testsupport::ThreadCount(), withDevice - 1);
    // The sound still holds the buffers of the device that went; they are its own to free.
    first->release();
    EXPECT_FALSE(first->isLoaded());

    KSound second;
    ASSERT_TRUE(KSound::isAvailable());
    EXPECT_EQ(testsupport::ThreadCount(), withDevice);
    ASSERT_TRUE(second.loadStream(FixturePath("tone_stereo_44k.ogg").c_str()));
    second.playStream(true);
    EXPECT_TRUE(Eventually([&] { return second.getDecodedTime() > kMoreThanTheFirstFill; }))
        << second.getDecodedTime();
    first.reset();
    second.stopStream();
    EXPECT_EQ(KSound::playingStreamRegistry().count(), 0);

    KSound::releaseDevice();
    EXPECT_EQ(testsupport::WaitForThreadCount(withDevice - 1), withDevice - 1);
}

} // namespace
