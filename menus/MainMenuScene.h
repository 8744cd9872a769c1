#pragma once
// The main menu: new game, continue, options, profiles, extras, credits and quit.
//
// Stand-in until the menus are built: it shows the main menu's background picture
// ("IMAGE_MainMenu_background" of the "mainmenu" group) over the whole screen and offers nothing.

#include "scene/ZuvoScene.h"

namespace Zuvo {

class TolvarenApp;

class MainMenuScene : public ZuvoScene {
public:
    // Becomes the application's main menu.
    explicit MainMenuScene(TolvarenApp* app);
    ~MainMenuScene() override;

    void Draw(Graphics* g) override;

private:
    TolvarenApp* game_;
};

} // namespace Zuvo
