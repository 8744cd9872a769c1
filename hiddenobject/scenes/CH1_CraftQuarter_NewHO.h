#pragma once
// The first hidden-object scene of the story, the inside of the show wagon in the craft quarter
// ("CH1-CraftQuarter-VanHO-New"), played twice. Pass 1 teaches the rules with tutorial steps 8 to 10:
// the nippers free the gem, the gem opens the book with the tarot card, the lever opens the clown box.
// Pass 2 shows every pass-1 puzzle finished: the key opens the casket with the eye, the drum stick
// opens the drum with the lily. The fan, rat, clown and butterfly lie invisible over the animations
// that show them until a click finds them.

#include "hiddenobject/HidenSceneBase.h"
#include "hud/tutorial/TutorialListenerObj.h"
#include "hud/tutorial/TutorialStepPieces.h"

namespace Zuvo {

class DreamInteractiveObjExt;

class CH1_CraftQuarter_NewHO : public HidenSceneBase {
public:
    static constexpr const char* kSceneKey = "CH1-CraftQuarter-VanHO-New";
    // Scene timers: the clown box's cover lifts, then the box opens; the casket's lid; the full drum.
    static constexpr int kBoxCoverTimer = 0;
    static constexpr int kBoxOpenTimer = 1;
    static constexpr int kCasketTimer = 2;
    static constexpr int kDrumPatchTimer = 3;

    // Puts up the pieces of the hidden-object tutorial steps 8 to 10 while one is open.
    class TutorialListener : public Tutorial::TutorialListenerObj {
    public:
        explicit TutorialListener(CH1_CraftQuarter_NewHO& owner);
        void OnStepShown(int step, std::string text) override;
        void OnStepClosed(int step) override;

        const TutorialStepPieces& GetPieces() const { return pieces_; }

    private:
        CH1_CraftQuarter_NewHO& owner_;
        TutorialStepPieces pieces_;
    };

    CH1_CraftQuarter_NewHO(ZuvoAppBase* app, std::string backScene);

    void OnTimer(int timerId) override;
    void OnSceneLoaded() override;
    void OnHiddenObjectFound(HidenObj* object) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    bool OnHintButton(bool& found, float point[2]) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnUsedOnTarget(DreamInteractiveObj* item) override;

    // Null where the pass does not make the tool.
    DreamInteractiveObjExt* GetNippers() const { return nippers_; }
    DreamInteractiveObjExt* GetGem() const { return gem_; }
    DreamInteractiveObjExt* GetLever() const { return lever_; }
    DreamInteractiveObjExt* GetKey() const { return key_; }
    DreamInteractiveObjExt* GetDrumStick() const { return drumStick_; }
    TutorialListener* GetTutorialListener() const { return tutorialListener_; }

private:
    bool IsSecondPass() const;
    // Each rebuilds one puzzle's look from the scene flags, fading over the seconds.
    // An object found over its animation takes the animation with it.
    void ApplyAnimationState(const char16_t* takenFlag, const char* animation, float fade);
    void ApplyBookState(float fade);
    void ApplyClownBoxState(float fade);
    void ApplyCasketState(float fade);
    void ApplyDrumState(float fade);
    // Neither the picture nor the heads-up display takes presses until the seconds have passed.
    void LockInputFor(float seconds);

    DreamInteractiveObjExt* nippers_ = nullptr;   // owned by the scene
    DreamInteractiveObjExt* gem_ = nullptr;       // owned by the scene
    DreamInteractiveObjExt* lever_ = nullptr;     // owned by the scene
    DreamInteractiveObjExt* key_ = nullptr;       // owned by the scene; pass 2 only
    DreamInteractiveObjExt* drumStick_ = nullptr; // owned by the scene; pass 2 only
    TutorialListener* tutorialListener_;          // owned by the scene
};

} // namespace Zuvo
