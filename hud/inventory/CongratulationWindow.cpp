/*
 * Shows the window for a newly arrived item. It fades in with a picture of the item, a heading and
 * a caption, over a full-screen blocker that sends its clicks here. Timer kItemInPlace swaps the
 * picture for the panel's arriving item and makes the window clickable. A click, real or
 * automatic, informs the panel, fades the window out and arms kClosed. kClosed removes the window
 * and the blocker, sets the scene's GUI layer count to zero and tells each panel listener that the
 * item was presented.
 */
#include "hud/inventory/CongratulationWindow.h"

#include "app/Ease.h"
#include "hud/inventory/InventoryItemImages.h"
#include "hud/inventory/InventoryItemKeys.h"
#include "hud/inventory/InventoryPanelListener.h"
#include "hud/inventory/ItemInInventory.h"
#include "hud/inventory/ItemWindowParts.h"
#include "objects/TextML.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr Color kLineColour{43, 5, 0, 255};
constexpr FPoint kHeadingPoint{640.0f, 237.0f};
constexpr FPoint kCaptionPoint{640.0f, 457.0f};
constexpr float kCaptionFontSize = 17.0f;
constexpr float kCaptionWidthShare = 0.8f;
constexpr float kFadeInSeconds = 0.3f;
constexpr float kFadeOutSeconds = 0.25f;
constexpr float kCloseDelay = 0.29f;
constexpr float kClickableAfter = 0.51f;
constexpr float kAutomaticClickAfter = 3.0f;

// Timer ids.
enum : int { kItemInPlace = 0, kAutomaticClick = 1, kClosed = 2 };

} // namespace

InventoryPanel::CongratulationWindow::CongratulationWindow(ZuvoScene* scene, InventoryPanel* panel,
                                                           const std::u16string& key, bool silent)
    : AnimSprite(scene), panel_(panel), key_(key)
{
    scene->SetGuiLayerCount(kGui);
    SetId("NEW_ITEM_WINDOW");
    ShowItemWindowPanel(this);
    SetAlpha(0);
    picture_ = AttachItemPicture(this, ItemLargeImageIdOrEmpty(key));

    auto* heading = new Text(scene);
    AttachWindowLine(this, heading, kHeadingPoint, kLineColour, -1.0f, 2.0f);
    heading->SetTextByKey(u"HIDEN_COMPLETE_WINDOW_TEXT1");

    auto* caption = new TextML(scene);
    caption->SetSize(kCaptionWidthShare * width, 0.0f);
    AttachWindowLine(this, caption, kCaptionPoint, kLineColour, kCaptionFontSize, 1.0f);
    caption->SetText(SceneText(scene, u"HIDEN_COMPLETE_WINDOW_TEXT2") + u" " + ItemCaptionText(key));

    blocker_ = new BaseGameObj(scene);
    blocker_->Place(0, 640.0f, 384.0f, 1280.0f, 7680.0f);
    scene->AddToRender(blocker_, kGui);
    blocker_->SetMouseListener(this);
    // With hover priority and this window as its listener, the blocker catches the mouse before
    // anything beneath it.
    blocker_->SetHoverPriority(true);

    FadeTo(255, kFadeInSeconds, EaseLinear);
    // Silent mode fires both timers at once: the item stands in place, and the automatic click
    // starts the fade-out straight away.
    if (silent) {
        OnTimer(kItemInPlace);
        OnTimer(kAutomaticClick);
    } else {
        SetTimer(kClickableAfter, kItemInPlace);
        SetTimer(kAutomaticClickAfter, kAutomaticClick);
    }
}

void InventoryPanel::CongratulationWindow::OnTimer(int timerId)
{
    switch (timerId) {
    case kItemInPlace: {
        clickable_ = true;
        picture_->SetVisible(false);
        // From now on the real item stands in the window, drawn above it.
        ItemInInventory* item = panel_->arrivingItem_;
        item->SetVisible(true);
        item->SetPos(picture_->x, picture_->y);
        item->SetSize(picture_->width, picture_->height);
        scene->RemoveFromRender(item);
        scene->AddToRender(item, ZuvoScene::kHudLayer);
        break;
    }
    case kAutomaticClick:
        // This acts only if no real click came first, since the first accepted click clears
        // clickable_.
        OnMouseDown(this, 0.0f, 0.0f, 0, 1);
        break;
    case kClosed:
        blocker_->EnableMouse(false);
        blocker_->Remove();
        Remove();
        // Undoes the GUI layer count set in the constructor.
        scene->SetGuiLayerCount(0);
        for (InventoryPanelListener* listener : panel_->listeners_)
            listener->OnItemPresented(key_);
        break;
    default:
        break;
    }
}

void InventoryPanel::CongratulationWindow::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    // Only a single click of button 0 counts, and only after kItemInPlace has made the window
    // clickable.
    if (button != 0 || clickCount != 1 || !clickable_)
        return;
    clickable_ = false;
    // The panel's timer id depends on whether the panel already holds an item of the arriving
    // item's key.
    panel_->OnTimer(panel_->HasItem(panel_->arrivingItem_->GetKey()) ? 8 : 6);
    FadeTo(0, kFadeOutSeconds, EaseLinear);
    SetTimer(kCloseDelay, kClosed);
}

} // namespace Zuvo
