#pragma once
// The lock of Antoinette's house: six pictures, each showing one of two looks. A click flips a
// picture together with the ones linked to it; the lock opens when every picture shows its right
// look. The figure, one of the six, is missing until the player gives it, which starts the game. A
// reset button puts every picture back on its wrong look.

#include "hud/windows/MgToolButtonListener.h"
#include "minigames/common/StartItemDropArea.h"
#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"
#include "scene/MiniGameSceneBase.h"

#include <string>
#include <vector>

namespace Zuvo {

class MgToolButton;

class CH1_NobleQuarter_AntoinetteHouseMiniGame : public MiniGameSceneBase, public MgToolButtonListener {
public:
    static constexpr const char* kSceneKey = "CH1-NobleQuarter-AntoinetteHouseMG";
    static constexpr const char* kParentKey = "CH1-NobleQuarter";
    static constexpr int kPartCount = 6;
    // The part the player gives to start the game.
    static constexpr int kFigure = 2;

    // A part's looks.
    static constexpr int kRightLook = 0;
    static constexpr int kWrongLook = 1;
    static constexpr int kLocked = 2;

    // Scene timers: the win shown, the way back pressed, a click settled.
    enum Timer { kWinTimer = 0, kLeaveTimer = 2, kClickTimer = 3 };

    // One picture: its own sprite shows the wrong look, its "correct" sprite the right one.
    class PuzzlePart : public AnimSprite, public ObjMouseListener {
    public:
        PuzzlePart(CH1_NobleQuarter_AntoinetteHouseMiniGame* game, int index);

        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;

        void SetState(int newState, float seconds);
        void Flip(float seconds) { SetState(state == kRightLook ? kWrongLook : kRightLook, seconds); }
        void Highlight(bool on, float seconds);
        // Neither look shown and no clicks taken: the figure before it is given.
        void Hide();

        int state = kWrongLook;
        int startState = kWrongLook;
        int targetState = kRightLook;
        int index;
        std::vector<PuzzlePart*> links;
        AnimSprite* correct; // owned by the scene

    private:
        CH1_NobleQuarter_AntoinetteHouseMiniGame* game_;
    };

    class ApplyObj : public StartItemDropArea {
    public:
        explicit ApplyObj(CH1_NobleQuarter_AntoinetteHouseMiniGame* game);

    protected:
        void OnStartItem() override;

    private:
        CH1_NobleQuarter_AntoinetteHouseMiniGame* game_;
    };

    CH1_NobleQuarter_AntoinetteHouseMiniGame(ZuvoAppBase* app, std::string parent);

    BaseGameObj* CreateObject(const std::string& id, const ObjectDescription& description) override;
    void OnSceneLoaded() override;
    void OnTimer(int timerId) override;
    void Skip() override;

    void OnToolButtonClick(int buttonId, MgToolButton* button) override;
    void OnToolButtonEnter(int, MgToolButton*) override {}
    void OnToolButtonLeave(int, MgToolButton*) override {}

    bool IsSolved() const;
    void SaveParts() const;
    void RestoreParts();

    // For the tests' eyes.
    PuzzlePart* GetPart(int index) const { return parts_[index]; }
    MgToolButton* GetResetButton() const { return resetButton_; }

private:
    void LinkParts();
    void ShowWin();
    void LockInput() { SetGuiLayerCount(1); }
    void UnlockInput() { SetGuiLayerCount(0); }
    void HideObject(const char* id) const;

    std::vector<PuzzlePart*> parts_; // owned by the scene
    MgToolButton* resetButton_ = nullptr; // owned by the scene
};

} // namespace Zuvo
