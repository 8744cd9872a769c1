// The main menu on the sample data with real profile files: the first player, the entries' press
// protocol, the first play with the game-mode choice and the story video into the game, later plays,
// the replay question of a won story, the collector's-edition and start-up notices, and the way the
// menu leaves save slot 0 current.

#include "app/MovieWidget.h"
#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "app/UserAccounts.h"
#include "hud/HardMode.h"
#include "menus/MainMenuScene.h"
#include "menus/dialogs/ButtonWithText.h"
#include "menus/dialogs/InfoDlg.h"
#include "menus/dialogs/ProfilesWindow.h"
#include "menus/dialogs/SettingsScene.h"
#include "menus/dialogs/UserNameDlg.h"
#include "menus/dialogs/YesNoDlg.h"
#include "menus/extras/CeMain.h"
#include "menus/guide/StrategicGuideMenu.h"
#include "objects/MagicParticleEffect.h"
#include "objects/TextML.h"
#include "hud/SimpleTextEdit.h"
#include "scene/HoGameScene.h"
#include "scene/SceneManager.h"
#include "scene/ShadowSceneWidget.h"
#include "tests/menus/MenuTestSupport.h"

namespace {

using menutest::FindObject;
using Zuvo::MainMenuScene;
using Zuvo::TolvarenApp;

// The current user index is -1 before and after each test; each test adds its own players through
// AddPlayer.
class MainMenuSceneTest : public menutest::MenuFixture {
protected:
    MainMenuSceneTest() { Zuvo::CurrentUserIndex = -1; }
    ~MainMenuSceneTest() override { Zuvo::CurrentUserIndex = -1; }

