/*
 * Places the map button on the HUD layer and swaps its picture on hover. A left single click sets
 * the scene's GUI layer count to 2 and shows the pressed picture. It also starts a 0.3 s timer
 * whose end restores the resting picture and creates the map on layer 2.
 */
#include "hud/map/MapBtn.h"

#include "hud/Tutorial.h"
#include "hud/map/Map.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr char16_t kRestingImage[] = u"IMAGE_map-button_button_f";
constexpr char16_t kHoverImage[] = u"IMAGE_map-button_button-select_f";
constexpr char16_t kPressedImage[] = u"IMAGE_map-button_button-guidance_f";
constexpr float kX = 325.0f;
constexpr float kY = 673.0f;
constexpr float kWidth = 88.0f;
constexpr float kHeight = 132.0f;
constexpr char kId[] = "MAP_BUTTON";

} // namespace

MapBtn::MapBtn(ZuvoScene* scene) : AnimSprite(scene)
{
    AddToScene(ZuvoScene::kHudLayer);
    Place(0, kX, kY, kWidth, kHeight);
    SetImage(kRestingImage, 0);
    SetMouseListener(this);
    SetHoverPriority(true);
    SetId(kId);
}

MapBtn* MapBtn::OfScene(const ZuvoScene* scene)
{
    // Scans only the HUD layer and returns the first match it finds.
    for (BaseGameObj* object : scene->GetGuiLayer(ZuvoScene::kHudLayer))
        if (auto* button = dynamic_cast<MapBtn*>(object))
            return button;
    return nullptr;
}

void MapBtn::OnTimer(int timerId)
{
    if (timerId != kOpenTimer)
        return;
    SetImage(kRestingImage, 0);
    new Map(scene, kMapGui);
}

void MapBtn::OnMouseEnter(BaseGameObj*)
{
    SetImage(kHoverImage, 0);
}

void MapBtn::OnMouseLeave(BaseGameObj*)
{
    SetImage(kRestingImage, 0);
}

void MapBtn::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    if (button != 0 || clickCount != 1)
        return;
    // The layer count is raised at the click, 0.3 s before the map itself is created by the timer.
    scene->SetGuiLayerCount(kMapGui);
    SetImage(kPressedImage, 0);
    SetTimer(kOpenAfter, kOpenTimer);
    // Closing and disabling the step together keeps the map step of the tutorial from being shown
    // again.
    Tutorial::CloseStep(kTutorialStep);
    Tutorial::DisableStep(kTutorialStep);
}

} // namespace Zuvo
