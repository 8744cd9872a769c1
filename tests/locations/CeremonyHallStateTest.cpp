// The ceremony hall rebuilt from its profile keys: each row loads the hall over a scene folder of its
// ids with some keys set and, where the row names one, opens a close-up; then checks which catchers
// take clicks and which pictures show. Then the stone door's opening after the kings game, and the
// steps that close the alcove's and the knight's close-ups while they are open.

#include "app/ProfileVariables.h"
#include "locations/chapter2/CH2_CeremonyHall.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>
#include <vector>

namespace ceremony_hall_state_test {

namespace {

using Zuvo::CH2_CeremonyHall;
using scenetest::LocationKeys;

constexpr char kKey[] = "CH2-CeremonyHall";
// Close-up ids. GetOpenCloseUpId is compared with these strings, and the empty string stands for
// no close-up open.
constexpr char kAlcove[] = "CH2-CeremonyHall-CandelabrumCU";
constexpr char kKnight[] = "CH2-CeremonyHall-KnightCU";
constexpr char kPortrait[] = "CH2-CeremonyHall-PortraitCU";

// Each id here is written into the hall's scene by the constructor and then checked by the rows
// and tests under the same string, so the two uses must keep one spelling.
constexpr char kCurtain[] = "CATHCER_CURTAIN";
constexpr char kDarkPlace[] = "CATHCER_DARK_PLACE_CLICK";
constexpr char kSmell[] = "CATCHER_SMELL";
constexpr char kAlcoveOpener[] = "CATCHER_CU_CANDELABRUM";
constexpr char kKnightOpener[] = "CATCHER_CU_KNIGHT";
constexpr char kPortraitOpener[] = "CATCHER_CU_PORTRAIT";
constexpr char kToThronePlace[] = "CATHCER_TELEPORT_HO";
constexpr char kToGame[] = "CATHCER_TELEPORT_MG";
constexpr char kToWardrobe[] = "CATHCER_TELEPORT_WARDROBE";
// The door is an animation object, not a picture, yet the rows list it with the pictures that show
// or hide. The door test finds it by this id.
constexpr char kDoor[] = "CEREMONYHALLDOOR_VAO";

// Hall pictures. The constructor writes all of them as plain Picture elements with no attributes.
constexpr char kClosedCurtain[] = "CH2-CeremonyHall_close-curtain-patch_f";
constexpr char kOiler[] = "CH2-CeremonyHall_oiler-patch_f";
constexpr char kCandelabrum[] = "CH2-CeremonyHall_candelabrum-patch_f";
constexpr char kRightLight[] = "CH2-CeremonyHall_candle-light-right_lm2";
constexpr char kCurtainLight[] = "CH2-CeremonyHall_light-for-close-curtain_lm2";
constexpr char kThroneLit[] = "CH2-CeremonyHall_ho-active-light_lm2";
constexpr char kThroneDark[] = "CH2-CeremonyHall_ho-not-active-shadow_f";
constexpr char kHelm[] = "CH2-CeremonyHall_close-helm-patch_f";
constexpr char kHelmLight[] = "CH2-CeremonyHall_helm-light_lm2";
constexpr char kPipe[] = "CH2-CeremonyHall_pipe-patch_f";
constexpr char kGameDark1[] = "CH2-CeremonyHall_mg-not-active-patch-01_f";
constexpr char kGameDark2[] = "CH2-CeremonyHall_mg-not-active-patch-02_f";
// The three candles are held as an array, so the constructor appends them in a loop of their own
// and the rows name them kCandles[0] to kCandles[2].
constexpr const char* kCandles[] = {"CANDLE04_ANIM", "CANDLE05_ANIM", "CANDLE06_ANIM"};

// Elements of the alcove's close-up. Its picture ids begin with the close-up's id.
constexpr char kCandelabrumClick[] = "CATHCER_CANDELABRUM_CLICK";
constexpr char kInAlcove[] = "CH2-CeremonyHall-CandelabrumCU_candelabrum_f";
constexpr char kAlcoveShadow[] = "CH2-CeremonyHall-CandelabrumCU_candelabrum-shadow_f";
constexpr char kOilerShadow[] = "CH2-CeremonyHall-CandelabrumCU_oiler-shadow_f";
constexpr char kAlcoveCurtain[] = "CH2-CeremonyHall-CandelabrumCU_close-curtain_f";
// Elements of the knight's close-up. They are written together with three particle objects that no
// row checks.
constexpr char kKnightClick[] = "CATHCER_KNIGHT_CLICK";
constexpr char kPipeTake[] = "CATHCER_SMOLDERINGPIPE_TAKE";
constexpr char kNoHalberd[] = "CH2-CeremonyHall-KnightCU_without-halberd-patch_f";
constexpr char kHelmInCloseUp[] = "CH2-CeremonyHall-KnightCU_close-helm-patch_f";
constexpr char kHelmLightInCloseUp[] = "CH2-CeremonyHall-KnightCU_close-helm-light_lm2";
constexpr char kPipeLight[] = "CH2-CeremonyHall-KnightCU_smolderingpipe-light_lm2";
constexpr char kPortraitClick[] = "CATCHER_PORTRAIT_CLICK";

// The keys of each step, and of the scenes behind the hall.
const LocationKeys kCurtainOpen{{}, {u"isCurtainOpened"}, {}, {}};
// candelabrumState runs 0, 1, 2: unset for the first visit, 1 for the oiler taken, 2 for the
// candelabrum set. In the rows, 1 turns the alcove opener on and the dark place off, and 2 turns
// the opener off again.
const LocationKeys kOilerTaken{{{u"candelabrumState", 1}}, {}, {}, {}};
const LocationKeys kCandelabrumSet{{{u"candelabrumState", 2}}, {}, {}, {}};
// Holds both the open curtain and candelabrumState 2. The rows give the way to the throne place to
// this pair, not to either key alone.
const LocationKeys kHallLit = With(kCurtainOpen, kCandelabrumSet);
const LocationKeys kSmellTaken{{}, {u"isSmellTaken"}, {}, {}};
// Both knight states carry isSmellTaken, because the row "half a knight" shows that knightState 1
// without it keeps the knight opener off.
const LocationKeys kHelmOpen = With(kSmellTaken, {{{u"knightState", 1}}, {}, {}, {}});
const LocationKeys kPipeTaken = With(kSmellTaken, {{{u"knightState", 2}}, {}, {}, {}});
// Only the third part is set: the game's state under the game scene's prefix. The rows use 0, 1
// and 3.
LocationKeys KingsGame(int state) { return {{}, {}, {{u"CH2-CeremonyHall-KingsMG_GAME_STATE", state}}, {}}; }

class CeremonyHallStateTest : public scenetest::LocationStateFixture<CH2_CeremonyHall> {
protected:
    CeremonyHallStateTest() : LocationStateFixture(kKey, "CH2-PalaceHall")
    {
        // The strings are static so that the c_str() pointers passed in the element lists stay
        // valid for the whole run. Each string is built once for every test of the fixture.
        static const std::string alcove = scenetest::CloseUpOpener(kAlcove);
        static const std::string knight = scenetest::CloseUpOpener(kKnight);
        static const std::string portrait = scenetest::CloseUpOpener(kPortrait);
        // Each element is a type, an id, and attribute text with its leading space, such as
        // sceneId for a teleport. The list is a local vector so the two loops below can append to
        // it before it is written.
        std::vector<scenetest::LocationElement> hall{
            {"CatcherClick", kCurtain, ""},
            {"CatcherClick", kDarkPlace, ""},
            {"CatcherClick", kSmell, ""},
            {"CatcherCloseUp", kAlcoveOpener, alcove.c_str()},
            {"CatcherCloseUp", kKnightOpener, knight.c_str()},
            {"CatcherCloseUp", kPortraitOpener, portrait.c_str()},
            {"CatcherTeleport", kToThronePlace, " sceneId=\"CH2-CeremonyHall-ThronePlaceHO\""},
            {"CatcherTeleport", kToGame, " sceneId=\"CH2-CeremonyHall-KingsMG\""},
            {"CatcherTeleport", kToWardrobe, " sceneId=\"CH2-Wardrobe\""},
            {"VertexAnimObj", kDoor, " animName=\"toolstep\" playType=\"firstframe\""},
        };
        for (const char* picture : {kClosedCurtain, kOiler, kCandelabrum, kRightLight, kCurtainLight, kThroneLit,
                                    kThroneDark, kHelm, kHelmLight, kPipe, kGameDark1, kGameDark2})
            hall.push_back({"Picture", picture, ""});
        for (const char* candle : kCandles)
            hall.push_back({"Picture", candle, ""});
        // By now hall holds the ten typed elements, the twelve pictures and the three candles.
        WriteLocation(hall);
        // Each close-up is written under its own id with its own elements, apart from the hall.
        WriteCloseUp(kAlcove, {{"CatcherClick", kCandelabrumClick, ""},
                               {"Picture", kInAlcove, ""},
                               {"Picture", kAlcoveShadow, ""},
                               {"Picture", kOilerShadow, ""},
                               {"Picture", kAlcoveCurtain, ""}});
        WriteCloseUp(kKnight, {{"CatcherClick", kKnightClick, ""},
                               {"CatcherClick", kPipeTake, ""},
                               {"Picture", kNoHalberd, ""},
                               {"Picture", kHelmInCloseUp, ""},
                               {"Picture", kHelmLightInCloseUp, ""},
                               {"Picture", kPipeLight, ""},
                               {"MagicParticleObj", "HELMSMOKEIDLE_PTC", " ptcName=\"SparkleBurst\""},
                               {"MagicParticleObj", "SMOKEOPENHELM_PTC", " ptcName=\"SparkleBurst\""},
                               {"MagicParticleObj", "SMOKEPIPEIDLE_PTC", " ptcName=\"SparkleBurst\""}});
        // The portrait's close-up has only its click catcher, so its rows check nothing but that.
        WriteCloseUp(kPortrait, {{"CatcherClick", kPortraitClick, ""}});
    }
};

// Each row gives a name, the keys, four lists for the hall, the close-up to open or nullptr, and
// four lists for that close-up. The lists read as catchers that take clicks, catchers that don't,
// what shows and what is hidden; an empty list checks nothing. For example, "the oiler taken"
// expects the alcove opener on, the dark place off, the curtain shown, and oiler, candelabrum and
// curtain light hidden.
const scenetest::LocationCloseUpStateRow kStates[] = {
    {"a first visit",
     {},
     {{kCurtain, kAlcoveOpener, kPortraitOpener, kToGame, kSmell},
      {kDarkPlace, kKnightOpener, kToThronePlace, kToWardrobe},
      {kClosedCurtain, kOiler, kThroneDark, kHelm, kHelmLight, kGameDark1, kGameDark2, kDoor},
      {kCandelabrum, kRightLight, kCurtainLight, kThroneLit, kPipe, kCandles[0], kCandles[1], kCandles[2]}},
     nullptr,
     {}},
    {"the alcove behind the closed curtain",
     {},
     {},
     kAlcove,
     {{}, {kCandelabrumClick}, {kAlcoveCurtain, kOilerShadow}, {kInAlcove, kAlcoveShadow}}},
    {"the curtain drawn back shows the dark alcove",
     kCurtainOpen,
     {{kDarkPlace, kAlcoveOpener}, {kCurtain, kToThronePlace}, {kThroneDark}, {kClosedCurtain, kCandelabrum}},
     kAlcove,
     {{}, {kCandelabrumClick}, {}, {kAlcoveCurtain, kOilerShadow, kInAlcove, kAlcoveShadow}}},
    {"the oiler taken leaves the place for the candelabrum",
     kOilerTaken,
     {{kAlcoveOpener}, {kDarkPlace}, {kClosedCurtain}, {kOiler, kCandelabrum, kCurtainLight}},
     kAlcove,
     {{kCandelabrumClick}, {}, {kAlcoveCurtain}, {kOilerShadow, kInAlcove}}},
    {"the candelabrum set behind the closed curtain glows through it",
     kCandelabrumSet,
     {{kCurtain},
      {kAlcoveOpener, kDarkPlace, kToThronePlace},
      {kCandelabrum, kThroneLit, kCurtainLight, kCandles[0], kCandles[1], kCandles[2]},
      {kRightLight, kThroneDark, kOiler}},
     nullptr,
     {}},
    {"the hall lit opens the way to the throne place",
     kHallLit,
     {{kToThronePlace}, {kAlcoveOpener, kDarkPlace, kCurtain}, {kRightLight, kThroneLit}, {kCurtainLight, kThroneDark}},
     nullptr,
     {}},
    {"the throne place searched closes its way",
     With(kHallLit, {{}, {}, {{u"CH2-CeremonyHall-ThronePlaceHO_complete_no_object_name", 1}}, {}}),
     {{}, {kToThronePlace}, {kThroneLit}, {}},
     nullptr,
     {}},
    {"the smell caught makes the knight reachable",
     kSmellTaken,
     {{kKnightOpener}, {}, {kHelm, kHelmLight}, {kPipe}},
     kKnight,
     {{kKnightClick}, {kPipeTake}, {kNoHalberd, kHelmInCloseUp, kHelmLightInCloseUp}, {kPipeLight}}},
    {"the halberd in opens the helm over the glowing pipe",
     kHelmOpen,
     {{kKnightOpener}, {}, {kPipe}, {kHelm, kHelmLight}},
     kKnight,
     {{kPipeTake}, {kKnightClick}, {kPipeLight}, {kNoHalberd, kHelmInCloseUp, kHelmLightInCloseUp}}},
    {"the pipe taken finishes the knight",
     kPipeTaken,
     {{}, {kKnightOpener}, {}, {kHelm, kHelmLight, kPipe}},
     nullptr,
     {}},
    {"half a knight: the helm open but the smell never caught keeps him out of reach",
     {{{u"knightState", 1}}, {}, {}, {}},
     {{}, {kKnightOpener}, {kHelm}, {kPipe}},
     nullptr,
     {}},
    {"the smell caught before leaves its zone off",
     {{}, {}, {}, {u"ENABLED_SMELL_TYPE_ID_2"}},
     {{}, {kSmell}, {}, {}},
     nullptr,
     {}},
    {"the portrait before the chicken",
     {},
     {},
     kPortrait,
     {{}, {kPortraitClick}, {}, {}}},
    {"the chicken taken lets the portrait be looked at",
     {{{u"portraitState", 1}}, {}, {}, {}},
     {{kPortraitOpener}, {}, {}, {}},
     kPortrait,
     {{kPortraitClick}, {}, {}, {}}},
    {"the portrait looked at closes it for good",
     {{{u"portraitState", 2}}, {}, {}, {}},
     {{}, {kPortraitOpener}, {}, {}},
     nullptr,
     {}},
    {"the kings game begun brightens its door",
     KingsGame(0),
     {{kToGame}, {kToWardrobe}, {}, {kGameDark1, kGameDark2}},
     nullptr,
     {}},
    {"the kings game won and its door seen open leads to the wardrobe",
     With(KingsGame(1), {{}, {u"isAnimationPlayedAfterMG"}, {}, {}}),
     {{kToWardrobe}, {kToGame}, {kDoor}, {kGameDark1, kGameDark2}},
     nullptr,
     {}},
    {"another end state of the kings game leaves both passages as described",
     KingsGame(3),
     {{kToGame, kToWardrobe}, {}, {kGameDark1, kGameDark2}, {}},
     nullptr,
     {}},
};

// The whole table above runs within this one test.
TEST_F(CeremonyHallStateTest, EachLoadShowsTheHallAsItsKeysSay)
{
    ExpectCloseUpRows(kStates);
}

// The door grinds open on the first load after the game is won, with the hall deaf until it is open;
// later loads show it open at once.
TEST_F(CeremonyHallStateTest, TheKingsGameWinOpensTheStoneDoorOnce)
{
    // Only the won state is set. The two keys checked below are written by the load itself.
    WriteKeys(KingsGame(1));
    CH2_CeremonyHall& hall = Load();
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isAnimationPlayedAfterMG", false));
    EXPECT_TRUE(Zuvo::GetSceneBool(u"CH2-CeremonyHall-KingsMG_log_GAME_WIN", false));
    // One gui layer is held while the door plays, which keeps the hall from taking input.
    EXPECT_EQ(hall.GetGuiLayerCount(), 1);
    EXPECT_TRUE(Enabled(kToWardrobe));
    EXPECT_FALSE(Enabled(kToGame));

    // The door's end is delivered directly to the object found in the loaded hall, rather than by
    // running the animation. This releases that layer.
    hall.OnVaoFinished(hall.FindVertexAnimObj(kDoor));
    EXPECT_EQ(hall.GetGuiLayerCount(), 0);

    // This load finds isAnimationPlayedAfterMG already set by the first, so the door does not play
    // again. Its return is not kept, so the fixture's location is read below.
    Load();
    EXPECT_EQ(location->GetGuiLayerCount(), 0);
    EXPECT_TRUE(Enabled(kToWardrobe));
}

// The candelabrum's timer lights the hall, closes the alcove and gives the input back; with the
// curtain open the throne place can be entered at once.
TEST_F(CeremonyHallStateTest, TheCandelabrumsTimerClosesTheAlcoveAndOpensTheThronePlace)
{
    // candelabrumState 1 with the curtain open keeps the alcove opener on, as in the rows, so the
    // close-up can be opened.
    WriteKeys(With(kCurtainOpen, kOilerTaken));
    CH2_CeremonyHall& hall = Load();
    Open(kAlcove);
    // ASSERT ends the test here, since every step below needs the alcove open.
    ASSERT_EQ(hall.GetOpenCloseUpId(), kAlcove);
    EXPECT_FALSE(Enabled(kToThronePlace));

    // The test writes the state and the single gui layer that the timer is expected to find once
    // the candelabrum is set.
    Zuvo::SetSceneInt(u"candelabrumState", 2);
    hall.SetGuiLayerCount(1);
    // The timer is fired directly with the hall's own timer id.
    hall.OnTimer(CH2_CeremonyHall::kCandelabrumSetTimer);
    // FlushQueues runs before the checks, so the close-up's closing and the catchers' updates are
    // in place when read.
    hall.FlushQueues();
    EXPECT_EQ(hall.GetOpenCloseUpId(), "");
    EXPECT_EQ(hall.GetGuiLayerCount(), 0);
    // The curtain open plus candelabrumState 2 are the kHallLit keys. That row likewise turns the
    // throne place on and the alcove opener off.
    EXPECT_TRUE(Enabled(kToThronePlace));
    EXPECT_FALSE(Enabled(kAlcoveOpener));
}

// However the pipe reaches the strip, the knight ends with his close-up gone.
TEST_F(CeremonyHallStateTest, ThePipePickedUpFinishesTheKnightLikeItsCatcher)
{
    // knightState 1 with the smell taken leaves the pipe's catcher on inside the knight's
    // close-up, per the rows.
    WriteKeys(kHelmOpen);
    CH2_CeremonyHall& hall = Load();
    Open(kKnight);
    ASSERT_EQ(hall.GetOpenCloseUpId(), kKnight);

    // The pipe arrives through OnItemTaken with no object and only the item id, not through a
    // click on kPipeTake.
    hall.OnItemTaken(nullptr, u"CH2-SMOLDERINGPIPE");
    hall.FlushQueues();
    // knightState 2 is the kPipeTaken state, whose row keeps the knight opener off.
    EXPECT_EQ(Zuvo::GetSceneInt(u"knightState", 0), 2);
    EXPECT_EQ(hall.GetOpenCloseUpId(), "");
    EXPECT_FALSE(Enabled(kKnightOpener));
}

} // namespace

} // namespace ceremony_hall_state_test
