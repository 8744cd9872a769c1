// The abbey street rebuilt from its profile keys: each row loads the street over a scene folder of its
// ids with some keys set and, where the row names one, opens a close-up; then checks which catchers
// take clicks and which pictures show. Then the column door, Gaston's video, and the lens and the
// globe taken in their close-ups.

#include "app/ProfileVariables.h"
#include "locations/bonus/CE_AbbeyStreet.h"
#include "scene/VaoDoors.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>

namespace abbey_street_state_test {

namespace {

using Zuvo::CE_AbbeyStreet;
using scenetest::LocationElement;
using scenetest::LocationKeys;
using scenetest::With;

// Scene key of the street, passed to the fixture. Every row, case and Load in this file runs
// against it.
constexpr char kKey[] = "CE-AbbeyStreet";

// The video seen: the rows look at the street, not at the cut-scene in front of it.
const LocationKeys kSeen{{}, {u"PlayGastoneMovie"}, {}, {}};

// Each test gets a fresh fixture. Its constructor writes the street's scene objects and the
// objects of all seven close-ups before any keys are written or any load runs, so every row and
// case reads the same set of ids.
class AbbeyStreetStateTest : public scenetest::LocationStateFixture<CE_AbbeyStreet> {
protected:
    // The second argument is passed through as it stands. Nothing in this file reads it again.
    AbbeyStreetStateTest() : LocationStateFixture(kKey, "CE-Pier")
    {
        // The opener strings are static so that the c_str() pointers handed to WriteLocation below
        // point into storage that outlives the call and every fixture instance. Each string is
        // built once, on the first fixture, and reused by later ones.
        static const std::string censer = scenetest::CloseUpOpener(CE_AbbeyStreet::kCenserCloseUp);
        static const std::string column = scenetest::CloseUpOpener(CE_AbbeyStreet::kColumnCloseUp);
        static const std::string box = scenetest::CloseUpOpener(CE_AbbeyStreet::kDonationBoxCloseUp);
        static const std::string left = scenetest::CloseUpOpener(CE_AbbeyStreet::kLeftLionCloseUp);
        static const std::string right = scenetest::CloseUpOpener(CE_AbbeyStreet::kRightLionCloseUp);
        static const std::string plaque = scenetest::CloseUpOpener(CE_AbbeyStreet::kPlaqueCloseUp);
        static const std::string raven = scenetest::CloseUpOpener(CE_AbbeyStreet::kRavenCloseUp);
        // Each entry gives an object type, its id and extra attribute text. The text is empty
        // where none is needed. The teleport carries its target scene, and each close-up catcher
        // carries the opener built above. The pictures listed here are every street picture the
        // rows below check, so a picture that is not listed here cannot be asserted on.
        WriteLocation({
            {"CatcherTeleport", "CATHCER_TELEPORT_ABBEY", " sceneId=\"CE-Abbey\""},
            {"CatcherClick", "CATCHER_SMELL", ""},
            {"MovieObj", "GASTON_MOVIE", ""},
            {"CatcherCloseUp", "CATCHER_CU_CENSER", censer.c_str()},
            {"CatcherCloseUp", "CATCHER_CU_COLUMN", column.c_str()},
            {"CatcherCloseUp", "CATCHER_CU_DONATATIOBOX", box.c_str()},
            {"CatcherCloseUp", "CATCHER_CU_ENTRANCE", left.c_str()},
            {"CatcherCloseUp", "CATCHER_CU_ENTRANCEPAW", right.c_str()},
            {"CatcherCloseUp", "CATCHER_CU_MEMORIALPLAQUE", plaque.c_str()},
            {"CatcherCloseUp", "CATCHER_CU_CROW", raven.c_str()},
            {"Picture", "CE-AbbyStreet_columlight01_f", ""},
            {"Picture", "CE-AbbyStreet_columlight02_f", ""},
            {"Picture", "CE-AbbeyStreet_column-patch_f", ""},
            {"Picture", "CE-AbbeyStreet_crow-patch_f", ""},
            {"Picture", "CE-AbbeyStreet_crown-wings-open-patch_f", ""},
            {"Picture", "CE-AbbeyStreet_figure-monk_f", ""},
            {"Picture", "CE-AbbeyStreet_GLOBE_f", ""},
            {"Picture", "CE-AbbeyStreet_box-open-patch_f", ""},
            {"Picture", "CE-AbbeyStreet_crown_f", ""},
            {"Picture", "CE-AbbeyStreet_-emblem-part_f", ""},
            {"Picture", "CE-AbbeyStreet_lion-paw_f", ""},
            {"Picture", "CE-AbbeyStreet_clover_f", ""},
        });
        // The censer close-up holds its click catcher, the myrrh picture and the animated object.
        // In the rows, the myrrh shows only once censerState is 1.
        WriteCloseUp(CE_AbbeyStreet::kCenserCloseUp, {{"CatcherClick", "CATHCER_CENSER_CLICK", ""},
                                                      {"Picture", "CE-AbbeyStreet-CenserCU_myrrh_f", ""},
                                                      {"VertexAnimObj", "IGNITEINCENSE_VAO", " animName=\"toolstep\""}});
        // The column close-up holds only the lens pickup. The row "the raven placed lights the
        // column" expects it shown when the close-up is opened with ravenState 1.
        WriteCloseUp(CE_AbbeyStreet::kColumnCloseUp, {{"PickUpObj", "inv_CE-LENS_o", ""}});
        // The donation box close-up holds the globe pickup. The rows expect it hidden while the
        // box is closed and shown once donatatioState is 1.
        WriteCloseUp(CE_AbbeyStreet::kDonationBoxCloseUp,
                     {{"CatcherClick", "CATHCER_DONATATIOBOX_CLICK", ""},
                      {"Picture", "CE-AbbeyStreet-DonatatioBoxCU_box-open-patch_f", ""},
                      {"Picture", "CE-AbbeyStreet-DonatatioBoxCU_figure-monk_f", ""},
                      {"PickUpObj", "inv_CE-GLOBE_o", ""}});
        // The left lion close-up: in the rows, the crown and emblem pictures each show only when
        // their own flag is set.
        WriteCloseUp(CE_AbbeyStreet::kLeftLionCloseUp, {{"CatcherClick", "CATHCER_LIONLEFT_CLICK", ""},
                                                        {"Picture", "CE-AbbeyStreet-EntranceCU_crown_f", ""},
                                                        {"Picture", "CE-AbbeyStreet-EntranceCU_part-emblem-02_f", ""}});
        // The right lion close-up holds one click catcher and the paw picture. In the row without
        // keys, the paw stays hidden.
        WriteCloseUp(CE_AbbeyStreet::kRightLionCloseUp,
                     {{"CatcherClick", "CATHCER_LIONRIGHT_CLICK", ""},
                      {"Picture", "CE-AbbeyStreet-EntrancePawCU_paw-lion_f", ""}});
        // The plaque close-up has two click catchers. The rows disable CATHCER_CLOVER_TAKE and
        // hide the clover once cloverTaken is set, while the plaque's own click stays live.
        WriteCloseUp(CE_AbbeyStreet::kPlaqueCloseUp, {{"CatcherClick", "CATHCER_MEMORIALPLAQUE_CLICK", ""},
                                                      {"CatcherClick", "CATHCER_CLOVER_TAKE", ""},
                                                      {"Picture", "CE-AbbeyStreet-MemorialPlaqueCU_clover_f", ""}});
        // The raven close-up: in the row without keys, the crow picture is hidden and the click
        // catcher is enabled.
        WriteCloseUp(CE_AbbeyStreet::kRavenCloseUp,
                     {{"CatcherClick", "CATCHER_RAVEN_CLICK", ""}, {"Picture", "CE-AbbeyStreet-Raven_crow_f", ""}});
    }
};

// Each row has a name, the keys written before the load, and four street lists. Read from the
// rows, those lists are: catchers enabled, catchers disabled, pictures shown and pictures hidden.
// Then comes an optional close-up to open and four lists for inside it. The key's first list holds
// scene ints and the second holds scene bools. For example, lionLeftState 1 disables
// CATCHER_CU_ENTRANCE, but the teleport stays off until lionRightState is also 1.
const scenetest::LocationCloseUpStateRow kStates[] = {
    {"an untouched street",
     kSeen,
     {{"CATCHER_CU_CENSER", "CATCHER_CU_DONATATIOBOX", "CATCHER_CU_ENTRANCE", "CATCHER_CU_ENTRANCEPAW",
       "CATCHER_CU_MEMORIALPLAQUE", "CATCHER_CU_CROW"},
      {"CATHCER_TELEPORT_ABBEY", "CATCHER_SMELL", "CATCHER_CU_COLUMN"},
      {"CE-AbbeyStreet_column-patch_f", "CE-AbbeyStreet_clover_f"},
      {"CE-AbbyStreet_columlight01_f", "CE-AbbyStreet_columlight02_f", "CE-AbbeyStreet_crow-patch_f",
       "CE-AbbeyStreet_crown-wings-open-patch_f", "CE-AbbeyStreet_figure-monk_f", "CE-AbbeyStreet_GLOBE_f",
       "CE-AbbeyStreet_box-open-patch_f", "CE-AbbeyStreet_crown_f", "CE-AbbeyStreet_-emblem-part_f",
       "CE-AbbeyStreet_lion-paw_f"}},
     nullptr,
     {}},
    // The left lion: either part alone, both, and its state written without the parts.
    {"the crown alone on the left lion",
     With(kSeen, {{}, {u"lionCrownUsed"}, {}, {}}),
     {{"CATCHER_CU_ENTRANCE"}, {"CATHCER_TELEPORT_ABBEY"}, {"CE-AbbeyStreet_crown_f"}, {"CE-AbbeyStreet_-emblem-part_f"}},
     CE_AbbeyStreet::kLeftLionCloseUp,
     {{"CATHCER_LIONLEFT_CLICK"}, {}, {"CE-AbbeyStreet-EntranceCU_crown_f"}, {"CE-AbbeyStreet-EntranceCU_part-emblem-02_f"}}},
    {"the coat of arms alone on the left lion",
     With(kSeen, {{}, {u"lionGerbUsed"}, {}, {}}),
     {{"CATCHER_CU_ENTRANCE"}, {}, {"CE-AbbeyStreet_-emblem-part_f"}, {"CE-AbbeyStreet_crown_f"}},
     CE_AbbeyStreet::kLeftLionCloseUp,
     {{"CATHCER_LIONLEFT_CLICK"}, {}, {"CE-AbbeyStreet-EntranceCU_part-emblem-02_f"}, {"CE-AbbeyStreet-EntranceCU_crown_f"}}},
    {"the left lion complete",
     With(kSeen, {{{u"lionLeftState", 1}}, {u"lionCrownUsed", u"lionGerbUsed"}, {}, {}}),
     {{}, {"CATCHER_CU_ENTRANCE", "CATHCER_TELEPORT_ABBEY"}, {"CE-AbbeyStreet_crown_f", "CE-AbbeyStreet_-emblem-part_f"}, {}},
     nullptr,
     {}},
    {"the left lion's state without its parts' flags still shows both parts",
     With(kSeen, {{{u"lionLeftState", 1}}, {}, {}, {}}),
     {{}, {"CATCHER_CU_ENTRANCE"}, {"CE-AbbeyStreet_crown_f", "CE-AbbeyStreet_-emblem-part_f"}, {}},
     nullptr,
     {}},
    // The right lion.
    {"the right lion without its paw",
     kSeen,
     {},
     CE_AbbeyStreet::kRightLionCloseUp,
     {{"CATHCER_LIONRIGHT_CLICK"}, {}, {}, {"CE-AbbeyStreet-EntrancePawCU_paw-lion_f"}}},
    {"the right lion complete alone keeps the door shut",
     With(kSeen, {{{u"lionRightState", 1}}, {}, {}, {}}),
     {{}, {"CATCHER_CU_ENTRANCEPAW", "CATHCER_TELEPORT_ABBEY"}, {"CE-AbbeyStreet_lion-paw_f"}, {}},
     nullptr,
     {}},
    {"both lions complete open the way into the abbey",
     With(kSeen, {{{u"lionRightState", 1}, {u"lionLeftState", 1}}, {u"lionCrownUsed", u"lionGerbUsed"}, {}, {}}),
     {{"CATHCER_TELEPORT_ABBEY"}, {"CATCHER_CU_ENTRANCE", "CATCHER_CU_ENTRANCEPAW"}, {}, {}},
     nullptr,
     {}},
    // The raven and the column.
    {"an empty raven's stand",
     kSeen,
     {},
     CE_AbbeyStreet::kRavenCloseUp,
     {{"CATCHER_RAVEN_CLICK"}, {}, {}, {"CE-AbbeyStreet-Raven_crow_f"}}},
    {"the raven placed lights the column",
     With(kSeen, {{{u"ravenState", 1}}, {}, {}, {}}),
     {{"CATCHER_CU_COLUMN"},
      {"CATCHER_CU_CROW"},
      {"CE-AbbeyStreet_crow-patch_f", "CE-AbbeyStreet_crown-wings-open-patch_f", "CE-AbbyStreet_columlight01_f",
       "CE-AbbyStreet_columlight02_f"},
      {"CE-AbbeyStreet_column-patch_f"}},
     CE_AbbeyStreet::kColumnCloseUp,
     {{}, {}, {"inv_CE-LENS_o"}, {}}},
    {"the lens taken puts the column out",
     With(kSeen, {{{u"ravenState", 1}, {u"columnState", 1}}, {}, {}, {}}),
     {{},
      {"CATCHER_CU_COLUMN", "CATCHER_CU_CROW"},
      {"CE-AbbeyStreet_crow-patch_f"},
      {"CE-AbbeyStreet_column-patch_f", "CE-AbbyStreet_columlight01_f", "CE-AbbyStreet_columlight02_f"}},
     nullptr,
     {}},
    {"the lens flag without the raven leaves the column dark and closed",
     With(kSeen, {{{u"columnState", 1}}, {}, {}, {}}),
     {{"CATCHER_CU_CROW"}, {"CATCHER_CU_COLUMN"}, {"CE-AbbeyStreet_column-patch_f"}, {"CE-AbbyStreet_columlight01_f"}},
     nullptr,
     {}},
    // The censer and its smell.
    {"an empty censer",
     kSeen,
     {{"CATCHER_CU_CENSER"}, {"CATCHER_SMELL"}, {}, {}},
     CE_AbbeyStreet::kCenserCloseUp,
     {{"CATHCER_CENSER_CLICK"}, {}, {}, {"CE-AbbeyStreet-CenserCU_myrrh_f"}}},
    {"the myrrh in the censer",
     With(kSeen, {{{u"censerState", 1}}, {}, {}, {}}),
     {{"CATCHER_CU_CENSER"}, {"CATCHER_SMELL"}, {}, {}},
     CE_AbbeyStreet::kCenserCloseUp,
     {{"CATHCER_CENSER_CLICK"}, {}, {"CE-AbbeyStreet-CenserCU_myrrh_f"}, {}}},
    {"the lit censer gives off its smell",
     With(kSeen, {{{u"censerState", 2}}, {}, {}, {}}),
     {{"CATCHER_SMELL"}, {"CATCHER_CU_CENSER"}, {}, {}},
     nullptr,
     {}},
    {"the smell caught leaves the lit censer without one",
     With(kSeen, {{{u"censerState", 2}}, {}, {}, {u"ENABLED_SMELL_TYPE_ID_1"}}),
     {{}, {"CATCHER_SMELL", "CATCHER_CU_CENSER"}, {}, {}},
     nullptr,
     {}},
    // The donation box.
    {"a closed donation box",
     kSeen,
     {},
     CE_AbbeyStreet::kDonationBoxCloseUp,
     {{"CATHCER_DONATATIOBOX_CLICK"},
      {},
      {},
      {"CE-AbbeyStreet-DonatatioBoxCU_box-open-patch_f", "CE-AbbeyStreet-DonatatioBoxCU_figure-monk_f",
       "inv_CE-GLOBE_o"}}},
    {"the figurine opens the box with the globe in it",
     With(kSeen, {{{u"donatatioState", 1}}, {}, {}, {}}),
     {{"CATCHER_CU_DONATATIOBOX"},
      {},
      {"CE-AbbeyStreet_figure-monk_f", "CE-AbbeyStreet_GLOBE_f", "CE-AbbeyStreet_box-open-patch_f"},
      {}},
     CE_AbbeyStreet::kDonationBoxCloseUp,
     {{},
      {"CATHCER_DONATATIOBOX_CLICK"},
      {"CE-AbbeyStreet-DonatatioBoxCU_box-open-patch_f", "CE-AbbeyStreet-DonatatioBoxCU_figure-monk_f",
       "inv_CE-GLOBE_o"},
      {}}},
    {"the globe taken",
     With(kSeen, {{{u"donatatioState", 2}}, {}, {}, {}}),
     {{},
      {"CATCHER_CU_DONATATIOBOX"},
      {"CE-AbbeyStreet_figure-monk_f", "CE-AbbeyStreet_box-open-patch_f"},
      {"CE-AbbeyStreet_GLOBE_f"}},
     nullptr,
     {}},
    // The plaque.
    {"the clover on the plaque",
     kSeen,
     {{"CATCHER_CU_MEMORIALPLAQUE"}, {}, {"CE-AbbeyStreet_clover_f"}, {}},
     CE_AbbeyStreet::kPlaqueCloseUp,
     {{"CATHCER_CLOVER_TAKE", "CATHCER_MEMORIALPLAQUE_CLICK"}, {}, {"CE-AbbeyStreet-MemorialPlaqueCU_clover_f"}, {}}},
    {"the clover taken; the plaque still reads",
     With(kSeen, {{}, {u"cloverTaken"}, {}, {}}),
     {{"CATCHER_CU_MEMORIALPLAQUE"}, {}, {}, {"CE-AbbeyStreet_clover_f"}},
     CE_AbbeyStreet::kPlaqueCloseUp,
     {{"CATHCER_MEMORIALPLAQUE_CLICK"}, {"CATHCER_CLOVER_TAKE"}, {}, {"CE-AbbeyStreet-MemorialPlaqueCU_clover_f"}}},
};

TEST_F(AbbeyStreetStateTest, EachLoadShowsTheStreetAsItsKeysSay)
{
    // Runs every row of kStates. Each row names itself, so a failure points at the state it came
    // from.
    ExpectCloseUpRows(kStates);
}

// The column door comes back closed on every load; it answers the pointer only once both lions are
// complete.
TEST_F(AbbeyStreetStateTest, TheColumnDoorTakesThePointerOnlyWithBothLions)
{
    // One combination of lion states, and whether the door and teleport should then take the
    // pointer.
    struct Case {
        const char* name;
        int left;
        int right;
        bool clickable;
    };
    // All four combinations of the two lion ints. Only 1 and 1 expects the door to be clickable.
    const Case cases[] = {{"neither", 0, 0, false}, {"left", 1, 0, false}, {"right", 0, 1, false}, {"both", 1, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both ints are written on every pass, zeros included. The keys are rewritten before each
        // Load, so no case inherits the lions of the one before it.
        WriteKeys(With(kSeen, {{{u"lionLeftState", c.left}, {u"lionRightState", c.right}}, {}, {}, {}}));
        const Zuvo::VaoDoors* door = Load().GetColumnDoor();
        // ASSERT rather than EXPECT, because the lines below dereference the door.
        ASSERT_NE(door, nullptr);
        // The door's click zone follows the lions: it is enabled only in the "both" case.
        EXPECT_EQ(door->GetClickZone()->IsMouseEnabled(), c.clickable);
        // The door never comes back mid-animation on a load, whatever the lions say.
        EXPECT_FALSE(door->IsScripted());
        // The teleport into the abbey follows the same rule as the door. This matches the row
        // "both lions complete open the way into the abbey".
        EXPECT_EQ(Enabled("CATHCER_TELEPORT_ABBEY"), c.clickable);
    }
}

// Gaston's video is offered on every load until its cut-scene has closed once; the closing records
// it, gives the street back and adds its journal note.
TEST_F(AbbeyStreetStateTest, GastonsVideoIsOfferedUntilItHasClosedOnce)
{
    // No keys at all, unlike kSeen, so PlayGastoneMovie is unset and the load offers the video.
    WriteKeys({});
    CE_AbbeyStreet& street = Load();
    // While the video is offered, the street's objects are hidden behind it.
    EXPECT_TRUE(street.hideObjects);
    EXPECT_FALSE(Zuvo::GetSceneBool(u"PlayGastoneMovie", false));

    // Simulates the Gaston cut-scene closing, as the monologue would report it.
    street.OnMonologClosing(CE_AbbeyStreet::kGastonCutScene);
    EXPECT_FALSE(street.hideObjects);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"PlayGastoneMovie", false));
    // The closing also sets JOURNAL_NOTE_66 to 1. The default of -1 makes a missing note fail
    // rather than pass.
    EXPECT_EQ(Zuvo::GetGlobalInt(u"JOURNAL_NOTE_66", -1), 1);

