// The craft quarter's show wagon on the sample data, through the scene harness: every state of its
// puzzles that a save can hold rebuilds the same picture at load, in both passes; the hint points at
// a shut container and sends a second effect to the tool that opens it; and the tutorial's steps 8, 9
// and 10 open and close in order, each put up around its own target, and never come back.

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "hiddenobject/HidenObj.h"
#include "hiddenobject/scenes/CH1_CraftQuarter_NewHO.h"
#include "hud/hints/HintPanelBtn.h"
#include "hud/hints/HintParticleEffect.h"
#include "hud/tutorial/Tutorial.h"
#include "hud/tutorial/TutorialArrow.h"
#include "hud/tutorial/TutorialInfoDlg.h"
#include "scene/DreamInteractiveObjExt.h"
#include "scene/MotionCatcher.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using Zuvo::CH1_CraftQuarter_NewHO;

namespace {

// The van's scene key, used by GoToScene and, through SceneKey, as the prefix of every save key
// the tests write.
constexpr char kKey[] = "CH1-CraftQuarter-VanHO-New";

// Turns a bare name from the tables into a full id: "clown-ho1_o" becomes
// "CH1-CraftQuarter-VanHO_clown-ho1_o".
std::string Id(const std::string& name)
{
    return "CH1-CraftQuarter-VanHO_" + name;
}

// Every flag a row may set. Each load writes all of them, true when the row lists the flag and
// false when it does not, so nothing from an earlier row carries over. "RAT_VAO" is used as a flag
// here with the same spelling as the animation id.
const char16_t* const kFlags[] = {u"isTakeBeep", u"RAT_VAO",       u"isTaken",     u"isTakeDog",  u"isTakeBaterfly",
                                  u"isNippersApp", u"isBookWithDiamond", u"isBookClickSec", u"isPutValve",
                                  u"isOpenBox",  u"isKeyWorked",   u"isCasketClick", u"isDrubWorked"};
// Every catcher that is checked at each load; a catcher missing from a row's catchersOn must be
// disabled.
const char* const kCatchers[] = {"CATHCER_NIPPERS_CLICK", "CATHCER_BOOK_CLICK",  "CATHCER_BOOK_CLICK_SEC",
                                 "CATHCER_VALVE_APP",     "CATHCER_BOX_CLICK",   "CATHCER_KEY_APP",
                                 "CATHCER_CASKET_CLICK",  "CATHCER_DRUMSTICK_APP"};
const char* const kAnimations[] = {"VEER_VAO",           "RAT_VAO",       "SOBAKA_VAO",           "KRILYA_BABOCKI_VAO",
                                   "KYSACHKI_KAMEN_VAO", "KLOUNAYDL_VAO", "KLOUNVISKAKIVAET_VAO"};
// Bare names of the objects that a step releases from a container.
const char* const kContained[] = {"tarot-death-ho1_1", "clown-ho1_o", "eye-ho2_o", "lily-ho2_o"};

// Builds a save key as the scene key, an underscore and the name, for example
// "CH1-CraftQuarter-VanHO-New_isOpenBox".
std::u16string SceneKey(const char16_t* key)
{
    return Zuvo::WidenString(kKey) + u"_" + key;
}

// An object counts as shown only when it is in render, not removed, visible and above zero alpha.
// A null pointer reads as not shown.
bool IsShown(const Zuvo::BaseGameObj* object)
{
    return object && object->inRender && !object->removed && object->visible && object->color.alpha > 0;
}

class CraftQuarterVanHOTest : public ::testing::Test {
protected:
    // Every test stops at once, printing the error, if the harness failed to start.
    void SetUp() override { ASSERT_TRUE(harness.StartError().empty()) << harness.StartError(); }

    // Each call goes to the scene through the harness, so the load reads the save values as they
    // stand at that moment. A scene of another class yields null, and the callers ASSERT on that.
    CH1_CraftQuarter_NewHO* Enter()
    {
        std::string error;
        EXPECT_TRUE(harness.GoToScene(kKey, error)) << error;
        auto* scene = dynamic_cast<CH1_CraftQuarter_NewHO*>(harness.CurrentScene());
        EXPECT_NE(scene, nullptr) << "the registry builds the scene's own class";
        return scene;
    }
    // The location's start of the second pass: the pass counter, a new list due.
    static void StartSecondPass()
    {
        Zuvo::SetGlobalInt(u"CH1_CraftQuarter_NewHO_Iteration", 2);
        Zuvo::SetGlobalInt(SceneKey(u"state_no_object_name"), 2);
        Zuvo::SetGlobalInt(SceneKey(u"complete_no_object_name"), 0);
    }

