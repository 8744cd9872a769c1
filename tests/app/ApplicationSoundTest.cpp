/*
 * Checks how the game application drives its music and sound managers. The fixture builds the
 * application on a fake window and points it at a settings store that the test owns. It installs a
 * stepped clock and runs each frame in the same order: the clock moves, the sound streams are
 * serviced, then the application processes the frame. The cases cover delayed samples counted in
 * fixed steps, replay of ended music, pausing on focus changes, volumes and muting, fades, voice
 * ducking per save slot, voice volume storage, shutdown, and start-up with no audio.
 */
#include "app/TolvarenApp.h"
#include "audio/KSound.h"
#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "platform/Clock.h"
#include "platform/PathResolver.h"
#include "resources/Profile.h"
#include "resources/ZuvoProperties.h"
#include "tests/app/AppHarness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

using testsupport::LogCapture;

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kTheme = 5;
// The speech stream takes the application's voice stream id, so the application handles it as
// voice: it is not replayed when it ends, and its volume follows the sound and voice volumes
// rather than the music volume.
constexpr int kSpeech = Zuvo::AppSound::kVoiceStream;
constexpr int kChime = 7;
// About 60 frames per second on a millisecond clock.
constexpr uint32_t kFrameMs = 17;

// Half a second long, so 60 frames of 17 ms (1.02 s) are enough for any stream loaded from it to
// run out.
std::u16string HalfSecondTone()
{
    return platform::WideFromPath(testsupport::TestDataDir() + "/tone_half_second.ogg");
}

KWindowEvent WindowEvent(int kind)
{
    KWindowEvent event;
    event.type = kind;
    return event;
}

// The game's application on a fake window, with its settings in a store of the test's.
class SoundApp : public apptest::AppHarness<Zuvo::TolvarenApp> {
public:
    explicit SoundApp(apptest::Journal& journal) : AppHarness(journal, platform::DesktopSize{1024, 768}) {}
    // Returning the test's own store lets a test set it to null and check how the application
    // behaves without settings.
    Zuvo::ZuvoProperties* GetSettings() const override { return settings; }
    Zuvo::ZuvoProperties* settings = nullptr;
};

// The application with its sound managers on the null device, driven frame by frame by a stepped
// clock that the device follows.
class ApplicationSoundTest : public ::testing::Test {
protected:
    ApplicationSoundTest()
    {
        app.settings = &settings;
        app.CreateSoundManagers();
        // An earlier test may have left the window without the focus.
        app.GotFocus();
        app.GetTime();
        clock.advance(20);
        app.PreLoop();
        app.ProcessFrame();
    }
    // The KSound global volumes and the Profile singleton's slot are process-wide, so they are put
    // back here to keep one test's changes out of the next.
    ~ApplicationSoundTest() override
    {
        KSound::setGlobalVolumes(100, 100);
        Zuvo::Profile::GetInstance()->SetCurrentSlot(0);
    }

    // The streams are serviced before the frame is processed, so a stream that ended during the
    // clock step is already noticed when the application looks at it.
    void frames(int count, uint32_t ms = kFrameMs)
    {
        for (int i = 0; i < count; ++i) {
            clock.advance(ms);
            KSound::serviceStreams();
            app.ProcessFrame();
        }
    }
    // The event is queued on the fake window and handled inside the next frame, unlike a direct
    // HandleWindowEvent call, which acts at once.
    void frameWith(int eventKind)
    {
        app.window().pendingEvents.push_back(WindowEvent(eventKind));
        frames(1);
    }
    void loadStreams()
    {
        ASSERT_TRUE(music().LoadStream(kTheme, HalfSecondTone()));
        ASSERT_TRUE(music().LoadStream(kSpeech, HalfSecondTone()));
    }

    Zuvo::MusicManager& music() { return *app.GetMusicManager(); }
    Zuvo::SoundManager& sounds() { return *app.GetSoundManager(); }
    // An id with no loaded instance counts as not playing.
    bool streamPlaying(int id)
    {
        KSound* sound = music().GetSoundInstance(id);
        return sound && sound->isPlaying();
    }
    int volume(int id) { return music().GetCurrentStreamVolume(id); }

    // Declaration order matters: the clock is installed before the application is built, and the
    // settings outlive the application that points at them, because members are destroyed in
    // reverse order.
    platform::SteppedClock clock{1000};
    platform::ScopedClock installedClock{clock};
    apptest::Journal journal;
    Zuvo::ZuvoProperties settings;
    SoundApp app{journal};
};

