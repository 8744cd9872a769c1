#pragma once
// The hidden-object scene of the ship's cargo hold ("CH1-CargoHold-HO"), played once: a barrel that
// the screwdriver opens (the fork lies in it) and a bag that opens on a click (the knuckles).

#include "hiddenobject/HidenSceneBase.h"

namespace Zuvo {

class DreamInteractiveObjExt;

class CH1_CargoHoldHO : public HidenSceneBase {
public:
    static constexpr const char* kSceneKey = "CH1-CargoHold-HO";

    using HidenSceneBase::HidenSceneBase;

    void OnSceneLoaded() override;
    void OnCatcherAction(const std::string& id, bool success) override;
    bool OnHintButton(bool& found, float point[2]) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnUsedOnTarget(DreamInteractiveObj* item) override;

private:
    void ApplyBarrelState(float fade);
    void ApplyBagState(float fade);

    DreamInteractiveObjExt* screwdriver_ = nullptr; // owned by the scene
};

} // namespace Zuvo
