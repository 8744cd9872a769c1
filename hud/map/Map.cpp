#include "hud/map/Map.h"

#include "hud/HintPanelBtn.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr int kCloseTimer = 0;
constexpr float kCloseSeconds = 0.3f;

} // namespace

Map::Map(ZuvoScene* scene, int guiLayer) : AnimSprite(scene)
{
    AddToScene(guiLayer);
    SetTimer(kCloseSeconds, kCloseTimer);
}

void Map::OnTimer(int timerId)
{
    if (timerId != kCloseTimer)
        return;
    SetGameSceneActive(scene, true);
    scene->SetGuiLayerCount(0);
    Remove();
}

} // namespace Zuvo
