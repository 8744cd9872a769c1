#pragma once
// The hidden-object scene at the throne of the ceremony hall ("CH2-CeremonyHall-ThronePlaceHO"),
// played once: the tamper crushes the grapes in a bowl (the vine lies in it), the nail puller opens a
// nailed door (the coins lie behind it).

#include "hiddenobject/HidenSceneBase.h"

namespace Zuvo {

class DreamInteractiveObjExt;

class CH2_CeremonyHallThronePlace_HO : public HidenSceneBase {
public:
    static constexpr const char* kSceneKey = "CH2-CeremonyHall-ThronePlaceHO";

    using HidenSceneBase::HidenSceneBase;

    void OnSceneLoaded() override;
    void OnHiddenObjectFound(HidenObj* object) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    bool OnHintButton(bool& found, float point[2]) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnUsedOnTarget(DreamInteractiveObj* item) override;

private:
    void ApplyBowlState();
    void ApplyDoorState();

    DreamInteractiveObjExt* tamper_ = nullptr;     // owned by the scene
    DreamInteractiveObjExt* nailPuller_ = nullptr; // owned by the scene
};

} // namespace Zuvo
