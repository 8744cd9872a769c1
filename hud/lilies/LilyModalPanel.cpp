/*
 * Creates a lily panel and its invisible cover on GUI layer 2, then fades the panel in. A
 * half-second timer makes the panel the cover's mouse listener. The first left single click then
 * fades the panel out, schedules its removal and calls the subclass's OnClosing.
 */
#include "hud/lilies/LilyModalPanel.h"

#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr FPoint kScreenCentre{640.0f, 384.0f};
// Centred on the 1280 by 768 screen and ten times its size each way, the cover lies under the
// pointer wherever it is.
constexpr FPoint kBlockerSize{12800.0f, 7680.0f};

} // namespace

LilyModalPanel::LilyModalPanel(ZuvoScene* scene, const char16_t* image, float x, float y, float w, float h)
    : AnimSprite(scene)
{
    scene->SetGuiLayerCount(kGui);
    AddToScene(kGui);
    SetImage(image, 0);
    Place(0, x, y, w, h);

    blocker = new BaseGameObj(scene);
    blocker->AddToScene(kGui);
    blocker->Place(0, kScreenCentre.x, kScreenCentre.y, kBlockerSize.x, kBlockerSize.y);
    blocker->SetVisible(false);
    // It hides the scene from the pointer at once, but answers only later.
    blocker->SetHoverPriority(true);
    const FPoint at = WorldToLocal(kScreenCentre.x, kScreenCentre.y);
    blocker->AttachTo(this, false, false, false, true, at.x, at.y);
}

void LilyModalPanel::StartShowing()
{
    SetAlpha(0);
    FadeTo(255, kFadeInSeconds, 0);
    SetTimer(kClickableAfter, kClickableTimer);
}

void LilyModalPanel::OnTimer(int timerId)
{
    if (timerId == kClickableTimer)
        blocker->SetMouseListener(this);
}

void LilyModalPanel::OnMouseDown(BaseGameObj* object, float, float, int button, int clickCount)
{
    if (button != 0 || clickCount != 1)
        return;
    // The cover stops taking the mouse at once, so clicks during the fade out cannot call
    // OnClosing a second time.
    object->EnableMouse(false);
    FadeTo(0, kFadeOutSeconds, 0);
    RemoveAfter(kFadeOutSeconds);
    OnClosing();
}

} // namespace Zuvo
