// The players window and the name entry on real profile files in a per-user folder of the test's
// own: adding, choosing, deleting and cancelling, the rules for a new name, and the first-player
// form.

#include "app/Folders.h"
#include "app/KInput.h"
#include "app/TextTools.h"
#include "app/UserAccounts.h"
#include "hud/SimpleTextEdit.h"
#include "menus/dialogs/ButtonWithText.h"
#include "menus/dialogs/InfoDlg.h"
#include "menus/dialogs/ProfileWindowListener.h"
#include "menus/dialogs/ProfilesWindow.h"
#include "menus/dialogs/UserNameDlg.h"
#include "menus/dialogs/UserNameDlgListener.h"
#include "menus/dialogs/YesNoDlg.h"
#include "objects/Text.h"
#include "platform/PathResolver.h"
#include "tests/menus/MenuTestSupport.h"

namespace {

using menutest::FindObject;
using Zuvo::ButtonWithText;
using Zuvo::ProfilesWindow;
using Zuvo::UserNameDlg;

// Plays the owner of both the window and the name form: each OnProfileChanged call adds one to
// changes, and each name handed on is kept in order, so a test reads after its clicks how often
// and with what it was called.
class RecordingOpener : public Zuvo::ProfileWindowListener, public Zuvo::UserNameDlgListener {
public:
    void OnProfileChanged() override { ++changes; }
    void OnNewPlayerName(const std::u16string& name) override { names.push_back(name); }

    int changes = 0;
    std::vector<std::u16string> names;
};

class ProfilesWindowTest : public menutest::MenuFixture {
protected:
    ProfilesWindowTest()
    {
        // CurrentUserIndex is a global that outlives a test, so each test starts with no current
        // player, and the destructor clears it again so a choice made here cannot reach the next
        // test.
        Zuvo::CurrentUserIndex = -1;
        scene = AddScene();
    }
    ~ProfilesWindowTest() override { Zuvo::CurrentUserIndex = -1; }

    void AddPlayers(std::initializer_list<const char16_t*> names)
    {
        // ASSERT_TRUE in a void helper leaves only the helper, so a failed add fails the test but
        // the test goes on with fewer players.
        for (const char16_t* name : names)
            ASSERT_TRUE(Zuvo::AddUser(name));
    }
    ProfilesWindow* Open()
    {
        auto* window = new ProfilesWindow(scene, &opener);
        // Forty frames run before the window is handed back, so the test's first click reaches a
        // window that has already been stepped.
        app.steps(40);
        return window;
    }
    void Type(const std::u16string& text)
    {
        // Each UTF-16 unit goes to the scene as one KeyChar, so control characters such as
        // backspace, tab and return in a string arrive as typed keys.
        for (char16_t c : text)
            scene->KeyChar(c);
    }
    // Add, the name typed, OK, and the frames for the name dialog to go.
    UserNameDlg* AddThroughWindow(ProfilesWindow* window, const std::u16string& name)
    {
        Click(scene, window->GetButton(ProfilesWindow::kAddButton));
        app.steps(40);
        auto* dialog = FindObject<UserNameDlg>(*scene);
        // EXPECT rather than ASSERT because gtest's ASSERT macros can only return from void
        // functions; the null return lets the caller assert instead.
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return nullptr;
        Type(name);
        Click(scene, dialog->GetOkButton());
        app.steps(40);
        return dialog;
    }
    std::vector<std::u16string> RowNames(const ProfilesWindow* window) const
    {
        std::vector<std::u16string> names;
        // Reads the labels in row order, so the result is the list as the window shows it.
        for (const ButtonWithText* row : window->GetRows())
            names.push_back(row->label->GetText());
        return names;
    }
    std::u16string NameOnDisk(int user) const
    {
        std::u16string name;
        // Reads the name from the user's file rather than from the window, so the test checks what
        // was written.
        Zuvo::ReadUserNameFromFile(Zuvo::GetUserFilePath(user), name);
        return name;
    }

