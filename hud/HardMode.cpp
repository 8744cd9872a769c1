/*
 * Stores the game mode and the interactive switch as global profile values and builds the dialog
 * that edits them. The dialog is a picture on GUI layer 3 with an oversized click blocker, a close
 * button, one checkbox per mode plus the interactive box, and a caption and a description for each
 * box. A click on a box writes the choice at once and then redraws every tick from the profile.
 * The close button only fades the dialog out and tells the listener, because the choice is already
 * stored by then.
 */
#include "hud/HardMode.h"

#include "app/Ease.h"
#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "hud/HardModeListener.h"
#include "menus/dialogs/ButtonWithText.h"
#include "menus/dialogs/DialogKit.h"
#include "objects/EmptyMouseListener.h"
#include "objects/MouseButtons.h"
#include "objects/TextML.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr char16_t kHardModeKey[] = u"HARD_MODE";
constexpr char16_t kInteractiveKey[] = u"Is_enabled_interactive_mode";

constexpr float kDialogX = 602.0f;
constexpr float kDialogY = 366.0f;
constexpr float kDialogWidth = 592.0f;
constexpr float kDialogHeight = 692.0f;
constexpr float kDialogFadeSeconds = 0.2f;
constexpr float kBlockerX = 640.0f;
constexpr float kBlockerY = 384.0f;
// Each side is a hundred times the screen's, so the blocker covers the whole screen around the
// dialog.
constexpr float kBlockerWidth = 128000.0f;
constexpr float kBlockerHeight = 76800.0f;
constexpr float kCloseX = 604.0f;
constexpr float kCloseY = 660.0f;

// One row of the dialog: the checkbox rectangle, the caption key with its position and size, and
// the description key with its font size. Descriptions share one x and sit a fixed distance below
// their caption.
struct Box {
    float x, y, width, height;
    const char16_t* caption;
    float captionX, captionY, captionSize;
    const char16_t* description;
    float descriptionSize;
};
// The constructor and UpdateCheckBoxes index these rows by mode number. Rows 0 to 2 must therefore
// stay in the order kCasualMode, kAdvancedMode, kHardcoreMode.
constexpr Box kModeBoxes[] = {
    {829.0f, 253.0f, 56.0f, 60.0f, u"GAME_MODE_CASUAL_CAPTION", 560.281f, 211.245f, 30.0f, u"GAME_MODE_CASUAL_TEXT",
     20.0f},
    {829.0f, 364.0f, 56.0f, 60.0f, u"GAME_MODE_ADVANCED_CAPTION", 560.281f, 318.245f, 30.0f,
     u"GAME_MODE_ADVANCED_TEXT", 20.0f},
    {830.0f, 469.0f, 56.0f, 60.0f, u"GAME_MODE_HARDCORE_CAPTION", 560.281f, 422.245f, 30.0f,
     u"GAME_MODE_HARDCORE_TEXT", 22.0f},
};
constexpr Box kInteractiveBox = {829.0f, 572.0f, 47.6f, 51.0f, u"GAME_MODE_INTERACTIVE_CAPTION", 565.281f, 520.245f,
                                 20.0f, u"GAME_MODE_INTERACTIVE_TEXT", 17.0f};
constexpr Color kCaptionColour{125, 19, 6, 255};
constexpr Color kDescriptionColour{62, 42, 15, 255};
constexpr float kDescriptionX = 570.281f;
constexpr float kDescriptionBelowCaption = 20.0f;
constexpr float kDescriptionWidth = 444.167f;
constexpr float kDescriptionHeight = 5.0f;
constexpr float kDescriptionLineSpacing = 0.8f;

constexpr char kCloseButtonId[] = "HARD_MODE_CLOSE";

// Each box starts clear and takes its caption key, narrowed, as its id. It is attached at its
// scene position converted into the dialog's local space. All boxes share one listener, which
// tells them apart by pointer.
Sprite* MakeBox(HardMode* dialog, const Box& box, ObjMouseListener* listener)
{
    auto* sprite = new AnimSprite(dialog->GetScene());
    sprite->SetImage(u"IMAGE_options_checkbutton", HardMode::kBoxClear);
    sprite->SetPos(box.x, box.y);
    sprite->SetSize(box.width, box.height);
    sprite->AddToScene(HardMode::kGui);
    sprite->SetMouseListener(listener);
    sprite->SetId(NarrowString(box.caption));
    const FPoint at = dialog->WorldToLocal(box.x, box.y);
    sprite->AttachTo(dialog, false, true, true, true, at.x, at.y);
    return sprite;
}

// Replaces only the red, green and blue of the dialog text's colour and keeps its alpha, then
// switches to the row's caption size.
void MakeCaption(HardMode* dialog, const Box& box)
{
    const FPoint at = dialog->WorldToLocal(box.captionX, box.captionY);
    Text* caption = CreateDialogText(dialog->GetScene(), HardMode::kGui, dialog, at.x, at.y, box.caption);
    caption->SetColor(kCaptionColour.red, kCaptionColour.green, kCaptionColour.blue, caption->color.alpha);
    caption->SetFont(GetDialogFontName(), box.captionSize);
}

// The text sits kDescriptionBelowCaption below the caption's y. For example, the casual row's
// caption at y 211.245 puts its description at 231.245, at the shared x 570.281.
void MakeDescription(HardMode* dialog, const Box& box)
{
    auto* text = new TextML(dialog->GetScene());
    text->AddToScene(HardMode::kGui);
    text->SetSize(kDescriptionWidth, kDescriptionHeight);
    text->SetColor(kDescriptionColour);
    text->SetFont(GetDialogFontName(), box.descriptionSize);
    text->alignment = Text::kAlignLeft;
    text->lineSpacing = kDescriptionLineSpacing;
    text->inheritAlphaOnly = true;
    const FPoint at = dialog->WorldToLocal(kDescriptionX, box.captionY + kDescriptionBelowCaption);
    text->AttachToSnapped(dialog, at.x, at.y, false, false, true);
    text->SetTextByKey(box.description);
}

} // namespace

