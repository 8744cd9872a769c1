// The captain's cabin of the bonus chapter rebuilt from its profile keys: each row loads the cabin
// over a scene folder of its ids with some keys set and, where the row names one, opens a close-up;
// then checks which catchers take clicks and which pictures show. Then the captain's trades in their
// order, her hand holding out what she offers, the table closing once its last item is taken, and
// how long a remark stands.

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "hud/HoMsg.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/bonus/CE_CaptainRoom.h"
#include "objects/VertexAnimObj.h"
#include "scene/MotionCatcher.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>

namespace captain_cabin_state_test {

namespace {

using Zuvo::CE_CaptainRoom;
using scenetest::LocationKeys;

constexpr char kKey[] = "CE-CaptainRoom";

// Pictures of the cabin itself, written into its scene below and named in the rows' shown and
// hidden lists; each is looked up by exactly this id.
constexpr char kScroll[] = "CE-CaptainRoom_scroll_f";
constexpr char kCasket[] = "CE-CaptainRoom_open-casket_f";
constexpr char kRecipePatch[] = "CE-CaptainRoom_recipe-patch_f";
constexpr char kRecipe[] = "CE-CaptainRoom_recipe-opening_f-";
constexpr char kBrush[] = "CE-CaptainRoom_brush_f";
constexpr char kEmblemPart[] = "CE-CaptainRoom_part-of-the-emblem_f";
constexpr char kBasket[] = "CE-CaptainRoom_fruit-basket_f";
constexpr char kOrange[] = "CE-CaptainRoom_orange_f";

// Pictures of the close-ups: the table's, then the monkey's basket and orange patch; they are
// checked only in rows that open that close-up.
constexpr char kCuStatue[] = "CE-FemaleCaptainCabin-TableCU_NEPTUNE-STATUE_f";
constexpr char kCuShadow[] = "CE-FemaleCaptainCabin-TableCU_shadow_f";
constexpr char kCuLid[] = "CE-FemaleCaptainCabin-TableCU_close-box_f";
constexpr char kCuLock[] = "CE-FemaleCaptainCabin-TableCU_lock-close_f";
constexpr char kCuScroll[] = "CE-FemaleCaptainCabin-TableCU_scroll_f";
constexpr char kCuBoxPatch[] = "CE-FemaleCaptainCabin-Table_box-patch_f";
constexpr char kCuRecipe[] = "CE-FemaleCaptainCabin-Table_recipe-opening_f";
constexpr char kCuBrush[] = "inv_CE-BRUSH_o";
constexpr char kCuBasket[] = "CE-FemaleCaptainCabin-MonkeyCU_fruit-basket_f";
constexpr char kCuOrangePatch[] = "CE-FemaleCaptainCabin-MonkeyCU_orange-patch_f";

// The captain's keys, each story step adding to the one before.
const LocationKeys kGoldOffered{{}, {u"CAPTAIN_GIVES_GOLD"}, {}, {}};
// The keys accumulate, so the gold taken still carries CAPTAIN_GIVES_GOLD; a row with
// IS_GOLD_TAKEN alone would be a state the story never reaches.
const LocationKeys kGoldTaken{{}, {u"CAPTAIN_GIVES_GOLD", u"IS_GOLD_TAKEN"}, {}, {}};
const LocationKeys kMonkeyWell{{}, {u"IS_FRUITS_SET", u"IS_MONKEY_HAPPY"}, {}, {}};
// The mermaid is offered only after the gold is taken and the monkey is well. It therefore carries
// all four earlier bools plus CAPTAIN_GIVES_RUSALKA, and its taken step adds IS_RUSALKA_TAKEN on
// top.
const LocationKeys kMermaidOffered =
    With(With(kGoldTaken, kMonkeyWell), {{}, {u"CAPTAIN_GIVES_RUSALKA"}, {}, {}});
const LocationKeys kMermaidTaken = With(kMermaidOffered, {{}, {u"IS_RUSALKA_TAKEN"}, {}, {}});
// The table's chain stands apart from the captain's: the box opened needs the letter read and the
// statue put. Rows that test the box add items to this set rather than to the captain's keys.
const LocationKeys kBoxOpened{{}, {u"IS_LETTER_READ", u"IS_NEPTUNE_PUT", u"IS_BOX_OPENED"}, {}, {}};

// Each test gets the cabin and all its close-ups written afresh; the tests then set keys and load
// through this fixture.
class CaptainCabinStateTest : public scenetest::LocationStateFixture<CE_CaptainRoom> {
protected:
    // The openers are static so each is built once and outlives this constructor. The element rows
    // below take only their c_str() pointers.
    CaptainCabinStateTest() : LocationStateFixture(kKey, "CE-DeckShip")
    {
        // The attribute text a CatcherCloseUp needs to open the named close-up; the table's
        // catchers use two of these, so the recipe and letter close-ups open over the table.
        static const std::string table = scenetest::CloseUpOpener(CE_CaptainRoom::kTableCloseUp);
        static const std::string monkey = scenetest::CloseUpOpener(CE_CaptainRoom::kMonkeyCloseUp);
        static const std::string letter = scenetest::CloseUpOpener(CE_CaptainRoom::kLetterCloseUp);
        static const std::string recipe = scenetest::CloseUpOpener(CE_CaptainRoom::kRecipeCloseUp);
        // The cabin's own scene: the captain's and the monkey's catchers, the vertex animations
        // whose looping the tests read, and the pictures. The two playType="firstframe" animations
        // are the ones the first row expects shown.
        WriteLocation({
            {"CatcherClick", "CATCHER_CAPTAIN", ""},
            {"CatcherClick", "CATCHER_TAKE_GOLD", ""},
            {"CatcherClick", "CATCHER_TAKE_RUSALKA", ""},
            {"CatcherCloseUp", "CATCHER_MonkeyCU", monkey.c_str()},
            {"CatcherCloseUp", "CATCHER_TableCU", table.c_str()},
            {"VertexAnimObj", "vao_captain_speak", " animName=\"toolstep\""},
            {"VertexAnimObj", "vao_captain_lay_hand", " animName=\"toolstep\" playType=\"firstframe\""},
            {"VertexAnimObj", "vao_captain_hand_with_gold", " animName=\"toolstep\""},
            {"VertexAnimObj", "vao_captain_hand_with_mermaid", " animName=\"toolstep\""},
            {"VertexAnimObj", "vao_monkey_scene_ill", " animName=\"toolstep\" playType=\"firstframe\""},
            {"VertexAnimObj", "vao_monkey_scene_happy", " animName=\"toolstep\""},
            {"Picture", kBasket, ""},
            {"Picture", kOrange, ""},
            {"Picture", kCasket, ""},
            {"Picture", kRecipePatch, ""},
            {"Picture", kRecipe, ""},
            {"Picture", kScroll, ""},
            {"Picture", kBrush, ""},
            {"Picture", kEmblemPart, ""},
        });
        // The table close-up nests two further close-ups: CATCHER_TAKE_RECEIPT opens the recipe
        // and CATCHER_TableCULetter opens the letter. This is how the recipe test stacks one
        // close-up over the table.
        WriteCloseUp(CE_CaptainRoom::kTableCloseUp, {{"CatcherClick", "CATCHER_USE_NEPTUNE", ""},
                                                     {"CatcherCloseUp", "CATCHER_TAKE_RECEIPT", recipe.c_str()},
                                                     {"CatcherCloseUp", "CATCHER_TableCULetter", letter.c_str()},
                                                     {"CatcherClick", "CATCHER_CLICK_ON_NETPUNE_PICT", ""},
                                                     {"Picture", kCuStatue, ""},
                                                     {"Picture", kCuShadow, ""},
                                                     {"Picture", kCuLid, ""},
                                                     {"Picture", kCuLock, ""},
                                                     {"Picture", kCuScroll, ""},
                                                     {"Picture", kCuBoxPatch, ""},
                                                     {"Picture", kCuRecipe, ""},
                                                     {"Picture", kCuBrush, ""}});
        // The recipe close-up holds a single catcher. Closing it when it is the last item is what
        // shuts the table under it.
        WriteCloseUp(CE_CaptainRoom::kRecipeCloseUp, {{"CatcherClick", "CATCHER_RECEIPT_OPEN", ""}});
        // The monkey close-up carries three animations, ill, eating and happy. Only the ill one
        // starts on its first frame, and the ill row expects it shown.
        WriteCloseUp(CE_CaptainRoom::kMonkeyCloseUp,
                     {{"CatcherClick", "CATCHER_GIVE_FRUITS", ""},
                      {"VertexAnimObj", "vao_monkey_ill", " animName=\"toolstep\" playType=\"firstframe\""},
                      {"VertexAnimObj", "vao_monkey_eat", " animName=\"toolstep\""},
                      {"VertexAnimObj", "vao_monkey_happy", " animName=\"toolstep\""},
                      {"Picture", kCuBasket, ""},
                      {"Picture", kCuOrangePatch, ""}});
    }

