#pragma once
// The hidden-object scene in the medical tent ("CE-MedicalTent-TentHO"): the scalpel cuts open the
// bag that holds the dilator; sulfuric acid dissolves the cover over the scarifier mechanism.

#include "hiddenobject/HidenSceneBase.h"
#include "hiddenobject/toolsteps/ToolSteps.h"

namespace Zuvo {

class DreamInteractiveObjExt;

class CE_MedicalTent_TentHO : public HidenSceneBase {
public:
    static constexpr const char* kSceneKey = "CE-MedicalTent-TentHO";

    using HidenSceneBase::HidenSceneBase;

    void OnSceneLoaded() override;
    void OnCatcherAction(const std::string& id, bool success) override;
    bool OnHintButton(bool& found, float point[2]) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker* marker, int markerId, int frame) override;
    void OnUsedOnTarget(DreamInteractiveObj* item) override;

    // The bag cut open, as its key says.
    void ApplyBagState();
    // The cover dissolved, as its key says.
    void ApplyScarifierState();
    // The tools of this load, by their source ids.
    const ToolSteps& GetToolSteps() const { return steps_; }

private:
    ToolSteps steps_{*this};
    // Made anew at every load.
    DreamInteractiveObjExt* scalpel_ = nullptr; // owned by the scene
    DreamInteractiveObjExt* acid_ = nullptr;    // owned by the scene
};

} // namespace Zuvo
