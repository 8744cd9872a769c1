/*
 * Tests AppSound, which plays music and voice streams through a MusicManager and keeps the user's
 * music and sound volumes, the mute state and music fades. Each test builds a SoundWorld of
 * managers on the null device, points an AppSound at them and makes it the sound host. It then
 * loads the same one-second tone as a theme and as the voice stream. Time moves only through
 * SoundWorld::step, UpdateMusicFade or a ManualMixer, so results don't depend on the wall clock.
 */
#include "audio/AppSound.h"
#include "audio/KSound.h"
#include "audio/MusicManager.h"
#include "tests/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace audiotest;
using Zuvo::AppSound;

namespace {

constexpr int kTheme = 5;
// kSpeech is AppSound's own voice stream id; the tests play it with PlayMusic's last argument true
// and expect it to follow the sound volume rather than the music volume.
constexpr int kSpeech = AppSound::kVoiceStream;
const char* const kOneSecond = "tone_stereo_44k.ogg";

class AppSoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SoundWorld's constructor made its own host current; app_ replaces it here so calls
        // through the host reach app_, and TearDown clears it before world_ is destroyed.
        Zuvo::SetSoundHost(&app_);
        ASSERT_TRUE(world_.music->LoadStream(kTheme, world_.fixture(kOneSecond)));
        ASSERT_TRUE(world_.music->LoadStream(kSpeech, world_.fixture(kOneSecond)));
    }

    void TearDown() override { Zuvo::SetSoundHost(nullptr); }

    KSound* stream(int id) { return world_.music->GetSoundInstance(id); }

    SoundWorld world_;
    // Declared after world_ so its managers exist when app_ is built, and destroyed before them.
    AppSound app_{world_.music.get(), world_.sounds.get()};
};

TEST_F(AppSoundTest, MusicTableLoadsTwelveStreamsByTheirIds)
{
    const auto previous = std::filesystem::current_path();
    // LoadMusicTable reads relative Res/ paths, so the working folder moves to the world's
    // temporary folder and is put back at the end.
    std::filesystem::current_path(world_.dir.path());
    const char* const names[] = {"menu_theme_1_2", "dynamic_theme_1_1", "classic_theme_1_1", "mystic_theme_1_1",
                                 "game_theme_1_1", "game_theme_2_1",    "game_theme_3_1",    "game_theme_4_1",
                                 "game_theme_5_1", "game_theme_6_1",    "game_theme_7_1"};
    std::filesystem::create_directories("Res/Sounds/Music");
    for (const char* name : names)
        std::filesystem::copy_file(FixturePath(kOneSecond), std::string("Res/Sounds/Music/") + name + ".ogg");
    // The intro is loaded last and is missing: the table's result is that of the last load.
    EXPECT_FALSE(app_.LoadMusicTable());
    // The eleven copied files fill ids 4 to 14, while id 3 stays empty as long as the intro file
    // is missing.
    for (int id = 4; id <= 14; ++id)
        EXPECT_NE(stream(id), nullptr) << id;
    EXPECT_EQ(stream(3), nullptr);
    std::filesystem::copy_file(FixturePath(kOneSecond), "Res/Sounds/Music/rolik_intro.ogg");
    EXPECT_TRUE(app_.LoadMusicTable());
    EXPECT_FALSE(app_.IsMusicOff());
    std::filesystem::current_path(previous);
}

TEST_F(AppSoundTest, PlayMusicStartsAtTheUserVolumeAndEndedMusicIsPlayedAgain)
{
    app_.SetGlobalMusicVolume(70);
    app_.SetGlobalSoundVolume(40);
    // The theme starts at the music volume (70); the speech, played with the last argument true,
    // starts at the sound volume (40).
    app_.PlayMusic(kTheme, 0, false, false);
    EXPECT_EQ(world_.music->GetCurrentStreamVolume(kTheme), 70);
    app_.PlayMusic(kSpeech, 0, false, true);
    EXPECT_EQ(world_.music->GetCurrentStreamVolume(kSpeech), 40);

    // After a second both have ended: the theme comes back fading in, the speech does not.
    world_.step(150);
    // Each of the 150 steps advances the clock by 10 and updates both managers; the theme plays
    // again but has not yet faded back up to 70.
    EXPECT_TRUE(stream(kTheme)->isPlaying());
    EXPECT_LT(world_.music->GetCurrentStreamVolume(kTheme), 70);
    EXPECT_FALSE(stream(kSpeech)->isPlaying());

    bool held = true;
    // While the hold callback returns true, the theme played again here ends after its second and
    // stays stopped.
    app_.SetReplayHeld([&] { return held; });
    world_.music->StopStream(kTheme);
    app_.PlayMusic(kTheme, 0, false, false);
    world_.step(150);
    EXPECT_FALSE(stream(kTheme)->isPlaying()) << "no replay while the intro or a movie plays";
}

