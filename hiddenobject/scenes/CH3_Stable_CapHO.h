#pragma once
// The hidden-object scene of the stable ("CH3-Stable-CapHO"): the hammer breaks a wooden duck that
// holds the listed egg; the tongs cut an arrow that blocks a drawer, and a click then opens the
// drawer and frees the cover.

#include "hiddenobject/HidenSceneBase.h"
#include "hiddenobject/toolsteps/ToolSteps.h"

namespace Zuvo {

class DreamInteractiveObjExt;

class CH3_Stable_CapHO : public HidenSceneBase {
public:
    static constexpr const char* kSceneKey = "CH3-Stable-CapHO";

    using HidenSceneBase::HidenSceneBase;

    void OnSceneLoaded() override;
    void OnCatcherAction(const std::string& id, bool success) override;
    bool OnHintButton(bool& found, float point[2]) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnUsedOnTarget(DreamInteractiveObj* item) override;

private:
    void ApplyDuckState(float fade);
    void ApplyDrawerState(float fade);

    ToolSteps steps_{*this};
    DreamInteractiveObjExt* hammer_ = nullptr; // owned by the scene
    DreamInteractiveObjExt* tongs_ = nullptr;  // owned by the scene
};

} // namespace Zuvo
