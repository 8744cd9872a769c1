// The memorial rebuilt from its profile keys: each row loads the memorial over a scene folder of its
// ids with some keys set and, where the row names one, opens a statue's close-up; then checks which
// catchers take clicks and which pictures show. Then the plates' two animations, played once each,
// and what the ends of the statues' animations and the raven's click leave behind.

#include "app/ProfileVariables.h"
#include "locations/bonus/CE_Memorial.h"
#include "objects/VertexAnimObj.h"
#include "scene/MiniGameSceneBase.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>

namespace memorial_state_test {

namespace {

using Zuvo::CE_Memorial;
using scenetest::LocationKeys;
using scenetest::With;

// The memorial's own scene key; the statue states are scene ints under it.
constexpr char kKey[] = "CE-Memorial";
// The three teleports: the pairs game, Newton's hidden-object scene and the memorial's own
// hidden-object scene.
constexpr char kToGame[] = "CATHCER_TELEPORT_MG";
constexpr char kToNewtonObjects[] = "CATHCER_TELEPORT_HO_NEWTON";
constexpr char kToMemorialObjects[] = "CATHCER_TELEPORT_HO_MEMORIAL";
// The plates' two animations: the first plays after the apple, the second after the won pairs
// game.
constexpr char kFirstPlates[] = "PLATESARELEAVINGOUT01_VAO";
constexpr char kSecondPlates[] = "PLATESARELEAVINGOUT02_VAO";
// The pairs game's state, kept as a global int and set from the MiniGameSceneBase states in the
// rows.
constexpr char16_t kGameState[] = u"CE-Memorial-NewtonMG_GAME_STATE";

class MemorialStateTest : public scenetest::LocationStateFixture<CE_Memorial> {
protected:
    // Each test gets a fresh fixture, so the folder below is written anew for every test.
    MemorialStateTest() : LocationStateFixture(kKey, "CE-AbbeyStreet")
    {
        // Elements keep raw pointers into these opener strings; as function statics they are built
        // once and outlive every folder written from them.
        static const std::string vanDyck = scenetest::CloseUpOpener(CE_Memorial::kVanDyckCloseUp);
        static const std::string galileo = scenetest::CloseUpOpener(CE_Memorial::kGalileoCloseUp);
        static const std::string net = scenetest::CloseUpOpener(CE_Memorial::kNetCloseUp);
        static const std::string newton = scenetest::CloseUpOpener(CE_Memorial::kNewtonCloseUp);
        static const std::string shakespeare = scenetest::CloseUpOpener(CE_Memorial::kShakespeareCloseUp);
        // The raven and both plate animations are VertexAnimObj elements with the same animation
        // name; the rows check them like pictures.
        WriteLocation({
            {"CatcherCloseUp", "CATCHER_CU_VANDYCK", vanDyck.c_str()},
            {"CatcherCloseUp", "CATCHER_CU_GALILEO", galileo.c_str()},
            {"CatcherCloseUp", "CATCHER_CU_NET", net.c_str()},
            {"CatcherCloseUp", "CATCHER_CU_NEWTON", newton.c_str()},
            {"CatcherCloseUp", "CATCHER_CU_SHAKESPEARE", shakespeare.c_str()},
            {"CatcherTeleport", kToGame, " sceneId=\"CE-Memorial-NewtonMG\""},
            {"CatcherTeleport", kToNewtonObjects, " sceneId=\"CE-Memorial-NewtonHO\""},
            {"CatcherTeleport", kToMemorialObjects, " sceneId=\"CE-Memorial-MemorialHO\""},
            {"CatcherClick", "CATHCER_RAVEN", ""},
            {"CatcherClick", "CATCHER_SMELL", ""},
            {"Picture", "CE-Memorial_brush_f", ""},
            {"Picture", "CE-Memorial_tube-patch_f", ""},
            {"Picture", "CE-Memorial_latch-tube_f", ""},
            {"Picture", "CE-Memorial_globe-patch_f", ""},
            {"Picture", "CE-Memorial_bulb-patch_f", ""},
            {"Picture", "CE-Memorial_apple-patch_f", ""},
            {"Picture", "CE-Memorial_book-patch_f", ""},
            {"VertexAnimObj", "RAVENFALLS_VAO", " animName=\"toolstep\""},
            {"VertexAnimObj", kFirstPlates, " animName=\"toolstep\""},
            {"VertexAnimObj", kSecondPlates, " animName=\"toolstep\""},
        });
        // Van Dyck's close-up: the click and take catchers, his hand with and without the brush,
        // and the brush pictures.
        WriteCloseUp(CE_Memorial::kVanDyckCloseUp, {{"CatcherClick", "CATHCER_VANDYCK_CLICK", ""},
                                                    {"CatcherClick", "CATHCER_VANDYCK_TAKEITEM", ""},
                                                    {"Picture", "CE-Memorial-VanDyckCU_hand-without-brush_f", ""},
                                                    {"Picture", "CE-Memorial-VanDyckCU_hand-brush_f", ""},
                                                    {"Picture", "CE-Memorial-VanDyckCU_brush_f", ""},
                                                    {"Picture", "CE-Memorial-VanDyckCU_brush-patch_f", ""}});
        // Galileo's plate animation alone is written with a first-frame play type.
        WriteCloseUp(CE_Memorial::kGalileoCloseUp,
                     {{"CatcherClick", "CATHCER_GALILEO_CLICK", ""},
                      {"CatcherClick", "CATHCER_GALILEO_TAKE", ""},
                      {"Picture", "CE-Memorial-GalileoCU_globus-patch_f", ""},
                      {"Picture", "CE-Memorial-GalileoCU_hop-patch_f", ""},
                      {"VertexAnimObj", "PLATELEAVES_VAO", " animName=\"toolstep\" playType=\"firstframe\""}});
        // The net's close-up: its two whole pieces, the broken net, the flask patch and the
        // shears' animation.
        WriteCloseUp(CE_Memorial::kNetCloseUp, {{"CatcherClick", "CATHCER_NET_CLICK", ""},
                                                {"CatcherClick", "CATHCER_NET_TAKE", ""},
                                                {"Picture", "CE-Memorial-NetCU_net-01_f", ""},
                                                {"Picture", "CE-Memorial-NetCU_net-02_f", ""},
                                                {"Picture", "CE-Memorial-NetCU_broken-net_f", ""},
                                                {"Picture", "CE-Memorial-NetCU_bulb-patch_f", ""},
                                                {"VertexAnimObj", "SHEARSCUTGRID_VAO", " animName=\"toolstep\""}});
        // Newton's close-up: the apple, his raised hand and the arm's animation, whose end moves
        // the memorial on.
        WriteCloseUp(CE_Memorial::kNewtonCloseUp, {{"CatcherClick", "CATHCER_NEWTON_CLICK", ""},
                                                   {"Picture", "CE-Memorial-NewtonCU_apple_f", ""},
                                                   {"Picture", "CE-Memorial-NewtonCU_hand-up_f", ""},
                                                   {"VertexAnimObj", "HANDGOES_VAO", " animName=\"toolstep\""}});
        // Shakespeare's close-up holds only its click catcher, so its row checks nothing else.
        WriteCloseUp(CE_Memorial::kShakespeareCloseUp, {{"CatcherClick", "CATHCER_SHAKESPEARE_CLICK", ""}});
    }
};

// One statue's step as a key set, e.g. Statue(u"vanDyckState", 1) writes just vanDyckState = 1.
LocationKeys Statue(const char16_t* key, int state)
{
    // Only the scene ints are filled; the other three lists stay empty.
    return {{{key, state}}, {}, {}, {}};
}

// Newton has his apple and the plates' first animation has been seen; the pairs game in that state.
LocationKeys AfterApple(int gameState)
{
    // newtonState 1 with animBeforeMgIsPlayed set, so the load treats the first plates as already
    // played, and the pairs game at the given state.
    return {{{u"newtonState", 1}}, {u"animBeforeMgIsPlayed"}, {{kGameState, gameState}}, {}};
}

// The won game whose second plates have also been seen: With adds animAfterMgIsPlayed to
// AfterApple(kSolved), giving scene bools animBeforeMgIsPlayed and animAfterMgIsPlayed beside
// newtonState 1 and the solved game state.
const LocationKeys kGameWonAndSeen =
    With(AfterApple(Zuvo::MiniGameSceneBase::kSolved), {{}, {u"animAfterMgIsPlayed"}, {}, {}});

// Rows are grouped by statue: first the close-up untouched, then each step's state in the memorial
// and, where it matters, in the close-up. A row with nullptr opens no close-up and checks only the
// memorial.
const scenetest::LocationCloseUpStateRow kStates[] = {
    {"an untouched memorial",
     {},
     {{"CATCHER_CU_VANDYCK", "CATCHER_CU_GALILEO", "CATCHER_CU_NET", "CATCHER_CU_NEWTON", "CATCHER_CU_SHAKESPEARE",
       kToMemorialObjects, "CATCHER_SMELL"},
      {kToGame, kToNewtonObjects, "CATHCER_RAVEN"},
      {"CE-Memorial_tube-patch_f", "CE-Memorial_latch-tube_f", "CE-Memorial_globe-patch_f", "CE-Memorial_bulb-patch_f",
       "CE-Memorial_apple-patch_f", "CE-Memorial_book-patch_f", "RAVENFALLS_VAO", kFirstPlates},
      {"CE-Memorial_brush_f"}},
     nullptr,
     {}},
    // Van Dyck.
    {"Van Dyck without his brush",
     {},
     {},
     CE_Memorial::kVanDyckCloseUp,
     {{"CATHCER_VANDYCK_CLICK"},
      {"CATHCER_VANDYCK_TAKEITEM"},
      {"CE-Memorial-VanDyckCU_hand-without-brush_f"},
      {"CE-Memorial-VanDyckCU_hand-brush_f", "CE-Memorial-VanDyckCU_brush_f", "CE-Memorial-VanDyckCU_brush-patch_f"}}},
    {"the brush in Van Dyck's hand",
     Statue(u"vanDyckState", 1),
     {{"CATCHER_CU_VANDYCK"}, {}, {"CE-Memorial_brush_f", "CE-Memorial_latch-tube_f"}, {"CE-Memorial_tube-patch_f"}},
     CE_Memorial::kVanDyckCloseUp,
     {{"CATHCER_VANDYCK_TAKEITEM"},
      {"CATHCER_VANDYCK_CLICK"},
      {"CE-Memorial-VanDyckCU_hand-brush_f"},
      {"CE-Memorial-VanDyckCU_hand-without-brush_f", "CE-Memorial-VanDyckCU_brush_f",
       "CE-Memorial-VanDyckCU_brush-patch_f"}}},
    {"the latch taken",
     Statue(u"vanDyckState", 2),
     {{}, {"CATCHER_CU_VANDYCK"}, {"CE-Memorial_brush_f"}, {"CE-Memorial_tube-patch_f", "CE-Memorial_latch-tube_f"}},
     nullptr,
     {}},
    // Galileo.
    {"Galileo without his globe",
     {},
     {},
     CE_Memorial::kGalileoCloseUp,
     {{"CATHCER_GALILEO_CLICK"},
      {"CATHCER_GALILEO_TAKE"},
      {"CE-Memorial-GalileoCU_globus-patch_f", "CE-Memorial-GalileoCU_hop-patch_f"},
      {}}},
    {"the globe placed, the plate out",
     Statue(u"galileoState", 1),
     {{"CATCHER_CU_GALILEO"}, {}, {}, {"CE-Memorial_globe-patch_f"}},
     CE_Memorial::kGalileoCloseUp,
     {{"CATHCER_GALILEO_TAKE"},
      {"CATHCER_GALILEO_CLICK"},
      {"PLATELEAVES_VAO"},
      {"CE-Memorial-GalileoCU_globus-patch_f", "CE-Memorial-GalileoCU_hop-patch_f"}}},
    {"the plate taken",
     Statue(u"galileoState", 2),
     {{}, {"CATCHER_CU_GALILEO"}, {}, {"CE-Memorial_globe-patch_f"}},
     nullptr,
     {}},
    // The net.
    {"the net whole",
     {},
     {},
     CE_Memorial::kNetCloseUp,
     {{"CATHCER_NET_CLICK"},
      {"CATHCER_NET_TAKE"},
      {"CE-Memorial-NetCU_net-01_f", "CE-Memorial-NetCU_net-02_f", "CE-Memorial-NetCU_bulb-patch_f"},
      {"CE-Memorial-NetCU_broken-net_f"}}},
    {"the net cut",
     Statue(u"netState", 1),
     {{"CATCHER_CU_NET"}, {}, {"CE-Memorial_bulb-patch_f"}, {}},
     CE_Memorial::kNetCloseUp,
     {{"CATHCER_NET_TAKE"},
      {"CATHCER_NET_CLICK"},
      {"CE-Memorial-NetCU_broken-net_f"},
      {"CE-Memorial-NetCU_net-01_f", "CE-Memorial-NetCU_net-02_f", "CE-Memorial-NetCU_bulb-patch_f",
       "SHEARSCUTGRID_VAO"}}},
    {"the flask taken",
     Statue(u"netState", 2),
     {{}, {"CATCHER_CU_NET"}, {}, {"CE-Memorial_bulb-patch_f"}},
     nullptr,
     {}},
    // Newton and the ways on that his apple opens.
    {"Newton waiting for his apple",
     {},
     {},
     CE_Memorial::kNewtonCloseUp,
     {{"CATHCER_NEWTON_CLICK"}, {}, {"CE-Memorial-NewtonCU_hand-up_f"}, {"CE-Memorial-NewtonCU_apple_f"}}},
    {"the apple placed, the pairs game not yet played",
     AfterApple(Zuvo::MiniGameSceneBase::kNotStarted),
     {{kToGame}, {"CATCHER_CU_NEWTON", kToNewtonObjects}, {kFirstPlates}, {"CE-Memorial_apple-patch_f"}},
     nullptr,
     {}},
    {"the pairs game left unsolved",
     AfterApple(Zuvo::MiniGameSceneBase::kPlaying),
     {{kToGame}, {kToNewtonObjects}, {}, {}},
     nullptr,
     {}},
    {"the pairs game won opens Newton's hidden-object scene",
     kGameWonAndSeen,
     {{kToNewtonObjects}, {kToGame}, {kSecondPlates}, {kFirstPlates}},
     nullptr,
     {}},
    {"Newton's hidden-object scene complete",
     With(kGameWonAndSeen, {{}, {}, {{u"CE-Memorial-NewtonHO_complete_no_object_name", 1}}, {}}),
     {{}, {kToGame, kToNewtonObjects}, {kSecondPlates}, {}},
     nullptr,
     {}},
    {"a game skipped and kept open leaves both ways as described",
     AfterApple(Zuvo::MiniGameSceneBase::kSkippedOpen),
     {{kToGame, kToNewtonObjects}, {}, {}, {}},
     nullptr,
     {}},
    {"a game finished and kept open leaves both ways as described",
     AfterApple(Zuvo::MiniGameSceneBase::kFinishedOpen),
     {{kToGame, kToNewtonObjects}, {}, {}, {}},
     nullptr,
     {}},
    {"the game's win and the plates' flags without the apple open nothing",
     {{}, {u"animBeforeMgIsPlayed", u"animAfterMgIsPlayed"}, {{kGameState, Zuvo::MiniGameSceneBase::kSolved}}, {}},
     {{"CATCHER_CU_NEWTON"}, {kToGame, kToNewtonObjects}, {kFirstPlates, "CE-Memorial_apple-patch_f"}, {}},
     nullptr,
     {}},
    // Shakespeare and the raven.
    {"Shakespeare without his book",
     {},
     {},
     CE_Memorial::kShakespeareCloseUp,
     {{"CATHCER_SHAKESPEARE_CLICK"}, {}, {}, {}}},
    {"the book placed: the raven lies fallen",
     Statue(u"shakespeareState", 1),
     {{"CATHCER_RAVEN"}, {"CATCHER_CU_SHAKESPEARE"}, {"RAVENFALLS_VAO"}, {"CE-Memorial_book-patch_f"}},
     nullptr,
     {}},
    {"the raven taken",
     Statue(u"shakespeareState", 2),
     {{}, {"CATHCER_RAVEN", "CATCHER_CU_SHAKESPEARE"}, {}, {"RAVENFALLS_VAO", "CE-Memorial_book-patch_f"}},
     nullptr,
     {}},
    // A state no step writes (a damaged save) reads as untouched, so that the statue's item still goes in.
    {"an unknown state",
     {{{u"vanDyckState", 7}, {u"shakespeareState", 7}}, {}, {}, {}},
     {{"CATCHER_CU_VANDYCK", "CATCHER_CU_SHAKESPEARE"},
      {"CATHCER_RAVEN"},
      {"CE-Memorial_tube-patch_f", "CE-Memorial_latch-tube_f", "CE-Memorial_book-patch_f"},
      {"CE-Memorial_brush_f"}},
     nullptr,
     {}},
    // The memorial's hidden-object scene and the smell.
    {"the memorial's hidden-object scene complete",
     {{}, {}, {{u"CE-Memorial-MemorialHO_complete_no_object_name", 1}}, {}},
     {{}, {kToMemorialObjects}, {}, {}},
     nullptr,
     {}},
    {"the smell caught",
     {{}, {}, {}, {u"ENABLED_SMELL_TYPE_ID_0"}},
     {{}, {"CATCHER_SMELL"}, {}, {}},
     nullptr,
     {}},
};

TEST_F(MemorialStateTest, EachLoadShowsTheMemorialAsItsKeysSay)
{
    // All rows of kStates run in this single test.
    ExpectCloseUpRows(kStates);
}

// The first load after the apple plays the plates' first animation with the scene held until its end;
// later loads show it done and leave the scene free.
TEST_F(MemorialStateTest, ThePlatesLeaveOnceAfterTheApple)
{
    // Only newtonState 1 is written, with neither plate flag, so this is the first load after the
    // apple.
    WriteKeys(Statue(u"newtonState", 1));
    Load();
    // The flush lets the load's queued start of the first plates run before the checks.
    location->FlushQueues();
    EXPECT_TRUE(Zuvo::GetSceneBool(u"animBeforeMgIsPlayed", false));
    // A layer count of 1 is the hold on the scene while the first plates play; the second flag
    // must still be unset.
    EXPECT_EQ(location->GetGuiLayerCount(), 1);
    EXPECT_FALSE(Zuvo::GetSceneBool(u"animAfterMgIsPlayed", false));
    // The animation is ended by hand through OnVaoFinished with the object found in the memorial
    // itself.
    location->OnVaoFinished(location->FindVertexAnimObj(kFirstPlates));
    location->FlushQueues();
    EXPECT_EQ(location->GetGuiLayerCount(), 0);

    // No WriteKeys between the loads, so the second load sees the flag the first one wrote and
    // must not hold the scene again.
    Load();
    location->FlushQueues();
    EXPECT_EQ(location->GetGuiLayerCount(), 0);
}

// Back from the won pairs game the second plates play once, input held until they end; the first
// plates are gone at once.
TEST_F(MemorialStateTest, ThePlatesClearOnceAfterTheWonGame)
{
    // The solved game with only the first plates' flag: the first return from the won game.
    WriteKeys(AfterApple(Zuvo::MiniGameSceneBase::kSolved));
    Load();
    location->FlushQueues();
    EXPECT_TRUE(Zuvo::GetSceneBool(u"animAfterMgIsPlayed", false));
    EXPECT_EQ(location->GetGuiLayerCount(), 1);
    // The first plates vanish at once, while the second ones play.
    EXPECT_FALSE(Shown(kFirstPlates));
    location->OnVaoFinished(location->FindVertexAnimObj(kSecondPlates));
    location->FlushQueues();
    EXPECT_EQ(location->GetGuiLayerCount(), 0);

    // Again no keys written in between, so the second load finds animAfterMgIsPlayed and shows the
    // second plates done.
    Load();
    location->FlushQueues();
    EXPECT_EQ(location->GetGuiLayerCount(), 0);
    EXPECT_TRUE(Shown(kSecondPlates));
}

// The end of each statue's animation in its open close-up records the step and gives the input back;
// the rewards then wait on their take catchers.
TEST_F(MemorialStateTest, TheStatuesAnimationsRecordTheirStepAtTheirEnd)
{
    // Each case names the close-up, the animation found inside it, the state key its end writes
    // and the take catcher that must go on.
    struct Case {
        const char* closeUp;
        const char* animation;
        const char16_t* stateKey;
        const char* takeCatcher;
    };
    // Only the net and Galileo; Newton's arm is tested on its own below, since its end closes the
    // close-up.
    for (const Case& c : {Case{CE_Memorial::kNetCloseUp, "SHEARSCUTGRID_VAO", u"netState", "CATHCER_NET_TAKE"},
                          Case{CE_Memorial::kGalileoCloseUp, "PLATELEAVES_VAO", u"galileoState", "CATHCER_GALILEO_TAKE"}}) {
        SCOPED_TRACE(c.animation);
        WriteKeys({});
        Load();
        Zuvo::CloseUpLoaderBase* closeUp = Open(c.closeUp);
        // The animation is ended here without being played, so the hold its start would make is
        // set by hand for the end to release.
        location->SetGuiLayerCount(1);
        location->OnVaoFinished(closeUp->FindVertexAnimObj(c.animation));
        location->FlushQueues();
        // The end moves the statue from state 0 to 1.
        EXPECT_EQ(Zuvo::GetSceneInt(c.stateKey, 0), 1);
        EXPECT_EQ(location->GetGuiLayerCount(), 0);
        // The take catcher lives in the close-up, not in the memorial, so it is found there and
        // checked with CatcherEnabled directly.
        EXPECT_TRUE(scenetest::CatcherEnabled(closeUp->FindMotionCatcher(c.takeCatcher), c.takeCatcher));
    }
}

// Newton's arm ends with the apple in his hand: his close-up goes on the next update, his catcher goes
// off, and the plates' first animation holds the scene.
TEST_F(MemorialStateTest, NewtonsArmClosesHisCloseUpAndMovesThePlates)
{
    // An untouched memorial, Newton still without his apple.
    WriteKeys({});
    Load();
    Zuvo::CloseUpLoaderBase* newton = Open(CE_Memorial::kNewtonCloseUp);
    // No flush before the first checks: the state, the empty open close-up id and the plates' flag
    // must follow from this call alone.
    location->OnVaoFinished(newton->FindVertexAnimObj("HANDGOES_VAO"));
    EXPECT_EQ(Zuvo::GetSceneInt(u"newtonState", 0), 1);
    EXPECT_EQ(location->GetOpenCloseUpId(), "");
    EXPECT_TRUE(Zuvo::GetSceneBool(u"animBeforeMgIsPlayed", false));
    // The close-up's closing is checked only after Tick(2), since it goes on a later update.
    Tick(2);
    EXPECT_TRUE(newton->IsClosing());
    EXPECT_FALSE(Enabled("CATCHER_CU_NEWTON"));
    // With newtonState at 1 the pairs game's teleport turns on.
    EXPECT_TRUE(Enabled(kToGame));
    EXPECT_EQ(location->GetGuiLayerCount(), 1) << "held until the plates have gone";
}

// The raven answers only the empty hand: it goes into the strip and its catcher goes off.
TEST_F(MemorialStateTest, TheFallenRavenIsTakenOnce)
{
    // shakespeareState 1: the book placed, the raven lying fallen and its catcher on.
    WriteKeys(Statue(u"shakespeareState", 1));
    Load();
    location->OnCatcherAction("CATHCER_RAVEN", true);
    // Exactly one CE-RAVEN must have gone into the strip from this one click.
    EXPECT_EQ(Received(u"CE-RAVEN"), 1);
    // Taking the raven moves Shakespeare from step 1 to step 2.
    EXPECT_EQ(Zuvo::GetSceneInt(u"shakespeareState", 0), 2);
    EXPECT_FALSE(Enabled("CATHCER_RAVEN"));
}

// Each statue answers the empty hand with its own remark; the smell's bare click leaves the smell.
TEST_F(MemorialStateTest, TheEmptyHandGetsEachStatuesRemark)
{
    // Each case pairs a close-up with its click catcher and the remark its bare click must give.
    struct Case {
        const char* closeUp;
        const char* catcher;
        const char16_t* remark;
    };
    for (const Case& c :
         {Case{CE_Memorial::kVanDyckCloseUp, "CATHCER_VANDYCK_CLICK", u"BB_CE_MEMORIAL_VANDYCK_CU_CLICK"},
          Case{CE_Memorial::kGalileoCloseUp, "CATHCER_GALILEO_CLICK", u"BB_CE_MEMORIAL_GALILEO_CU_CLICK"},
          Case{CE_Memorial::kNetCloseUp, "CATHCER_NET_CLICK", u"BB_CE_MEMORIAL_NET_CU_CLICK"},
          Case{CE_Memorial::kNewtonCloseUp, "CATHCER_NEWTON_CLICK", u"BB_CE_MEMORIAL_NEWTON_CU_CLICK"},
          Case{CE_Memorial::kShakespeareCloseUp, "CATHCER_SHAKESPEARE_CLICK",
               u"BB_CE_MEMORIAL_SHAKESPEARE_CU_CLICK"}}) {
        SCOPED_TRACE(c.catcher);
        // Each pass clears the profile and loads afresh, so no remark's pass sees another's state.
        WriteKeys({});
        Load();
        Open(c.closeUp);
        location->OnCloseUpCatcherAction(c.catcher, true);
        EXPECT_EQ(Remark(), c.remark);
        // A remark holds no input and leaves the same close-up open.
        EXPECT_EQ(location->GetGuiLayerCount(), 0);
        EXPECT_EQ(location->GetOpenCloseUpId(), c.closeUp);
    }
    // Both reads come after the last pass, over the profile that pass loaded and its click left; a
    // bare click must leave the statue states at 0.
    EXPECT_EQ(Zuvo::GetSceneInt(u"vanDyckState", 0), 0);
    EXPECT_EQ(Zuvo::GetSceneInt(u"shakespeareState", 0), 0);

    // The smell's bare click goes to the memorial loaded in the last pass.
    location->OnCatcherAction("CATCHER_SMELL", true);
    EXPECT_EQ(Remark(), u"BB_CE_MEMORIAL_SMELL_CLICK");
    // The remark comes without the smell's global key, and the catcher stays on for a later catch.
    EXPECT_FALSE(Zuvo::GetGlobalBool(u"ENABLED_SMELL_TYPE_ID_0", false));
    EXPECT_TRUE(Enabled("CATCHER_SMELL"));
}

} // namespace

} // namespace memorial_state_test
