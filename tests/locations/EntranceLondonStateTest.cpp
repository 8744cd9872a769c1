// The London entrance rebuilt from its profile keys: each row loads the street over a scene folder of
// its ids with some keys set and, where the row names one, opens a close-up; then checks which
// catchers take clicks and which pictures show. Then what a load itself does (the note, the clouds,
// the mask's view), the items whose taking finishes a close-up, and the newspaper's pages.

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "app/UserAccounts.h"
#include "locations/bonus/CE_EntranceLondon.h"
#include "objects/Sprite.h"
#include "objects/Text.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>
#include <vector>

namespace entrance_london_state_test {

namespace {

using Zuvo::CE_EntranceLondon;
using Zuvo::CloseUpLoaderBase;
using scenetest::LocationElement;
using scenetest::LocationExpected;
using scenetest::LocationKeys;

// Key of the street scene: the fixture writes its scene under this name, its cloud group and sheet
// sit under it, and each close-up id below starts with it except the dummy's.
constexpr char kKey[] = "CE-EntranceLondon";
constexpr char kSuitcase[] = "CE-EntranceLondon-SuitcaseCU";
constexpr char kNewspaper[] = "CE-EntranceLondon-SuitcaseCUnewspaper";
constexpr char kRoadway[] = "CE-EntranceLondon-RoadwayCU";
// The close-up shows a red cross symbol image; rows open it under kChest and expect its catcher to
// close once IS_SCALPEL_TAKEN and IS_TOURNIQUET_TAKEN are both set.
constexpr char kChest[] = "CE-EntranceLondon-MedicineChestCU";
constexpr char kCoach[] = "CE-EntranceLondon-CoachCU";
// Used as it stands for the dummy's close-up id, its catcher "CATCHER_DummyCU" and the prefix of
// its pictures.
constexpr char kDummy[] = "DummyCU";

// Pick-up object inside the dummy's close-up; two tests look it up by this id, so the string must
// match the WriteCloseUp row for kDummy.
constexpr char kHammer[] = "inv_CE-SLEDGEHAMMER_o";
// The same four ids are written into the scene's group and then counted among the sprites on layer
// 29 after a load.
constexpr const char* kCloudImages[] = {"IMAGE_CH3-Cliff_cloud1_f", "IMAGE_CH3-Cliff_cloud2_f",
                                        "IMAGE_CH3-Cliff_cloud3_f", "IMAGE_CH3-Cliff_cloud4_f"};

// Before each test the constructor writes a street scene holding only the objects the tests name,
// five close-ups, the newspaper scene and a cloud group; each test then sets keys, loads and
// checks.
class EntranceLondonStateTest : public scenetest::LocationStateFixture<CE_EntranceLondon> {
protected:
    EntranceLondonStateTest() : LocationStateFixture(kKey, "")
    {
        // Static, so each opener attribute string is built once for all tests of the fixture and
        // the c_str() pointers in the rows below stay valid as long as anything holds them.
        static const std::string suitcase = scenetest::CloseUpOpener(kSuitcase);
        static const std::string roadway = scenetest::CloseUpOpener(kRoadway);
        static const std::string chest = scenetest::CloseUpOpener(kChest);
        static const std::string coach = scenetest::CloseUpOpener(kCoach);
        static const std::string dummy = scenetest::CloseUpOpener(kDummy);
        static const std::string newspaper = scenetest::CloseUpOpener(kNewspaper);
        // Each row gives an object's type, its id and extra XML attributes; the catcher and
        // picture ids are spelled exactly as the scene code looks them up, "CATHCER" included.
        WriteLocation({
            {"CatcherTeleport", "CATHCER_WAY", " sceneId=\"CE-Embankment\""},
            {"CatcherClick", "CATCHER_WAY_INFO", ""},
            {"CatcherClick", "CATCHER_SMELL", ""},
            {"Picture", "SMELL", ""},
            {"Picture", "MASK_SMELL", ""},
            {"Picture", "InTheMask", ""},
            {"CatcherCloseUp", "CATCHER_SuitcaseCU", suitcase.c_str()},
            {"CatcherCloseUp", "CATCHER_RoadwayCU", roadway.c_str()},
            {"CatcherCloseUp", "CATCHER_MedicineChestCU", chest.c_str()},
            {"CatcherCloseUp", "CATCHER_CoachCU", coach.c_str()},
            {"CatcherCloseUp", "CATCHER_DummyCU", dummy.c_str()},
            {"Picture", "CE-EntranceLondon_chest-open_f", ""},
            {"Picture", "CE-EntranceLondon_handle2_f", ""},
            {"Picture", "CE-EntranceLondon_medchest-open_f", ""},
            {"Picture", "CE-EntranceLondon_scalpel_f", ""},
            {"Picture", "CE-EntranceLondon_gloves_f", ""},
            {"Picture", "CE-EntranceLondon_shawl_f", ""},
            {"Picture", "CE-EntranceLondon_open-dummy_f", ""},
            {"Picture", "CE-EntranceLondon_heart_f", ""},
            {"Picture", "CE-EntranceLondon_vino-patch_f", ""},
            {"Picture", "CE-EntranceLondon_sledgehammer_f", ""},
        });
        // The newspaper's catcher carries the opener for kNewspaper, so the newspaper can only be
        // reached through the suitcase close-up, as the newspaper tests do by opening kSuitcase
        // first.
        WriteCloseUp(kSuitcase, {{"Picture", "CE-EntranceLondon-SuitcaseCU_with-handle_f", ""},
                                 {"Picture", "CE-EntranceLondon-SuitcaseCU_opened_f", ""},
                                 {"Picture", "CE-EntranceLondon-SuitcaseCU_newspaper_f", ""},
                                 {"PickUpObj", "CE-KEY", ""},
                                 {"CatcherCloseUp", "CATCHER_CLOSEUP_SUITCASE_NOTES", newspaper.c_str()},
                                 {"CatcherClick", "CATHCER_SUITCASE_CLICK", ""}});
        // WipeTheIron is a vertex animation; the rows expect it shown once IS_INSERT_WRAP is set
        // and the roadway's click catcher off.
        WriteCloseUp(kRoadway, {{"CatcherClick", "CATHCER_ROADWAY_CLICK", ""},
                                {"VertexAnimObj", "WipeTheIron", " animName=\"toolstep\""}});
        WriteCloseUp(kChest, {{"Picture", "CE-EntranceLondon-MedicineChestCU_medicine-symbol_f", ""},
                              {"Picture", "CE-EntranceLondon-MedicineChestCU_bg2_f", ""},
                              {"CatcherClick", "CATHCER_MEDICAL_SHEST_CLICK", ""}});
        // Two door pictures and two key patches; the coach rows switch among them by IS_KEY_PLACED
        // and IS_KEY_CLICK.
        WriteCloseUp(kCoach, {{"Picture", "CE-EntranceLondon-CoachCU_door-close_f", ""},
                              {"Picture", "CE-EntranceLondon-CoachCU_door-open_f", ""},
                              {"Picture", "CE-EntranceLondon-CoachCU_key-patch-01_f", ""},
                              {"Picture", "CE-EntranceLondon-CoachCU_key-patch-02_f", ""},
                              {"CatcherClick", "CATHCER_COACH_CLICK", ""}});
        // CutTheGrapes is the animation whose end closes the dummy in TheDummysLastStepClosesIt;
        // the three click catchers go off one by one as the grapes, screws and lever are dealt
        // with.
        WriteCloseUp(kDummy, {{"Picture", "DummyCU_hand-patch_f", ""},
                              {"Picture", "DummyCU_medhandle01_f", ""},
                              {"Picture", "DummyCU_medhandle02_f", ""},
                              {"Picture", "DummyCU_chest-patch_f", ""},
                              {"VertexAnimObj", "CutTheGrapes", " animName=\"toolstep\""},
                              {"VertexAnimObj", "PrunerCutTheGrapes", " animName=\"toolstep\""},
                              {"VertexAnimObj", "UnscrewTheTwoScrews", " animName=\"toolstep\""},
                              {"PickUpObj", kHammer, ""},
                              {"CatcherClick", "CATHCER_CE-GRAPES_CLICK", ""},
                              {"CatcherClick", "CATHCER_CE-HEART_CLICK", ""},
                              {"CatcherClick", "CATHCER_CE-SLEDGEHAMMER_CLICK", ""}});
        // The two pages lie one over the other, each with a text.
        WriteScene(std::string(kKey) + "/closeups/" + kNewspaper,
                   "  <Picture id=\"page_1\" image=\"IMAGE_SHEET\" pos=\"640 340\" size=\"300 400\" layer=\"5\"/>\n"
                   "  <Picture id=\"page_2\" image=\"IMAGE_SHEET\" pos=\"640 340\" size=\"300 400\" layer=\"5\"/>\n"
                   "  <TextObj id=\"TEXT_1_1\" pos=\"640 200\" size=\"200 30\" textID=\"PAGE_TWO\" layer=\"5\"/>\n"
                   "  <TextObj id=\"TEXT_2_3\" pos=\"640 250\" size=\"200 30\" textID=\"NAMED\" layer=\"5\"/>\n"
                   "  <TextObj id=\"TEXT_2_5\" pos=\"700 300\" size=\"200 30\" textID=\"NAMED\" layer=\"5\"/>\n"
                   "  <CatcherClick id=\"CATHCER_NEWSPAPER_LIST\" pos=\"640 340\" size=\"300 400\" layer=\"1\"/>\n");
        // The clouds take their pictures from the scene's group here.
        std::string clouds;
        // Each of the four cloud images gets an entry pointing at the same file s.png.
        for (const char* image : kCloudImages)
            clouds += std::string("<Image id=\"") + image + "\" path=\"s.png\"/>\n";
        WriteGroup(kKey, clouds);
        // Copies a sheet to the path the group's entries name, so every cloud image loads from a
        // file that exists.
        CopySheet(std::string("Res/Scenes/") + kKey + "/s.png");
    }
};

// Each row gives a name, keys as four lists (the second holds scene bools such as TAKE_STICK),
// expectations for the street, the close-up to open or nullptr, and expectations inside it; each
// expectation lists catchers enabled, catchers disabled, pictures shown, pictures hidden. Rows
// with nullptr check only the street. Keys from one row do not carry to the next: the coach's
// finishing rows set IS_KEY_CLICK without IS_KEY_PLACED, and the dummy's rows mix only the steps
// they need.
const scenetest::LocationCloseUpStateRow kStates[] = {
    {"a first visit",
     {},
     {{"CATCHER_WAY_INFO", "CATCHER_SMELL", "CATCHER_RoadwayCU", "CATCHER_MedicineChestCU", "CATCHER_CoachCU",
       "CATCHER_DummyCU"},
      {"CATHCER_WAY", "CATCHER_SuitcaseCU"},
      {"SMELL", "MASK_SMELL", "CE-EntranceLondon_handle2_f", "CE-EntranceLondon_gloves_f", "CE-EntranceLondon_shawl_f",
       "CE-EntranceLondon_vino-patch_f", "CE-EntranceLondon_sledgehammer_f"},
      {"InTheMask", "CE-EntranceLondon_chest-open_f", "CE-EntranceLondon_medchest-open_f", "CE-EntranceLondon_scalpel_f",
       "CE-EntranceLondon_open-dummy_f", "CE-EntranceLondon_heart_f"}},
     nullptr,
     {}},
    // The suitcase.
    {"the stick taken makes the suitcase reachable, still locked",
     {{}, {u"TAKE_STICK"}, {}, {}},
     {{"CATCHER_SuitcaseCU"}, {}, {}, {"CE-EntranceLondon_chest-open_f"}},
     kSuitcase,
     {{"CATHCER_SUITCASE_CLICK"},
      {"CATCHER_CLOSEUP_SUITCASE_NOTES"},
      {},
      {"CE-EntranceLondon-SuitcaseCU_opened_f", "CE-EntranceLondon-SuitcaseCU_newspaper_f",
       "CE-EntranceLondon-SuitcaseCU_with-handle_f", "CE-KEY"}}},
    {"the lock part in opens the suitcase with the key in it",
     {{}, {u"TAKE_STICK", u"IS_INSERT_LOCK_PALRT"}, {}, {}},
     {{"CATCHER_SuitcaseCU"}, {}, {"CE-EntranceLondon_chest-open_f"}, {}},
     kSuitcase,
     {{"CATCHER_CLOSEUP_SUITCASE_NOTES"},
      {"CATHCER_SUITCASE_CLICK"},
      {"CE-EntranceLondon-SuitcaseCU_opened_f", "CE-EntranceLondon-SuitcaseCU_newspaper_f", "CE-KEY"},
      {"CE-EntranceLondon-SuitcaseCU_with-handle_f"}}},
    {"the key taken leaves the newspaper",
     {{}, {u"TAKE_STICK", u"IS_INSERT_LOCK_PALRT", u"isTakeKey__"}, {}, {}},
     {{"CATCHER_SuitcaseCU"}, {}, {}, {}},
     kSuitcase,
     {{"CATCHER_CLOSEUP_SUITCASE_NOTES"}, {}, {"CE-EntranceLondon-SuitcaseCU_newspaper_f"}, {"CE-KEY"}}},
    // The roadway.
    {"a muddy roadway",
     {},
     {},
     kRoadway,
     {{"CATHCER_ROADWAY_CLICK"}, {}, {}, {}}},
    {"the roadway wiped",
     {{}, {u"IS_INSERT_WRAP"}, {}, {}},
     {{"CATCHER_RoadwayCU"}, {}, {"CE-EntranceLondon_handle2_f"}, {}},
     kRoadway,
     {{}, {"CATHCER_ROADWAY_CLICK"}, {"WipeTheIron"}, {}}},
    {"the lock part taken",
     {{}, {u"IS_INSERT_WRAP", u"IS_LOCK_PART_TAKEN"}, {}, {}},
     {{}, {"CATCHER_RoadwayCU"}, {}, {"CE-EntranceLondon_handle2_f"}},
     nullptr,
     {}},
    // The medicine chest.
    {"a closed medicine chest",
     {},
     {},
     kChest,
     {{"CATHCER_MEDICAL_SHEST_CLICK"},
      {},
      {"CE-EntranceLondon-MedicineChestCU_bg2_f"},
      {"CE-EntranceLondon-MedicineChestCU_medicine-symbol_f"}}},
    {"the symbol set opens the chest",
     {{}, {u"IS_CROSS_PLACED"}, {}, {}},
     {{"CATCHER_MedicineChestCU"}, {}, {"CE-EntranceLondon_medchest-open_f", "CE-EntranceLondon_scalpel_f"}, {}},
     kChest,
     {{},
      {"CATHCER_MEDICAL_SHEST_CLICK"},
      {},
      {"CE-EntranceLondon-MedicineChestCU_bg2_f", "CE-EntranceLondon-MedicineChestCU_medicine-symbol_f"}}},
    {"the scalpel taken",
     {{}, {u"IS_CROSS_PLACED", u"IS_SCALPEL_TAKEN"}, {}, {}},
     {{"CATCHER_MedicineChestCU"}, {}, {"CE-EntranceLondon_medchest-open_f"}, {"CE-EntranceLondon_scalpel_f"}},
     nullptr,
     {}},
    {"the chest emptied",
     {{}, {u"IS_CROSS_PLACED", u"IS_SCALPEL_TAKEN", u"IS_TOURNIQUET_TAKEN"}, {}, {}},
     {{}, {"CATCHER_MedicineChestCU"}, {"CE-EntranceLondon_medchest-open_f"}, {"CE-EntranceLondon_scalpel_f"}},
     nullptr,
     {}},
    // The coach.
    {"a locked coach",
     {},
     {},
     kCoach,
     {{"CATHCER_COACH_CLICK"},
      {},
      {"CE-EntranceLondon-CoachCU_door-close_f"},
      {"CE-EntranceLondon-CoachCU_door-open_f", "CE-EntranceLondon-CoachCU_key-patch-01_f",
       "CE-EntranceLondon-CoachCU_key-patch-02_f"}}},
    {"the key in the coach's lock",
     {{}, {u"IS_KEY_PLACED"}, {}, {}},
     {},
     kCoach,
     {{"CATHCER_COACH_CLICK"},
      {},
      {"CE-EntranceLondon-CoachCU_door-close_f", "CE-EntranceLondon-CoachCU_key-patch-01_f"},
      {"CE-EntranceLondon-CoachCU_door-open_f", "CE-EntranceLondon-CoachCU_key-patch-02_f"}}},
    {"the key turned opens the drawer",
     {{}, {u"IS_KEY_PLACED", u"IS_KEY_CLICK"}, {}, {}},
     {{"CATCHER_CoachCU"}, {}, {}, {}},
     kCoach,
     {{},
      {"CATHCER_COACH_CLICK"},
      {"CE-EntranceLondon-CoachCU_door-open_f"},
      {"CE-EntranceLondon-CoachCU_door-close_f", "CE-EntranceLondon-CoachCU_key-patch-01_f",
       "CE-EntranceLondon-CoachCU_key-patch-02_f"}}},
    {"the gloves and the handkerchief taken leave the scene, four of five keep the coach open",
     {{}, {u"IS_KEY_CLICK", u"IS_GLOVES_TAKEN", u"IS_SHAWL_TAKEN", u"IS_WHITE_ROSE_TAKEN", u"SCENT_CATCHER_TAKEN"}, {}, {}},
     {{"CATCHER_CoachCU"}, {}, {}, {"CE-EntranceLondon_gloves_f", "CE-EntranceLondon_shawl_f"}},
     nullptr,
     {}},
    {"the coach emptied",
     {{},
      {u"IS_KEY_CLICK", u"IS_GLOVES_TAKEN", u"IS_SHAWL_TAKEN", u"IS_WHITE_ROSE_TAKEN", u"SCENT_CATCHER_TAKEN",
       u"IS_MASK_TAKEN"},
      {},
      {}},
     {{}, {"CATCHER_CoachCU"}, {}, {}},
     nullptr,
     {}},
    // The medical dummy.
    {"an untouched dummy",
     {},
     {},
     kDummy,
     {{"CATHCER_CE-GRAPES_CLICK", "CATHCER_CE-HEART_CLICK", "CATHCER_CE-SLEDGEHAMMER_CLICK"},
      {},
      {"DummyCU_chest-patch_f", "CutTheGrapes", "UnscrewTheTwoScrews"},
      {"DummyCU_medhandle01_f", "DummyCU_medhandle02_f"}}},
    {"the grapes cut",
     {{}, {u"IS_USE_SEKATOR"}, {}, {}},
     {{"CATCHER_DummyCU"}, {}, {}, {"CE-EntranceLondon_vino-patch_f"}},
     kDummy,
     {{"CATHCER_CE-HEART_CLICK"}, {"CATHCER_CE-GRAPES_CLICK"}, {}, {"CutTheGrapes", "PrunerCutTheGrapes"}}},
    {"the screws out",
     {{}, {u"IS_USE_WRENCH"}, {}, {}},
     {{}, {}, {}, {"CE-EntranceLondon_open-dummy_f"}},
     kDummy,
     {{"CATHCER_CE-HEART_CLICK"}, {}, {"DummyCU_chest-patch_f"}, {"UnscrewTheTwoScrews"}}},
    {"the chest opened shows the heart",
     {{}, {u"IS_USE_WRENCH", u"IS_CLICK_WRENCH"}, {}, {}},
     {{}, {}, {"CE-EntranceLondon_open-dummy_f", "CE-EntranceLondon_heart_f"}, {}},
     kDummy,
     {{}, {"CATHCER_CE-HEART_CLICK"}, {}, {"DummyCU_chest-patch_f"}}},
    {"the heart taken",
     {{}, {u"IS_USE_WRENCH", u"IS_CLICK_WRENCH", u"IS_TAKE_HEART"}, {}, {}},
     {{"CATCHER_DummyCU"}, {}, {"CE-EntranceLondon_open-dummy_f"}, {"CE-EntranceLondon_heart_f"}},
     nullptr,
     {}},
    {"the snake in the lever",
     {{}, {u"IS_USE_SNAKE"}, {}, {}},
     {},
     kDummy,
     {{"CATHCER_CE-SLEDGEHAMMER_CLICK"}, {}, {"DummyCU_medhandle01_f"}, {"DummyCU_medhandle02_f"}}},
    {"the lever pulled",
     {{}, {u"IS_USE_SNAKE", u"IS_CLICK_SNAKE"}, {}, {}},
     {},
     kDummy,
     {{},
      {"CATHCER_CE-SLEDGEHAMMER_CLICK"},
      {"DummyCU_medhandle02_f"},
      {"DummyCU_medhandle01_f", "DummyCU_hand-patch_f"}}},
    {"the grapes cut and the sledgehammer taken, the heart still in: the dummy stays open",
     {{}, {u"IS_USE_SEKATOR", u"IS_CLICK_SNAKE", u"IS_TAKE_HAMMER"}, {}, {}},
     {{"CATCHER_DummyCU"}, {}, {}, {"CE-EntranceLondon_sledgehammer_f", "CE-EntranceLondon_vino-patch_f"}},
     nullptr,
     {}},
    {"the dummy finished",
     {{}, {u"IS_USE_SEKATOR", u"IS_TAKE_HAMMER", u"IS_TAKE_HEART"}, {}, {}},
     {{}, {"CATCHER_DummyCU"}, {}, {}},
     nullptr,
     {}},
    // The way and the smell.
    {"the mask worn opens the way; its view does not come back",
     {{}, {u"USE_MASK"}, {}, {}},
     {{"CATHCER_WAY"}, {"CATCHER_WAY_INFO"}, {}, {"MASK_SMELL", "InTheMask"}},
     nullptr,
     {}},
    {"smell 7 caught",
     {{}, {}, {}, {u"ENABLED_SMELL_TYPE_ID_7"}},
     {{}, {"CATCHER_SMELL"}, {}, {"SMELL"}},
     nullptr,
     {}},
};

// Loads the street once per row with that row's keys and checks every listed object, so one
// failing row names itself by its text.
TEST_F(EntranceLondonStateTest, EachLoadShowsTheStreetAsItsKeysSay)
{
    ExpectCloseUpRows(kStates);
}

// The sledgehammer hangs on the lever until it is pulled: before that it takes no click.
TEST_F(EntranceLondonStateTest, TheSledgehammerIsTakenOnlyOnceTheLeverIsPulled)
{
    // At rest the sledgehammer must take no click; once IS_USE_SNAKE and IS_CLICK_SNAKE are set it
    // must, so the same lookup is checked in both states.
    for (const bool pulled : {false, true}) {
        SCOPED_TRACE(pulled ? "pulled" : "at rest");
        // Writes an empty key set for the rest case, so nothing from the pulled run or another
        // test leaks in.
        WriteKeys(pulled ? LocationKeys{{}, {u"IS_USE_SNAKE", u"IS_CLICK_SNAKE"}, {}, {}} : LocationKeys{});
        Load();
        const CloseUpLoaderBase* dummy = Open(kDummy);
        const Zuvo::BaseGameObj* hammer = dummy->FindObject(kHammer);
        // ASSERT stops this run if the dummy close-up lost the hammer object, rather than
        // dereferencing null below.
        ASSERT_NE(hammer, nullptr);
        EXPECT_EQ(hammer->IsMouseEnabled(), pulled);
    }
}

// Every load notes the arrival once, lets the clouds drift and takes the mask's view away; the scene
// has no way back.
TEST_F(EntranceLondonStateTest, ALoadNotesTheArrivalAndStartsTheClouds)
{
    // USE_MASK is set only to show that even a worn mask does not bring InTheMask back after a
    // load.
    WriteKeys({{}, {u"USE_MASK"}, {}, {}});
    CE_EntranceLondon& street = Load();
    // The default -1 tells a missing note from one left at 0; one load must leave exactly 1.
    EXPECT_EQ(Zuvo::GetGlobalInt(u"JOURNAL_NOTE_59", -1), 1);
    // The street has no back catcher, so there is no way back from it.
    EXPECT_EQ(street.GetBackCatcher(), nullptr);
    int clouds = 0;
    // Counts, over all four cloud images, the sprites on layer 29 whose image id matches; a sprite
    // is counted once since it has one image id.
    for (const char* image : kCloudImages)
        for (Zuvo::BaseGameObj* object : street.GetLayer(29))
            if (auto* sprite = dynamic_cast<Zuvo::Sprite*>(object); sprite && sprite->GetImageId() == Zuvo::WidenString(image))
                ++clouds;
    // The initial five and the first one coming in.
    EXPECT_EQ(clouds, 6);
    // Checked after the load even though USE_MASK is set: the view through the mask shows only at
    // the end of the mask's cut-scene.
    EXPECT_FALSE(Shown("InTheMask"));
}

// Whichever of the scalpel and the tourniquet is taken second closes the open chest.
TEST_F(EntranceLondonStateTest, TheSecondOfScalpelAndTourniquetClosesTheChest)
{
    // Both orders are tried so the chest closes on whichever item comes second, not on a fixed
    // one.
    const char16_t* const orders[][2] = {{u"CE-SCALPEL", u"CE-TOURNIQUET"}, {u"CE-TOURNIQUET", u"CE-SCALPEL"}};
    for (const auto& order : orders) {
        // Labels each run by the item taken first.
        SCOPED_TRACE(Zuvo::NarrowString(order[0]));
        // IS_CROSS_PLACED alone leaves the chest open, so both takings happen in this test.
        WriteKeys({{}, {u"IS_CROSS_PLACED"}, {}, {}});
        CE_EntranceLondon& street = Load();
        CloseUpLoaderBase* chest = Open(kChest);
        street.OnItemTaken(nullptr, order[0]);
        // After one item the chest is still open and its street catcher still on.
        EXPECT_FALSE(chest->IsClosing());
        EXPECT_TRUE(Enabled("CATCHER_MedicineChestCU"));
        street.OnItemTaken(nullptr, order[1]);
        EXPECT_TRUE(chest->IsClosing());
        EXPECT_FALSE(Enabled("CATCHER_MedicineChestCU"));
        // Each taking sets its own scene bool, whatever the order.
        EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_SCALPEL_TAKEN", false));
        EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_TOURNIQUET_TAKEN", false));
    }
}

// Only the mask taken last closes the coach; another item taken last leaves it open, and its opener
// goes off at the coach's next look.
TEST_F(EntranceLondonStateTest, OnlyTheMaskTakenLastClosesTheCoach)
{
    // First case: the mask is already taken and the scent catcher is the fifth item taken.
    WriteKeys({{}, {u"IS_KEY_CLICK", u"IS_GLOVES_TAKEN", u"IS_SHAWL_TAKEN", u"IS_WHITE_ROSE_TAKEN", u"IS_MASK_TAKEN"}, {}, {}});
    CE_EntranceLondon& street = Load();
    CloseUpLoaderBase* coach = Open(kCoach);
    // With all five taken AreCoachItemsTaken is true, yet the open close-up stays open and the
    // street catcher stays on until the coach is next updated.
    street.OnItemTaken(nullptr, u"CE-BROKEN-SCENTCATCHER");
    EXPECT_TRUE(street.AreCoachItemsTaken());
    EXPECT_FALSE(coach->IsClosing());
    EXPECT_TRUE(Enabled("CATCHER_CoachCU"));
    // The update with all five items taken switches the coach's catcher off.
    street.UpdateCoach(0.0f, false);
    EXPECT_FALSE(Enabled("CATCHER_CoachCU"));

    // Second case: four items taken without the mask, so CE-MASK is the fifth.
    WriteKeys({{}, {u"IS_KEY_CLICK", u"IS_GLOVES_TAKEN", u"IS_SHAWL_TAKEN", u"IS_WHITE_ROSE_TAKEN", u"SCENT_CATCHER_TAKEN"},
               {}, {}});
    CE_EntranceLondon& again = Load();
    // Reopened because the close-up from the earlier load belongs to that load.
    coach = Open(kCoach);
    // Taking the mask last closes the open close-up at once and turns off the street catcher.
    again.OnItemTaken(nullptr, u"CE-MASK");
    EXPECT_TRUE(coach->IsClosing());
    EXPECT_FALSE(Enabled("CATCHER_CoachCU"));
}

// The heart or the sledgehammer taken last closes the dummy, and so does the end of the grapes' cut.
TEST_F(EntranceLondonStateTest, TheDummysLastStepClosesIt)
{
    // Each case names the three scene bools already set and the item whose taking finishes the
    // dummy, or nullptr when the cut's end does it.
    struct LastStep {
        const char* name;
        const char16_t* before[3];
        const char16_t* item;
    };
    // The dummy is done when IS_USE_SEKATOR, IS_TAKE_HAMMER and IS_TAKE_HEART are all set; each
    // case presets two of them plus the click that makes its last step reachable.
    const LastStep steps[] = {
        {"the heart", {u"IS_USE_SEKATOR", u"IS_TAKE_HAMMER", u"IS_CLICK_WRENCH"}, u"CE-HEART"},
        {"the sledgehammer", {u"IS_USE_SEKATOR", u"IS_TAKE_HEART", u"IS_CLICK_SNAKE"}, u"CE-SLEDGEHAMMER"},
        {"the grapes", {u"IS_TAKE_HEART", u"IS_TAKE_HAMMER", u"IS_CLICK_SNAKE"}, nullptr},
    };
    for (const LastStep& step : steps) {
        SCOPED_TRACE(step.name);
        WriteKeys({{}, {step.before[0], step.before[1], step.before[2]}, {}, {}});
        CE_EntranceLondon& street = Load();
        CloseUpLoaderBase* dummy = Open(kDummy);
        // With no item, the end of CutTheGrapes stands in for the last step, as the sekator's cut
        // finishing.
        if (step.item)
            street.OnItemTaken(nullptr, step.item);
        else
            street.OnVaoFinished(dummy->FindVertexAnimObj("CutTheGrapes"));
        // Whichever step came last, the dummy reports all done, closes and turns off its street
        // catcher.
        EXPECT_TRUE(street.AreDummyItemsTaken());
        EXPECT_TRUE(dummy->IsClosing());
        EXPECT_FALSE(Enabled("CATCHER_DummyCU"));
    }
}

// The end of the mask's cut-scene opens the way, takes the smell off it and shows the street through
// the mask; the close of another monologue does none of that.
TEST_F(EntranceLondonStateTest, TheMaskCutScenesEndOpensTheWay)
{
    // Loaded with no keys, so the way is closed and the mask's view hidden before the cut-scene
    // ends.
    CE_EntranceLondon& street = Load();
    // The mask was put on as the cut-scene began.
    Zuvo::SetSceneBool(u"USE_MASK", true);
    // Any other monologue id must leave the way closed and the view hidden.
    street.OnMonologClosing(CE_EntranceLondon::kMaskCutScene + 1);
    EXPECT_FALSE(Enabled("CATHCER_WAY"));
    EXPECT_FALSE(Shown("InTheMask"));
    // The mask's own cut-scene ends: the way opens, its info catcher goes off, the smell over the
    // mask hides and the view through the mask shows.
    street.OnMonologClosing(CE_EntranceLondon::kMaskCutScene);
    EXPECT_TRUE(Enabled("CATHCER_WAY"));
    EXPECT_FALSE(Enabled("CATCHER_WAY_INFO"));
    EXPECT_FALSE(Shown("MASK_SMELL"));
    EXPECT_TRUE(Shown("InTheMask"));
}

// The walking stick opens the way to the suitcase; the key from it is recorded with its objective.
TEST_F(EntranceLondonStateTest, TakingsAreRecorded)
{
    CE_EntranceLondon& street = Load();
    // Nothing is taken yet, so the suitcase cannot be reached.
    EXPECT_FALSE(Enabled("CATCHER_SuitcaseCU"));
    // The walking stick sets TAKE_STICK and enables the suitcase catcher on the spot, without a
    // reload.
    street.OnItemTaken(nullptr, u"CE-WALKING-STICK");
    EXPECT_TRUE(Zuvo::GetSceneBool(u"TAKE_STICK", false));
    EXPECT_TRUE(Enabled("CATCHER_SuitcaseCU"));
    street.OnItemTaken(nullptr, u"CE-KEY");
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isTakeKey__", false));
    // Taking the lock part turns the roadway catcher off, matching the row "the lock part taken".
    street.OnItemTaken(nullptr, u"CE-PARTOF-LOCK");
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_LOCK_PART_TAKEN", false));
    EXPECT_FALSE(Enabled("CATCHER_RoadwayCU"));
    // Taking the gloves does not take their picture away at once.
    street.OnItemTaken(nullptr, u"CE-GLOVES");
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_GLOVES_TAKEN", false));
    // The gloves' picture hides only on a later load, as the coach row with IS_GLOVES_TAKEN shows.
    EXPECT_TRUE(Shown("CE-EntranceLondon_gloves_f"));
}

// Each click with an empty hand slides the page in front out and, once it is out, back behind the
// other one: the page in front alternates 1, 2, 1 and is kept.
TEST_F(EntranceLondonStateTest, TheNewspaperTurnsItsPages)
{
    CE_EntranceLondon& street = Load();
    Open(kSuitcase);
    // The newspaper is opened from inside the suitcase, so it must be the open close-up
    // afterwards.
    CloseUpLoaderBase* newspaper = Open(kNewspaper);
    ASSERT_EQ(street.GetOpenCloseUpId(), kNewspaper);
    Zuvo::BaseGameObj* pages[] = {newspaper->FindObject("page_1"), newspaper->FindObject("page_2")};
    ASSERT_NE(pages[0], nullptr);
    ASSERT_NE(pages[1], nullptr);
    // The page in front is drawn over the other one, its texts over itself.
    const auto inFront = [&](int page) { return pages[page]->depthKey > pages[1 - page]->depthKey; };
    EXPECT_TRUE(inFront(0));
    // TEXT_2_3 lies on page_1, the page in front, so it draws above it; TEXT_1_1 lies on page_2
    // behind, so it draws below it.
    EXPECT_GT(newspaper->FindObject("TEXT_2_3")->depthKey, pages[0]->depthKey);
    EXPECT_LT(newspaper->FindObject("TEXT_1_1")->depthKey, pages[0]->depthKey);

    // The page in front after each of three clicks; the page that was in front before the click is
    // the one that slides.
    const int expectedPages[] = {2, 1, 2};
    for (int turn = 0; turn < 3; ++turn) {
        SCOPED_TRACE(turn);
        // Index of the page that slides: 0 (page_1) when page 2 comes to the front, else 1.
        const int leaving = expectedPages[turn] == 2 ? 0 : 1;
        // Read each turn, since the slide out and back must end where the page started.
        const float homeX = pages[leaving]->x;
        // The click with an empty hand starts the turn.
        street.OnCloseUpCatcherAction("CATHCER_NEWSPAPER_LIST", true);
        // currentPage defaults to 1 when unset; the first click makes it 2.
        EXPECT_EQ(Zuvo::GetSceneInt(u"currentPage", 1), expectedPages[turn]);
        EXPECT_TRUE(street.IsPageMoving());
        // The page slides out by 1.13 times its width; with the 300-wide page written above, the
        // target is homeX + 339.
        EXPECT_FLOAT_EQ(pages[leaving]->moveTo.x, homeX + 1.13f * pages[leaving]->width);
        // The end of the slide out sends the page back home behind the other page and ends the
        // moving state.
        street.OnMoveFinished(pages[leaving]);
        EXPECT_FALSE(street.IsPageMoving());
        EXPECT_FLOAT_EQ(pages[leaving]->moveTo.x, homeX);
        EXPECT_FALSE(inFront(leaving));
        // The slide home ends the turn without another.
        street.OnMoveFinished(pages[leaving]);
        EXPECT_FLOAT_EQ(pages[leaving]->moveTo.x, homeX);
        // Puts the page back at home by hand, since the test runs no frames to carry it there.
        pages[leaving]->SetPos(homeX, pages[leaving]->y);
    }
}

// The texts ride on their pages; the player's name fills the first mark of each named article only.
TEST_F(EntranceLondonStateTest, TheNewspaperPrintsThePlayersName)
{
    CE_EntranceLondon& street = Load();
    Open(kSuitcase);
    CloseUpLoaderBase* newspaper = Open(kNewspaper);
    // TEXT_2_5 is a Text, so its content can be set and read back.
    auto* named = dynamic_cast<Zuvo::Text*>(newspaper->FindObject("TEXT_2_5"));
    ASSERT_NE(named, nullptr);
    // The opening's work over an article that names the player twice.
    named->SetText(u"To (name of player) from (name of player)");
    // Reruns the work done when the newspaper opens, over the text just set.
    street.OnCloseUpOpened(kNewspaper);
    const std::u16string player = Zuvo::GetCurrentUserName();
    // Only the first mark becomes the current user's name; the second stays as written.
    EXPECT_EQ(named->GetText(), u"To " + player + u" from (name of player)");
    // Texts hang from pages: TEXT_2_5 on page_1 and TEXT_1_1 on page_2, so they move with the page
    // they are on.
    EXPECT_EQ(named->parent, newspaper->FindObject("page_1"));
    EXPECT_EQ(newspaper->FindObject("TEXT_1_1")->parent, newspaper->FindObject("page_2"));
}

} // namespace

} // namespace entrance_london_state_test
