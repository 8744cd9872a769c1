// The tutorial: the registry's order and save-slot bookkeeping, the arrow's aim, the text box with its
// skip button, the cover that swallows clicks, and the pieces a scene's hook puts up and takes down for
// one step.

#include "hud/tutorial/Tutorial.h"
#include "hud/tutorial/TutorialArrow.h"
#include "hud/tutorial/TutorialInfoDlg.h"
#include "hud/tutorial/TutorialListenerObj.h"
#include "hud/tutorial/TutorialReCover.h"
#include "hud/tutorial/TutorialStepPieces.h"
#include "menus/dialogs/ButtonWithText.h"
#include "objects/LeftClickListener.h"
#include "objects/Sprite.h"
#include "objects/TextML.h"
#include "tests/hud/HudFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Zuvo::Tutorial;

// Profile flags persist between tests, so every test starts and ends with no active step and all
// steps enabled.
class TutorialTest : public hudtest::HudFixture {
protected:
    TutorialTest() { Reset(); }
    ~TutorialTest() override { Reset(); }
    static void Reset()
    {
        Tutorial::ClearActiveSteps();
        for (int step = 0; step < Tutorial::kStepCount; ++step)
            Tutorial::EnableStep(step);
    }
};

// A listener outside any scene that writes what it hears under its name.
class NamedTutorialListener : public Tutorial::TutorialListener {
public:
    // Appends "<name> shown <step>" or "<name> closed <step>" to the shared vector, so the order
    // of calls across listeners can be checked.
    NamedTutorialListener(std::string name, std::vector<std::string>& heard) : name_(std::move(name)), heard_(heard) {}
    void OnStepShown(int step, std::string) override { heard_.push_back(name_ + " shown " + std::to_string(step)); }
    void OnStepClosed(int step) override { heard_.push_back(name_ + " closed " + std::to_string(step)); }

private:
    std::string name_;
    std::vector<std::string>& heard_;
};

TEST_F(TutorialTest, ListenersAreToldOnceEachInTheOrderOfTheirAddresses)
{
    std::vector<std::string> heard;
    // Array elements are at increasing addresses, so pair[0], named "low", has the lower address.
    NamedTutorialListener pair[2] = {{"low", heard}, {"high", heard}};
    // Added high first and low twice: the registry holds each once, ordered by address.
    Tutorial::AddListener(&pair[1]);
    Tutorial::AddListener(&pair[0]);
    Tutorial::AddListener(&pair[0]);
    // Showing an open step again, closing it twice, and closing step 9, which was never shown,
    // each add nothing. That leaves one show and one close per listener.
    Tutorial::ShowStep(7, "");
    Tutorial::ShowStep(7, "");
    Tutorial::CloseStep(7);
    Tutorial::CloseStep(7);
    Tutorial::CloseStep(9);
    EXPECT_EQ(heard, (std::vector<std::string>{"low shown 7", "high shown 7", "low closed 7", "high closed 7"}));
    // Removing the same listener twice is harmless, and afterwards neither listener is registered.
    Tutorial::RemoveListener(&pair[0]);
    Tutorial::RemoveListener(&pair[0]);
    Tutorial::RemoveListener(&pair[1]);
    EXPECT_FALSE(Tutorial::HasListener(&pair[1]));
}

TEST_F(TutorialTest, ANewSceneForgetsOpenStepsSilentlyAndMayShowThemAgain)
{
    std::vector<std::string> heard;
    NamedTutorialListener recorder("r", heard);
    Tutorial::AddListener(&recorder);
    Tutorial::ShowStep(3, "");
    // Clearing forgets step 3 without telling the listener or disabling it, so the next show is
    // heard again.
    Tutorial::ClearActiveSteps();
    EXPECT_FALSE(Tutorial::IsStepActive(3));
    EXPECT_FALSE(Tutorial::IsStepDisabled(3)) << "an interrupted step stays enabled";
    Tutorial::ShowStep(3, "");
    EXPECT_EQ(heard, (std::vector<std::string>{"r shown 3", "r shown 3"}));
    Tutorial::RemoveListener(&recorder);
}

