/*
 * Builds the one-button information box on top of DialogWindow: optional blocker and veil, the
 * info picture, the button, the body and an optional caption, in that order. Pressing the button
 * starts the closing fade and tells the listener at once; the listener hears again from OnClosed
 * once the window has gone.
 */
#include "menus/dialogs/InfoDlg.h"

#include "menus/dialogs/ButtonWithText.h"
#include "menus/dialogs/DialogKit.h"
#include "menus/dialogs/InfoDlgListener.h"

namespace Zuvo {
namespace {

constexpr float kInfoDlgVeilFadeSeconds = 0.25f;
constexpr float kInfoDlgButtonX = 641.0f;
constexpr float kInfoDlgButtonY = 492.5f;
constexpr float kInfoDlgCaptionX = 640.0f;
constexpr float kInfoDlgCaptionY = 258.563f;

} // namespace

InfoDlg::InfoDlg(ZuvoScene* owner, int gui, int dialogId, InfoDlgListener* listener, const std::u16string& captionKey,
                 const std::u16string& textKey, const std::u16string& buttonKey, bool veil, bool mouseBlocker,
                 bool plainButton)
    : DialogWindow(owner, gui, dialogId), listener_(listener)
{
    if (mouseBlocker)
        AddMouseBlocker();
    if (veil)
        AddVeil(kInfoDlgVeilFadeSeconds);
    ShowPicture(u"IMAGE_options_infoback");
    const FPoint buttonAt = WorldToLocal(kInfoDlgButtonX, kInfoDlgButtonY);
    // The plain style gets an empty key, so it has no label and buttonKey is not used; otherwise
    // the yes style shows buttonKey. Either way the id is 0 and this box listens.
    button_ = plainButton ? CreateDialogButton(this, buttonAt.x, buttonAt.y, u"", this, 0, gui, ButtonWithText::kStylePlain)
                          : CreateDialogButton(this, buttonAt.x, buttonAt.y, buttonKey, this, 0, gui,
                                               ButtonWithText::kStyleYes);
    AddBody(textKey);
    if (!captionKey.empty()) {
        const FPoint captionAt = WorldToLocal(kInfoDlgCaptionX, kInfoDlgCaptionY);
        CreateDialogText(owner, gui, this, captionAt.x, captionAt.y, captionKey);
    }
}

void InfoDlg::OnButton(BaseGameObj*)
{
    // The close begins before the listener is told, so whatever the listener does happens with the
    // fade already running.
    BeginClose();
    if (listener_)
        listener_->OnInfoDlgButtonPressed(GetDialogId());
    done = true;
}

void InfoDlg::OnClosed()
{
    // With no listener the box simply closes.
    if (listener_)
        listener_->OnInfoDlgClosed(GetDialogId());
}

} // namespace Zuvo