    RecordingOpener opener;
    Zuvo::XmlScene* scene;
};

TEST_F(ProfilesWindowTest, AddingAPlayerWritesItsFileMakesItCurrentAndListsIt)
{
    AddPlayers({u"Ann"});
    ProfilesWindow* window = Open();
    EXPECT_EQ(scene->GetGuiLayerCount(), ProfilesWindow::kGui);
    EXPECT_EQ(RowNames(window), (std::vector<std::u16string>{u"Ann"}));
    // With a single player the delete button is disabled.
    EXPECT_TRUE(window->GetButton(ProfilesWindow::kDeleteButton)->disabled);

    // Leading and trailing spaces are trimmed and the inner space is kept: "  Bob Lee " is stored
    // as "Bob Lee".
    UserNameDlg* dialog = AddThroughWindow(window, u"  Bob Lee ");
    ASSERT_NE(dialog, nullptr);
    // The dialog has gone and given the window its layer back.
    EXPECT_EQ(FindObject<UserNameDlg>(*scene), nullptr);
    EXPECT_EQ(scene->GetGuiLayerCount(), ProfilesWindow::kGui);
    EXPECT_EQ(Zuvo::GetUserCount(), 2);
    EXPECT_EQ(NameOnDisk(1), u"Bob Lee");
    EXPECT_EQ(Zuvo::CurrentUserIndex, 1);
    EXPECT_EQ(RowNames(window), (std::vector<std::u16string>{u"Ann", u"Bob Lee"}));
    EXPECT_EQ(window->GetSelectedRow(), 1);
    EXPECT_FALSE(window->GetButton(ProfilesWindow::kDeleteButton)->disabled);
    // gtest evaluates the streamed message only when the check fails, so front() is never called
    // on an empty list.
    EXPECT_TRUE(Boxes().empty()) << Boxes().front();
}

TEST_F(ProfilesWindowTest, TheNameFieldRefusesWhatANameCannotHold)
{
    struct Case {
        const char16_t* typed;
        const char16_t* field;
    };
    // Each case pairs the keys typed with the text the field keeps; for example, thirteen letters
    // leave the first twelve.
    const Case cases[] = {
        {u"ABCDEFGHIJKLM", u"ABCDEFGHIJKL"}, // twelve characters at most
        {u"a|b", u"ab"},                    // never the caret's character
        {u"Zo\u4E2De", u"Zoe"},             // nor one the name font lacks
        {u"Jo\bim", u"Jim"},                // backspace deletes
        {u"\bA", u"A"},                     // backspace with nothing before the caret does nothing
        {u"\u00C9lise\t\r", u"\u00C9lise"}, // tab and return have no glyph either
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Zuvo::NarrowString(c.typed));
        // The form is built directly on layer 1 with no window behind it, so only its field's
        // filtering is under test.
        auto* dialog = new UserNameDlg(scene, 1, nullptr, &opener);
        Type(c.typed);
        EXPECT_EQ(dialog->GetField()->GetText(), c.field);
        // The dialog, its field and its key listening are removed by hand, and one frame runs, so
        // the next case's keys reach only the new dialog.
        dialog->Remove();
        dialog->GetField()->Remove();
        scene->RemoveKeyListener(dialog);
        app.steps(1);
    }
}

