/*
 * Records the next screen mode and its fade on the application, blocks the screen's input, and
 * starts a fade-out that closes the screen.
 */
#include "menus/LeaveScreen.h"

#include "app/TolvarenApp.h"
#include "scene/ShadowSceneWidget.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr int kLeaveScreenLeavingGuiCount = 3;
constexpr int kLeaveScreenFadeDurationMs = 600;
constexpr int kLeaveScreenFadeDelayMs = 100;

} // namespace

void LeaveScreen(ZuvoScene* screen, TolvarenApp* app, int screenMode)
{
    app->screenMode = screenMode;
    app->fadeNextScreen = true;
    // Three GUI layers, the same count the main menu uses when it leaves.
    screen->SetGuiLayerCount(kLeaveScreenLeavingGuiCount);
    new ShadowSceneWidget(ShadowSceneWidget::kFadeOutAndClose, screen, nullptr, kLeaveScreenFadeDurationMs,
                          kLeaveScreenFadeDelayMs);
}

} // namespace Zuvo