    // Besides adding the user, this clears noCurrentUser, which is the flag that makes the menu
    // ask for a name as soon as it opens.
    void AddPlayer(const char16_t* name)
    {
        ASSERT_TRUE(Zuvo::AddUser(name));
        app.noCurrentUser = false;
    }
    // Show sizes the menu to the whole screen, adds it and gives it focus; the 40 frames let it
    // lay out its entries and any notice before the test reads them.
    MainMenuScene* OpenMenu()
    {
        auto* menu = Show(new MainMenuScene(&app));
        app.steps(40);
        return menu;
    }
    // Removing and deleting the menu makes the next OpenMenu build a new one, which checks its
    // start-up notices and flags again.
    void CloseMenu(MainMenuScene* menu)
    {
        app.manager().RemoveWidget(menu);
        delete menu;
    }
    // A press on an entry and the 0.3 s until it resolves.
    void Press(MainMenuScene* menu, Zuvo::BaseGameObj* entry)
    {
        Click(menu, entry);
        // 35 frames of 10 ms are 350 ms, just past the 0.3 s a press takes to resolve.
        app.steps(35);
    }
    // The flag is read inside the slot switch; -1 means the callback never ran, and an unset flag
    // reads as 0.
    int WonInSlot(int slot)
    {
        int won = -1;
        EXPECT_TRUE(Zuvo::InSaveSlot(slot, [&] { won = Zuvo::GetGlobalInt(u"IS_GAME_WIN_113", 0); }));
        return won;
    }
    // The texts of every InfoDlg not yet removed, taken from the scene objects first and then from
    // GUI layers 1 upward.
    std::vector<std::u16string> NoticeTexts(Zuvo::ZuvoScene* scene)
    {
        std::vector<std::u16string> texts;
        for (Zuvo::InfoDlg* dialog : menutest::ObjectsOf<Zuvo::InfoDlg>(*scene))
            texts.push_back(dialog->GetBody()->GetText());
        return texts;
    }
};

TEST_F(MainMenuSceneTest, WithoutAPlayerTheNameIsAskedAtOnceAndTheFirstPlayerIsCreated)
{
    // With no current user the menu opens the name dialog at once, and the player-name text stays
    // empty until OK.
    app.noCurrentUser = true;
    MainMenuScene* menu = OpenMenu();
    EXPECT_EQ(app.mainMenu, menu);
    // Its four effects run from their files.
    const std::vector<Zuvo::MagicParticleEffect*> effects = menutest::ObjectsOf<Zuvo::MagicParticleEffect>(*menu);
    ASSERT_EQ(effects.size(), 4u);
    for (const Zuvo::MagicParticleEffect* effect : effects)
        EXPECT_NE(effect->GetEmitter(), nullptr);
    auto* dialog = FindObject<Zuvo::UserNameDlg>(*menu);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(menu->GetPlayerName()->GetText().empty());
    // The keys go to the menu, which hands them to the dialog.
    for (char16_t c : std::u16string(u"Mia"))
        menu->KeyChar(c);
    Click(menu, dialog->GetOkButton());
    app.steps(40);
    EXPECT_EQ(Zuvo::GetUserCount(), 1);
    EXPECT_EQ(Zuvo::GetCurrentUserName(), u"Mia");
    EXPECT_FALSE(app.noCurrentUser);
    EXPECT_EQ(menu->GetPlayerName()->GetText(), u"Mia");
    // After OK the dialog has closed, and the menu has no GUI layer left.
    EXPECT_EQ(menu->GetGuiLayerCount(), 0);
    EXPECT_TRUE(Boxes().empty()) << Boxes().front();
}

TEST_F(MainMenuSceneTest, APressTakesTheMenuForAThirdOfASecondSoASecondPressIsNotTaken)
{
    AddPlayer(u"Ann");
    MainMenuScene* menu = OpenMenu();
    Click(menu, menu->GetOptionsButton());
    // The first press puts up one GUI layer and turns off mouse input on Options until it
    // resolves, so the Change Player click that follows is dropped.
    EXPECT_EQ(menu->GetGuiLayerCount(), 1);
    EXPECT_FALSE(menu->GetOptionsButton()->IsMouseEnabled());
    Click(menu, menu->GetChangePlayerButton());
    app.steps(35);
    EXPECT_NE(FindObject<Zuvo::SettingsScene>(*menu), nullptr);
    EXPECT_EQ(FindObject<Zuvo::ProfilesWindow>(*menu), nullptr);
    // Once the press has resolved the button takes the mouse again, and only the settings are
    // open.
    EXPECT_TRUE(menu->GetOptionsButton()->IsMouseEnabled());
    EXPECT_EQ(menu->GetGuiLayerCount(), Zuvo::SettingsScene::kGui);
}

TEST_F(MainMenuSceneTest, ThePressedPictureShowsUntilThePressResolves)
{
    AddPlayer(u"Ann");
    MainMenuScene* menu = OpenMenu();
    MainMenuScene::ImageBtn* exit = menu->GetExitButton();
    // Hovering shows the hover picture; the press swaps it for the pressed picture, which stays
    // until the 0.3 s have passed.
    Hover(menu, exit);
    EXPECT_TRUE(exit->GetHoverPicture()->visible);
    Click(menu, exit);
    EXPECT_FALSE(exit->GetHoverPicture()->visible);
    EXPECT_TRUE(exit->GetPressedPicture()->visible);
    app.steps(35);
    EXPECT_FALSE(exit->GetPressedPicture()->visible);
    auto* question = FindObject<Zuvo::YesNoDlg>(*menu);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->GetImageId(), u"IMAGE_options_confirmback_mm");
    // The question gets 30 frames before its Yes is clicked, as every dialog does in these tests.
    app.steps(30);
    Click(menu, question->GetYesButton());
    app.steps(30);
    EXPECT_TRUE(app.IsQuitting());
}

TEST_F(MainMenuSceneTest, TheFirstPlayAsksTheGameModePlaysTheStoryVideoAndThenStartsTheGame)
{
    AddPlayer(u"Ann");
    // Starting the game needs a scene manager, so one is put up before the menu opens.
    app.sceneManager = new Zuvo::SceneManager();
    app.manager().AddWidget(app.sceneManager);
    MainMenuScene* menu = OpenMenu();
    Press(menu, menu->GetPlayButton());
    auto* modes = FindObject<Zuvo::HardMode>(*menu);
    ASSERT_NE(modes, nullptr);
    // The screen mode is already the game while the game-mode choice is still open.
    EXPECT_EQ(app.screenMode, TolvarenApp::kModeGame);
    // Choosing Advanced and closing sets the hard mode and records the first play, then the story
    // video starts and takes focus.
    Click(menu, modes->GetModeBox(Zuvo::kAdvancedMode));
    Click(menu, modes->GetCloseButton());
    EXPECT_EQ(Zuvo::GetHardMode(), Zuvo::kAdvancedMode);
    EXPECT_EQ(Zuvo::GetGlobalInt(u"IS_FIRST_PLAY_CLICK", 0), 1);
    auto* video = app.find<Zuvo::MovieWidget>();
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(app.introPlaying);
    EXPECT_EQ(app.manager().GetFocus(), video);
    app.steps(85);
    // Parked out of sight under the video.
    EXPECT_EQ(menu->x, -100);
    EXPECT_EQ(menu->width, 1);

    // The video is skipped: its end closes the menu and the game starts in the first street.
    Click(video, video->GetSkipButton());
    // 120 frames after the skip, the intro has ended, the menu is gone and the scene manager shows
    // CH1-StreetNew.
    app.steps(120);
    EXPECT_FALSE(app.introPlaying);
    EXPECT_EQ(app.find<MainMenuScene>(), nullptr);
    ASSERT_NE(app.sceneManager->GetCurrentScene(), nullptr);
    EXPECT_EQ(app.sceneManager->GetCurrentScene()->GetSceneName(), "CH1-StreetNew");
}

