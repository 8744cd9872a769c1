// The dialog kit: message and confirmation boxes are modal through the scene's GUI layers and give
// the scene back the count they found, one answer per dialog, the body measured on the third
// drawing, disabled buttons, and the pictures of the main menu's variant.

#include "menus/MainMenuScene.h"
#include "menus/dialogs/ButtonWithText.h"
#include "menus/dialogs/HelpDlg.h"
#include "menus/dialogs/InfoDlg.h"
#include "menus/dialogs/InfoDlgListener.h"
#include "menus/dialogs/YesNoDlg.h"
#include "menus/dialogs/YesNoDlgListener.h"
#include "objects/TextML.h"
#include "objects/VertexAnimObj.h"
#include "objects/VertexAnimationEntry.h"
#include "objects/VertexAnimationManager.h"
#include "tests/menus/MenuTestSupport.h"

#include <algorithm>
#include <iterator>
#include <list>

namespace {

using menutest::Journal;
using Zuvo::ButtonWithText;
using Zuvo::InfoDlg;
using Zuvo::YesNoDlg;

// Each callback of both listener interfaces becomes one journal line, such as "pressed 7" or
// "answered 4 yes". A test can then check the whole sequence of calls, order included, with a
// single comparison against a Journal.
class RecordingDialogListener : public Zuvo::InfoDlgListener, public Zuvo::YesNoDlgListener {
public:
    explicit RecordingDialogListener(Journal& journal) : journal_(journal) {}
    void OnInfoDlgButtonPressed(int id) override { journal_.push_back("pressed " + std::to_string(id)); }
    void OnInfoDlgClosed(int id) override { journal_.push_back("closed " + std::to_string(id)); }
    void OnYesNoAnswered(int id, bool yes) override { journal_.push_back(Answer("answered", id, yes)); }
    void OnYesNoClosed(int id, bool yes) override { journal_.push_back(Answer("closed", id, yes)); }

private:
    // Shared text for the two yes/no callbacks: the word, the id, then " yes" or " no". For
    // example, ("closed", 1, false) gives "closed 1 no".
    static std::string Answer(const char* what, int id, bool yes)
    {
        return std::string(what) + " " + std::to_string(id) + (yes ? " yes" : " no");
    }
    // Held by reference, so the journal must outlive this listener.
    Journal& journal_;
};

class DialogKitTest : public menutest::MenuFixture {
protected:
    Journal heard;
    // Members are built in declaration order, so heard already exists when listener binds its
    // reference to it.
    RecordingDialogListener listener{heard};
};

TEST_F(DialogKitTest, AnInfoBoxTakesTheSceneAndAnswersOnceThenGivesTheLayersBack)
{
    Zuvo::XmlScene* scene = AddScene();
    // The dialog goes to GUI layer 2 with id 7. The id is what the listener receives, hence
    // "pressed 7" below.
    auto* dialog = new InfoDlg(scene, 2, 7, &listener, u"TT_OPTIONS", u"TT_NAME_EXISTS", u"TT_OK", true, true, false);
    // The layer count is raised at construction, before any step, so lower layers stop taking
    // input at once.
    EXPECT_EQ(scene->GetGuiLayerCount(), 2);
    // Thirty steps let the fade-in finish: the window is fully opaque and the veil sits at half
    // alpha (128).
    app.steps(30);
    ASSERT_NE(dialog->GetButton(), nullptr);
    EXPECT_EQ(dialog->GetButton()->label->GetText(), u"OK");
    EXPECT_EQ(dialog->color.alpha, 255);
    EXPECT_EQ(dialog->GetVeil()->color.alpha, 128);

    // Two presses before the fade has ended: one answer.
    Click(scene, dialog->GetButton());
    // The dialog is already done after the first press, so this press adds no second "pressed 7".
    Click(scene, dialog->GetButton());
    EXPECT_EQ(heard, (Journal{"pressed 7"}));
    EXPECT_TRUE(dialog->done);
    // Ten steps into the fade-out, the close is not reported yet and layer 2 is still held. After
    // twenty more steps "closed 7" arrives and the count drops back to 0, the value the dialog
    // found.
    app.steps(10);
    EXPECT_EQ(heard, (Journal{"pressed 7"}));
    EXPECT_EQ(scene->GetGuiLayerCount(), 2);
    app.steps(20);
    EXPECT_EQ(heard, (Journal{"pressed 7", "closed 7"}));
    EXPECT_EQ(scene->GetGuiLayerCount(), 0);
    // Nothing of the dialog is left in the scene: window, button, label, body, caption, veil, blocker.
    for (int gui = 1; gui <= Zuvo::ZuvoScene::kGuiLayerCount; ++gui)
        EXPECT_TRUE(scene->GetGuiLayer(gui).empty()) << gui;
    // The message after << is evaluated only when the check fails, so front() is never read on an
    // empty list.
    EXPECT_TRUE(Boxes().empty()) << Boxes().front();
}

TEST_F(DialogKitTest, StackedDialogsGiveControlBackInReverseOrder)
{
    Zuvo::XmlScene* scene = AddScene();
    // Starting from 1 rather than 0 shows that each dialog restores the exact count it found, not
    // zero.
    scene->SetGuiLayerCount(1);
    auto* first = new YesNoDlg(scene, 2, 1, &listener, u"TT_EXIT", u"DLG_GO_TO_MAIN_MENU", u"TT_YES", u"TT_NO");
    app.steps(5);
    // The first box got five steps of its own. This one at layer 3 raises the count from 2 to 3,
    // and closing it gives 2 back, not 1.
    auto* second = new InfoDlg(scene, 3, 2, &listener, u"", u"TT_NAME_EXISTS", u"TT_OK", false, true, true);
    app.steps(30);
    EXPECT_EQ(scene->GetGuiLayerCount(), 3);

    // The box in layer 2 takes no press while the one above it is open.
    Click(scene, first->GetNoButton());
    EXPECT_TRUE(heard.empty());

    Click(scene, second->GetButton());
    app.steps(30);
    EXPECT_EQ(scene->GetGuiLayerCount(), 2);
    Click(scene, first->GetNoButton());
    app.steps(30);
    EXPECT_EQ(scene->GetGuiLayerCount(), 1);
    // The inner box's pair of calls completes before the outer box's answer, so control returns in
    // reverse order of opening.
    EXPECT_EQ(heard, (Journal{"pressed 2", "closed 2", "answered 1 no", "closed 1 no"}));
}

TEST_F(DialogKitTest, YesAndNoAreToldAtThePressAndAgainAfterTheFade)
{
    // Each pass uses a fresh scene and a cleared journal, so one answer's calls cannot leak into
    // the other.
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        heard.clear();
        Zuvo::XmlScene* scene = AddScene();
        // The yes and no buttons take any text keys. Here they are OK and Cancel, as the label
        // checks below show.
        auto* dialog = new YesNoDlg(scene, 1, 4, &listener, u"TT_DELETE_PLAYER", u"TT_DEL_PLAYER_CONFRM", u"TT_OK",
                                    u"TT_CANCEL");
        app.steps(10);
        EXPECT_EQ(dialog->GetYesButton()->label->GetText(), u"OK");
        EXPECT_EQ(dialog->GetNoButton()->label->GetText(), u"Cancel");
        Click(scene, yes ? dialog->GetYesButton() : dialog->GetNoButton());
        // The opposite button is pressed straight after, and it is ignored. Only the first answer
        // is told, and the close repeats that same answer.
        Click(scene, yes ? dialog->GetNoButton() : dialog->GetYesButton());
        app.steps(30);
        const std::string answer = yes ? " yes" : " no";
        EXPECT_EQ(heard, (Journal{"answered 4" + answer, "closed 4" + answer}));
        // The scene is taken out of the manager before deletion, so the manager keeps no pointer
        // to the freed scene.
        app.manager().RemoveWidget(scene);
        delete scene;
    }
}

