// The pause menu over a game scene the scene manager built: it pauses the scene and its hint button,
// Continue gives everything back once, Options and the exit question hide the menu and bring it
// back, Help opens one layer up, and Exit leaves for the main menu with every sound stopped and no
// tutorial step left open.

#include "app/UserAccounts.h"
#include "audio/MusicManager.h"
#include "audio/SoundEffectList.h"
#include "hud/HintPanelBtn.h"
#include "hud/Tutorial.h"
#include "menus/MainMenuScene.h"
#include "menus/dialogs/ButtonWithText.h"
#include "menus/dialogs/GamePauseMenu.h"
#include "menus/dialogs/HelpDlg.h"
#include "menus/dialogs/SettingsScene.h"
#include "menus/dialogs/YesNoDlg.h"
#include "objects/Text.h"
#include "scene/AmbientSound.h"
#include "scene/HoGameScene.h"
#include "scene/SceneManager.h"
#include "tests/menus/MenuTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

using menutest::FindObject;
using Zuvo::GamePauseMenu;

// Each test starts with one player, Ann, added, a scene manager put up as a top-level widget, and
// the TEST-Gallery scene loaded through it; the destructor sets the current user index back to -1
// so the next test starts with no player selected.
class GamePauseMenuTest : public menutest::MenuFixture {
protected:
    GamePauseMenuTest()
    {
        // The index is cleared before AddUser, so the test does not start from a player left
        // selected by an earlier test.
        Zuvo::CurrentUserIndex = -1;
        EXPECT_TRUE(Zuvo::AddUser(u"Ann"));
        app.sceneManager = new Zuvo::SceneManager();
        app.manager().AddWidget(app.sceneManager);
        Zuvo::GoToScene("TEST-Gallery", 0);
        // The scene is read only after two frames have run; the check that it is non-null depends
        // on those frames.
        app.steps(2);
        scene = app.sceneManager->GetCurrentScene();
        EXPECT_NE(scene, nullptr);
        hint = Zuvo::FindSceneHintButton(scene);
        EXPECT_NE(hint, nullptr);
        app.steps(1);
    }
    ~GamePauseMenuTest() override { Zuvo::CurrentUserIndex = -1; }

    // The menu is built over the fixture's scene and then given 30 frames of 10 ms (0.3 s) to lay
    // out, so its buttons are in place before any click.
    GamePauseMenu* Open()
    {
        auto* menu = new GamePauseMenu(scene);
        app.steps(30);
        return menu;
    }

    Zuvo::HoGameScene* scene = nullptr;
    Zuvo::HintPanelBtn* hint = nullptr;
};

TEST_F(GamePauseMenuTest, ContinueGivesTheSceneBackOnce)
{
    GamePauseMenu* menu = Open();
    EXPECT_TRUE(scene->IsPaused());
    EXPECT_FALSE(hint->IsSceneActive());
    // While open, the menu is the scene's only GUI layer and its veil is drawn at alpha 128 of
    // 255.
    EXPECT_EQ(scene->GetGuiLayerCount(), GamePauseMenu::kGui);
    EXPECT_EQ(menu->GetVeil()->color.alpha, 128);
    EXPECT_EQ(menu->GetButton(GamePauseMenu::kContinue)->label->GetText(), u"Continue");

    // Options is clicked with no frame in between, so this checks that Continue takes the menu at
    // once: the Options press is dropped and no settings scene ever appears.
    Click(scene, menu->GetButton(GamePauseMenu::kContinue));
    Click(scene, menu->GetButton(GamePauseMenu::kOptions));
    EXPECT_FALSE(scene->IsPaused());
    EXPECT_TRUE(hint->IsSceneActive());
    app.steps(30);
    EXPECT_EQ(FindObject<Zuvo::SettingsScene>(*scene), nullptr);
    EXPECT_EQ(scene->GetGuiLayerCount(), 0);
    EXPECT_TRUE(scene->GetGuiLayer(GamePauseMenu::kGui).empty());
    // gtest builds the streamed message only when the expectation fails, so front() runs only when
    // at least one message box was recorded.
    EXPECT_TRUE(Boxes().empty()) << Boxes().front();
}

