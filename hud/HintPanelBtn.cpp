#include "hud/HintPanelBtn.h"

#include "app/ProfileVariables.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {

HintPanelBtn::HintPanelBtn(ZuvoScene* owner, const std::u16string& keyPrefix, bool hintMode,
                           HintPanelBtn_listener*)
    : AnimSprite(owner), keyPrefix_(keyPrefix), hintMode_(hintMode)
{
    AddToScene(ZuvoScene::kHudLayer);
}

void HintPanelBtn::ResetCharge()
{
    SetGlobalInt(StateKey(), 0);
    SetGlobalFloat(FillKey(), 0.0f);
}

void HintPanelBtn::SlideOut()
{
    MoveTo(0, 0.4f, 1065.0f, 976.0f);
}

void HintPanelBtn::SlideIn()
{
    MoveTo(0, 0.4f, 1065.0f, 676.0f);
}

HintPanelBtn* FindSceneHintButton(ZuvoScene* scene)
{
    for (BaseGameObj* object : scene->GetGuiLayer(ZuvoScene::kHudLayer))
        if (auto* button = dynamic_cast<HintPanelBtn*>(object); button && !button->removed)
            return button;
    return nullptr;
}

void SetGameSceneActive(ZuvoScene* scene, bool active)
{
    scene->SetPaused(!active);
    if (HintPanelBtn* button = FindSceneHintButton(scene))
        button->SetSceneActive(active);
}

} // namespace Zuvo
