#pragma once
// The flint hidden-object scene in the Newton tomb ("CE-NewtonTomb-FlintHO"): the hacksaw cuts a
// piece off the helmet that holds the flint; the cover put on the candle brings out seven symbols,
// which make one row of the list.

#include "hiddenobject/HidenSceneBase.h"
#include "hiddenobject/toolsteps/ToolSteps.h"

namespace Zuvo {

class DreamInteractiveObjExt;

class CE_NewtonTomb_FlintHO : public HidenSceneBase {
public:
    static constexpr const char* kSceneKey = "CE-NewtonTomb-FlintHO";

    using HidenSceneBase::HidenSceneBase;

    void OnSceneLoaded() override;
    void OnCatcherAction(const std::string& id, bool success) override;
    bool OnHintButton(bool& found, float point[2]) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnUsedOnTarget(DreamInteractiveObj* item) override;

    // The helmet sawn, as its key says.
    void ApplyHelmetState();
    // The candle covered and the symbols shown, as its key says.
    void ApplyCandleState();
    // The tools of this load, by their source ids.
    const ToolSteps& GetToolSteps() const { return steps_; }

private:
    ToolSteps steps_{*this};
    DreamInteractiveObjExt* hacksaw_ = nullptr;     // owned by the scene
    DreamInteractiveObjExt* candleCover_ = nullptr; // owned by the scene
};

} // namespace Zuvo
