// The tannery rebuilt from its profile keys: each row loads the tannery over a scene folder of its ids
// with some keys set and, where the row names one, opens a close-up; then checks which catchers take
// clicks and which pictures show. Then the saddle mini-game's states, the mechanism's two runs and
// the wheel they free.

#include "app/ProfileVariables.h"
#include "locations/chapter3/CH3_Tannery.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>

namespace tannery_state_test {

namespace {

using Zuvo::CH3_Tannery;
using scenetest::LocationKeys;

// Scene id of the tannery itself. The three ids after it are the close-up scenes that the openers
// in WriteLocation point at and that WriteCloseUp fills, so a row's close-up field must be one of
// these.
constexpr char kKey[] = "CH3-Tannery";
constexpr char kBoiler[] = "CH3-Tannery-BoilerCU";
constexpr char kFigure[] = "CH3-Tannery-FigureCU";
constexpr char kSkin[] = "CH3-Tannery-SkinCU";

// Catcher ids written into the main scene and named in the rows. kSaddleGame is the only teleport
// catcher, the three openers are close-up catchers, and the rest take plain clicks.
constexpr char kSaddleGame[] = "CATCHER_MG_SADDLE";
constexpr char kTakeSaddle[] = "CATHCER_TAKE_SADDLE";
constexpr char kAddCane[] = "CATHCER_ADD_CANE";
constexpr char kPullChain[] = "CATHCER_PULL_CHAIN";
constexpr char kChainClick[] = "CATHCER_CHAIN_CLICK";
constexpr char kSkinsClick[] = "CATHCER_SKINS_CLICK";
constexpr char kBoilerOpener[] = "CATCHER_BOILER_CU";
constexpr char kFigureOpener[] = "CATCHER_FIGURE_CU";
constexpr char kSkinOpener[] = "CATCHER_SKIN_CU";

// Ids the main scene shows or hides. Most are pictures, but kCane is a vertex-animated object and
// kWheel is the pick-up object that WheelPickable reads.
constexpr char kSaddle[] = "CH3-Tannery_saddle_f";
constexpr char kCoverPatch[] = "CH3-Tannery_Boiler-cover-patch_f";
constexpr char kHorseDust[] = "CH3-Tannery_horse-dust-patch_f";
constexpr char kMeasurePatch[] = "CH3-Tannery_measure-patch_f";
constexpr char kHorsePatch[] = "CH3-Tannery_horse-patch_f";
constexpr char kMeasureOnSkin[] = "CH3-Tannery_merka-patch_f";
constexpr char kLeather[] = "CH3-Tannery_leather-patch_f";
constexpr char kCane[] = "SnimaemSedlo_VAO";
constexpr char kWheel[] = "inv_CH3-WHEEL_o";

// Ids written into the close-ups. kCloseCover and kAddCover go into the boiler's close-up, kDust
// and kAddSolvent into the figure's, and the rest into the skin's.
constexpr char kAddCover[] = "CATHCER_ADD_COVER";
constexpr char kCloseCover[] = "CH3-Tannery-BoilerCU_CH3-BOILER-COVER_f";
constexpr char kAddSolvent[] = "CATHCER_ADD_SOLVENT_ELIXIR";
constexpr char kDust[] = "CH3-Tannery-FigureCU_dust_f";
constexpr char kAddItems[] = "CATHCER_ADD_ITEMS";
constexpr char kTakeSkin[] = "CATHCER_TAKE_SKIN";
constexpr char kOutline[] = "CH3-Tannery-SkinCU_merka_f";
constexpr char kPatch1[] = "CH3-Tannery-SkinCU_skin-patch1_f";
constexpr char kPatch2[] = "CH3-Tannery-SkinCU_skin-patch2_f";
constexpr char kPatch3[] = "CH3-Tannery-SkinCU_skin-patch3_f";

// Extra attributes given to every vertex-animated object, so each one is written with the same
// animation name and a first-frame play type.
constexpr char kPlayed[] = " animName=\"toolstep\" playType=\"firstframe\"";

// The keys of each step.
const LocationKeys kSaddleWon{{}, {u"IS_MG_SADDLE_WIN"}, {}, {}};
// Each chained step is built from the step before it with With, so a load carries the earlier
// flags as well; kSeatTaken, for example, sets IS_SIZE_ADDED, IS_CHALK_ADDED and IS_SKIN_ADDED.
// Every flag goes in the second slot.
const LocationKeys kSaddleTaken = With(kSaddleWon, {{}, {u"IS_SADDLE_TAKEN"}, {}, {}});
const LocationKeys kBridle{{}, {u"IS_BRIDLE_ADDED"}, {}, {}};
const LocationKeys kCovered{{}, {u"IS_COVER_ADDED"}, {}, {}};
// Pulling the chain is built on the cover. One row sets IS_CHAIN_PULLED on its own to check the
// case where the cover is missing.
const LocationKeys kChainPulled = With(kCovered, {{}, {u"IS_CHAIN_PULLED"}, {}, {}});
const LocationKeys kCleaned{{}, {u"IS_SOLVENT_ELIXIR_ADDED"}, {}, {}};
const LocationKeys kMeasureTaken = With(kCleaned, {{}, {u"IS_CH3_MEASURE_TAKEN"}, {}, {}});
const LocationKeys kBothTaken = With(kMeasureTaken, {{}, {u"IS_CH3_HORSE_FIGURE_TAKEN"}, {}, {}});
const LocationKeys kSizeLaid{{}, {u"IS_SIZE_ADDED"}, {}, {}};
const LocationKeys kChalked = With(kSizeLaid, {{}, {u"IS_CHALK_ADDED"}, {}, {}});
const LocationKeys kSeatTaken = With(kChalked, {{}, {u"IS_SKIN_ADDED"}, {}, {}});

// The constructor writes the scene files before any test loads the location, so every Load below
// reads the same layout and only the keys change.
class TanneryStateTest : public scenetest::LocationStateFixture<CH3_Tannery> {
protected:
    TanneryStateTest() : LocationStateFixture(kKey, "CH1-CraftQuarter2-New")
    {
        // Built once for all tests. WriteLocation takes their c_str() pointers, so these strings
        // must outlive that call.
        static const std::string boiler = scenetest::CloseUpOpener(kBoiler);
        static const std::string figure = scenetest::CloseUpOpener(kFigure);
        static const std::string skin = scenetest::CloseUpOpener(kSkin);
        // Each entry is a kind, an id and extra attributes. Apart from VAO_SHKURA_2,
        // VAO_ZAPLATKA_2 and the two ImageAnim entries, every id here is checked by some row or
        // test.
        WriteLocation({
            {"CatcherTeleport", kSaddleGame, " sceneId=\"CH3-Tannery-SaddleMG_Temp\""},
            {"CatcherClick", kTakeSaddle, ""},
            {"CatcherClick", kAddCane, ""},
            {"CatcherClick", kPullChain, ""},
            {"CatcherClick", kChainClick, ""},
            {"CatcherClick", kSkinsClick, ""},
            {"CatcherCloseUp", kBoilerOpener, boiler.c_str()},
            {"CatcherCloseUp", kFigureOpener, figure.c_str()},
            {"CatcherCloseUp", kSkinOpener, skin.c_str()},
            {"Picture", kSaddle, ""},
            {"Picture", kCoverPatch, ""},
            {"Picture", kHorseDust, ""},
            {"Picture", kMeasurePatch, ""},
            {"Picture", kHorsePatch, ""},
            {"Picture", kMeasureOnSkin, ""},
            {"Picture", kLeather, ""},
            {"VertexAnimObj", kCane, kPlayed},
            {"VertexAnimObj", "VAO1", kPlayed},
            {"VertexAnimObj", "VAO2", kPlayed},
            {"VertexAnimObj", "VAO3", kPlayed},
            {"VertexAnimObj", "VAO_SHKURA_2", kPlayed},
            {"VertexAnimObj", "VAO_ZAPLATKA_2", kPlayed},
            {"ImageAnim", "Mex1_ImPl", ""},
            {"ImageAnim", "Mex2_ImPl", ""},
            {"PickUpObj", kWheel, ""},
        });
        // Each close-up gets its own scene holding only the pictures, objects and catchers that
        // its rows and Open check.
        WriteCloseUp(kBoiler, {{"Picture", kCloseCover, ""}, {"CatcherClick", kAddCover, ""}});
        WriteCloseUp(kFigure, {{"Picture", kDust, ""},
                               {"VertexAnimObj", "BottleForSmola_VAO", kPlayed},
                               {"CatcherClick", kAddSolvent, ""}});
        // In the rows, the skin's two catchers and its outline and patches trade places as the
        // size and the chalk are laid.
        WriteCloseUp(kSkin, {{"Picture", kOutline, ""},
                             {"Picture", kPatch1, ""},
                             {"Picture", kPatch2, ""},
                             {"Picture", kPatch3, ""},
                             {"VertexAnimObj", "DrawAChalk_VAO", kPlayed},
                             {"CatcherClick", kAddItems, ""},
                             {"CatcherClick", kTakeSkin, ""}});
    }