TEST_F(MainMenuSceneTest, LaterPlaysGoStraightToTheGameAndAWonStoryIsOnlyReplayedOnOk)
{
    AddPlayer(u"Ann");
    // The flags make this a later play of a won story, saved in CH1-Square.
    Zuvo::SetGlobalInt(u"IS_FIRST_PLAY_CLICK", 1);
    Zuvo::SetGlobalInt(u"IS_GAME_WIN_113", 1);
    Zuvo::SetGlobalString(u"CURENT_SCENE", u"CH1-Square");
    MainMenuScene* menu = OpenMenu();
    // The collector's notice first (the story was won).
    app.steps(30);
    // The notice is dismissed so that Play can be pressed.
    Click(menu, FindObject<Zuvo::InfoDlg>(*menu)->GetButton());
    app.steps(40);

    Press(menu, menu->GetPlayButton());
    auto* question = FindObject<Zuvo::YesNoDlg>(*menu);
    ASSERT_NE(question, nullptr);
    app.steps(30);
    // No on the replay question leaves the win and the saved scene as they were and starts
    // nothing.
    Click(menu, question->GetNoButton());
    app.steps(40);
    EXPECT_EQ(Zuvo::GetGlobalInt(u"IS_GAME_WIN_113", 0), 1);
    EXPECT_EQ(Zuvo::GetGlobalString(u"CURENT_SCENE", u""), u"CH1-Square");
    EXPECT_EQ(app.find<Zuvo::ShadowSceneWidget>(), nullptr);

    Press(menu, menu->GetPlayButton());
    question = FindObject<Zuvo::YesNoDlg>(*menu);
    ASSERT_NE(question, nullptr);
    app.steps(30);
    // Yes resets the progress; the check on slot 2 shows that its win is kept.
    Click(menu, question->GetYesButton());
    app.steps(40);
    // Only the current slot was reset: the game starts anew with the game-mode choice.
    EXPECT_EQ(Zuvo::GetGlobalInt(u"IS_GAME_WIN_113", 0), 0);
    EXPECT_EQ(Zuvo::GetGlobalString(u"CURENT_SCENE", u""), u"");
    EXPECT_EQ(Zuvo::GetCurrentUserName(), u"Ann");
    EXPECT_EQ(WonInSlot(2), 1);
    EXPECT_NE(FindObject<Zuvo::HardMode>(*menu), nullptr);
    CloseMenu(menu);

    // Not a first play any more: straight into the game under a fade.
    Zuvo::SetGlobalInt(u"IS_FIRST_PLAY_CLICK", 1);
    // The reset also cleared the first-play flag, so it is set again before a new menu is opened.
    menu = OpenMenu();
    Press(menu, menu->GetPlayButton());
    EXPECT_EQ(FindObject<Zuvo::HardMode>(*menu), nullptr);
    EXPECT_EQ(app.screenMode, TolvarenApp::kModeGame);
    // A later play picks the game mode, puts up three GUI layers and adds a ShadowSceneWidget as a
    // top-level widget, with no game-mode choice.
    EXPECT_EQ(menu->GetGuiLayerCount(), 3);
    EXPECT_NE(app.find<Zuvo::ShadowSceneWidget>(), nullptr);
}