TEST_F(TutorialTest, TheDisabledFlagIsTheProfilesGlobalKey)
{
    // Disabling writes 1 under a key made of "TUTORIAL_DISABLED_" and the step number. Writing the
    // key by hand changes the step's state just as well.
    Tutorial::DisableStep(16);
    EXPECT_EQ(Zuvo::GetGlobalInt(u"TUTORIAL_DISABLED_16", 0), 1);
    Zuvo::SetGlobalInt(u"TUTORIAL_DISABLED_16", 0);
    EXPECT_FALSE(Tutorial::IsStepDisabled(16));
    Zuvo::SetGlobalInt(u"TUTORIAL_DISABLED_16", 2);
    EXPECT_TRUE(Tutorial::IsStepDisabled(16)) << "any value but 0 disables";
    // Enabling writes 0. The default of 1 in the read proves the key was actually written.
    Tutorial::EnableStep(16);
    EXPECT_EQ(Zuvo::GetGlobalInt(u"TUTORIAL_DISABLED_16", 1), 0);
}

// The arrow turns along the line from its source and stops its tip short of the target by the offset;
// half its width lies between its centre and its tip.
TEST_F(TutorialTest, TheArrowAimsAlongTheLineAndStopsShortOfTheTarget)
{
    // The arrow's centre lies half its width behind its tip.
    constexpr float kHalf = Tutorial::TutorialArrow::kWidth / 2.0f;
    struct Case {
        const char* name;
        float fromX, fromY, toX, toY, tipOffset;
        float degrees, x, y;
    };
    // Take "up and right": dx = 300 and dy = -400, so the length is 500, the unit vector is (0.6,
    // -0.8) and the angle is atan2(-400, 300) = -53.13°. The centre lies 50 + kHalf back from the
    // target along that line. When the points coincide, the angle is 90° and the centre is the
    // target, whatever the offset.
    const Case cases[] = {
        {"rightwards", 0, 300, 500, 300, 0, 0.0f, 500 - kHalf, 300},
        {"leftwards", 500, 300, 0, 300, 0, 180.0f, kHalf, 300},
        {"down the screen", 400, 0, 400, 600, 0, 90.0f, 400, 600 - kHalf},
        {"up the screen", 400, 600, 400, 0, 0, -90.0f, 400, kHalf},
        {"up and right, short by 50", 0, 400, 300, 0, 50, -53.1301f, 300 - 0.6f * (50 + kHalf),
         0.8f * (50 + kHalf)},
        {"coinciding points", 326, 650, 326, 650, 50, 90.0f, 326, 650},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* arrow = new Tutorial::TutorialArrow(scene.get(), c.tipOffset, 0, 1, c.fromX, c.fromY, c.toX, c.toY);
        EXPECT_NEAR(arrow->rotation, c.degrees, 0.01f);
        EXPECT_NEAR(arrow->x, c.x, 0.01f);
        EXPECT_NEAR(arrow->y, c.y, 0.01f);
        EXPECT_FLOAT_EQ(arrow->height, Tutorial::TutorialArrow::kHeight);
        EXPECT_EQ(arrow->layer, 1);
        EXPECT_EQ(arrow->color.alpha, 255);
    }
}

TEST_F(TutorialTest, AnArrowFollowsItsMovingTargetEveryFrame)
{
    // The target is an ordinary object on the HUD layer, moved after the arrow is aimed.
    auto* target = new Zuvo::BaseGameObj(scene.get());
    target->AddToScene(Zuvo::ZuvoScene::kHudLayer);
    target->SetPos(592.0f, 641.0f);
    auto* arrow = new Tutorial::TutorialArrow(scene.get(), 0.0f, 4, 0, 592.0f, 300.0f, 592.0f, 641.0f);
    Tutorial::TutorialArrow::SetFollowTarget(arrow, target);
    scene->FlushQueues();
    // The target moves to the source's height, so the re-aimed arrow points straight right and its
    // centre is kHalf short of x = 892.
    target->SetPos(892.0f, 300.0f);
    Run(0.01f);
    EXPECT_FLOAT_EQ(arrow->toX, 892.0f);
    EXPECT_FLOAT_EQ(arrow->toY, 300.0f);
    EXPECT_NEAR(arrow->rotation, 0.0f, 0.01f);
    EXPECT_NEAR(arrow->x, 892.0f - Tutorial::TutorialArrow::kWidth / 2.0f, 0.01f);
    // With a null target the arrow stops following and keeps its last aim.
    Tutorial::TutorialArrow::SetFollowTarget(arrow, nullptr);
    target->SetPos(0.0f, 0.0f);
    Run(0.01f);
    EXPECT_FLOAT_EQ(arrow->toX, 892.0f) << "no longer following";
}

