// The Ardenne forest rebuilt from its profile keys: each row loads the forest over a scene folder of
// its ids with some keys set and checks which catchers take clicks and which pictures show, in the
// forest and in the close-up a row opens. Then the boar's reaction and cut-scene, the animations'
// ends, the items taken, the resin given once and the chest opening by itself after its game's win.

#include "app/ProfileVariables.h"
#include "app/UserAccounts.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter3/CH3_ArdenneForest.h"
#include "menus/achievements/AchievementTable.h"
#include "objects/ImagePlayer.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>
#include <vector>

namespace ardenne_forest_state_test {

namespace {

using scenetest::LocationKeys;
using scenetest::LocationStateRow;
using Zuvo::CH3_ArdenneForest;
using Zuvo::CloseUpLoaderBase;

// Serves both as the location key the fixture is built with and as the folder name the constructor
// writes the forest's elements under.
constexpr char kKey[] = "CH3-ArdenneForest";
// Scene int holding the chest game's state: the rows use 0 while the game is being played and 1
// once it is won.
constexpr char16_t kGameState[] = u"CH3-ArdenneForest-ChestMG_GAME_STATE";
// Scene bool that the first load finding the game won sets. The last test shows that while it is
// unset, a state of 1 makes the load open the chest's close-up by itself.
constexpr char16_t kWinLogged[] = u"CH3-ArdenneForest-ChestMG_log_GAME_WIN";
// Global int read back as the saved strip's item count. The resin test expects 1 after the torch
// ends and still 1 after the close-up is opened again.
constexpr char16_t kStripCount[] = u"INVENTORY_ITEMS_COUNT";

// Pictures of the forest itself; each appears in ForestElements and in the rows' shown and hidden
// lists.
constexpr char kTree[] = "CH3-ArdenneForest_tree_f";
constexpr char kAcorns[] = "CH3-ArdenneForest_acorns_f";
constexpr char kOpenChest[] = "CH3-ArdenneForest_open-chest_f";
constexpr char kCrown[] = "CH3-ArdenneForest_crown_f";
constexpr char kNoPlate[] = "CH3-ArdenneForest_no-piece-mg_f";
constexpr char kBow[] = "CH3-ArdenneForest_bow_f";
constexpr char kCordPatch[] = "CH3-ArdenneForest_CH3-CORD-patch_f";
constexpr char kPiecePatch[] = "CH3-ArdenneForest_CH3-ARROW-PIECE-patch_f";
constexpr char kArrowPatch[] = "CH3-ArdenneForest_CH3-ARROW-patch_f";
constexpr char kResin[] = "CH3-ArdenneForest_resin-patch_f";
// Pictures inside the bow and chest close-ups. The constructor writes them into those close-ups,
// not into the forest.
constexpr char kString[] = "CH3-ArdenneForest-BowCU_bow-struna_f";
constexpr char kPiece[] = "CH3-ArdenneForest-BowCU_arrow-piece_f";
constexpr char kArrow[] = "CH3-ArdenneForest-BowCU_arrow-piece1_f";
constexpr char kLid[] = "CH3-ArdenneForest-ChestCU_close_f";
constexpr char kLock[] = "CH3-ArdenneForest-ChestCU_close-patch_f";

// The boar gone, the way every later story step starts.
const LocationKeys kBoarGone{{}, {u"IS_ACORNS_USED", u"MOV_BOAR_END"}, {}, {}};
// The chest's game in a state, its win (if it is one) already taken over by an earlier load.
LocationKeys ChestGame(int state, std::vector<const char16_t*> sceneBools = {})
{
    // Appending keeps the caller's bools and always adds the win as already taken, even for state
    // 0. So a ChestGame(1) row sees the open chest without the close-up opening by itself on load.
    sceneBools.push_back(kWinLogged);
    // Layers the chest keys over kBoarGone, since the forest rows show CATCHER_CHEST_CU taking
    // clicks only once the boar is gone.
    return With(kBoarGone, {{}, sceneBools, {{kGameState, state}}, {}});
}

// Every object of the forest that its load reads.
std::string ForestElements()
{
    // Function-local statics are built once and live for the whole run. The c_str() pointers
    // handed to LocationElements below therefore stay valid after this call returns.
    static const std::string bow = scenetest::CloseUpOpener(CH3_ArdenneForest::kBowCloseUp);
    static const std::string resin = scenetest::CloseUpOpener(CH3_ArdenneForest::kResinCloseUp);
    static const std::string hive = scenetest::CloseUpOpener(CH3_ArdenneForest::kHiveCloseUp);
    static const std::string chest = scenetest::CloseUpOpener(CH3_ArdenneForest::kChestCloseUp);
    // Each entry is element type, name and extra attribute text. The lake's sceneId and the
    // close-up openers fill that last slot; plain catchers and pictures leave it empty.
    return scenetest::LocationElements({
        {"CatcherClick", "CATCHER_BOAR", ""},
        {"CatcherClick", "CATCHER_BOAR_TREE", ""},
        {"CatcherClick", "CATCHER_SMELL1", ""},
        {"CatcherClick", "CATCHER_SMELL2", ""},
        {"CatcherClick", "CATCHER_HIVE_BB", ""},
        {"CatcherClick", "CATCHER_ROAD_TO_LAKE_BB", ""},
        {"CatcherTeleport", "CATCHER_LAKE", " sceneId=\"CH3-Lake\""},
        {"CatcherCloseUp", "CATCHER_BOW_CU", bow.c_str()},
        {"CatcherCloseUp", "CATCHER_RESIN_CU", resin.c_str()},
        {"CatcherCloseUp", "CATCHER_HIVE_CU", hive.c_str()},
        {"CatcherCloseUp", "CATCHER_CHEST_CU", chest.c_str()},
        {"Picture", "IA_BOAR", ""},
        {"ImageAnim", "IA_BOAR_CLICK", ""},
        {"MovieObj", "MOV_ANGRY_BOAR", ""},
        {"Picture", kTree, ""},
        {"Picture", kAcorns, ""},
        {"Picture", kOpenChest, ""},
        {"Picture", kCrown, ""},
        {"Picture", kNoPlate, ""},
        {"Picture", kBow, ""},
        {"Picture", kCordPatch, ""},
        {"Picture", kPiecePatch, ""},
        {"Picture", kArrowPatch, ""},
        {"Picture", kResin, ""},
    });
}

// The fixture supplies location, Load, Open, WriteKeys, Enabled, Shown and the row checks used
// below, all run against CH3_ArdenneForest.
class ArdenneForestStateTest : public scenetest::LocationStateFixture<CH3_ArdenneForest> {
protected:
    // The constructor writes the forest and its four close-ups before any test body runs. Each
    // test then only sets keys and loads.
    ArdenneForestStateTest() : LocationStateFixture(kKey, "")
    {
        // Every load counts an achievement in the players' shared record, which needs a player.
        Zuvo::CurrentUserIndex = -1;
        // Wrapped in EXPECT_TRUE so that a player who could not be added is reported here, before
        // any load counts the achievement.
        EXPECT_TRUE(Zuvo::AddUser(u"Ada"));
        // ForestElements lists every catcher and picture the forest's load reads.
        WriteScene(kKey, ForestElements());
        // The bow close-up's part pictures and the bow pickup are what the close-up rows check at
        // each stage of mending.
        WriteCloseUp(CH3_ArdenneForest::kBowCloseUp, {{"Picture", kString, ""},
                                                      {"Picture", kPiece, ""},
                                                      {"Picture", kArrow, ""},
                                                      {"CatcherClick", "CU1_CATCHER_BOW", ""},
                                                      {"PickUpObj", "CH3-BOW", ""}});
        // The torch animation carries an animName attribute; the resin test ends VAO_TORCH by
        // passing it to OnVaoFinished.
        WriteCloseUp(CH3_ArdenneForest::kResinCloseUp,
                     {{"VertexAnimObj", "VAO_TORCH", " animName=\"toolstep\""}, {"CatcherClick", "CU2_CATCHER_TREE", ""}});
        // The hive holds the bees' animation, the catcher they guard and the altar key the bees
        // test takes.
        WriteCloseUp(CH3_ArdenneForest::kHiveCloseUp, {{"VertexAnimObj", "VAO_GO_AWAY_BEES", " animName=\"toolstep\""},
                                                       {"CatcherClick", "CU3_CATCHER_BEES", ""},
                                                       {"PickUpObj", "CH3-ALTAR-KEY", ""}});
        // The chest's three catchers hand over as the close-up rows show. CHEST_MG and MG take
        // clicks while it is locked, MG alone once the plate is in, and none once the game is won.
        WriteCloseUp(CH3_ArdenneForest::kChestCloseUp, {{"Picture", kLid, ""},
                                                        {"Picture", kLock, ""},
                                                        {"PickUpObj", "CH3-CROWN", ""},
                                                        {"PickUpObj", "CH3-ARROW-PIECE", ""},
                                                        {"CatcherClick", "CU4_CATCHER_CHEST_MG", ""},
                                                        {"CatcherClick", "CU4_CATCHER_MG", ""},
                                                        {"CatcherClick", "CU4_CATCHER_CHEST", ""}});
    }