    // A second load in the same test reads the recorded PlayGastoneMovie flag, so the video is not
    // offered again and objects stay visible.
    EXPECT_FALSE(Load().hideObjects);
}

// The lens and the globe, taken in their close-ups, record themselves, close the close-up and take
// its opener away.
TEST_F(AbbeyStreetStateTest, TheLensAndTheGlobeTakenCloseTheirCloseUps)
{
    // Each case holds a close-up id, the keys that make its item available, the item name, the
    // scene int with the value that taking the item must record, and the street catcher that opens
    // the close-up.
    struct Case {
        const char* closeUp;
        LocationKeys keys;
        const char16_t* item;
        const char16_t* key;
        int value;
        const char* opener;
    };
    // The lens needs ravenState 1 and records columnState 1. The globe needs donatatioState 1 and
    // moves it to 2. These are the same transitions the kStates rows check from the load side.
    const Case cases[] = {
        {CE_AbbeyStreet::kColumnCloseUp, With(kSeen, {{{u"ravenState", 1}}, {}, {}, {}}), u"CE-LENS", u"columnState", 1,
         "CATCHER_CU_COLUMN"},
        {CE_AbbeyStreet::kDonationBoxCloseUp, With(kSeen, {{{u"donatatioState", 1}}, {}, {}, {}}), u"CE-GLOBE",
         u"donatatioState", 2, "CATCHER_CU_DONATATIOBOX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closeUp);
        WriteKeys(c.keys);
        CE_AbbeyStreet& street = Load();
        // The close-up is opened after the load, so the item is taken from inside it.
        Open(c.closeUp);
        // The opener is live before the take. Without this check, the final expectation could pass
        // on a catcher that was never enabled.
        EXPECT_TRUE(Enabled(c.opener));
        // The item is reported by name alone, with a null first argument.
        street.OnItemTaken(nullptr, c.item);
        // The default of 0 is never the expected value, so an unrecorded take fails.
        EXPECT_EQ(Zuvo::GetSceneInt(c.key, 0), c.value);
        // The close-up has closed, or is at least no longer the open one.
        EXPECT_NE(street.GetOpenCloseUpId(), c.closeUp);
        // Its opener is taken away at once, in the same step as the take, without a reload.
        EXPECT_FALSE(Enabled(c.opener));
    }
}

} // namespace

} // namespace abbey_street_state_test
