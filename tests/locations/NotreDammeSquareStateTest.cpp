// The Notre-Dame square rebuilt from its profile keys: each row loads the square over a scene folder
// of its ids with some keys set and, where the row names one, opens a close-up; then checks which
// catchers take clicks and which pictures show. Then what every load writes, the cathedral's door,
// the remarks on opening, and the steps that close the bag, the statue and the grimoire.

#include "app/ProfileVariables.h"
#include "hud/HardMode.h"
#include "hud/HoMsg.h"
#include "hud/smell/SmellCatcher.h"
#include "locations/chapter2/CH2_NotreDammeSquare.h"
#include "objects/TextML.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcherTeleport.h"
#include "scene/VaoDoors.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>
#include <vector>

namespace notre_damme_square_state_test {

namespace {

using scenetest::LocationExpected;
using scenetest::LocationKeys;
using Zuvo::CH2_NotreDammeSquare;
using Zuvo::CloseUpLoaderBase;

// Location key for the fixture; the three close-up ids below are this key plus a -…CU suffix.
constexpr char kKey[] = "CH2-NotreDammeSquare";
constexpr char kBag[] = "CH2-NotreDammeSquare-DoctorBagCU";
constexpr char kStatue[] = "CH2-NotreDammeSquare-StatueCU";
constexpr char kGrimoire[] = "CH2-NotreDammeSquare-GrimoireCU";

// Catcher ids are used exactly as the scene spells them, since lookups match them character for
// character.
constexpr char kBagOpener[] = "CATCHER_DOCTOR_BAG_CU";
constexpr char kStatueOpener[] = "CATCHER_STATUE_CU";
constexpr char kGrimoireOpener[] = "CATCHER_GRIMORIE_CU";
constexpr char kSmell[] = "CATHCER_SMELL";
constexpr char kHiddenObjects[] = "CATHCER_NOTREDAMMESQUARE_HO";
constexpr char kCathedral[] = "CATHCER_TP_NOTREDAMECATHEDRAL";

// Pictures in the square itself. The ones with the same subject in 714-718 live inside the
// close-ups, and the rows check the two sets separately.
constexpr char kClosedBag[] = "CH2-NotreDammeSquare_close-bag-patch_f";
constexpr char kTrumpet[] = "CH2-NotreDammeSquare_trumpet-patch_f";
constexpr char kBook[] = "CH2-NotreDammeSquare_book-patch_f";
constexpr char kPaper[] = "CH2-NotreDammeSquare_without-stone-paper-patch_f";
constexpr char kRosaryPlace[] = "CH2-NotreDammeSquare_rosary-patch_f";
constexpr char kClosedGrimoire[] = "CH2-NotreDammeSquare_grimoire-patch_f";
constexpr char kTowers[] = "CH2-NotreDammeSquare_towers-patch_f";

constexpr char kBagShut[] = "CH2-NotreDammeSquare-DoctorBagCU_close-bag_f";
constexpr char kStatueRosaryPlace[] = "CH2-NotreDammeSquare-StatueCU_rosary-patch_f";
constexpr char kStatuePaper[] = "CH2-NotreDammeSquare-StatueCU_without-stone-paper_f";
constexpr char kChickenPlace[] = "CH2-NotreDammeSquare-GrimoireCU_chicken-patch_f";
constexpr char kGrimoireDoor[] = "CH2-NotreDammeSquare-GrimoireCU_close-door_f";

// An int key; set to 1, it turns the hidden-object passage off and the cathedral passage on.
constexpr char16_t kHiddenObjectDone[] = u"CH2-NotreDammeSquare-SolventHO_complete_no_object_name";

// As in the other location tests, the constructor writes the folder once per test, and each
// LoadWith then varies only the keys.
class NotreDammeSquareStateTest : public scenetest::LocationStateFixture<CH2_NotreDammeSquare> {
protected:
    NotreDammeSquareStateTest() : LocationStateFixture(kKey, "CH1-BeggarQuarter")
    {
        // Built once for the whole test program; their c_str() pointers go into the element lists
        // below.
        static const std::string bag = scenetest::CloseUpOpener(kBag);
        static const std::string statue = scenetest::CloseUpOpener(kStatue);
        static const std::string grimoire = scenetest::CloseUpOpener(kGrimoire);
        // CATCHER_CATHEDRAL is a plain click catcher that only remarks on the cathedral.
        // kCathedral is the teleport that the door's click zone covers.
        WriteLocation({
            {"CatcherClick", kSmell, ""},
            {"CatcherClick", "CATCHER_CATHEDRAL", ""},
            {"CatcherTeleport", kCathedral, " sceneId=\"CH2-NotreDameCathedral\""},
            {"CatcherTeleport", kHiddenObjects, " sceneId=\"CH2-NotreDammeSquare-SolventHO\""},
            {"CatcherCloseUp", kBagOpener, bag.c_str()},
            {"CatcherCloseUp", kStatueOpener, statue.c_str()},
            {"CatcherCloseUp", kGrimoireOpener, grimoire.c_str()},
            {"Picture", kClosedBag, ""},
            {"Picture", kTrumpet, ""},
            {"Picture", kBook, ""},
            {"Picture", kPaper, ""},
            {"Picture", kRosaryPlace, ""},
            {"Picture", kClosedGrimoire, ""},
            {"Picture", kTowers, ""},
        });
        WriteCloseUp(kBag, {{"CatcherClick", "CATCHER_CLICK_CADUCEUS", ""},
                            {"CatcherClick", "CATCHER_CLICK_TRUMPET", ""},
                            {"Picture", kBagShut, ""}});
        WriteCloseUp(kStatue, {{"CatcherClick", "CATCHER_CLICK_BOOK_ROSARY", ""},
                               {"Picture", kStatueRosaryPlace, ""},
                               {"Picture", kStatuePaper, ""}});
        WriteCloseUp(kGrimoire, {{"CatcherClick", "CATHCER_CLICK_CHICKEN", ""},
                                 {"CatcherClick", "CATHCER_CLICK_TOWER", ""},
                                 {"Picture", kChickenPlace, ""},
                                 {"Picture", kGrimoireDoor, ""}});
    }

