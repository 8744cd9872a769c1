// The cliff rebuilt from its profile keys: each row loads the cliff over a scene folder of its ids
// with some keys set and, where the row names one, opens a close-up; then checks which catchers take
// clicks and which pictures show. Then the altar's win, the lute emptied in either order, and the
// torch lit in the fireplace.

#include "app/ProfileVariables.h"
#include "locations/chapter3/CH3_Cliff.h"
#include "objects/MagicParticleEffect_ext.h"
#include "objects/VertexAnimObj.h"
#include "particlekit/MP_Emitter.h"
#include "particlekit/MagicTypes.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"
#include "tests/locations/LocationStateFixture.h"
#include "tests/scene/SceneParticles.h"

#include <string>
#include <vector>

namespace cliff_state_test {

namespace {

using Zuvo::CH3_Cliff;
using scenetest::LocationKeys;

// The cliff's scene id. The close-up ids and the cliff-side picture names begin with it.
constexpr char kKey[] = "CH3-Cliff";
constexpr char kFirePlace[] = "CH3-Cliff-FirePlaceCU";
constexpr char kLute[] = "CH3-Cliff-LuteCU";
constexpr char kLadder[] = "CH3-Cliff-LadderCU";

// Each id is written into the cliff's scene by the constructor and checked by the rows, so both
// uses share this exact string.
constexpr char kSmell[] = "CATHCER_SMELL";
constexpr char kCity[] = "CATHCER_BB_CITY";
constexpr char kStoneFace[] = "CATHCER_STONE_FACE";
constexpr char kFirePlaceOpener[] = "CATCHER_CU_FIRE_PLACE";
constexpr char kLuteOpener[] = "CATCHER_CU_LUTE";
constexpr char kLadderOpener[] = "CATCHER_CU_LADDER";
constexpr char kToAltar[] = "CATHCER_TELEPORT_ALTARY_MG";
constexpr char kToRuin[] = "CATHCER_TELEPORT_CH3_CLIFF_HO";
constexpr char kToCaves[] = "CATHCER_TELEPORT_CAVE";
// An animation object that the rows list among the pictures that show, both on a first visit and
// after the altar's win.
constexpr char kCave[] = "CAVEOPENS_VAO";

// What the cliff shows from afar: the cord and recipe hide once taken, and the ladder shows once
// hung.
constexpr char kAltarDark[] = "CH3-Cliff_mg-notactive-patch_f";
constexpr char kRecipeFromAfar[] = "CH3-Cliff_recept-05-elixir-of-fire_f";
constexpr char kCordFromAfar[] = "CH3-Cliff_CH3-CORD_f";
constexpr char kLadderFromAfar[] = "CH3-Cliff_rope-stair-patch_f";

// The lute close-up has a catcher for each peg, the cord and the recipe, and a picture pair for
// each peg. The -1 picture shows once the peg is turned; the -2 picture shows while it is
// untouched.
constexpr char kTopPeg[] = "CATHCER_KILKI_TOP";
constexpr char kBottomPeg[] = "CATHCER_KILKI_BOOTOM";
constexpr char kCord[] = "CATHCER_CORD";
constexpr char kRecipe[] = "CATHCER_TAKE_RECIPE_FIRE";
constexpr char kTopTurned[] = "CH3-Cliff-LuteCU_kolky-top-1_f";
constexpr char kTopUntouched[] = "CH3-Cliff-LuteCU_kolky-top-2_f";
constexpr char kBottomTurned[] = "CH3-Cliff-LuteCU_kolky-bottom-1_f";
constexpr char kBottomUntouched[] = "CH3-Cliff-LuteCU_kolky-bottom-2_f";
constexpr char kCordOnLute[] = "inv_CH3-CORD_o";
constexpr char kRecipeOnLute[] = "CH3-Cliff-LuteCU_recept-05-elixir-of-fire_f";
// Elements of the ladder's close-up.
constexpr char kHangLadder[] = "CATHCER_USE_ROPE_LANDDER";
constexpr char kLadderInCloseUp[] = "CH3-Cliff-LadderCU_rope-stair_f";

// The keys of each step, and of the scenes around the cliff.
const LocationKeys kSmellCaught{{}, {}, {}, {u"ENABLED_SMELL_TYPE_ID_10"}};
const LocationKeys kTorchLit{{}, {u"isUseFakel"}, {}, {}};
// The cord's keys build on both pegs turned, though the row "the upper peg turned" already has the
// cord's catcher on with only the top peg.
const LocationKeys kPegsTurned{{}, {u"isOpenKilkiTop", u"isOpenKilkiBootom"}, {}, {}};
const LocationKeys kCordTaken = With(kPegsTurned, {{}, {u"isTakeCord"}, {}, {}});
const LocationKeys kCordAndRecipe = With(kCordTaken, {{}, {u"isTakeRecipeFire"}, {}, {}});
// Every lute key is set, and the row then shows the lute opener off.
const LocationKeys kLuteEmptied = With(kCordAndRecipe, {{}, {u"isTakeAcors"}, {}, {}});
// isUsePopeLandder is used as spelled.
const LocationKeys kLadderHung{{}, {u"isUsePopeLandder"}, {}, {}};
const LocationKeys kRuinSearched{{}, {}, {{u"CH3-Cliff-RuinHO_complete_no_object_name", 1}}, {}};
// Only the third part is set: the altar game's state. The rows use 0 and 1.
LocationKeys AltarGame(int state) { return {{}, {}, {{u"CH3-Cliff-AltarMG2_GAME_STATE", state}}, {}}; }
// isPlayVao is the key that the first load after the win sets itself, as the altar test checks.
const LocationKeys kAltarWonAndSeen = With(AltarGame(1), {{}, {u"isPlayVao"}, {}, {}});

class CliffStateTest : public scenetest::LocationStateFixture<CH3_Cliff> {
protected:
    CliffStateTest() : LocationStateFixture(kKey, "CH3-ArdenneForest")
    {
        // These are static for the same reason as the hall's: the c_str() pointers in the element
        // list must stay valid, and each string is built once.
        static const std::string firePlace = scenetest::CloseUpOpener(kFirePlace);
        static const std::string lute = scenetest::CloseUpOpener(kLute);
        static const std::string ladder = scenetest::CloseUpOpener(kLadder);
        WriteLocation({
            {"CatcherClick", kSmell, ""},
            {"CatcherClick", kCity, ""},
            {"CatcherClick", kStoneFace, ""},
            {"CatcherCloseUp", kFirePlaceOpener, firePlace.c_str()},
            {"CatcherCloseUp", kLuteOpener, lute.c_str()},
            {"CatcherCloseUp", kLadderOpener, ladder.c_str()},
            {"CatcherTeleport", kToAltar, " sceneId=\"CH3-Cliff-AltarMG2\""},
            {"CatcherTeleport", kToRuin, " sceneId=\"CH3-Cliff-RuinHO\""},
            {"CatcherTeleport", kToCaves, " sceneId=\"CH3-Caves\""},
            {"VertexAnimObj", kCave, " animName=\"toolstep\" playType=\"firstframe\""},
            {"MagicParticleObj", "CLIFF", " ptcName=\"SparkleBurst\""},
            {"Picture", kAltarDark, ""},
            {"Picture", kRecipeFromAfar, ""},
            {"Picture", kCordFromAfar, ""},
            {"Picture", kLadderFromAfar, ""},
        });
        // The torch animation and both particle effects are looked up by these ids in the torch
        // and fire tests.
        WriteCloseUp(kFirePlace, {{"CatcherClick", "CATHCER_FAKEL", ""},
                                  {"VertexAnimObj", "TORCH_VAO", " animName=\"toolstep\" playType=\"firstframe\""},
                                  {"MagicParticleObj", "FIRE", " ptcName=\"SparkleBurst\""},
                                  {"MagicParticleObj", "DUST_FIRE", " ptcName=\"SparkleBurst\""}});
        WriteCloseUp(kLute, {{"CatcherClick", kTopPeg, ""},
                             {"CatcherClick", kBottomPeg, ""},
                             {"CatcherClick", kCord, ""},
                             {"CatcherClick", kRecipe, ""},
                             {"Picture", kTopTurned, ""},
                             {"Picture", kTopUntouched, ""},
                             {"Picture", kBottomTurned, ""},
                             {"Picture", kBottomUntouched, ""},
                             {"Picture", kCordOnLute, ""},
                             {"Picture", kRecipeOnLute, ""}});
        // kToCaves is written both on the cliff and in the ladder's close-up, and each row checks
        // its own side. It is off inside the close-up before the ladder and on, on the cliff, once
        // the ladder hangs.
        WriteCloseUp(kLadder, {{"CatcherClick", kHangLadder, ""},
                               {"CatcherTeleport", kToCaves, " sceneId=\"CH3-Caves\""},
                               {"Picture", kLadderInCloseUp, ""}});
    }
};

// Same row layout as the hall's. "The cord taken" expects the lute opener on, the recipe shown and
// the cord hidden on the cliff. In the lute it expects only the recipe's catcher on, both pegs
// turned, and the cord gone.
const scenetest::LocationCloseUpStateRow kStates[] = {
    {"a first visit",
     {},
     {{kSmell, kCity, kStoneFace, kLuteOpener, kLadderOpener, kToAltar},
      {kFirePlaceOpener, kToRuin, kToCaves},
      {kAltarDark, kRecipeFromAfar, kCordFromAfar, kCave},
      {kLadderFromAfar}},
     nullptr,
     {}},
    {"the smoke's smell caught opens the fireplace",
     kSmellCaught,
     {{kFirePlaceOpener}, {kSmell}, {}, {}},
     nullptr,
     {}},
    {"the torch lit closes the fireplace for good",
     With(kSmellCaught, kTorchLit),
     {{}, {kFirePlaceOpener, kSmell}, {}, {}},
     nullptr,
     {}},
    {"half a fireplace: the torch lit but the smell never caught keeps it shut",
     kTorchLit,
     {{kSmell}, {kFirePlaceOpener}, {}, {}},
     nullptr,
     {}},
    {"the lute untouched",
     {},
     {},
     kLute,
     {{kTopPeg, kBottomPeg, kCord, kRecipe},
      {},
      {kTopUntouched, kBottomUntouched, kCordOnLute, kRecipeOnLute},
      {kTopTurned, kBottomTurned}}},
    {"the upper peg turned",
     {{}, {u"isOpenKilkiTop"}, {}, {}},
     {},
     kLute,
     {{kBottomPeg, kCord}, {kTopPeg}, {kTopTurned, kBottomUntouched}, {kTopUntouched, kBottomTurned}}},
    {"the cord taken",
     kCordTaken,
     {{kLuteOpener}, {}, {kRecipeFromAfar}, {kCordFromAfar}},
     kLute,
     {{kRecipe}, {kTopPeg, kBottomPeg, kCord}, {kTopTurned, kBottomTurned, kRecipeOnLute}, {kCordOnLute}}},
    {"the cord and the recipe taken leave the acorns",
     kCordAndRecipe,
     {{kLuteOpener}, {}, {}, {kCordFromAfar, kRecipeFromAfar}},
     kLute,
     {{}, {kCord, kRecipe}, {}, {kCordOnLute, kRecipeOnLute}}},
    {"the lute emptied",
     kLuteEmptied,
     {{}, {kLuteOpener}, {}, {}},
     nullptr,
     {}},
    {"the ladder's place before the ladder",
     {},
     {},
     kLadder,
     {{kHangLadder}, {kToCaves}, {}, {kLadderInCloseUp}}},
    {"the ladder hung leads down",
     kLadderHung,
     {{kToCaves}, {kLadderOpener}, {kLadderFromAfar}, {}},
     nullptr,
     {}},
    {"the altar's game begun brightens the altar",
     AltarGame(0),
     {{kToAltar, kStoneFace}, {kToRuin}, {}, {kAltarDark}},
     nullptr,
     {}},
    {"the altar's game won and the cave seen open",
     kAltarWonAndSeen,
     {{kToRuin}, {kToAltar, kStoneFace}, {kCave}, {kAltarDark}},
     nullptr,
     {}},
    {"the ruin searched closes its way",
     With(kAltarWonAndSeen, kRuinSearched),
     {{}, {kToRuin, kToAltar}, {}, {}},
     nullptr,
     {}},
    {"the ruin's completion without the altar's win keeps the way shut",
     kRuinSearched,
     {{kToAltar}, {kToRuin}, {kAltarDark}, {}},
     nullptr,
     {}},
};

TEST_F(CliffStateTest, EachLoadShowsTheCliffAsItsKeysSay)
{
    ExpectCloseUpRows(kStates);
}

TEST_F(CliffStateTest, TheAltarsWinOpensTheCaveOnTheFirstArrivalOnly)
{
    // Only the win is set. The load writes isPlayVao and the win log itself.
    WriteKeys(AltarGame(1));
    Load();
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isPlayVao", false));
    EXPECT_TRUE(Zuvo::GetSceneBool(u"CH3-Cliff-AltarMG2_log_GAME_WIN", false));
    EXPECT_TRUE(Enabled(kToRuin));
    // The stone face turns off once the game is won, matching the row for kAltarWonAndSeen.
    EXPECT_FALSE(Enabled(kStoneFace));

    // The cave stands open for the pointer at once, with nothing left to wait for.
    Load();
    // On this load isPlayVao is already set, and no gui layer is held.
    EXPECT_EQ(location->GetGuiLayerCount(), 0);
    EXPECT_TRUE(Enabled(kToRuin));
    EXPECT_TRUE(Shown(kCave));
}

TEST_F(CliffStateTest, TheCordLiesAlongTheStrings)
{
    Load();
    Zuvo::CloseUpLoaderBase* lute = Open(kLute);
    // ASSERT guards the dereference on the next line. The cord was written with no attributes, so
    // its 335 degrees do not come from the scene folder.
    ASSERT_NE(lute->FindMotionCatcher(kCord), nullptr);
    EXPECT_FLOAT_EQ(lute->FindMotionCatcher(kCord)->rotation, 335.0f);
}

// The lute closes on the last of cord, recipe and acorns, whichever it is; before that it stays open.
TEST_F(CliffStateTest, TheLuteClosesOnlyWithItsLastTaking)
{
    // With the recipe still on the lute, the acorns are not its last taking.
    WriteKeys(kCordTaken);
    CH3_Cliff& cliff = Load();
    Open(kLute);
    // The acorns come through OnItemTaken with no object, only their item id.
    cliff.OnItemTaken(nullptr, u"CH3-ACORNS");
    cliff.FlushQueues();
    EXPECT_EQ(cliff.GetOpenCloseUpId(), kLute);
    EXPECT_TRUE(Enabled(kLuteOpener));

    // The second half reloads with the cord and recipe taken, so the acorns are now the last.
    WriteKeys(kCordAndRecipe);
    Load();
    Open(kLute);
    // Load's return is not kept, so the fixture's location is used.
    location->OnItemTaken(nullptr, u"CH3-ACORNS");
    location->FlushQueues();
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isTakeAcors", false));
    EXPECT_EQ(location->GetOpenCloseUpId(), "");
    EXPECT_FALSE(Enabled(kLuteOpener));
}

// The torch's end closes the fireplace for good and gives the input back.
TEST_F(CliffStateTest, TheLitTorchClosesTheFireplace)
{
    // The caught smell turns the fireplace opener on, so the close-up can open.
    WriteKeys(kSmellCaught);
    CH3_Cliff& cliff = Load();
    Zuvo::CloseUpLoaderBase* fireplace = Open(kFirePlace);
    ASSERT_EQ(cliff.GetOpenCloseUpId(), kFirePlace);
    // The test sets one gui layer so the torch's end can be seen to release it.
    cliff.SetGuiLayerCount(1);
    // The torch animation is found in the open close-up, not on the cliff, and its end is
    // delivered directly.
    cliff.OnVaoFinished(fireplace->FindVertexAnimObj("TORCH_VAO"));
    cliff.FlushQueues();
    EXPECT_EQ(cliff.GetGuiLayerCount(), 0);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isUseFakel", false));
    EXPECT_EQ(cliff.GetOpenCloseUpId(), "");
    EXPECT_FALSE(Enabled(kFirePlaceOpener));
}

// Closing the fireplace puts its fire and its dust out at once, not only once the close-up's objects
// are gone.
class CliffFireTest : public CliffStateTest {
protected:
    // Derived members are destroyed right after this body and before the base's. Resetting
    // location here therefore takes the cliff down while particles still exists.
    ~CliffFireTest() override { location.reset(); }

