#pragma once
// The inventory strip at the bottom of a location, mini-game or the mixing device: it slides up when
// the pointer nears the bottom, shows eight items a page with arrows to page through the rest, lets
// the player take one item into the hand, sends an unclaimed held item back with a shake, takes items
// in through the pick-up window and keeps its contents in the profile, so that every scene's strip
// shows the same items. Only one action (arrival, removal, return, scroll) runs at a time; the others
// wait in a queue.

#include "hud/inventory/InventoryPanelBase.h"
#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"

#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Zuvo {

class InventoryPanelListener;
class Text;

class InventoryPanel : public AnimSprite, public InventoryPanelBase {
public:
    class ItemInInventory;
    class CongratulationWindow;
    class Spider;

    enum State { Arriving = 0, Removing = 1, Returning = 2, Moving = 3, Idle = 4, Scrolling = 5 };

    // Layout of the 1280 x 768 scene.
    static constexpr float kCentreX = 640.0f;
    static constexpr float kClosedY = 790.0f;
    static constexpr float kOpenY = 705.0f;
    static constexpr float kWidth = 664.0f;
    static constexpr float kHeight = 142.0f;
    static constexpr float kWindowLeft = 364.0f;
    static constexpr float kWindowRight = 914.0f;
    static constexpr float kSlotPitch = 68.75f;
    static constexpr float kFirstSlotX = 398.375f;
    static constexpr float kLastSlotX = 879.625f;
    static constexpr int kSlotsPerPage = 8;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr char16_t kNothing[] = u"NOTHING";

    // The mouse listener of both scroll arrows.
    class ScrollBtnListener : public ObjMouseListener {
    public:
        explicit ScrollBtnListener(InventoryPanel* panel) : panel_(panel) {}
        void OnMouseDown(BaseGameObj* arrow, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* arrow) override;
        void OnMouseLeave(BaseGameObj* arrow) override;

    private:
        InventoryPanel* panel_;
    };

    // Built by the location base, which registers its listener part and feeds it the pointer.
    explicit InventoryPanel(ZuvoScene* scene);
    ~InventoryPanel() override;
    // The strip built last; scene objects reach the inventory through it. Null once it is gone.
    static InventoryPanel* GetInstance();
    // The strip built last when it belongs to the scene; null otherwise.
    static InventoryPanel* OfScene(const ZuvoScene* scene);

    // InventoryPanelBase
    void OnMouseMove(float x, float y) override;
    void OnMouseDown(float x, float y, int button, int clickCount) override;
    void UpdateHover(float x, float y) override;
    void AddItem(const std::u16string& key, float x, float y, float width, float height, bool silent) override;
    bool HasItem(const std::u16string& key) const override;
    float GetItemX(const std::u16string& key) const override;
    std::u16string GetHeldItem() const override { return heldItem_; }
    FPoint GetHeldItemSize() const override;
    FPoint GetHeldItemPos() const override;
    void ConsumeHeldItem() override;
    bool RemoveItem(const std::u16string& key) override;
    bool IsIdle() const override { return actions_.empty() && state_ == Idle; }
    void ClaimClick() override { clickUsed_ = true; }
    void ReturnHeldItemNow() override;

    void AddListener(InventoryPanelListener* listener) { listeners_.insert(listener); }
    // Fades the held item in or out around an animation of its use; while hidden, presses do not
    // send it back.
    void ShowHeldItem(float seconds);
    void HideHeldItem(float seconds);
    void Disable();
    void Enable();
    int GetItemCount(const std::u16string& key) const;
    // Held, and all its pieces collected.
    bool HasCompleteItem(const std::u16string& key) const;
    Spider* GetSpider() const { return spider_; }
    void SetPinned(bool pin) { pinned_ = pin; }
    bool IsPinned() const { return pinned_; }
    // Open at once, closing by itself a second later unless the pointer is on it.
    void OpenAtOnce();
    bool IsOpen() const;
    bool IsClosed() const;

    // The profile keys of the strip; the saved state is the strip after its queued actions.
    void SaveState();
    void LoadState();

    void Update(float clock) override;
    void UpdateEffects(float frame) override;
    void OnTimer(int timerId) override;

    // The hover caption of strip items.
    void ShowCaption(const std::u16string& key);
    void HideCaption();
    void PlaceCaption(float px, float py);

