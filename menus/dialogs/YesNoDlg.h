#pragma once
// A confirmation box with a yes and a no button over a veil.

#include "menus/dialogs/DialogWindow.h"

#include <string>

namespace Zuvo {

class ButtonWithText;
class YesNoDlgListener;

class YesNoDlg : public DialogWindow {
public:
    static constexpr int kYesButton = 0;
    static constexpr int kNoButton = 1;

    YesNoDlg(ZuvoScene* owner, int gui, int dialogId, YesNoDlgListener* listener, const std::u16string& captionKey,
             const std::u16string& textKey, const std::u16string& yesKey, const std::u16string& noKey);

    // Yes or no: the dialog closes and the listener hears the answer.
    void OnButton(BaseGameObj* object) override;

    ButtonWithText* GetYesButton() const { return yes_; }
    ButtonWithText* GetNoButton() const { return no_; }
    bool GetAnswer() const { return answer_; }

protected:
    void OnClosed() override;

private:
    YesNoDlgListener* listener_;
    ButtonWithText* yes_ = nullptr; // owned by the scene
    ButtonWithText* no_ = nullptr;  // owned by the scene
    bool answer_ = false;
};

} // namespace Zuvo
