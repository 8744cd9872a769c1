#pragma once
// The hidden-object scene in the cliff ruin ("CH3-Cliff-RuinHO"): a click opens the statue, whose
// idol frees the spear and the arrow piece (the reward); the green jewel set into the golden panel
// opens the gold stash.

#include "hiddenobject/HidenSceneBase.h"
#include "hiddenobject/toolsteps/ToolSteps.h"

namespace Zuvo {

class DreamInteractiveObjExt;

class Chapter3_Cliff_RuinHO : public HidenSceneBase {
public:
    static constexpr const char* kSceneKey = "CH3-Cliff-RuinHO";
    // Starts the idol once the opened statue has faded in.
    static constexpr int kIdolTimer = 1;

    using HidenSceneBase::HidenSceneBase;

    void OnSceneLoaded() override;
    void OnTimer(int timerId) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    bool OnHintButton(bool& found, float point[2]) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker* marker, int markerId, int frame) override;
    void OnUsedOnTarget(DreamInteractiveObj* item) override;

    // The statue and the gold stash as their keys say.
    void ApplyStatueState();
    void ApplyGoldState();

    const ToolSteps& GetToolSteps() const { return steps_; }

private:
    ToolSteps steps_{*this};
    DreamInteractiveObjExt* jewel_ = nullptr; // owned by the scene
};

} // namespace Zuvo
