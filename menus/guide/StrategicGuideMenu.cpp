#include "menus/guide/StrategicGuideMenu.h"

#include "app/Ease.h"
#include "hud/HintPanelBtn.h"
#include "menus/dialogs/DialogKit.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kGiveBackSeconds = 0.3f;
constexpr int kClosingGuiCount = 3;
constexpr int kLeftButton = 0;

} // namespace

StrategicGuideMenu::StrategicGuideMenu(ZuvoScene* owner) : AnimSprite(owner)
{
    SetGameSceneActive(owner, false);
    owner->SetGuiLayerCount(kGui);
    ShowPanel(this, u"IMAGE_SGuide_background_f", 640, 384, 1280, 768, kGui, kFadeSeconds);
    closeButton_ = new AnimSprite(owner);
    closeButton_->SetImage(u"IMAGE_SGuide_buttom-close_f", 0);
    closeButton_->SetPos(980, 64);
    closeButton_->SetSize(204, 56);
    closeButton_->AddToScene(kGui);
    closeButton_->SetMouseListener(this);
    closeButton_->AttachTo(this, false, true, true, true, WorldToLocal(980, 64).x, WorldToLocal(980, 64).y);
    auto* caption = new AnimSprite(owner);
    caption->SetImage(u"IMAGE_SGuide_text-close_f", 0);
    caption->SetPos(983, 66);
    caption->SetSize(48, 12);
    caption->AddToScene(kGui);
    caption->AttachTo(closeButton_, false, true, true, true, closeButton_->WorldToLocal(983, 66).x,
                      closeButton_->WorldToLocal(983, 66).y);
}

void StrategicGuideMenu::OnMouseDown(BaseGameObj*, float, float, int button, int)
{
    if (button != kLeftButton || closing_)
        return;
    closing_ = true;
    scene->SetGuiLayerCount(kClosingGuiCount);
    FadeOutAndRemove(this, kFadeSeconds, EaseLinear, kFadeSeconds);
    scene->SetGuiLayerCountLater(0, kGiveBackSeconds);
    SetGameSceneActive(scene, true);
}

} // namespace Zuvo
