/*
 * Both heads-up buttons react only to a single left click. They swap to a pressed picture, narrow
 * the scene's heads-up input layers and start a 0.3-second timer. When that timer fires, the
 * button hides and builds its window. The map button also shuts its tutorial step and hands the
 * map the same layer count the click set, while the guide button resets the count to zero before
 * its menu is built.
 */
#include "scene/HoGameSceneButtons.h"

#include "hud/map/Map.h"
#include "hud/tutorial/Tutorial.h"
#include "menus/guide/StrategicGuideMenu.h"

namespace Zuvo {
namespace {

constexpr int kLeftButton = 0;
constexpr float kPressedSeconds = 0.3f;
constexpr int kOpenTimer = 0;
// The map button closes the tutorial step that points at it for good.
constexpr int kMapTutorialStep = 16;
// The heads-up layers left to take the mouse while the window is on its way.
constexpr int kMapOpeningGuiLayers = 2;
constexpr int kGuideOpeningGuiLayers = 3;

constexpr char16_t kMapPicture[] = u"IMAGE_map-button_button_f";
constexpr char16_t kGuidePicture[] = u"IMAGE_button_strategyguide-innactiv_f";

} // namespace

HoGameScene::MapBtn::MapBtn(HoGameScene* owner)
    : HoverPictureButton(owner, kMapPicture, u"IMAGE_map-button_button-select_f", 325.0f, 673.0f, 88.0f, 132.0f, 0,
                         ZuvoScene::kHudLayer)
{
    SetHoverPriority(true);
    SetId("MAP_BUTTON");
}

void HoGameScene::MapBtn::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    if (button != kLeftButton || clickCount != 1)
        return;
    // Narrowed at the click rather than when the timer fires, so the reduced layer count already
    // holds during the pressed-picture pause.
    scene->SetGuiLayerCount(kMapOpeningGuiLayers);
    SetImage(u"IMAGE_map-button_button-guidance_f", 0);
    SetTimer(kPressedSeconds, kOpenTimer);
    // Closing hides the step now and disabling keeps it from being offered again.
    Tutorial::CloseStep(kMapTutorialStep);
    Tutorial::DisableStep(kMapTutorialStep);
}

void HoGameScene::MapBtn::OnTimer(int timerId)
{
    // Only the open timer started by the click acts; any other timer id on the button is ignored.
    if (timerId != kOpenTimer)
        return;
    ShowOff();
    new Map(scene, kMapOpeningGuiLayers);
}

HoGameScene::GuideBtn::GuideBtn(HoGameScene* owner)
    : HoverPictureButton(owner, kGuidePicture, u"IMAGE_button_strategyguide-active_f", 918.0f, 662.0f, 130.0f,
                         118.0f, 0, ZuvoScene::kHudLayer)
{
    SetHoverPriority(true);
    SetId("GUIDE_BUTTON");
}

void HoGameScene::GuideBtn::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    if (button != kLeftButton || clickCount != 1)
        return;
    scene->SetGuiLayerCount(kGuideOpeningGuiLayers);
    SetImage(u"IMAGE_button_inventory-select_f", 0);
    SetTimer(kPressedSeconds, kOpenTimer);
}

void HoGameScene::GuideBtn::OnTimer(int timerId)
{
    if (timerId != kOpenTimer)
        return;
    ShowOff();
    // Unlike the map, which is given the narrowed count of 2, the guide restores the count to 0
    // before its menu is built.
    scene->SetGuiLayerCount(0);
    new StrategicGuideMenu(scene);
}

} // namespace Zuvo
