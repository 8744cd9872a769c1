#pragma once
// The hidden-object scene in the workshop ("CH2-TolvarenWorkshop-BowlHO"), played once: a glass set
// under the juice machine and an orange pressed in it make the glass of juice; a nut put into the
// nutcracker and cracked by a click gives the eye.

#include "hiddenobject/HidenSceneBase.h"

namespace Zuvo {

class DreamInteractiveObjExt;

class CH2_TolvarenWorkshop_BowlHO : public HidenSceneBase {
public:
    static constexpr const char* kSceneKey = "CH2-TolvarenWorkshop-BowlHO";
    // Starts the juice particles while the orange is pressed.
    static constexpr int kJuiceTimer = 0;

    using HidenSceneBase::HidenSceneBase;

    void OnSceneLoaded() override;
    void OnTimer(int timerId) override;
    void OnHiddenObjectFound(HidenObj* object) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    bool OnHintButton(bool& found, float point[2]) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnUsedOnTarget(DreamInteractiveObj* item) override;

private:
    void ApplyJuiceState(float fade);
    void ApplyNutState(float fade);

    DreamInteractiveObjExt* glass_ = nullptr;  // owned by the scene
    DreamInteractiveObjExt* orange_ = nullptr; // owned by the scene
    DreamInteractiveObjExt* nut_ = nullptr;    // owned by the scene
};

} // namespace Zuvo
