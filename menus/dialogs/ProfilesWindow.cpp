/*
 * Builds the players window on GUI layer 2 from a veil, a panel, a caption, four fixed buttons, a
 * highlight sprite and one name row per player. Row buttons carry their row index as buttonId, and
 * the fixed buttons use ids 20 to 23, so OnButton tells them apart by id alone. BuildRows runs
 * once from the constructor and again after each delete answer. It rebuilds the rows and the Add
 * and Delete states from the user count. Close sets done, fades the window and veil out, gives the
 * scene its GUI layers back later and tells the listener.
 */
#include "menus/dialogs/ProfilesWindow.h"

#include "app/Ease.h"
#include "app/UserAccounts.h"
#include "app/UserList.h"
#include "menus/dialogs/ButtonWithText.h"
#include "menus/dialogs/DialogKit.h"
#include "menus/dialogs/ProfileWindowListener.h"
#include "menus/dialogs/UserNameDlg.h"
#include "menus/dialogs/YesNoDlg.h"
#include "objects/Text.h"
#include "scene/ZuvoScene.h"

#include <algorithm>
#include <array>

namespace Zuvo {
namespace {

constexpr float kProfilesWindowVeilWidth = 1280.0f;
constexpr float kProfilesWindowVeilHeight = 768.0f;
constexpr float kProfilesWindowVeilFadeSeconds = 1.0f;
constexpr float kProfilesWindowPanelX = 640.0f;
constexpr float kProfilesWindowPanelY = 384.0f;
constexpr float kProfilesWindowPanelWidth = 469.0f;
constexpr float kProfilesWindowPanelHeight = 524.0f;
constexpr float kProfilesWindowPanelFadeSeconds = 0.3f;
constexpr float kProfilesWindowCaptionX = 640.0f;
constexpr float kProfilesWindowCaptionY = 246.0f;
constexpr float kRowX = 561.5f;
// One world y per row; the array length is kMaxPlayers, which caps the rows BuildRows may place.
constexpr std::array<float, ProfilesWindow::kMaxPlayers> kRowY = {343.0f, 391.0f, 436.0f, 482.0f, 530.0f, 580.0f};
constexpr float kHighlightWidth = 231.0f;
constexpr float kHighlightHeight = 46.0f;
// Off the panel until a row is chosen.
constexpr float kHighlightParkedX = -100.0f;
constexpr float kProfilesWindowButtonX = 775.0f;

struct WindowButton {
    int id;
    const char16_t* label;
    float y;
};
// Ids come from the window's constants (20 to 23), so they never meet the row ids 0 to 5.
constexpr WindowButton kProfilesWindowButtons[] = {
    {ProfilesWindow::kOkButton, u"TT_OK", 577.444f},
    {ProfilesWindow::kCancelButton, u"TT_CANCEL", 518.444f},
    {ProfilesWindow::kAddButton, u"TT_ADD", 346.444f},
    {ProfilesWindow::kDeleteButton, u"TT_DELETE", 405.444f},
};

// The name and delete dialogs open on a layer above this window's kGui.
constexpr int kNameDialogGui = 3;
constexpr int kDeleteQuestion = 0;
constexpr float kProfilesWindowCloseFadeSeconds = 0.3f;
constexpr float kProfilesWindowCloseRemoveSeconds = 0.28f;
constexpr float kProfilesWindowGiveBackSeconds = 0.3f;
constexpr float kProfilesWindowVeilCloseSeconds = 0.2f;

} // namespace

// indexAtOpening_ is read from CurrentUserIndex before anything changes it, so Cancel can go back
// to it.
ProfilesWindow::ProfilesWindow(ZuvoScene* owner, ProfileWindowListener* listener)
    : AnimSprite(owner), indexAtOpening_(CurrentUserIndex), listener_(listener)
{
    owner->SetGuiLayerCount(kGui);
    veil_ = CreateVeil(owner, kGui, kProfilesWindowVeilWidth, kProfilesWindowVeilHeight,
                       kProfilesWindowVeilFadeSeconds, EaseSineOut);
    ShowPanel(this, u"IMAGE_options_profileback", kProfilesWindowPanelX, kProfilesWindowPanelY,
              kProfilesWindowPanelWidth, kProfilesWindowPanelHeight, kGui, kProfilesWindowPanelFadeSeconds);

    const FPoint captionAt = WorldToLocal(kProfilesWindowCaptionX, kProfilesWindowCaptionY);
    CreateDialogText(owner, kGui, this, captionAt.x, captionAt.y, u"TT_CHANGE_PLAYER");
    for (const WindowButton& button : kProfilesWindowButtons) {
        const FPoint at = WorldToLocal(kProfilesWindowButtonX, button.y);
        buttons_.push_back(CreateDialogButton(this, at.x, at.y, button.label, this, button.id, kGui,
                                              ButtonWithText::kStyleYes));
    }
    // Parked at x -100 relative to the window until SelectRow moves it onto a row.
    highlight_ = new AnimSprite(owner);
    highlight_->SetImage(u"IMAGE_options_nameon", 0);
    highlight_->SetSize(kHighlightWidth, kHighlightHeight);
    highlight_->AddToScene(kGui);
    highlight_->AttachTo(this, false, true, true, true, kHighlightParkedX, 0.0f);
    BuildRows();
}

ButtonWithText* ProfilesWindow::GetButton(int buttonId) const
{
    for (ButtonWithText* button : buttons_)
        if (button->buttonId == buttonId)
            return button;
    return nullptr;
}

void ProfilesWindow::BuildRows()
{
    // Old rows go first, so a rebuild never stacks a second set of buttons.
    for (ButtonWithText* row : rows_)
        row->Remove();
    rows_.clear();
    playerCount_ = GetUserCount();
    selectedRow_ = CurrentUserIndex;
    UserList::Shared().Refresh();
    // Each row takes names_ by its index, so Names() must hold a name for every row shown.
    names_ = UserList::Shared().Names();
    // Players beyond six, made outside the game, have no place in the window.
    const int shown = std::min(playerCount_, kMaxPlayers);
    for (int row = 0; row < shown; ++row) {
        const FPoint at = WorldToLocal(kRowX, kRowY[static_cast<size_t>(row)]);
        ButtonWithText* button =
            CreateDialogButton(this, at.x, at.y, u"", this, row, kGui, ButtonWithText::kStyleName);
        button->label->SetText(names_[static_cast<size_t>(row)]);
        rows_.push_back(button);
    }
    // The rows were just created after the highlight, so it is raised again each rebuild to stay
    // visible over them.
    scene->BringToFront(highlight_);
    // A current index of -1, or one past the shown rows (seven players, current 6), leaves no row
    // chosen and the highlight where it was.
    if (selectedRow_ >= 0 && selectedRow_ < shown)
        SelectRow(selectedRow_);
    ButtonWithText* deleteButton = GetButton(kDeleteButton);
    // Example: one player disables Delete, six players disable Add, and two to five enable both.
    if (playerCount_ > 1)
        Enable(deleteButton);
    else
        Disable(deleteButton);
    ButtonWithText* addButton = GetButton(kAddButton);
    if (playerCount_ >= kMaxPlayers)
        Disable(addButton);
    else
        Enable(addButton);
}

void ProfilesWindow::SelectRow(int row)
{
    // The old row gets its own label colour back and takes presses again. In BuildRows it is the
    // same row as the new one, and the lines below then take presses away again.
    if (selectedRow_ >= 0 && selectedRow_ < static_cast<int>(rows_.size())) {
        ButtonWithText* previous = rows_[static_cast<size_t>(selectedRow_)];
        previous->label->SetColor(previous->labelColor);
        previous->EnableMouse(true);
    }
    ButtonWithText* chosen = rows_[static_cast<size_t>(row)];
    // The chosen row takes no presses, and its frame is reset because the press that chose it left
    // the pressed cell showing.
    chosen->EnableMouse(false);
    chosen->SetFrame(ButtonWithText::kFrameNormal);
    // The highlight copies the row's offsets; PlaceChild then puts it there.
    highlight_->relX = chosen->relX;
    highlight_->relY = chosen->relY;
    PlaceChild(this, highlight_);
    selectedRow_ = row;
}

void ProfilesWindow::OnButton(BaseGameObj* object)
{
    const auto* button = dynamic_cast<ButtonWithText*>(object);
    if (!button)
        return;
    switch (button->buttonId) {
    case kOkButton:
        SelectUser(selectedRow_);
        Close();
        break;
    case kCancelButton:
        // After the opening player was deleted, indexAtOpening_ is -1, and whoever is current now
        // stays.
        if (indexAtOpening_ >= 0)
            SelectUser(indexAtOpening_);
        Close();
        break;
    case kAddButton:
        new UserNameDlg(scene, kNameDialogGui, this, nullptr);
        break;
    case kDeleteButton:
        new YesNoDlg(scene, kNameDialogGui, kDeleteQuestion, this, u"TT_DELETE_PLAYER", u"TT_DEL_PLAYER_CONFRM",
                     u"TT_OK", u"TT_CANCEL");
        break;
    default:
        // Any other id is a row index; ids outside the rows are ignored.
        if (button->buttonId >= 0 && button->buttonId < static_cast<int>(rows_.size()))
            SelectRow(button->buttonId);
        break;
    }
}

void ProfilesWindow::OnYesNoAnswered(int dialogId, bool yes)
{
    if (dialogId != kDeleteQuestion || !yes)
        return;
    // The player current at opening is going, so Cancel must no longer return to it.
    if (selectedRow_ == indexAtOpening_)
        indexAtOpening_ = -1;
    // A player that cannot be chosen or deleted is told why where it fails.
    if (SelectUser(selectedRow_))
        DeleteCurrentUser();
    // Rebuilt whether or not the deletion went through, so rows, names and the Add and Delete
    // states follow the user files.
    BuildRows();
}

void ProfilesWindow::Close()
{
    // The user list is refreshed only when the chosen row differs from the player current at
    // opening.
    if (selectedRow_ != indexAtOpening_)
        UserList::Shared().Refresh();
    // Set before the fades, so presses during them show the pressed cell but reach no OnButton.
    done = true;
    FadeOutAndRemove(this, kProfilesWindowCloseFadeSeconds, EaseLinear, kProfilesWindowCloseRemoveSeconds);
    // The layers go back to 0 once the 0.3 s fade has run.
    scene->SetGuiLayerCountLater(0, kProfilesWindowGiveBackSeconds);
    FadeOutAndRemove(veil_, kProfilesWindowVeilCloseSeconds, EaseSineOut, kProfilesWindowVeilCloseSeconds);
    // The listener hears at once, not after the fade.
    if (listener_)
        listener_->OnProfileChanged();
}

} // namespace Zuvo
