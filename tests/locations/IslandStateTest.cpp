// The island rebuilt from its profile keys: each row loads the island over a scene folder of its ids
// with some keys set and, where the row names one, opens a close-up; then checks which catchers take
// clicks and which pictures show. Then the door mini-game's win, the fire with the map, and the
// timber's fall that finishes the lumbers.

#include "app/ProfileVariables.h"
#include "hud/map/Map.h"
#include "locations/chapter3/CH3_Island.h"
#include "objects/MagicParticleEffect_ext.h"
#include "objects/VertexAnimObj.h"
#include "particlekit/MP_Emitter.h"
#include "particlekit/MagicTypes.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/VaoDoors.h"
#include "tests/locations/LocationStateFixture.h"
#include "tests/scene/SceneParticles.h"

#include <string>
#include <vector>

namespace island_state_test {

namespace {

using Zuvo::CH3_Island;
using scenetest::LocationKeys;

// The location id the fixture loads. The three close-up ids below are each passed both to
// CloseUpOpener, for the opening catcher's attributes, and to WriteCloseUp, for the close-up's own
// objects, so the two always name the same close-up.
constexpr char kKey[] = "CH3-Island";
constexpr char kBamboo[] = "CH3-Island-BambooCU";
constexpr char kLumbers[] = "CH3-Island-LumbersCU";
constexpr char kShovel[] = "CH3-Island-ShovelCU";

// These picture ids are looked up verbatim by the rows. kRoot is written both into the island and
// into the lumbers close-up, so one row can check it in either place.
constexpr char kRoot[] = "CH3-LIANA";
constexpr char kUncutBamboo[] = "CH3-Island_bamboo-state_f";
constexpr char kUndugEarth[] = "CE-Island_ground-patch_f";
constexpr char kRope[] = "CH3-Island_rope_f";
constexpr char kLiana[] = "CH3-LIANA_f";
constexpr char kBurning[] = "CH3-Island_background-burn_f";
constexpr char kOpenDoor[] = "IslandDoorOpen_VAO";

// The catcher ids are used exactly as spelled, both in WriteLocation and in the rows. Renaming one
// without the other makes the row's lookup miss.
constexpr char kUp[] = "CATHCER_ISLAND_UP";
constexpr char kNoPass[] = "CATHCER_NO_PASS";
constexpr char kDoorGame[] = "CATHCER_ISLAND_DOORMG";
constexpr char kHiddenObject[] = "CATHCER_ISLAND_HO";
constexpr char kSetRoot[] = "CATCHER_CLICK_SET_ROOT";
constexpr char kSetBamboo[] = "CATCHER_CLICK_SET_BAMBOO";
constexpr char kSetFransua[] = "CATCHER_CLICK_SET_FRANSUA";
constexpr char kLeave[] = "CATHCER_FINAL_MG";
constexpr char kSmell[] = "CATCHER_CLICK_MANDRAKE_SMELL";
constexpr char kBambooOpener[] = "CATCHER_BAMBOO_CU";
constexpr char kLumbersOpener[] = "CATCHER_LUMBERS_CU";
constexpr char kEarthOpener[] = "CATCHER_MANDRAKE_CU";

// The keys of each step, and of the story outside the island.
const LocationKeys kWeight{{}, {u"isWeightPickUp"}, {}, {}};
// With adds keys on top of a step, so each step carries all the keys of the steps before it. Like
// the Fire and Françoise keys further down, these keys sit in one of the four groups of
// LocationKeys. The first group holds scene ints, the second scene bools, the third global ints
// and the fourth global bools.
const LocationKeys kBambooCut = With(kWeight, {{}, {u"isMacheteUsed"}, {}, {}});
const LocationKeys kBambooTaken = With(kBambooCut, {{}, {u"isBambooPickUp"}, {}, {}});
// The root, rope and raft chain starts from no keys, so none of its steps holds the bamboo keys.
const LocationKeys kRootTaken{{}, {u"isRootPickUp"}, {}, {}};
const LocationKeys kRopeCut = With(kRootTaken, {{}, {u"isMacheteOnRopeUse"}, {}, {}});
const LocationKeys kTied = With(kRopeCut, {{}, {u"isLianaUsed"}, {}, {}});
const LocationKeys kPoled = With(kTied, {{}, {u"isBambooUsed"}, {}, {}});
// The earth chain is separate from the others. The smell step keeps isShowelUsed, since the smell
// without the dug earth does nothing (see the row that sets only isMandrakeSmellUsed).
const LocationKeys kDug{{}, {u"isShowelUsed"}, {}, {}};
const LocationKeys kSmellCaught = With(kDug, {{}, {u"isMandrakeSmellUsed"}, {}, {}});
// These three stand alone and are only combined inside rows. For example, With(With(kDoorWon,
// kFire), kFransuaTaken) gives the scene bool isGameWin plus the two global bools.
const LocationKeys kDoorWon{{}, {u"isGameWin"}, {}, {}};
const LocationKeys kFire{{}, {}, {}, {u"isFireStart"}};
const LocationKeys kFransuaTaken{{}, {}, {}, {u"isFransuaInInventory"}};

// The three particle objects written into the island with ptcName "SparkleBurst". IslandFireTest
// loads that particle and checks each emitter's state, so this array and the WriteLocation entries
// must match.
constexpr const char* kFires[] = {"IslandFire01_PART", "IslandFire02_PART", "IslandSmoke_PART"};

// Fixture that writes the island's scene folder and its three close-ups before each test. Keys are
// written with WriteKeys and the island is built with Load.
class IslandStateTest : public scenetest::LocationStateFixture<CH3_Island> {
protected:
    // The opener strings are static, so they are built once for every test and stay alive for as
    // long as their c_str pointers are used by WriteLocation.
    IslandStateTest() : LocationStateFixture(kKey, "CH3-Lake")
    {
        static const std::string bamboo = scenetest::CloseUpOpener(kBamboo);
        static const std::string lumbers = scenetest::CloseUpOpener(kLumbers);
        static const std::string shovel = scenetest::CloseUpOpener(kShovel);
        // Each entry is an object type, its id and extra attributes. Every catcher, picture or
        // animation named in a row must appear here, or the row has nothing to find. The door and
        // the falling timber use playType "firstframe".
        WriteLocation({
            {"CatcherTeleport", kUp, " sceneId=\"CH3-GirlsHouse\""},
            {"CatcherTeleport", kHiddenObject, " sceneId=\"CH3-IslandHO\""},
            {"CatcherTeleport", kDoorGame, " sceneId=\"CH3-Island-DoorMG\""},
            {"CatcherClick", kNoPass, ""},
            {"CatcherClick", "CATCHER_CLICK_CLOSE_DOOR", ""},
            {"CatcherClick", kSetRoot, ""},
            {"CatcherClick", kSetBamboo, ""},
            {"CatcherClick", kSetFransua, ""},
            {"CatcherClick", kLeave, ""},
            {"CatcherClick", kSmell, ""},
            {"CatcherCloseUp", kBambooOpener, bamboo.c_str()},
            {"CatcherCloseUp", kLumbersOpener, lumbers.c_str()},
            {"CatcherCloseUp", kEarthOpener, shovel.c_str()},
            {"Picture", kRoot, ""},
            {"Picture", kUncutBamboo, ""},
            {"Picture", kUndugEarth, ""},
            {"Picture", kRope, ""},
            {"Picture", kLiana, ""},
            {"Picture", kBurning, ""},
            {"Picture", "CH3-Island_plot1_f", ""},
            {"Picture", "CH3-Island_plot2_f", ""},
            {"VertexAnimObj", kOpenDoor, " animName=\"toolstep\" playType=\"firstframe\""},
            {"VertexAnimObj", "FallingTimber_VAO", " animName=\"toolstep\" playType=\"firstframe\""},
            {"VertexAnimObj", "WaveIdle_VAO", " animName=\"toolstep\""},
            {"VertexAnimObj", "TimderIdler_VAO", " animName=\"toolstep\""},
            {"VertexAnimObj", "RaftIdle_VAO", " animName=\"toolstep\""},
            {"VertexAnimObj", "RaftWithTheWheelIdle_VAO", " animName=\"toolstep\""},
            {"MagicParticleObj", kFires[0], " ptcName=\"SparkleBurst\""},
            {"MagicParticleObj", kFires[1], " ptcName=\"SparkleBurst\""},
            {"MagicParticleObj", kFires[2], " ptcName=\"SparkleBurst\""},
        });
        // Each close-up gets its own objects. The lumbers close-up repeats kRoot, and its rope
        // patches are written but not checked by any row.
        WriteCloseUp(kBamboo, {{"Picture", "CH3-WEIGHT", ""},
                               {"VertexAnimObj", "RubimBambook_VAO", " animName=\"toolstep\" playType=\"firstframe\""},
                               {"CatcherClick", "CATCHER_CLICK_TAKE_WIGHT", ""},
                               {"CatcherClick", "CATCHER_CLICK_USE_MACHETE", ""},
                               {"CatcherClick", "CATCHER_CLICK_TAKE_BAMBOO", ""}});
        WriteCloseUp(kLumbers, {{"Picture", kRoot, ""},
                                {"VertexAnimObj", "Ropes_VAO", " animName=\"toolstep\" playType=\"firstframe\""},
                                {"VertexAnimObj", "Wood_VAO", " animName=\"toolstep\" playType=\"firstframe\""},
                                {"Picture", "CH3-Island-LumbersCU_rope-patch1_f", ""},
                                {"Picture", "CH3-Island-LumbersCU_rope-patch2_f", ""},
                                {"CatcherClick", "CATCHER_CLICK_TAKE_ROOT", ""},
                                {"CatcherClick", "CATCHER_CLICK_USE_MACHETE_ON_ROPE", ""}});
        WriteCloseUp(kShovel, {{"Picture", "CH3-Island-ShovelCU_ground_f", ""},
                               {"VertexAnimObj", "SHOVEL_VAO", " animName=\"toolstep\" playType=\"firstframe\""},
                               {"CatcherClick", "CATCHER_CLICK_LOPATA", ""}});
    }

