// The stable rebuilt from its profile keys: each row loads the stable over a scene folder of its ids
// with some keys set and checks which catchers take clicks and which pictures show, in the stable and
// in the close-up a row opens. Then the linchpin carried into the wheel, the cart rolled away, the
// horse measured, the saddle's first showing, the chalk and the letter.

#include "app/ProfileVariables.h"
#include "locations/chapter3/CH3_Stable.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/DreamInteractiveObjExt.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>

namespace stable_state_test {

namespace {

using scenetest::LocationCloseUpStateRow;
using scenetest::LocationKeys;
using scenetest::LocationStateRow;
using Zuvo::CH3_Stable;
using Zuvo::CloseUpLoaderBase;

constexpr char kKey[] = "CH3-Stable";
constexpr char16_t kHiddenObjectDone[] = u"CH3-Stable-CapHO_complete_no_object_name";

// Scene pictures the stable's load shows or hides. On a first visit the missing wheel, the missing
// linchpin and the hay show, and the chalk mark stays hidden.
constexpr char kNoWheel[] = "CH3-Stable_telega-nonweel_f";
constexpr char kNoLinchpin[] = "CH3-Stable_chop_f";
constexpr char kHay[] = "CH3-Stable_hay_f";
constexpr char kChalkMark[] = "CH3-Stable_patch_f";
// These pictures live inside close-ups and carry the close-up's id as a prefix, so tests look them
// up through the open close-up's loader rather than through the location.
constexpr char kWheel[] = "CH3-Stable-CartCU_wheel_f";
constexpr char kLinchpin[] = "CH3-Stable-CartCU_chop_f";
// The saddle and bridle pictures stay hidden while the horse is measured. The close-up rows list
// both as hidden in the first two horse states.
constexpr char kSaddle[] = "CH3-Stable-HorseCU_CH3-SADDLE_f";
constexpr char kBridle[] = "CH3-Stable-HorseCU_CH3-BRIDLE_f";
// The chalk stays shown in the lady's close-up until isChalkPickUp is set; after that it joins the
// hidden list and the letter catcher takes clicks.
constexpr char kChalk[] = "CH3-Stable-LadyCU_CH3-CHALK_o";
// The two hay layers are faded one per timer, so the hay test can tell which stroke has run.
constexpr char kFirstHay[] = "CH3-Stable-HayCU_hay-1_f";
constexpr char kSecondHay[] = "CH3-Stable-HayCU_hay-2_f";

// The cart's keys at each of its steps.
const LocationKeys kWheelOn{{}, {u"isWheelUsed"}, {}, {}};
// Each step is the previous one With one more scene bool, so kCartMoved holds isWheelUsed,
// isChopUsed and isTelegaMoved together. Rows and tests can then start part-way through the cart's
// sequence.
const LocationKeys kCartMended = With(kWheelOn, {{}, {u"isChopUsed"}, {}, {}});
const LocationKeys kCartMoved = With(kCartMended, {{}, {u"isTelegaMoved"}, {}, {}});

// Writes the stable's scene file and five close-up files before any load, so every test loads the
// same set of ids.
class StableStateTest : public scenetest::LocationStateFixture<CH3_Stable> {
protected:
    StableStateTest() : LocationStateFixture(kKey, "CH3-Hippodrome")
    {
        // The opener attributes are built once and kept static. The element lists below hold only
        // c_str() pointers into them, and those pointers stay valid for as long as these strings
        // live.
        static const std::string cart = scenetest::CloseUpOpener(CH3_Stable::kCartCloseUp);
        static const std::string hay = scenetest::CloseUpOpener(CH3_Stable::kHayCloseUp);
        static const std::string horse = scenetest::CloseUpOpener(CH3_Stable::kHorseCloseUp);
        static const std::string lady = scenetest::CloseUpOpener(CH3_Stable::kLadyCloseUp);
        static const std::string grass = scenetest::CloseUpOpener(CH3_Stable::kGrassCloseUp);
        static const std::string letter = scenetest::CloseUpOpener(CH3_Stable::kLetterCloseUp);
        // The two animations here are later found by id through FindVertexAnimObj, when the cart
        // test reports their ends one after the other.
        WriteLocation({
            {"CatcherClick", "CATCHER_CLICK_TELEGA", ""},
            {"CatcherClick", "CATCHER_CLICK_DOOR", ""},
            {"CatcherClick", "CATCHER_CLICK_TELEGA_BBT", ""},
            {"CatcherClick", "CATCHER_CLICK_HORSE_BBT", ""},
            {"CatcherClick", "CATCHER_CLICK_HO_BBT", ""},
            {"CatcherCloseUp", "CATCHER_CART_CU", cart.c_str()},
            {"CatcherCloseUp", "CATCHER_HAY_CU", hay.c_str()},
            {"CatcherCloseUp", "CATCHER_HORSE_CU", horse.c_str()},
            {"CatcherCloseUp", "CATCHER_LADY_CU", lady.c_str()},
            {"CatcherCloseUp", "CATCHER_GRASS_CU", grass.c_str()},
            {"CatcherTeleport", "CATHCER_STABLE_HO", " sceneId=\"CH3-Stable-CapHO\""},
            {"Picture", kNoWheel, ""},
            {"Picture", kNoLinchpin, ""},
            {"Picture", kHay, ""},
            {"Picture", kChalkMark, ""},
            {"VertexAnimObj", "RollingCart_VAO", " animName=\"toolstep\""},
            {"VertexAnimObj", "StableDoor_VAO", " animName=\"toolstep\""},
        });
        // The cart close-up's wheel and linchpin catchers swap which one takes clicks once
        // isWheelUsed is set. Its animation is the one whose end the linchpin test reports.
        WriteCloseUp(CH3_Stable::kCartCloseUp, {{"Picture", kWheel, ""},
                                                {"Picture", kLinchpin, ""},
                                                {"VertexAnimObj", "ZatichkaVKoleso_VAO", " animName=\"toolstep\""},
                                                {"CatcherClick", "CATCHER_CLICK_WHEEL", ""},
                                                {"CatcherClick", "CATCHER_CLICK_CHOP", ""}});
        // The measure, saddle and bridle catchers take clicks one at a time, as the horse's keys
        // advance. The breathing animation is the one the last test reports.
        WriteCloseUp(CH3_Stable::kHorseCloseUp, {{"Picture", kSaddle, ""},
                                                 {"Picture", kBridle, ""},
                                                 {"VertexAnimObj", "SizingHorse_VAO", " animName=\"toolstep\""},
                                                 {"VertexAnimObj", "HorseCUBreath_VAO", " animName=\"toolstep\""},
                                                 {"CatcherClick", "CATCHER_CLICK_MEASURE", ""},
                                                 {"CatcherClick", "CATCHER_CLICK_SADDLE", ""},
                                                 {"CatcherClick", "CATCHER_CLICK_BRIDLE", ""}});
        // The letter's catcher sits inside the lady's close-up, so the letter is opened from
        // within it. Reading the letter also takes the lady's close-up away.
        WriteCloseUp(CH3_Stable::kLadyCloseUp, {{"Picture", kChalk, ""},
                                                {"CatcherClick", "CATCHER_CLICK_CHALK", ""},
                                                {"CatcherCloseUp", "CATCHER_LEETER_CU", letter.c_str()}});
        WriteCloseUp(CH3_Stable::kLetterCloseUp, {{"CatcherClick", "CATCHER_CLICK_LETTER", ""}});
        WriteCloseUp(CH3_Stable::kHayCloseUp, {{"Picture", kFirstHay, ""},
                                               {"Picture", kSecondHay, ""},
                                               {"VertexAnimObj", "ViliIGavnoseno_VAO", " animName=\"toolstep\""},
                                               {"CatcherClick", "CATCHER_CLICK_VILA", ""}});
    }

