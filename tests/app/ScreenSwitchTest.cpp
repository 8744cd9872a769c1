// The first screens of the game and the screen switch, on the sample data of the build's program
// folder with a recording renderer: the splash's end and the fade into the intro, the intro's end
// and the loading screen, the loading screen's timers and clicks, and the switch by screen mode.

#include "app/KInput.h"
#include "app/LoadingScene.h"
#include "app/MovieWidget.h"
#include "app/ProfileVariables.h"
#include "app/SplashShowerWidget.h"
#include "app/TolvarenApp.h"
#include "gfx/FontManager.h"
#include "gfx/Graphics.h"
#include "gfx/ImageManager.h"
#include "menus/AchievementsScene.h"
#include "menus/CreditsScene.h"
#include "menus/MainMenuScene.h"
#include "objects/Sprite.h"
#include "resources/Profile.h"
#include "resources/ResourceManager.h"
#include "scene/HoGameScene.h"
#include "scene/SceneManager.h"
#include "scene/ShadowSceneWidget.h"
#include "tests/app/AppHarness.h"
#include "tests/gfx/RecordingRenderer.h"
#include "tests/support/UserFolderSandbox.h"
#include "tests/support/WorkingFolder.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <cmath>

using apptest::Journal;
using Zuvo::ShadowSceneWidget;
using Zuvo::TolvarenApp;
using Zuvo::Widget;

namespace {

// The game application over the sample data, with the caches and the resource manager start-up
// would make.
class GameApp : public apptest::AppHarness<TolvarenApp> {
public:
    explicit GameApp(Journal& journal) : AppHarness(journal, platform::DesktopSize{1280, 1024})
    {
        imageManager_ = new Zuvo::ImageManager();
        fontManager_ = new Zuvo::FontManager();
        resourceManager_ = new Zuvo::ResourceManager();
        EXPECT_TRUE(resourceManager_->ParseResourcesFile(u"res/resdb/resources.xml"));
    }
    // Frames of one fixed step of 10 ms each: update, frame step, drawing, the frame's deletions.
    void steps(int count)
    {
        for (int i = 0; i < count; ++i) {
            Update();
            UpdateF(1.0f);
            for (Widget* widget : TopLevelWidgets())
                widget->Draw(&graphics_);
            FlushDeferredDeletes();
        }
    }

    Widget* top() { return manager().GetChildren().empty() ? nullptr : manager().GetChildren().back(); }
    template <class T>
    T* find()
    {
        for (Widget* w : manager().GetChildren())
            if (auto* found = dynamic_cast<T*>(w))
                return found;
        return nullptr;
    }
    int count() { return static_cast<int>(manager().GetChildren().size()); }

private:
    Zuvo::Graphics graphics_;
};

class ScreenSwitchTest : public ::testing::Test {
protected:
    ~ScreenSwitchTest() override { KInput::showCursor(); }

    testsupport::UserFolderSandbox user_;
    testsupport::WorkingFolder folder_{testsupport::ProgramDir()};
    gfxtest::RecordingRenderer renderer_;
    Journal journal_;
    GameApp app_{journal_};
};

TEST_F(ScreenSwitchTest, SplashEndFadesToBlackAndThenStartsTheIntro)
{
    app_.splashWidget = new Zuvo::SplashShowerWidget(&app_);
    app_.OnSplashFinished();
    auto* fade = app_.find<ShadowSceneWidget>();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->GetKind(), ShadowSceneWidget::kFadeOutAndClose);
    EXPECT_EQ(app_.top(), fade);
    app_.steps(60);
    EXPECT_EQ(app_.sceneManager, nullptr);
    app_.steps(20);

    // The splash is gone, the scene manager stays as an empty widget, the pointer is the scene's.
    EXPECT_EQ(app_.splashWidget, nullptr);
    EXPECT_EQ(app_.find<Zuvo::SplashShowerWidget>(), nullptr);
    ASSERT_NE(app_.sceneManager, nullptr);
    EXPECT_EQ(app_.find<Zuvo::SceneManager>(), app_.sceneManager);
    EXPECT_EQ(app_.sceneManager->width, 0);
    EXPECT_EQ(app_.GetCursor(), Zuvo::ZuvoAppBase::kCursorArrow);
    EXPECT_TRUE(KInput::isCursorHidden());