    // Clears the current player again so the next test's constructor starts from the same state.
    ~ArdenneForestStateTest() override { Zuvo::CurrentUserIndex = -1; }

    // Frames of 10 ms, as the frame loop runs them.
    void Tick(int frames)
    {
        // Each frame runs Update and then UpdateF(1.0f). The chest test runs ten so that the
        // close-up the load opens by itself has frames to appear in.
        for (int i = 0; i < frames; ++i) {
            location->Update();
            location->UpdateF(1.0f);
        }
    }
};

// Each row gives a name and keys to set, then catchers that must take clicks, catchers that must
// not, pictures shown and pictures hidden. Only the listed elements are checked. For example, the
// cord row expects kBow and kCordPatch shown and both arrow patches hidden.
const LocationStateRow kForestStates[] = {
    {"a first visit: the boar on the road",
     {},
     {"CATCHER_BOAR", "CATCHER_BOAR_TREE", "CATCHER_HIVE_BB", "CATCHER_ROAD_TO_LAKE_BB", "CATCHER_BOW_CU",
      "CATCHER_RESIN_CU", "CATCHER_HIVE_CU", "CATCHER_SMELL1", "CATCHER_SMELL2"},
     {"CATCHER_LAKE", "CATCHER_CHEST_CU"},
     {"IA_BOAR", kTree, kNoPlate, kBow, kResin},
     {kAcorns, kOpenChest, kCrown, kCordPatch, kPiecePatch, kArrowPatch}},
    {"the cut-scene's end recorded without the acorns keeps the boar",
     {{}, {u"MOV_BOAR_END"}, {}, {}},
     {"CATCHER_BOAR", "CATCHER_BOAR_TREE", "CATCHER_ROAD_TO_LAKE_BB"},
     {"CATCHER_LAKE", "CATCHER_CHEST_CU"},
     {"IA_BOAR", kTree},
     {kAcorns}},
    {"the acorns at the tree: the cut-scene again, the acorns lying there",
     {{}, {u"IS_ACORNS_USED"}, {}, {}},
     {},
     {"CATCHER_BOAR", "CATCHER_BOAR_TREE"},
     {kAcorns, kTree, "IA_BOAR"},
     {}},
    {"the boar gone: the road, the lake and the chest free",
     kBoarGone,
     {"CATCHER_LAKE", "CATCHER_CHEST_CU", "CATCHER_HIVE_CU"},
     {"CATCHER_BOAR", "CATCHER_BOAR_TREE", "CATCHER_HIVE_BB", "CATCHER_ROAD_TO_LAKE_BB"},
     {kNoPlate},
     {kTree, kAcorns, "IA_BOAR", kOpenChest, kCrown}},
    {"the cord on the bow",
     {{}, {u"IS_CORD_USED"}, {}, {}},
     {"CATCHER_BOW_CU"},
     {},
     {kBow, kCordPatch},
     {kPiecePatch, kArrowPatch}},
    {"the bow mended, not taken",
     {{}, {u"IS_CORD_USED", u"IS_ARROW_PIECE_USED", u"IS_ARROW_USED"}, {}, {}},
     {"CATCHER_BOW_CU"},
     {},
     {kBow, kCordPatch, kPiecePatch, kArrowPatch},
     {}},
    {"the bow taken",
     {{}, {u"IS_CORD_USED", u"IS_ARROW_PIECE_USED", u"IS_ARROW_USED", u"IS_BOW_TAKEN"}, {}, {}},
     {},
     {"CATCHER_BOW_CU"},
     {},
     {kBow, kCordPatch, kPiecePatch, kArrowPatch}},
    {"the torch burning keeps the resin", {{}, {u"IS_TORCH_USED"}, {}, {}}, {"CATCHER_RESIN_CU"}, {}, {kResin}, {}},
    {"the torch burnt out",
     {{}, {u"IS_TORCH_USED", u"VAO_TORCH_END"}, {}, {}},
     {},
     {"CATCHER_RESIN_CU"},
     {},
     {kResin}},
    {"the altar key taken", With(kBoarGone, {{}, {u"IS_KEY_TAKEN"}, {}, {}}), {}, {"CATCHER_HIVE_CU"}, {}, {}},
    {"the chest's game being played", ChestGame(0), {"CATCHER_CHEST_CU"}, {}, {}, {kNoPlate, kOpenChest, kCrown}},
    {"the chest's game won: the chest open with the crown",
     ChestGame(1),
     {"CATCHER_CHEST_CU"},
     {},
     {kOpenChest, kCrown},
     {kNoPlate}},
    {"the crown taken", ChestGame(1, {u"IS_CROWN_TAKEN"}), {}, {"CATCHER_CHEST_CU"}, {kOpenChest}, {kCrown}},
    {"the leaves' smell caught elsewhere before",
     {{}, {}, {}, {u"ENABLED_SMELL_TYPE_ID_12"}},
     {"CATCHER_SMELL2"},
     {"CATCHER_SMELL1"},
     {},
     {}},
    {"both smells caught",
     {{}, {}, {}, {u"ENABLED_SMELL_TYPE_ID_12", u"ENABLED_SMELL_TYPE_ID_17"}},
     {},
     {"CATCHER_SMELL1", "CATCHER_SMELL2"},
     {},
     {}},
};

// ExpectRows runs every row of kForestStates through a load of the forest.
TEST_F(ArdenneForestStateTest, EachLoadShowsTheForestAsItsKeysSay)
{
    ExpectRows(kForestStates);
}

// One close-up check: keys to set, the close-up to open after loading, and its expectation in the
// same four-part form. The shown and hidden lists can hold pickups as well as pictures.
struct CloseUpCase {
    const char* name;
    LocationKeys keys;
    const char* closeUp;
    scenetest::LocationExpected inCloseUp;
};

// In "the mended bow offers itself", all three used flags turn CU1_CATCHER_BOW off, show CH3-BOW
// and hide the string, piece and arrow pictures.
const CloseUpCase kCloseUpStates[] = {
    {"a broken bow takes its parts",
     {},
     CH3_ArdenneForest::kBowCloseUp,
     {{"CU1_CATCHER_BOW"}, {}, {}, {"CH3-BOW", kString, kPiece, kArrow}}},
    {"the string and the arrow piece on the bow",
     {{}, {u"IS_CORD_USED", u"IS_ARROW_PIECE_USED"}, {}, {}},
     CH3_ArdenneForest::kBowCloseUp,
     {{"CU1_CATCHER_BOW"}, {}, {kString, kPiece}, {kArrow, "CH3-BOW"}}},
    {"the mended bow offers itself",
     {{}, {u"IS_CORD_USED", u"IS_ARROW_PIECE_USED", u"IS_ARROW_USED"}, {}, {}},
     CH3_ArdenneForest::kBowCloseUp,
     {{}, {"CU1_CATCHER_BOW"}, {"CH3-BOW"}, {kString, kPiece, kArrow}}},
    {"the bees guard the key", kBoarGone, CH3_ArdenneForest::kHiveCloseUp, {{"CU3_CATCHER_BEES"}, {}, {}, {}}},
    {"the bees gone",
     With(kBoarGone, {{}, {u"IS_SMELL_USED", u"IS_VAO_BEES_END", u"play_only_one_time"}, {}, {}}),
     CH3_ArdenneForest::kHiveCloseUp,
     {{}, {"CU3_CATCHER_BEES"}, {"CH3-ALTAR-KEY"}, {}}},
    {"a locked chest asks for its plate",
     kBoarGone,
     CH3_ArdenneForest::kChestCloseUp,
     {{"CU4_CATCHER_CHEST_MG", "CU4_CATCHER_MG"}, {"CU4_CATCHER_CHEST"}, {kLid}, {"CH3-CROWN", "CH3-ARROW-PIECE", kLock}}},
    {"the plate in leads into the game",
     With(kBoarGone, {{}, {u"IS_CHEST_PLATE_USED"}, {}, {}}),
     CH3_ArdenneForest::kChestCloseUp,
     {{"CU4_CATCHER_MG"}, {"CU4_CATCHER_CHEST_MG", "CU4_CATCHER_CHEST"}, {kLid}, {"CH3-CROWN"}}},
    {"the game left unsolved: back into it, the arrow piece lying there",
     ChestGame(0, {u"IS_CHEST_PLATE_USED"}),
     CH3_ArdenneForest::kChestCloseUp,
     {{"CU4_CATCHER_MG"}, {"CU4_CATCHER_CHEST_MG", "CU4_CATCHER_CHEST"}, {kLid, kLock, "CH3-ARROW-PIECE"}, {"CH3-CROWN"}}},
    {"the game won: the lid open over the crown",
     ChestGame(1, {u"IS_CHEST_PLATE_USED", u"ON_CHEST_CLICK"}),
     CH3_ArdenneForest::kChestCloseUp,
     {{}, {"CU4_CATCHER_MG", "CU4_CATCHER_CHEST_MG", "CU4_CATCHER_CHEST"}, {"CH3-CROWN"}, {kLid}}},
};

TEST_F(ArdenneForestStateTest, EachCloseUpShowsItsPartAsTheKeysSay)
{
    // SCOPED_TRACE names the failing case. The empty first argument to ExpectLoaded leaves the
    // forest unchecked, so only the close-up's expectation is tested.
    for (const CloseUpCase& c : kCloseUpStates) {
        SCOPED_TRACE(c.name);
        WriteKeys(c.keys);
        ExpectLoaded({}, c.closeUp, c.inCloseUp);
    }
}

// Every load turns the map to its second picture, adds the journal note and counts the achievement
// of having left Paris (the hint objectives, which need the game's hint table, are the walkthroughs').
TEST_F(ArdenneForestStateTest, EveryLoadRecordsTheArrival)
{
    // A load with no keys set is enough; the arrival is recorded whatever the story state.
    Load();
    EXPECT_EQ(Zuvo::GetGlobalInt(u"IS_MAP_SECOND", 0), 1);
    EXPECT_EQ(Zuvo::GetGlobalInt(u"JOURNAL_NOTE_49", 0), 1);
    int leftParis = 0;
    // The progress is read inside the shared record slot, where the constructor's comment says
    // loads count it. InSaveSlot's own result is checked as well.
    EXPECT_TRUE(Zuvo::InSaveSlot(Zuvo::kSharedRecordSlot, [&] { leftParis = Zuvo::GetAchievementProgress(12); }));
    EXPECT_EQ(leftParis, 1);
}

// The boar's reaction holds the scene until its pictures have played; the acorns stay in the hand.
TEST_F(ArdenneForestStateTest, TheBoarsReactionHoldsTheSceneUntilItEnds)
{
    Load();
    // The click alone must hold the scene, hide the idle boar and leave the acorns unused.
    location->OnCatcherAction("CATCHER_BOAR", true);
    // Applies what the click queued before the checks read layers and pictures.
    location->FlushQueues();
    EXPECT_EQ(location->GetGuiLayerCount(), 1);
    EXPECT_FALSE(Shown("IA_BOAR"));
    EXPECT_FALSE(Zuvo::GetSceneBool(u"IS_ACORNS_USED", false));

    // Finishing the click animation is what releases the held layer and swaps the idle boar back
    // in.
    location->OnImagePlayerFinished(location->FindImagePlayer("IA_BOAR_CLICK"));
    location->FlushQueues();
    EXPECT_EQ(location->GetGuiLayerCount(), 0);
    EXPECT_TRUE(Shown("IA_BOAR"));
    EXPECT_FALSE(Shown("IA_BOAR_CLICK"));
}

// The acorns at the tree start the cut-scene on every load until it closes; its closing clears the
// road for good.
TEST_F(ArdenneForestStateTest, TheBoarCutSceneRunsUntilItCloses)
{
    WriteKeys({{}, {u"IS_ACORNS_USED"}, {}, {}});
    // Two loads in a row both show the cut-scene, because only its closing records MOV_BOAR_END.
    ASSERT_NE(Load().GetMonolog(), nullptr);
    ASSERT_NE(Load().GetMonolog(), nullptr) << "a visit cut short shows the cut-scene again";

    // Closing the cut-scene by its id sets MOV_BOAR_END and frees the lake and the chest in the
    // same scene, with no new load.
    location->OnMonologClosing(CH3_ArdenneForest::kBoarCutScene);
    location->FlushQueues();
    EXPECT_TRUE(Zuvo::GetSceneBool(u"MOV_BOAR_END", false));
    EXPECT_EQ(location->GetMonolog(), nullptr);
    EXPECT_TRUE(Enabled("CATCHER_LAKE"));
    EXPECT_TRUE(Enabled("CATCHER_CHEST_CU"));
    EXPECT_FALSE(Enabled("CATCHER_ROAD_TO_LAKE_BB"));
    EXPECT_FALSE(Shown(kTree));

    // With MOV_BOAR_END now stored, a fresh load starts no cut-scene and keeps the lake open.
    EXPECT_EQ(Load().GetMonolog(), nullptr);
    EXPECT_TRUE(Enabled("CATCHER_LAKE"));
}

// The torch's end gives the resin once, closes the close-up and the tree; opening it again after its
// end gives nothing more.
TEST_F(ArdenneForestStateTest, TheResinIsGivenOnce)
{
    WriteKeys({{}, {u"IS_TORCH_USED"}, {}, {}});
    Load();
    // Open returns the close-up so the test can find its animation and see whether it is closing.
    CloseUpLoaderBase* tree = Open(CH3_ArdenneForest::kResinCloseUp);
    EXPECT_EQ(location->GetGuiLayerCount(), 1) << "the torch burns with the scene held";
    // The torch's end records VAO_TORCH_END, queues the resin for the inventory, closes the
    // close-up and turns off the tree's opener.
    location->OnVaoFinished(tree->FindVertexAnimObj("VAO_TORCH"));
    EXPECT_TRUE(Zuvo::GetSceneBool(u"VAO_TORCH_END", false));
    EXPECT_TRUE(Zuvo::GetSceneBool(u"CH3-TORCH-RESIN_ADD_TO_INV", false));
    EXPECT_TRUE(tree->IsClosing());
    EXPECT_FALSE(Enabled("CATCHER_RESIN_CU"));
    // The strip as saved: the resin on its way in.
    EXPECT_EQ(Zuvo::GetGlobalInt(kStripCount, 0), 1);
    EXPECT_EQ(Zuvo::GetGlobalString(u"INVENTORY_POS_0", u""), u"CH3-TORCH-RESIN");

    // Reopened with VAO_TORCH_END set, the close-up closes at once and the count stays 1, so the
    // resin is not added a second time.
    EXPECT_TRUE(Open(CH3_ArdenneForest::kResinCloseUp)->IsClosing());
    EXPECT_EQ(Zuvo::GetGlobalInt(kStripCount, 0), 1);
}

// The bees' flight ends with the key free to take; taking it closes the hive for good.
TEST_F(ArdenneForestStateTest, TheBeesLeaveTheKeyToBeTaken)
{
    // The same keys as the "bees gone" close-up row: the bees' flight finished and played.
    WriteKeys(With(kBoarGone, {{}, {u"IS_SMELL_USED", u"IS_VAO_BEES_END", u"play_only_one_time"}, {}, {}}));
    Load();
    CloseUpLoaderBase* hive = Open(CH3_ArdenneForest::kHiveCloseUp);
    // ASSERT stops the test before the next line could dereference a missing key.
    ASSERT_NE(hive->FindObject("CH3-ALTAR-KEY"), nullptr);
    EXPECT_TRUE(hive->FindObject("CH3-ALTAR-KEY")->IsMouseEnabled());

    // The take is reported with a null object and the item's id only.
    location->OnItemTaken(nullptr, u"CH3-ALTAR-KEY");
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_KEY_TAKEN", false));
    EXPECT_TRUE(hive->IsClosing());
    EXPECT_FALSE(Enabled("CATCHER_HIVE_CU"));
}

// The items the close-ups give record themselves and finish their element.
TEST_F(ArdenneForestStateTest, TakingTheBowAndTheCrownFinishesThem)
{
    // The won game with ON_CHEST_CLICK leaves the crown in an open chest. The three used flags
    // make the bow pickup available, and ChestGame's win flag keeps the chest from opening by
    // itself.
    WriteKeys(ChestGame(1, {u"IS_CORD_USED", u"IS_ARROW_PIECE_USED", u"IS_ARROW_USED", u"ON_CHEST_CLICK"}));
    Load();
    CloseUpLoaderBase* bow = Open(CH3_ArdenneForest::kBowCloseUp);
    location->OnItemTaken(nullptr, u"CH3-BOW");
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_BOW_TAKEN", false));
    EXPECT_TRUE(bow->IsClosing());
    EXPECT_FALSE(Enabled("CATCHER_BOW_CU"));
    EXPECT_FALSE(Shown(kBow));

    CloseUpLoaderBase* chest = Open(CH3_ArdenneForest::kChestCloseUp);
    location->OnItemTaken(nullptr, u"CH3-CROWN");
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_CROWN_TAKEN", false));
    EXPECT_TRUE(chest->IsClosing());
    EXPECT_FALSE(Enabled("CATCHER_CHEST_CU"));
    EXPECT_FALSE(Shown(kCrown));
}

// The first load that finds the chest's game won opens the chest's close-up by itself and records the
// win; later loads leave the chest closed.
TEST_F(ArdenneForestStateTest, TheChestOpensByItselfOnTheFirstReturnAfterTheWin)
{
    // Built without ChestGame so kWinLogged stays unset, and this load finds a win nobody has
    // recorded yet.
    WriteKeys(With(kBoarGone, {{}, {u"IS_CHEST_PLATE_USED"}, {{kGameState, 1}}, {}}));
    Load();
    Tick(10);
    EXPECT_EQ(location->GetOpenCloseUpId(), CH3_ArdenneForest::kChestCloseUp);
    EXPECT_TRUE(Zuvo::GetSceneBool(kWinLogged, false));
    EXPECT_TRUE(Zuvo::GetSceneBool(u"ON_CHEST_CLICK", false));
    EXPECT_TRUE(Shown(kCrown));

    // The first load stored kWinLogged, so this load sees the win as recorded and opens no
    // close-up; an empty id means none is open.
    Load();
    Tick(10);
    EXPECT_EQ(location->GetOpenCloseUpId(), "");
}

} // namespace

} // namespace ardenne_forest_state_test
