#pragma once
// The hidden-object scene of the island ("CH3-IslandHO"): the knife cuts an apple and shows a worm,
// which a click on the apple takes; the worm fed to the bird sends it away and frees the compass
// image. A click sends the turtle swimming, a second takes the hammer it lay on, and the hammer
// breaks the bottle that holds the rose.

#include "hiddenobject/HidenSceneBase.h"
#include "hiddenobject/toolsteps/ToolSteps.h"

namespace Zuvo {

class DreamInteractiveObjExt;

class CH3_IslandHO : public HidenSceneBase {
public:
    static constexpr const char* kSceneKey = "CH3-IslandHO";
    // Fades the whole bottle out a while after the hammer broke it the first time.
    static constexpr int kBottleTimer = 1;

    using HidenSceneBase::HidenSceneBase;

    void OnSceneLoaded() override;
    void OnTimer(int timerId) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    bool OnHintButton(bool& found, float point[2]) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnUsedOnTarget(DreamInteractiveObj* item) override;

private:
    void ApplyAppleState();
    void ApplyBirdState();
    void ApplyTurtleState();
    void ApplyBottleState();

    ToolSteps steps_{*this};
    DreamInteractiveObjExt* knife_ = nullptr;  // owned by the scene
    DreamInteractiveObjExt* hammer_ = nullptr; // owned by the scene
    DreamInteractiveObjExt* worm_ = nullptr;   // owned by the scene
};

} // namespace Zuvo