    // Writes the keys and loads in one step, returning the freshly loaded square.
    CH2_NotreDammeSquare& LoadWith(const LocationKeys& keys)
    {
        WriteKeys(keys);
        return Load();
    }
    // Text key of the message strip's current text, or an empty string when there is no strip or
    // it shows no text, so callers can compare without checking for null.
    static std::u16string RemarkKey()
    {
        const Zuvo::HoMsg* strip = Zuvo::HoMsg::GetInstance();
        return strip && strip->GetText() ? strip->GetText()->textKey : u"";
    }
};

// Keys with only scene bools set, the second slot of LocationKeys.
LocationKeys Bools(std::vector<const char16_t*> keys)
{
    return {{}, std::move(keys), {}, {}};
}

// The book picture is hidden even on a first visit, because every load does the book's step. The
// smell catcher comes on only once the rosary is laid. ENABLED_SMELL_TYPE_ID_1 then turns both the
// smell and the statue opener off, but on its own, before the rosary, it changes nothing.
const scenetest::LocationCloseUpStateRow kStates[] = {
    {"a first visit",
     {},
     {{kBagOpener, kStatueOpener, kGrimoireOpener, kHiddenObjects, kCathedral, "CATCHER_CATHEDRAL"},
      {kSmell},
      {kClosedBag, kTrumpet, kPaper, kRosaryPlace, kClosedGrimoire, kTowers},
      {kBook}},
     nullptr,
     {}},
    {"the hidden-object scene done", {{}, {}, {{kHiddenObjectDone, 1}}, {}}, {{kCathedral}, {kHiddenObjects}, {}, {}},
     nullptr, {}},

    // The doctor's bag.
    {"a shut bag", {}, {{kBagOpener}, {}, {kClosedBag, kTrumpet}, {}}, kBag,
     {{"CATCHER_CLICK_CADUCEUS"}, {"CATCHER_CLICK_TRUMPET"}, {kBagShut}, {}}},
    {"the bag opened offers the trumpet", Bools({u"isCaduceusUsed"}), {{kBagOpener}, {}, {kTrumpet}, {kClosedBag}},
     kBag, {{"CATCHER_CLICK_TRUMPET"}, {"CATCHER_CLICK_CADUCEUS"}, {}, {kBagShut}}},
    {"the trumpet taken closes the bag for good", Bools({u"isCaduceusUsed", u"isTrumpetPickUp"}),
     {{}, {kBagOpener}, {}, {kClosedBag, kTrumpet}}, nullptr, {}},
    {"the trumpet taken on a bag never opened", Bools({u"isTrumpetPickUp"}),
     {{}, {kBagOpener}, {kClosedBag}, {kTrumpet}}, nullptr, {}},

    // The statue.
    {"a bare statue", {}, {{kStatueOpener}, {kSmell}, {kPaper, kRosaryPlace}, {}}, kStatue,
     {{"CATCHER_CLICK_BOOK_ROSARY"}, {}, {kStatueRosaryPlace, kStatuePaper}, {}}},
    {"the rosary laid, the paper not yet burnt", Bools({u"isRosaryUsed"}),
     {{kSmell}, {kStatueOpener}, {}, {kPaper, kRosaryPlace}}, kStatue,
     {{}, {}, {kStatuePaper}, {kStatueRosaryPlace}}},
    {"the rosary laid and the paper burnt", Bools({u"isRosaryUsed", u"isTimerStatueEnd"}),
     {{kSmell}, {kStatueOpener}, {}, {kPaper, kRosaryPlace}}, kStatue,
     {{}, {}, {}, {kStatueRosaryPlace, kStatuePaper}}},
    {"the smell caught here or elsewhere", {{}, {u"isRosaryUsed"}, {}, {u"ENABLED_SMELL_TYPE_ID_1"}},
     {{}, {kSmell, kStatueOpener}, {}, {}}, nullptr, {}},
    {"a smell caught elsewhere before the rosary", {{}, {}, {}, {u"ENABLED_SMELL_TYPE_ID_1"}},
     {{kStatueOpener}, {kSmell}, {kPaper, kRosaryPlace}, {}}, nullptr, {}},

    // The grimoire.
    {"a shut grimoire", {}, {{kGrimoireOpener}, {}, {kClosedGrimoire, kTowers}, {}}, kGrimoire,
     {{"CATHCER_CLICK_CHICKEN"}, {"CATHCER_CLICK_TOWER"}, {kChickenPlace, kGrimoireDoor}, {}}},
    {"the chicken given opens the grimoire on its towers", Bools({u"PUT_CHICKEN"}),
     {{kGrimoireOpener}, {}, {kTowers}, {kClosedGrimoire}}, kGrimoire,
     {{"CATHCER_CLICK_TOWER"}, {"CATHCER_CLICK_CHICKEN"}, {}, {kChickenPlace, kGrimoireDoor}}},
    {"the towers taken close the grimoire for good", Bools({u"PUT_CHICKEN", u"TAKE_TOWER"}),
     {{}, {kGrimoireOpener}, {}, {kClosedGrimoire, kTowers}}, nullptr, {}},
    {"the towers taken from a grimoire still shut", Bools({u"TAKE_TOWER"}),
     {{}, {kGrimoireOpener}, {kClosedGrimoire}, {kTowers}}, nullptr, {}},
};

TEST_F(NotreDammeSquareStateTest, EachLoadShowsTheSquareAsItsKeysSay)
{
    ExpectCloseUpRows(kStates);
}

// Every load counts the book's step done and hides the book, whatever was saved.
TEST_F(NotreDammeSquareStateTest, EveryLoadDoesTheBooksStep)
{
    // Forced false after the keys are written, so the load starts from an explicit false and must
    // set the key itself.
    WriteKeys({});
    Zuvo::SetSceneBool(u"isBookUsed", false);
    Load();
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isBookUsed", false));
    EXPECT_FALSE(Shown(kBook));
}

// The cathedral's door swings with the pointer from the first visit on, over the passage that leads
// into the cathedral.
TEST_F(NotreDammeSquareStateTest, TheCathedralDoorAnswersThePointerFromTheFirstVisit)
{
    CH2_NotreDammeSquare& square = LoadWith({});
    Zuvo::VaoDoors* door = square.GetDoor();
    ASSERT_NE(door, nullptr);
    EXPECT_TRUE(door->GetClickZone()->IsMouseEnabled());
    EXPECT_FALSE(door->IsScripted());
    EXPECT_EQ(door->GetDoorAnimation(), u"NotreDammeSquareDoor");
    const Zuvo::BaseGameObj* passage = square.FindObject(kCathedral);
    ASSERT_NE(passage, nullptr);
    // The door's click zone is placed on the teleport's position, so clicking the door is clicking
    // the passage.
    EXPECT_EQ(door->GetClickZone()->x, passage->x);
    EXPECT_EQ(door->GetClickZone()->y, passage->y);
    // FindObject gives a BaseGameObj; the cast is needed to read the teleport's target scene.
    const auto* teleport = dynamic_cast<const Zuvo::MotionCatcherTeleport*>(passage);
    ASSERT_NE(teleport, nullptr);
    EXPECT_EQ(teleport->GetTargetScene(), u"CH2-NotreDameCathedral");
}

// Opening the bag and the statue speaks through the wrong-item remark (the harder modes show a
// generic refusal); the grimoire speaks in the casual game only.
TEST_F(NotreDammeSquareStateTest, TheCloseUpsSpeakOnOpeningAsTheModeAllows)
{
    // One close-up's opening remark, and whether the harder modes show any other message in its
    // place.
    struct Case {
        const char* closeUp;
        const char16_t* remark;
        bool inHarderModes;
    };
    const Case cases[] = {
        {kBag, u"BB_CH2-NOTREDAMMESQUARE_BAG_OPEN_CU", true},
        {kStatue, u"BB_CH2-NOTREDAMMESQUARE_STATUE_OPEN_CU", true},
        {kGrimoire, u"BB_CH2-NOTREDAMMESQUARE_GRIMOIRE_OPEN_CU", false},
    };
    for (const Case& c : cases) {
        for (int mode : {Zuvo::kCasualMode, Zuvo::kAdvancedMode}) {
            SCOPED_TRACE(std::string(c.closeUp) + " in mode " + std::to_string(mode));
            // Reloaded before each mode, and the mode is set after the load, so what decides the
            // remark is the mode at the moment of opening.
            LoadWith({});
            Zuvo::SetHardMode(mode);
            Open(c.closeUp);
            const std::u16string shown = RemarkKey();
            // Casual mode shows the remark itself. Harder modes show some other non-empty text for
            // the bag and statue, and anything except the remark for the grimoire.
            if (mode == Zuvo::kCasualMode)
                EXPECT_EQ(shown, c.remark);
            else if (c.inHarderModes)
                EXPECT_FALSE(shown.empty() || shown == c.remark);
            else
                EXPECT_NE(shown, c.remark);
        }
    }
}

// The trumpet taken shuts the bag for good.
TEST_F(NotreDammeSquareStateTest, TheTrumpetTakenShutsTheBag)
{
    // isCaduceusUsed alone is the open bag with the trumpet still in it, the only state in which
    // the trumpet catcher is live.
    CH2_NotreDammeSquare& square = LoadWith(Bools({u"isCaduceusUsed"}));
    CloseUpLoaderBase* bag = Open(kBag);
    square.OnCloseUpCatcherAction("CATCHER_CLICK_TRUMPET", true);
    // Runs the queued effects of the click, among them the closing and the opener going off,
    // before they are checked.
    square.FlushQueues();
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isTrumpetPickUp", false));
    EXPECT_TRUE(bag->IsClosing());
    EXPECT_FALSE(Enabled(kBagOpener));
    EXPECT_FALSE(Shown(kTrumpet));
}

// The paper burns on the timer after the rosary; the statue's close-up going gives the input back,
// shuts the statue and lets the smell out for the catcher.
TEST_F(NotreDammeSquareStateTest, TheStatueClosingLetsTheSmellOut)
{
    CH2_NotreDammeSquare& square = LoadWith({});
    CloseUpLoaderBase* statue = Open(kStatue);
    // Before the rosary the smell is absent, although the catcher object exists.
    EXPECT_FALSE(square.GetSmellCatcher()->IsSmellPresent());

    // Where the rosary left things: its key written and the input held.
    Zuvo::SetSceneBool(u"isRosaryUsed", true);
    // Set to 1 so that the closing below can be seen bringing it back to 0.
    square.SetGuiLayerCount(1);
    square.OnTimer(CH2_NotreDammeSquare::kPaperBurntTimer);
    square.FlushQueues();
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isTimerStatueEnd", false));
    // The burnt paper fades inside the still-open close-up; the statue itself closes only when the
    // close-up does.
    EXPECT_TRUE(statue->FindObject(kStatuePaper)->fading);

    // Only the close-up's going frees the input, turns the statue opener off and puts the smell
    // out for the catcher.
    CloseUpLoaderBase::Close(statue);
    square.FlushQueues();
    EXPECT_EQ(square.GetGuiLayerCount(), 0);
    EXPECT_FALSE(Enabled(kStatueOpener));
    EXPECT_TRUE(Enabled(kSmell));
    EXPECT_TRUE(square.GetSmellCatcher()->IsSmellPresent());
}

// A bare click on the smell without the catcher in the hand only remarks on it and leaves the smell
// to be caught; with an item in the hand it does nothing.
TEST_F(NotreDammeSquareStateTest, ABareClickLeavesTheSmellToTheCatcher)
{
    CH2_NotreDammeSquare& square = LoadWith(Bools({u"isRosaryUsed"}));
    // A bare click, with nothing in the hand, on the smell enabled by isRosaryUsed.
    square.OnCatcherAction(kSmell, true);
    EXPECT_EQ(RemarkKey(), u"BB_CH2-NOTREDAMMESQUARE_INFO_SMELL");
    EXPECT_TRUE(square.GetSmellCatcher()->IsSmellPresent());
    EXPECT_TRUE(Enabled(kSmell));
    // The global smell key stays unset, so the smell still counts as uncaught.
    EXPECT_FALSE(Zuvo::GetGlobalBool(u"ENABLED_SMELL_TYPE_ID_1", false));

    square.OnCatcherAction("CATCHER_CATHEDRAL", true);
    EXPECT_EQ(RemarkKey(), u"BB_CH2-NOTREDAMMESQUARE_CATHEDRAL");
}

// The chicken opens the grimoire once its timer has run; the towers taken shut the grimoire for good.
TEST_F(NotreDammeSquareStateTest, TheGrimoireGivesUpItsTowers)
{
    CH2_NotreDammeSquare& square = LoadWith({});
    CloseUpLoaderBase* grimoire = Open(kGrimoire);
    // PUT_CHICKEN is written while the close-up is open; the next check shows that the close-up
    // does not change until the timer runs.
    Zuvo::SetSceneBool(u"PUT_CHICKEN", true);
    scenetest::ExpectInCloseUp(*grimoire, {{"CATHCER_CLICK_CHICKEN"}, {"CATHCER_CLICK_TOWER"}, {}, {}});
    square.OnTimer(CH2_NotreDammeSquare::kGrimoireOpenTimer);
    square.FlushQueues();
    scenetest::ExpectInCloseUp(*grimoire, {{"CATHCER_CLICK_TOWER"}, {"CATHCER_CLICK_CHICKEN"}, {}, {kGrimoireDoor}});

    // Taking the towers writes TAKE_TOWER, closes the grimoire and turns its opener off for good,
    // as the matching rows expect on later loads.
    square.OnCloseUpCatcherAction("CATHCER_CLICK_TOWER", true);
    square.FlushQueues();
    EXPECT_TRUE(Zuvo::GetSceneBool(u"TAKE_TOWER", false));
    EXPECT_TRUE(grimoire->IsClosing());
    EXPECT_FALSE(Enabled(kGrimoireOpener));
}

} // namespace

} // namespace notre_damme_square_state_test
