/*
 * Tests Zuvo::MusicManager through audiotest's SoundWorld, which holds the manager, a stepped
 * clock and a host that records end notices and focus. Before each test body runs, the fixture
 * loads the same one-second tone into two ids, kMusic and kVoice, so every test starts with two
 * loaded, stopped streams. Tests advance time with world_.step and then read volumes, playing
 * state and end notices, both through the manager and through the KSound that GetSoundInstance
 * returns. Fades, ducking and end notices are checked step by step, so the expected numbers count
 * steps.
 */
#include "audio/KSound.h"
#include "audio/MusicManager.h"
#include "tests/audio/AudioTestSupport.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace audiotest;

namespace {

// Ids inside the manager's range; 256 is the first id it refuses. kVoice being 1 matters to the
// free-id test, where it is the id AutoLoadStream finds already holding this path.
constexpr int kMusic = 3;
constexpr int kVoice = 1;
// One second of tone: a non-looping play lasts about 100 updates of 10 ms, which the run-out test
// checks.
const char* const kOneSecond = "tone_stereo_44k.ogg";

class MusicManagerTest : public ::testing::Test {
protected:
    // A failed ASSERT here skips the test body, so the bodies can use stream() on both ids without
    // null checks.
    void SetUp() override
    {
        ASSERT_TRUE(world_.music->LoadStream(kMusic, world_.fixture(kOneSecond)));
        ASSERT_TRUE(world_.music->LoadStream(kVoice, world_.fixture(kOneSecond)));
    }

    // Null once a slot is unloaded or its reload failed, as the load and unload tests expect.
    KSound* stream(int id) { return world_.music->GetSoundInstance(id); }

