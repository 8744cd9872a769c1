#pragma once
// The hidden-object scene at the memorial ("CE-Memorial-MemorialHO"): the turtle, the frog and the
// marten of the list are animations that glow and fade away when found; the pruner cuts the bunch
// of grapes, which can then be found.

#include "hiddenobject/HidenSceneBase.h"
#include "hiddenobject/toolsteps/ToolSteps.h"

namespace Zuvo {

class DreamInteractiveObjExt;

class CE_Memorial_MemorialHO : public HidenSceneBase {
public:
    static constexpr const char* kSceneKey = "CE-Memorial-MemorialHO";
    // Fades out what a find made glow.
    static constexpr int kFadeFoundTimer = 0;

    using HidenSceneBase::HidenSceneBase;

    void OnSceneLoaded() override;
    void OnTimer(int timerId) override;
    void OnHiddenObjectFound(HidenObj* object) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    bool OnHintButton(bool& found, float point[2]) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnUsedOnTarget(DreamInteractiveObj* item) override;

    // The grapes cut and the animals found, as the keys say.
    void ApplyMemorialState(float fade);
    // The tools of this load, by their source ids.
    const ToolSteps& GetToolSteps() const { return steps_; }

private:
    ToolSteps steps_{*this};
    DreamInteractiveObjExt* pruner_ = nullptr; // owned by the scene
};

} // namespace Zuvo
