#pragma once
// The lock of the gate towards Versailles: six figures made of jointed bones. Each bone turns about
// its joint between three angles, one step a click, and a bone that hangs on another follows it. The
// gate opens when every bone stands at its first angle. No item starts the game: it starts by itself
// once the player has seen the clue in Antoinette's house, and a clue page of its own can be opened
// over the figures.

#include "minigames/common/StartItemDropArea.h"
#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"
#include "scene/MiniGameSceneBase.h"

#include <array>
#include <string>
#include <vector>

namespace Zuvo {

class VertexAnimObj;

class CH1_NobleQuarter_VersailleMiniGameV2 : public MiniGameSceneBase {
public:
    static constexpr const char* kSceneKey = "CH1-NobleQuarter-VersailleEntranceMG";
    static constexpr const char* kParentKey = "CH1-NobleQuarter";
    static constexpr int kFigureCount = 6;
    static constexpr int kAngleCount = 3;

    // Scene timers: the win shown, the way back pressed, a click's turn settled.
    enum Timer { kWinTimer = 0, kLeaveTimer = 1, kSettledTimer = 2 };

    class GameObj;

    // One bone of a figure, turning about its joint.
    class BoneObj : public AnimSprite, public ObjMouseListener {
    public:
        BoneObj(CH1_NobleQuarter_VersailleMiniGameV2* game, GameObj* figure, int index, int startState,
                std::array<int, kAngleCount> angles, float jointX, float jointY);

        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;

        // Its angle for its state, plus its parent's while the parent is off its own first angle.
        void Turn(float seconds);
        // Its angle for its state alone, as when every bone is set at once.
        void TurnAlone(float seconds);
        void SetEnabled(bool on);
        bool IsEnabled() const { return enabled_; }
        float Angle(int angleState) const { return static_cast<float>(angles_[angleState]); }
        void Save() const;
        // The saved state; a value that names no angle reads as the first one.
        int SavedState() const;

        GameObj* const figure;
        const int index;
        const int targetState = 0;
        const int startState;
        int state = 0;
        BoneObj* childBone = nullptr;  // owned by the scene
        BoneObj* parentBone = nullptr; // owned by the scene
        BaseGameObj* joint;            // owned by the scene

    private:
        float ParentOffset() const;

        CH1_NobleQuarter_VersailleMiniGameV2* game_;
        std::array<int, kAngleCount> angles_;
        bool enabled_ = true;
    };

    // A figure: its bones in order; it draws nothing.
    class GameObj : public BaseGameObj {
    public:
        GameObj(CH1_NobleQuarter_VersailleMiniGameV2* game, int index);

        const int index;
        std::vector<BoneObj*> bones; // owned by the scene
    };

    // Over the figures until the clue has been seen: no item starts the game.
    class ApplyObj : public StartItemDropArea {
    public:
        explicit ApplyObj(CH1_NobleQuarter_VersailleMiniGameV2* game);

    protected:
        bool IsStartItem(const std::u16string&) const override { return false; }
        void OnStartItem() override {}
        void OnEmptyHand() override;
        void OnOtherItem(const std::u16string&) override {}
    };

    CH1_NobleQuarter_VersailleMiniGameV2(ZuvoAppBase* app, std::string parent);

    BaseGameObj* CreateObject(const std::string& id, const ObjectDescription& description) override;
    void OnSceneLoaded() override;
    void OnTimer(int timerId) override;
    void Skip() override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnVaoFinished(VertexAnimObj* object) override;

    bool IsSolved() const;
    void SaveBones() const;
    void RestoreBones();

    // For the tests' eyes.
    BoneObj* GetBone(int figure, int bone) const { return figures_[figure]->bones[bone]; }
    const std::vector<GameObj*>& GetFigures() const { return figures_; }
    VertexAnimObj* GetCluePage() const { return cluePage_; }

private:
    void HoldInput() { SetGuiLayerCount(1); }
    void ReleaseInput() { SetGuiLayerCount(0); }
    void SetBonesEnabled(bool on);
    void JoinBones();
    void OpenClue();
    void CloseClue();
    void LeaveForParent();
    template <class Action>
    void ForEachBone(Action action) const
    {
        for (const GameObj* figure : figures_)
            for (BoneObj* bone : figure->bones)
                action(*bone);
    }

    std::vector<GameObj*> figures_; // owned by the scene
    VertexAnimObj* cluePage_ = nullptr; // owned by the scene
    bool closingClue_ = false;
};

} // namespace Zuvo