    // For the strip's own parts and for tests.
    State GetState() const { return state_; }
    int GetScrollIndex() const { return scrollIndex_; }
    const std::vector<std::u16string>& GetItemKeys() const { return order_; }
    ItemInInventory* GetStripItem(const std::u16string& key) const;
    ItemInInventory* GetHeldSprite() const { return heldSprite_; }
    ItemInInventory* GetArrivingItem() const { return arrivingItem_; }
    BaseGameObj* GetItemRow() const { return itemRow_; }
    Text* GetCaption() const { return caption_; }
    AnimSprite* GetArrow(bool left) const { return left ? arrowLeft_ : arrowRight_; }
    bool IsEnabled() const { return enabled_; }
    bool IsHovered() const { return hovered_; }
    float GetCloseTimer() const { return closeTimer_; }
    size_t GetQueueLength() const { return actions_.size(); }
    const std::set<InventoryPanelListener*>& GetListeners() const { return listeners_; }

private:
    enum ActionKind { Remove = 0, Arrive = 1, Return = 2, Scroll = 3 };
    struct Action {
        int kind = Remove;
        std::u16string key;
        ItemInInventory* item = nullptr;
        bool silent = false;
        bool page = false;
        bool left = false;
        bool noShake = false;
    };

    int Count() const { return static_cast<int>(order_.size()); }
    // Strip index of the key; 0 for a key not held.
    int IndexOf(const std::u16string& key) const;
    float RowLineY(float stripY) const { return stripY + rowOffsetY_; }

    void ProcessNextAction();
    void SetState(State s);
    void StartOpen();
    void StartClose();
    void SlideTo(float stripY);
    void SnapOpen();
    void StartArrival(const Action& action);
    void StartReturn(const Action& action);
    void StartRemoval(const Action& action);
    void StartScroll(const Action& action);
    void QueueReturn(bool noShake);
    int CountQueuedScrolls() const;
    bool ScrollToAnimated(int index, float seconds);
    void ScrollTo(int index);
    void ScrollToEnd();
    // -1 when the slot lies left of the view, 1 right of it, 0 in view (then nothing moves).
    int EnsureVisible(int index);
    // Where a flight to the key's slot ends: the item itself in view (side 0), else the end of the row
    // on that side, at the arrows' height.
    FPoint FlightTarget(const std::u16string& key, int side) const;
    // Where a new item lands: after the last item, or in the last slot of a full page.
    float NewSlotX() const;
    void SetItemCount(const std::u16string& key, int count);
    void AppendStripItem(const std::u16string& key, ItemInInventory* item);
    void RebuildStrip(const std::vector<std::u16string>& keys);
    void SaveItemCounts(const std::map<std::u16string, int>& counts);
    void LoadItemCounts();
    void TakeItem(ItemInInventory* item);
    void Land();
    void CountFurtherPiece();
    void ShiftAfterRemoval();
    void EndRemoval();
    void EndReturn();

    float rowOffsetY_ = 0.0f;
    std::set<InventoryPanelListener*> listeners_;
    State state_ = Idle;
    float rowStartX_ = 0.0f;
    BaseGameObj* itemRow_ = nullptr;
    bool hovered_ = false;
    float closeTimer_ = 0.0f;
    ItemInInventory* heldSprite_ = nullptr;
    std::u16string heldItem_ = kNothing;
    bool clickPressed_ = false;
    bool clickUsed_ = false;
    std::list<Action> actions_;
    std::vector<FPoint> slotSnapshot_;
    float removeDelay_ = 0.0f;
    std::u16string firstShiftedItem_;
    std::u16string removedKey_;
    ItemInInventory* removingItem_ = nullptr;
    ItemInInventory* arrivingItem_ = nullptr;
    AnimSprite* topSprite_ = nullptr;
    Spider* spider_ = nullptr;
    bool pinned_ = false;
    int scrollIndex_ = 0;
    ScrollBtnListener scrollListener_{this};
    AnimSprite* arrowLeft_ = nullptr;
    AnimSprite* arrowRight_ = nullptr;
    bool enabled_ = true;
    Text* caption_ = nullptr;
    bool captionWanted_ = false;
    bool heldItemShown_ = true;
    std::map<std::u16string, int> pieceCounts_;
    // The items by key and the keys in strip order.
    std::map<std::u16string, ItemInInventory*> items_;
    std::vector<std::u16string> order_;
};

} // namespace Zuvo