TEST_F(DialogKitTest, TheBodyShowsFromTheThirdDrawingWithItsMeasuredHeight)
{
    Zuvo::XmlScene* scene = AddScene();
    // There is no listener here, so the dialog must work without one. An empty caption key is
    // passed, as the check at the end relies on.
    auto* dialog = new InfoDlg(scene, 1, 0, nullptr, u"", u"SMALL_RESOLUTION_TEXT", u"TT_OK", false, false, false);
    Zuvo::TextML* body = dialog->GetBody();
    // After two steps the body is still hidden. The third step shows it and sets its height to the
    // measured text height.
    app.steps(2);
    EXPECT_FALSE(body->visible);
    app.steps(1);
    EXPECT_TRUE(body->visible);
    const float measured = body->GetTextHeight();
    EXPECT_GT(measured, 0.0f);
    EXPECT_FLOAT_EQ(body->height, measured);

    // An empty caption key makes no caption: the only texts are the button's label and the body.
    EXPECT_EQ(menutest::ObjectsOf<Zuvo::Text>(*scene).size(), 2u);
}

TEST_F(DialogKitTest, ADisabledButtonIgnoresHoverAndPressAndShowsAGreyLabelUntilEnabled)
{
    Zuvo::XmlScene* scene = AddScene();
    // Only a caption and the button are used; the body key is empty.
    auto* dialog = new InfoDlg(scene, 1, 3, &listener, u"TT_OPTIONS", u"", u"TT_OK", false, false, false);
    app.steps(30);
    ButtonWithText* button = dialog->GetButton();
    // The label colour is saved so that re-enabling can be checked to restore exactly this colour.
    const Zuvo::Color ordinary = button->label->color;
    dialog->Disable(button);
    EXPECT_EQ(button->frame, ButtonWithText::kFrameDisabled);
    // A disabled button shows the disabled frame and the grey label {34, 33, 31, 255}.
    EXPECT_EQ(button->label->color, (Zuvo::Color{34, 33, 31, 255}));
    // Neither hover nor press moves the frame off the disabled one, and no "pressed" entry is
    // journalled.
    Hover(scene, button);
    Click(scene, button);
    EXPECT_EQ(button->frame, ButtonWithText::kFrameDisabled);
    EXPECT_TRUE(heard.empty());

    // Enable restores the normal frame and the saved colour. The next press reports the dialog's
    // id, 3.
    dialog->Enable(button);
    EXPECT_EQ(button->frame, ButtonWithText::kFrameNormal);
    EXPECT_EQ(button->label->color, ordinary);
    Click(scene, button);
    EXPECT_EQ(heard, (Journal{"pressed 3"}));
}

