#include "menus/MainMenuScene.h"

#include "app/TolvarenApp.h"
#include "gfx/Graphics.h"
#include "gfx/ZuvoImage.h"
#include "resources/ResourceManager.h"

namespace Zuvo {

MainMenuScene::MainMenuScene(TolvarenApp* app) : ZuvoScene(app), game_(app)
{
    game_->mainMenu = this;
}

MainMenuScene::~MainMenuScene()
{
    if (game_->mainMenu == this)
        game_->mainMenu = nullptr;
}

void MainMenuScene::Draw(Graphics* g)
{
    ZuvoScene::Draw(g);
    ResourceManager* resources = game_->GetResourceManager();
    SharedItemRef<ZuvoImage> background = resources ? resources->GetImage(u"IMAGE_MainMenu_background") : SharedItemRef<ZuvoImage>();
    if (background)
        g->DrawImageStretched(background.Get(), 0, 0, width, height);
}

} // namespace Zuvo
