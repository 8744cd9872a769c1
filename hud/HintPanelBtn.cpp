/*
 * Places the hint button on the heads-up layer and forwards each left press to its listener. Its
 * charge state and meter are kept in global profile values named by the key prefix. Other code can
 * find a scene's button, so that pausing the scene also stops the button's charging.
 */
#include "hud/HintPanelBtn.h"

#include "app/ProfileVariables.h"
#include "hud/HintPanelBtn_listener.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr float kHomeX = 1065.0f;
constexpr float kHomeY = 676.0f;
constexpr float kWidth = 130.0f;
constexpr float kHeight = 38.0f;

} // namespace

HintPanelBtn::HintPanelBtn(ZuvoScene* owner, const std::u16string& keyPrefix, bool hintMode,
                           HintPanelBtn_listener* listener)
    : AnimSprite(owner), keyPrefix_(keyPrefix), hintMode_(hintMode), listener_(listener)
{
    AddToScene(ZuvoScene::kHudLayer);
    Place(0, kHomeX, kHomeY, kWidth, kHeight);
    SetMouseListener(this);
}

void HintPanelBtn::BringToFront()
{
    scene->BringToFront(this);
}

void HintPanelBtn::OnLeftButtonDown(BaseGameObj*, float, float)
{
    // The listener receives the fly flag and the point array to fill in.
    bool fly = false;
    float point[2] = {0.0f, 0.0f};
    if (listener_)
        listener_->OnHintButton(fly, point);
}

void HintPanelBtn::ResetCharge()
{
    // Both values are written under the prefixed keys. A button built with a different prefix
    // therefore keeps its own charge.
    SetGlobalInt(StateKey(), 0);
    SetGlobalFloat(FillKey(), 0.0f);
}

HintPanelBtn* FindSceneHintButton(ZuvoScene* scene)
{
    // Returns the first hint button on the heads-up layer that is not marked removed, so a removed
    // button that is still listed is skipped.
    for (BaseGameObj* object : scene->GetGuiLayer(ZuvoScene::kHudLayer))
        if (auto* button = dynamic_cast<HintPanelBtn*>(object); button && !button->removed)
            return button;
    return nullptr;
}

void SetGameSceneActive(ZuvoScene* scene, bool active)
{
    scene->SetPaused(!active);
    // A scene without a button is only paused or resumed.
    if (HintPanelBtn* button = FindSceneHintButton(scene))
        button->SetSceneActive(active);
}

} // namespace Zuvo
