#pragma once
// The hidden-object scene of the living-quarter store ("CH3-LivingQuarter-StoreHO"): the scissors cut
// the picture that hides the sledgehammer; the corkscrew opens a bottle, and the tweezers then pull
// the listed scroll out of it.

#include "hiddenobject/HidenSceneBase.h"
#include "hiddenobject/toolsteps/ToolSteps.h"

namespace Zuvo {

class DreamInteractiveObjExt;

class CH3_LivingQuarterStore_HO : public HidenSceneBase {
public:
    static constexpr const char* kSceneKey = "CH3-LivingQuarter-StoreHO";

    using HidenSceneBase::HidenSceneBase;

    void OnSceneLoaded() override;
    void OnHiddenObjectFound(HidenObj* object) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    bool OnHintButton(bool& found, float point[2]) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnUsedOnTarget(DreamInteractiveObj* item) override;

private:
    void ApplyPictureState(float fade);
    void ApplyScrollState(float fade);

    ToolSteps steps_{*this};
    DreamInteractiveObjExt* scissors_ = nullptr;  // owned by the scene
    DreamInteractiveObjExt* tweezers_ = nullptr;  // owned by the scene
    DreamInteractiveObjExt* corkscrew_ = nullptr; // owned by the scene
};

} // namespace Zuvo