    SoundWorld world_;
};

TEST_F(MusicManagerTest, LoadGivesVolume85AndPlayingAgainDoesNotRestart)
{
    Zuvo::MusicManager& music = *world_.music;
    // A fresh load sets volume 85, and loading alone makes no stream current (-1).
    EXPECT_EQ(music.GetCurrentStreamVolume(kMusic), 85);
    EXPECT_EQ(music.GetCurrentStreamId(), -1);
    music.PlayStream(kMusic, true, 0);
    // The stream decodes for 30 steps first, so the exact equality below shows that the second
    // PlayStream neither reopened nor rewound it.
    world_.step(30);
    const double decoded = stream(kMusic)->getDecodedTime();
    music.PlayStream(kVoice, false, 0);
    EXPECT_EQ(music.GetCurrentStreamId(), kVoice);
    music.PlayStream(kMusic, true, 0);
    EXPECT_EQ(music.GetCurrentStreamId(), kMusic);
    EXPECT_EQ(stream(kMusic)->getDecodedTime(), decoded) << "a playing stream is not started over";
    EXPECT_TRUE(music.IsStreamPlaying(kMusic));
    // A failed load into an id that already holds a stream leaves that id with no sound instance.
    EXPECT_FALSE(music.LoadStream(kMusic, world_.fixture("missing.ogg")));
    EXPECT_EQ(stream(kMusic), nullptr);
    EXPECT_FALSE(music.LoadStream(256, world_.fixture(kOneSecond)));
}

// Every refused call only logs the manager's warning: "Zuvo::MusicManager::" + method + ": WARNING : "
// + the text. Id 256 is out of range, slot 7 is empty, kVoice is loaded but not playing.
TEST_F(MusicManagerTest, RefusedCallsLogTheirWarnings)
{
    Zuvo::MusicManager& music = *world_.music;
    constexpr int kOutOfRange = 256;
    constexpr int kEmpty = 7;
    const std::string invalid = "Invalid stream ID.";
    const std::string noSound = "No sound instance for specified stream ID.";
    struct Case {
        const char* method;
        std::string text;
        std::function<void()> call;
    };
    // Each case runs alone under its own LogCapture, so the expected list of one line fails on any
    // extra or missing log line.
    const Case cases[] = {
        {"LoadStream", invalid, [&] { music.LoadStream(kOutOfRange, world_.fixture(kOneSecond)); }},
        {"PlayStream", invalid, [&] { music.PlayStream(kOutOfRange, true, 0); }},
        {"PlayStream", noSound, [&] { music.PlayStream(kEmpty, true, 0); }},
        {"PlayStream", "Invalid fade speed (must be > 0).", [&] { music.PlayStream(kMusic, true, -1); }},
        {"SetStreamVolume", invalid, [&] { music.SetStreamVolume(kOutOfRange, 50); }},
        {"SetStreamVolume", noSound, [&] { music.SetStreamVolume(kEmpty, 50); }},
        {"IncStreamVolume", invalid, [&] { music.IncStreamVolume(kOutOfRange, 5); }},
        {"IncStreamVolume", noSound, [&] { music.IncStreamVolume(kEmpty, 5); }},
        {"GetCurrentStreamVolume", invalid, [&] { EXPECT_EQ(music.GetCurrentStreamVolume(kOutOfRange), 0); }},
        {"GetCurrentStreamVolume", noSound, [&] { EXPECT_EQ(music.GetCurrentStreamVolume(kEmpty), 0); }},
        {"StopStream", invalid, [&] { music.StopStream(kOutOfRange); }},
        {"StopStream", noSound, [&] { music.StopStream(kEmpty); }},
        {"PauseStream", invalid, [&] { music.PauseStream(kOutOfRange, true); }},
        {"PauseStream", noSound, [&] { music.PauseStream(kEmpty, true); }},
        {"SetStreamPitch", invalid, [&] { music.SetStreamPitch(kOutOfRange, 100); }},
        {"SetStreamPitch", noSound, [&] { music.SetStreamPitch(kEmpty, 100); }},
        {"IsStreamPlaying", invalid, [&] { EXPECT_FALSE(music.IsStreamPlaying(kOutOfRange)); }},
        {"IsStreamPlaying", noSound, [&] { EXPECT_FALSE(music.IsStreamPlaying(kEmpty)); }},
        {"FadeOutStream", invalid, [&] { music.FadeOutStream(kOutOfRange, 1); }},
        {"FadeOutStream", noSound, [&] { music.FadeOutStream(kEmpty, 1); }},
        {"FadeOutStream", "Trying to fade out a not playing stream.", [&] { music.FadeOutStream(kVoice, 1); }},
        {"FadeOutStream", "Fade out speed is < 0.", [&] { music.FadeOutStream(kMusic, -1); }},
        {"GetSoundInstance", invalid, [&] { EXPECT_EQ(music.GetSoundInstance(kOutOfRange), nullptr); }},
    };
    // kMusic is started so it is the playing stream the fade cases use, and the final check can
    // show that the fade refused for speed -1 did not stop it.
    music.PlayStream(kMusic, true, 0);
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        c.call();
        EXPECT_EQ(log.texts(),
                  (std::vector<std::string>{std::string("Zuvo::MusicManager::") + c.method + ": WARNING : " + c.text}))
            << c.method << ": " << c.text;
    }
    EXPECT_TRUE(music.IsStreamPlaying(kMusic)) << "a refused fade left the stream alone";
}

TEST_F(MusicManagerTest, FadeInRisesBySpeedToTheStreamVolume)
{
    Zuvo::MusicManager& music = *world_.music;
    // Fade speed 1.0 starts the stream at volume 0 and adds 1 each step up to the loaded volume:
    // update 85 reaches 85 and update 86 stays there.
    music.PlayStream(kMusic, true, 1.0f);
    EXPECT_EQ(stream(kMusic)->getVolume(), 0);
    for (int update = 1; update <= 86; ++update) {
        world_.step();
        ASSERT_EQ(stream(kMusic)->getVolume(), std::min(update, 85)) << "update " << update;
        ASSERT_EQ(music.GetCurrentStreamVolume(kMusic), std::min(update, 85)) << "update " << update;
    }
    // The fade is over: a new volume is no longer overridden.
    music.SetStreamVolume(kMusic, 40);
    world_.step();
    EXPECT_EQ(stream(kMusic)->getVolume(), 40);
}