TEST_F(ProfilesWindowTest, BlankAndDuplicateNamesAddNoPlayer)
{
    AddPlayers({u"Ann"});
    ProfilesWindow* window = Open();
    // An empty name and a name of spaces only are both refused.
    for (const char16_t* refused : {u"", u"    "}) {
        SCOPED_TRACE(Zuvo::NarrowString(refused));
        Click(scene, window->GetButton(ProfilesWindow::kAddButton));
        app.steps(40);
        auto* dialog = FindObject<UserNameDlg>(*scene);
        ASSERT_NE(dialog, nullptr);
        Type(refused);
        Click(scene, dialog->GetOkButton());
        app.steps(40);
        // Still open, nothing written.
        EXPECT_FALSE(dialog->IsClosing());
        EXPECT_EQ(Zuvo::GetUserCount(), 1);
        Click(scene, dialog->GetCancelButton());
        app.steps(40);
        EXPECT_EQ(FindObject<UserNameDlg>(*scene), nullptr);
        EXPECT_EQ(scene->GetGuiLayerCount(), ProfilesWindow::kGui);
    }

    // A name that differs only in letter case: a notice over the dialog, which stays for another try.
    Click(scene, window->GetButton(ProfilesWindow::kAddButton));
    app.steps(40);
    auto* dialog = FindObject<UserNameDlg>(*scene);
    ASSERT_NE(dialog, nullptr);
    // "aNN" differs from "Ann" only in letter case, which counts as a duplicate.
    Type(u"aNN");
    Click(scene, dialog->GetOkButton());
    app.steps(40);
    auto* notice = FindObject<Zuvo::InfoDlg>(*scene);
    ASSERT_NE(notice, nullptr);
    // The notice takes a layer above the dialog's three, and the dialog's field is hidden while it
    // shows.
    EXPECT_EQ(scene->GetGuiLayerCount(), 4);
    EXPECT_FALSE(dialog->GetField()->visible);
    EXPECT_EQ(Zuvo::GetUserCount(), 1);
    Click(scene, notice->GetButton());
    app.steps(40);
    EXPECT_EQ(scene->GetGuiLayerCount(), 3);
    EXPECT_TRUE(dialog->GetField()->visible);
    // After the notice the dialog is fully opaque again.
    EXPECT_EQ(dialog->color.alpha, 255);
    // The field has the keyboard again: a changed name is taken.
    Type(u"e");
    // Releasing return acts as OK, so "aNNe" is added as the second player.
    dialog->OnKeyUp(K_KEY_RETURN);
    app.steps(40);
    EXPECT_EQ(Zuvo::GetUserCount(), 2);
    EXPECT_EQ(NameOnDisk(1), u"aNNe");
}

TEST_F(ProfilesWindowTest, OkMakesTheChosenPlayerCurrentAndCancelKeepsTheOneAtOpening)
{
    AddPlayers({u"Ann", u"Bob", u"Cy"});
    // Bob, at index 1, is current when the window opens; the loop runs Cancel first and then OK.
    ASSERT_TRUE(Zuvo::SelectUser(1));
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        ProfilesWindow* window = Open();
        EXPECT_EQ(window->GetSelectedRow(), 1);
        // The selected row is not mouse-enabled; choosing row 2 moves the highlight there and
        // re-enables row 1.
        EXPECT_FALSE(window->GetRows()[1]->IsMouseEnabled());
        Click(scene, window->GetRows()[2]);
        EXPECT_EQ(window->GetSelectedRow(), 2);
        EXPECT_FLOAT_EQ(window->GetHighlight()->y, window->GetRows()[2]->y);
        EXPECT_TRUE(window->GetRows()[1]->IsMouseEnabled());
        // Choosing a row does not change the current player until OK or Cancel.
        EXPECT_EQ(Zuvo::CurrentUserIndex, 1);
        Click(scene, window->GetButton(ok ? ProfilesWindow::kOkButton : ProfilesWindow::kCancelButton));
        app.steps(40);
        EXPECT_EQ(Zuvo::CurrentUserIndex, ok ? 2 : 1);
        EXPECT_EQ(Zuvo::GetCurrentUserName(), ok ? u"Cy" : u"Bob");
        EXPECT_EQ(scene->GetGuiLayerCount(), 0);
        EXPECT_EQ(FindObject<ProfilesWindow>(*scene), nullptr);
    }
    // Two closings, one with Cancel and one with OK, make two OnProfileChanged calls in all.
    EXPECT_EQ(opener.changes, 2);
}

