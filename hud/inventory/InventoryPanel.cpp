/*
 * Runs the inventory strip: a panel that slides open on hover, a row of picked-up items that
 * scrolls by slot, a caption, and one shared sprite for the item carried on the pointer. Requests
 * from outside are queued as Actions in actions_: AddItem, RemoveItem, ConsumeHeldItem, returns
 * and arrow scrolls. ProcessNextAction starts the front action only while the panel is Idle or
 * Moving. Each started action switches state_ and sets timers that OnTimer dispatches, until a
 * later step calls SetState(Idle), which saves the state and pulls the next action. Strip items
 * live in items_ keyed by item key, with order_ holding their left-to-right order and pieceCounts_
 * their piece counts.
 */
#include "hud/inventory/InventoryPanel.h"

#include "app/Ease.h"
#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "hud/tutorial/Tutorial.h"
#include "hud/inventory/CongratulationWindow.h"
#include "hud/inventory/InventoryItemImages.h"
#include "hud/inventory/InventoryItemKeys.h"
#include "hud/inventory/InventoryPanelListener.h"
#include "hud/inventory/InventorySpider.h"
#include "hud/inventory/ItemInInventory.h"
#include "objects/EmptyMouseListener.h"
#include "objects/Text.h"
#include "scene/ZuvoScene.h"

#include <algorithm>
#include <cmath>