TEST_F(MusicManagerTest, FadeOutStopsTheStreamWithoutAnEndNotice)
{
    Zuvo::MusicManager& music = *world_.music;
    music.PlayStream(kMusic, true, 0);
    // Speed 5 from 85 takes 85 / 5 = 17 steps: after update 16 the volume is 5 and the stream
    // still plays; update 17 stops it.
    music.FadeOutStream(kMusic, 5.0f);
    EXPECT_TRUE(music.IsStreamPlaying(kMusic));
    for (int update = 1; update <= 17; ++update) {
        world_.step();
        EXPECT_EQ(stream(kMusic)->isPlaying(), update < 17) << "update " << update;
    }
    // Five more steps give an end notice time to appear; a stop caused by a fade must record none
    // in host.ended.
    world_.step(5);
    EXPECT_TRUE(world_.host.ended.empty());
    music.FadeOutStream(kMusic, 5.0f); // only logs: not playing
    music.FadeOutStream(kVoice, 5.0f); // only logs: not playing
}

// Each stream's fade starts from that stream's own volume, whatever the other channel plays at.
TEST_F(MusicManagerTest, TwoFadingStreamsEachStartFromTheirOwnVolume)
{
    Zuvo::MusicManager& music = *world_.music;
    music.PlayStream(kMusic, true, 0);
    music.PlayStream(kVoice, true, 0);
    music.SetStreamVolume(kVoice, 40);
    music.FadeOutStream(kMusic, 5.0f);
    music.FadeOutStream(kVoice, 5.0f);
    for (int update = 1; update <= 3; ++update) {
        world_.step();
        // Update 3 gives 85 - 15 = 70 and 40 - 15 = 25.
        EXPECT_EQ(stream(kMusic)->getVolume(), 85 - 5 * update) << "update " << update;
        EXPECT_EQ(stream(kVoice)->getVolume(), 40 - 5 * update) << "update " << update;
    }
    // After eight steps kVoice has reached 40 - 40 = 0 and stopped, while kMusic is at 85 - 40 =
    // 45 and still plays.
    world_.step(5);
    EXPECT_FALSE(stream(kVoice)->isPlaying()) << "faded out after eight updates";
    EXPECT_TRUE(stream(kMusic)->isPlaying());
}

TEST_F(MusicManagerTest, AStreamThatRunsOutIsReportedOnceAfterItStopped)
{
    Zuvo::MusicManager& music = *world_.music;
    music.PlayStream(kVoice, false, 0);
    int stoppedAt = 0;
    // The loop does by hand what a step does, so it can check between the parts: it ends on the
    // first update where the KSound has stopped, and the manager's Update in that same update
    // already reports it. The notice never comes before the stop.
    for (int update = 1; update <= 200 && !stoppedAt; ++update) {
        world_.clock.advance(10);
        KSound::serviceStreams();
        if (!stream(kVoice)->isPlaying())
            stoppedAt = update;
        world_.sounds->Update();
        world_.music->Update();
        EXPECT_EQ(world_.host.ended.size(), stoppedAt ? 1u : 0u) << "update " << update;
    }
    // The whole second plays before the stream stops.
    EXPECT_GE(stoppedAt, 100);
    // Ten more steps add no second notice.
    world_.step(10);
    EXPECT_EQ(world_.host.ended, std::vector<int>{kVoice});
}