TEST_F(MainMenuSceneTest, CreditsAndTrophiesLeaveTheMenuUnderAFade)
{
    AddPlayer(u"Ann");
    struct Case {
        bool credits;
        int mode;
    };
    for (const Case& c : {Case{true, TolvarenApp::kModeCredits}, Case{false, TolvarenApp::kModeAchievements}}) {
        SCOPED_TRACE(c.mode);
        MainMenuScene* menu = OpenMenu();
        // Both branches are cast to BaseGameObj* so the conditional has one pointer type.
        Press(menu, c.credits ? static_cast<Zuvo::BaseGameObj*>(menu->GetCreditsButton())
                              : static_cast<Zuvo::BaseGameObj*>(menu->GetAchievementsButton()));
        EXPECT_EQ(app.screenMode, c.mode);
        EXPECT_TRUE(app.fadeNextScreen);
        EXPECT_EQ(menu->GetGuiLayerCount(), 3);
        // After 80 frames the menu has closed itself; every remaining top-level widget is copied
        // out before being removed and deleted, so the loop does not walk the list it changes and
        // the next case starts with nothing on screen.
        app.steps(80);
        EXPECT_EQ(app.find<MainMenuScene>(), nullptr);
        for (Zuvo::Widget* screen : std::vector<Zuvo::Widget*>(app.manager().GetChildren().begin(),
                                                               app.manager().GetChildren().end())) {
            app.manager().RemoveWidget(screen);
            delete screen;
        }
    }
}

TEST_F(MainMenuSceneTest, AWonMainStoryOpensTheBonusChapterOnceAndTheMenuLeavesSlotZeroCurrent)
{
    AddPlayer(u"Ann");
    Zuvo::SetGlobalInt(u"IS_GAME_WIN_113", 1);
    MainMenuScene* menu = OpenMenu();
    // The first menu after the win shows the bonus-chapter notice, and slot 2 then holds the won
    // flag; a second menu shows no notice.
    EXPECT_EQ(NoticeTexts(menu), (std::vector<std::u16string>{u"The bonus chapter and the extras are open now."}));
    EXPECT_EQ(WonInSlot(2), 1);
    CloseMenu(menu);
    menu = OpenMenu();
    EXPECT_TRUE(NoticeTexts(menu).empty());
    CloseMenu(menu);

    // The bonus chapter won: its notice once, from its own slot; the menu then leaves slot 0 current.
    ASSERT_TRUE(Zuvo::SelectSaveSlot(1));
    Zuvo::SetGlobalInt(u"IS_GAME_WIN_113", 1);
    menu = OpenMenu();
    EXPECT_EQ(NoticeTexts(menu), (std::vector<std::u16string>{u"You have finished the bonus chapter."}));
    EXPECT_EQ(Zuvo::Profile::GetInstance()->GetCurrentSlot(), 0);
    CloseMenu(menu);
    ASSERT_TRUE(Zuvo::SelectSaveSlot(1));
    menu = OpenMenu();
    EXPECT_TRUE(NoticeTexts(menu).empty());
    EXPECT_EQ(Zuvo::Profile::GetInstance()->GetCurrentSlot(), 0);
}

// After a mini-game replay of the extras (save slot 3) the menu comes back with the extras over it,
// its own objects hidden behind them, and the main story's slot current again.
TEST_F(MainMenuSceneTest, BackFromAReplayTheExtrasAreOpenOverTheMenuAndSlotZeroIsCurrent)
{
    AddPlayer(u"Ann");
    ASSERT_TRUE(Zuvo::SelectSaveSlot(3));
    MainMenuScene* menu = OpenMenu();
    EXPECT_NE(FindObject<Zuvo::CeMain>(*menu), nullptr);
    EXPECT_TRUE(menu->hideObjects);
    // The extras take one GUI layer and their resource group is loaded as the menu opens.
    EXPECT_EQ(menu->GetGuiLayerCount(), 1);
    EXPECT_TRUE(app.GetResourceManager()->IsGroupLoaded(u"ce-main"));
    EXPECT_EQ(Zuvo::Profile::GetInstance()->GetCurrentSlot(), 0);
    EXPECT_TRUE(Boxes().empty()) << Boxes().front();
}

