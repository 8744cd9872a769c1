#pragma once
// The hidden-object scene on the ship's deck ("CE-DeckShip-HO"): the parrot given the nut cracks it
// and frees the peeled nut; the weight hung on the hook lowers the chain and brings the lift net
// into the picture.

#include "hiddenobject/HidenSceneBase.h"
#include "hiddenobject/toolsteps/ToolSteps.h"

namespace Zuvo {

class DreamInteractiveObjExt;

class CE_DeckShipHO : public HidenSceneBase {
public:
    static constexpr const char* kSceneKey = "CE-DeckShip-HO";

    using HidenSceneBase::HidenSceneBase;

    void OnSceneLoaded() override;
    void OnHiddenObjectFound(HidenObj* object) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    bool OnHintButton(bool& found, float point[2]) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnUsedOnTarget(DreamInteractiveObj* item) override;

    // The parrot with the nut, or in its idle loop, as the keys say.
    void ApplyParrotState(float fade);
    // The chain lowered and the lift net shown, as the keys say.
    void ApplyHookState();
    // The tools of this load, by their source ids.
    const ToolSteps& GetToolSteps() const { return steps_; }

private:
    ToolSteps steps_{*this};
    DreamInteractiveObjExt* nut_ = nullptr;    // owned by the scene
    DreamInteractiveObjExt* weight_ = nullptr; // owned by the scene
};

} // namespace Zuvo