    testsupport::GameHarness harness{testsupport::ProgramDir(), 1};
};

// The picture a load builds from the flags: which tools stand ready, which targets take a click,
// which animations show and which contained objects are out of their containers.
struct StateRow {
    const char* what;
    int pass;
    std::set<std::u16string> flags;
    // Names from the tools array in the test, not scene ids: these are the tools that must be both
    // shown and mouse-enabled.
    std::set<std::string> toolsShown;
    std::set<std::string> catchersOn;
    std::set<std::string> animationsShown;
    // Bare names of the contained objects that must be out of their containers; every other one in
    // kContained must still be in.
    std::set<std::string> released;
};

// The rows run in order, with all pass-1 rows first, because the test starts the second pass at
// the first pass-2 row and never goes back. For example, isNippersApp alone hides the nippers,
// shows the gem, turns CATHCER_NIPPERS_CLICK off and removes KYSACHKI_KAMEN_VAO.
const StateRow kStateRows[] = {
    {"pass 1 untouched",
     1,
     {},
     {"nippers", "lever"},
     {"CATHCER_NIPPERS_CLICK", "CATHCER_BOOK_CLICK", "CATHCER_VALVE_APP"},
     {"VEER_VAO", "RAT_VAO", "SOBAKA_VAO", "KRILYA_BABOCKI_VAO", "KYSACHKI_KAMEN_VAO"},
     {}},
    {"the nippers have cut the wire: the gem can be taken",
     1,
     {u"isNippersApp"},
     {"gem", "lever"},
     {"CATHCER_BOOK_CLICK", "CATHCER_VALVE_APP"},
     {"VEER_VAO", "RAT_VAO", "SOBAKA_VAO", "KRILYA_BABOCKI_VAO"},
     {}},
    {"the gem is in the lock: the book takes a click",
     1,
     {u"isNippersApp", u"isBookWithDiamond"},
     {"lever"},
     {"CATHCER_BOOK_CLICK_SEC", "CATHCER_VALVE_APP"},
     {"VEER_VAO", "RAT_VAO", "SOBAKA_VAO", "KRILYA_BABOCKI_VAO"},
     {}},
    {"the book is open: the tarot card is free",
     1,
     {u"isNippersApp", u"isBookWithDiamond", u"isBookClickSec"},
     {"lever"},
     {"CATHCER_VALVE_APP"},
     {"VEER_VAO", "RAT_VAO", "SOBAKA_VAO", "KRILYA_BABOCKI_VAO"},
     {"tarot-death-ho1_1"}},
    {"the lever is in, the box animation was cut short: the box takes a click again",
     1,
     {u"isPutValve"},
     {"nippers"},
     {"CATHCER_NIPPERS_CLICK", "CATHCER_BOOK_CLICK", "CATHCER_BOX_CLICK"},
     {"VEER_VAO", "RAT_VAO", "SOBAKA_VAO", "KRILYA_BABOCKI_VAO", "KYSACHKI_KAMEN_VAO"},
     {}},
    {"the box has opened: the clown waits in it, free",
     1,
     {u"isPutValve", u"isOpenBox"},
     {"nippers"},
     {"CATHCER_NIPPERS_CLICK", "CATHCER_BOOK_CLICK"},
     {"VEER_VAO", "RAT_VAO", "SOBAKA_VAO", "KRILYA_BABOCKI_VAO", "KYSACHKI_KAMEN_VAO", "KLOUNAYDL_VAO"},
     {"clown-ho1_o"}},
    {"the clown, the fan and the rat are found: their animations are gone",
     1,
     {u"isPutValve", u"isOpenBox", u"isTaken", u"isTakeBeep", u"RAT_VAO"},
     {"nippers"},
     {"CATHCER_NIPPERS_CLICK", "CATHCER_BOOK_CLICK"},
     {"SOBAKA_VAO", "KRILYA_BABOCKI_VAO", "KYSACHKI_KAMEN_VAO"},
     {"clown-ho1_o"}},
    {"pass 2 untouched: pass 1 shows finished, the key and the drum stick stand ready",
     2,
     {},
     {"key", "drum stick"},
     {"CATHCER_KEY_APP", "CATHCER_DRUMSTICK_APP"},
     {"SOBAKA_VAO", "KRILYA_BABOCKI_VAO"},
     {"tarot-death-ho1_1", "clown-ho1_o"}},
    {"pass 2, the key is in: the casket takes a click",
     2,
     {u"isKeyWorked"},
     {"drum stick"},
     {"CATHCER_CASKET_CLICK", "CATHCER_DRUMSTICK_APP"},
     {"SOBAKA_VAO", "KRILYA_BABOCKI_VAO"},
     {"tarot-death-ho1_1", "clown-ho1_o"}},
    {"pass 2, the casket is open: the eye is free",
     2,
     {u"isKeyWorked", u"isCasketClick"},
     {"drum stick"},
     {"CATHCER_DRUMSTICK_APP"},
     {"SOBAKA_VAO", "KRILYA_BABOCKI_VAO"},
     {"tarot-death-ho1_1", "clown-ho1_o", "eye-ho2_o"}},
    {"pass 2, the drum is beaten open, the dog and the butterfly found",
     2,
     {u"isDrubWorked", u"isTakeDog", u"isTakeBaterfly"},
     {"key"},
     {"CATHCER_KEY_APP"},
     {},
     {"tarot-death-ho1_1", "clown-ho1_o", "lily-ho2_o"}},
};

TEST_F(CraftQuarterVanHOTest, EveryStateOfThePuzzlesRebuildsItsPictureAtLoad)
{
    // Makes sure StartSecondPass runs only once, at the first pass-2 row.
    bool secondPass = false;
    for (const StateRow& row : kStateRows) {
        SCOPED_TRACE(row.what);
        if (row.pass == 2 && !secondPass) {
            StartSecondPass();
            secondPass = true;
        }
        for (const char16_t* flag : kFlags)
            Zuvo::SetGlobalBool(SceneKey(flag), row.flags.count(flag) > 0);
        // The container keys come from HidenObj::ContainerKey on the full id, under the same scene
        // prefix. With all four set before entering, any release the test sees comes from the load
        // reading the flags.
        for (const char* name : kContained)
            Zuvo::SetGlobalBool(SceneKey(Zuvo::HidenObj::ContainerKey(Id(name)).c_str()), true);
        CH1_CraftQuarter_NewHO* scene = Enter();
        ASSERT_NE(scene, nullptr);

        // A getter yields null for a tool its pass does not build; the check below expects exactly
        // that for the key and the drum stick in pass 1.
        const std::pair<const char*, Zuvo::DreamInteractiveObjExt*> tools[] = {{"nippers", scene->GetNippers()},
                                                                              {"gem", scene->GetGem()},
                                                                              {"lever", scene->GetLever()},
                                                                              {"key", scene->GetKey()},
                                                                              {"drum stick", scene->GetDrumStick()}};
        for (const auto& [name, tool] : tools) {
            const std::string toolName = name;
            if (row.pass == 1 && (toolName == "key" || toolName == "drum stick")) {
                EXPECT_EQ(tool, nullptr) << name << ": pass 2's tools are not made in pass 1";
                continue;
            }
            ASSERT_NE(tool, nullptr) << name;
            EXPECT_EQ(IsShown(tool), row.toolsShown.count(name) > 0) << name;
            // Shown and mouse-enabled must both match the row: a hidden tool that still took
            // clicks would fail here.
            EXPECT_EQ(tool->IsMouseEnabled(), row.toolsShown.count(name) > 0) << name;
        }
        for (const char* id : kCatchers) {
            const Zuvo::MotionCatcher* catcher = scene->FindMotionCatcher(id);
            ASSERT_NE(catcher, nullptr) << id;
            // A catcher is on when it is not disabled.
            EXPECT_EQ(!catcher->IsDisabled(), row.catchersOn.count(id) > 0) << id;
        }
        for (const char* id : kAnimations)
            EXPECT_EQ(IsShown(scene->FindObject(id)), row.animationsShown.count(id) > 0) << id;
        for (const char* name : kContained) {
            const auto* object = dynamic_cast<const Zuvo::HidenObj*>(scene->FindObject(Id(name)));
            ASSERT_NE(object, nullptr) << name;
            EXPECT_EQ(object->IsInContainer(), row.released.count(name) == 0) << name;
        }
        // Checked on every row, since the butterfly animation must not take the mouse in any
        // state.
        EXPECT_FALSE(scene->FindObject("KRILYA_BABOCKI_VAO")->IsMouseEnabled()) << "clicks reach the butterflies";
        if (row.pass == 2) {
            // The row wrote these pass-1 flags as false, yet a pass-2 load finds them true, so the
            // second pass reads the first as done.
            for (const char16_t* flag : {u"isTakeBeep", u"RAT_VAO", u"isTaken", u"isNippersApp", u"isBookWithDiamond",
                                         u"isBookClickSec", u"isPutValve", u"isOpenBox"})
                EXPECT_TRUE(Zuvo::GetSceneBool(flag, false)) << "pass 2 finds pass 1 done";
        }
    }
}

// Where the hint points for an object that still needs a step, and the tool the second effect flies to.
struct HintRow {
    const char* what;
    int pass;
    std::set<std::u16string> flags;
    const char* target;
    // The object the hint must point at, or nullptr when it points at the target itself.
    const char* pointAt;
    // The name of the tool the second effect must fly to, or nullptr when no second effect may
    // appear.
    const char* secondEffectTo;
};

// The rows are in pass order, and the test enters the scene only when the pass changes; between
// rows it rewrites the flags on the scene already entered. The clown before the lever points at
// CATHCER_BOX_CLICK and flies to the lever. With isPutValve it still points at the box but sends
// no effect, and once the box is open it points at the clown itself.
const HintRow kHintRows[] = {
    {"the clown, before the lever", 1, {}, "clown-ho1_o", "CATHCER_BOX_CLICK", "lever"},
    {"the clown, the lever in", 1, {u"isPutValve"}, "clown-ho1_o", "CATHCER_BOX_CLICK", nullptr},
    {"the clown, the box open", 1, {u"isPutValve", u"isOpenBox"}, "clown-ho1_o", nullptr, nullptr},
    {"the tarot card, before the nippers", 1, {}, "tarot-death-ho1_1", "CATHCER_NIPPERS_CLICK", "nippers"},
    {"the tarot card, before the gem", 1, {u"isNippersApp"}, "tarot-death-ho1_1", "CATHCER_BOOK_CLICK", "gem"},
    {"the tarot card, the gem in", 1, {u"isNippersApp", u"isBookWithDiamond"}, "tarot-death-ho1_1", nullptr, nullptr},
    {"the eye, before the key", 2, {}, "eye-ho2_o", "CATHCER_KEY_APP", "key"},
    {"the eye, the key in", 2, {u"isKeyWorked"}, "eye-ho2_o", "CATHCER_CASKET_CLICK", nullptr},
    {"the eye, the casket open", 2, {u"isKeyWorked", u"isCasketClick"}, "eye-ho2_o", nullptr, nullptr},
    {"the lily, before the drum stick", 2, {}, "lily-ho2_o", "CATHCER_DRUMSTICK_APP", "drum stick"},
    {"the lily, the drum open", 2, {u"isDrubWorked"}, "lily-ho2_o", nullptr, nullptr},
};

// Collects the hint effects on the HUD layer, leaving out the hint button's own flight and any
// removed effect; comparing the sets before and after a hint picks out the effects that hint
// added.
std::set<Zuvo::HintParticleEffect*> OneTimeFlights(const CH1_CraftQuarter_NewHO& scene)
{
    std::set<Zuvo::HintParticleEffect*> flights;
    for (Zuvo::BaseGameObj* object : scene.GetGuiLayer(Zuvo::ZuvoScene::kHudLayer))
        if (auto* flight = dynamic_cast<Zuvo::HintParticleEffect*>(object);
            flight && flight != scene.GetHintButton()->GetFlight() && !flight->removed)
            flights.insert(flight);
    return flights;
}

TEST_F(CraftQuarterVanHOTest, TheHintPointsAtAShutContainerAndFliesASecondEffectToItsTool)
{
    // One scene is kept across all rows of the same pass.
    CH1_CraftQuarter_NewHO* scene = nullptr;
    int pass = 0;
    for (const HintRow& row : kHintRows) {
        SCOPED_TRACE(row.what);
        if (row.pass != pass) {
            if (row.pass == 2)
                StartSecondPass();
            scene = Enter();
            ASSERT_NE(scene, nullptr);
            pass = row.pass;
        }
        // The flags go into the save without a new load; the hint reads them as they stand when it
        // is asked.
        for (const char16_t* flag : kFlags)
            Zuvo::SetGlobalBool(SceneKey(flag), row.flags.count(flag) > 0);
        const std::pair<const char*, Zuvo::BaseGameObj*> tools[] = {{"nippers", scene->GetNippers()},
                                                                   {"gem", scene->GetGem()},
                                                                   {"lever", scene->GetLever()},
                                                                   {"key", scene->GetKey()},
                                                                   {"drum stick", scene->GetDrumStick()}};
        // The base answer picks among the objects still to find at random: ask until it picks the target.
        bool found = false;
        float point[2] = {0.0f, 0.0f};
        std::set<Zuvo::HintParticleEffect*> before;
        int attempts = 0;
        // Each attempt flushes the queues and takes a fresh snapshot first, so an effect from an
        // attempt that picked the wrong object is not counted as the new one.
        do {
            scene->FlushQueues();
            before = OneTimeFlights(*scene);
            EXPECT_TRUE(scene->OnHintButton(found, point));
        } while (scene->GetHintTargetId() != Id(row.target) && ++attempts < 500);
        ASSERT_EQ(scene->GetHintTargetId(), Id(row.target));
        EXPECT_TRUE(found);
        // The point must be the x and y of pointAt's object, or of the target itself when pointAt
        // is null.
        const Zuvo::BaseGameObj* at = scene->FindObject(row.pointAt ? row.pointAt : Id(row.target));
        ASSERT_NE(at, nullptr);
        EXPECT_FLOAT_EQ(point[0], at->x);
        EXPECT_FLOAT_EQ(point[1], at->y);

        // A second flush brings the effect queued by the last hint onto the HUD layer before the
        // sets are compared.
        scene->FlushQueues();
        std::vector<Zuvo::HintParticleEffect*> added;
        for (Zuvo::HintParticleEffect* flight : OneTimeFlights(*scene))
            if (!before.count(flight))
                added.push_back(flight);
        if (!row.secondEffectTo) {
            EXPECT_TRUE(added.empty());
            continue;
        }
        // Exactly one new effect is allowed, and its target must be the named tool's position.
        ASSERT_EQ(added.size(), 1u);
        const Zuvo::BaseGameObj* tool = nullptr;
        // Looks up the tool by its table name; an unknown name leaves it null, and the ASSERT
        // stops the row.
        for (const auto& [name, each] : tools)
            if (std::string(name) == row.secondEffectTo)
                tool = each;
        ASSERT_NE(tool, nullptr);
        EXPECT_FLOAT_EQ(added.front()->GetTarget().x, tool->x);
        EXPECT_FLOAT_EQ(added.front()->GetTarget().y, tool->y);
    }
}

// One open step: its text box, its arrows' ends and the target lifted above the cover.
struct StepRow {
    int step;
    float dialogX;
    float dialogY;
    std::vector<std::pair<float, float>> arrowEnds;
};

TEST_F(CraftQuarterVanHOTest, TutorialStepsEightToTenOpenAndCloseInOrderAroundTheirTargets)
{
    CH1_CraftQuarter_NewHO* scene = Enter();
    ASSERT_NE(scene, nullptr);
    // Step 7 is already disabled when the van opens.
    EXPECT_TRUE(Zuvo::Tutorial::IsStepDisabled(7)) << "the location's step pointing at the wagon is over";
    const Zuvo::TutorialStepPieces& pieces = scene->GetTutorialListener()->GetPieces();
    Zuvo::BaseGameObj* reward = scene->FindObject("inv_CH1-CARNIVAL-MASK_o");
    Zuvo::BaseGameObj* boxCatcher = scene->FindMotionCatcher("CATHCER_BOX_CLICK");
    Zuvo::BaseGameObj* lever = scene->GetLever();
    // Step 8 is up from the load on: the reward was lifted before the test could see it.
    const int rewardLayer = 5;
    // The lever's and the box catcher's layers are read before their steps open, so the checks can
    // confirm that each layer comes back.
    const int leverLayer = lever->layer;
    const int boxLayer = boxCatcher->layer;

    // Checks one open step: only row.step is active, the steps below it are disabled, the dialog
    // and each arrow end sit at the row's coordinates, the target is on layer 0 and the hint
    // button is deaf.
    auto expectOpen = [&](const StepRow& row, Zuvo::BaseGameObj* target) {
        SCOPED_TRACE("step " + std::to_string(row.step));
        for (int step : {8, 9, 10}) {
            EXPECT_EQ(Zuvo::Tutorial::IsStepActive(step), step == row.step) << step;
            // For step 9, this means 8 is disabled, 9 is active and not disabled, and 10 is
            // neither.
            EXPECT_EQ(Zuvo::Tutorial::IsStepDisabled(step), step < row.step) << step;
        }
        ASSERT_TRUE(pieces.IsUp());
        EXPECT_FLOAT_EQ(pieces.GetDialog()->x, row.dialogX);
        EXPECT_FLOAT_EQ(pieces.GetDialog()->y, row.dialogY);
        ASSERT_EQ(pieces.GetArrows().size(), row.arrowEnds.size());
        for (size_t i = 0; i < row.arrowEnds.size(); ++i) {
            EXPECT_FLOAT_EQ(pieces.GetArrows()[i]->toX, row.arrowEnds[i].first);
            EXPECT_FLOAT_EQ(pieces.GetArrows()[i]->toY, row.arrowEnds[i].second);
        }
        EXPECT_EQ(target->layer, 0) << "the target lies above the cover";
        EXPECT_FALSE(scene->GetHintButton()->IsMouseEnabled()) << "no hints while a step is open";
    };

    // Step 8 has one arrow, ending at (859.29, 343).
    expectOpen({8, 409.0f, 193.0f, {{859.29f, 343.0f}}}, reward);
    // The first find closes step 8 and opens step 9, around the lever.
    scene->FindObjectNow(scene->FindObject(Id("blue-bottle-ho1_o")));
    EXPECT_EQ(reward->layer, rewardLayer) << "the layer of its description";
    // Step 9 has two arrows; its second ends at (368.94, 547), where step 10's only arrow also
    // ends.
    expectOpen({9, 467.0f, 190.0f, {{894.12f, 119.0f}, {368.94f, 547.0f}}}, lever);
    // Later finds leave the open step as it is.
    scene->FindObjectNow(scene->FindObject(Id("cookies-ho1_o")));
    expectOpen({9, 467.0f, 190.0f, {{894.12f, 119.0f}, {368.94f, 547.0f}}}, lever);
    // The lever in the box closes step 9 and opens step 10, around the box.
    scene->OnUsedOnTarget(scene->GetLever());
    EXPECT_EQ(lever->layer, leverLayer);
    expectOpen({10, 796.0f, 175.0f, {{368.94f, 547.0f}}}, boxCatcher);
    // A click on the box closes the last step.
    scene->OnCatcherAction("CATHCER_BOX_CLICK", true);
    EXPECT_EQ(boxCatcher->layer, boxLayer);
    EXPECT_FALSE(pieces.IsUp());
    // After the last click all three steps are disabled and none is active, and the hint button
    // takes the mouse again.
    for (int step : {8, 9, 10}) {
        EXPECT_FALSE(Zuvo::Tutorial::IsStepActive(step)) << step;
        EXPECT_TRUE(Zuvo::Tutorial::IsStepDisabled(step)) << step;
    }
    EXPECT_TRUE(scene->GetHintButton()->IsMouseEnabled());

    // Neither a later visit nor the second pass shows them again.
    scene = Enter();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->GetTutorialListener()->GetPieces().IsUp());
    // The second pass does not bring them back either.
    StartSecondPass();
    scene = Enter();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->GetTutorialListener()->GetPieces().IsUp());
    for (int step : {8, 9, 10})
        EXPECT_FALSE(Zuvo::Tutorial::IsStepActive(step)) << step;
}


