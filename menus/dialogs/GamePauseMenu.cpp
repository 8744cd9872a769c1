/*
 * Builds the pause menu, routes its four buttons, and implements the two ways out of a running
 * game through LeaveGame. The constructor deactivates the game scene, switches it to GUI layer 1,
 * and builds veil, panel, caption and buttons with pixel snapping turned off, putting the previous
 * setting back at the end. Options and Exit fade the menu to 0 while their window is up;
 * OnSettingsClosed and a no answer fade it back to 255. Close fades out menu and veil, gives back
 * the stored layer count just after the fade, and reactivates the scene.
 */
#include "menus/dialogs/GamePauseMenu.h"

#include "app/Ease.h"
#include "app/TolvarenApp.h"
#include "audio/KSound.h"
#include "audio/MusicManager.h"
#include "audio/SoundEffectList.h"
#include "audio/SoundManager.h"
#include "hud/hints/HintPanelBtn.h"
#include "hud/tutorial/Tutorial.h"
#include "menus/dialogs/ButtonWithText.h"
#include "menus/dialogs/DialogKit.h"
#include "menus/dialogs/HelpDlg.h"
#include "menus/dialogs/SettingsScene.h"
#include "menus/dialogs/YesNoDlg.h"
#include "objects/Text.h"
#include "scene/AmbientSound.h"
#include "scene/HoGameScene.h"
#include "scene/SceneManager.h"
#include "scene/SceneScreen.h"
#include "scene/ShadowSceneWidget.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr float kGamePauseMenuPanelX = 640.0f;
constexpr float kGamePauseMenuPanelY = 384.0f;
constexpr float kGamePauseMenuPanelWidth = 408.0f;
constexpr float kGamePauseMenuPanelHeight = 622.0f;
constexpr float kGamePauseMenuFadeSeconds = 0.25f;
constexpr float kGamePauseMenuGiveBackSeconds = 0.26f;
constexpr float kGamePauseMenuCaptionX = 640.0f;
constexpr float kGamePauseMenuCaptionY = 196.093f;

constexpr const char16_t* kGamePauseMenuButtonLabels[] = {u"TT_CONTINUE", u"TT_OPTIONS", u"TT_HELP", u"TT_EXIT"};
// The buttons, all of one size, stand at an even pitch from the first to the last: the middle two at
// 382.5 and 451.488, where the original layout has them, left gaps of 20, 14 and 18 pixels between them.
constexpr float kGamePauseMenuFirstButtonY = 307.5f;
constexpr float kGamePauseMenuLastButtonY = 524.644f;

constexpr int kExitQuestionGui = 2;
constexpr int kExitQuestion = 1;
constexpr int kMainMenuMode = TolvarenApp::kModeMainMenu;
constexpr int kCreditsMode = TolvarenApp::kModeCredits;
constexpr int kGamePauseMenuLeavingGuiCount = 3;
constexpr float kGamePauseMenuMusicFadeSpeed = 0.3f;
constexpr int kGamePauseMenuFadeDurationMs = 600;
constexpr int kGamePauseMenuFadeDelayMs = 100;

void LeaveGame(ZuvoScene* scene, int screenMode)
{
    // Looping samples are faded only when sound is available and effects are not suspended; the
    // other sounds and the ambient are stopped in every case.
    if (KSound::isAvailable() && !SoundEffectList::instance().suspended())
        if (SoundManager* sounds = gApp->GetSoundManager())
            sounds->FadeOutAllLoopingSamples();
    StopAllSfxExcept(nullptr);
    StopAmbient();
    auto* game = dynamic_cast<TolvarenApp*>(gApp);
    // When the scene manager's current scene is this one, the manager leaves to the screen;
    // otherwise the app is given the mode and asked to fade, and a ShadowSceneWidget fades the
    // scene out and closes it over 600 ms after a 100 ms delay.
    if (game && game->sceneManager && static_cast<ZuvoScene*>(game->sceneManager->GetCurrentScene()) == scene) {
        game->sceneManager->LeaveToScreen(screenMode);
    } else {
        // A scene the scene manager did not build leaves the same way.
        if (game) {
            // If the app is not a TolvarenApp, only the widget runs and no mode is set.
            game->screenMode = screenMode;
            game->fadeNextScreen = true;
        }
        new ShadowSceneWidget(ShadowSceneWidget::kFadeOutAndClose, scene, nullptr, kGamePauseMenuFadeDurationMs,
                              kGamePauseMenuFadeDelayMs);
    }
    // Both paths end with the scene at three GUI layers and the tutorial's active steps cleared.
    scene->SetGuiLayerCount(kGamePauseMenuLeavingGuiCount);
    Tutorial::ClearActiveSteps();
}

} // namespace