// A delay of 5 means silent through fixed step 5 and playing from step 6. The check is keyed to
// the count in app.updates rather than to the number of frames.
TEST_F(ApplicationSoundTest, FixedStepsDriveTheSoundManager)
{
    ASSERT_TRUE(sounds().LoadSample(kChime, HalfSecondTone(), 100));
    sounds().PlaySampleDelayed(kChime, 5);
    const int start = app.updates;
    while (app.updates - start < 10) {
        frames(1, 11);
        const int steps = app.updates - start;
        EXPECT_EQ(sounds().IsSamplePlaying(kChime), steps >= 6) << "after " << steps << " fixed steps";
    }
}

TEST_F(ApplicationSoundTest, EndedMusicIsPlayedAgainUnlessTheIntroPlays)
{
    loadStreams();
    app.SetGlobalMusicVolume(70);
    app.PlayMusic(kTheme, 0, false, false);
    app.PlayMusic(kSpeech, 0, false, true);
    frames(60); // a second: both half-second streams have run out
    EXPECT_TRUE(streamPlaying(kTheme)) << "the music manager told the application, which started it again";
    // A replayed stream starts below the global volume of 70 and fades up to it.
    EXPECT_LT(volume(kTheme), 70) << "fading in";
    EXPECT_FALSE(streamPlaying(kSpeech)) << "speech is not repeated";

    // With the intro flagged, the theme is stopped and started again so that its end falls inside
    // the next 60 frames, and it must stay silent afterwards.
    app.introPlaying = true;
    music().StopStream(kTheme);
    app.PlayMusic(kTheme, 0, false, false);
    frames(60);
    EXPECT_FALSE(streamPlaying(kTheme)) << "no replay while the intro plays";
}

TEST_F(ApplicationSoundTest, FocusLossPausesTheSoundsAndItsReturnResumesOnlyThose)
{
    loadStreams();
    app.PlayMusic(kTheme, 0, true, false);
    app.PlayMusic(kSpeech, 0, true, true);
    // The game's own pause on the speech must survive both the focus loss and the focus return.
    music().PauseStream(kSpeech, true); // held by the game itself
    frames(1);
    ASSERT_TRUE(streamPlaying(kTheme));

    app.window().foreground = false;
    frameWith(K_EVENT_DEACTIVATED);
    // A full second of frames shows that no fixed step brings the sound back while the window is
    // behind others.
    frames(60);
    EXPECT_TRUE(Zuvo::IsAppInactive());
    EXPECT_FALSE(streamPlaying(kTheme)) << "nothing resumes while the window is behind others";

    app.window().foreground = true;
    KWindowEvent activated = WindowEvent(K_EVENT_ACTIVATED);
    app.HandleWindowEvent(&activated);
    EXPECT_TRUE(streamPlaying(kTheme)) << "at once, before any fixed step";
    frames(1);
    EXPECT_TRUE(streamPlaying(kTheme));
    EXPECT_FALSE(streamPlaying(kSpeech)) << "the game's own pause outlasts the focus change";

    // Paused while the window stays in front: the next fixed step brings the sounds back.
    KSound::pauseAll();
    frames(1, 11);
    EXPECT_TRUE(streamPlaying(kTheme));
}

TEST_F(ApplicationSoundTest, VolumesAndMutingGoThroughTheSoundLayer)
{
    loadStreams();
    app.SetGlobalMusicVolume(60);
    app.SetGlobalSoundVolume(70);
    app.PlayMusic(kTheme, 0, true, false);
    app.PlayMusic(kSpeech, 0, true, true);
    EXPECT_EQ(volume(kTheme), 60);
    EXPECT_EQ(volume(kSpeech), 70);
    // The global sound host is the application itself, so the sound effects read their ducking
    // level from its music volume.
    ASSERT_EQ(Zuvo::GetSoundHost(), &app);
    EXPECT_EQ(Zuvo::GetSoundHost()->GetMusicVolume(), 60) << "what the sound effects duck from";

    // Muting zeroes only the sound volume and keeps the music volume; unmuting restores the
    // earlier sound volume of 70.
    app.Mute(false);
    EXPECT_TRUE(app.IsMuted());
    EXPECT_EQ(app.GetSoundVolume(), 0);
    EXPECT_EQ(app.GetMusicVolume(), 60);
    app.Unmute(false);
    EXPECT_FALSE(app.IsMuted());
    EXPECT_EQ(app.GetSoundVolume(), 70);

    LogCapture log;
    // A volume above 100 logs this warning and is still stored as given.
    app.SetGlobalSoundVolume(150);
    const auto texts = log.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        "Zuvo::MusicSoundBase::SetGlobalSoundVolume: WARNING : Invalid sound volume."),
              texts.end());
    EXPECT_EQ(app.GetSoundVolume(), 150);
}

