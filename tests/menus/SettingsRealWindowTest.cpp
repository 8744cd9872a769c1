// The options window's full-screen box on the real game window: the game started on the sample
// data under an X server of the test's own, the box clicked through the scene, the window switched
// to full screen over the whole display and back, and the window mode written to the settings.

#include "app/TolvarenApp.h"
#include "app/WidgetManager.h"
#include "menus/dialogs/SettingsScene.h"
#include "platform/PathResolver.h"
#include "render/KWindowCommon.h"
#include "resources/ZuvoProperties.h"
#include "resources/ZuvoPropertiesParser.h"
#include "scene/XmlScene.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/TempDir.h"
#include "tests/support/UserFolderSandbox.h"
#include "tests/support/WorkingFolder.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The game with its real window, started from the build's program folder.
class RealWindowGame : public Zuvo::TolvarenApp {
public:
    RealWindowGame() : TolvarenApp(platform::DesktopSize{1920, 1080}) {}
    ~RealWindowGame() override
    {
        if (Zuvo::WidgetManager* manager = GetWidgetManager())
            manager->RemoveAllWidgets(true, false);
    }

protected:
    std::u16string ProgramFolder() const override
    {
        return platform::WideFromPath(testsupport::ProgramDir());
    }
    void InstallCrashHandling() override {}
};

TEST(SettingsRealWindowTest, TheFullScreenBoxSwitchesTheGameWindowAndTheSettingsKeepIt)
{
    testsupport::UsePrivateDisplay();
    testsupport::TempDir runtime;
    testsupport::ScopedEnv runtimeEnv{"XDG_RUNTIME_DIR", runtime.str()};
    testsupport::ScopedEnv audio{"ZUVO_AUDIO", "null"};
    testsupport::UserFolderSandbox user;
    testsupport::WorkingFolder workingFolder{std::filesystem::current_path()};

    RealWindowGame game;
    ASSERT_TRUE(game.Init());
    auto* window = dynamic_cast<KWindowCommon*>(game.GetWindow());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(game.IsWindowed());
    ASSERT_FALSE(window->isFullScreen());

    auto* scene = new Zuvo::XmlScene(&game);
    scene->Resize(0, 0, game.GetWidth(), game.GetHeight());
    game.GetWidgetManager()->AddWidget(scene);
    auto* options = new Zuvo::SettingsScene(scene, true, nullptr);
    scene->FlushQueues();
    Zuvo::Sprite* box = options->GetFullScreenBox();
    EXPECT_EQ(box->frame, Zuvo::SettingsScene::kBoxClear);

    const auto clickBox = [&] {
        box->UpdateBounds();
        const Zuvo::FPoint at = scene->SceneToScreen(box->x, box->y, true);
        scene->MouseDown(static_cast<int>(at.x), static_cast<int>(at.y), 0, 1);
        scene->MouseUp(static_cast<int>(at.x), static_cast<int>(at.y), 0, 1);
    };
    clickBox();
    EXPECT_FALSE(game.IsWindowed());
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_EQ(window->getDisplayWidth(), 1920);
    EXPECT_EQ(box->frame, Zuvo::SettingsScene::kBoxTicked);
    ASSERT_TRUE(game.WriteSettings());
    Zuvo::ZuvoProperties written;
    ASSERT_TRUE(Zuvo::ZuvoPropertiesParser(&written).ParsePropertiesFile(platform::WideFromPath(user.path("settings.xml"))));
    EXPECT_FALSE(written.GetBoolean(u"IsWindowed", true));

    clickBox();
    EXPECT_TRUE(game.IsWindowed());
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_EQ(box->frame, Zuvo::SettingsScene::kBoxClear);
    EXPECT_EQ(game.GetWindow()->getWidth(), game.GetWidth());
    EXPECT_EQ(game.Shutdown(), 0);
}

} // namespace
