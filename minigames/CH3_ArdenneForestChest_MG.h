#pragma once
// The lock of the chest in the Ardenne forest: eight rings, each standing at its own angle. Six of
// them turn when the pointer is dragged round their centre, and four of these turn a second ring by
// the same amount. The lock opens when every ring stands near its mark; the chest then opens and the
// player is back in the forest. A reset button turns every ring back to where it began. The game has
// no start item: it starts the first time it is entered.

#include "hud/windows/MgToolButtonListener.h"
#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"
#include "scene/MiniGameSceneBase.h"

#include <string>
#include <vector>

namespace Zuvo {

class MgToolButton;

class CH3_ArdenneForestChest_MG : public MiniGameSceneBase, public MgToolButtonListener {
public:
    static constexpr const char* kSceneKey = "CH3-ArdenneForest-ChestMG";
    static constexpr const char* kParentKey = "CH3-ArdenneForest";
    static constexpr int kRingCount = 8;
    // A ring this close to its mark (in degrees, either way round) counts as aligned.
    static constexpr float kAlignTolerance = 23.0f;

    // Scene timers: the way back pressed, a release judged, the lock moved off, the lid lifted.
    enum Timer { kLeaveTimer = 0, kReleaseTimer = 1, kLockTimer = 2, kLidTimer = 3 };

    // One ring of the lock.
    class GameObj : public AnimSprite, public ObjMouseListener {
    public:
        GameObj(CH3_ArdenneForestChest_MG* game, int index, float initialAngle, float targetAngle);

        void OnTimer(int timerId) override;
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;

        bool SetAngle(float degrees);
        void TurnFromDragStart(float delta) { SetAngle(dragStartAngle + delta); }
        // Onto the mark at once in the books, on the screen after a short pause.
        void TurnToTarget();
        void TurnToInitial(float seconds);
        bool IsAligned() const;
        void SaveAngle() const;
        void RestoreAngle();
        void AddLinked(GameObj* ring) { linked.push_back(ring); }

        int index;
        // Where the ring stands, or is turning to; whole turns are kept, not folded away.
        float angle = 0.0f;
        float targetAngle;
        float initialAngle;
        float dragStartAngle = 0.0f;
        std::vector<GameObj*> linked; // owned by the scene

    private:
        CH3_ArdenneForestChest_MG* game_;
    };

    // Takes the whole screen while a ring is dragged, so that the ring follows the pointer wherever
    // it goes until the button is let go.
    class FakeDragObj : public BaseGameObj, public ObjMouseListener {
    public:
        explicit FakeDragObj(CH3_ArdenneForestChest_MG* game);

        void OnMouseUp(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseDrag(BaseGameObj* object, float x, float y) override;

        // A ring and on: the drag begins at the point. Null and off: it ends.
        void StartDrag(GameObj* ring, bool on, float x, float y);

        float startX = 0.0f;
        float startY = 0.0f;
        bool active = false;
        GameObj* ring = nullptr; // owned by the scene

    private:
        CH3_ArdenneForestChest_MG* game_;
    };

    CH3_ArdenneForestChest_MG(ZuvoAppBase* app, std::string parent);

    BaseGameObj* CreateObject(const std::string& id, const ObjectDescription& description) override;
    void OnSceneLoaded() override;
    void OnTimer(int timerId) override;
    void Skip() override;

    void OnToolButtonClick(int buttonId, MgToolButton* button) override;
    void OnToolButtonEnter(int, MgToolButton*) override {}
    void OnToolButtonLeave(int, MgToolButton*) override {}

    bool IsSolved() const;
    void SaveAngles() const;
    void RestoreAngles();
    void Win();

    // For the tests' eyes.
    GameObj* GetRing(int index) const { return rings_[index]; }
    FakeDragObj* GetDragObj() const { return dragObj_; }
    MgToolButton* GetResetButton() const { return resetButton_; }

private:
    void LinkRings();
    void OpenLock();
    void LiftLid();
    void LockInput() { SetGuiLayerCount(1); }
    void UnlockInput() { SetGuiLayerCount(0); }

    std::vector<GameObj*> rings_;          // owned by the scene
    FakeDragObj* dragObj_;                 // owned by the scene
    MgToolButton* resetButton_ = nullptr; // owned by the scene
};

} // namespace Zuvo