    // The intro movie is the screen now, with its skip button, kept to its aspect on this 5:4 desktop.
    auto* intro = app_.find<Zuvo::MovieWidget>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(app_.manager().GetFocus(), intro);
    EXPECT_TRUE(app_.introPlaying);
    EXPECT_TRUE(intro->IsSkipButtonMode());
    EXPECT_FALSE(intro->IsFullFrame());
    EXPECT_FALSE(app_.IsQuitting());
    app_.steps(1);
    EXPECT_EQ(intro->GetVideoRect(), (Zuvo::ZuvoMovieWidget::VideoRect{0, 1024, 96, 672}));
}

TEST_F(ScreenSwitchTest, IntroEndBringsTheLoadingScreenUnderAFadeIn)
{
    app_.introPlaying = true;
    app_.OnMovieFinished();
    EXPECT_FALSE(app_.introPlaying);
    auto* loading = app_.find<Zuvo::LoadingScene>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(app_.manager().GetFocus(), loading);
    EXPECT_EQ(loading->width, 1024);
    EXPECT_EQ(loading->height, 768);
    auto* fade = dynamic_cast<ShadowSceneWidget*>(app_.top());
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->GetKind(), ShadowSceneWidget::kFadeIn);

    app_.OnMovieEnding();
    auto* ending = dynamic_cast<ShadowSceneWidget*>(app_.top());
    ASSERT_NE(ending, nullptr);
    EXPECT_EQ(ending->GetKind(), ShadowSceneWidget::kFadeOutAndClose);
}

TEST_F(ScreenSwitchTest, LoadingScreenLoadsFillsItsBarAndTakesTheFirstLeftClickAfterThreeSeconds)
{
    auto* loading = new Zuvo::LoadingScene(&app_);
    loading->Resize(0, 0, app_.GetWidth(), app_.GetHeight());
    app_.manager().AddWidget(loading);
    EXPECT_FALSE(loading->GetClickAnywhereText()->visible);

    app_.steps(79);
    EXPECT_FALSE(app_.GetResourceManager()->IsGroupLoaded(u"mainmenu"));
    app_.steps(2);
    EXPECT_TRUE(app_.GetResourceManager()->IsGroupLoaded(u"mainmenu"));

    // Halfway: the stick shows from its left end to the middle, the ghost half faded in.
    app_.steps(150 - 81);
    const Zuvo::Sprite* stick = loading->GetLoadingStick();
    ASSERT_TRUE(stick->clipEnabled);
    EXPECT_NEAR(stick->clipRect.x, 346.0f, 1.0f);
    // Within a frame's growth of the bar (652 units over 300 frames).
    EXPECT_NEAR(stick->clipRect.x + stick->clipRect.width, 672.0f, 2.5f);
    EXPECT_NEAR(loading->GetGhost()->color.alpha, 127, 1);

    // Clicks do nothing before the bar is full.
    loading->MouseDown(500, 400, 0, 1);
    app_.steps(1);
    EXPECT_FALSE(loading->IsClosing());
    app_.steps(160);
    EXPECT_TRUE(loading->GetClickAnywhereText()->visible);
    EXPECT_FALSE(loading->GetLoadingText()->visible);
    EXPECT_EQ(loading->GetGhost()->color.alpha, 255);

    // A right click or a double click never closes it; a single left click does.
    loading->MouseDown(500, 400, 1, 1);
    loading->MouseDown(500, 400, 0, 2);
    app_.steps(1);
    EXPECT_EQ(app_.find<Zuvo::MainMenuScene>(), nullptr);
    loading->MouseDown(500, 400, 0, 1);
    EXPECT_TRUE(loading->IsClosing());
    EXPECT_EQ(app_.screenMode, TolvarenApp::kModeMainMenu);
    app_.steps(1);
    // The switch built the main menu under a fade-in and deleted the loading screen.
    EXPECT_EQ(app_.find<Zuvo::LoadingScene>(), nullptr);
    auto* menu = app_.find<Zuvo::MainMenuScene>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(app_.mainMenu, menu);
    EXPECT_EQ(app_.manager().GetFocus(), menu);
    EXPECT_FALSE(app_.fadeNextScreen);
    ASSERT_NE(app_.find<ShadowSceneWidget>(), nullptr);
    EXPECT_EQ(app_.find<ShadowSceneWidget>()->GetKind(), ShadowSceneWidget::kFadeIn);
}

