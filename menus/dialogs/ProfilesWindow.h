#pragma once
// The players window: up to six players in rows, the current one highlighted; a row is chosen by a
// press and becomes current with OK; Add asks for a new player's name, Delete removes the chosen
// player after a question; Cancel goes back to the player that was current at opening, unless that
// one was deleted.

#include "menus/dialogs/EditListener.h"
#include "menus/dialogs/ListenerBaseButton.h"
#include "menus/dialogs/YesNoDlgListener.h"
#include "objects/AnimSprite.h"

#include <string>
#include <vector>

namespace Zuvo {

class ButtonWithText;
class ProfileWindowListener;

class ProfilesWindow : public AnimSprite, public EditListener, public ListenerBaseButton, public YesNoDlgListener {
public:
    static constexpr int kMaxPlayers = 6;
    static constexpr int kOkButton = 20;
    static constexpr int kCancelButton = 21;
    static constexpr int kAddButton = 22;
    static constexpr int kDeleteButton = 23;
    static constexpr int kGui = 2;

    // Takes the scene's input into GUI layer 2; the listener may be null.
    ProfilesWindow(ZuvoScene* owner, ProfileWindowListener* listener);

    // The players may always be edited; the buttons themselves keep the count between one and six.
    bool MayAddEntry() const override { return true; }
    bool MayRemoveEntry() const override { return true; }
    bool MayChangeEntry() const override { return true; }

    void OnButton(BaseGameObj* object) override;
    // The delete question answered yes: the chosen player goes.
    void OnYesNoAnswered(int dialogId, bool yes) override;

    // One row per player from the user files, the current player chosen; Delete only while more than
    // one player exists, Add only while fewer than six do.
    void BuildRows();

    int GetSelectedRow() const { return selectedRow_; }
    int GetIndexAtOpening() const { return indexAtOpening_; }
    const std::vector<ButtonWithText*>& GetRows() const { return rows_; }
    ButtonWithText* GetButton(int buttonId) const;
    AnimSprite* GetHighlight() const { return highlight_; }

private:
    void SelectRow(int row);
    void Close();

    int playerCount_ = 0;
    int selectedRow_ = -1;
    // -1 once that player has been deleted.
    int indexAtOpening_;
    std::vector<ButtonWithText*> rows_;     // owned by the scene
    std::vector<ButtonWithText*> buttons_;  // OK, Cancel, Add, Delete; owned by the scene
    AnimSprite* highlight_ = nullptr;       // owned by the scene
    Sprite* veil_ = nullptr;                // owned by the scene
    std::vector<std::u16string> names_;
    ProfileWindowListener* listener_;
};

} // namespace Zuvo
