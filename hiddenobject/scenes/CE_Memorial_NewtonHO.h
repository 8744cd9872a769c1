#pragma once
// The hidden-object scene by the Newton memorial ("CE-Memorial-NewtonHO"): the animals of the list
// move in their idle loops until they are found; a click sends the bird off its nest and frees the
// eggs; the rake clears the hay from the mouse.

#include "hiddenobject/HidenSceneBase.h"
#include "hiddenobject/toolsteps/ToolSteps.h"

namespace Zuvo {

class DreamInteractiveObjExt;

class CE_Memorial_NewtonHO : public HidenSceneBase {
public:
    static constexpr const char* kSceneKey = "CE-Memorial-NewtonHO";

    using HidenSceneBase::HidenSceneBase;

    void OnSceneLoaded() override;
    void OnHiddenObjectFound(HidenObj* object) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    bool OnHintButton(bool& found, float point[2]) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnPickedUp(DreamInteractiveObj* item) override;
    void OnUsedOnTarget(DreamInteractiveObj* item) override;
    void OnReturnedHome(DreamInteractiveObj* item) override;

    // The animals found, the bird gone and the hay raked, as the keys say.
    void ApplyMemorialGardenState(float fade);
    // The tools of this load, by their source ids.
    const ToolSteps& GetToolSteps() const { return steps_; }

private:
    // An idle loop stops where it is and fades out.
    void StopAndHide(const char* animation, float fade);

    ToolSteps steps_{*this};
    DreamInteractiveObjExt* rake_ = nullptr; // owned by the scene
};

} // namespace Zuvo