    // Keys are written before the load, so the load reads them as a saved profile. The location is
    // returned so a caller can act on it at once, as the remark test does.
    CE_CaptainRoom& LoadWith(const LocationKeys& keys)
    {
        WriteKeys(keys);
        return Load();
    }
    // Lets the running speech close, as a player skipping it would.
    void SkipSpeech()
    {
        // A speech must be running. A failed ASSERT here ends only this helper, and the test goes
        // on with the failure recorded.
        ASSERT_NE(location->GetSpeech(), nullptr);
        location->GetSpeech()->Skip();
        // Single ticks, at most 200 of them, bound the wait, so a speech that never ends fails the
        // next check rather than hanging the test.
        for (int i = 0; i < 200 && location->GetSpeech(); ++i)
            Tick(1);
        ASSERT_EQ(location->GetSpeech(), nullptr);
    }
    // The hand's animation is set to play round and round.
    bool HeldOut(const char* id) const
    {
        // A missing animation is recorded as a failure and then read as not held out, so a wrong
        // id cannot pass quietly as a false.
        const Zuvo::VertexAnimObj* animation = location->FindVertexAnimObj(id);
        EXPECT_NE(animation, nullptr) << id;
        return animation && animation->looped;
    }
};

// Each row is a name and its keys, then four cabin lists: catchers taking clicks, catchers
// refusing them, pictures shown, pictures hidden. An optional close-up id follows, with the same
// four lists checked inside it; an empty list checks nothing. For example, the gold held out
// enables only CATCHER_TAKE_GOLD and disables the captain, so she cannot be clicked again while
// her offer stands.
const scenetest::LocationCloseUpStateRow kStates[] = {
    // The captain.
    {"nothing said yet",
     {},
     {{"CATCHER_CAPTAIN", "CATCHER_MonkeyCU", "CATCHER_TableCU"},
      {"CATCHER_TAKE_GOLD", "CATCHER_TAKE_RUSALKA"},
      {"vao_captain_lay_hand", "vao_monkey_scene_ill", kScroll, kRecipePatch, kRecipe, kEmblemPart},
      {kCasket, kBrush, kBasket, kOrange}},
     nullptr,
     {}},
    {"the gold held out after the first speech",
     kGoldOffered,
     {{"CATCHER_TAKE_GOLD"}, {"CATCHER_CAPTAIN", "CATCHER_TAKE_RUSALKA"}, {}, {}},
     nullptr,
     {}},
    {"the gold taken, the monkey still ill",
     kGoldTaken,
     {{"CATCHER_CAPTAIN", "CATCHER_MonkeyCU"},
      {"CATCHER_TAKE_GOLD", "CATCHER_TAKE_RUSALKA"},
      {"vao_captain_lay_hand"},
      {"vao_captain_hand_with_gold"}},
     nullptr,
     {}},
    {"the mermaid held out after the second speech",
     kMermaidOffered,
     {{"CATCHER_TAKE_RUSALKA"},
      {"CATCHER_CAPTAIN", "CATCHER_TAKE_GOLD", "CATCHER_MonkeyCU"},
      {kBasket},
      {"vao_captain_hand_with_gold", "vao_monkey_scene_ill", kOrange}},
     nullptr,
     {}},
    {"the mermaid taken",
     kMermaidTaken,
     {{"CATCHER_CAPTAIN"},
      {"CATCHER_TAKE_GOLD", "CATCHER_TAKE_RUSALKA", "CATCHER_MonkeyCU"},
      {"vao_captain_lay_hand", kBasket},
      {"vao_captain_hand_with_gold", "vao_captain_hand_with_mermaid"}},
     nullptr,
     {}},
    {"the monkey fed before a word was said: the gold's trade still comes first",
     kMonkeyWell,
     {{"CATCHER_CAPTAIN"}, {"CATCHER_TAKE_GOLD", "CATCHER_TAKE_RUSALKA", "CATCHER_MonkeyCU"}, {kBasket}, {}},
     nullptr,
     {}},
    {"the monkey fed while the gold is held out",
     With(kGoldOffered, kMonkeyWell),
     {{"CATCHER_TAKE_GOLD"}, {"CATCHER_CAPTAIN", "CATCHER_TAKE_RUSALKA"}, {}, {}},
     nullptr,
     {}},
    // The monkey.
    {"the monkey ill",
     {},
     {},
     CE_CaptainRoom::kMonkeyCloseUp,
     {{"CATCHER_GIVE_FRUITS"}, {}, {"vao_monkey_ill"}, {kCuBasket, kCuOrangePatch}}},
    {"the fruits given but the eating cut short by the end of a visit: it eats again",
     {{}, {u"IS_FRUITS_SET"}, {}, {}},
     {{"CATCHER_MonkeyCU"}, {}, {}, {kBasket}},
     CE_CaptainRoom::kMonkeyCloseUp,
     {{}, {}, {kCuBasket}, {"vao_monkey_ill", kCuOrangePatch}}},
    // The table.
    {"the table untouched",
     {},
     {},
     CE_CaptainRoom::kTableCloseUp,
     {{"CATCHER_TableCULetter"},
      {"CATCHER_USE_NEPTUNE", "CATCHER_TAKE_RECEIPT", "CATCHER_CLICK_ON_NETPUNE_PICT"},
      {kCuScroll, kCuLid, kCuLock, kCuBoxPatch, kCuRecipe},
      {kCuStatue, kCuShadow, kCuBrush}}},
    {"the letter read",
     {{}, {u"IS_LETTER_READ"}, {}, {}},
     {{"CATCHER_TableCU"}, {}, {}, {kScroll}},
     CE_CaptainRoom::kTableCloseUp,
     {{"CATCHER_USE_NEPTUNE"}, {"CATCHER_TableCULetter", "CATCHER_TAKE_RECEIPT"}, {kCuLid}, {kCuScroll, kCuStatue}}},
    {"the statue on the box",
     {{}, {u"IS_LETTER_READ", u"IS_NEPTUNE_PUT"}, {}, {}},
     {},
     CE_CaptainRoom::kTableCloseUp,
     {{}, {"CATCHER_USE_NEPTUNE", "CATCHER_TableCULetter", "CATCHER_TAKE_RECEIPT"}, {kCuStatue, kCuShadow}, {}}},
    {"the box open",
     kBoxOpened,
     {{"CATCHER_TableCU"}, {}, {kCasket, kBrush, kRecipe}, {kRecipePatch, kScroll}},
     CE_CaptainRoom::kTableCloseUp,
     {{"CATCHER_TAKE_RECEIPT"},
      {"CATCHER_USE_NEPTUNE", "CATCHER_TableCULetter"},
      {kCuRecipe, kCuBrush},
      {kCuBoxPatch, kCuStatue, kCuShadow, kCuLock, kCuLid, kCuScroll}}},
    {"the recipe taken",
     With(kBoxOpened, {{}, {u"IS_RECEIPT_TAKEN"}, {}, {}}),
     {{}, {}, {kCasket}, {kRecipe}},
     CE_CaptainRoom::kTableCloseUp,
     {{}, {"CATCHER_TAKE_RECEIPT"}, {}, {kCuRecipe}}},
    {"the brush taken",
     With(kBoxOpened, {{}, {u"IS_BRUSH_TAKEN"}, {}, {}}),
     {{}, {}, {kCasket}, {kBrush}},
     nullptr,
     {}},
    {"the coat-of-arms part taken",
     {{}, {u"IS_PART_EMBLEM_TAKEN"}, {}, {}},
     {{}, {}, {}, {kEmblemPart}},
     CE_CaptainRoom::kTableCloseUp,
     {{"CATCHER_CLICK_ON_NETPUNE_PICT"}, {}, {}, {}}},
    {"everything taken from the table",
     With(kBoxOpened, {{}, {u"IS_RECEIPT_TAKEN", u"IS_BRUSH_TAKEN", u"IS_PART_EMBLEM_TAKEN", u"IS_BOX_INV_TAKEN"}, {}, {}}),
     {{}, {"CATCHER_TableCU"}, {kCasket}, {kRecipe, kBrush, kEmblemPart, kScroll}},
     nullptr,
     {}},
    {"the recipe's flag without the box's leaves the box shut",
     {{}, {u"IS_RECEIPT_TAKEN"}, {}, {}},
     {{"CATCHER_TableCU"}, {}, {kRecipePatch, kRecipe}, {kCasket, kBrush}},
     nullptr,
     {}},
};

// Every row loads from its own keys, so no row depends on the state of the one before it.
TEST_F(CaptainCabinStateTest, EachLoadShowsTheCabinAsItsKeysSay)
{
    ExpectCloseUpRows(kStates);
}

// A revisit finds the offered item in her hand.
TEST_F(CaptainCabinStateTest, TheOfferedItemIsHeldOutOnEveryLoad)
{
    LoadWith(kGoldOffered);
    EXPECT_TRUE(HeldOut("vao_captain_hand_with_gold"));
    EXPECT_FALSE(HeldOut("vao_captain_hand_with_mermaid"));
    // This second load runs in the same test. The mermaid's keys still hold CAPTAIN_GIVES_GOLD,
    // yet the gold hand must stop looping once IS_GOLD_TAKEN is set, so the check proves the
    // offered item wins over the older flag.
    LoadWith(kMermaidOffered);
    EXPECT_TRUE(HeldOut("vao_captain_hand_with_mermaid"));
    EXPECT_FALSE(HeldOut("vao_captain_hand_with_gold"));
}

// With the gold taken and the monkey ill, every click brings the reminder; its end offers nothing.
TEST_F(CaptainCabinStateTest, TheReminderComesOnEveryClickUntilTheMonkeyIsWell)
{
    LoadWith(kGoldTaken);
    // Two clicks show that the reminder does not use itself up. After each, the mermaid is not
    // offered and the captain still takes clicks.
    for (int click = 0; click < 2; ++click) {
        SCOPED_TRACE(click);
        location->OnCatcherAction("CATCHER_CAPTAIN", true);
        ASSERT_NE(location->GetSpeech(), nullptr);
        EXPECT_EQ(location->GetSpeech()->GetId(), CE_CaptainRoom::kReminderSpeech);
        SkipSpeech();
        EXPECT_FALSE(Zuvo::GetSceneBool(u"CAPTAIN_GIVES_RUSALKA", false));
        EXPECT_TRUE(Enabled("CATCHER_CAPTAIN"));
    }
}

// The first speech ends with the gold in her hand.
TEST_F(CaptainCabinStateTest, TheFirstSpeechEndsWithTheGoldHeldOut)
{
    // No keys at all is a first visit; the click starts the gold speech, and only its end sets the
    // flag.
    LoadWith({});
    location->OnCatcherAction("CATCHER_CAPTAIN", true);
    ASSERT_NE(location->GetSpeech(), nullptr);
    EXPECT_EQ(location->GetSpeech()->GetId(), CE_CaptainRoom::kGoldSpeech);
    SkipSpeech();
    EXPECT_TRUE(Zuvo::GetSceneBool(u"CAPTAIN_GIVES_GOLD", false));
    EXPECT_TRUE(Enabled("CATCHER_TAKE_GOLD"));
    // While the gold is held out the captain refuses clicks. The gold row in the table checks the
    // same state after a reload.
    EXPECT_FALSE(Enabled("CATCHER_CAPTAIN"));
    EXPECT_TRUE(HeldOut("vao_captain_hand_with_gold"));
}

// A monkey fed before the gold was taken keeps the gold's trade; taking the gold starts the second
// speech, whose end holds out the mermaid. The same speech starts again on a load that finds it
// unfinished.
TEST_F(CaptainCabinStateTest, TheSecondSpeechFollowsTheGoldAndTheWellMonkey)
{
    // The monkey is already well here, but no speech runs on the load: the gold still waits in her
    // hand.
    LoadWith(With(kGoldOffered, kMonkeyWell));
    EXPECT_EQ(location->GetSpeech(), nullptr);
    location->OnCatcherAction("CATCHER_TAKE_GOLD", true);
    EXPECT_FALSE(Enabled("CATCHER_TAKE_GOLD"));
    // The speech waits for the gold's presentation to hand the scene back.
    EXPECT_EQ(location->GetSpeech(), nullptr);
    // The mermaid speech appears only once the gold's presentation hands the scene back. Up to
    // 1000 single ticks wait for it, and the ASSERT fails if it never comes.
    for (int i = 0; i < 1000 && !location->GetSpeech(); ++i)
        Tick(1);
    ASSERT_NE(location->GetSpeech(), nullptr);
    EXPECT_EQ(location->GetSpeech()->GetId(), CE_CaptainRoom::kMermaidSpeech);
    EXPECT_FALSE(Enabled("CATCHER_CAPTAIN"));
    SkipSpeech();
    EXPECT_TRUE(Zuvo::GetSceneBool(u"CAPTAIN_GIVES_RUSALKA", false));
    EXPECT_TRUE(Enabled("CATCHER_TAKE_RUSALKA"));
    // The nugget reaches the inventory exactly once, though both the click and the speech took
    // place.
    EXPECT_EQ(Received(u"CE-GOLD-NUGGET"), 1);

    // These keys have the gold taken and the monkey well but no CAPTAIN_GIVES_RUSALKA, which is a
    // speech cut off by the end of a visit; the load itself starts it again.
    LoadWith(With(kGoldTaken, kMonkeyWell));
    ASSERT_NE(location->GetSpeech(), nullptr);
    EXPECT_EQ(location->GetSpeech()->GetId(), CE_CaptainRoom::kMermaidSpeech);
    EXPECT_FALSE(Enabled("CATCHER_CAPTAIN"));
}

// Once the mermaid is taken she only answers with a remark, under the plain arrow.
TEST_F(CaptainCabinStateTest, AfterTheMermaidTheCaptainOnlyRemarks)
{
    LoadWith(kMermaidOffered);
    location->OnCatcherAction("CATCHER_TAKE_RUSALKA", true);
    // Taking the mermaid hands CE-MERMAID over once and saves the flag that switches the captain
    // to remarks.
    EXPECT_EQ(Received(u"CE-MERMAID"), 1);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_RUSALKA_TAKEN", false));
    // The captain stays clickable but shows the plain arrow, and the click gives only a remark,
    // never a speech.
    EXPECT_EQ(location->FindMotionCatcher("CATCHER_CAPTAIN")->GetCursorKind(), Zuvo::MotionCatcher::kCursorArrow);
    location->OnCatcherAction("CATCHER_CAPTAIN", true);
    EXPECT_EQ(location->GetSpeech(), nullptr);
    EXPECT_EQ(Remark(), u"CE_femaleCaptainCabin-SpeachAfterRusalkaTaken");
}

// Every remark of the cabin, in the cabin or in a close-up, stands for two seconds and is then taken
// away (the strip's own fading adds 0.4 s).
TEST_F(CaptainCabinStateTest, EachRemarkStandsForTwoSeconds)
{
    // A row either clicks a catcher, in its close-up when it names one, or only opens a close-up
    // whose opening shows the remark.
    const struct {
        const char* name;
        LocationKeys keys;
        const char* closeUp; // opened first; its opening may itself be the remark
        const char* catcher; // clicked with the empty hand; null for none
    } rows[] = {
        {"the captain after the mermaid", kMermaidTaken, nullptr, "CATCHER_CAPTAIN"},
        {"the table's emblem", {}, CE_CaptainRoom::kTableCloseUp, "CATCHER_CLICK_ON_NETPUNE_PICT"},
        {"the statue's place without the statue", {}, CE_CaptainRoom::kTableCloseUp, "CATCHER_USE_NEPTUNE"},
        {"the monkey's close-up opened", {}, CE_CaptainRoom::kMonkeyCloseUp, nullptr},
    };
    // The remark counts as shown while the message strip's text has any alpha left.
    const auto shown = [] { return Zuvo::HoMsg::GetInstance()->GetText()->color.alpha > 0; };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CE_CaptainRoom& cabin = LoadWith(row.keys);
        if (row.closeUp)
            Open(row.closeUp);
        // A catcher inside an open close-up is routed through the close-up handler, since the
        // cabin handler is for the cabin's own catchers.
        if (row.catcher && row.closeUp)
            cabin.OnCloseUpCatcherAction(row.catcher, true);
        else if (row.catcher)
            cabin.OnCatcherAction(row.catcher, true);
        // An empty remark would make the timing checks below meaningless, so the row stops here.
        ASSERT_FALSE(Remark().empty());
        // The two checks bracket the stand and fade named above. The remark is still visible after
        // 190 ticks and gone after 250 ticks in all.
        Tick(190);
        EXPECT_TRUE(shown()) << Zuvo::NarrowString(Remark());
        Tick(60);
        EXPECT_FALSE(shown()) << Zuvo::NarrowString(Remark());
    }
}

// The last of brush, coat-of-arms part and recipe, in whichever order, closes the table for good.
TEST_F(CaptainCabinStateTest, TheLastItemTakenClosesTheTableForGood)
{
    // Each item in turn is taken last, so the table's closing cannot hang on any one of them.
    const char16_t* items[] = {u"IS_BRUSH_TAKEN", u"IS_PART_EMBLEM_TAKEN", u"IS_RECEIPT_TAKEN"};
    for (const char16_t* last : items) {
        // The trace label is the key's length, 14, 20 or 16, so each pass is told apart by a
        // number.
        SCOPED_TRACE(std::u16string(last).size());
        LocationKeys keys = kBoxOpened;
        // The two loops walk the same array, so comparing pointers picks out the last item
        // exactly.
        for (const char16_t* item : items)
            if (item != last)
                keys.sceneBools.push_back(item);
        LoadWith(keys);
        Open(CE_CaptainRoom::kTableCloseUp);
        // With two of three items taken, the check leaves the table close-up open and
        // IS_BOX_INV_TAKEN unset.
        location->CheckTableDone();
        EXPECT_EQ(location->GetOpenCloseUpId(), CE_CaptainRoom::kTableCloseUp);
        EXPECT_FALSE(Zuvo::GetSceneBool(u"IS_BOX_INV_TAKEN", false));
        Zuvo::SetSceneBool(last, true);
        // The same check after the last flag closes the close-up, with an empty id for none open.
        // It sets IS_BOX_INV_TAKEN, and the disabled catcher keeps the table shut on later loads.
        location->CheckTableDone();
        EXPECT_EQ(location->GetOpenCloseUpId(), "");
        EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_BOX_INV_TAKEN", false));
        EXPECT_FALSE(Enabled("CATCHER_TableCU"));
    }
}

// The recipe put down last: its close-up and the table's under it both close, and the recipe is learnt.
TEST_F(CaptainCabinStateTest, PuttingTheRecipeDownLastClosesTheTableUnderIt)
{
    LoadWith(With(kBoxOpened, {{}, {u"IS_BRUSH_TAKEN", u"IS_PART_EMBLEM_TAKEN"}, {}, {}}));
    Open(CE_CaptainRoom::kTableCloseUp);
    // The recipe opens over the table; it must be the open one for the close to be the recipe's.
    Zuvo::CloseUpLoaderBase* recipe = Open(CE_CaptainRoom::kRecipeCloseUp);
    ASSERT_EQ(location->GetOpenCloseUpId(), CE_CaptainRoom::kRecipeCloseUp);
    // The close lands only after the queues are flushed. Then both close-ups are gone, and the
    // recipe is saved both in the scene and as a global.
    Zuvo::CloseUpLoaderBase::Close(recipe);
    location->FlushQueues();
    EXPECT_TRUE(location->GetOpenCloseUps().empty());
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_RECEIPT_TAKEN", false));
    EXPECT_TRUE(Zuvo::GetGlobalBool(u"TOLVAREN_BOX_RECEIPT_9", false));
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_BOX_INV_TAKEN", false));
    EXPECT_FALSE(Enabled("CATCHER_TableCU"));
}

// A statue placed in a visit that ended before its box opened opens the box at the next look.
TEST_F(CaptainCabinStateTest, AStatuePlacedButNotYetOpenedOpensTheBoxNextTime)
{
    // The statue is placed but IS_BOX_OPENED is not set. Opening the table must finish the box
    // within 100 ticks.
    LoadWith({{}, {u"IS_LETTER_READ", u"IS_NEPTUNE_PUT"}, {}, {}});
    Zuvo::CloseUpLoaderBase* table = Open(CE_CaptainRoom::kTableCloseUp);
    for (int i = 0; i < 100 && !Zuvo::GetSceneBool(u"IS_BOX_OPENED", false); ++i)
        Tick(1);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_BOX_OPENED", false));
    // No GUI layer is left behind once the box has opened, so the player has the scene back. The
    // recipe catcher in the table then takes clicks.
    EXPECT_EQ(location->GetGuiLayerCount(), 0);
    EXPECT_TRUE(scenetest::CatcherEnabled(table->FindMotionCatcher("CATCHER_TAKE_RECEIPT"), "CATCHER_TAKE_RECEIPT"));
}

} // namespace

} // namespace captain_cabin_state_test