TEST_F(MusicManagerTest, NoEndNoticeWhileTheFocusIsLost)
{
    Zuvo::MusicManager& music = *world_.music;
    music.PlayStream(kVoice, false, 0);
    world_.host.focusLost = true;
    // 150 steps outlast the one-second stream. The notice is held while focus is lost, not
    // dropped, and it comes on the first step after focus returns.
    world_.step(150);
    EXPECT_FALSE(stream(kVoice)->isPlaying());
    EXPECT_TRUE(world_.host.ended.empty());
    world_.host.focusLost = false;
    world_.step();
    EXPECT_EQ(world_.host.ended, std::vector<int>{kVoice});
}

TEST_F(MusicManagerTest, DuckingRestoresTheCurrentStreamWhenItsCountdownRunsOut)
{
    Zuvo::MusicManager& music = *world_.music;
    music.PlayStream(kMusic, true, 0);
    music.SetStreamVolume(kMusic, 20);
    // The current stream is ducked to 20 and returns to 80 when the countdown of 200 runs out on
    // the 200th step. The manager and the KSound both show 80 after that.
    music.SetVolumeRestore(80, 200);
    world_.step(199);
    EXPECT_EQ(music.GetCurrentStreamVolume(kMusic), 20);
    world_.step();
    EXPECT_EQ(music.GetCurrentStreamVolume(kMusic), 80);
    EXPECT_EQ(stream(kMusic)->getVolume(), 80);
}

TEST_F(MusicManagerTest, FreeStreamIdsRunOutWithoutLeavingTheRange)
{
    Zuvo::MusicManager& music = *world_.music;
    // With ids 1 and 3 loaded, the free-id search returns 255, the top of the range.
    EXPECT_EQ(music.GetFreeStreamId(), 255);
    // Together with the loaded ids 1 and 3, these reservations leave no id the search hands out.
    for (int id = 2; id <= 255; ++id) {
        if (id != kMusic)
            music.ReserveStreamId(id);
    }
    EXPECT_EQ(music.GetFreeStreamId(), Zuvo::MusicManager::kNoFreeStream);
    // Passing true asks for a new id even though the path is already loaded, so the call fails
    // with -1 and the warning.
    const std::string log = CaptureLog([&] { EXPECT_EQ(music.AutoLoadStream(world_.fixture(kOneSecond), true), -1); });
    EXPECT_NE(log.find("Zuvo::MusicManager::AutoLoadStream: WARNING : No valid stream ID left."), std::string::npos);
    // Passing false reuses an id that already holds the path; here it returns kVoice.
    EXPECT_EQ(music.AutoLoadStream(world_.fixture(kOneSecond), false), kVoice) << "its path is already loaded";
    // Releasing 200 makes it the only free id, so the next new load takes it.
    music.ReleaseStreamId(200);
    EXPECT_EQ(music.AutoLoadStream(world_.fixture(kOneSecond), true), 200);
}

TEST_F(MusicManagerTest, UnloadingAFadingStreamEndsItsFade)
{
    Zuvo::MusicManager& music = *world_.music;
    // A fade-in at speed 0.5 is still rising when the stream is unloaded; the steps after that
    // must leave the slot empty and not playing.
    music.PlayStream(kMusic, true, 0.5f);
    world_.step(3);
    music.UnloadStream(kMusic);
    world_.step(3);
    EXPECT_EQ(stream(kMusic), nullptr);
    EXPECT_FALSE(music.IsStreamPlaying(kMusic));
}

TEST_F(MusicManagerTest, FadeOutAllTouchesOnlyPlayingStreams)
{
    Zuvo::MusicManager& music = *world_.music;
    music.PlayStream(kMusic, true, 0);
    // Speed 85 brings kMusic from 85 to 0 in one step. kVoice, loaded but never played, stays
    // stopped.
    music.FadeOutAllStreams(85.0);
    world_.step();
    EXPECT_FALSE(stream(kMusic)->isPlaying());
    EXPECT_EQ(stream(kVoice)->isPlaying(), false);
}

} // namespace