GamePauseMenu::GamePauseMenu(ZuvoScene* owner) : AnimSprite(owner), restoredGuiCount_(owner->GetGuiLayerCount())
{
    SetGameSceneActive(owner, false);
    owner->SetGuiLayerCount(kGui);
    // Snapping is saved here and put back at the end, so the menu's texts are laid out unsnapped
    // without changing the setting for anything built later.
    const bool snapping = Text::GetPixelSnapping();
    Text::SetPixelSnapping(false);
    veil_ = CreateVeil(owner, kGui, kScreenWidth, kScreenHeight, kGamePauseMenuFadeSeconds, EaseLinear);
    ShowPanel(this, u"IMAGE_options_menuback", kGamePauseMenuPanelX, kGamePauseMenuPanelY, kGamePauseMenuPanelWidth,
              kGamePauseMenuPanelHeight, kGui, kGamePauseMenuFadeSeconds);
    const FPoint captionAt = WorldToLocal(kGamePauseMenuCaptionX, kGamePauseMenuCaptionY);
    CreateDialogText(owner, kGui, this, captionAt.x, captionAt.y, u"TT_P_MAIN_MENU");
    // The four buttons share the span between the first and last rows: (524.644 - 307.5) / 3 =
    // 72.381, placing them at 307.5, 379.881, 452.263 and 524.644.
    const float pitch =
        (kGamePauseMenuLastButtonY - kGamePauseMenuFirstButtonY) / static_cast<float>(buttons_.size() - 1);
    for (size_t index = 0; index < buttons_.size(); ++index) {
        const FPoint at =
            WorldToLocal(kGamePauseMenuPanelX, kGamePauseMenuFirstButtonY + pitch * static_cast<float>(index));
        // The index doubles as the button id, so the label order must match kContinue, kOptions,
        // kHelp and kExit; the menu is the listener of each button.
        buttons_[index] = CreateDialogButton(this, at.x, at.y, kGamePauseMenuButtonLabels[index], this,
                                             static_cast<int>(index), kGui, ButtonWithText::kStyleMenu);
    }
    Text::SetPixelSnapping(snapping);
}

void GamePauseMenu::OnButton(BaseGameObj* object)
{
    const auto* button = dynamic_cast<ButtonWithText*>(object);
    // Presses on anything other than a ButtonWithText are ignored.
    if (!button)
        return;
    switch (button->buttonId) {
    case kContinue:
        Close();
        break;
    case kOptions:
        FadeTo(0, kGamePauseMenuFadeSeconds, EaseLinear);
        // The menu passes itself to SettingsScene, which lets OnSettingsClosed fade it back in.
        new SettingsScene(scene, false, this);
        break;
    case kHelp:
        // Help opens one layer above the current count with empty keys, so it has no caption, no
        // body text and an unlabelled plain button; the menu stays visible under it.
        new HelpDlg(scene, scene->GetGuiLayerCount() + 1, u"", u"", u"");
        break;
    case kExit:
        FadeTo(0, kGamePauseMenuFadeSeconds, EaseLinear);
        // The exit question goes to GUI layer 2 with id 1 and this menu as listener, so the answer
        // arrives in OnYesNoAnswered.
        new YesNoDlg(scene, kExitQuestionGui, kExitQuestion, this, u"DLG_GAME_CAPTION", u"DLG_GO_TO_MAIN_MENU",
                     u"TT_YES", u"TT_NO");
        break;
    default:
        break;
    }
}

void GamePauseMenu::OnSettingsClosed()
{
    FadeTo(255, kGamePauseMenuFadeSeconds, EaseLinear);
}

void GamePauseMenu::OnYesNoAnswered(int, bool yes)
{
    // The dialog id is not checked; the exit question is the only dialog this menu listens to.
    if (yes)
        ExitGameToMainMenu(scene);
    else
        FadeTo(255, kGamePauseMenuFadeSeconds, EaseLinear);
}

void GamePauseMenu::Close()
{
    // The done flag makes any later call do nothing, so the fades and the layer give-back run
    // once.
    if (done)
        return;
    done = true;
    // Once faded out, the menu and its veil go rather than lying inert in the scene.
    FadeOutAndRemove(this, kGamePauseMenuFadeSeconds, EaseLinear, kGamePauseMenuFadeSeconds);
    FadeOutAndRemove(veil_, kGamePauseMenuFadeSeconds, EaseLinear, kGamePauseMenuFadeSeconds);
    // The count comes back after 0.26 seconds, just after the 0.25 second fade and removal of menu
    // and veil.
    scene->SetGuiLayerCountLater(restoredGuiCount_, kGamePauseMenuGiveBackSeconds);
    SetGameSceneActive(scene, true);
}

void ExitGameToMainMenu(ZuvoScene* scene)
{
    LeaveGame(scene, kMainMenuMode);
}

void ExitGameToCredits(ZuvoScene* scene)
{
    LeaveGame(scene, kCreditsMode);
    // The music is faded only for the credits, after the same exit the main menu uses.
    if (MusicManager* music = gApp->GetMusicManager())
        music->FadeOutAllStreams(kGamePauseMenuMusicFadeSpeed);
}

} // namespace Zuvo
