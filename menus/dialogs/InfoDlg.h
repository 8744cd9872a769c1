#pragma once
// A message box with one button: an optional caption, a body text and a button (labelled, or the
// plain one without a label), optionally over a veil and a blocker that keeps every click from what
// lies beneath.

#include "menus/dialogs/DialogWindow.h"

#include <string>

namespace Zuvo {

class ButtonWithText;
class InfoDlgListener;

class InfoDlg : public DialogWindow {
public:
    InfoDlg(ZuvoScene* owner, int gui, int dialogId, InfoDlgListener* listener, const std::u16string& captionKey,
            const std::u16string& textKey, const std::u16string& buttonKey, bool veil, bool mouseBlocker,
            bool plainButton);

    // The button: the dialog closes and the listener is told.
    void OnButton(BaseGameObj* object) override;

    ButtonWithText* GetButton() const { return button_; }

protected:
    void OnClosed() override;

    ButtonWithText* button_ = nullptr; // owned by the scene

private:
    InfoDlgListener* listener_;
};

} // namespace Zuvo