TEST_F(TutorialTest, TheTextBoxShowsItsBodyOnItsThirdDrawingMeasuredToTheText)
{
    // Building the box must leave the text snapping setting as it found it.
    const bool snapping = Zuvo::Text::GetPixelSnapping();
    auto* box = new Tutorial::TutorialInfoDlg(scene.get(), 640.29f, 300.0f, u"BB_TWO", u"BB_ONE", 0, 1);
    EXPECT_EQ(Zuvo::Text::GetPixelSnapping(), snapping) << "the snapping default comes back";
    scene->FlushQueues();
    EXPECT_EQ(box->GetImageId(), u"IMAGE_helpsmall");
    // The box is 413 by 252, and the skip button is centred horizontally on the box's x of 640.29.
    EXPECT_NEAR(box->width, 413.0f, 0.01f);
    EXPECT_NEAR(box->height, 252.0f, 0.01f);
    Zuvo::ButtonWithText* skip = box->GetSkipButton();
    EXPECT_EQ(skip->GetImageId(), u"IMAGE_skipTutorial");
    EXPECT_NEAR(skip->x, 640.29f, 0.01f);
    EXPECT_NEAR(skip->y, 450.0f, 0.01f);
    EXPECT_EQ(skip->GetId(), "TT_SKIP_TUTORIAL_BTN");
    EXPECT_EQ(box->GetCaption()->GetText(), u"One remark");
    EXPECT_EQ(box->GetCaption()->color, (Zuvo::Color{62, 42, 15, 255}));
    Zuvo::TextML* body = box->bodyText;
    EXPECT_EQ(body->GetText(), u"Another remark");
    // Before any drawing, the body's height is a fixed 163.
    EXPECT_FLOAT_EQ(body->height, 163.0f);
    // The skip button lies above the box, so a click on it reaches it.
    EXPECT_TRUE(scene->IsAbove(skip, box));

    // The body stays hidden through the first two drawings and appears on the third. Its height
    // then equals its measured text height.
    for (int drawing = 1; drawing <= 2; ++drawing) {
        scene->Draw(&graphics);
        EXPECT_FALSE(body->visible) << drawing;
    }
    scene->Draw(&graphics);
    EXPECT_TRUE(body->visible);
    EXPECT_FLOAT_EQ(body->height, body->GetTextHeight());
    EXPECT_GT(body->height, 0.0f);
}

// A hook as the scenes write them: it puts up its step's pieces while the step is open.
class PiecesHook : public Tutorial::TutorialListenerObj {
public:
    PiecesHook(Zuvo::ZuvoScene* owner, Zuvo::TutorialStepLayout layout, Zuvo::BaseGameObj* target,
               Zuvo::BaseGameObj* hintButton)
        : TutorialListenerObj(owner), layout_(std::move(layout)), target_(target), hintButton_(hintButton)
    {
    }
    void OnStepShown(int step, std::string) override
    {
        if (step == layout_.step)
            pieces.Show(scene, layout_, target_, hintButton_);
    }
    void OnStepClosed(int step) override
    {
        if (step == layout_.step)
            pieces.Close();
    }
    // Public so the tests can check whether the pieces are up, and inspect the arrows and dialog
    // they made.
    Zuvo::TutorialStepPieces pieces;

private:
    Zuvo::TutorialStepLayout layout_;
    Zuvo::BaseGameObj* target_;
    Zuvo::BaseGameObj* hintButton_;
};

// Counts the left clicks it hears.
class ClickCounter : public Zuvo::LeftClickListener {
public:
    // Counts only left button-downs; one counter is shared by the character, the door and the hint
    // button.
    void OnLeftButtonDown(Zuvo::BaseGameObj*, float, float) override { ++clicks; }
    int clicks = 0;
};

