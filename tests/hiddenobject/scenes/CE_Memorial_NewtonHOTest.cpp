// The Newton memorial's scene: its picture at load follows the animal, bird and rake keys alone; the
// rake looks different carried and at home; a found animal's loop stops and fades out; the bird's
// click frees the eggs; the hint on the mouse under the hay points at the hay.

#include "hiddenobject/scenes/CE_Memorial_NewtonHO.h"
#include "hud/HoMsg.h"
#include "objects/TextML.h"
#include "tests/hiddenobject/scenes/SceneClassFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace hotest;
using Zuvo::CE_Memorial_NewtonHO;

const std::string kNewtonPrefix = "CE-Memorial-NewtonHO_";
const std::string kMouse = kNewtonPrefix + "mouse_o";
const std::string kEggs = kNewtonPrefix + "eggs_o";
const std::string kRake = kNewtonPrefix + "rake_a";
const std::string kRakeStill = kNewtonPrefix + "rake_f";

// The order here is the index order of Case::loopsGone; for example, the mantis is index 3 and the
// second butterfly index 1.
const char* const kIdleLoops[] = {"ButterflyIdle01_VAO", "ButterflyIdle02_VAO", "ButterflyIdle03_VAO",
                                  "MantisIdle_VAO",      "SnailIdle_VAO",       "MouseIdle_VAO"};

class NewtonMemorialTest : public SceneClassFixture<CE_Memorial_NewtonHO> {
protected:
    NewtonMemorialTest()
    {
        std::vector<SceneElement> objects;
        AddPictures(objects, kNewtonPrefix,
                    {"mantis_o", "hedgehog_o", "apple-01_1", "apple-02_1", "lizard_o", "snail_o", "dragonfly-01_3",
                     "dragonfly-02_3", "vase_o", "butterfly-01_2", "butterfly-02_2", "butterfly-03_2",
                     "watering-can_o"});
        objects.push_back(Placed("Picture", "inv_CE-PIECE-ROOF-KEY_o"));
        // The mouse and the eggs start in their container; the rake frees the mouse, and the
        // bird's click frees the eggs.
        objects.push_back(Placed("Picture", kMouse, "hoIsInContainer=\"\""));
        objects.push_back(Placed("Picture", kEggs, "hoIsInContainer=\"\""));
        for (const char* loop : kIdleLoops)
            objects.push_back(Placed("VertexAnimObj", loop, kLooped));
        // BirdFly_VAO and Rake_VAO have no kLooped; they play only when the bird is clicked or the
        // rake is dropped. The nest idle loops until the bird is gone.
        objects.insert(objects.end(), {Placed("CatcherClick", "CATCHER_BIRD_CLICK"),
                                       Placed("VertexAnimObj", "BirdNestIdle_VAO", kLooped),
                                       Placed("VertexAnimObj", "BirdFly_VAO"),
                                       Placed("CatcherClick", "CATCHER_RAK_CLICK"), Placed("VertexAnimObj", "Rake_VAO"),
                                       Placed("Picture", kRake), Placed("Picture", kRakeStill)});
        // The last extra text is the remark the hay catcher shows when it is clicked without the
        // rake.
        WriteSceneOnGrid(objects, {kNewtonPrefix + "OBJECT_GROUP_1", kNewtonPrefix + "OBJECT_GROUP_2",
                                   kNewtonPrefix + "OBJECT_GROUP_3", "BB_CE-MEMORIAL-NEWTONHO_CLICK_HAY"});
    }
    // The rake's tool object. At home it stays invisible while kRakeStill shows it, so the tests
    // read its carried and idle looks from here.
    Zuvo::DreamInteractiveObjExt* Rake() const { return Tool(kRake); }
};

