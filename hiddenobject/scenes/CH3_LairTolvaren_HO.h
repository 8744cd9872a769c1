#pragma once
// The hidden-object scene in the lair ("CH3-LairTolvaren-HO"): the pliers cut the cage that holds
// the cat; the millet goes into the mortar, the pestle grinds it and the grain feeds the chicken,
// which frees the magnet, the reward.

#include "hiddenobject/HidenSceneBase.h"
#include "hiddenobject/toolsteps/ToolSteps.h"

namespace Zuvo {

class DreamInteractiveObjExt;

class CH3_LairTolvaren_HO : public HidenSceneBase {
public:
    static constexpr const char* kSceneKey = "CH3-LairTolvaren-HO";

    using HidenSceneBase::HidenSceneBase;

    void OnSceneLoaded() override;
    void OnCatcherAction(const std::string& id, bool success) override;
    bool OnHintButton(bool& found, float point[2]) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker* marker, int markerId, int frame) override;
    void OnPickedUp(DreamInteractiveObj* item) override;
    void OnUsedOnTarget(DreamInteractiveObj* item) override;
    void OnReturnedHome(DreamInteractiveObj* item) override;

    // The cage and the grain chain as their keys say.
    void ApplyCageState();
    void ApplyGrainState(float fade);

    const ToolSteps& GetToolSteps() const { return steps_; }

private:
    // The transparent pliers show through their still until carried.
    void ShowPliersCarried(bool carried);

    ToolSteps steps_{*this};
    DreamInteractiveObjExt* pliers_ = nullptr; // owned by the scene
    DreamInteractiveObjExt* millet_ = nullptr; // owned by the scene
    DreamInteractiveObjExt* pestle_ = nullptr; // owned by the scene
    DreamInteractiveObjExt* grain_ = nullptr;  // owned by the scene
};

} // namespace Zuvo
