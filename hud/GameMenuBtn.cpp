#include "hud/GameMenuBtn.h"

#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr float kX = 243.0f;
constexpr float kY = 735.0f;
constexpr float kWidth = 96.0f;
constexpr float kHeight = 66.0f;

} // namespace

GameMenuBtn::GameMenuBtn(ZuvoScene* scene) : AnimSprite(scene)
{
    scene->AddToRender(this, ZuvoScene::kHudLayer);
    Place(0, kX, kY, kWidth, kHeight);
}

void GameMenuBtn::BringToFront()
{
    scene->BringToFront(this);
}

} // namespace Zuvo