TEST_F(ProfilesWindowTest, DeletingThePlayerOfTheOpeningAndCancellingKeepsThePlayerTheDeleteLeft)
{
    AddPlayers({u"Ann", u"Bob", u"Cy"});
    ASSERT_TRUE(Zuvo::SelectUser(1));
    ProfilesWindow* window = Open();
    // Deletes the selected player, Bob, who was current at opening.
    Click(scene, window->GetButton(ProfilesWindow::kDeleteButton));
    app.steps(40);
    auto* question = FindObject<Zuvo::YesNoDlg>(*scene);
    ASSERT_NE(question, nullptr);
    Click(scene, question->GetYesButton());
    app.steps(40);
    EXPECT_EQ(Zuvo::GetUserCount(), 2);
    // The files close up after the delete: Cy moves from slot 2 to slot 1, and slot 2's file is
    // removed.
    EXPECT_EQ(NameOnDisk(0), u"Ann");
    EXPECT_EQ(NameOnDisk(1), u"Cy");
    EXPECT_FALSE(Zuvo::FileExists(platform::PathFromWide(Zuvo::GetUserFilePath(2))));
    EXPECT_EQ(RowNames(window), (std::vector<std::u16string>{u"Ann", u"Cy"}));
    // Once the player the window opened on is deleted, the opening index is -1, so Cancel has no
    // player to restore.
    EXPECT_EQ(window->GetIndexAtOpening(), -1);

    Click(scene, window->GetButton(ProfilesWindow::kCancelButton));
    app.steps(40);
    // Cancel leaves index 1, which now holds Cy.
    EXPECT_EQ(Zuvo::CurrentUserIndex, 1);
    EXPECT_EQ(Zuvo::GetCurrentUserName(), u"Cy");
    EXPECT_TRUE(Boxes().empty()) << Boxes().front();
}

TEST_F(ProfilesWindowTest, DeleteNeedsASecondPlayerAndAddStopsAtSix)
{
    AddPlayers({u"P1", u"P2", u"P3", u"P4", u"P5"});
    ProfilesWindow* window = Open();
    EXPECT_FALSE(window->GetButton(ProfilesWindow::kAddButton)->disabled);
    // The sixth player is added through the window, after which Add is disabled and a click on it
    // opens no dialog.
    AddThroughWindow(window, u"P6");
    EXPECT_EQ(window->GetRows().size(), 6u);
    ButtonWithText* add = window->GetButton(ProfilesWindow::kAddButton);
    EXPECT_TRUE(add->disabled);
    Click(scene, add);
    app.steps(5);
    EXPECT_EQ(FindObject<UserNameDlg>(*scene), nullptr);

    // A "no" to the delete question keeps everyone.
    Click(scene, window->GetButton(ProfilesWindow::kDeleteButton));
    app.steps(40);
    Click(scene, FindObject<Zuvo::YesNoDlg>(*scene)->GetNoButton());
    app.steps(40);
    EXPECT_EQ(Zuvo::GetUserCount(), 6);
}

// Asked as an edit listener the window allows every edit, even with a single player, whom Delete
// cannot remove: its buttons alone keep the count between one and six.
TEST_F(ProfilesWindowTest, AsAnEditListenerTheWindowAllowsEveryEdit)
{
    AddPlayers({u"P1"});
    // Only one player exists, yet every edit is allowed.
    const Zuvo::EditListener& editor = *Open();
    EXPECT_TRUE(editor.MayAddEntry());
    EXPECT_TRUE(editor.MayRemoveEntry());
    EXPECT_TRUE(editor.MayChangeEntry());
}

TEST_F(ProfilesWindowTest, TheFirstPlayerFormHandsTheNameOnAndCannotBeCancelled)
{
    // With no players the form opens on layer 1 as the first-player form.
    auto* dialog = new UserNameDlg(scene, 1, nullptr, &opener);
    app.steps(40);
    EXPECT_EQ(scene->GetGuiLayerCount(), 1);
    // Neither Escape nor Cancel closes it.
    dialog->OnKeyUp(K_KEY_ESCAPE);
    Click(scene, dialog->GetCancelButton());
    app.steps(40);
    EXPECT_FALSE(dialog->IsClosing());
    EXPECT_EQ(scene->GetGuiLayerCount(), 1);

    Type(u" Dee ");
    Click(scene, dialog->GetOkButton());
    // The trimmed name reaches the listener at the OK click, before any frame runs; the form
    // closes over the next frames.
    EXPECT_EQ(opener.names, (std::vector<std::u16string>{u"Dee"}));
    app.steps(40);
    EXPECT_EQ(scene->GetGuiLayerCount(), 0);
    EXPECT_EQ(FindObject<UserNameDlg>(*scene), nullptr);
    // The opener creates the player; the form writes nothing itself.
    EXPECT_EQ(Zuvo::GetUserCount(), 0);
}

} // namespace
