#pragma once
// The hidden-object scene of the beggars' stall ("CH1-BeggarQuarter-HOdouble"), played twice. Pass 1:
// the watering can grows a flower that is then found by its zone, the weight breaks the piggy bank
// for the coin. Pass 2: feather and buckle complete the hat, the knife opens the book with the
// jester. All five tools are made at every load; the other pass's ones stay inert.

#include "hiddenobject/HidenSceneBase.h"

namespace Zuvo {

class DreamInteractiveObjExt;

class CH1_BeggarQuarterHO : public HidenSceneBase {
public:
    static constexpr const char* kSceneKey = "CH1-BeggarQuarter-HOdouble";

    using HidenSceneBase::HidenSceneBase;

    void OnSceneLoaded() override;
    void OnHiddenObjectFound(HidenObj* object) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    bool OnHintButton(bool& found, float point[2]) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker* marker, int markerId, int frame) override;
    void OnUsedOnTarget(DreamInteractiveObj* item) override;

private:
    bool IsSecondPass() const;
    void ApplyFlowerState(float fade);
    void ApplyPigState(float fade);
    void ApplyHatState(float fade);
    void ApplyBookState(float fade);

    DreamInteractiveObjExt* wateringCan_ = nullptr; // owned by the scene
    DreamInteractiveObjExt* weight_ = nullptr;      // owned by the scene
    DreamInteractiveObjExt* feather_ = nullptr;     // owned by the scene
    DreamInteractiveObjExt* buckle_ = nullptr;      // owned by the scene
    DreamInteractiveObjExt* knife_ = nullptr;       // owned by the scene
};

} // namespace Zuvo
