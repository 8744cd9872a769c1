/*
 * Builds the new-player name dialog and runs its accept, cancel and name-clash flow. The
 * constructor narrows the scene's input to the dialog's GUI layer, remembering the earlier count,
 * then builds a veil, panel, OK and Cancel buttons, caption and a text field, and listens for
 * keys. Buttons and Return or Escape lead to Accept and Cancel. On a name clash, Accept hides the
 * field and opens a notice, and OnInfoDlgButtonPressed undoes those steps. Otherwise both schedule
 * the old layer count back and call Close. After Close, closing_ makes any later Accept or Cancel
 * do nothing, and noticeOpen_ does the same while the notice is open.
 */
#include "menus/dialogs/UserNameDlg.h"

#include "app/Ease.h"
#include "app/KInput.h"
#include "app/TextTools.h"
#include "app/UserAccounts.h"
#include "app/UserList.h"
#include "hud/SimpleTextEdit.h"
#include "menus/dialogs/ButtonWithText.h"
#include "menus/dialogs/DialogKit.h"
#include "menus/dialogs/InfoDlg.h"
#include "menus/dialogs/ProfilesWindow.h"
#include "menus/dialogs/UserNameDlgListener.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr float kUserNameDlgVeilWidth = 10200.0f;
constexpr float kUserNameDlgVeilHeight = 7680.0f;
constexpr float kUserNameDlgVeilFadeSeconds = 1.0f;
constexpr float kUserNameDlgPanelX = 636.0f;
constexpr float kUserNameDlgPanelY = 370.0f;
constexpr float kUserNameDlgPanelWidth = 468.0f;
constexpr float kUserNameDlgPanelHeight = 200.0f;
constexpr float kUserNameDlgPanelFadeSeconds = 0.3f;
constexpr float kOkX = 587.417f;
constexpr float kCancelX = 691.417f;
constexpr float kUserNameDlgButtonY = 475.494f;
constexpr float kUserNameDlgCaptionX = 640.0f;
constexpr float kUserNameDlgCaptionY = 300.368f;
constexpr float kFieldX = 640.0f;
constexpr float kFieldY = 405.0f;
constexpr float kFieldWidth = 240.0f;
constexpr float kFieldHeight = 60.0f;
constexpr float kFieldSize = 25.0f;
constexpr float kFieldMinimumSize = 12.0f;
constexpr Color kFieldColour{62, 42, 15, 255};
// The earlier layer count comes back 0.3 s after acceptance, which is after the 0.25 s removal
// delay that Close gives the dialog and veil.
constexpr float kUserNameDlgGiveBackSeconds = 0.3f;
constexpr float kNoticeFadeSeconds = 0.22f;
// Passed to the notice as its id; OnInfoDlgButtonPressed ignores the id, since this is the only
// notice.
constexpr int kNameExistsNotice = 1;
constexpr float kUserNameDlgCloseFadeSeconds = 0.2f;
constexpr float kUserNameDlgCloseRemoveSeconds = 0.25f;

} // namespace

UserNameDlg::UserNameDlg(ZuvoScene* owner, int gui, ProfilesWindow* window, UserNameDlgListener* listener)
    : AnimSprite(owner), gui_(gui), restoredGuiCount_(owner->GetGuiLayerCount()), window_(window),
      listener_(listener)
{
    // restoredGuiCount_ has already read the old count in the initializer list, so this order
    // keeps the value that Accept and Cancel give back.
    owner->SetGuiLayerCount(gui);
    veil_ = CreateVeil(owner, gui, kUserNameDlgVeilWidth, kUserNameDlgVeilHeight, kUserNameDlgVeilFadeSeconds,
                       EaseSineOut);
    ShowPanel(this, u"IMAGE_options_profileenter", kUserNameDlgPanelX, kUserNameDlgPanelY, kUserNameDlgPanelWidth,
              kUserNameDlgPanelHeight, gui, kUserNameDlgPanelFadeSeconds);

    // The layout constants are screen positions, while the buttons are placed relative to the
    // dialog.
    const FPoint okAt = WorldToLocal(kOkX, kUserNameDlgButtonY);
    ok_ = CreateDialogButton(this, okAt.x, okAt.y, u"TT_OK", this, kOkButton, gui, ButtonWithText::kStyleYes);
    const FPoint cancelAt = WorldToLocal(kCancelX, kUserNameDlgButtonY);
    cancel_ = CreateDialogButton(this, cancelAt.x, cancelAt.y, u"TT_CANCEL", this, kCancelButton, gui,
                                 ButtonWithText::kStyleNo);
    const FPoint captionAt = WorldToLocal(kUserNameDlgCaptionX, kUserNameDlgCaptionY);
    CreateDialogText(owner, gui, this, captionAt.x, captionAt.y, u"TT_NEW_PLAYER");

    // The field is made on the scene, not attached to the dialog, so Close must remove it itself;
    // kMaxNameLength limits it to 12 characters and it starts empty.
    field_ = new SimpleTextEdit(owner, gui, u"FONT_MINION24_ONLY_USER_NAME", kFieldSize, kFieldMinimumSize,
                                kMaxNameLength, u"");
    field_->SetColor(kFieldColour);
    field_->SetPos(kFieldX, kFieldY);
    field_->SetSize(kFieldWidth, kFieldHeight);
    // Runs after position and size are set, so the font is fitted to the final 240 by 60 box.
    field_->FitFont();
    owner->AddKeyListener(this);
}

