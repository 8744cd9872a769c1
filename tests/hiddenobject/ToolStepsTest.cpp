// The tool steps on a small scene of one chain: the tool dropped on the box plays the opening
// animation (the scene locked meanwhile) and frees the boxed object. Its picture at load follows the
// step key alone; bare clicks on the box answer with the scene's remark; a hint chosen on an object
// that waits for a step points at the step and at the tool.

#include "hiddenobject/toolsteps/ToolSteps.h"
#include "hud/HoMsg.h"
#include "objects/TextML.h"
#include "objects/VertexAnimObj.h"
#include "objects/VertexAnimationManager.h"
#include "scene/DreamInteractiveObjExt.h"
#include "scene/MotionCatcher.h"
#include "tests/hiddenobject/HiddenSceneFixture.h"
#include "tests/objects/VertexAnimationTestFiles.h"

#include <gtest/gtest.h>

namespace {

using hotest::Item;
using hotest::kBoxed;
using Zuvo::HintSpot;
using Zuvo::ToolSteps;

constexpr char16_t kOpened[] = u"isBoxOpened";
constexpr char16_t kPolished[] = u"isBoxPolished";
constexpr char kTool[] = "HO-Test_tool_a";
constexpr char kCatcher[] = "CATCHER_box";
constexpr char kAnimation[] = "Open_VAO";
constexpr int kMarker = -210;
constexpr float kToolFade = 0.3f;

// A scene of one chain built on the tool steps, as the scene classes build theirs.
class BoxScene : public Zuvo::HidenSceneBase {
public:
    using HidenSceneBase::HidenSceneBase;

    static constexpr Zuvo::CatcherRemark kRemarks[] = {{kCatcher, u"BB_TEST_BOX"}};

    void OnSceneLoaded() override
    {
        HidenSceneBase::OnSceneLoaded();
        tool = steps.AddTool(kTool, kCatcher, "HO-Test_tool_s");
        ApplyBoxState();
    }
    void ApplyBoxState()
    {
        if (ToolSteps::IsDone(kOpened))
            steps.ShowDone(tool, kCatcher, {kBoxed.c_str()});
    }
    void OnUsedOnTarget(Zuvo::DreamInteractiveObj* item) override
    {
        if (item == tool)
            steps.PlayStep(tool, kToolFade, kAnimation, {kMarker}, "misc/click");
    }
    void OnVaoMarkerEnter(Zuvo::VertexAnimObj* animation, Zuvo::VertexAnimObj::Marker*, int markerId, int) override
    {
        markers.push_back(GetObjectId(animation) + " " + std::to_string(markerId));
    }
    void OnVaoFinished(Zuvo::VertexAnimObj* animation) override
    {
        if (GetObjectId(animation) != kAnimation)
            return;
        steps.Unlock();
        ToolSteps::MarkDone(kOpened);
        ApplyBoxState();
    }
    void OnCatcherAction(const std::string& id, bool) override { ToolSteps::AnswerBareClick(id, kRemarks); }

    ToolSteps steps{*this};
    Zuvo::DreamInteractiveObjExt* tool = nullptr;
    std::vector<std::string> markers;
};

class ToolStepsTest : public hotest::HiddenSceneFixture {
protected:
    ToolStepsTest()
    {
        // Ten frames at 10 fps; the marker triangle carries -210 in frames 4 and 5.
        vaotest::CompileSource(program, std::string("Res/Scenes/") + hotest::kSceneKey + "/VAO", "open",
                               vaotest::MarkerSource(10, 10, [](int f) { return f == 4 || f == 5 ? kMarker : -1500; }));
        vaotest::WritePicture(program, std::string("Res/Scenes/") + hotest::kSceneKey + "/VAO/textures/mark.png", 4,
                              4, KImage::pixel(200, 0, 0, 255));
        WriteScene(hotest::kSceneKey,
                   SceneElements() + Element("Picture", "HO-Test_tool_s", 1150.0f, 530.0f) +
                       "  <VertexAnimObj id=\"Open_VAO\" animName=\"open\" pos=\"1000 600\" layer=\"4\"/>\n");
        program.write("res/tool_strings.xml", "<Stringlist lang=\"en\">\n"
                                              "  <Text id=\"BB_TEST_BOX\">The box is shut tight.</Text>\n"
                                              "</Stringlist>\n");
        EXPECT_TRUE(app->GetStringManager()->Load(u"res/tool_strings.xml", true));
        // Keys written before a load go where the scene reads them.
        Zuvo::SetCurrentSceneKey(hotest::kSceneKey);
    }