int GetHardMode()
{
    // Casual is returned when the profile holds no value.
    return GetGlobalInt(kHardModeKey, kCasualMode);
}

void SetHardMode(int mode)
{
    SetGlobalInt(kHardModeKey, mode);
}

bool IsInteractiveModeEnabled()
{
    // Interactive mode counts as on until it is first switched off.
    return GetGlobalBool(kInteractiveKey, true);
}

void SetInteractiveModeEnabled(bool enabled)
{
    SetGlobalBool(kInteractiveKey, enabled);
}

HardMode::HardMode(ZuvoScene* owner, HardModeListener* listener) : AnimSprite(owner), listener_(listener)
{
    owner->SetGuiLayerCount(kGui);
    SetImage(u"IMAGE_difficultylevel_difficulty-back_f", 0);
    SetPos(kDialogX, kDialogY);
    SetSize(kDialogWidth, kDialogHeight);
    AddToScene(kGui);

    auto* blocker = new BaseGameObj(owner);
    blocker->SetPos(kBlockerX, kBlockerY);
    blocker->SetSize(kBlockerWidth, kBlockerHeight);
    blocker->AddToScene(kGui);
    // Hover priority together with a listener that does nothing lets the blocker take clicks meant
    // for the objects beneath the dialog.
    blocker->SetHoverPriority(true);
    blocker->SetMouseListener(EmptyMouseListener::Instance());
    const FPoint blockerAt = WorldToLocal(kBlockerX, kBlockerY);
    blocker->AttachTo(this, false, false, false, true, blockerAt.x, blockerAt.y);

    const FPoint closeAt = WorldToLocal(kCloseX, kCloseY);
    closeButton_ = CreateDialogButton(this, closeAt.x, closeAt.y, u"", &buttonListener_, 0, kGui,
                                      ButtonWithText::kStylePlain);
    closeButton_->SetId(kCloseButtonId);
    // The boxes must exist before UpdateCheckBoxes runs, because it dereferences every box
    // pointer.
    for (int mode = kCasualMode; mode <= kHardcoreMode; ++mode)
        modeBoxes_[mode] = MakeBox(this, kModeBoxes[mode], &modeListener_);
    interactiveBox_ = MakeBox(this, kInteractiveBox, &modeListener_);
    UpdateCheckBoxes();
    for (const Box& box : kModeBoxes)
        MakeCaption(this, box);
    MakeCaption(this, kInteractiveBox);
    for (const Box& box : kModeBoxes)
        MakeDescription(this, box);
    MakeDescription(this, kInteractiveBox);

    // The dialog starts transparent, so the fade-in also brings up the texts that follow its
    // alpha.
    SetAlpha(0);
    FadeTo(255, kDialogFadeSeconds, EaseLinear);
}

void HardMode::UpdateCheckBoxes()
{
    // Every box is cleared first, then at most one mode box and the interactive box are ticked. A
    // changed choice therefore never leaves two mode boxes ticked.
    for (Sprite* box : modeBoxes_)
        box->SetFrame(kBoxClear);
    interactiveBox_->SetFrame(kBoxClear);
    const int mode = GetHardMode();
    // A stored mode outside 0 to 2 leaves every mode box clear rather than indexing past the
    // array.
    if (mode >= kCasualMode && mode <= kHardcoreMode)
        modeBoxes_[mode]->SetFrame(kBoxTicked);
    if (IsInteractiveModeEnabled())
        interactiveBox_->SetFrame(kBoxTicked);
}

void HardMode::MyButtonListener::OnMouseDown(BaseGameObj* object, float, float, int button, int clickCount)
{
    if (button != kMouseLeftButton || clickCount != 1)
        return;
    // Unlike the boxes, the close button acts on the press rather than the release. The dialog
    // only fades out here, and the listener is told afterwards.
    dialog_->closeButton_->SetFrame(ButtonWithText::kFramePressed);
    PlaySfx("main_menu/click_2");
    dialog_->FadeTo(0, kDialogFadeSeconds, EaseLinear);
    if (dialog_->listener_)
        dialog_->listener_->OnHardModeChosen();
}

void HardMode::MyButtonListener::OnMouseEnter(BaseGameObj*)
{
    dialog_->closeButton_->SetFrame(ButtonWithText::kFrameHover);
    PlaySfx("main_menu/mouse_over_button_1");
}

void HardMode::MyButtonListener::OnMouseLeave(BaseGameObj*)
{
    dialog_->closeButton_->SetFrame(ButtonWithText::kFrameNormal);
}

void HardMode::ModeButtonListener::OnMouseUp(BaseGameObj* object, float, float, int button, int clickCount)
{
    if (button != kMouseLeftButton || clickCount != 1)
        return;
    // The clicked object is compared with each box pointer. A mode box stores its mode, and the
    // interactive box flips the stored switch. Any single left release then redraws the ticks from
    // the profile.
    for (int mode = kCasualMode; mode <= kHardcoreMode; ++mode)
        if (object == dialog_->modeBoxes_[mode])
            SetHardMode(mode);
    if (object == dialog_->interactiveBox_)
        SetInteractiveModeEnabled(!IsInteractiveModeEnabled());
    dialog_->UpdateCheckBoxes();
}

} // namespace Zuvo
