/*
 * Each item sprite is its own mouse listener and decides by reading the panel's private state:
 * held sprite, state, queue and enabled flag. Every frame, UpdateEffects hides the held sprite
 * while the hand is empty, crops strip items at the item window's edges and refreshes the piece
 * counter. FlyTo pairs the item with a twin sprite that fades in as the item fades out, while both
 * move and shrink to the small size. When the move ends, OnMoveFinished gives the item the twin's
 * size, drops the twin and, if asked, calls the panel's OnTimer(7).
 */
#include "hud/inventory/ItemInInventory.h"

#include "app/Ease.h"
#include "app/TextTools.h"
#include "hud/inventory/InventoryItemImages.h"
#include "hud/inventory/InventoryItemKeys.h"
#include "objects/Text.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr float kCounterFontSize = 17.0f;
constexpr float kCounterKerning = 2.0f;

} // namespace

InventoryPanel::ItemInInventory::ItemInInventory(ZuvoScene* scene, InventoryPanel* panel, const std::u16string& key)
    : AnimSprite(scene), key_(key), panel_(panel)
{
    SetMouseListener(this);
    SetHoverPriority(true);
}

void InventoryPanel::ItemInInventory::OnAddedToScene()
{
    // The pick-up window adds the item a second time to draw it above itself.
    if (countText_)
        return;
    // Snapping is off only while the counter is made, and the previous setting comes back for
    // later Text objects.
    const bool snapping = Text::GetPixelSnapping();
    Text::SetPixelSnapping(false);
    countText_ = new Text(scene);
    Text::SetPixelSnapping(snapping);
    scene->AddToRender(countText_, guiLayer);
    countText_->SetSize(width, height / 2);
    countText_->SetFont(u"FONT_MINION24", kCounterFontSize);
    countText_->alignment = Text::kAlignRight;
    countText_->SetKerning(kCounterKerning);
    countText_->AttachToSnapped(this, 0.0f, 0.5f, true, true, true);
}

void InventoryPanel::ItemInInventory::UpdateEffects(float frame)
{
    AnimSprite::UpdateEffects(frame);
    // While the panel is Returning, the held sprite keeps its alpha even with an empty hand.
    if (this == panel_->heldSprite_ && panel_->state_ != Returning && panel_->heldItem_ == kNothing)
        SetAlpha(0);
    // Only strip items are cropped; the short-circuit leaves held and flying items uncropped, and
    // their counter is treated as uncut.
    const bool cut = inStrip_ && CropToWindow();
    UpdateCounter(cut);
}

bool InventoryPanel::ItemInInventory::CropToWindow()
{
    // Example: an item 60 wide at x 380 has left 350, 14 beyond kWindowLeft (364), so 1 - 14/60 ≈
    // 0.77 of it shows from the right. A cut item takes no mouse input.
    const float left = x - width / 2;
    const float right = x + width / 2;
    if (left < kWindowLeft) {
        EnableMouse(false);
        RevealFromRight(1.0f - (kWindowLeft - left) / width);
        return true;
    }
    if (right > kWindowRight) {
        EnableMouse(false);
        RevealFromLeft(1.0f - (right - kWindowRight) / width);
        return true;
    }
    EnableMouse(true);
    RevealFromLeft(1.0f);
    RevealFromRight(1.0f);
    return false;
}

void InventoryPanel::ItemInInventory::UpdateCounter(bool cut)
{
    if (!countText_)
        return;
    const int pieces = GetItemPieceCount(key_);
    std::u16string text;
    // Gives text such as "2/3" (count from the panel, pieces for the key) only for items of more
    // than one piece; otherwise the text is empty.
    if (showCount_ && pieces > 1)
        text = WidenString(std::to_string(panel_->GetItemCount(key_)) + "/" + std::to_string(pieces));
    if (countText_->GetText() != text)
        countText_->SetText(text);
    countText_->SetVisible(showCount_ && !cut);
    countText_->SetSize(width, height / 2);
}

void InventoryPanel::ItemInInventory::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    const InventoryPanel& panel = *panel_;
    // A take needs an enabled panel, Idle or Moving, an empty queue, an empty hand, a single left
    // press, and an item that is not the held sprite itself.
    if (!panel.enabled_ || (panel.state_ != Idle && panel.state_ != Moving) || !panel.actions_.empty() ||
        panel.heldItem_ != kNothing || button != 0 || clickCount != 1 || this == panel.heldSprite_)
        return;
    panel_->TakeItem(this);
}

void InventoryPanel::ItemInInventory::OnMouseMove(BaseGameObj*, float px, float py)
{
    if (inStrip_)
        panel_->PlaceCaption(px, py);
}

void InventoryPanel::ItemInInventory::OnMouseEnter(BaseGameObj*)
{
    // The pointer still resting on an item just taken into the hand names no item of the strip.
    if (inStrip_ && key_ != panel_->heldItem_)
        panel_->ShowCaption(key_);
}

void InventoryPanel::ItemInInventory::OnMouseLeave(BaseGameObj*)
{
    if (inStrip_)
        panel_->HideCaption();
}

void InventoryPanel::ItemInInventory::FlyTo(ItemInInventory* item, float seconds, bool notify, float targetX,
                                            float targetY)
{
    // A previous twin is removed first, so flying the same item again leaves no stray sprite.
    if (item->twin_)
        item->twin_->Remove();
    auto* twin = new AnimSprite(item->scene);
    twin->Place(item->layer, item->x, item->y, item->width, item->height);
    twin->SetImage(ItemImageIdOrEmpty(item->key_), 0);
    item->scene->AddToRender(twin, ZuvoScene::kHudLayer);
    twin->SetAlpha(0);
    item->twin_ = twin;

    const FPoint small = GetItemSmallSize(item->key_);
    // Both sprites share the same ease and time, so they stay on top of each other through the
    // cross-fade.
    for (BaseGameObj* flying : {static_cast<BaseGameObj*>(item), static_cast<BaseGameObj*>(twin)}) {
        flying->MoveTo(EaseSineIn, seconds, targetX, targetY);
        flying->ResizeTo(seconds, EaseLogistic, small.x, small.y);
    }
    item->FadeTo(0, seconds, EaseLinear);
    twin->FadeTo(255, seconds, EaseLinear);
    item->notifyOnArrival_ = notify;
}

void InventoryPanel::ItemInInventory::OnMoveFinished()
{
    // Moves started without FlyTo leave no twin and end here with nothing done.
    if (!twin_)
        return;
    SetSize(twin_->width, twin_->height);
    if (y < twin_->y)
        SetPos(twin_->x, twin_->y);
    twin_->Remove();
    twin_ = nullptr;
    if (notifyOnArrival_)
        panel_->OnTimer(7);
    // Cleared after use, so a later move of this item does not notify again.
    notifyOnArrival_ = false;
}

} // namespace Zuvo