    // The scene goes while its animations are still there.
    ~ToolStepsTest() override { scene.reset(); }

    BoxScene& LoadBoxScene()
    {
        scene.reset();
        auto* box = new BoxScene(app.get(), hotest::kBackScene);
        scene.reset(box);
        box->SetSceneName(hotest::kSceneKey);
        box->SetRequiredList({hotest::kReward, kBoxed, Item(1), Item(2), Item(3), Item(4), Item(5), Item(6), Item(7),
                              Item(8), Item(9), Item(10)});
        box->Load(hotest::kSceneKey);
        box->FlushQueues();
        return *box;
    }
    Zuvo::MotionCatcher* Catcher() const { return scene->FindMotionCatcher(kCatcher); }
    std::u16string Remark() const { return Zuvo::HoMsg::GetInstance()->GetText()->GetText(); }

    Zuvo::VertexAnimationManager manager;
};

// The picture at load follows the step key alone.
TEST_F(ToolStepsTest, ALoadShowsTheChainAsItsKeySaysWithoutAnimation)
{
    struct Case {
        bool opened;
        int toolAlpha;
        bool toolTakesMouse;
        bool catcherOff;
        bool boxedShut;
    };
    const Case cases[] = {{false, 255, true, false, true}, {true, 0, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened ? "step done" : "step to do");
        Zuvo::Profile::GetInstance()->Clear();
        if (c.opened)
            Zuvo::SetSceneBool(kOpened, true);
        BoxScene& box = LoadBoxScene();
        ASSERT_NE(box.tool, nullptr);
        EXPECT_EQ(box.steps.FindTool(kTool), box.tool);
        EXPECT_EQ(box.steps.FindTool("HO-Test_other_a"), nullptr);
        EXPECT_EQ(box.tool->color.alpha, c.toolAlpha) << "no fade at load";
        EXPECT_EQ(box.tool->IsMouseEnabled(), c.toolTakesMouse);
        EXPECT_EQ(box.tool->GetCompanion(), box.FindObject("HO-Test_tool_s"));
        EXPECT_EQ(box.FindObject("HO-Test_tool_s")->color.alpha, c.toolAlpha) << "the companion goes with the tool";
        EXPECT_EQ(Catcher()->IsDisabled(), c.catcherOff);
        EXPECT_EQ(Findable(kBoxed)->IsInContainer(), c.boxedShut);
        EXPECT_EQ(box.GetRow(1).text->color, c.boxedShut ? (Zuvo::Color{51, 51, 71, 255}) : (Zuvo::Color{85, 0, 0, 255}))
            << "the row shows the container state";
        EXPECT_FALSE(box.steps.IsLocked());
        EXPECT_FALSE(box.FindVertexAnimObj(kAnimation)->playing);
    }
}

// The drop hides the tool, locks the scene and plays the animation with its marker; clicks meanwhile
// find nothing; the end unlocks, sets the key and shows what a later load shows.
TEST_F(ToolStepsTest, AStepLocksTheSceneUntilItsAnimationEndsAndLeavesTheLoadPicture)
{
    BoxScene& box = LoadBoxScene();
    Click(kTool);
    EXPECT_EQ(box.tool->GetState(), Zuvo::DreamInteractiveObj::kCarried);
    Click(kCatcher);
    EXPECT_TRUE(box.steps.IsLocked());
    EXPECT_FALSE(box.tool->IsMouseEnabled());
    Zuvo::VertexAnimObj* animation = box.FindVertexAnimObj(kAnimation);
    EXPECT_TRUE(animation->playing);
    EXPECT_LT(animation->frame, 1.0f) << "from its first frame";
    EXPECT_FALSE(ToolSteps::IsDone(kOpened)) << "the key waits for the end";

    Run(0.2f);
    EXPECT_NEAR(box.tool->color.alpha, 85, 10) << "fading out over 0.3 s";
    Click(Item(1));
    Run(0.2f);
    EXPECT_TRUE(box.GetActiveObjects().contains(box.FindObject(Item(1)))) << "no find while locked";

    Run(1.0f);
    EXPECT_EQ(box.markers, (std::vector<std::string>{"Open_VAO -210"}));
    EXPECT_FALSE(box.steps.IsLocked());
    EXPECT_TRUE(ToolSteps::IsDone(kOpened));
    EXPECT_TRUE(Catcher()->IsDisabled());
    EXPECT_FALSE(Findable(kBoxed)->IsInContainer());
    EXPECT_EQ(box.tool->color.alpha, 0);

    Click(Item(1));
    EXPECT_FALSE(box.GetActiveObjects().contains(box.FindObject(Item(1)))) << "found once unlocked";
}

TEST_F(ToolStepsTest, ADelayedUnlockTakesEffectAtTheFirstUpdateAfterItsDelay)
{
    BoxScene& box = LoadBoxScene();
    box.steps.Lock();
    box.steps.UnlockLater(0.5f);
    Run(0.45f);
    EXPECT_TRUE(box.steps.IsLocked());
    Run(0.1f);
    EXPECT_FALSE(box.steps.IsLocked());
}

TEST_F(ToolStepsTest, ABareClickOnTheTargetShowsTheScenesRemarkAndChangesNothing)
{
    BoxScene& box = LoadBoxScene();
    Click(kCatcher);
    EXPECT_EQ(Remark(), u"The box is shut tight.");
    EXPECT_FALSE(ToolSteps::IsDone(kOpened));
    EXPECT_FALSE(box.steps.IsLocked());
    EXPECT_FALSE(ToolSteps::AnswerBareClick("CATCHER_other", BoxScene::kRemarks)) << "no remark of its own";
}

// The rules are tried in order; each holds only for its objects and while its key is not set.
TEST_F(ToolStepsTest, AHintOnAnObjectThatWaitsForAStepPointsAtTheStepAndTheTool)
{
    BoxScene& box = LoadBoxScene();
    // The tool's current place counts, not its home.
    box.tool->x = 500.0f;
    box.tool->y = 250.0f;
    const Zuvo::BaseGameObj* catcher = Catcher();
    const std::vector<Zuvo::ToolHintRule> rules{
        {{Item(1), Item(2)}, kOpened, HintSpot::Object(kCatcher), HintSpot::Tool(kTool)},
        {{kBoxed}, kOpened, HintSpot::None(), HintSpot::At(10.0f, 20.0f)},
        {{kBoxed}, kPolished, HintSpot::At(5.0f, 6.0f), HintSpot::None()},
        {{Item(3)}, kOpened, HintSpot::Object("HO-Test_missing_f"), HintSpot::Object(kTool)},
    };
    struct Case {
        const char* name;
        std::string chosen;
        bool opened;
        Zuvo::FPoint answer;
        std::optional<Zuvo::FPoint> flight;
    };
    const Zuvo::FPoint own{-1.0f, -2.0f};
    const Case cases[] = {
        {"first rule: the catcher and the tool where it is", Item(2), false, {catcher->x, catcher->y},
         Zuvo::FPoint{500.0f, 250.0f}},
        {"first rule after its step: the base answer", Item(2), true, own, std::nullopt},
        {"second rule keeps the answer point and flies to a point", kBoxed, false, own, Zuvo::FPoint{10.0f, 20.0f}},
        {"third rule once the second no longer holds", kBoxed, true, {5.0f, 6.0f}, std::nullopt},
        {"an object no rule names", Item(5), false, own, std::nullopt},
        {"a spot the scene lacks leaves the answer; the source sprite is the tool's home", Item(3), false, own,
         Zuvo::FPoint{1150.0f, 480.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Zuvo::SetSceneBool(kOpened, c.opened);
        float point[2] = {own.x, own.y};
        EXPECT_EQ(box.steps.RedirectHint(c.chosen, point, rules), c.flight);
        EXPECT_EQ((Zuvo::FPoint{point[0], point[1]}), c.answer);
    }
}

} // namespace
