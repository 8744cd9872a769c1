#pragma once
// The game's application object: the logical screen size chosen from the desktop, the title and
// the game's state that other parts read (screen mode, wide screen, the first screens).

#include "app/ZuvoApp.h"
#include "platform/DesktopSize.h"

namespace Zuvo {

class MainMenuScene;
class SceneManager;
class SplashShowerWidget;
class VertexAnimationManager;

// The logical screen for a desktop size.
struct LogicalScreen {
    int width;
    int height;
    bool wide;

    friend bool operator==(const LogicalScreen&, const LogicalScreen&) = default;
};

class TolvarenApp : public ZuvoApp {
public:
    // The logical screen follows the desktop of the first display.
    TolvarenApp();
    explicit TolvarenApp(platform::DesktopSize desktop);

    // Every key press is consumed here, so widgets receive key releases and characters only.
    bool HandleDebugKey(int key) override;

    static LogicalScreen ChooseLogicalScreen(int desktopWidth, int desktopHeight);

    struct MusicFade {
        int fromVolume = 0;
        int toVolume = 0;
        float elapsed = 0;
        float duration = 0;
        bool active = false;
    };

    bool damagedProfileDeleted = false;
    bool musicOff = false;
    SceneManager* sceneManager = nullptr; // built by the intro step
    VertexAnimationManager* vertexAnimationManager = nullptr; // owned; made by start-up
    MainMenuScene* mainMenu = nullptr; // not owned; stored by the main menu itself
    int screenMode = 0;
    bool fadeNextScreen = false;
    bool wideScreen = false;
    bool introPlaying = false;
    bool noCurrentUser = true;
    SplashShowerWidget* splashWidget = nullptr;
    MusicFade musicFade;
};

} // namespace Zuvo