    // Whether the door's click zone takes the mouse. It dereferences the door and its zone
    // directly, so it is only called after Load.
    bool DoorClickable() const { return location->GetDoor()->GetClickZone()->IsMouseEnabled(); }
};

// Each row is a name, its keys, four island lists (enabled catchers, disabled catchers, shown,
// hidden), a close-up id or nullptr, and four lists for that close-up. Empty lists check nothing.
// For example, isBambooPickUp alone leaves the bamboo opener enabled and the uncut bamboo shown.
// Only kBambooTaken, which also holds isWeightPickUp and isMacheteUsed, closes the opener.
const scenetest::LocationCloseUpStateRow kStates[] = {
    {"a first visit",
     {},
     {{kBambooOpener, kLumbersOpener, kEarthOpener, kHiddenObject, kDoorGame},
      {kUp, kNoPass, "CATCHER_CLICK_CLOSE_DOOR", kSetRoot, kSetBamboo, kSetFransua, kLeave, kSmell},
      {kRoot, kUncutBamboo, kUndugEarth, kRope, kLiana, kOpenDoor},
      {kBurning, "CH3-Island_plot1_f", "CH3-Island_plot2_f"}},
     nullptr,
     {}},
    {"the bamboo under its weight",
     {},
     {},
     kBamboo,
     {{"CATCHER_CLICK_TAKE_WIGHT"}, {"CATCHER_CLICK_USE_MACHETE", "CATCHER_CLICK_TAKE_BAMBOO"}, {"CH3-WEIGHT"}, {}}},
    {"the weight taken leaves the bamboo to the machete",
     kWeight,
     {{kBambooOpener}, {}, {kUncutBamboo}, {}},
     kBamboo,
     {{"CATCHER_CLICK_USE_MACHETE"}, {"CATCHER_CLICK_TAKE_WIGHT", "CATCHER_CLICK_TAKE_BAMBOO"}, {}, {"CH3-WEIGHT"}}},
    {"the bamboo cut offers the stick",
     kBambooCut,
     {{kBambooOpener}, {}, {}, {kUncutBamboo}},
     kBamboo,
     {{"CATCHER_CLICK_TAKE_BAMBOO"}, {"CATCHER_CLICK_USE_MACHETE", "CATCHER_CLICK_TAKE_WIGHT"}, {"RubimBambook_VAO"}, {}}},
    {"the bamboo emptied",
     kBambooTaken,
     {{}, {kBambooOpener}, {}, {kUncutBamboo}},
     nullptr,
     {}},
    {"the stick taken with the weight still on keeps the bamboo open",
     {{}, {u"isBambooPickUp"}, {}, {}},
     {{kBambooOpener}, {}, {kUncutBamboo}, {}},
     nullptr,
     {}},
    {"the lumbers with the root on them",
     {},
     {},
     kLumbers,
     {{"CATCHER_CLICK_TAKE_ROOT"}, {"CATCHER_CLICK_USE_MACHETE_ON_ROPE"}, {kRoot, "Ropes_VAO"}, {}}},
    {"the root taken bares the rope",
     kRootTaken,
     {{kLumbersOpener}, {kSetRoot}, {kRope}, {kRoot}},
     kLumbers,
     {{"CATCHER_CLICK_USE_MACHETE_ON_ROPE"}, {"CATCHER_CLICK_TAKE_ROOT"}, {}, {kRoot}}},
    {"the rope cut floats the timber for the raft",
     kRopeCut,
     {{kSetRoot},
      {kLumbersOpener, kSetBamboo, kSetFransua, kLeave},
      {"WaveIdle_VAO", "TimderIdler_VAO"},
      {kRope, kLiana, "FallingTimber_VAO", kRoot}},
     nullptr,
     {}},
    {"the raft tied waits for its pole",
     kTied,
     {{kSetBamboo}, {kSetRoot, kSetFransua, kLeave}, {"RaftIdle_VAO"}, {"TimderIdler_VAO", "WaveIdle_VAO"}},
     nullptr,
     {}},
    {"the raft poled waits for Francoise",
     kPoled,
     {{kSetFransua}, {kSetBamboo, kSetRoot, kLeave}, {"RaftWithTheWheelIdle_VAO"}, {}},
     nullptr,
     {}},
    {"the raft poled with Francoise along leaves",
     With(kPoled, kFransuaTaken),
     {{kLeave}, {kSetFransua, kSetBamboo}, {}, {}},
     nullptr,
     {}},
    {"Francoise along before the raft is ready does not leave",
     With(kTied, kFransuaTaken),
     {{kSetBamboo}, {kLeave, kSetFransua}, {}, {}},
     nullptr,
     {}},
    {"the earth dug gives off the mandrake",
     kDug,
     {{kSmell}, {kEarthOpener}, {}, {kUndugEarth}},
     nullptr,
     {}},
    {"the mandrake's smell caught",
     kSmellCaught,
     {{}, {kSmell, kEarthOpener}, {}, {kUndugEarth}},
     nullptr,
     {}},
    {"the smell caught before the earth is dug stays in the earth",
     {{}, {u"isMandrakeSmellUsed"}, {}, {}},
     {{kEarthOpener}, {kSmell}, {kUndugEarth}, {}},
     nullptr,
     {}},
    {"the earth before the shovel",
     {},
     {},
     kShovel,
     {{"CATCHER_CLICK_LOPATA"}, {}, {"CH3-Island-ShovelCU_ground_f"}, {}}},
    {"the hidden-object scene done",
     {{}, {}, {{u"CH3-IslandHO_complete_no_object_name", 1}}, {}},
     {{kDoorGame}, {kHiddenObject}, {}, {}},
     nullptr,
     {}},
    {"the door mini-game won opens the way up",
     kDoorWon,
     {{kUp}, {kDoorGame, kNoPass}, {kOpenDoor}, {}},
     nullptr,
     {}},
    {"the fire with Francoise still up there leaves the way up",
     With(kDoorWon, kFire),
     {{kUp}, {kNoPass}, {kBurning, kOpenDoor}, {}},
     nullptr,
     {}},
    {"the fire with Francoise along bars the way up",
     With(With(kDoorWon, kFire), kFransuaTaken),
     {{kNoPass}, {kUp}, {kBurning}, {kOpenDoor}},
     nullptr,
     {}},
};

// Each row is loaded and checked on its own, with only the keys that row sets.
TEST_F(IslandStateTest, EachLoadShowsTheIslandAsItsKeysSay)
{
    ExpectCloseUpRows(kStates);
}

// The door game's win is taken over on the first arrival after it, which opens the door by itself;
// later arrivals find the door standing for the pointer. Every arrival is recorded for the map.
TEST_F(IslandStateTest, TheDoorGamesWinOpensTheDoorOnce)
{
    // A game state other than 1 does not count as a win: isGameWin stays false, the door is
    // neither scripted nor clickable, and the way up stays shut. isIslandLoad is still set on this
    // arrival.
    WriteKeys({{}, {}, {{u"CH3-Island-DoorMG_GAME_STATE", 2}}, {}});
    Load();
    EXPECT_FALSE(Zuvo::GetSceneBool(u"isGameWin", false));
    EXPECT_FALSE(location->GetDoor()->IsScripted());
    EXPECT_FALSE(DoorClickable());
    EXPECT_FALSE(Enabled(kUp));
    EXPECT_TRUE(Zuvo::GetGlobalBool(u"isIslandLoad", false));

    // Setting the state to 1 keeps every earlier key. The next load takes the win over, records
    // the scene bools isGameWin, the log key and isSceneLoadFromGame, plays the door by script,
    // opens the way up and closes the door game.
    Zuvo::SetGlobalInt(u"CH3-Island-DoorMG_GAME_STATE", 1);
    Load();
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isGameWin", false));
    EXPECT_TRUE(Zuvo::GetSceneBool(u"CH3-Island-DoorMG_log_GAME_WIN", false));
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isSceneLoadFromGame", false));
    EXPECT_TRUE(location->GetDoor()->IsScripted());
    EXPECT_TRUE(Enabled(kUp));
    EXPECT_FALSE(Enabled(kDoorGame));

    // On the third load the win is already recorded, so the door is not scripted again and is left
    // for the pointer to click instead.
    Load();
    EXPECT_FALSE(location->GetDoor()->IsScripted());
    EXPECT_TRUE(DoorClickable());
}

// Once the fire burns the door is gone; with Françoise taken along every load closes the other
// chapter-3 locations on the map, while before that the map is left alone.
TEST_F(IslandStateTest, FrancoiseTakenAlongLeavesOnlyTheIslandOnTheMap)
{
    // Opens the two other chapter-3 locations before a load, so the test can see whether that load
    // closes them.
    const auto openMap = [] {
        for (const char16_t* key : {u"CH3-GirlsHouse", u"CH3-Lake"})
            Zuvo::OpenMapLocation(key);
    };
    // With the door won and the fire lit but Françoise not taken, the door is unclickable and
    // fully transparent, while the map keeps both locations open.
    WriteKeys(With(kDoorWon, kFire));
    openMap();
    Load();
    EXPECT_FALSE(DoorClickable());
    EXPECT_EQ(location->GetDoor()->color.alpha, 0);
    EXPECT_TRUE(Zuvo::IsMapLocationOpen(u"CH3-GirlsHouse"));
    EXPECT_TRUE(Zuvo::IsMapLocationOpen(u"CH3-Lake"));

    // Setting the global bool directly keeps the earlier keys, so this load has the fire, the win
    // and Françoise together.
    Zuvo::SetGlobalBool(u"isFransuaInInventory", true);
    Load();
    EXPECT_FALSE(Zuvo::IsMapLocationOpen(u"CH3-GirlsHouse"));
    EXPECT_FALSE(Zuvo::IsMapLocationOpen(u"CH3-Lake"));
    EXPECT_TRUE(Zuvo::IsMapLocationOpen(u"CH3-Island"));

    // Opened again elsewhere, the map is closed again at the next arrival.
    openMap();
    // Every load with Françoise taken closes the other locations again, not only the first such
    // load.
    Load();
    EXPECT_FALSE(Zuvo::IsMapLocationOpen(u"CH3-GirlsHouse"));
}

// The lumbers closed after the cut let the timber fall; its end gives the input back and shows the
// timber afloat, ready to be tied.
TEST_F(IslandStateTest, TheTimbersFallFinishesTheLumbers)
{
    // Starts from the root taken and opens the lumbers. The rope cut is set while the close-up is
    // open, and closing it starts the timber's fall.
    WriteKeys(kRootTaken);
    CH3_Island& island = Load();
    Zuvo::CloseUpLoaderBase* lumbers = Open(kLumbers);
    Zuvo::SetSceneBool(u"isMacheteOnRopeUse", true);
    Zuvo::CloseUpLoaderBase::Close(lumbers);
    island.FlushQueues();
    // One GUI layer holds the input during the fall. The rope is already hidden, but the lumbers
    // opener stays enabled until the fall ends.
    EXPECT_EQ(island.GetGuiLayerCount(), 1);
    EXPECT_FALSE(Shown(kRope));
    EXPECT_TRUE(Enabled(kLumbersOpener)) << "the island follows only once the timber has fallen";

    // Ending the falling timber's animation gives the input back and leaves the island as in the
    // "rope cut" row: opener closed, the set-root catcher open, and the idle timber shown.
    island.OnVaoFinished(island.FindVertexAnimObj("FallingTimber_VAO"));
    island.FlushQueues();
    EXPECT_EQ(island.GetGuiLayerCount(), 0);
    EXPECT_FALSE(Enabled(kLumbersOpener));
    EXPECT_TRUE(Enabled(kSetRoot));
    EXPECT_TRUE(Shown("TimderIdler_VAO"));
}

// The fire started in the girls' house burns on through every refresh of the island, not only from
// its load.
class IslandFireTest : public IslandStateTest {
protected:
    // Resetting location in the destructor body destroys the island and its particle effects
    // before the particles member is destroyed, since members of this class go before the base's
    // location.
    ~IslandFireTest() override { location.reset(); }