TEST_F(DialogKitTest, TheMainMenuGetsTheMenuVariantsOfTheBoxes)
{
    struct Case {
        bool mainMenu;
        const char16_t* info;
        const char16_t* confirm;
    };
    for (const Case& c : {Case{true, u"IMAGE_options_infoback_mm", u"IMAGE_options_confirmback_mm"},
                          Case{false, u"IMAGE_options_infoback", u"IMAGE_options_confirmback"}}) {
        // Show returns a MainMenuScene* and AddScene an XmlScene*. Casting one side to ZuvoScene*
        // gives the conditional a common pointer type.
        Zuvo::ZuvoScene* scene = c.mainMenu ? static_cast<Zuvo::ZuvoScene*>(Show(new Zuvo::MainMenuScene(&app))) : AddScene();
        auto* info = new InfoDlg(scene, 1, 0, nullptr, u"", u"", u"TT_OK", false, false, true);
        auto* confirm = new YesNoDlg(scene, 2, 0, nullptr, u"TT_EXIT", u"", u"TT_YES", u"TT_NO");
        // Only the box backgrounds differ between the two scenes, with a "_mm" suffix in the main
        // menu. The plain button's picture is the same in both.
        EXPECT_EQ(info->GetImageId(), c.info);
        EXPECT_EQ(confirm->GetImageId(), c.confirm);
        // The plain button has no label text.
        EXPECT_TRUE(info->GetButton()->label->GetText().empty());
        EXPECT_EQ(info->GetButton()->GetImageId(), u"IMAGE_options_button");
        app.manager().RemoveWidget(scene);
        delete scene;
    }
}

