#pragma once
// The hidden-object scene on the cathedral square ("CH2-NotreDammeSquare-SolventHO"), played once: a
// diamond set into a lion frees the fish, a flint fired into a toy cannon frees the bang; the bird
// and the grapes lose their idle animations when found.

#include "hiddenobject/HidenSceneBase.h"

namespace Zuvo {

class DreamInteractiveObjExt;

class CH2_NotreDammeSquareHO : public HidenSceneBase {
public:
    static constexpr const char* kSceneKey = "CH2-NotreDammeSquare-SolventHO";
    // Fades the fish patch once the diamond is set.
    static constexpr int kFishPatchTimer = 1;

    using HidenSceneBase::HidenSceneBase;

    void OnSceneLoaded() override;
    void OnTimer(int timerId) override;
    void OnHiddenObjectFound(HidenObj* object) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    bool OnHintButton(bool& found, float point[2]) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker* marker, int markerId, int frame) override;
    void OnUsedOnTarget(DreamInteractiveObj* item) override;

private:
    void ApplyCannonState();
    void ApplyLionState();
    // The idle animation of a found object goes: faded the first time, at once on later loads.
    void ApplyIdleState(const char16_t* takenKey, const char16_t* shownKey, const std::string& animation);
    void ApplyBangState();

    DreamInteractiveObjExt* diamond_ = nullptr; // owned by the scene
    DreamInteractiveObjExt* flint_ = nullptr;   // owned by the scene
};

} // namespace Zuvo
