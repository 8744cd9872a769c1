#pragma once
// The hidden-object scene of the basement ("CH2-BasementHO"), played once: the reward, the saw, lies
// in a chest that opens only when both weights stand on the pans of the scales; a box opens on a
// click and frees a bead of the bead group.

#include "hiddenobject/HidenSceneBase.h"

namespace Zuvo {

class DreamInteractiveObjExt;

class CH2_BasementHO : public HidenSceneBase {
public:
    static constexpr const char* kSceneKey = "CH2-BasementHO";
    // Plays the scales once the second weight stands on its pan.
    static constexpr int kScalesTimer = 0;

    using HidenSceneBase::HidenSceneBase;

    void OnSceneLoaded() override;
    void OnTimer(int timerId) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    bool OnHintButton(bool& found, float point[2]) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnUsedOnTarget(DreamInteractiveObj* item) override;
    void OnPickedUp(DreamInteractiveObj* item) override;
    void OnReturnedHome(DreamInteractiveObj* item) override;

private:
    void ApplyScalesState(float fade);
    void ApplyBoxState(float fade);

    DreamInteractiveObjExt* leftWeight_ = nullptr;  // owned by the scene
    DreamInteractiveObjExt* rightWeight_ = nullptr; // owned by the scene
};

} // namespace Zuvo