TEST_F(AppSoundTest, MutingSilencesAndUnmutingBringsBackTheChosenVolumes)
{
    app_.SetGlobalMusicVolume(60);
    app_.SetGlobalSoundVolume(70);
    app_.PlayMusic(kTheme, 0, true, false);
    // ManualMixer detaches the device mixer from the clock, so each run() mixes exactly the 2000
    // frames asked for.
    ManualMixer mixer;
    const auto silent = [](const std::vector<int16_t>& out) {
        return std::all_of(out.begin(), out.end(), [](int16_t s) { return s == 0; });
    };
    EXPECT_FALSE(silent(mixer.run(2000)));

    app_.Mute(true);
    app_.Mute(false);
    // Of the two mutes, one is in the automatic count; the reported sound volume drops to 0 while
    // the music volume still reads 60.
    EXPECT_TRUE(app_.IsMuted());
    EXPECT_EQ(app_.GetAutomaticMuteCount(), 1);
    EXPECT_EQ(app_.GetSoundVolume(), 0);
    EXPECT_EQ(app_.GetMusicVolume(), 60);
    EXPECT_TRUE(silent(mixer.run(2000))) << "the music scale is 0 while muted";

    // Unmute(false) alone keeps the game muted; only Unmute(true) lifts the mute and brings the
    // sound volume back to 70.
    app_.Unmute(false);
    EXPECT_TRUE(app_.IsMuted());
    app_.Unmute(true);
    EXPECT_FALSE(app_.IsMuted());
    EXPECT_EQ(app_.GetSoundVolume(), 70);
    EXPECT_FALSE(silent(mixer.run(2000)));
    app_.Unmute(false); // never below zero
    EXPECT_FALSE(app_.IsMuted());
}

TEST_F(AppSoundTest, InvalidSoundVolumeIsStoredButNotApplied)
{
    // 150 is out of range, so a warning is logged, yet GetSoundVolume reports 150 afterwards.
    const std::string log = CaptureLog([&] { app_.SetGlobalSoundVolume(150); });
    EXPECT_NE(log.find("Zuvo::MusicSoundBase::SetGlobalSoundVolume: WARNING : Invalid sound volume."),
              std::string::npos);
    EXPECT_EQ(app_.GetSoundVolume(), 150);
}

TEST_F(AppSoundTest, VolumeChangesReachThePlayingStreams)
{
    app_.PlayMusic(kTheme, 0, true, false);
    app_.PlayMusic(kSpeech, 0, true, true);
    app_.SetGlobalMusicVolume(30);
    // A new music volume leaves the voice stream at the default it started at, because it follows
    // the sound volume.
    EXPECT_EQ(world_.music->GetCurrentStreamVolume(kTheme), 30);
    EXPECT_EQ(world_.music->GetCurrentStreamVolume(kSpeech), AppSound::kDefaultVolume) << "speech keeps the effect volume";
    app_.SetGlobalSoundVolume(20);
    EXPECT_EQ(world_.music->GetCurrentStreamVolume(kSpeech), 20);
    // ApplyVoiceVolume sets the voice stream's volume directly, over the sound volume just
    // applied.
    app_.ApplyVoiceVolume(55);
    EXPECT_EQ(world_.music->GetCurrentStreamVolume(kSpeech), 55);
}

TEST_F(AppSoundTest, MusicFadeRunsOnFrameTimeAndEndsOnItsTarget)
{
    app_.SetGlobalMusicVolume(80);
    app_.PlayMusic(kTheme, 0, true, false);
    // Fade from 80 to 20 over 0.3 s. At 60 frames per second each 1.67 step is a hundredth-second
    // count, so 17 frames reach 28.39 of the 30 needed and the 18th reaches 30.06 and ends the
    // fade. The 100-frame cap keeps a fade that never ends from hanging the test. On every frame
    // the volume must stay at or above 20.
    app_.StartMusicFade(20, 0.3f);
    int frames = 0;
    while (app_.IsMusicFading() && frames < 100) {
        app_.UpdateMusicFade(1.67f); // 60 frames per second
        ++frames;
        EXPECT_GE(world_.music->GetCurrentStreamVolume(kTheme), 20);
    }
    EXPECT_EQ(frames, 18);
    EXPECT_EQ(world_.music->GetCurrentStreamVolume(kTheme), 20);

    // Nothing playing among the music channels: no fade.
    world_.music->StopStream(kTheme);
    app_.StartMusicFade(50, 0.3f);
    EXPECT_FALSE(app_.IsMusicFading());
}

TEST_F(AppSoundTest, VoiceDuckingGoesNoLowerThanTheMusicVolume)
{
    app_.SetGlobalMusicVolume(5);
    app_.PlayMusic(kTheme, 0, true, false);
    app_.DuckMusicForVoice(true);
    // These loops have no frame cap; they rely on each fade ending.
    while (app_.IsMusicFading())
        app_.UpdateMusicFade(1.0f);
    EXPECT_EQ(world_.music->GetCurrentStreamVolume(kTheme), 5) << "min(music volume 5, bonus level 10)";

    app_.SetGlobalMusicVolume(60);
    app_.DuckMusicForVoice(false);
    while (app_.IsMusicFading())
        app_.UpdateMusicFade(1.0f);
    // Ending the duck fades the theme to 0, not back up; RestoreMusicVolume then fades it to the
    // music volume as it is now, 60.
    EXPECT_EQ(world_.music->GetCurrentStreamVolume(kTheme), 0);
    app_.RestoreMusicVolume();
    while (app_.IsMusicFading())
        app_.UpdateMusicFade(1.0f);
    EXPECT_EQ(world_.music->GetCurrentStreamVolume(kTheme), 60);
}

TEST(AppSoundWithoutDevice, MusicIsOffAndNothingPlays)
{
    // The threadsafe style runs the body in a fresh run of the test program, so setting ZUVO_AUDIO
    // there, over the null device chosen for all tests, leaves this process untouched.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The exit code is 0 only if all three hold: the table fails to load, music is off, and
    // PlayMusic on id 4 made no stream.
    EXPECT_EXIT(
        {
            ::setenv("ZUVO_AUDIO", "none", 1);
            Zuvo::MusicManager music;
            AppSound app(&music, nullptr);
            const bool loaded = app.LoadMusicTable();
            app.PlayMusic(4, 0.3f, true, false);
            std::exit(!loaded && app.IsMusicOff() && !music.GetSoundInstance(4) ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
