/*
 * Shows the item-won window in two modes that share one pending record in the save slot's globals.
 * Open records the item and builds the waiting mode: a full-screen ReCover, a fade-in, and clicks
 * locked for one second, after which a click in a hidden-object scene asks to go to its back
 * scene. RestoreIfOpen rebuilds the window while the record is set. In the delivery mode the
 * window shows at once; after 0.2 seconds it fades out and hands the item picture's place and size
 * to the inventory strip, and that step clears the record.
 */
#include "hud/windows/HidenCompleteWindow.h"

#include "app/Ease.h"
#include "app/ProfileVariables.h"
#include "hud/inventory/InventoryItemImages.h"
#include "hud/inventory/InventoryItemKeys.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/inventory/ItemWindowParts.h"
#include "objects/Text.h"
#include "scene/KeySceneBase.h"
#include "scene/SceneManager.h"

namespace Zuvo {
namespace {

constexpr char16_t kPendingKey[] = u"HIDEN_COMPLETE_WINDOW";
constexpr char16_t kItemKey[] = u"HIDEN_COMPLETE_WINDOW_ITEM";
constexpr int kInputLayers = 2;
constexpr int kCoverGui = 2;
constexpr float kWindowFadeSeconds = 0.3f;
constexpr float kUnlockAfter = 1.0f;
constexpr float kDeliverAfter = 0.2f;
constexpr float kLeaveDelay = 0.35f;
constexpr FPoint kCompleteHeadingPoint{640.0f, 237.0f};
constexpr FPoint kSecondLinePoint{640.0f, 457.0f};
constexpr FPoint kCoverPoint{512.0f, 384.0f};

// Timer ids.
enum : int { kUnlock = 0, kDeliver = 1 };

std::u16string PendingItem()
{
    // With no item recorded, the key falls back to "NOTHING".
    return GetGlobalString(kItemKey, u"NOTHING");
}

// Hidden-object scenes are the game scenes that are no location base.
bool IsHiddenObjectScene(ZuvoScene* scene)
{
    return dynamic_cast<HoGameScene*>(scene) && !dynamic_cast<KeySceneBase*>(scene);
}

} // namespace

HidenCompleteWindow* HidenCompleteWindow::Open(ZuvoScene* scene, const std::u16string& item)
{
    SetGlobalInt(kPendingKey, 1);
    SetGlobalString(kItemKey, item);
    return new HidenCompleteWindow(scene, true);
}

HidenCompleteWindow* HidenCompleteWindow::RestoreIfOpen(ZuvoScene* scene, bool waitForClick)
{
    if (GetGlobalInt(kPendingKey, 0) == 0)
        return nullptr;
    return new HidenCompleteWindow(scene, waitForClick);
}

HidenCompleteWindow::HidenCompleteWindow(ZuvoScene* scene, bool waitForClick) : AnimSprite(scene)
{
    scene->SetGuiLayerCount(kInputLayers);
    SetId("HO_COMPLETE_WINDOW");
    ShowItemWindowPanel(this);
    if (waitForClick) {
        new ReCover(scene, this);
        SetAlpha(0);
        FadeTo(255, kWindowFadeSeconds, EaseLinear);
        // Clicks stay locked, since clicksLocked_ starts at 1, until this timer fires one second
        // later.
        SetTimer(kUnlockAfter, kUnlock);
    } else {
        SetAlpha(255);
        SetTimer(kDeliverAfter, kDeliver);
        if (InventoryPanel* strip = InventoryPanel::OfScene(scene))
            strip->OpenAtOnce();
    }
    const std::u16string item = PendingItem();
    // The won item's own large picture, without the inventory's stand-in picture.
    itemPicture_ = AttachItemPicture(this, ItemLargeImageId(item));

    auto* heading = new Text(scene);
    AttachWindowLine(this, heading, kCompleteHeadingPoint, Color{43, 4, 0, 255}, -1.0f, 2.0f);
    heading->SetTextByKey(u"HIDEN_COMPLETE_WINDOW_TEXT1");
    auto* second = new Text(scene);
    AttachWindowLine(this, second, kSecondLinePoint, Color{43, 5, 0, 255}, 17.0f, 2.0f);
    second->SetText(SceneText(scene, u"HIDEN_COMPLETE_WINDOW_TEXT2") + u" " + ItemCaptionText(item));
}

void HidenCompleteWindow::OnTimer(int timerId)
{
    if (timerId == kUnlock) {
        clicksLocked_ = 0;
        return;
    }
    if (timerId != kDeliver)
        return;
    FadeTo(0, kWindowFadeSeconds, EaseLinear);
    RemoveAfter(kWindowFadeSeconds);
    // The picture's place and size are read before it is removed, then passed to AddItem.
    const FPoint at{itemPicture_->x, itemPicture_->y};
    const FPoint size{itemPicture_->width, itemPicture_->height};
    itemPicture_->Remove();
    // The record is cleared only when the strip exists; otherwise it stays set and a later
    // RestoreIfOpen builds the window again.
    if (InventoryPanel* strip = InventoryPanel::OfScene(scene)) {
        strip->AddItem(PendingItem(), at.x, at.y, size.x, size.y, true);
        SetGlobalInt(kPendingKey, 0);
    }
}

HidenCompleteWindow::ReCover::ReCover(ZuvoScene* scene, HidenCompleteWindow* window)
    : BaseGameObj(scene), window_(window)
{
    SetSize(10240.0f, 7680.0f);
    scene->AddToRender(this, kCoverGui);
    const FPoint at = window->WorldToLocal(kCoverPoint.x, kCoverPoint.y);
    AttachTo(window, false, false, false, true, at.x, at.y);
    SetMouseListener(this);
}

void HidenCompleteWindow::ReCover::OnLeftButtonDown(BaseGameObj*, float, float)
{
    // A click while locked, or any click after the first, does nothing; the first click locks
    // again, so the leave is asked for once.
    if (window_->clicksLocked_ == 1)
        return;
    window_->clicksLocked_ = 1;
    // Only a hidden-object scene leaves, after 0.35 seconds; the pending record stays set for the
    // location to restore.
    if (auto* hiddenObjectScene = dynamic_cast<HoGameScene*>(scene); hiddenObjectScene && IsHiddenObjectScene(scene))
        GoToScene(hiddenObjectScene->GetBackScene(), kLeaveDelay);
}

void SetHandwritingStyle(Text* text)
{
    text->SetColor(52, 21, 10, 255);
    text->SetFont(u"FONT_SEGOE_PRINT20", 14.0f);
    text->SetKerning(2.0f);
}

} // namespace Zuvo