TEST_F(MainMenuSceneTest, OneStartUpNoticePerMenuAndTheOtherWaitsForTheNextMenu)
{
    AddPlayer(u"Ann");
    // With both start-up flags set, only the damaged-profile notice shows and only its flag is
    // cleared; the no-sound notice waits for the next menu.
    app.damagedProfileDeleted = true;
    app.noSoundNoticePending = true;
    MainMenuScene* menu = OpenMenu();
    EXPECT_EQ(NoticeTexts(menu),
              (std::vector<std::u16string>{u"A player's saved game was damaged and has been set aside."}));
    EXPECT_FALSE(app.damagedProfileDeleted);
    EXPECT_TRUE(app.noSoundNoticePending);
    CloseMenu(menu);
    menu = OpenMenu();
    EXPECT_EQ(NoticeTexts(menu),
              (std::vector<std::u16string>{u"No sound device was found: the game plays without sound."}));
    EXPECT_FALSE(app.noSoundNoticePending);
}

TEST_F(MainMenuSceneTest, TheNameShrinksToItsPlateButNotBelowTwenty)
{
    // Each case gives a name, the range its font height must fall in, and whether its drawn width
    // fits the plate: Al stays at 44, Maximilianus shrinks to between 20 and 43.5 and fits, and
    // twelve W's stop at 20 and still overflow.
    struct Case {
        const char16_t* name;
        float smallest, largest;
        bool fits;
    };
    for (const Case& c : {Case{u"Al", 44.0f, 44.0f, true}, Case{u"Maximilianus", 20.0f, 43.5f, true},
                          Case{u"WWWWWWWWWWWW", 20.0f, 20.0f, false}}) {
        SCOPED_TRACE(Zuvo::NarrowString(c.name));
        // The user index and the profile are reset for each case so the case's name is the only
        // player.
        Zuvo::CurrentUserIndex = -1;
        Zuvo::Profile::GetInstance()->ResetForTests();
        AddPlayer(c.name);
        MainMenuScene* menu = OpenMenu();
        Zuvo::Text* name = menu->GetPlayerName();
        EXPECT_EQ(name->GetText(), c.name);
        EXPECT_GE(name->sizeY, c.smallest);
        EXPECT_LE(name->sizeY, c.largest);
        EXPECT_EQ(name->GetDrawnWidth() <= name->width, c.fits);
        CloseMenu(menu);
        // Players are deleted from the last to the first; a failed deletion is accepted only for
        // user 0.
        for (int user = Zuvo::GetUserCount() - 1; user >= 0; --user) {
            ASSERT_TRUE(Zuvo::SelectUser(user));
            ASSERT_TRUE(Zuvo::DeleteCurrentUser() || user == 0);
        }
    }
}

TEST_F(MainMenuSceneTest, TheExtrasAndTheGuideOpenOverTheMenuAndGiveItBack)
{
    AddPlayer(u"Ann");
    MainMenuScene* menu = OpenMenu();
    // The press puts up a GUI layer at once; after 35 frames the extras are open, the menu's
    // objects are hidden and the ce-main group is loaded.
    Click(menu, menu->GetExtraButton());
    EXPECT_EQ(menu->GetGuiLayerCount(), 1);
    app.steps(35);
    auto* extras = FindObject<Zuvo::CeMain>(*menu);
    ASSERT_NE(extras, nullptr);
    EXPECT_TRUE(menu->hideObjects);
    EXPECT_TRUE(app.GetResourceManager()->IsGroupLoaded(u"ce-main"));
    app.steps(40);
    Click(menu, extras->GetExitButton());
    // 70 frames after Exit the extras are gone and the menu's objects show again.
    app.steps(70);
    EXPECT_FALSE(menu->hideObjects);
    EXPECT_EQ(FindObject<Zuvo::CeMain>(*menu), nullptr);
    EXPECT_EQ(menu->GetGuiLayerCount(), 0);

    // The guide pauses the menu, and closing it unpauses the menu with no GUI layer left.
    Click(menu, menu->GetGuideButton());
    app.steps(30);
    auto* guide = FindObject<Zuvo::StrategicGuideMenu>(*menu);
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(menu->IsPaused());
    Click(menu, guide->GetCloseButton());
    app.steps(40);
    EXPECT_FALSE(menu->IsPaused());
    EXPECT_EQ(menu->GetGuiLayerCount(), 0);
    EXPECT_TRUE(Boxes().empty()) << Boxes().front();
}

} // namespace
