#pragma once
// The new player's name entry: a name field with OK and Cancel (Return and Escape do the same).
// On behalf of the players window it refuses a name that a player has already (in any letter case)
// and creates the player itself; as the first-player form it hands the name to its listener and
// cannot be cancelled, since the game needs a player.

#include "menus/dialogs/InfoDlgListener.h"
#include "menus/dialogs/ListenerBaseButton.h"
#include "objects/AnimSprite.h"

#include <string>

namespace Zuvo {

class ButtonWithText;
class ProfilesWindow;
class SimpleTextEdit;
class UserNameDlgListener;

class UserNameDlg : public AnimSprite, public ListenerBaseButton, public InfoDlgListener {
public:
    static constexpr int kOkButton = 100;
    static constexpr int kCancelButton = 101;
    static constexpr int kMaxNameLength = 12;

    // Takes the scene's input into the GUI layer; either a players window or a listener is given.
    UserNameDlg(ZuvoScene* owner, int gui, ProfilesWindow* window, UserNameDlgListener* listener);

    void OnButton(BaseGameObj* object) override;
    void OnKeyUp(int key) override;
    // The name-exists notice was answered: the field takes the keyboard again.
    void OnInfoDlgButtonPressed(int dialogId) override;

    // OK: a name that is not blank, trimmed of its outer spaces, is accepted.
    void Accept();
    void Cancel();

    SimpleTextEdit* GetField() const { return field_; }
    ButtonWithText* GetOkButton() const { return ok_; }
    ButtonWithText* GetCancelButton() const { return cancel_; }
    bool IsClosing() const { return closing_; }

private:
    void Close();
    bool NameExists(const std::u16string& name) const;

    int gui_;
    int restoredGuiCount_;
    ButtonWithText* ok_ = nullptr;     // owned by the scene
    ButtonWithText* cancel_ = nullptr; // owned by the scene
    Sprite* veil_ = nullptr;           // owned by the scene
    SimpleTextEdit* field_ = nullptr;  // owned by the scene
    bool closing_ = false;
    // The name-exists notice is open over the dialog.
    bool noticeOpen_ = false;
    ProfilesWindow* window_;
    UserNameDlgListener* listener_;
};

} // namespace Zuvo
