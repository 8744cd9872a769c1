#include "scene/XmlScene.h"

#include "app/ProfileVariables.h"
#include "app/TolvarenApp.h"
#include "menus/AchievementsViewSistem.h"

namespace Zuvo {
namespace {

constexpr int kPopupCheckTicks = 3;

} // namespace

XmlScene::XmlScene(ZuvoAppBase* app) : ZuvoScene(app), popupView_(std::make_unique<AchievementsViewSistem>())
{
    popupView_->SetScene(this);
    const auto* game = dynamic_cast<const TolvarenApp*>(app);
    SetGameReferenceSpace(game && game->wideScreen);
}

XmlScene::~XmlScene() = default;

bool XmlScene::Load(const std::string& sceneName)
{
    sceneName_ = sceneName;
    SetCurrentSceneKey(sceneName);
    return true;
}

void XmlScene::OnTick(double)
{
    if (!popupsEnabled_)
        return;
    if (GetGuiLayerCount() != 0) {
        popupCountdown_ = 0;
        return;
    }
    if (++popupCountdown_ < kPopupCheckTicks)
        return;
    popupCountdown_ = 0;
    if (popupView_->ShowPending(kPopupMomentScene))
        return;
    if (kind5Allowed_ && popupView_->ShowPending(kPopupMomentMenu))
        return;
    if (kind6Allowed_)
        popupView_->ShowPending(kPopupMomentLate);
}

} // namespace Zuvo