TEST_F(ScreenSwitchTest, TheLoadingScreenSpansTheWholeLayoutOnWideScreensAndItsMiddleOnNarrowOnes)
{
    struct Case {
        bool wide;
        int width;
        float leftSceneX, rightSceneX;
    };
    for (const Case& c : {Case{true, 1360, 0.0f, 1280.0f}, Case{false, 1024, 128.0f, 1152.0f}}) {
        app_.wideScreen = c.wide;
        app_.SetSize(c.width, 768);
        Zuvo::LoadingScene loading(&app_);
        loading.Resize(0, 0, app_.GetWidth(), app_.GetHeight());
        for (bool hud : {false, true}) {
            EXPECT_FLOAT_EQ(loading.SceneToScreen(c.leftSceneX, 384.0f, hud).x, 0.0f) << c.width;
            EXPECT_FLOAT_EQ(loading.SceneToScreen(c.rightSceneX, 768.0f, hud).x, static_cast<float>(c.width));
            EXPECT_FLOAT_EQ(loading.SceneToScreen(c.rightSceneX, 768.0f, hud).y, 768.0f);
        }
    }
}

// A game scene that notes when its resources are unloaded.
class RecordingGameScene : public Zuvo::HoGameScene {
public:
    RecordingGameScene(Zuvo::ZuvoAppBase* app, int& unloads) : HoGameScene(app, ""), unloads_(unloads) {}
    void UnloadSceneResources() override { ++unloads_; }

private:
    int& unloads_;
};

