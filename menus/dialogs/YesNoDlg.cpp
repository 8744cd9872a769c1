/*
 * Shows a yes-or-no confirmation built on DialogWindow. The constructor adds a veil and the
 * background picture, places the two buttons with the caller's text keys, then the caption and
 * body. A press on either button starts the close, records the answer and tells the listener at
 * once. OnClosed tells the listener again with the same answer once closing has finished. The
 * listener may be null.
 */
#include "menus/dialogs/YesNoDlg.h"

#include "menus/dialogs/ButtonWithText.h"
#include "menus/dialogs/DialogKit.h"
#include "menus/dialogs/YesNoDlgListener.h"

namespace Zuvo {
namespace {

constexpr float kYesNoDlgVeilFadeSeconds = 1.0f;
constexpr float kYesX = 590.0f;
constexpr float kNoX = 692.0f;
constexpr float kYesNoDlgButtonY = 492.5f;
constexpr float kYesNoDlgCaptionX = 640.0f;
constexpr float kYesNoDlgCaptionY = 258.563f;

} // namespace

YesNoDlg::YesNoDlg(ZuvoScene* owner, int gui, int dialogId, YesNoDlgListener* listener,
                   const std::u16string& captionKey, const std::u16string& textKey, const std::u16string& yesKey,
                   const std::u16string& noKey)
    : DialogWindow(owner, gui, dialogId), listener_(listener)
{
    AddVeil(kYesNoDlgVeilFadeSeconds);
    ShowPicture(u"IMAGE_options_confirmback");
    const FPoint yesAt = WorldToLocal(kYesX, kYesNoDlgButtonY);
    yes_ = CreateDialogButton(this, yesAt.x, yesAt.y, yesKey, this, kYesButton, gui, ButtonWithText::kStyleYes);
    const FPoint noAt = WorldToLocal(kNoX, kYesNoDlgButtonY);
    no_ = CreateDialogButton(this, noAt.x, noAt.y, noKey, this, kNoButton, gui, ButtonWithText::kStyleNo);
    const FPoint captionAt = WorldToLocal(kYesNoDlgCaptionX, kYesNoDlgCaptionY);
    CreateDialogText(owner, gui, this, captionAt.x, captionAt.y, captionKey);
    AddBody(textKey);
}

void YesNoDlg::OnButton(BaseGameObj* object)
{
    // Only a ButtonWithText can give an answer; any other object is ignored.
    const auto* button = dynamic_cast<ButtonWithText*>(object);
    if (!button)
        return;
    // The close begins before the listener is told, so the listener already sees a dialog that is
    // closing.
    BeginClose();
    // Any button id other than kYesButton counts as no.
    answer_ = button->buttonId == kYesButton;
    if (listener_)
        listener_->OnYesNoAnswered(GetDialogId(), answer_);
    done = true;
}

void YesNoDlg::OnClosed()
{
    // answer_ still holds the value recorded at the press, so both listener calls report the same
    // answer.
    if (listener_)
        listener_->OnYesNoClosed(GetDialogId(), answer_);
}

} // namespace Zuvo
