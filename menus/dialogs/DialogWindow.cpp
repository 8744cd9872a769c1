/*
 * Implements the shared base of the dialogs. The constructor stores the scene's GUI layer count
 * and sets it to the dialog's layer; subclass constructors then call the helpers for an optional
 * blocker, veil, picture and body. BeginClose starts a fade and a timer, and OnTimer removes the
 * window and its blocker, gives the stored count back and calls OnClosed. OnMounted gives the
 * hidden body its measured height and shows it.
 */
#include "menus/dialogs/DialogWindow.h"

#include "app/Ease.h"
#include "menus/MainMenuScene.h"
#include "menus/dialogs/DialogKit.h"
#include "objects/EmptyMouseListener.h"
#include "objects/TextML.h"
#include "scene/SceneScreen.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr int kCloseTimer = 0;
constexpr float kCloseSeconds = 0.22f;
constexpr float kPictureFadeSeconds = 0.25f;
constexpr float kDialogWindowCentreX = 640.0f;
constexpr float kDialogWindowCentreY = 384.0f;
constexpr float kBlockerWidth = 12800.0f;
constexpr float kBlockerHeight = 76800.0f;
constexpr float kWindowX = 643.75f;
constexpr float kWindowY = 376.524f;
constexpr float kWindowWidth = 382.5f;
constexpr float kWindowHeight = 293.0f;
constexpr float kBodyX = 644.935f;
constexpr float kBodyY = 382.291f;
constexpr float kBodyWidth = 317.23f;
constexpr float kBodySize = 24.0f;
constexpr float kBodyLineSpacing = 0.9f;
constexpr Color kBodyColour{62, 42, 15, 255};

} // namespace

DialogWindow::DialogWindow(ZuvoScene* owner, int gui, int dialogId)
    : AnimSpriteExt_mount(owner), gui_(gui), dialogId_(dialogId), restoredGuiCount_(owner->GetGuiLayerCount())
{
    owner->SetGuiLayerCount(gui);
}

void DialogWindow::AddMouseBlocker()
{
    // The blocker has no picture; its empty mouse listener takes presses without any effect.
    blocker_ = new BaseGameObj(scene);
    blocker_->SetPos(kDialogWindowCentreX, kDialogWindowCentreY);
    blocker_->SetSize(kBlockerWidth, kBlockerHeight);
    blocker_->AddToScene(gui_);
    blocker_->SetMouseListener(EmptyMouseListener::Instance());
}

void DialogWindow::AddVeil(float fadeSeconds)
{
    veil_ = CreateVeil(scene, gui_, kScreenWidth, kScreenHeight, fadeSeconds, EaseSineOut);
}

void DialogWindow::ShowPicture(const std::u16string& picture)
{
    // dynamic_cast yields null for any other scene, so only the main menu gets the picture with
    // "_mm" appended, e.g. IMAGE_options_infoback_mm.
    ShowPanel(this, dynamic_cast<MainMenuScene*>(scene) ? picture + u"_mm" : picture, kWindowX, kWindowY,
              kWindowWidth, kWindowHeight, gui_, kPictureFadeSeconds);
}

void DialogWindow::AddBody(const std::u16string& textKey)
{
    body_ = new TextML(scene);
    // The height is the window's only until OnMounted replaces it with the measured text height.
    body_->SetSize(kBodyWidth, height);
    body_->AddToScene(gui_);
    body_->SetFont(GetDialogFontName(), kBodySize);
    body_->alignment = Text::kAlignCentre;
    body_->SetColor(kBodyColour);
    body_->lineSpacing = kBodyLineSpacing;
    if (!textKey.empty())
        body_->SetTextByKey(textKey);
    body_->inheritAlphaOnly = true;
    // AttachTo takes offsets relative to the window, so the body's screen position is turned into
    // the window's local coordinates first.
    const FPoint at = WorldToLocal(kBodyX, kBodyY);
    body_->AttachTo(this, false, false, true, true, at.x, at.y);
    body_->SetVisible(false);
}

void DialogWindow::OnMounted()
{
    if (body_)
        ShowMeasuredText(body_);
}

void DialogWindow::BeginClose()
{
    // The veil is faded and removed after the same 0.22 seconds; the window itself is only faded
    // here and is removed by the timer.
    if (veil_)
        FadeOutAndRemove(veil_, kCloseSeconds, EaseSineIn, kCloseSeconds);
    FadeTo(0, kCloseSeconds, EaseLinear);
    SetTimer(kCloseSeconds, kCloseTimer);
}

void DialogWindow::OnTimer(int timerId)
{
    if (timerId != kCloseTimer)
        return;
    if (blocker_)
        blocker_->Remove();
    Remove();
    // The layer count is given back before OnClosed runs, so anything OnClosed opens sees the
    // scene's layers as they were.
    scene->SetGuiLayerCount(restoredGuiCount_);
    OnClosed();
}

} // namespace Zuvo