    // Relies on the PickUpObj entry written above, because the result of FindObject is used
    // without a null test.
    bool WheelPickable() const { return location->FindObject(kWheel)->IsMouseEnabled(); }
};

// Each row gives a name, the keys, and four lists for the main scene: catchers enabled, catchers
// disabled, objects shown, objects hidden. It then gives an optional close-up to open and the same
// four lists inside it. An empty list checks nothing.
const scenetest::LocationCloseUpStateRow kStates[] = {
    {"a first visit",
     {},
     {{kSaddleGame, kAddCane, kChainClick, kSkinsClick, kBoilerOpener, kFigureOpener, kSkinOpener},
      {kTakeSaddle, kPullChain},
      {kSaddle, kCane, kHorseDust, kMeasurePatch, kHorsePatch, kLeather, "VAO1"},
      {kCoverPatch, kMeasureOnSkin}},
     nullptr,
     {}},
    {"the saddle won waits to be taken",
     kSaddleWon,
     {{kTakeSaddle}, {kSaddleGame}, {kSaddle}, {}},
     nullptr,
     {}},
    {"the saddle taken",
     kSaddleTaken,
     {{}, {kTakeSaddle, kSaddleGame}, {}, {kSaddle}},
     nullptr,
     {}},
    {"the bridle pulled off",
     kBridle,
     {{}, {kAddCane}, {}, {kCane}},
     nullptr,
     {}},
    {"the open boiler steams for its cover",
     {},
     {},
     kBoiler,
     {{kAddCover}, {}, {}, {kCloseCover}}},
    {"the covered boiler leaves the chain to pull",
     kCovered,
     {{kPullChain, kSkinsClick}, {kBoilerOpener, kChainClick}, {kCoverPatch, "VAO2"}, {"VAO1"}},
     nullptr,
     {}},
    {"the chain pulled",
     kChainPulled,
     {{}, {kPullChain, kSkinsClick, kBoilerOpener, kChainClick}, {kCoverPatch, "VAO3"}, {"VAO1", "VAO2"}},
     nullptr,
     {}},
    {"the chain marked pulled with the boiler still open keeps the boiler to cover",
     {{}, {u"IS_CHAIN_PULLED"}, {}, {}},
     {{kBoilerOpener, kChainClick}, {kPullChain, kSkinsClick}, {}, {kCoverPatch, "VAO2"}},
     nullptr,
     {}},
    {"the dusty figure",
     {},
     {},
     kFigure,
     {{kAddSolvent}, {}, {kDust}, {}}},
    {"the figure cleaned",
     kCleaned,
     {{kFigureOpener}, {}, {kHorsePatch, kMeasurePatch}, {kHorseDust}},
     kFigure,
     {{}, {kAddSolvent}, {}, {kDust}}},
    {"the tape taken leaves the figure",
     kMeasureTaken,
     {{kFigureOpener}, {}, {kHorsePatch}, {kMeasurePatch}},
     nullptr,
     {}},
    {"the tape and the figure taken close the figure for good",
     kBothTaken,
     {{}, {kFigureOpener}, {}, {kMeasurePatch, kHorsePatch, kHorseDust}},
     nullptr,
     {}},
    {"the bare skin",
     {},
     {},
     kSkin,
     {{kAddItems}, {kTakeSkin}, {kPatch1, kPatch2, kPatch3}, {kOutline}}},
    {"the size laid on the skin",
     kSizeLaid,
     {{kSkinOpener}, {}, {kMeasureOnSkin, kLeather}, {}},
     kSkin,
     {{kAddItems}, {kTakeSkin}, {kOutline, kPatch1, kPatch2, kPatch3}, {}}},
    {"the outline chalked offers the seat",
     kChalked,
     {{kSkinOpener}, {}, {kMeasureOnSkin}, {}},
     kSkin,
     {{kTakeSkin}, {kAddItems}, {kOutline}, {kPatch1, kPatch2, kPatch3}}},
    {"the seat taken closes the skin for good",
     kSeatTaken,
     {{}, {kSkinOpener}, {}, {kLeather, kMeasureOnSkin}},
     nullptr,
     {}},
};

TEST_F(TanneryStateTest, EachLoadShowsTheTanneryAsItsKeysSay)
{
    // One worked case: the row that sets IS_CHAIN_PULLED without IS_COVER_ADDED expects the boiler
    // opener and the chain click to be on and kPullChain and the skins to be off. The pulled flag
    // alone does not skip covering the boiler.
    ExpectCloseUpRows(kStates);
}

// Every state of the saddle game is logged once; only a win hands the saddle over, and a later
// load keeps it handed over whatever the game's state says by then.
TEST_F(TanneryStateTest, OnlyTheSaddleGamesWinHandsTheSaddleOver)
{
    // Maps a game state number to the log flag it must set and to whether it counts as a win. Only
    // state 1 does. The win row comes last, so the reset to state 0 below runs after a win.
    const struct {
        int state;
        const char16_t* logged;
        bool won;
    } kGameStates[] = {
        {2, u"CH3-Tannery-SaddleMG_Temp_log_GAME_NOT_STARTED", false},
        {0, u"CH3-Tannery-SaddleMG_Temp_log_GAME_IN_PROCESS", false},
        {3, u"CH3-Tannery-SaddleMG_Temp_log_GAME_WIN_NOT_COMPLETE_WITHOUT_INVENTORY", false},
        {4, u"CH3-Tannery-SaddleMG_Temp_log_GAME_WIN_NOT_COMPLETE_WITH_INVENTORY", false},
        {1, u"CH3-Tannery-SaddleMG_Temp_log_GAME_WIN", true},
    };
    for (const auto& row : kGameStates) {
        // Puts the state number into any failure message, so a failing row can be told apart.
        SCOPED_TRACE(row.state);
        // The game state goes in the third slot, the same global int that SetGlobalInt changes
        // after the loop.
        WriteKeys({{}, {}, {{u"CH3-Tannery-SaddleMG_Temp_GAME_STATE", row.state}}, {}});
        Load();
        // Every state sets its own log flag, whether or not it is a win.
        EXPECT_TRUE(Zuvo::GetSceneBool(row.logged, false));
        EXPECT_EQ(Zuvo::GetSceneBool(u"IS_MG_SADDLE_WIN", false), row.won);
        // Taking the saddle and entering the game are exact opposites: one is on exactly when the
        // other is off.
        EXPECT_EQ(Enabled(kTakeSaddle), row.won);
        EXPECT_NE(Enabled(kSaddleGame), row.won);
    }

    // Sets the state back to 0 after the win load. Because IS_MG_SADDLE_WIN is already stored, the
    // saddle must stay takeable and the game must stay closed.
    Zuvo::SetGlobalInt(u"CH3-Tannery-SaddleMG_Temp_GAME_STATE", 0);
    Load();
    EXPECT_TRUE(Enabled(kTakeSaddle));
    EXPECT_FALSE(Enabled(kSaddleGame));
}

// The cover runs the mechanism once; its end lets the chain be pulled, which runs it back and then
// moves the skins, after which the wheel can be picked up. Input is held while each run lasts.
TEST_F(TanneryStateTest, TheMechanismRunsOnTheCoverAndBackOnTheChain)
{
    // Only IS_COVER_ADDED is set, and the mechanism is started by firing its timer by hand.
    WriteKeys(kCovered);
    CH3_Tannery& tannery = Load();
    tannery.OnTimer(CH3_Tannery::kMechanismTimer);
    // Queued work is flushed before each check, so the objects are read after the handler's
    // effects have run.
    tannery.FlushQueues();
    EXPECT_TRUE(Shown("VAO1"));
    EXPECT_FALSE(Enabled(kBoilerOpener));
    // Calls the finish handler for VAO1. After it, no GUI layer is left, so input is free again
    // and the chain can be pulled.
    tannery.OnVaoFinished(tannery.FindVertexAnimObj("VAO1"));
    tannery.FlushQueues();
    EXPECT_EQ(tannery.GetGuiLayerCount(), 0);
    EXPECT_TRUE(Enabled(kPullChain));
    EXPECT_FALSE(WheelPickable()) << "the wheel is out of reach until the chain is pulled";

    // The pull sets IS_CHAIN_PULLED at once and adds one GUI layer, which holds input through both
    // VAO2 and VAO3.
    tannery.OnCatcherAction(kPullChain, true);
    tannery.FlushQueues();
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_CHAIN_PULLED", false));
    EXPECT_EQ(tannery.GetGuiLayerCount(), 1);
    // The end of VAO2 hides it but keeps the layer. Only the end of VAO3 drops the layer to zero,
    // turns off both catchers and lets the wheel take the pointer.
    tannery.OnVaoFinished(tannery.FindVertexAnimObj("VAO2"));
    tannery.FlushQueues();
    EXPECT_FALSE(Shown("VAO2"));
    EXPECT_EQ(tannery.GetGuiLayerCount(), 1) << "the skins are still moving";
    tannery.OnVaoFinished(tannery.FindVertexAnimObj("VAO3"));
    tannery.FlushQueues();
    EXPECT_EQ(tannery.GetGuiLayerCount(), 0);
    EXPECT_FALSE(Enabled(kPullChain));
    EXPECT_FALSE(Enabled(kSkinsClick));
    EXPECT_TRUE(WheelPickable());
}

// The wheel answers the pointer only between the chain's pull and its pick-up, at every load.
TEST_F(TanneryStateTest, TheWheelAnswersOnlyBetweenTheChainAndItsPickUp)
{
    // Pairs a key set with whether the wheel should take the pointer. Only the chain pulled
    // without IS_WHEEL_ADDED gives true.
    const struct {
        const char* name;
        LocationKeys keys;
        bool pickable;
    } kWheelRows[] = {
        {"a first visit", {}, false},
        {"the boiler covered", kCovered, false},
        {"the chain pulled", kChainPulled, true},
        {"the wheel taken", With(kChainPulled, {{}, {u"IS_WHEEL_ADDED"}, {}, {}}), false},
    };
    for (const auto& row : kWheelRows) {
        SCOPED_TRACE(row.name);
        // Each row writes its keys and loads again, so no state is carried over from the row
        // before.
        WriteKeys(row.keys);
        Load();
        EXPECT_EQ(WheelPickable(), row.pickable);
    }
}

// The picked-up items record themselves; the figure's close-up closes once both of its are taken.
TEST_F(TanneryStateTest, PickedUpItemsAreRecorded)
{
    // The tape is already taken, so the horse figure is the second and last of the figure's two
    // items.
    WriteKeys(kMeasureTaken);
    CH3_Tannery& tannery = Load();
    Open(kFigure);
    // Asserted rather than expected, because the checks that follow need the figure's close-up to
    // have been open.
    ASSERT_EQ(tannery.GetOpenCloseUpId(), kFigure);
    // The item is reported by name with a null first argument. Its flag is set, and after the
    // flush the close-up has closed and its opener is off, which matches the kBothTaken row.
    tannery.OnItemTaken(nullptr, u"CH3-HORSE-FIGURE");
    tannery.FlushQueues();
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_CH3_HORSE_FIGURE_TAKEN", false));
    EXPECT_NE(tannery.GetOpenCloseUpId(), kFigure);
    EXPECT_FALSE(Enabled(kFigureOpener));

    tannery.OnItemTaken(nullptr, u"CH3-WHEEL");
    // Checked without flushing the queues, so IS_WHEEL_ADDED is set inside OnItemTaken itself.
    // This is the flag that turns WheelPickable false in the last wheel row.
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_WHEEL_ADDED", false));
}

} // namespace

} // namespace tannery_state_test