TEST_F(CraftQuarterVanHOTest, AMoveMadeBeforeItsStepOpensIsNeverTaught)
{
    CH1_CraftQuarter_NewHO* scene = Enter();
    ASSERT_NE(scene, nullptr);
    // Step 8 is open from the load.
    ASSERT_TRUE(Zuvo::Tutorial::IsStepActive(8));
    // Nothing keeps the player from using the lever while step 8 is still open: step 9 would then
    // point at a lever that is gone and never close, and keep the hint button deaf.
    scene->OnUsedOnTarget(scene->GetLever());
    // The early lever leaves step 8 open and disables step 9 at once, since its move is already
    // made.
    EXPECT_TRUE(Zuvo::Tutorial::IsStepActive(8));
    EXPECT_TRUE(Zuvo::Tutorial::IsStepDisabled(9));
    // The first find closes step 8 and passes over the disabled step 9.
    scene->FindObjectNow(scene->FindObject(Id("blue-bottle-ho1_o")));
    EXPECT_FALSE(Zuvo::Tutorial::IsStepActive(9));
    EXPECT_TRUE(Zuvo::Tutorial::IsStepActive(10)) << "the box still waits for its click";
    scene->OnCatcherAction("CATHCER_BOX_CLICK", true);
    // The box click closes step 10, the last of the three, and the hint button is given back.
    EXPECT_FALSE(Zuvo::Tutorial::IsStepActive(10));
    EXPECT_TRUE(scene->GetHintButton()->IsMouseEnabled());
}

} // namespace
