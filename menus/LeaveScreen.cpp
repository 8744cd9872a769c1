#include "menus/LeaveScreen.h"

#include "app/TolvarenApp.h"
#include "scene/ShadowSceneWidget.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr int kLeavingGuiCount = 3;
constexpr int kFadeDurationMs = 600;
constexpr int kFadeDelayMs = 100;

} // namespace

void LeaveScreen(ZuvoScene* screen, TolvarenApp* app, int screenMode)
{
    app->screenMode = screenMode;
    app->fadeNextScreen = true;
    screen->SetGuiLayerCount(kLeavingGuiCount);
    new ShadowSceneWidget(ShadowSceneWidget::kFadeOutAndClose, screen, nullptr, kFadeDurationMs, kFadeDelayMs);
}

} // namespace Zuvo