class TutorialStepTest : public TutorialTest {
protected:
    TutorialStepTest()
    {
        // The character and the door are both on layer 3, so only the tutorial's raising tells
        // them apart. The hint button is placed on layer 0 and then added to the HUD layer.
        character = AddPicture(860.24f, 383.0f, 3);
        door = AddPicture(300.0f, 383.0f, 3);
        hintButton = AddPicture(1100.0f, 700.0f, 0);
        hintButton->AddToScene(Zuvo::ZuvoScene::kHudLayer);
        hook = new PiecesHook(scene.get(), kStep0, character, hintButton);
        scene->FlushQueues();
    }
    // Pictures on layer 0 are not added to scene layer 0 here, so the caller decides where they
    // go.
    Zuvo::Sprite* AddPicture(float x, float y, int layer)
    {
        auto* picture = new Zuvo::Sprite(scene.get());
        picture->SetImage(u"IMAGE_FG_BLACK", 0);
        picture->Place(layer, x, y, 200.0f, 200.0f);
        if (layer != 0)
            picture->AddToScene(0);
        picture->SetMouseListener(&counter);
        return picture;
    }

    // The first step of the game's tutorial: the character, a cover on layer 1, one arrow.
    const Zuvo::TutorialStepLayout kStep0{0, 0, 1, 469.65f, 219.0f, 0, 1, u"BB_TWO", {{469.65f, 219.0f, 860.24f, 383.0f, 0, 1}}};
    ClickCounter counter;
    Zuvo::Sprite* character = nullptr;
    Zuvo::Sprite* door = nullptr;
    Zuvo::Sprite* hintButton = nullptr;
    PiecesHook* hook = nullptr;
};

TEST_F(TutorialStepTest, WhileAStepIsOpenOnlyItsTargetAnswersAndClosingDisablesIt)
{
    // Showing step 0 raises the character to layer 0, above the cover on layer 1. It also turns
    // off the hint button and puts up one arrow aimed at the character.
    Tutorial::ShowStep(0, "");
    scene->FlushQueues();
    const Zuvo::TutorialStepPieces& pieces = hook->pieces;
    ASSERT_TRUE(pieces.IsUp());
    EXPECT_EQ(character->layer, 0) << "raised above the cover";
    EXPECT_FALSE(hintButton->IsMouseEnabled());
    ASSERT_EQ(pieces.GetArrows().size(), 1u);
    EXPECT_FLOAT_EQ(pieces.GetArrows()[0]->toX, 860.24f);
    EXPECT_EQ(pieces.GetDialog()->GetCaption()->textKey, u"TT_TUTORIAL_DLG_CAPTION");
    EXPECT_FLOAT_EQ(pieces.GetDialog()->x, 469.65f);

    // The door stays under the cover, so its click is swallowed. The raised character at (900,
    // 420) gets the next one.
    ClickAt(300.0f, 383.0f);
    EXPECT_EQ(counter.clicks, 0) << "the cover swallows the click on the door";
    ClickAt(900.0f, 420.0f);
    EXPECT_EQ(counter.clicks, 1) << "the raised character answers";

    // Closing puts the character back on layer 3, turns the hint button on and disables step 0.
    // Showing it again then does nothing.
    Tutorial::CloseStep(0);
    scene->FlushQueues();
    EXPECT_FALSE(pieces.IsUp());
    EXPECT_EQ(character->layer, 3);
    EXPECT_TRUE(hintButton->IsMouseEnabled());
    EXPECT_TRUE(Tutorial::IsStepDisabled(0));
    ClickAt(300.0f, 383.0f);
    EXPECT_EQ(counter.clicks, 2) << "the door answers again";
    Tutorial::ShowStep(0, "");
    EXPECT_FALSE(pieces.IsUp()) << "a closed step is not shown again";
}

TEST_F(TutorialStepTest, TheSkipButtonDisablesEveryStepAndTheHookTakesItsPiecesDown)
{
    Tutorial::ShowStep(0, "");
    scene->FlushQueues();
    Zuvo::ButtonWithText* skip = hook->pieces.GetDialog()->GetSkipButton();
    // A real click on the skip button closes step 0 and disables every step. The hook takes the
    // pieces down, and the box and its button leave the scene.
    ClickAt(skip->x, skip->y);
    EXPECT_FALSE(hook->pieces.IsUp());
    EXPECT_FALSE(Tutorial::IsStepActive(0));
    for (int step = 0; step < Tutorial::kStepCount; ++step)
        EXPECT_TRUE(Tutorial::IsStepDisabled(step)) << step;
    scene->FlushQueues();
    for (Zuvo::BaseGameObj* object : scene->GetSceneObjects())
        EXPECT_EQ(dynamic_cast<Zuvo::ButtonWithText*>(object), nullptr) << "the box went with its button";
}

} // namespace