TEST_F(NewtonMemorialTest, ALoadShowsTheGardenAsItsKeysSayAtOnce)
{
    struct Case {
        const char* name;
        std::vector<const char16_t*> keys;
        std::vector<bool> loopsGone; // in the order of kIdleLoops
        bool birdGone;
        bool raked;
    };
    const Case cases[] = {
        {"nothing done", {}, {false, false, false, false, false, false}, false, false},
        {"the mantis and the second butterfly found",
         {u"isMantisPickUp", u"isSecondButterflyPickUp"},
         {false, true, false, true, false, false},
         false,
         false},
        {"the bird gone and the hay raked",
         {u"isBirdClicked", u"isRackUsed"},
         {false, false, false, false, false, false},
         true,
         true},
        {"every animal found",
         {u"isFirstButterflyPickUp", u"isSecondButterflyPickUp", u"isThirdButterflyPickUp", u"isMantisPickUp",
          u"isSnailPickUp", u"isMousePickUp"},
         {true, true, true, true, true, true},
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadWith(c.keys);
        // A found animal's loop is already stopped and fully transparent at load; the fade seen
        // after a click is never replayed.
        for (size_t i = 0; i < std::size(kIdleLoops); ++i) {
            SCOPED_TRACE(kIdleLoops[i]);
            EXPECT_EQ(Animation(kIdleLoops[i])->playing, !c.loopsGone[i]);
            EXPECT_EQ(Alpha(kIdleLoops[i]), c.loopsGone[i] ? 0 : 255) << "no fade at load";
        }
        // The bird's key alone stops the nest loop, hides it and switches off its catcher.
        EXPECT_EQ(Animation("BirdNestIdle_VAO")->playing, !c.birdGone);
        EXPECT_EQ(Alpha("BirdNestIdle_VAO"), c.birdGone ? 0 : 255);
        EXPECT_EQ(CatcherOn("CATCHER_BIRD_CLICK"), !c.birdGone);

        EXPECT_EQ(Alpha(kRakeStill), c.raked ? 0 : 255);
        EXPECT_EQ(Rake()->color.alpha, 0) << "the still shows the rake, or it is gone";
        EXPECT_EQ(Rake()->IsMouseEnabled(), !c.raked);
        EXPECT_EQ(CatcherOn("CATCHER_RAK_CLICK"), !c.raked);
        EXPECT_FALSE(Animation("Rake_VAO")->playing);
        // After the hay has been raked, the rake animation rests on its last frame, 19, without
        // playing.
        if (c.raked) {
            EXPECT_EQ(Animation("Rake_VAO")->frame, kLastStepFrame);
        }
        // The freed objects keep the container keys that the steps wrote.
        EXPECT_TRUE(InContainer(kMouse));
        EXPECT_TRUE(InContainer(kEggs));
    }
}

// Carried, the rake shows itself larger instead of the still; home again it lies at its place.
TEST_F(NewtonMemorialTest, TheRakeCarriedAndBackHomeTakesItsTwoLooks)
{
    LoadWith({});
    // Clicking the rake picks it up. While it is carried, the tool itself is shown at 310 x 310
    // and the still is hidden.
    Click(kRake);
    ASSERT_EQ(Rake()->GetState(), Zuvo::DreamInteractiveObj::kCarried);
    EXPECT_EQ(Rake()->color.alpha, 255);
    EXPECT_FLOAT_EQ(Rake()->width, 310.0f);
    EXPECT_FLOAT_EQ(Rake()->height, 310.0f);
    EXPECT_EQ(Alpha(kRakeStill), 0);

    // A misclick drops the rake away from the hay. Three seconds give it time to return to idle at
    // (1057, 206) and 220 x 402, back behind the still. Only a drop on the hay catcher sets
    // isRackUsed.
    Misclick();
    Run(3.0f);
    ASSERT_EQ(Rake()->GetState(), Zuvo::DreamInteractiveObj::kIdle);
    EXPECT_FLOAT_EQ(Rake()->x, 1057.0f);
    EXPECT_FLOAT_EQ(Rake()->y, 206.0f);
    EXPECT_FLOAT_EQ(Rake()->width, 220.0f);
    EXPECT_FLOAT_EQ(Rake()->height, 402.0f);
    EXPECT_EQ(Rake()->color.alpha, 0);
    EXPECT_EQ(Alpha(kRakeStill), 255);
    EXPECT_FALSE(Zuvo::GetSceneBool(u"isRackUsed", false));
}

// The rake on the hay frees the mouse at the drop and locks the scene until the hay is gone; the
// bird's click frees the eggs and locks it while the bird flies; a found animal's loop stops and
// fades out over half a second.
TEST_F(NewtonMemorialTest, TheStepsFreeTheMouseAndTheEggsAndAFoundAnimalFadesOut)
{
    CE_Memorial_NewtonHO& newton = LoadWith({});
    // The drop sets the key and frees the mouse at once, before the rake animation has run.
    DragTool(kRake, "CATCHER_RAK_CLICK");
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isRackUsed", false));
    EXPECT_FALSE(InContainer(kMouse));
    EXPECT_EQ(newton.GetGuiLayerCount(), 1);
    EXPECT_TRUE(Animation("Rake_VAO")->playing);
    // The lock lifts once the one-second step ends; the hay catcher stays off, and the still stays
    // hidden, because the rake is used up.
    Run(kStepSeconds + 0.1f);
    EXPECT_EQ(newton.GetGuiLayerCount(), 0);
    EXPECT_FALSE(CatcherOn("CATCHER_RAK_CLICK"));
    EXPECT_EQ(Alpha(kRakeStill), 0);

    // The bird needs no tool: a plain click on its catcher runs the step, swapping the nest loop
    // for the flight.
    Click("CATCHER_BIRD_CLICK");
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isBirdClicked", false));
    EXPECT_FALSE(InContainer(kEggs));
    EXPECT_EQ(newton.GetGuiLayerCount(), 1) << "locked while the bird flies";
    EXPECT_FALSE(Animation("BirdNestIdle_VAO")->playing);
    EXPECT_TRUE(Animation("BirdFly_VAO")->playing);
    Run(kStepSeconds + 0.1f);
    EXPECT_EQ(newton.GetGuiLayerCount(), 0);
    EXPECT_FALSE(CatcherOn("CATCHER_BIRD_CLICK"));

    // Unlike a found animal in the memorial scene, the snail's loop stops at the click and starts
    // to fade without a glow first. It is partly faded at 0.25 s and gone by 0.55 s.
    Click(kNewtonPrefix + "snail_o");
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isSnailPickUp", false));
    EXPECT_FALSE(Animation("SnailIdle_VAO")->playing);
    Run(0.25f);
    EXPECT_GT(Alpha("SnailIdle_VAO"), 0);
    EXPECT_LT(Alpha("SnailIdle_VAO"), 255);
    Run(0.3f);
    EXPECT_EQ(Alpha("SnailIdle_VAO"), 0);
    // The other loops keep playing.
    EXPECT_TRUE(Animation("MantisIdle_VAO")->playing);
}

TEST_F(NewtonMemorialTest, TheHayAloneAnswersWithTheRemark)
{
    LoadWith({});
    // A click on the hay without the rake only shows the remark text; no key is set, and the
    // catcher stays on for the rake.
    Click("CATCHER_RAK_CLICK");
    EXPECT_EQ(Zuvo::HoMsg::GetInstance()->GetText()->GetText(), u"BB_CE-MEMORIAL-NEWTONHO_CLICK_HAY");
    EXPECT_FALSE(Zuvo::GetSceneBool(u"isRackUsed", false));
    EXPECT_TRUE(CatcherOn("CATCHER_RAK_CLICK"));
}

TEST_F(NewtonMemorialTest, TheHintOnTheMouseUnderTheHayPointsAtTheHayAndTheRake)
{
    LoadWith({});
    ExpectHint(kMouse, Zuvo::FPoint{1055.06f, 81.0f}, Zuvo::FPoint{586.35f, 435.0f});
    // After the raking, the hint on the mouse answers at the mouse's own place with no flight.
    LoadWith({u"isRackUsed"});
    ExpectHint(kMouse, std::nullopt, std::nullopt);
}

} // namespace