    // Returns the emitter's state, or -1 after a failed expectation when the effect or its emitter
    // is missing, so the caller's comparison fails too.
    static int State(const CH3_Island& island, const char* effect)
    {
        const Zuvo::MagicParticleEffect_ext* particles = island.FindParticleEffect(effect);
        EXPECT_TRUE(particles && particles->GetEmitter()) << effect;
        return particles && particles->GetEmitter() ? particles->GetEmitter()->GetState() : -1;
    }

    // Loads the particle named in the fires' ptcName attributes, using the fixture's program.
    scenetest::SceneParticles particles{program, {"SparkleBurst"}};
};

TEST_F(IslandFireTest, EveryRefreshLightsTheFire)
{
    // With no keys, the load leaves every fire emitter stopped.
    WriteKeys({});
    CH3_Island& island = Load();
    for (const char* effect : kFires)
        EXPECT_EQ(State(island, effect), MAGIC_STATE_STOP) << effect;
    // The fire key is set only after the load, so only Refresh can light the emitters. The 0.5
    // passed to Refresh is simply a time step for that one refresh.
    Zuvo::SetGlobalBool(u"isFireStart", true);
    island.Refresh(0.5f);
    for (const char* effect : kFires)
        EXPECT_EQ(State(island, effect), MAGIC_STATE_UPDATE) << effect;
}

} // namespace

} // namespace island_state_test
