#pragma once
// The ship weights game behind the ship deck's hatch: ten hooks in a row carry four air and four
// water weights, and a toy ship on a rail below them lifts two neighbouring weights off their hooks
// and hangs them elsewhere. The game is won with the water weights on the four left hooks, the air
// weights on the four right ones and the two middle hooks empty. It starts when the player gives
// it the ship; the deck reads its game state.

#include "minigames/common/StartItemDropArea.h"
#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"
#include "scene/MiniGameSceneBase.h"

#include <array>
#include <string>

namespace Zuvo {

class VertexAnimObj;

class Chapter1_Ship_SuspendedWeight_MiniGame : public MiniGameSceneBase {
public:
    static constexpr const char* kSceneKey = "CH1-Ship-SuspendedWeightMG";
    static constexpr int kSlotCount = 10;
    static constexpr int kWeightCount = 8;
    // The ship stands under two neighbouring hooks: positions 0..8.
    static constexpr int kLastShipPosition = kSlotCount - 2;
    static constexpr int kShipStartPosition = 4;

    enum WeightKind { kAir = 0, kWater = 1 };
    enum Timer { kWinTimer = 0, kLeaveTimer = 2, kLiftReachedTimer = 3, kHangReachedTimer = 4, kHangDoneTimer = 5 };

    // The drop area while the ship is missing.
    class ApplyObj : public StartItemDropArea {
    public:
        explicit ApplyObj(Chapter1_Ship_SuspendedWeight_MiniGame* game);

    protected:
        void OnStartItem() override;

    private:
        Chapter1_Ship_SuspendedWeight_MiniGame* game_; // owns this area
    };

    // One weight. Its slot is the hook it belongs to; its picture may still be on its way there.
    class WeightObj : public AnimSprite {
    public:
        WeightObj(Chapter1_Ship_SuspendedWeight_MiniGame* game, int index, int kind, int homeSlot,
                  const std::u16string& image);
        // The weight hangs on the hook at once.
        void PlaceOnSlot(int slot);
        // The weight belongs to the hook at once, fades out and reappears there.
        void Rehang(int slot, float fadeOutSeconds, float fadeInSeconds);
        void OnTimer(int timerId) override;

        int GetIndex() const { return index_; }
        int GetKind() const { return kind_; }
        int GetSlot() const { return slot_; }
        int GetHomeSlot() const { return homeSlot_; }

    private:
        int index_;
        int kind_;
        int homeSlot_;
        int slot_ = -1;
        float fadeInSeconds_ = 0.0f;
    };

    // The ship on its rail with its picture, its steering wheel and the waves it rides on; it
    // carries a pair of weights between a lift and a hang.
    class ShipObj : public BaseGameObj {
    public:
        enum Action { kLeft = 0, kRight = 1, kLiftOrHang = 2, kFinish = 3 };

        explicit ShipObj(Chapter1_Ship_SuspendedWeight_MiniGame* game);
        // True when the action took place.
        bool DoAction(int action, float seconds, bool clearSlots);
        void MoveToPosition(int position, float seconds);
        // Back to the middle of the rail, empty.
        void Reset(float seconds);
        void OnTimer(int timerId) override;

        int GetPosition() const { return position_; }
        bool IsCarrying() const { return carrying_; }
        WeightObj* GetCarried(int which) const { return carried_[which]; }
        AnimSprite* GetPicture() const { return picture_; }
        AnimSprite* GetWheel() const { return wheel_; }
        VertexAnimObj* GetWaves() const { return waves_; }

    private:
        static constexpr int kHangLandsTimer = 1;

        bool Lift(float seconds);
        bool Hang(float seconds);
        bool Finish(float seconds, bool clearSlots);
        void RiseTo(float y, float seconds);
        void ForgetPair();

        Chapter1_Ship_SuspendedWeight_MiniGame* game_; // owns the ship
        bool canMove_ = true;
        bool carrying_ = false;
        int position_ = kShipStartPosition;
        std::array<WeightObj*, 2> carried_{};  // owned by the scene
        VertexAnimObj* waves_ = nullptr;       // owned by the scene
        AnimSprite* wheel_ = nullptr;          // owned by the scene
        AnimSprite* picture_ = nullptr;        // owned by the scene
    };

    // One of the four wooden buttons: it lights up under the pointer and is pushed in by a press,
    // which runs its action.
    class ActionObj : public AnimSprite, public ObjMouseListener {
    public:
        using Action = void (Chapter1_Ship_SuspendedWeight_MiniGame::*)(ActionObj* button);

        ActionObj(Chapter1_Ship_SuspendedWeight_MiniGame* game, Action action);
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;
        void OnTimer(int timerId) override;
        // Not lit, not pushed.
        void ShowNormalLook(float seconds);

        AnimSprite* GetLight() const { return light_; }
        AnimSprite* GetPushed() const { return pushed_; }

    private:
        enum Timer { kPushTimer = 0, kReleaseTimer = 1 };

        Chapter1_Ship_SuspendedWeight_MiniGame* game_; // owns the button
        Action action_;
        AnimSprite* light_;  // owned by the scene
        AnimSprite* pushed_; // owned by the scene
    };

    Chapter1_Ship_SuspendedWeight_MiniGame(ZuvoAppBase* app, std::string parent);

    BaseGameObj* CreateObject(const std::string& id, const ObjectDescription& description) override;
    void OnSceneLoaded() override;
    void OnTimer(int timerId) override;
    void Skip() override;

    // ---- Button actions ----
    void OnResetPressed(ActionObj* button);
    void OnTakePressed(ActionObj* button);
    void OnLeftPressed(ActionObj* button);
    void OnRightPressed(ActionObj* button);

    // ---- The board ----
    // The first weight whose slot is this one, or null.
    WeightObj* FindWeightAtSlot(int slot) const;
    bool IsSolved() const;
    // A slot outside the row reads as free and is never changed.
    bool IsSlotOccupied(int slot) const;
    void OccupySlot(int slot);
    void FreeSlot(int slot);
    void SaveLayout() const;
    // The weights on their saved hooks, the ship empty at its saved place.
    void RestoreLayout();

    WeightObj* GetWeight(int index) const { return weights_[index]; }
    ShipObj* GetShip() const { return ship_; }
    ActionObj* GetResetButton() const { return resetButton_; }
    ActionObj* GetTakeButton() const { return takeButton_; }
    ActionObj* GetLeftButton() const { return leftButton_; }
    ActionObj* GetRightButton() const { return rightButton_; }
    VertexAnimObj* GetRope() const { return rope_; }
    BaseGameObj* GetCover() const { return cover_; }

private:
    // The buttons answer only while the puzzle is played and not yet won.
    bool TakesMoves() const;
    // No clicks for the length of a move.
    void HoldInputBriefly();
    void ShowNotStarted();
    void ShowPlaying();
    void ShowSolvedThenLeave();
    void ResetOccupancy();
    void MoveShipSideways(int action);
    void StartWin();

    std::array<WeightObj*, kWeightCount> weights_{}; // owned by the scene
    std::array<bool, kSlotCount> occupied_{};
    ShipObj* ship_ = nullptr;          // owned by the scene
    ActionObj* resetButton_;           // owned by the scene
    ActionObj* takeButton_;            // owned by the scene
    ActionObj* leftButton_;            // owned by the scene
    ActionObj* rightButton_;           // owned by the scene
    VertexAnimObj* rope_ = nullptr;    // owned by the scene
    BaseGameObj* cover_ = nullptr;     // owned by the scene
    // Set once the solved board or the skip has started the win, so that nothing starts it twice.
    bool winStarted_ = false;
};

} // namespace Zuvo
