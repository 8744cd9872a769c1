// The ambient loop and the voice-over of the game scenes on the game's music channels 0 and 1, with
// the null sound device of the scene harness; a new scene stops the ambient loop of the one before.

#include "app/ZuvoAppBase.h"
#include "audio/MusicManager.h"
#include "scene/AmbientSound.h"
#include "scene/HoGameScene.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

namespace {

constexpr char16_t kAmbientFile[] = u"Res/Sounds/Music/game_theme_2_1.ogg";
constexpr char16_t kVoiceFile[] = u"Res/Sounds/Music/rolik_intro.ogg";

TEST(AmbientSoundTest, AmbientLoopAndVoiceOverPlayOnTheirChannels)
{
    testsupport::GameHarness harness(testsupport::TestProgramDir(), 1);
    ASSERT_TRUE(harness.StartError().empty()) << harness.StartError();
    std::string error;
    ASSERT_TRUE(harness.GoToScene("TEST-Gallery", error)) << error;
    Zuvo::MusicManager* music = Zuvo::gApp->GetMusicManager();
    ASSERT_NE(music, nullptr);

    Zuvo::PlayAmbient(harness.CurrentScene(), kAmbientFile, true);
    EXPECT_EQ(Zuvo::GetCurrentAmbient(), kAmbientFile);
    EXPECT_TRUE(music->IsStreamPlaying(Zuvo::kAmbientChannel));
    // It fades in at 0.3 volume units a step.
    const int start = music->GetCurrentStreamVolume(Zuvo::kAmbientChannel);
    harness.Advance(1.0);
    EXPECT_GT(music->GetCurrentStreamVolume(Zuvo::kAmbientChannel), start);

    Zuvo::PlayVoiceOver(kVoiceFile);
    EXPECT_TRUE(Zuvo::IsVoiceOverPlaying());
    EXPECT_EQ(music->GetCurrentStreamVolume(Zuvo::kVoiceOverChannel), 50) << "the voice volume's default";
    Zuvo::StopVoiceOver();
    EXPECT_FALSE(Zuvo::IsVoiceOverPlaying());

    // The next scene's construction stops the loop.
    ASSERT_TRUE(harness.GoToScene("TEST-Workshop", error)) << error;
    EXPECT_EQ(Zuvo::GetCurrentAmbient(), u"");
    EXPECT_FALSE(music->IsStreamPlaying(Zuvo::kAmbientChannel));
}

} // namespace
