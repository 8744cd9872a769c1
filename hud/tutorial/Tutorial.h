#pragma once
// The tutorial registry: which of the 17 steps (0 to 16) are open now, which are disabled for good
// in the current save slot ("TUTORIAL_DISABLED_%d"), and the listeners, every scene's tutorial hook,
// that are told when a step opens or closes and build or remove the step's pieces (the nested
// classes, each in a file of its own).

#include <set>
#include <string>

namespace Zuvo {

class Tutorial {
public:
    static constexpr int kStepCount = 17;

    // What a scene's tutorial hook hears. Both do nothing by default.
    class TutorialListener {
    public:
        virtual ~TutorialListener() = default;
        // Every caller passes an empty text: the hooks choose their texts by the step.
        virtual void OnStepShown(int step, std::string text) {}
        virtual void OnStepClosed(int step) {}
    };
    // The scene object every scene's hook derives from (TutorialListenerObj.h), and the pieces the
    // hooks put up for a step: a looping arrow, the text box with its skip button, and a cover that
    // swallows the clicks outside the step's target.
    class TutorialListenerObj;
    class TutorialArrow;
    class TutorialInfoDlg;
    class TutorialReCover;

    // Nothing for a disabled or an open step; otherwise the step opens and every listener hears it.
    static void ShowStep(int step, const std::string& text);
    // Nothing unless the step is open; it closes first, then every listener hears it.
    static void CloseStep(int step);
    static bool IsStepActive(int step);
    // Forgets the open steps without telling anyone (a new game scene, the game left).
    static void ClearActiveSteps();
    static void DisableStep(int step);
    static void EnableStep(int step);
    static bool IsStepDisabled(int step);
    // Every step disabled, then every open one closed.
    static void SkipAll();
    // A listener is held once however often it is added; removing an absent one does nothing.
    static void AddListener(TutorialListener* listener);
    static void RemoveListener(TutorialListener* listener);
    static bool HasListener(const TutorialListener* listener);

private:
    static std::set<TutorialListener*>& Listeners();
    static std::set<int>& ActiveSteps();
};

} // namespace Zuvo