    // Reads with a default of false, so a key never written counts as unset.
    static bool SceneBool(const char16_t* key) { return Zuvo::GetSceneBool(key, false); }

    // Frames of 10 ms, as the frame loop runs them.
    void Tick(int frames)
    {
        // Each frame runs the fixed update and then UpdateF with a step of 1.0; Tick(5), for
        // example, runs five of each.
        for (int i = 0; i < frames; ++i) {
            location->Update();
            location->UpdateF(1.0f);
        }
        // Queued work is flushed once after the last frame, so checks made after Tick see whatever
        // the frames queued.
        location->FlushQueues();
    }
};

// Each row holds its name, its keys, then the catchers that take clicks, the catchers that don't,
// the pictures shown and the pictures hidden. A row lists only the ids its state decides. For
// example, kNoWheel shows on a first visit and is hidden once isWheelUsed is set. The last two
// rows start from isVilaUsed alone, without the cart's keys.
const LocationStateRow kStableStates[] = {
    {"a first visit: the cart before the door",
     {},
     {"CATCHER_CART_CU", "CATCHER_CLICK_TELEGA_BBT", "CATCHER_CLICK_HORSE_BBT", "CATCHER_HAY_CU", "CATCHER_CLICK_HO_BBT"},
     {"CATCHER_CLICK_TELEGA", "CATCHER_HORSE_CU", "CATHCER_STABLE_HO", "CATCHER_LADY_CU", "CATCHER_GRASS_CU"},
     {kNoWheel, kNoLinchpin, kHay},
     {kChalkMark}},
    {"the wheel on the cart", kWheelOn, {"CATCHER_CART_CU"}, {"CATCHER_CLICK_TELEGA"}, {kNoLinchpin}, {kNoWheel}},
    {"the cart mended: it can be rolled away",
     kCartMended,
     {"CATCHER_CLICK_TELEGA", "CATCHER_CLICK_HORSE_BBT"},
     {"CATCHER_CART_CU", "CATCHER_CLICK_TELEGA_BBT", "CATCHER_HORSE_CU"},
     {},
     {kNoWheel, kNoLinchpin}},
    {"the cart rolled away: the horse, the lady and the grass within reach",
     kCartMoved,
     {"CATCHER_HORSE_CU", "CATCHER_LADY_CU", "CATCHER_GRASS_CU"},
     {"CATCHER_CLICK_TELEGA", "CATCHER_CLICK_HORSE_BBT", "CATCHER_CART_CU"},
     {},
     {}},
    {"the saddle on, the bridle not yet", With(kCartMoved, {{}, {u"isSaddleUsed"}, {}, {}}), {"CATCHER_HORSE_CU"}, {}, {}, {}},
    {"the chalk taken", With(kCartMoved, {{}, {u"isChalkPickUp"}, {}, {}}), {"CATCHER_LADY_CU"}, {}, {kChalkMark}, {}},
    {"the letter read", With(kCartMoved, {{}, {u"isLetterReaded"}, {}, {}}), {"CATCHER_GRASS_CU"}, {"CATCHER_LADY_CU"}, {}, {}},
    {"the hay cleared: the way into the hidden-object scene",
     {{}, {u"isVilaUsed"}, {}, {}},
     {"CATHCER_STABLE_HO"},
     {"CATCHER_HAY_CU", "CATCHER_CLICK_HO_BBT"},
     {},
     {kHay}},
    {"the hidden-object scene completed",
     {{}, {u"isVilaUsed"}, {{kHiddenObjectDone, 1}}, {}},
     {},
     {"CATHCER_STABLE_HO", "CATCHER_HAY_CU"},
     {},
     {kHay}},
};

TEST_F(StableStateTest, EachLoadShowsTheStableAsItsKeysSay)
{
    ExpectRows(kStableStates);
}

// These rows are laid out like the stable rows, plus the close-up to open and what it should show.
// The stable's own expectation is left empty. Example: once isMeasureUsed is added,
// CATCHER_CLICK_MEASURE moves to the disabled list and CATCHER_CLICK_SADDLE takes clicks, while
// both pictures stay hidden.
const LocationCloseUpStateRow kCloseUpStates[] = {
    {"the cart without its wheel",
     {},
     {},
     CH3_Stable::kCartCloseUp,
     {{"CATCHER_CLICK_WHEEL"}, {"CATCHER_CLICK_CHOP"}, {}, {kWheel}}},
    {"the wheel on, the linchpin to carry",
     kWheelOn,
     {},
     CH3_Stable::kCartCloseUp,
     {{"CATCHER_CLICK_CHOP"}, {"CATCHER_CLICK_WHEEL"}, {kWheel}, {}}},
    {"the horse to be measured",
     kCartMoved,
     {},
     CH3_Stable::kHorseCloseUp,
     {{"CATCHER_CLICK_MEASURE"}, {"CATCHER_CLICK_SADDLE", "CATCHER_CLICK_BRIDLE"}, {}, {kSaddle, kBridle}}},
    {"the horse measured: the saddle next",
     With(kCartMoved, {{}, {u"isMeasureUsed"}, {}, {}}),
     {},
     CH3_Stable::kHorseCloseUp,
     {{"CATCHER_CLICK_SADDLE"}, {"CATCHER_CLICK_MEASURE", "CATCHER_CLICK_BRIDLE"}, {}, {kSaddle, kBridle}}},
    {"the chalk under the lady",
     kCartMoved,
     {},
     CH3_Stable::kLadyCloseUp,
     {{"CATCHER_CLICK_CHALK"}, {"CATCHER_LEETER_CU"}, {kChalk}, {}}},
    {"the chalk taken: the letter behind it",
     With(kCartMoved, {{}, {u"isChalkPickUp"}, {}, {}}),
     {},
     CH3_Stable::kLadyCloseUp,
     {{"CATCHER_LEETER_CU"}, {"CATCHER_CLICK_CHALK"}, {}, {kChalk}}},
};

TEST_F(StableStateTest, EachCloseUpShowsItsPartAsTheKeysSay)
{
    ExpectCloseUpRows(kCloseUpStates);
}

// The linchpin lies still until the wheel is on; carried into it, it fits, and the end of its
// animation closes the cart and offers the cart to be rolled away. Another carried thing does nothing.
TEST_F(StableStateTest, TheLinchpinCarriedIntoTheWheelMendsTheCart)
{
    Load();
    Open(CH3_Stable::kCartCloseUp);
    // GetLinchpin comes from the open cart close-up; once that close-up has gone it returns null,
    // as the end of this test checks.
    ASSERT_NE(location->GetLinchpin(), nullptr);
    EXPECT_FALSE(location->GetLinchpin()->IsMouseEnabled()) << "no wheel, nothing to carry it to";

    // The keys are replaced before the reload, so this second load sees the wheel on.
    WriteKeys(kWheelOn);
    Load();
    CloseUpLoaderBase* cart = Open(CH3_Stable::kCartCloseUp);
    Zuvo::DreamInteractiveObjExt* linchpin = location->GetLinchpin();
    ASSERT_NE(linchpin, nullptr);
    EXPECT_TRUE(linchpin->IsMouseEnabled());

    // This object is built over the close-up's CATCHER_CLICK_CHOP catcher but is not the
    // location's own linchpin. Handing it to OnUsedOnTarget must leave isChopUsed unset, so only
    // the linchpin instance counts.
    auto* stranger = new Zuvo::DreamInteractiveObjExt(nullptr, location.get(), cart->FindObject("CATCHER_CLICK_CHOP"),
                                                      location.get());
    location->OnUsedOnTarget(stranger);
    EXPECT_FALSE(SceneBool(u"isChopUsed"));

    // The real linchpin records isChopUsed, holds the scene with one GUI layer and stops taking
    // the pointer.
    location->OnUsedOnTarget(linchpin);
    EXPECT_TRUE(SceneBool(u"isChopUsed"));
    EXPECT_EQ(location->GetGuiLayerCount(), 1);
    EXPECT_FALSE(linchpin->IsMouseEnabled());

    // The animation's end is reported directly. Five frames and a flush then close the close-up
    // and release the GUI layer.
    location->OnVaoFinished(cart->FindVertexAnimObj("ZatichkaVKoleso_VAO"));
    Tick(5);
    EXPECT_EQ(location->GetGuiLayerCount(), 0);
    EXPECT_EQ(location->GetOpenCloseUpId(), "");
    EXPECT_EQ(location->GetLinchpin(), nullptr) << "the linchpin goes with the close-up";
    EXPECT_FALSE(Enabled("CATCHER_CART_CU"));
    EXPECT_TRUE(Enabled("CATCHER_CLICK_TELEGA"));
}

// The mended cart rolls away with the scene held; the door then opens, and its end gives the scene
// back with the horse within reach.
TEST_F(StableStateTest, TheCartRollsAwayAndTheDoorOpens)
{
    WriteKeys(kCartMended);
    Load();
    // The click arrives as a catcher action and sets isTelegaMoved at once, before either
    // animation ends.
    location->OnCatcherAction("CATCHER_CLICK_TELEGA", true);
    EXPECT_TRUE(SceneBool(u"isTelegaMoved"));
    EXPECT_EQ(location->GetGuiLayerCount(), 1);
    // The scene stays held between the two animations. The cart's end leaves the count at 1, and
    // only the door's end, once flushed, drops it to 0.
    location->OnVaoFinished(location->FindVertexAnimObj("RollingCart_VAO"));
    EXPECT_EQ(location->GetGuiLayerCount(), 1) << "the door still to open";
    location->OnVaoFinished(location->FindVertexAnimObj("StableDoor_VAO"));
    location->FlushQueues();
    EXPECT_EQ(location->GetGuiLayerCount(), 0);
    EXPECT_TRUE(Enabled("CATCHER_HORSE_CU"));
    EXPECT_FALSE(Enabled("CATCHER_CLICK_TELEGA"));
}

// The measuring's end records the horse measured and gives its size; the saddle comes next.
TEST_F(StableStateTest, TheMeasuringGivesTheHorsesSize)
{
    WriteKeys(kCartMoved);
    Load();
    CloseUpLoaderBase* horse = Open(CH3_Stable::kHorseCloseUp);
    // The count is raised by hand, so its drop to 0 shows that the measuring's end gave the scene
    // back.
    location->SetGuiLayerCount(1);
    location->OnVaoFinished(horse->FindVertexAnimObj("SizingHorse_VAO"));
    location->FlushQueues();
    EXPECT_TRUE(SceneBool(u"isMeasureUsed"));
    EXPECT_EQ(location->GetGuiLayerCount(), 0);
    // The size goes to the first inventory slot, which is read back as a global string with an
    // empty default.
    EXPECT_EQ(Zuvo::GetGlobalString(u"INVENTORY_POS_0", u""), u"CH3-SIZE");
    EXPECT_TRUE(scenetest::CatcherEnabled(horse->FindMotionCatcher("CATCHER_CLICK_SADDLE"), "CATCHER_CLICK_SADDLE"));
}

// The saddle fades in the first time the horse's close-up shows it, and stands at once afterwards.
TEST_F(StableStateTest, TheSaddleFadesInOnlyTheFirstTime)
{
    // Measure and saddle are both recorded, but isSaddleFirstUsed is not, so this load is the
    // saddle's first showing.
    WriteKeys(With(kCartMoved, {{}, {u"isMeasureUsed", u"isSaddleUsed"}, {}, {}}));
    Load();
    CloseUpLoaderBase* horse = Open(CH3_Stable::kHorseCloseUp);
    // This is read with a default of true, so it passes only if the close-up actually wrote the
    // key as false.
    EXPECT_FALSE(Zuvo::GetSceneBool(u"isSaddleFirstUsed", true));
    EXPECT_TRUE(horse->FindObject(kSaddle)->fading);
    EXPECT_TRUE(scenetest::CatcherEnabled(horse->FindMotionCatcher("CATCHER_CLICK_BRIDLE"), "CATCHER_CLICK_BRIDLE"));

    // The reload keeps the profile, so the saddle now stands at alpha 255 with no fade.
    Load();
    horse = Open(CH3_Stable::kHorseCloseUp);
    EXPECT_FALSE(horse->FindObject(kSaddle)->fading);
    EXPECT_EQ(horse->FindObject(kSaddle)->color.alpha, 255);
}

// The chalk taken uncovers the letter; putting the letter away reads it, notes it in the journal and
// closes the lady's close-up beneath it.
TEST_F(StableStateTest, TheChalkUncoversTheLetterWhichIsReadOnce)
{
    WriteKeys(kCartMoved);
    Load();
    CloseUpLoaderBase* lady = Open(CH3_Stable::kLadyCloseUp);
    // The chalk click goes through OnCloseUpCatcherAction. After the flush, the chalk sits in
    // inventory slot 0 and the letter catcher takes clicks.
    location->OnCloseUpCatcherAction("CATCHER_CLICK_CHALK", true);
    location->FlushQueues();
    EXPECT_TRUE(SceneBool(u"isChalkPickUp"));
    EXPECT_EQ(Zuvo::GetGlobalString(u"INVENTORY_POS_0", u""), u"CH3-CHALK");
    EXPECT_TRUE(scenetest::CatcherEnabled(lady->FindMotionCatcher("CATCHER_LEETER_CU"), "CATCHER_LEETER_CU"));

    Open(CH3_Stable::kLetterCloseUp);
    location->OnCloseUpCatcherAction("CATCHER_CLICK_LETTER", true);
    location->FlushQueues();
    EXPECT_TRUE(SceneBool(u"isLetterReaded"));
    // The journal note key reads 1 once noted, against a default of 0.
    EXPECT_EQ(Zuvo::GetGlobalInt(u"JOURNAL_NOTE_48", 0), 1);
    EXPECT_EQ(location->GetOpenCloseUpId(), "") << "the lady's close-up goes with the letter";
    EXPECT_FALSE(Enabled("CATCHER_LADY_CU"));
}

// The prong's two strokes clear the hay's layers one after the other while the close-up is open; a
// stroke due after the close-up has gone touches nothing.
TEST_F(StableStateTest, TheHayIsClearedInTwoStrokes)
{
    Load();
    CloseUpLoaderBase* hay = Open(CH3_Stable::kHayCloseUp);
    // The timers are fired directly and in order. The first fades only the first layer, and the
    // second layer is faded only by the second timer.
    location->OnTimer(CH3_Stable::kFirstHayTimer);
    EXPECT_TRUE(hay->FindObject(kFirstHay)->fading);
    EXPECT_FALSE(hay->FindObject(kSecondHay)->fading);
    location->OnTimer(CH3_Stable::kSecondHayTimer);
    EXPECT_TRUE(hay->FindObject(kSecondHay)->fading);

    // The flush after Close lets the close-up leave before the late timer fires.
    CloseUpLoaderBase::Close(hay);
    location->FlushQueues();
    location->OnTimer(CH3_Stable::kSecondHayTimer);
    EXPECT_EQ(location->GetOpenCloseUpId(), "");
}

// The bridled horse breathes in its close-up while the ride waits for its timer: the breathing's end
// neither gives the scene back nor sends the player on.
TEST_F(StableStateTest, TheHorsesBreathingLeavesTheRideWaiting)
{
    // All three horse steps are recorded, so the close-up opens on the bridled horse.
    WriteKeys(With(kCartMoved, {{}, {u"isMeasureUsed", u"isSaddleUsed", u"isBriddleUsed"}, {}, {}}));
    Load();
    CloseUpLoaderBase* horse = Open(CH3_Stable::kHorseCloseUp);
    // The count is set to 1 by hand. The breathing's end must leave it at 1, with the horse's
    // close-up still open.
    location->SetGuiLayerCount(1);
    location->OnVaoFinished(horse->FindVertexAnimObj("HorseCUBreath_VAO"));
    location->FlushQueues();
    EXPECT_EQ(location->GetGuiLayerCount(), 1);
    EXPECT_EQ(location->GetOpenCloseUpId(), CH3_Stable::kHorseCloseUp);
}

} // namespace

} // namespace stable_state_test
