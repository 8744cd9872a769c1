/*
 * Shows and toggles the strip's pin, kept as a profile flag. ApplyState reads the flag, shows it
 * as frame 1 or 0 and hands it to the panel. A single left press shows the pressed frame and
 * starts a short timer. When the timer fires, the flag is flipped and ApplyState runs again.
 */
#include "hud/inventory/InventorySpider.h"

#include "app/ProfileVariables.h"
#include "hud/tutorial/Tutorial.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr char16_t kPinnedKey[] = u"INVENTORY_SPIDER";
constexpr int kToggleTimer = 0;
constexpr float kToggleDelay = 0.2f;
constexpr int kPressedFrame = 2;
constexpr int kPinTutorialStep = 6;

} // namespace

InventoryPanel::Spider::Spider(ZuvoScene* scene, InventoryPanel* panel) : AnimSprite(scene), panel_(panel)
{
    SetId("INVENTORY_PIN");
    SetImage(u"IMAGE_inventory_spider", 0);
    SetSize(120.0f, 42.0f);
    scene->AddToRender(this, ZuvoScene::kHudLayer);
    AttachTo(panel, false, false, false, true, 0.01f, -0.45f);
    SetMouseListener(this);
    SetHoverPriority(true);
    ApplyState();
}

void InventoryPanel::Spider::ApplyState()
{
    const bool pinned = GetGlobalInt(kPinnedKey, 0) != 0;
    SetFrame(pinned ? 1 : 0);
    panel_->SetPinned(pinned);
}

void InventoryPanel::Spider::OnTimer(int timerId)
{
    if (timerId != kToggleTimer)
        return;
    // A stored 1 becomes 0 and any other value becomes 1, so a missing or odd value pins the
    // strip.
    SetGlobalInt(kPinnedKey, GetGlobalInt(kPinnedKey, 0) == 1 ? 0 : 1);
    ApplyState();
}

void InventoryPanel::Spider::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    if (button != 0 || clickCount != 1)
        return;
    // A second quick press restarts the pending timer instead of adding another, so a burst of
    // presses within the delay flips the pin only once.
    KillTimer(kToggleTimer);
    SetFrame(kPressedFrame);
    SetTimer(kToggleDelay, kToggleTimer);
    Tutorial::CloseStep(kPinTutorialStep);
}

void InventoryPanel::Spider::OnMouseEnter(BaseGameObj*)
{
    SetGlow(true);
}

void InventoryPanel::Spider::OnMouseLeave(BaseGameObj*)
{
    SetGlow(false);
}

} // namespace Zuvo