TEST_F(ScreenSwitchTest, SwitchBuildsTheScreenOfTheModeAndDeletesTheOldOne)
{
    app_.sceneManager = new Zuvo::SceneManager();
    app_.manager().AddWidget(app_.sceneManager);
    int unloads = 0;
    struct Case {
        int mode;
        bool fade;
        bool gameSceneBefore;
    };
    const Case cases[] = {
        {TolvarenApp::kModeMainMenu, true, true},
        {TolvarenApp::kModeCredits, false, false},
        {TolvarenApp::kModeAchievements, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Widget* old = c.gameSceneBefore ? static_cast<Widget*>(new RecordingGameScene(&app_, unloads))
                                        : static_cast<Widget*>(new Zuvo::CreditsScene(&app_));
        app_.manager().AddWidget(old);
        app_.screenMode = c.mode;
        app_.fadeNextScreen = c.fade;
        const int before = app_.count();
        app_.SwitchScreen(old);
        app_.FlushDeferredDeletes();
        Widget* screen = c.fade ? *std::next(app_.manager().GetChildren().rbegin()) : app_.top();
        EXPECT_EQ(app_.manager().GetFocus(), screen);
        const bool rightKind = c.mode == TolvarenApp::kModeMainMenu     ? dynamic_cast<Zuvo::MainMenuScene*>(screen) != nullptr
                               : c.mode == TolvarenApp::kModeCredits ? dynamic_cast<Zuvo::CreditsScene*>(screen) != nullptr
                                                                      : dynamic_cast<Zuvo::AchievementsScene*>(screen) != nullptr;
        EXPECT_TRUE(rightKind);
        EXPECT_EQ(app_.count(), before + (c.fade ? 1 : 0));
        EXPECT_FALSE(app_.fadeNextScreen);
        app_.manager().RemoveWidget(screen);
        delete screen;
    }
    // The game scene that was replaced unloaded its resources first.
    EXPECT_EQ(unloads, 1);
}

TEST_F(ScreenSwitchTest, GameModeStartsTheRecordedSceneAndLaterSwitchesAskTheSceneManager)
{
    app_.sceneManager = new Zuvo::SceneManager();
    app_.manager().AddWidget(app_.sceneManager);
    auto* menu = new Zuvo::MainMenuScene(&app_);
    app_.manager().AddWidget(menu);

    // A new profile has no current scene: the game starts in the first street.
    app_.screenMode = TolvarenApp::kModeGame;
    app_.SwitchScreen(menu);
    EXPECT_EQ(app_.screenMode, TolvarenApp::kModeCurrentScene);
    EXPECT_EQ(app_.sceneManager->GetNextSceneName(), "CH1-StreetNew");
    app_.steps(1);
    Zuvo::HoGameScene* street = app_.sceneManager->GetCurrentScene();
    ASSERT_NE(street, nullptr);
    EXPECT_EQ(street->GetSceneName(), "CH1-StreetNew");
    EXPECT_EQ(app_.manager().GetFocus(), street);
    EXPECT_EQ(app_.mainMenu, nullptr);

    // The next change closes the street; the switch then loads the next scene and records it.
    Zuvo::GoToScene("CH1-FairSquareNew", 0.05f);
    app_.steps(7);
    EXPECT_EQ(app_.sceneManager->GetCurrentScene()->GetSceneName(), "CH1-FairSquareNew");
    EXPECT_EQ(Zuvo::GetGlobalString(u"CURENT_SCENE", u""), u"CH1-FairSquareNew");
    EXPECT_NE(app_.manager().GetChildren().back(), street);

    // Leaving the game for the main menu: a fade closes the scene, whose resources are let go, and
    // the switch puts the menu up under a fade-in.
    app_.sceneManager->LeaveToScreen(TolvarenApp::kModeMainMenu);
    EXPECT_EQ(app_.sceneManager->GetCurrentScene(), nullptr);
    EXPECT_TRUE(app_.fadeNextScreen);
    app_.steps(80);
    EXPECT_NE(app_.find<Zuvo::MainMenuScene>(), nullptr);
    EXPECT_EQ(app_.find<Zuvo::HoGameScene>(), nullptr);
    EXPECT_FALSE(app_.fadeNextScreen);
}

// A game that ended in a scene starts there again: what the last change saved is read back from the
// player's file when the game is entered from the menu.
TEST_F(ScreenSwitchTest, ARestartedGameResumesInTheSceneTheLastChangeSaved)
{
    Zuvo::Profile* profile = Zuvo::Profile::GetInstance();
    ASSERT_TRUE(profile->CreateUser(0, u"Tester"));
    app_.sceneManager = new Zuvo::SceneManager();
    app_.manager().AddWidget(app_.sceneManager);
    Zuvo::GoToScene("CH1-Port", 0.0f);
    app_.steps(1);
    Zuvo::GoToScene("CH1-Ship", 0.0f);
    app_.steps(3);
    ASSERT_EQ(app_.sceneManager->GetCurrentScene()->GetSceneName(), "CH1-Ship");

    // The process ends without a save of its own; the restart reads the player's file.
    Zuvo::SetGlobalString(u"CURENT_SCENE", u"CH1-StreetNew");
    ASSERT_TRUE(profile->LoadUser(0, false));
    app_.sceneManager->LeaveToScreen(TolvarenApp::kModeMainMenu);
    app_.steps(80);
    auto* menu = app_.find<Zuvo::MainMenuScene>();
    ASSERT_NE(menu, nullptr);
    app_.screenMode = TolvarenApp::kModeGame;
    app_.SwitchScreen(menu);
    app_.steps(1);
    ASSERT_NE(app_.sceneManager->GetCurrentScene(), nullptr);
    EXPECT_EQ(app_.sceneManager->GetCurrentScene()->GetSceneName(), "CH1-Ship");
}

} // namespace