void UserNameDlg::OnButton(BaseGameObj* object)
{
    // Presses from any other object are ignored.
    if (object == ok_)
        Accept();
    else if (object == cancel_)
        Cancel();
}

void UserNameDlg::OnKeyUp(int key)
{
    if (key == K_KEY_RETURN)
        Accept();
    else if (key == K_KEY_ESCAPE)
        Cancel();
}

// Reloads the player list, then compares upper-cased names, so "anna" matches an existing "Anna"
// (both become "ANNA"); an empty list gives false.
bool UserNameDlg::NameExists(const std::u16string& name) const
{
    UserList& players = UserList::Shared();
    players.Refresh();
    const std::u16string wanted = StringToUpperW(name);
    for (const std::u16string& existing : players.Names())
        if (StringToUpperW(existing) == wanted)
            return true;
    return false;
}

void UserNameDlg::Accept()
{
    // Nothing happens while closing, while the notice is open, or when the field is blank.
    if (closing_ || noticeOpen_ || IsTextBlank(field_))
        return;
    // Both the clash check and the stored name use the trimmed text, so "  Bo " is handled as
    // "Bo".
    const std::u16string name = TrimW(field_->GetText());
    // Only the players-window form checks for clashes; the first-player form passes any name on to
    // its listener.
    if (window_ && NameExists(name)) {
        field_->SetVisible(false);
        scene->RemoveKeyListener(field_);
        // The dialog fades to alpha 0 under the notice; OnInfoDlgButtonPressed fades it back to
        // 255.
        FadeTo(0, kNoticeFadeSeconds, EaseLinear);
        noticeOpen_ = true;
        // The notice goes one layer above the dialog, with this dialog as its listener.
        new InfoDlg(scene, gui_ + 1, kNameExistsNotice, this, u"TT_NEW_PLAYER", u"TT_NAME_EXISTS", u"TT_OK", false,
                    false, false);
        return;
    }
    // Scheduled before the player is made or the name passed on, so the input layers come back
    // whatever AddUser does.
    scene->SetGuiLayerCountLater(restoredGuiCount_, kUserNameDlgGiveBackSeconds);
    if (window_) {
        // A player that cannot be made is told why by AddUser.
        AddUser(name);
        // The window's rows are rebuilt after the add, so a new player appears in its list.
        window_->BuildRows();
    } else if (listener_) {
        listener_->OnNewPlayerName(name);
    }
    Close();
}

void UserNameDlg::Cancel()
{
    // The first-player form stays until a player exists: the game cannot start without one.
    if (closing_ || noticeOpen_ || !window_)
        return;
    // The same delayed give-back as in Accept; without a players window, Cancel returned above and
    // the form stays.
    scene->SetGuiLayerCountLater(restoredGuiCount_, kUserNameDlgGiveBackSeconds);
    Close();
}

void UserNameDlg::OnInfoDlgButtonPressed(int)
{
    // Undoes the clash steps of Accept: the field is shown again, takes keys again, and the dialog
    // fades back in.
    noticeOpen_ = false;
    field_->SetVisible(true);
    scene->AddKeyListener(field_);
    FadeTo(255, kNoticeFadeSeconds, EaseLinear);
}

void UserNameDlg::Close()
{
    // The field is removed first because it is not attached to the dialog; removing the key
    // listener stops Return and Escape from reaching Accept or Cancel during the fade.
    field_->Remove();
    scene->RemoveKeyListener(this);
    closing_ = true;
    done = true;
    FadeOutAndRemove(this, kUserNameDlgCloseFadeSeconds, EaseLinear, kUserNameDlgCloseRemoveSeconds);
    // The veil fades with EaseSineIn, the reverse of the EaseSineOut it faded in with.
    FadeOutAndRemove(veil_, kUserNameDlgCloseFadeSeconds, EaseSineIn, kUserNameDlgCloseRemoveSeconds);
}

} // namespace Zuvo
