/*
 * Builds the options window on GUI layer 2 and wires two mouse paths. A catcher covering the layer
 * sends presses, moves and drags to the window itself, which hit-tests the three knobs and sets
 * the application's volumes. The close button, mode button and two boxes go to the nested
 * MyButtonListener, which calls back into the window. Sliders are numbered 1 to 3 and index knobs_
 * and bars_ as slider minus one. Close runs once: it fades everything, schedules the old GUI layer
 * count and removes the window. Remove also takes the knobs and catcher, which are never attached
 * to the window.
 */
#include "menus/dialogs/SettingsScene.h"

#include "app/Ease.h"
#include "app/TolvarenApp.h"
#include "audio/SoundEffectList.h"
#include "hud/HardMode.h"
#include "hud/hints/HintPanelBtn.h"
#include "menus/dialogs/ButtonWithText.h"
#include "menus/dialogs/DialogKit.h"
#include "menus/dialogs/InfoDlg.h"
#include "menus/dialogs/SettingsListener.h"
#include "objects/MouseButtons.h"
#include "objects/Text.h"
#include "scene/AmbientSound.h"
#include "scene/ZuvoScene.h"

#include <algorithm>
#include <cmath>

namespace Zuvo {
namespace {

// Veil and catcher are centred here and sized ten times 1024 by 768, so they reach far past the
// panel on every side.
constexpr float kVeilX = 512.0f;
constexpr float kVeilY = 384.0f;
constexpr float kCoverWidth = 10240.0f;
constexpr float kCoverHeight = 7680.0f;
constexpr float kSettingsSceneVeilFadeSeconds = 0.25f;
constexpr float kSettingsScenePanelX = 640.0f;
constexpr float kSettingsScenePanelY = 384.0f;
constexpr float kSettingsScenePanelWidth = 436.0f;
constexpr float kSettingsScenePanelHeight = 592.0f;
constexpr float kSettingsScenePanelFadeSeconds = 0.3f;
constexpr float kSettingsSceneCaptionX = 641.0f;
constexpr float kSettingsSceneCaptionY = 210.799f;
constexpr float kLabelKerning = 2.0f;

struct Label {
    const char16_t* key;
    float x, y;
};
// Sound, music and voice labels head the slider rows; the full-screen and cursor labels sit left
// of their boxes.
constexpr Label kSettingsSceneLabels[] = {
    {u"TT_SOUND", 641.24f, 273.464f},   {u"TT_MUSIC", 641.24f, 322.464f},
    {u"TT_VOICE", 641.24f, 372.464f},   {u"TT_FULL_SCR", 615.0f, 431.175f},
    {u"TT_CUSTOM_CURSOR", 615.0f, 471.175f},
};

// One slider row: the fill bar, the two ends and the knob.
struct SliderRow {
    float barY, barWidth;
    float leftEndX, leftEndY;
    float rightEndX, rightEndY;
    float knobY;
};
// Rows in the order sound, music, voice, which matches kKnobIds and slider numbers 1 to 3.
constexpr SliderRow kSettingsSceneRows[] = {
    {308.227f, 238.0f, 496.0f, 307.5f, 782.218f, 307.5f, 308.0f},
    {356.227f, 240.0f, 495.557f, 353.5f, 782.806f, 355.5f, 356.0f},
    {406.227f, 238.0f, 495.557f, 403.5f, 782.806f, 405.5f, 406.0f},
};
// The knobs take no press of their own (the window's catcher finds the knob under a press): ids
// let them be named where they are dragged.
constexpr const char* kKnobIds[] = {"OPTIONS_SOUND_KNOB", "OPTIONS_MUSIC_KNOB", "OPTIONS_VOICE_KNOB"};
constexpr float kBarX = 637.75f;
constexpr float kBarHeight = 10.0f;
constexpr float kEndWidth = 30.0f;
constexpr float kEndHeight = 43.0f;
constexpr float kKnobWidth = 26.0f;
constexpr float kKnobHeight = 24.0f;
// Knob cells: idle, hover while the pointer is over it without a drag, and dragged while held.
constexpr int kKnobIdle = 0;
constexpr int kKnobHover = 1;
constexpr int kKnobDragged = 2;

constexpr float kCloseX = 640.0f;
constexpr float kCloseY = 629.811f;
constexpr float kModeX = 644.0f;
constexpr float kModeY = 529.5f;
constexpr float kFullScreenX = 733.992f;
constexpr float kFullScreenY = 442.954f;
constexpr float kCursorBoxX = 733.0f;
constexpr float kCursorBoxY = 485.781f;
constexpr float kBoxWidth = 42.0f;
constexpr float kBoxHeight = 45.0f;

constexpr int kSettingsSceneNoticeGui = 3;
constexpr int kSmallResolutionNotice = 1;
constexpr float kModeDialogRemoveSeconds = 0.2f;
constexpr float kModeGiveBackSeconds = 0.3f;
constexpr float kSettingsSceneVeilCloseSeconds = 0.25f;
constexpr float kVeilRemoveSeconds = 0.3f;
constexpr float kSettingsSceneCloseFadeSeconds = 0.3f;
constexpr float kSettingsSceneGiveBackSeconds = 0.4f;
constexpr float kRemoveSeconds = 0.35f;

// Played while the voice slider is dragged, so the new voice volume can be heard.
const char16_t* const kTestVoice = u"Res/Sounds/voices/test_sound.ogg";

// The sprite stands in world coordinates on layer kGui and is not attached; AttachInPlace makes a
// part follow the window.
Sprite* MakeSprite(SettingsScene* window, const char16_t* picture, float x, float y, float width, float height)
{
    auto* sprite = new AnimSprite(window->GetScene());
    sprite->SetImage(picture, 0);
    sprite->SetPos(x, y);
    sprite->SetSize(width, height);
    sprite->AddToScene(SettingsScene::kGui);
    return sprite;
}

// Attached where it stands, removed with the window.
void AttachInPlace(SettingsScene* window, BaseGameObj* part)
{
    // The world position is turned into window-local offsets, so attaching leaves the part where
    // it stands.
    const FPoint at = window->WorldToLocal(part->x, part->y);
    part->AttachTo(window, false, false, true, true, at.x, at.y);
}

} // namespace

SettingsScene::SettingsScene(ZuvoScene* owner, bool veil, SettingsListener* listener)
    : AnimSprite(owner), restoredGuiCount_(owner->GetGuiLayerCount()), listener_(listener)
{
    owner->SetGuiLayerCount(kGui);
    if (veil) {
        veil_ = CreateVeil(owner, kGui, kCoverWidth, kCoverHeight, kSettingsSceneVeilFadeSeconds, EaseLinear);
        veil_->SetPos(kVeilX, kVeilY);
    }
    ShowPanel(this, u"IMAGE_options_optionsback", kSettingsScenePanelX, kSettingsScenePanelY, kSettingsScenePanelWidth,
              kSettingsScenePanelHeight, kGui, kSettingsScenePanelFadeSeconds);
    const FPoint captionAt = WorldToLocal(kSettingsSceneCaptionX, kSettingsSceneCaptionY);
    CreateDialogText(owner, kGui, this, captionAt.x, captionAt.y, u"TT_OPTIONS")->SetKerning(kLabelKerning);
    for (const Label& label : kSettingsSceneLabels) {
        const FPoint at = WorldToLocal(label.x, label.y);
        CreateBodyLabel(owner, this, at.x, at.y, label.key)->SetKerning(kLabelKerning);
    }

    TolvarenApp* game = Game();
    // With no TolvarenApp the sliders start at 0, the full-screen box ticked and the cursor box
    // clear.
    const int volumes[] = {game ? game->GetSoundVolume() : 0, game ? game->GetMusicVolume() : 0,
                           game ? game->GetVoiceVolume() : 0};
    for (size_t row = 0; row < std::size(kSettingsSceneRows); ++row) {
        const SliderRow& r = kSettingsSceneRows[row];
        bars_[row] = MakeSprite(this, u"IMAGE_options_progressbar", kBarX, r.barY, r.barWidth, kBarHeight);
        AttachInPlace(this, bars_[row]);
        AttachInPlace(this, MakeSprite(this, u"IMAGE_options_soundmin", r.leftEndX, r.leftEndY, kEndWidth, kEndHeight));
        Sprite* right = MakeSprite(this, u"IMAGE_options_soundmin", r.rightEndX, r.rightEndY, kEndWidth, kEndHeight);
        right->SetMirror(true, false);
        AttachInPlace(this, right);
        // Knobs start at kKnobLeft, fade in on their own over the panel's time, and ShowVolume
        // then moves them.
        knobs_[row] = MakeSprite(this, u"IMAGE_options_slider", kKnobLeft, r.knobY, kKnobWidth, kKnobHeight);
        knobs_[row]->SetId(kKnobIds[row]);
        knobs_[row]->SetAlpha(0);
        knobs_[row]->FadeTo(255, kSettingsScenePanelFadeSeconds, EaseLinear);
        // Example: a volume of 50 gives a fraction of 0.5, putting the knob at 518 + 120.5 = 638.5
        // and revealing half the bar.
        ShowVolume(static_cast<int>(row) + 1, static_cast<float>(volumes[row]) / 100.0f);
    }

    // The catcher has the window as its mouse listener, which is how the slider handlers below get
    // presses, moves and drags.
    catcher_ = new BaseGameObj(owner);
    catcher_->SetPos(kVeilX, kVeilY);
    catcher_->SetSize(kCoverWidth, kCoverHeight);
    catcher_->AddToScene(kGui);
    catcher_->SetMouseListener(this);

    const FPoint closeAt = WorldToLocal(kCloseX, kCloseY);
    // Close and mode use buttonListener_, not the window, so their presses never reach the slider
    // code.
    closeButton_ = CreateDialogButton(this, closeAt.x, closeAt.y, u"", &buttonListener_, kCloseButton, kGui,
                                      ButtonWithText::kStylePlain);
    // Without a label it has no name of its own to be found by.
    closeButton_->SetId("OPTIONS_CLOSE");
    const FPoint modeAt = WorldToLocal(kModeX, kModeY);
    modeButton_ = CreateDialogButton(this, modeAt.x, modeAt.y, u"GAME_MODE_CAPTION", &buttonListener_, kModeButton,
                                     kGui, ButtonWithText::kStyleMode);
    fullScreenBox_ =
        MakeSprite(this, u"IMAGE_options_checkbutton", kFullScreenX, kFullScreenY, kBoxWidth, kBoxHeight);
    fullScreenBox_->SetMouseListener(&buttonListener_);
    fullScreenBox_->SetId("OPTIONS_FULL_SCREEN");
    AttachInPlace(this, fullScreenBox_);
    cursorBox_ = MakeSprite(this, u"IMAGE_options_checkbutton", kCursorBoxX, kCursorBoxY, kBoxWidth, kBoxHeight);
    cursorBox_->SetMouseListener(&buttonListener_);
    cursorBox_->SetId("OPTIONS_CUSTOM_CURSOR");
    AttachInPlace(this, cursorBox_);
    // Windowed shows the clear cell and full screen shows the ticked one.
    fullScreenBox_->SetFrame(game && game->IsWindowed() ? kBoxClear : kBoxTicked);
    cursorBox_->SetFrame(game && game->GetCustomCursors() ? kBoxTicked : kBoxClear);
}

TolvarenApp* SettingsScene::Game() const
{
    // Null when the scene's application is not a TolvarenApp; each caller checks it.
    return dynamic_cast<TolvarenApp*>(scene->GetApplication());
}

void SettingsScene::ShowVolume(int slider, float fraction)
{
    const size_t row = static_cast<size_t>(slider - 1);
    // Example: fraction 1 puts the knob at 518 + 241 = 759, the right end of its travel.
    knobs_[row]->SetPos(kKnobLeft + kKnobTravel * fraction, kSettingsSceneRows[row].knobY);
    bars_[row]->RevealFromLeft(fraction);
}

void SettingsScene::UpdateEffects(float frame)
{
    // The box is checked every frame, so it follows mode changes made outside this window.
    AnimSprite::UpdateEffects(frame);
    if (TolvarenApp* game = Game())
        fullScreenBox_->SetFrame(game->IsWindowed() ? kBoxClear : kBoxTicked);
}

void SettingsScene::Remove()
{
    // The flag guard keeps the knobs and catcher from being removed twice.
    if (removed)
        return;
    for (Sprite* knob : knobs_)
        knob->Remove();
    catcher_->Remove();
    AnimSprite::Remove();
}

int SettingsScene::KnobAt(float x, float y) const
{
    for (size_t row = 0; row < knobs_.size(); ++row) {
        const Sprite* knob = knobs_[row];
        // A box of the knob's size around its centre; the first hit in row order wins, and a miss
        // returns 0.
        if (std::fabs(x - knob->x) <= knob->width / 2 && std::fabs(y - knob->y) <= knob->height / 2)
            return static_cast<int>(row) + 1;
    }
    return 0;
}

void SettingsScene::OnMouseDown(BaseGameObj*, float x, float y, int, int)
{
    // Every press sets dragged_, a miss setting 0; the mouse button is not checked, so any button
    // can start a drag.
    dragged_ = KnobAt(x, y);
    if (dragged_)
        GetKnob(dragged_)->SetFrame(kKnobDragged);
}

void SettingsScene::OnMouseMove(BaseGameObj*, float x, float y)
{
    // During a drag the hover cells are left alone, so the dragged knob keeps its dragged cell.
    if (dragged_)
        return;
    const int under = KnobAt(x, y);
    for (int slider = kSoundSlider; slider <= kVoiceSlider; ++slider)
        GetKnob(slider)->SetFrame(slider == under ? kKnobHover : kKnobIdle);
}

void SettingsScene::OnMouseDrag(BaseGameObj*, float x, float)
{
    TolvarenApp* game = Game();
    if (!dragged_ || !game)
        return;
    // Example: x 638.5 gives (638.5 − 518) / 241 = 0.5; x below 518 or past 759 is clamped to 0 or
    // 1. The volume truncates, so only the right end reaches 100.
    const float fraction = (std::clamp(x, kKnobLeft, kKnobLeft + kKnobTravel) - kKnobLeft) / kKnobTravel;
    ShowVolume(dragged_, fraction);
    const int volume = static_cast<int>(fraction * 100.0f);
    switch (dragged_) {
    case kSoundSlider:
        game->SetGlobalSoundVolume(volume);
        // The click plays only when it is not already playing, so a long drag never stacks clicks.
        if (!IsSfxPlaying("misc/click"))
            PlaySfx("misc/click");
        break;
    case kMusicSlider:
        game->SetGlobalMusicVolume(volume);
        break;
    // The voice slider is the only one left here.
    default:
        if (!IsVoiceOverPlaying())
            PlayVoiceOver(kTestVoice);
        game->SetVoiceVolume(volume);
        break;
    }
}

void SettingsScene::OnMouseUp(BaseGameObj*, float, float, int, int)
{
    if (!dragged_)
        return;
    // The knob goes back to idle even under the pointer; the next move sets hover again.
    GetKnob(dragged_)->SetFrame(kKnobIdle);
    dragged_ = 0;
}

void SettingsScene::OnMouseLeave(BaseGameObj*)
{
    // Leaving the catcher clears every hover cell unless a knob is being dragged.
    if (dragged_)
        return;
    for (Sprite* knob : knobs_)
        knob->SetFrame(kKnobIdle);
}

void SettingsScene::ToggleFullScreen()
{
    TolvarenApp* game = Game();
    if (!game)
        return;
    // From full screen, when IsWindowedLocked the mode stays as it is, and a notice opens on layer
    // 3 with veil, blocker and no listener.
    if (!game->IsWindowed()) {
        if (game->IsWindowedLocked()) {
            new InfoDlg(scene, kSettingsSceneNoticeGui, kSmallResolutionNotice, nullptr, u"SMALL_RESOLUTION_CAPTION",
                        u"SMALL_RESOLUTION_TEXT", u"TT_OK", true, true, false);
            return;
        }
        game->SetScreenMode(true);
    } else {
        game->SetScreenMode(false);
    }
    // The box is set from the application's mode after the call, not from the request.
    fullScreenBox_->SetFrame(game->IsWindowed() ? kBoxClear : kBoxTicked);
}

void SettingsScene::ToggleCustomCursors()
{
    TolvarenApp* game = Game();
    if (!game)
        return;
    const bool custom = !game->GetCustomCursors();
    game->SetCustomCursors(custom);
    // Turning it on shows the scene's animated arrow and hides the system cursor; turning it off
    // hides the scene's cursor and uses the plain arrow.
    if (custom) {
        scene->ChangeCursor(u"ANIM_CURSOR_ARROW", 28.0f, 29.0f);
        scene->customCursorVisible = true;
        game->HideSystemCursor();
    } else {
        scene->customCursorVisible = false;
        game->UseArrowCursor();
    }
    cursorBox_->SetFrame(custom ? kBoxTicked : kBoxClear);
}

void SettingsScene::OnHardModeChosen()
{
    // The mode dialog goes after 0.2 s, and the scene gets this window's layer count back after
    // 0.3 s.
    modeDialog_->RemoveAfter(kModeDialogRemoveSeconds);
    modeDialog_ = nullptr;
    scene->SetGuiLayerCountLater(kGui, kModeGiveBackSeconds);
    // Only the hardcore mode resets the charge of the scene's hint button.
    if (GetHardMode() != kHardcoreMode)
        return;
    if (HintPanelBtn* button = FindSceneHintButton(scene))
        button->ResetCharge();
}

void SettingsScene::Close()
{
    // A second call does nothing, so the layer count and listener are handled once.
    if (closing_)
        return;
    closing_ = true;
    if (veil_)
        FadeOutAndRemove(veil_, kSettingsSceneVeilCloseSeconds, EaseSineIn, kVeilRemoveSeconds);
    FadeTo(0, kSettingsSceneCloseFadeSeconds, EaseLinear);
    for (Sprite* knob : knobs_)
        knob->FadeTo(0, kSettingsSceneCloseFadeSeconds, EaseLinear);
    // Layers come back after 0.4 s, past the 0.3 s fade and the removal at 0.35 s.
    scene->SetGuiLayerCountLater(restoredGuiCount_, kSettingsSceneGiveBackSeconds);
    RemoveAfter(kRemoveSeconds);
    // The listener hears at once, not after the fade.
    if (listener_)
        listener_->OnSettingsClosed();
}

void SettingsScene::MyButtonListener::OnMouseDown(BaseGameObj* object, float, float, int button, int)
{
    if (button != kMouseLeftButton)
        return;
    // Close acts only on release after this press: pressed_ is set here and cleared on leave, so
    // sliding off cancels it.
    if (object == window_->closeButton_) {
        window_->closeButton_->SetFrame(ButtonWithText::kFramePressed);
        PlaySfx("misc/click");
        pressed_ = true;
    } else if (object == window_->modeButton_) {
        // The dialog is kept so OnHardModeChosen can remove it; the mode button gets no pressed
        // cell or click here.
        window_->modeDialog_ = new HardMode(window_->scene, window_);
    } else if (object == window_->fullScreenBox_) {
        window_->ToggleFullScreen();
    } else if (object == window_->cursorBox_) {
        window_->ToggleCustomCursors();
    }
}

void SettingsScene::MyButtonListener::OnMouseUp(BaseGameObj* object, float, float, int button, int)
{
    if (button == kMouseLeftButton && object == window_->closeButton_ && pressed_)
        window_->Close();
}

void SettingsScene::MyButtonListener::OnMouseEnter(BaseGameObj* object)
{
    if (object != window_->closeButton_ && object != window_->modeButton_)
        return;
    // Only the two buttons show hover; the boxes keep their ticked or clear cell.
    static_cast<Sprite*>(object)->SetFrame(ButtonWithText::kFrameHover);
    PlaySfx("misc/cursor");
}

void SettingsScene::MyButtonListener::OnMouseLeave(BaseGameObj* object)
{
    if (object != window_->closeButton_ && object != window_->modeButton_)
        return;
    static_cast<Sprite*>(object)->SetFrame(ButtonWithText::kFrameNormal);
    pressed_ = false;
}

} // namespace Zuvo