TEST_F(GamePauseMenuTest, OptionsAndTheExitQuestionHideTheMenuAndBringItBack)
{
    GamePauseMenu* menu = Open();
    Click(scene, menu->GetButton(GamePauseMenu::kOptions));
    app.steps(30);
    // Options fades the menu fully out (alpha 0) rather than closing it.
    EXPECT_EQ(menu->color.alpha, 0);
    auto* options = FindObject<Zuvo::SettingsScene>(*scene);
    ASSERT_NE(options, nullptr);
    // No veil of its own over the pause menu's.
    EXPECT_EQ(scene->GetGuiLayerCount(), Zuvo::SettingsScene::kGui);
    Click(scene, options->GetCloseButton());
    // The menu needs these 50 frames to come back to alpha 255 and to its own GUI layer.
    app.steps(50);
    EXPECT_EQ(menu->color.alpha, 255);
    EXPECT_EQ(scene->GetGuiLayerCount(), GamePauseMenu::kGui);

    Click(scene, menu->GetButton(GamePauseMenu::kExit));
    app.steps(30);
    auto* question = FindObject<Zuvo::YesNoDlg>(*scene);
    ASSERT_NE(question, nullptr);
    // No on the exit question brings the menu back and leaves the screen mode unchanged.
    Click(scene, question->GetNoButton());
    app.steps(30);
    EXPECT_EQ(menu->color.alpha, 255);
    EXPECT_EQ(scene->GetGuiLayerCount(), GamePauseMenu::kGui);
    EXPECT_EQ(app.screenMode, Zuvo::TolvarenApp::kModeCurrentScene);
    // Every button still works.
    Click(scene, menu->GetButton(GamePauseMenu::kContinue));
    app.steps(30);
    EXPECT_FALSE(scene->IsPaused());
}

TEST_F(GamePauseMenuTest, HelpOpensOneLayerUpAndClosesBackToTheMenu)
{
    GamePauseMenu* menu = Open();
    Click(scene, menu->GetButton(GamePauseMenu::kHelp));
    app.steps(30);
    auto* help = FindObject<Zuvo::HelpDlg>(*scene);
    ASSERT_NE(help, nullptr);
    // Help opens on GUI layer 2 and, unlike Options, leaves the menu fully visible.
    EXPECT_EQ(help->guiLayer, 2);
    EXPECT_EQ(menu->color.alpha, 255);
    Click(scene, help->GetButton());
    app.steps(30);
    EXPECT_EQ(FindObject<Zuvo::HelpDlg>(*scene), nullptr);
    EXPECT_EQ(scene->GetGuiLayerCount(), GamePauseMenu::kGui);
}

TEST_F(GamePauseMenuTest, ExitLeavesForTheMainMenuWithNothingPlayingAndNoTutorialStepOpen)
{
    // With ZUVO_AUDIO set to null the sound managers are made and the effect list loaded; then a
    // looping effect, an ambient stream and tutorial step 5 are started, so Exit has something to
    // stop and close.
    testsupport::ScopedEnv audio{"ZUVO_AUDIO", "null"};
    app.CreateSoundManagers();
    Zuvo::LoadSfxList();
    Zuvo::LoopSfx("misc/cursor", 5.0f);
    Zuvo::PlayAmbient(scene, u"Res/Sounds/Music/menu_theme_1_2.ogg", true);
    ASSERT_TRUE(Zuvo::IsSfxPlaying("misc/cursor"));
    ASSERT_EQ(Zuvo::GetCurrentAmbient(), u"Res/Sounds/Music/menu_theme_1_2.ogg");
    Zuvo::Tutorial::EnableStep(5);
    Zuvo::Tutorial::ShowStep(5, "");

    GamePauseMenu* menu = Open();
    Click(scene, menu->GetButton(GamePauseMenu::kExit));
    app.steps(30);
    // The checks follow the Yes click with no frame run, so every sound and the tutorial step must
    // stop within the click itself.
    Click(scene, FindObject<Zuvo::YesNoDlg>(*scene)->GetYesButton());
    EXPECT_FALSE(Zuvo::IsSfxPlaying("misc/cursor"));
    EXPECT_TRUE(Zuvo::GetCurrentAmbient().empty());
    EXPECT_FALSE(app.GetMusicManager()->IsStreamPlaying(Zuvo::kAmbientChannel));
    EXPECT_FALSE(Zuvo::Tutorial::IsStepActive(5));
    EXPECT_EQ(scene->GetGuiLayerCount(), 3);
    EXPECT_EQ(app.screenMode, Zuvo::TolvarenApp::kModeMainMenu);
    // After 100 frames the main menu is a top-level widget and the game scene is gone.
    app.steps(100);
    EXPECT_NE(app.find<Zuvo::MainMenuScene>(), nullptr);
    EXPECT_EQ(app.find<Zuvo::HoGameScene>(), nullptr);
}

TEST_F(GamePauseMenuTest, WinningAStoryLeavesForTheCredits)
{
    // Leaving for the credits is called directly, with no pause menu open; it chooses the credits
    // mode with a fade.
    Zuvo::ExitGameToCredits(scene);
    EXPECT_EQ(app.screenMode, Zuvo::TolvarenApp::kModeCredits);
    EXPECT_TRUE(app.fadeNextScreen);
    EXPECT_EQ(scene->GetGuiLayerCount(), 3);
}

} // namespace