TEST_F(ApplicationSoundTest, MusicFadeRunsInTheVariableStepAndEndsOnItsTarget)
{
    loadStreams();
    app.SetGlobalMusicVolume(80);
    app.PlayMusic(kTheme, 0, true, false);
    app.StartMusicFade(20, 0.3f);
    // 17 ms frames give the variable step 1.7: 0.3 s are over at the 18th.
    for (int frame = 1; frame <= 17; ++frame) {
        frames(1);
        EXPECT_GT(volume(kTheme), 20) << "frame " << frame;
    }
    frames(1);
    EXPECT_EQ(volume(kTheme), 20);
    // Once the fade has ended, later volume changes stay where they are set.
    app.SetGlobalMusicVolume(80);
    frames(5);
    EXPECT_EQ(volume(kTheme), 80) << "a finished fade leaves the volume alone";
}

TEST_F(ApplicationSoundTest, VoiceDuckingFollowsTheSaveSlot)
{
    loadStreams();
    app.PlayMusic(kTheme, 0, true, false);
    struct Case {
        int slot;
        int musicVolume;
        int ducked;
    };
    // Slot 1 ducks a music volume of 60 to 10 and leaves 5 at 5; slots 0 and 2 duck to silence.
    // Each duck and each restore gets 20 frames to settle.
    const Case cases[] = {{1, 5, 5}, {1, 60, 10}, {0, 60, 0}, {2, 60, 0}};
    for (const Case& c : cases) {
        Zuvo::Profile::GetInstance()->SetCurrentSlot(c.slot);
        app.SetGlobalMusicVolume(c.musicVolume);
        app.DuckMusicForVoice();
        frames(20);
        EXPECT_EQ(volume(kTheme), c.ducked) << "slot " << c.slot << ", music volume " << c.musicVolume;
        app.RestoreMusicVolume();
        frames(20);
        EXPECT_EQ(volume(kTheme), c.musicVolume) << "slot " << c.slot;
    }
}

TEST_F(ApplicationSoundTest, VoiceVolumeIsKeptInTheSettings)
{
    // With no value stored yet, the voice volume reads as 50.
    EXPECT_EQ(app.GetVoiceVolume(), 50);
    loadStreams();
    app.PlayMusic(kSpeech, 0, true, true);
    app.SetVoiceVolume(30);
    EXPECT_EQ(settings.GetInteger(u"VoiceVolume", -1), 30);
    EXPECT_EQ(app.GetVoiceVolume(), 30);
    EXPECT_EQ(volume(kSpeech), 30);

    // Without a store, the getter falls back to 50, yet setting the voice volume still reaches the
    // speech stream.
    app.settings = nullptr;
    EXPECT_EQ(app.GetVoiceVolume(), 50);
    app.SetVoiceVolume(40);
    EXPECT_EQ(volume(kSpeech), 40) << "the speech follows even without a store";
}

TEST_F(ApplicationSoundTest, ShutDownTakesTheManagersAwayFromTheSoundLayer)
{
    loadStreams();
    app.PlayMusic(kTheme, 0, true, false);
    app.Shutdown();
    EXPECT_EQ(app.GetSoundManager(), nullptr);
    EXPECT_EQ(app.GetMusicManager(), nullptr);
    // Nothing may reach the deleted managers any more.
    app.SetGlobalMusicVolume(40);
    app.SetGlobalSoundVolume(40);
    app.PlayMusic(kTheme, 0.3f, true, false);
    app.StartMusicFade(0, 0.3f);
    frames(3);
    EXPECT_EQ(app.GetMusicVolume(), 40);
}

TEST(ApplicationWithoutSound, MusicIsOffAndNothingPlays)
{
    // Threadsafe death tests re-run the test binary for the child. The environment variable is set
    // inside that child, so only the child runs without audio, and the outcome is passed back as
    // the exit code.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ::setenv("ZUVO_AUDIO", "none", 1);
            Zuvo::TolvarenApp app(platform::DesktopSize{1024, 768});
            app.CreateSoundManagers();
            const bool loaded = app.LoadMusicTable();
            app.PlayMusic(4, 0.3f, true, false);
            std::exit(!loaded && app.IsMusicOff() && !app.GetMusicManager()->GetSoundInstance(4) ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
