// The abbey rebuilt from its profile keys: each row loads the nave over a scene folder of its ids with
// some keys set and, where the row names one, opens a close-up; then checks which catchers take
// clicks and which pictures show. Then the monk's first look and the smell.

#include "app/ProfileVariables.h"
#include "locations/bonus/CE_Abbey.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>

namespace abbey_state_test {

namespace {

using Zuvo::CE_Abbey;
using scenetest::LocationKeys;
using scenetest::With;

// This is the location key handed to the fixture together with the street scene's id, and it is
// the folder the location's scene files go under.
constexpr char kKey[] = "CE-Abbey";

// The monk's first talk had: the rows look at the abbey, not at a talk in front of it.
const LocationKeys kTalked{{}, {u"isMonkFirstTalk"}, {}, {}};

// The fixture writes the nave's elements and each close-up's elements. Each test then writes its
// own keys, loads the abbey and checks what it sees.
class AbbeyStateTest : public scenetest::LocationStateFixture<CE_Abbey> {
protected:
    // Google Test builds a fresh fixture for each test, so every test starts from the same scene
    // folder, written here.
    AbbeyStateTest() : LocationStateFixture(kKey, "CE-AbbeyStreet")
    {
        // These strings are static so they outlive the constructor, because the entries below hold
        // only their c_str() pointers. Each one is the attribute that makes a close-up catcher
        // open its close-up.
        static const std::string telescope = scenetest::CloseUpOpener(CE_Abbey::kTelescopeCloseUp);
        static const std::string hiding = scenetest::CloseUpOpener(CE_Abbey::kHidingPlaceCloseUp);
        static const std::string box = scenetest::CloseUpOpener(CE_Abbey::kBoxCloseUp);
        static const std::string roof = scenetest::CloseUpOpener(CE_Abbey::kRoofDoorCloseUp);
        static const std::string monk = scenetest::CloseUpOpener(CE_Abbey::kMonkCloseUp);
        // Each entry is a type, an id and extra attributes. The roof teleport carries the scene it
        // leads to, and every id checked by the rows must be listed here or in a close-up.
        WriteLocation({
            {"CatcherClick", "CATCHER_SMELL", ""},
            {"CatcherClick", "CATCHER_MONK_CLICK", ""},
            {"CatcherCloseUp", "CATCHER_CU_TELESCOPE", telescope.c_str()},
            {"CatcherCloseUp", "CATCHER_CU_ALCHEMISTHIDINGPLACE", hiding.c_str()},
            {"CatcherCloseUp", "CATCHER_CU_CHURCHACCESSORIES", box.c_str()},
            {"CatcherCloseUp", "CATCHER_CU_DOORTOTHEROOF", roof.c_str()},
            {"CatcherCloseUp", "CATCHER_CU_MONK", monk.c_str()},
            {"CatcherTeleport", "CATHCER_TELEPORT_ROOF", " sceneId=\"CE-AbbeyRoof\""},
            {"Picture", "CE-Abbey_lens_f", ""},
            {"Picture", "CE-Abbey_beam-01_lm2", ""},
            {"Picture", "CE-Abbey_beam-02_lm2", ""},
            {"Picture", "CE-Abbey_note_f", ""},
            {"Picture", "CE-Abbey_bulb_f", ""},
            {"Picture", "CE-Abbey_bulb-done_f", ""},
            {"Picture", "CE-Abbey_repaired-scentcatcher_f", ""},
            {"Picture", "CE-Abbey_opener-patch_f", ""},
            {"Picture", "CE-Abbey_without-myrrh-patch_f", ""},
            {"Picture", "CE-Abbey_close-box-without-opener-patch_f", ""},
            {"Picture", "CE-Abbey_myrrh-patch_f", ""},
            {"Picture", "CE-Abbey_key-patch_f", ""},
        });
        // Each close-up gets only the catchers and pictures its rows check, so a row's inner lists
        // can name nothing else.
        WriteCloseUp(CE_Abbey::kTelescopeCloseUp,
                     {{"CatcherClick", "CATHCER_TELESCOPE_CLICK", ""}, {"Picture", "CE-Abbey-Telescope_lens_f", ""}});
        // The hiding place holds two pickers for its notes, a letter click and a notes click, and
        // rows tell them apart by which notes state enables which one.
        WriteCloseUp(CE_Abbey::kHidingPlaceCloseUp,
                     {{"CatcherClick", "CATHCER_ALCHEMISTHIDINGPLACECULETTER_CLICK", ""},
                      {"CatcherClick", "CATHCER_ALCHEMISTHIDINGPLACE_CLICK", ""},
                      {"CatcherClick", "CATHCER_ALCHEMISTHIDINGPLACE_SMELL_TAKE", ""},
                      {"CatcherClick", "CATCHER_ALCHEMISTHIDINGPLACE_NOTES", ""},
                      {"Picture", "CE-Abbey-AlchemistHidingPlaceCU_note_f", ""},
                      {"Picture", "CE-Abbey-AlchemistHidingPlaceCU_smell-colba_f", ""},
                      {"Picture", "CE-Abbey-AlchemistHidingPlaceCU_smell_f", ""},
                      {"Picture", "CE-Abbey-AlchemistHidingPlaceCU_repaired-scentcatcher_f", ""},
                      {"Picture", "CE-Abbey-AlchemistHidingPlaceCU_bg_f", ""}});
        // The box's open and opener pictures are checked across three rows: closed, opener in, and
        // open with the myrrh.
        WriteCloseUp(CE_Abbey::kBoxCloseUp, {{"CatcherClick", "CATHCER_CHURCHACCESSORIES_CLICK", ""},
                                             {"CatcherClick", "CATHCER_CHURCHACCESSORIES_TAKE", ""},
                                             {"Picture", "CE-Abbey-ChurchAccessoriesCU_open_f", ""},
                                             {"Picture", "CE-Abbey-ChurchAccessoriesCU_opener_f", ""}});
        // Only key-in shows once the key is in, while key-in2 stays hidden.
        WriteCloseUp(CE_Abbey::kRoofDoorCloseUp, {{"CatcherClick", "CATHCER_DOORTOTHEROOF_CLICK", ""},
                                                  {"Picture", "CE-Abbey-DoorToTheRoofCU_key-in_f", ""},
                                                  {"Picture", "CE-Abbey-DoorToTheRoofCU_key-in2_f", ""}});
        // The cured-monk row uses these two pictures to check that the tourniquet stays shown
        // while the blood goes.
        WriteCloseUp(CE_Abbey::kMonkCloseUp, {{"CatcherClick", "CATHCER_MONK_CLICK", ""},
                                              {"CatcherClick", "CATHCER_MONK_TAKE_FIGURE", ""},
                                              {"Picture", "CE-Abbey-MonkCU_Tourniquet_f", ""},
                                              {"Picture", "CE-Abbey-MonkCU_blood_f", ""}});
    }
};

// As the rows read, each holds a name, its keys, and four lists for the nave: catchers taking
// clicks, catchers off, pictures shown and pictures hidden. Then comes a close-up to open, or
// nullptr, with the same four lists for inside it. For example, alchemistState 2 without
// telescopeState 1 leaves the hiding-place catcher off and the repaired scent catcher hidden.
const scenetest::LocationCloseUpStateRow kStates[] = {
    {"an untouched abbey",
     kTalked,
     {{"CATCHER_CU_TELESCOPE", "CATCHER_CU_CHURCHACCESSORIES", "CATCHER_CU_DOORTOTHEROOF", "CATCHER_CU_MONK"},
      {"CATCHER_CU_ALCHEMISTHIDINGPLACE", "CATHCER_TELEPORT_ROOF", "CATCHER_MONK_CLICK"},
      {"CE-Abbey_note_f", "CE-Abbey_bulb_f", "CE-Abbey_myrrh-patch_f"},
      {"CE-Abbey_lens_f", "CE-Abbey_beam-01_lm2", "CE-Abbey_beam-02_lm2", "CE-Abbey_repaired-scentcatcher_f",
       "CE-Abbey_opener-patch_f", "CE-Abbey_key-patch_f"}},
     nullptr,
     {}},
    // The telescope and the hiding place behind it.
    {"the lens in lights the beams and opens the hiding place",
     With(kTalked, {{{u"telescopeState", 1}}, {}, {}, {}}),
     {{"CATCHER_CU_ALCHEMISTHIDINGPLACE"},
      {"CATCHER_CU_TELESCOPE"},
      {"CE-Abbey_lens_f", "CE-Abbey_beam-01_lm2", "CE-Abbey_beam-02_lm2"},
      {}},
     CE_Abbey::kHidingPlaceCloseUp,
     {{"CATHCER_ALCHEMISTHIDINGPLACE_CLICK", "CATCHER_ALCHEMISTHIDINGPLACE_NOTES"},
      {"CATHCER_ALCHEMISTHIDINGPLACE_SMELL_TAKE"},
      {"CE-Abbey-AlchemistHidingPlaceCU_note_f"},
      {"CE-Abbey-AlchemistHidingPlaceCU_smell-colba_f", "CE-Abbey-AlchemistHidingPlaceCU_smell_f"}}},
    {"a hiding place state without the lens stays shut",
     With(kTalked, {{{u"alchemistState", 2}}, {}, {}, {}}),
     {{}, {"CATCHER_CU_ALCHEMISTHIDINGPLACE"}, {}, {"CE-Abbey_repaired-scentcatcher_f"}},
     nullptr,
     {}},
    {"the flask in",
     With(kTalked, {{{u"telescopeState", 1}, {u"alchemistState", 1}}, {u"noteIsReaded"}, {}, {}}),
     {{"CATCHER_CU_ALCHEMISTHIDINGPLACE"}, {}, {}, {"CE-Abbey_note_f", "CE-Abbey_bulb-done_f"}},
     CE_Abbey::kHidingPlaceCloseUp,
     {{"CATHCER_ALCHEMISTHIDINGPLACE_CLICK"},
      {"CATHCER_ALCHEMISTHIDINGPLACE_SMELL_TAKE", "CATCHER_ALCHEMISTHIDINGPLACE_NOTES"},
      {"CE-Abbey-AlchemistHidingPlaceCU_smell-colba_f"},
      {"CE-Abbey-AlchemistHidingPlaceCU_note_f", "CE-Abbey-AlchemistHidingPlaceCU_smell_f"}}},
    {"the broken device in lights the bulb",
     With(kTalked, {{{u"telescopeState", 1}, {u"alchemistState", 2}}, {}, {}, {}}),
     {{"CATCHER_CU_ALCHEMISTHIDINGPLACE"}, {}, {"CE-Abbey_bulb-done_f"}, {"CE-Abbey_bulb_f"}},
     CE_Abbey::kHidingPlaceCloseUp,
     {{"CATHCER_ALCHEMISTHIDINGPLACE_SMELL_TAKE"},
      {"CATHCER_ALCHEMISTHIDINGPLACE_CLICK"},
      {"CE-Abbey-AlchemistHidingPlaceCU_smell-colba_f", "CE-Abbey-AlchemistHidingPlaceCU_smell_f"},
      {}}},
    {"the device taken with the letter unread keeps the hiding place open for it",
     With(kTalked, {{{u"telescopeState", 1}, {u"alchemistState", 3}}, {}, {}, {}}),
     {{"CATCHER_CU_ALCHEMISTHIDINGPLACE"}, {}, {"CE-Abbey_note_f"}, {"CE-Abbey_bulb_f", "CE-Abbey_bulb-done_f"}},
     nullptr,
     {}},
    {"the device taken and the letter read close the hiding place",
     With(kTalked, {{{u"telescopeState", 1}, {u"alchemistState", 3}}, {u"noteIsReaded"}, {}, {}}),
     {{}, {"CATCHER_CU_ALCHEMISTHIDINGPLACE"}, {}, {"CE-Abbey_note_f"}},
     nullptr,
     {}},
    // The box of church accessories.
    {"a closed box",
     kTalked,
     {},
     CE_Abbey::kBoxCloseUp,
     {{"CATHCER_CHURCHACCESSORIES_CLICK"},
      {"CATHCER_CHURCHACCESSORIES_TAKE"},
      {},
      {"CE-Abbey-ChurchAccessoriesCU_open_f", "CE-Abbey-ChurchAccessoriesCU_opener_f"}}},
    {"the opener in",
     With(kTalked, {{{u"churchAccessoriesState", 1}}, {}, {}, {}}),
     {{"CATCHER_CU_CHURCHACCESSORIES"}, {}, {"CE-Abbey_opener-patch_f"}, {}},
     CE_Abbey::kBoxCloseUp,
     {{"CATHCER_CHURCHACCESSORIES_CLICK"},
      {"CATHCER_CHURCHACCESSORIES_TAKE"},
      {"CE-Abbey-ChurchAccessoriesCU_opener_f"},
      {"CE-Abbey-ChurchAccessoriesCU_open_f"}}},
    {"the box open with the myrrh",
     With(kTalked, {{{u"churchAccessoriesState", 2}}, {}, {}, {}}),
     {{"CATCHER_CU_CHURCHACCESSORIES"},
      {},
      {"CE-Abbey_myrrh-patch_f"},
      {"CE-Abbey_opener-patch_f", "CE-Abbey_without-myrrh-patch_f", "CE-Abbey_close-box-without-opener-patch_f"}},
     CE_Abbey::kBoxCloseUp,
     {{"CATHCER_CHURCHACCESSORIES_TAKE"},
      {"CATHCER_CHURCHACCESSORIES_CLICK"},
      {"CE-Abbey-ChurchAccessoriesCU_open_f"},
      {"CE-Abbey-ChurchAccessoriesCU_opener_f"}}},
    {"the myrrh taken",
     With(kTalked, {{{u"churchAccessoriesState", 3}}, {}, {}, {}}),
     {{},
      {"CATCHER_CU_CHURCHACCESSORIES"},
      {"CE-Abbey_without-myrrh-patch_f"},
      {"CE-Abbey_myrrh-patch_f", "CE-Abbey_opener-patch_f"}},
     nullptr,
     {}},
    // The door to the roof.
    {"the key in the roof door",
     With(kTalked, {{{u"doorRoofState", 1}}, {}, {}, {}}),
     {{"CATCHER_CU_DOORTOTHEROOF"}, {"CATHCER_TELEPORT_ROOF"}, {"CE-Abbey_key-patch_f"}, {}},
     CE_Abbey::kRoofDoorCloseUp,
     {{"CATHCER_DOORTOTHEROOF_CLICK"}, {}, {"CE-Abbey-DoorToTheRoofCU_key-in_f"}, {"CE-Abbey-DoorToTheRoofCU_key-in2_f"}}},
    {"the roof door open leads up",
     With(kTalked, {{{u"doorRoofState", 2}}, {}, {}, {}}),
     {{"CATHCER_TELEPORT_ROOF"}, {"CATCHER_CU_DOORTOTHEROOF"}, {}, {"CE-Abbey_key-patch_f"}},
     nullptr,
     {}},
    // The monk.
    {"the bandaged monk",
     With(kTalked, {{{u"monkState", 0}}, {u"isMonkSecondTalk"}, {}, {}}),
     {{"CATCHER_CU_MONK"}, {"CATCHER_MONK_CLICK"}, {}, {}},
     CE_Abbey::kMonkCloseUp,
     {{"CATHCER_MONK_CLICK"}, {"CATHCER_MONK_TAKE_FIGURE"}, {"CE-Abbey-MonkCU_Tourniquet_f", "CE-Abbey-MonkCU_blood_f"}, {}}},
    {"the cured monk holds out the figurine",
     With(kTalked, {{{u"monkState", 2}}, {u"isMonkSecondTalk"}, {}, {}}),
     {{"CATCHER_CU_MONK"}, {"CATCHER_MONK_CLICK"}, {}, {}},
     CE_Abbey::kMonkCloseUp,
     {{"CATHCER_MONK_TAKE_FIGURE"}, {"CATHCER_MONK_CLICK"}, {"CE-Abbey-MonkCU_Tourniquet_f"}, {"CE-Abbey-MonkCU_blood_f"}}},
    {"the monk done stands cured in the nave",
     With(kTalked, {{{u"monkState", 3}}, {u"isMonkSecondTalk", u"isFigureTaken"}, {}, {}}),
     {{"CATCHER_MONK_CLICK"}, {"CATCHER_CU_MONK"}, {}, {}},
     nullptr,
     {}},
};

// Every row is loaded from its own keys, so a failure names the row and not the steps that led to
// it.
TEST_F(AbbeyStateTest, EachLoadShowsTheAbbeyAsItsKeysSay)
{
    ExpectCloseUpRows(kStates);
}

// The monk's close-up first opened while he is wounded starts his first talk and adds its note; later
// openings only remark.
TEST_F(AbbeyStateTest, TheWoundedMonkTalksOnlyAtTheFirstLook)
{
    // With no keys at all, isMonkFirstTalk is unset, so opening the monk's close-up counts as his
    // first look.
    WriteKeys({});
    Load();
    Open(CE_Abbey::kMonkCloseUp);
    // The first look both records the talk and adds journal note 68 with the value 1.
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isMonkFirstTalk", false));
    EXPECT_EQ(Zuvo::GetGlobalInt(u"JOURNAL_NOTE_68", -1), 1);

    // The note is reset to 0 so that a second add would show. No keys are rewritten before the
    // reload, so isMonkFirstTalk stays set from the first look.
    Zuvo::SetGlobalInt(u"JOURNAL_NOTE_68", 0);
    Load();
    Open(CE_Abbey::kMonkCloseUp);
    // At the second look the monk only remarks, and the note stays at 0.
    EXPECT_EQ(Zuvo::GetGlobalInt(u"JOURNAL_NOTE_68", -1), 0);
}

// Smell 8 is offered until caught; once caught its catcher stays off.
TEST_F(AbbeyStateTest, TheSmellStaysOffOnceCaught)
{
    WriteKeys(kTalked);
    Load();
    // With only the talk recorded, the smell has not been caught, so its catcher takes clicks.
    EXPECT_TRUE(Enabled("CATCHER_SMELL"));
    // The key named in the fourth list marks smell 8 as caught. After the reload its catcher stays
    // off.
    WriteKeys(With(kTalked, {{}, {}, {}, {u"ENABLED_SMELL_TYPE_ID_8"}}));
    Load();
    EXPECT_FALSE(Enabled("CATCHER_SMELL"));
}

} // namespace

} // namespace abbey_state_test