    // Built with the one ptcName that every particle object in the written scenes uses.
    scenetest::SceneParticles particles{program, {"SparkleBurst"}};
};

TEST_F(CliffFireTest, ClosingTheFireplaceStopsItsFireAtOnce)
{
    WriteKeys(kSmellCaught);
    Load();
    Zuvo::CloseUpLoaderBase* fireplace = Open(kFirePlace);
    Zuvo::MagicParticleEffect_ext* fire = fireplace->FindParticleEffect("FIRE");
    Zuvo::MagicParticleEffect_ext* dust = fireplace->FindParticleEffect("DUST_FIRE");
    // Ends the test before any null pointer is dereferenced below.
    ASSERT_TRUE(fire && fire->GetEmitter() && dust && dust->GetEmitter());
    // Only the fire is started by the test; the dust must already be running from the opening.
    fire->Start();
    EXPECT_EQ(dust->GetEmitter()->GetState(), MAGIC_STATE_UPDATE) << "the opening lights the dust";

    // The stop is checked at once, with no FlushQueues in between.
    Zuvo::CloseUpLoaderBase::Close(fireplace);
    EXPECT_EQ(fire->GetEmitter()->GetState(), MAGIC_STATE_STOP);
    EXPECT_EQ(dust->GetEmitter()->GetState(), MAGIC_STATE_STOP);
}

} // namespace

} // namespace cliff_state_test