namespace Zuvo {
namespace {

// The most recently constructed panel; only that panel's destructor clears it, and GetInstance and
// OfScene read it.
InventoryPanel* currentPanel = nullptr;

constexpr int kGui = ZuvoScene::kHudLayer;
constexpr float kRowWidth = 10000.0f;
constexpr float kRowLineLocalY = 0.3f;
constexpr float kPositionTolerance = 0.01f;
constexpr float kHoverCloseDelay = 0.2f;
// Subtracted once per Update, not scaled by time. From kHoverCloseDelay the panel starts closing
// about twenty updates after the pointer leaves, and after OpenAtOnce about a hundred.
constexpr float kCloseStep = 0.01f;
constexpr float kOpenAtOnceSeconds = 1.0f;
constexpr float kTakeFadeSeconds = 0.5f;
constexpr int kHeldDimAlpha = 100;
constexpr float kShakeStepSeconds = 0.15f;
// Indexed by timerId - kShake1, so the held item tilts one way, then the other, then back upright.
constexpr float kShakeAngles[] = {-15.0f, 15.0f, 0.0f};
constexpr float kFlightSeconds = 0.3f;
// Longer than kFlightSeconds, so a further piece is counted only after its flight has ended.
constexpr float kPieceFlightWait = 0.55f;
constexpr float kPieceFadeSeconds = 0.25f;
constexpr float kRemoveSeconds = 0.5f;
// A new scroll is accepted while at most this many are queued, so up to four can wait.
constexpr int kMaxQueuedScrolls = 3;
constexpr int kTutorialStripStep = 3;
constexpr float kCaptionParkY = -10000.0f;
constexpr float kCaptionRaise = 20.0f;
constexpr float kCaptionRightLimit = 1024.0f;
constexpr Color kPanelCaptionColour{237, 217, 143, 255};
constexpr float kScrewdriverDx = -18.0f;
constexpr float kScrewdriverDy = 55.0f;
constexpr float kWrenchDx = -16.0f;
constexpr float kWrenchDy = 48.0f;

// Timer ids.
enum : int {
    kMoveEnded = 0,
    // kShake1 to kShake3 and kFlyBack must stay consecutive: each shake step sets the timer id +
    // 1, so the step after kShake3 is the flight back.
    kShake1 = 1,
    kShake2 = 2,
    kShake3 = 3,
    kFlyBack = 4,
    kBackInSlot = 5,
    kFlyIn = 6,
    kLanded = 7,
    kFlyToPiece = 8,
    kPieceCounted = 9,
    kShiftAfterRemoval = 10,
    kRemovalDone = 11,
};

// Where an object will stand once its eased move ends.
FPoint MoveTarget(const BaseGameObj* object)
{
    return object->moving ? object->moveTo : FPoint{object->x, object->y};
}

AnimSprite* AddStripPart(ZuvoScene* scene, const char16_t* image, float width, float height)
{
    // Drawn on the HUD layer but not attached; callers attach it themselves.
    auto* part = new AnimSprite(scene);
    part->SetImage(image, 0);
    part->SetSize(width, height);
    scene->AddToRender(part, kGui);
    return part;
}

// Attached where it stands now, following the parent's visibility and colour, removed with it.
void AttachInPlace(BaseGameObj* child, BaseGameObj* parent)
{
    // Converting the child's world position into the parent's local frame keeps it from jumping
    // when attached.
    const FPoint at = parent->WorldToLocal(child->x, child->y);
    child->AttachTo(parent, false, true, true, true, at.x, at.y);
}

} // namespace

InventoryPanel::InventoryPanel(ZuvoScene* scene) : AnimSprite(scene)
{
    // From here on, any older panel is no longer returned by GetInstance.
    currentPanel = this;
    SetImage(u"IMAGE_GAME_SCENE_INVENTARY", 0);
    SetPos(kCentreX, kClosedY);
    SetSize(kWidth, kHeight);
    SetHoverPriority(true);
    if (!mouseListener)
        SetMouseListener(EmptyMouseListener::Instance());
    scene->AddToRender(this, kGui);

    topSprite_ = AddStripPart(scene, u"IMAGE_GAME_SCENE_INVENTARY_TOP", kWidth, kHeight);
    // Attached at the panel's own origin so the top layer moves with every slide.
    topSprite_->AttachTo(this, false, true, true, true, 0.0f, 0.0f);

    itemRow_ = new BaseGameObj(scene);
    itemRow_->SetSize(kRowWidth, kHeight);
    const FPoint rowLine = LocalToWorld(0.0f, kRowLineLocalY);
    // The centre x is the panel's left edge plus half the row width, so the row's left edge lines
    // up with the panel's. rowStartX_ keeps this unscrolled x, and scroll index i puts the row at
    // rowStartX_ - i * kSlotPitch.
    itemRow_->SetPos(kCentreX - kWidth / 2 + kRowWidth / 2, rowLine.y);
    scene->AddToRender(itemRow_, kGui);
    rowStartX_ = itemRow_->x;
    rowOffsetY_ = rowLine.y - y;

    caption_ = new Text(scene);
    caption_->SetId("INVENTORY_CAPTION");
    scene->AddToRender(caption_, kGui);
    caption_->SetSize(1.0f, 30.0f);
    caption_->SetFont(u"FONT_MINION24", -1.0f);
    caption_->alignment = Text::kAlignCentre;
    caption_->SetUnderlayFont(u"FONT_MINION24_OUTLINE");
    caption_->SetColor(kPanelCaptionColour);
    // Hidden until ShowCaption; after that, UpdateEffects drives visibility from captionWanted_.
    caption_->SetVisible(false);

    arrowLeft_ = AddStripPart(scene, u"IMAGE_INVENTORY_ARROW_W", 38.0f, 30.0f);
    arrowRight_ = AddStripPart(scene, u"IMAGE_INVENTORY_ARROW_E", 38.0f, 30.0f);
    const FPoint arrowPoints[] = {{344.0f, 819.0f}, {934.0f, 819.0f}};
    AnimSprite* arrows[] = {arrowLeft_, arrowRight_};
    for (int i = 0; i < 2; ++i) {
        // The arrows are placed at fixed world points, converted to panel-local offsets so they
        // slide with the panel.
        const FPoint at = WorldToLocal(arrowPoints[i].x, arrowPoints[i].y);
        arrows[i]->AttachTo(this, false, true, true, true, at.x, at.y);
        arrows[i]->SetMouseListener(&scrollListener_);
        arrows[i]->SetHoverPriority(true);
    }

    spider_ = new Spider(scene, this);

    // One sprite, invisible and keyed kNothing until TakeItem, stands for whichever item is
    // carried.
    heldSprite_ = new ItemInInventory(scene, this, kNothing);
    scene->AddToRender(heldSprite_, kGui);
    heldSprite_->EnableMouse(false);
    heldSprite_->SetAlpha(0);
    heldSprite_->SetShowCount(false);

    // Called last, once every part it may touch exists.
    LoadState();
}

InventoryPanel::~InventoryPanel()
{
    // A newer panel may already have taken the pointer, which must then be left alone.
    if (currentPanel == this)
        currentPanel = nullptr;
}

InventoryPanel* InventoryPanel::GetInstance()
{
    return currentPanel;
}

InventoryPanel* InventoryPanel::OfScene(const ZuvoScene* scene)
{
    return currentPanel && currentPanel->scene == scene ? currentPanel : nullptr;
}

// ---- Queue and states ----

void InventoryPanel::ProcessNextAction()
{
    // Arrivals, returns and scrolls may start while the panel is sliding open or shut; any other
    // state means an action is still running.
    if ((state_ != Idle && state_ != Moving) || actions_.empty())
        return;
    // A removal waits for the strip to stand still.
    if (actions_.front().kind == Remove && state_ != Idle)
        return;
    // Copied before pop_front destroys the front element.
    const Action action = actions_.front();
    actions_.pop_front();
    switch (action.kind) {
    case Remove:
        StartRemoval(action);
        break;
    case Arrive:
        StartArrival(action);
        break;
    case Return:
        StartReturn(action);
        break;
    default:
        // Everything else in the queue is a Scroll.
        StartScroll(action);
        break;
    }
}

void InventoryPanel::SetState(State s)
{
    state_ = s;
    // Saving only on Idle stores the strip between actions, never halfway through one.
    // ProcessNextAction then chains the next queued action; for busy states it simply returns.
    if (s == Idle)
        SaveState();
    ProcessNextAction();
}

bool InventoryPanel::IsOpen() const
{
    // Compared with a tolerance because an eased slide may stop just short; kMoveEnded snaps it to
    // the target anyway.
    return std::fabs(y - kOpenY) <= kPositionTolerance;
}

bool InventoryPanel::IsClosed() const
{
    return std::fabs(y - kClosedY) <= kPositionTolerance;
}

void InventoryPanel::SlideTo(float stripY)
{
    MoveTo(EaseSineInOut, kSlideSeconds, kCentreX, stripY);
    // The row slides with the same ease and duration but keeps its target x, so a running scroll
    // still ends at the right slot; only its y follows the panel.
    itemRow_->MoveTo(EaseSineInOut, kSlideSeconds, MoveTarget(itemRow_).x, RowLineY(stripY));
}

void InventoryPanel::StartOpen()
{
    SlideTo(kOpenY);
}

void InventoryPanel::StartClose()
{
    SlideTo(kClosedY);
}

void InventoryPanel::SnapOpen()
{
    // Clearing moving stops any running slide so it cannot pull them back to the old target.
    moving = false;
    itemRow_->moving = false;
    SetPos(kCentreX, kOpenY);
    itemRow_->SetPos(itemRow_->x, RowLineY(kOpenY));
}

void InventoryPanel::OpenAtOnce()
{
    SnapOpen();
    // A longer countdown than the hover delay keeps the panel open a while before it may close.
    closeTimer_ = kOpenAtOnceSeconds;
}

void InventoryPanel::Update(float clock)
{
    AnimSprite::Update(clock);
    ProcessNextAction();
    // While tutorial step kTutorialStripStep runs, or the panel is pinned, it counts as hovered
    // and stays open.
    if (Tutorial::IsStepActive(kTutorialStripStep) || pinned_) {
        closeTimer_ = kHoverCloseDelay;
        hovered_ = true;
    }
    // Hover resets the countdown, only an Idle panel counts it down, and any busy state other than
    // Moving holds it at the full delay.
    if (hovered_)
        closeTimer_ = kHoverCloseDelay;
    else if (state_ == Idle)
        closeTimer_ = std::max(0.0f, closeTimer_ - kCloseStep);
    if (state_ != Idle && state_ != Moving)
        closeTimer_ = kHoverCloseDelay;

    // Slides start only from Idle; the kMoveEnded timer returns the panel to Idle when the slide
    // time is up.
    if (hovered_ && state_ == Idle && !IsOpen()) {
        StartOpen();
        SetState(Moving);
        SetTimer(kSlideSeconds, kMoveEnded);
    } else if (!hovered_ && state_ == Idle && !IsClosed() && closeTimer_ <= kCloseStep) {
        StartClose();
        SetState(Moving);
        SetTimer(kSlideSeconds, kMoveEnded);
    }
    // A left click recorded by OnMouseDown that no arrow or taken item claimed during this update
    // sends the carried item back with a shake. Both flags are then cleared for the next update.
    if (clickPressed_ && !clickUsed_)
        QueueReturn(false);
    clickPressed_ = false;
    clickUsed_ = false;
}

void InventoryPanel::UpdateEffects(float frame)
{
    AnimSprite::UpdateEffects(frame);
    // Raised every frame so these parts stay drawn above the panel and its items.
    if (enabled_)
        for (BaseGameObj* part : std::initializer_list<BaseGameObj*>{topSprite_, arrowLeft_, arrowRight_, spider_,
                                                                     heldSprite_, caption_})
            scene->BringToFront(part);
    // The caption waits for the queue to empty, so it never shows during an arrival or removal.
    caption_->SetVisible(captionWanted_ && actions_.empty());
    const bool atStart = scrollIndex_ == 0;
    // With Count() at or below kSlotsPerPage, Count() - kSlotsPerPage is at most 0. So at index 0
    // both arrows are stopped and take no clicks.
    const bool atEnd = scrollIndex_ >= Count() - kSlotsPerPage;
    for (auto [arrow, stopped] : {std::pair{arrowLeft_, atStart}, std::pair{arrowRight_, atEnd}}) {
        if (stopped)
            arrow->SetGlow(false);
        arrow->EnableMouse(!stopped);
    }
}

void InventoryPanel::OnTimer(int timerId)
{
    switch (timerId) {
    case kMoveEnded:
        // The slide's time is up: it ends where it was going, whatever the frames left over.
        for (BaseGameObj* slid : {static_cast<BaseGameObj*>(this), itemRow_}) {
            if (slid->moving) {
                slid->moving = false;
                slid->SetPos(slid->moveTo);
            }
        }
        SetState(Idle);
        break;
    case kShake1:
    case kShake2:
    case kShake3:
        // Each step rotates over kShakeStepSeconds and sets the next id, so kShake3 is followed by
        // kFlyBack.
        heldSprite_->RotateTo(kShakeAngles[timerId - kShake1], kShakeStepSeconds, EaseSineInOut);
        SetTimer(kShakeStepSeconds, timerId + 1);
        break;
    case kFlyBack: {
        const std::u16string key = heldSprite_->GetKey();
        // EnsureVisible scrolls the row when the slot is off the page and reports the side. A key
        // no longer in the strip gets index 0; if that slot is on the page, nothing flies.
        const int side = EnsureVisible(IndexOf(key));
        if (side != 0 || HasItem(key)) {
            const FPoint target = FlightTarget(key, side);
            ItemInInventory::FlyTo(heldSprite_, kFlightSeconds, false, target.x, target.y);
        }
        // Set whether or not the sprite flew, so the return always ends.
        SetTimer(kFlightSeconds, kBackInSlot);
        break;
    }
    case kBackInSlot:
        EndReturn();
        break;
    case kFlyIn:
        // The row scrolls so the free slot after the last item is on the page before the item
        // flies to it.
        ScrollToEnd();
        ItemInInventory::FlyTo(arrivingItem_, kFlightSeconds, true, NewSlotX(), RowLineY(kOpenY));
        break;
    case kLanded:
        Land();
        break;
    case kFlyToPiece: {
        const std::u16string key = arrivingItem_->GetKey();
        // A further piece flies to the slot of the item already in the strip; kPieceCounted
        // follows once its flight is over.
        const FPoint target = FlightTarget(key, EnsureVisible(IndexOf(key)));
        ItemInInventory::FlyTo(arrivingItem_, kFlightSeconds, false, target.x, target.y);
        SetTimer(kPieceFlightWait, kPieceCounted);
        break;
    }
    case kPieceCounted:
        CountFurtherPiece();
        break;
    case kShiftAfterRemoval:
        ShiftAfterRemoval();
        break;
    case kRemovalDone:
        EndRemoval();
        break;
    default:
        break;
    }
}

// ---- Pointer ----

void InventoryPanel::UpdateHover(float, float py)
{
    // Hovered only when no GUI layer is open and py is at least the panel's top edge, y - kHeight
    // / 2.
    if (enabled_)
        hovered_ = scene->GetGuiLayerCount() == 0 && py >= y - kHeight / 2;
}

void InventoryPanel::OnMouseMove(float px, float py)
{
    if (!enabled_)
        return;
    UpdateHover(px, py);
    // During a return the sprite is flying to its slot, so the pointer no longer moves it.
    if (state_ == Returning)
        return;
    // The two tools hang below and to the right of the pointer with their tips at it.
    const float halfWidth = heldSprite_->width / 2;
    // With halfWidth added, the sprite's left edge lands a fixed distance from the pointer. For
    // the screwdriver that is 18 to the left, with the centre 55 below.
    if (heldItem_ == u"SCREWDRIVER")
        heldSprite_->SetPos(px + halfWidth + kScrewdriverDx, py + kScrewdriverDy);
    else if (heldItem_ == u"WRENCH")
        heldSprite_->SetPos(px + halfWidth + kWrenchDx, py + kWrenchDy);
    else
        heldSprite_->SetPos(px, py);
}

void InventoryPanel::OnMouseDown(float, float, int button, int clickCount)
{
    // Ignored while nothing is shown as carried, while an action other than a slide runs, and for
    // double clicks.
    if (!enabled_ || !heldItemShown_ || (state_ != Idle && state_ != Moving) || clickCount > 1)
        return;
    // A left click is only recorded, so arrows and items handled in the same update can claim it
    // first; a right click queues a return without shaking.
    if (button == 0)
        clickPressed_ = true;
    else if (button == 1)
        QueueReturn(true);
}

void InventoryPanel::ScrollBtnListener::OnMouseDown(BaseGameObj* arrow, float, float, int button, int clickCount)
{
    if (!panel_->enabled_ || clickCount > 1 || button != 0)
        return;
    panel_->clickUsed_ = true;
    // Scrolls are only queued here. ProcessNextAction starts them once the panel is Idle or
    // Moving, so those queued during a scroll run after its kMoveEnded.
    if ((panel_->state_ == Idle || panel_->state_ == Scrolling) && panel_->CountQueuedScrolls() <= kMaxQueuedScrolls) {
        Action scroll;
        scroll.kind = Scroll;
        scroll.page = true;
        scroll.left = arrow == panel_->arrowLeft_;
        panel_->actions_.push_back(scroll);
    }
}

void InventoryPanel::ScrollBtnListener::OnMouseEnter(BaseGameObj* arrow)
{
    // Frame 1 is the hovered arrow, frame 0 the normal one.
    static_cast<Sprite*>(arrow)->SetFrame(1);
}

void InventoryPanel::ScrollBtnListener::OnMouseLeave(BaseGameObj* arrow)
{
    static_cast<Sprite*>(arrow)->SetFrame(0);
}

// ---- Arrival ----

void InventoryPanel::AddItem(const std::u16string& key, float px, float py, float itemWidth, float itemHeight,
                             bool silent)
{
    if (!silent)
        PlaySfx("misc/item_recieve");
    // Object ids of the form inv_<key>_o are reduced to the bare key first.
    const std::u16string name = ObjectNameToItemName(NarrowString(key));
    auto* item = new ItemInInventory(scene, this, name);
    item->SetSize(itemWidth, itemHeight);
    item->SetPos(px, py);
    // Created hidden and unclickable at the pick-up point with the large picture; Land later swaps
    // in the small one.
    item->SetImage(ItemLargeImageIdOrEmpty(name), 0);
    scene->AddToRender(item, kGui);
    item->EnableMouse(false);
    item->SetVisible(false);
    item->SetShowCount(false);
    Action arrive;
    arrive.kind = Arrive;
    arrive.key = name;
    arrive.item = item;
    arrive.silent = silent;
    actions_.push_back(arrive);
    SaveState();
    // A silent arrival is tried at once rather than on the next update.
    if (silent)
        ProcessNextAction();
}

void InventoryPanel::StartArrival(const Action& action)
{
    // Cancelling a pending slide end keeps its timer from setting Idle in the middle of the
    // arrival.
    KillTimer(kMoveEnded);
    SetState(Arriving);
    arrivingItem_ = action.item;
    if (action.silent)
        SnapOpen();
    else
        StartOpen();
    new CongratulationWindow(scene, this, action.key, action.silent);
}

float InventoryPanel::NewSlotX() const
{
    // An empty strip takes the first slot, and a part-filled page the slot one pitch right of the
    // last item. A full strip takes kLastSlotX, where ScrollToEnd has brought the free slot.
    if (order_.empty())
        return kFirstSlotX;
    if (Count() < kSlotsPerPage)
        return items_.at(order_.back())->x + kSlotPitch;
    return kLastSlotX;
}

FPoint InventoryPanel::FlightTarget(const std::u16string& key, int side) const
{
    if (side == 0) {
        const ItemInInventory* item = GetStripItem(key);
        // With the slot on the page, the flight ends at the strip item, or where the sprite
        // already is if the item is gone. Otherwise it ends at the edge slot the row is scrolling
        // towards, level with the arrows.
        return item ? FPoint{item->x, item->y} : FPoint{heldSprite_->x, heldSprite_->y};
    }
    return {side > 0 ? kLastSlotX : kFirstSlotX, arrowLeft_->y};
}

void InventoryPanel::Land()
{
    ItemInInventory* item = arrivingItem_;
    // Cleared before SetState(Idle), which may start another arrival at once.
    arrivingItem_ = nullptr;
    item->SetInStrip();
    AttachInPlace(item, itemRow_);
    AppendStripItem(item->GetKey(), item);
    item->SetShowCount(true);
    item->EnableMouse(true);
    item->SetImage(ItemImageIdOrEmpty(item->GetKey()), 0);
    // A newly landed item always holds one piece.
    SetItemCount(item->GetKey(), 1);
    SetState(Idle);
    for (InventoryPanelListener* listener : listeners_)
        listener->OnItemAdded(item->GetKey());
}

void InventoryPanel::CountFurtherPiece()
{
    ItemInInventory* piece = arrivingItem_;
    arrivingItem_ = nullptr;
    const std::u16string key = piece->GetKey();
    // The strip keeps its original item; this piece only adds one to the count, then fades out and
    // is removed.
    SetItemCount(key, GetItemCount(key) + 1);
    piece->FadeTo(0, kPieceFadeSeconds, EaseLinear);
    piece->RemoveAfter(kPieceFadeSeconds);
    SetState(Idle);
    for (InventoryPanelListener* listener : listeners_)
        listener->OnItemAdded(key);
}

// ---- Taking and returning ----

void InventoryPanel::TakeItem(ItemInInventory* item)
{
    const std::u16string& key = item->GetKey();
    // The item takes the pointer no more, so no leave would ever send its caption away.
    item->EnableMouse(false);
    HideCaption();
    clickUsed_ = true;
    // The carried sprite shows the large picture at the largest size, while the strip item dims to
    // kHeldDimAlpha to mark its place.
    heldSprite_->SetSize(GetItemLargeSize(key));
    heldSprite_->SetKey(key);
    heldSprite_->SetImage(ItemLargeImageIdOrEmpty(key), 0);
    heldSprite_->FadeTo(255, kTakeFadeSeconds, EaseLinear);
    heldItem_ = key;
    item->FadeTo(kHeldDimAlpha, kTakeFadeSeconds, EaseLinear);
}

void InventoryPanel::QueueReturn(bool noShake)
{
    if (heldItem_ == kNothing)
        return;
    Action back;
    back.kind = Return;
    back.noShake = noShake;
    actions_.push_back(back);
}

void InventoryPanel::ReturnHeldItemNow()
{
    ClaimClick();
    QueueReturn(true);
}

void InventoryPanel::StartReturn(const Action& action)
{
    // Checked again at start, since a consume or an earlier return may have emptied the hand after
    // this was queued.
    if (heldItem_ == kNothing)
        return;
    // Cleared at once so no second return or consume acts on the item; heldSprite_ keeps the key
    // for the flight.
    heldItem_ = kNothing;
    SetState(Returning);
    // The opening below belongs to the return, so no kMoveEnded may set Idle in between.
    KillTimer(kMoveEnded);
    // An open panel shakes or flies at once; a shut one waits kSlideSeconds for the slide to
    // finish.
    const float delay = IsOpen() ? 0.0f : kSlideSeconds;
    StartOpen();
    SetTimer(delay, action.noShake ? kFlyBack : kShake1);
}

void InventoryPanel::EndReturn()
{
    heldSprite_->SetAlpha(0);
    // The strip item gets back full opacity and the mouse input it lost in TakeItem; if it was
    // removed meanwhile, only the sprite hides.
    if (ItemInInventory* item = GetStripItem(heldSprite_->GetKey())) {
        item->SetAlpha(255);
        item->EnableMouse(true);
    }
    SetState(Idle);
}

FPoint InventoryPanel::GetHeldItemSize() const
{
    return heldItem_ == kNothing ? FPoint{0.0f, 0.0f} : FPoint{heldSprite_->width, heldSprite_->height};
}

FPoint InventoryPanel::GetHeldItemPos() const
{
    return heldItem_ == kNothing ? FPoint{0.0f, 0.0f} : FPoint{heldSprite_->x, heldSprite_->y};
}

void InventoryPanel::ShowHeldItem(float seconds)
{
    // The flag also gates OnMouseDown, so a hidden carried item cannot be sent back by a click.
    heldItemShown_ = true;
    if (heldItem_ != kNothing)
        heldSprite_->FadeTo(255, seconds, EaseLinear);
}

void InventoryPanel::HideHeldItem(float seconds)
{
    heldItemShown_ = false;
    if (heldItem_ != kNothing)
        heldSprite_->FadeTo(0, seconds, EaseLinear);
}

// ---- Consuming and removing ----

void InventoryPanel::ConsumeHeldItem()
{
    if (heldItem_ == kNothing)
        return;
    Action remove;
    remove.kind = Remove;
    remove.key = heldItem_;
    actions_.push_back(remove);
    // The removal waits in the queue, but the hand is emptied and the sprite hidden now.
    heldItem_ = kNothing;
    heldSprite_->SetAlpha(0);
    heldSprite_->FadeTo(0, 0.0f, EaseLinear);
    SaveState();
}

bool InventoryPanel::RemoveItem(const std::u16string& key)
{
    // Duplicates are queued as well; StartRemoval skips the ones whose key is already gone.
    if (!HasItem(key))
        return false;
    Action remove;
    remove.kind = Remove;
    remove.key = key;
    actions_.push_back(remove);
    SaveState();
    return true;
}

void InventoryPanel::StartRemoval(const Action& action)
{
    // A second removal of the same key finds it gone already.
    if (order_.empty() || !HasItem(action.key))
        return;
    // A shut panel removes at once with no fade or shift time; an open one fades for
    // kRemoveSeconds and shifts for as long again.
    removeDelay_ = IsClosed() ? 0.0f : kRemoveSeconds;
    removingItem_ = GetStripItem(action.key);
    removingItem_->EnableMouse(false);
    removingItem_->FadeTo(0, removeDelay_, EaseLinear);

    const auto found = std::find(order_.begin(), order_.end(), action.key);
    // Shifting starts at the item right of the removed one. When the removed item is last, its own
    // key is stored; after the erase that finds nothing, so nothing shifts.
    firstShiftedItem_ = std::next(found) == order_.end() ? action.key : *std::next(found);
    slotSnapshot_.clear();
    // Slot i of the snapshot is where the item at index i stood before the erase. Afterwards the
    // item now at index i, formerly i + 1, is put there, one slot to the left.
    for (const std::u16string& key : order_) {
        const ItemInInventory* item = items_.at(key);
        slotSnapshot_.push_back({item->relX, item->relY});
    }
    order_.erase(found);
    items_.erase(action.key);
    removedKey_ = action.key;
    SetTimer(removeDelay_, kShiftAfterRemoval);
    SetState(Removing);
    // A count of 0 erases the key from pieceCounts_.
    SetItemCount(action.key, 0);
}

void InventoryPanel::ShiftAfterRemoval()
{
    SetTimer(removeDelay_, kRemovalDone);
    const int n = Count();
    const auto first = std::find(order_.begin(), order_.end(), firstShiftedItem_);
    // The row slides right by a pitch when the last page would show a gap and at least
    // kSlotsPerPage items remain. With scrollIndex_ 2 and kSlotsPerPage + 1 items, n - 2 is
    // kSlotsPerPage - 1, so the index drops to 1 and the items left of the gap move in.
    const bool rowSlides = n - scrollIndex_ <= kSlotsPerPage - 1 && n > kSlotsPerPage - 1;
    if (rowSlides) {
        const FPoint at = MoveTarget(itemRow_);
        itemRow_->MoveTo(EaseLogistic, removeDelay_, at.x + kSlotPitch, at.y);
        --scrollIndex_;
    }
    for (auto it = first; it != order_.end(); ++it) {
        ItemInInventory* item = items_.at(*it);
        // Detached so a sliding row leaves them in place; otherwise each moves one pitch left by
        // itself.
        item->Detach();
        if (!rowSlides)
            item->MoveTo(EaseLogistic, removeDelay_, item->x - kSlotPitch, item->y);
    }
}

void InventoryPanel::EndRemoval()
{
    const auto first = std::find(order_.begin(), order_.end(), firstShiftedItem_);
    for (auto it = first; it != order_.end(); ++it) {
        ItemInInventory* item = items_.at(*it);
        // The snapshot is indexed by post-erase position, so each item gets its former left
        // neighbour's slot.
        const FPoint slot = slotSnapshot_[static_cast<size_t>(it - order_.begin())];
        // A held item stays dimmed in its new slot.
        const int alpha = item->color.alpha;
        // A leftover ease is stopped so it cannot move the item off the slot it is attached to.
        item->moving = false;
        item->AttachTo(itemRow_, false, true, true, true, slot.x, slot.y);
        item->SetAlpha(static_cast<uint8_t>(alpha));
    }
    // The removed item, faded out by now, goes only after the shift.
    removingItem_->Remove();
    removingItem_ = nullptr;
    SetState(Idle);
    for (InventoryPanelListener* listener : listeners_)
        listener->OnItemRemoved(removedKey_);
    slotSnapshot_.clear();
}

// ---- Scrolling ----

int InventoryPanel::CountQueuedScrolls() const
{
    return static_cast<int>(std::count_if(actions_.begin(), actions_.end(), [](const Action& a) { return a.kind == Scroll; }));
}

void InventoryPanel::StartScroll(const Action& action)
{
    const int n = Count();
    // Left goes one page back, clamped at 0 by ScrollToAnimated. Right goes a full page on while
    // another whole page lies beyond, else to the last page. With a page of more than three slots,
    // scrollIndex_ 0 and n = kSlotsPerPage + 3, the target is 3.
    const int target = action.left ? scrollIndex_ - kSlotsPerPage
                                   : (scrollIndex_ + 2 * kSlotsPerPage < n ? scrollIndex_ + kSlotsPerPage : n - kSlotsPerPage);
    // When nothing moves, the state stays as it was and the next action may follow.
    if (ScrollToAnimated(target, kSlideSeconds)) {
        SetState(Scrolling);
        SetTimer(kSlideSeconds, kMoveEnded);
    }
}

bool InventoryPanel::ScrollToAnimated(int index, float seconds)
{
    index = std::max(index, 0);
    // Only the low end is clamped, and a strip that fits on one page never scrolls.
    if (Count() <= kSlotsPerPage || index == scrollIndex_)
        return false;
    itemRow_->MoveTo(EaseSineInOut, seconds, rowStartX_ - static_cast<float>(index) * kSlotPitch,
                     MoveTarget(itemRow_).y);
    scrollIndex_ = index;
    return true;
}

void InventoryPanel::ScrollTo(int index)
{
    index = std::max(index, 0);
    if (Count() <= kSlotsPerPage || index == scrollIndex_)
        return;
    // Same rules as ScrollToAnimated, but the row is placed at once.
    itemRow_->SetPos(rowStartX_ - static_cast<float>(index) * kSlotPitch, itemRow_->y);
    scrollIndex_ = index;
}

int InventoryPanel::EnsureVisible(int index)
{
    // An index on the page returns 0. One before it scrolls so it becomes the first slot and
    // returns -1; one after scrolls so it becomes the last and returns 1. With scrollIndex_ 0 and
    // index kSlotsPerPage + 2, the row goes to 3.
    if (index >= scrollIndex_ && index <= scrollIndex_ + kSlotsPerPage - 1)
        return 0;
    if (index < scrollIndex_) {
        ScrollToAnimated(index, kSlideSeconds);
        return -1;
    }
    ScrollToAnimated(index - (kSlotsPerPage - 1), kSlideSeconds);
    return 1;
}

void InventoryPanel::ScrollToEnd()
{
    const int n = Count();
    // Below a full page, the free slot after the last item is already on the page.
    if (n < kSlotsPerPage)
        return;
    // The last seven items and the free slot after them.
    scrollIndex_ = n - (kSlotsPerPage - 1);
    itemRow_->MoveTo(EaseSineInOut, kSlideSeconds, rowStartX_ - static_cast<float>(scrollIndex_) * kSlotPitch,
                     MoveTarget(itemRow_).y);
}

// ---- Contents ----

bool InventoryPanel::HasItem(const std::u16string& key) const
{
    return items_.count(key) != 0;
}

InventoryPanel::ItemInInventory* InventoryPanel::GetStripItem(const std::u16string& key) const
{
    const auto found = items_.find(key);
    return found == items_.end() ? nullptr : found->second;
}

float InventoryPanel::GetItemX(const std::u16string& key) const
{
    const ItemInInventory* item = GetStripItem(key);
    return item ? item->x : 0.0f;
}

int InventoryPanel::IndexOf(const std::u16string& key) const
{
    const auto found = std::find(order_.begin(), order_.end(), key);
    // An unknown key reads as index 0.
    return found == order_.end() ? 0 : static_cast<int>(found - order_.begin());
}

int InventoryPanel::GetItemCount(const std::u16string& key) const
{
    const auto found = pieceCounts_.find(key);
    return found == pieceCounts_.end() ? 0 : found->second;
}

bool InventoryPanel::HasCompleteItem(const std::u16string& key) const
{
    // Complete once the count reaches the key's piece count, which is one for keys outside the
    // table.
    return HasItem(key) && GetItemCount(key) >= GetItemPieceCount(key);
}

void InventoryPanel::SetItemCount(const std::u16string& key, int count)
{
    // Zero erases the entry, matching the 0 that GetItemCount gives for a missing key.
    if (count == 0)
        pieceCounts_.erase(key);
    else
        pieceCounts_[key] = count;
}

void InventoryPanel::AppendStripItem(const std::u16string& key, ItemInInventory* item)
{
    // items_ finds the sprite and order_ keeps the slot order; removal erases from both.
    items_.emplace(key, item);
    order_.push_back(key);
}

void InventoryPanel::Disable()
{
    spider_->EnableMouse(false);
    // With hovered_ and closeTimer_ cleared, the next Idle update closes the panel unless the
    // tutorial step forces it open.
    closeTimer_ = 0.0f;
    pinned_ = false;
    enabled_ = false;
    hovered_ = false;
}

void InventoryPanel::Enable()
{
    enabled_ = true;
    spider_->EnableMouse(true);
    spider_->ApplyState();
}

// ---- Caption ----

void InventoryPanel::ShowCaption(const std::u16string& key)
{
    captionWanted_ = true;
    caption_->SetText(ItemCaptionText(key));
    // Parked far above the screen; PlaceCaption gives the real place, and UpdateEffects decides
    // visibility.
    caption_->SetPos(kCentreX, kCaptionParkY);
}

void InventoryPanel::HideCaption()
{
    captionWanted_ = false;
    caption_->SetPos(kCentreX, kCaptionParkY);
}

void InventoryPanel::PlaceCaption(float px, float py)
{
    const float halfDrawn = caption_->GetDrawnWidth() / 2;
    float centre = px;
    // Clamped between x 0 and kCaptionRightLimit by half the drawn width. A caption 200 wide is
    // centred at 924 for px 1000, and at 100 for px 50.
    if (centre + halfDrawn > kCaptionRightLimit)
        centre = kCaptionRightLimit - halfDrawn;
    if (centre - halfDrawn < 0.0f)
        centre = halfDrawn;
    caption_->SetPos(centre, py - kCaptionRaise);
}

} // namespace Zuvo