// The help window is a large picture with the plain button and no veil, and a looping vertex
// animation drawn over the picture where the animation stands, which goes with the window.
TEST_F(DialogKitTest, TheHelpWindowIsALargePictureWithThePlainButtonNoVeilAndItsAnimation)
{
    Zuvo::VertexAnimationManager animations;
    // The groups must be loaded before the dialog is built so that "help_Kalesa01" can be found.
    // The entry also gives the centre and size the animation is expected to take.
    animations.LoadAllGroups();
    const Zuvo::VertexAnimationEntry* entry = animations.GetAnimation(u"help_Kalesa01");
    ASSERT_NE(entry, nullptr);
    Zuvo::XmlScene* scene = AddScene();
    scene->SetGuiLayerCount(1);
    auto* help = new Zuvo::HelpDlg(scene, 2, u"", u"", u"");
    EXPECT_EQ(help->GetDialogId(), Zuvo::HelpDlg::kDialogId);
    EXPECT_EQ(help->GetImageId(), u"IMAGE_infohelp_help-back_f");
    // Unlike the info boxes, the help window has no veil, so GetVeil gives null.
    EXPECT_EQ(help->GetVeil(), nullptr);
    app.steps(5);
    // The button sits near the bottom of the large picture, inside it.
    ButtonWithText* button = help->GetButton();
    EXPECT_GT(button->y, help->y);
    EXPECT_LT(button->y + button->height / 2, help->y + help->height / 2);

    const std::list<Zuvo::BaseGameObj*>& layer = scene->GetGuiLayer(2);
    // The layer's list order is its drawing order. An animation placed after the window in the
    // list is therefore drawn over the picture.
    const auto window = std::find(layer.begin(), layer.end(), help);
    const auto found = std::find_if(layer.begin(), layer.end(), [](Zuvo::BaseGameObj* object) {
        auto* played = dynamic_cast<Zuvo::VertexAnimObj*>(object);
        return played && played->GetAnimationName() == u"help_Kalesa01";
    });
    ASSERT_NE(found, layer.end());
    EXPECT_GT(std::distance(window, found), 0) << "drawn over the picture";
    auto* animation = static_cast<Zuvo::VertexAnimObj*>(*found);
    // The animation is parented to the window, which is why it leaves the layer when the window
    // closes.
    EXPECT_EQ(animation->parent, help);
    EXPECT_TRUE(animation->playing);
    EXPECT_TRUE(animation->looped);
    // A frame above 0 after five steps shows that playback started by itself.
    EXPECT_GT(animation->frame, 0.0f);
    EXPECT_FLOAT_EQ(animation->x, entry->centreX);
    EXPECT_FLOAT_EQ(animation->y, entry->centreY);
    EXPECT_FLOAT_EQ(animation->width, entry->sizeX);
    EXPECT_FLOAT_EQ(animation->height, entry->sizeY);
    app.steps(150);
    EXPECT_TRUE(animation->playing) << "looped past its last frame";

    Click(scene, button);
    app.steps(30);
    // Closing restores the count of 1 set before the dialog opened.
    EXPECT_EQ(scene->GetGuiLayerCount(), 1);
    EXPECT_TRUE(scene->GetGuiLayer(2).empty()) << "the animation went with the window";
    EXPECT_TRUE(Boxes().empty()) << Boxes().front();
}

} // namespace
