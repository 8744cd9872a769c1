#pragma once
// The hidden-object scene of the girls' house ("CH3-GirlsHouse-HO"): finding the listed dragon
// unlocks a small wooden box, and a click on the box opens it and frees the machete.

#include "hiddenobject/HidenSceneBase.h"

namespace Zuvo {

class CH3_GirlsHouse_HO : public HidenSceneBase {
public:
    static constexpr const char* kSceneKey = "CH3-GirlsHouse-HO";

    using HidenSceneBase::HidenSceneBase;

    void OnSceneLoaded() override;
    void OnHiddenObjectFound(HidenObj* object) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    bool OnHintButton(bool& found, float point[2]) override;

private:
    void ApplyMacheteState(float fade);
};

} // namespace Zuvo
