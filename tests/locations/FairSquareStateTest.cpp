// The fair square rebuilt from its profile keys: each row loads the square over a scene folder of
// its ids with some keys set, and checks which catchers take clicks, which pictures show, and
// which arrival video the load starts. Then the musketeer's and the barrier's places.

#include "app/ProfileVariables.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/CH1_FairSquareNew.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>

namespace fair_square_state_test {

namespace {

using Zuvo::CH1_FairSquareNew;
using scenetest::LocationKeys;
using scenetest::LocationStateRow;

// Scene key handed to the fixture and, in the last test, made the current scene before its keys
// are written.
constexpr char kKey[] = "CH1-FairSquareNew";

// Fixture for the square: it writes the scene folder once per test, and each Load() rebuilds the
// square from whatever keys are set at that moment.
class FairSquareStateTest : public scenetest::LocationStateFixture<CH1_FairSquareNew> {
protected:
    // Every scene object the square's load reads: its catchers and the pictures it shows or hides.
    FairSquareStateTest()
        : LocationStateFixture(kKey, "CH1-StreetNew")
    {
        // Each entry is a type, an id and extra XML attributes. Teleport catchers name their
        // target scene, and the close-up catcher names its close-up and frame. The ids keep the
        // spellings the rows below use.
        WriteLocation({
            {"CatcherClick", "CATHCER_CLICK_DOCTOR", ""},
            {"CatcherTeleport", "CATHCER_TELEPORT_BEGGARS", " sceneId=\"CH1-BeggarQuarter\""},
            {"CatcherClick", "CATHCER_CLICK_MUSHKETEER", ""},
            {"CatcherTeleport", "CATHCER_TELEPORT_NOBLEQUARTER", " sceneId=\"CH1-NobleQuarter\""},
            {"CatcherClick", "CATHCER_CLICK_NOBLES", ""},
            {"CatcherClick", "CATHCER_CLICK_TEXT_NOBLE", ""},
            {"CatcherCloseUp", "CATCHER_CLOSEUP_ADS",
             " closeUpId=\"CH1-FairSquare-AdsCU\" frameType=\"square\""},
            {"Picture", "DOCTOR_IDLE_VAO", ""},
            {"Picture", "CH1-FairSquare_doctor-vao-shadow_f", ""},
            {"Picture", "MUSKETEER_IDLE_VAO", ""},
            {"Picture", "MUSKETEER_CLICK_VAO", ""},
            {"Picture", "FairSquareMusketeerTalk_VAO", ""},
            {"Picture", "CH1-FairSquare_musketeer-vao-patch_f", ""},
            {"Picture", "CH1-FairSquare_musketeer-side-shadow_f", ""},
            {"Picture", "CH1-FairSquare_musketeer-front-shadow_f", ""},
            {"Picture", "CH1-FairSquare_character-musketeer-temporary-patch_f", ""},
            {"Picture", "CH1-FairSquare_barrier-temporary-patch_f", ""},
            {"Picture", "BYMAGANADOSKE_VAO", ""},
            {"Picture", "CH1-FairSquare_cane-patch_f", ""},
            {"Picture", "CH1-FairSquare_GLASSES_f", ""},
            {"Picture", "InTheMask", ""},
        });
    }

    // Where the description puts the object.
    float DescribedX(const std::string& id) const
    {
        // The lookup reports through this flag whether the id is in the description at all.
        bool found = false;
        const float x = location->GetObjectDescription(id, found).x;
        // A missing id fails the test but still returns the x it got, so the caller's own check
        // runs and names the id too.
        EXPECT_TRUE(found) << id;
        return x;
    }
};

// Each row holds a name, the keys to set, then catchers expected enabled, catchers expected
// disabled, pictures expected shown and pictures expected hidden. The keys come as four lists:
// named ints, named bools, and two more of ints and bools. Every row after the first sets
// PlayGastoneMovie, so no stranger video holds the load, and those rows check only the objects
// their keys touch. By the adsState rows, 1 shows the stick but hides the cane patch, 2 hides
// both, and 7 leaves both shown as on a first arrival.
const LocationStateRow kStates[] = {
    {"a first arrival",
     {},
     {"CATHCER_CLICK_DOCTOR", "CATHCER_CLICK_NOBLES", "CATHCER_CLICK_TEXT_NOBLE", "CATCHER_CLOSEUP_ADS"},
     {"CATHCER_TELEPORT_BEGGARS", "CATHCER_CLICK_MUSHKETEER", "CATHCER_TELEPORT_NOBLEQUARTER"},
     {"DOCTOR_IDLE_VAO", "CH1-FairSquare_doctor-vao-shadow_f", "BYMAGANADOSKE_VAO", "CH1-FairSquare_cane-patch_f",
      "CH1-FairSquare_GLASSES_f"},
     {"MUSKETEER_IDLE_VAO", "MUSKETEER_CLICK_VAO", "CH1-FairSquare_musketeer-side-shadow_f",
      "CH1-FairSquare_musketeer-front-shadow_f", "FairSquareMusketeerTalk_VAO", "CH1-FairSquare_musketeer-vao-patch_f",
      "CH1-FairSquare_character-musketeer-temporary-patch_f", "InTheMask"}},
    {"the cane taken",
     {{{u"adsState", 1}}, {u"PlayGastoneMovie"}, {}, {}},
     {"CATCHER_CLOSEUP_ADS"},
     {},
     {"BYMAGANADOSKE_VAO"},
     {"CH1-FairSquare_cane-patch_f"}},
    {"the first poster torn off",
     {{{u"adsState", 2}}, {u"PlayGastoneMovie"}, {}, {}},
     {"CATCHER_CLOSEUP_ADS"},
     {},
     {},
     {"BYMAGANADOSKE_VAO", "CH1-FairSquare_cane-patch_f"}},
    {"an unknown board state changes nothing",
     {{{u"adsState", 7}}, {u"PlayGastoneMovie"}, {}, {}},
     {},
     {},
     {"BYMAGANADOSKE_VAO", "CH1-FairSquare_cane-patch_f"},
     {}},
    {"the glasses taken",
     {{{u"leafletState", 1}}, {u"PlayGastoneMovie"}, {}, {}},
     {},
     {},
     {},
     {"CH1-FairSquare_GLASSES_f"}},
    {"the doctor has seen the mask",
     {{}, {u"PlayGastoneMovie", u"isDoctorOpen"}, {}, {}},
     {"CATHCER_TELEPORT_BEGGARS"},
     {"CATHCER_CLICK_DOCTOR"},
     {"DOCTOR_IDLE_VAO"},
     {"InTheMask"}},
    {"the musketeer guards the barrier",
     {{{u"MushketeerLogic", 1}}, {u"PlayGastoneMovie"}, {}, {}},
     {"CATHCER_CLICK_MUSHKETEER"},
     {"CATHCER_CLICK_NOBLES", "CATHCER_TELEPORT_NOBLEQUARTER"},
     {"MUSKETEER_IDLE_VAO", "CH1-FairSquare_musketeer-side-shadow_f"},
     {"MUSKETEER_CLICK_VAO", "CH1-FairSquare_musketeer-front-shadow_f", "FairSquareMusketeerTalk_VAO"}},
    {"the musketeer has let the player through",
     {{{u"MushketeerLogic", 2}}, {u"PlayGastoneMovie"}, {}, {}},
     {"CATHCER_TELEPORT_NOBLEQUARTER"},
     {"CATHCER_CLICK_MUSHKETEER", "CATHCER_CLICK_NOBLES"},
     {"MUSKETEER_IDLE_VAO", "CH1-FairSquare_musketeer-side-shadow_f"},
     {"MUSKETEER_CLICK_VAO"}},
    {"the people gone from the square",
     {{{u"MushketeerLogic", 2}}, {u"PlayGastoneMovie", u"isDoctorOpen"}, {}, {u"IS_DELETE_PERSONS_FROM_FAIR_SQUARE"}},
     {"CATHCER_TELEPORT_BEGGARS", "CATHCER_TELEPORT_NOBLEQUARTER"},
     {"CATHCER_CLICK_DOCTOR", "CATHCER_CLICK_MUSHKETEER"},
     {},
     {"DOCTOR_IDLE_VAO", "CH1-FairSquare_doctor-vao-shadow_f", "MUSKETEER_IDLE_VAO",
      "CH1-FairSquare_musketeer-side-shadow_f", "CH1-FairSquare_musketeer-front-shadow_f"}},
};

// Runs every row of kStates through the fixture, one load per row.
TEST_F(FairSquareStateTest, EachLoadShowsTheSquareAsItsKeysSay)
{
    ExpectRows(kStates);
}

// Which video an arrival starts: the stranger's until it has been seen, the abduction once the
// port's death video has played, and never both at once. While one runs only the heads-up layers
// are drawn.
TEST_F(FairSquareStateTest, AnArrivalStartsAtMostOneVideo)
{
    // One arrival: the keys to set and the monologue id the load should start.
    struct VideoCase {
        const char* name;
        LocationKeys keys;
        int video; // the monologue's id; -1: none
    };
    // The last two cases fix the order. With both videos due, the abduction comes first. With the
    // abduction seen but the stranger's not, the stranger's still plays.
    const VideoCase cases[] = {
        {"first arrival", {}, CH1_FairSquareNew::kStrangerVideo},
        {"stranger seen", {{}, {u"PlayGastoneMovie"}, {}, {}}, -1},
        {"after the port's death video",
         {{}, {u"PlayGastoneMovie"}, {}, {u"IsDeathMoviePlaied"}},
         CH1_FairSquareNew::kAbductionVideo},
        {"abduction seen", {{}, {u"PlayGastoneMovie", u"IsPlayABDUCTION_MOVIE"}, {}, {u"IsDeathMoviePlaied"}}, -1},
        {"both pending", {{}, {}, {}, {u"IsDeathMoviePlaied"}}, CH1_FairSquareNew::kAbductionVideo},
        {"abduction seen, stranger not",
         {{}, {u"IsPlayABDUCTION_MOVIE"}, {}, {u"IsDeathMoviePlaied"}},
         CH1_FairSquareNew::kStrangerVideo},
    };
    // Every case rewrites the keys and reloads the same fixture. The trace names the case in any
    // failure.
    for (const VideoCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteKeys(c.keys);
        CH1_FairSquareNew& scene = Load();
        const Zuvo::CutSceneMonolog* monolog = scene.GetMonolog();
        // No monologue counts as -1, so the "none" cases compare directly with c.video.
        EXPECT_EQ(monolog ? monolog->GetId() : -1, c.video);
        // hideObjects must be set exactly when some video was expected, and clear otherwise.
        EXPECT_EQ(scene.hideObjects, c.video >= 0);
    }
}

// The musketeer stands left of his described place; the barrier turns about its hinge, at once on
// a load with the way open, and stays shut otherwise.
TEST_F(FairSquareStateTest, TheMusketeerAndTheBarrierTakeTheirPlaces)
{
    // Sets the square as the current scene before the keys are written and before the bare
    // SetSceneInt further down.
    Zuvo::SetCurrentSceneKey(kKey);
    // Barrier guarded (MushketeerLogic 1) and the stranger already seen, so no video runs on this
    // load.
    WriteKeys({{{u"MushketeerLogic", 1}}, {u"PlayGastoneMovie"}, {}, {}});
    CH1_FairSquareNew& guarded = Load();
    // Both the idle animation and the front shadow sit 85.65 left of their described x, within
    // 0.01. A described x of 1000 expects 914.35.
    for (const char* id : {"MUSKETEER_IDLE_VAO", "CH1-FairSquare_musketeer-front-shadow_f"})
        EXPECT_NEAR(guarded.FindObject(id)->x, DescribedX(id) - 85.65f, 0.01f) << id;
    // While guarded, the barrier is unturned and turns about its own pivot, not its centre. That
    // pivot, taken to world space, must land at (1151, 524).
    const Zuvo::BaseGameObj* barrier = guarded.FindObject("CH1-FairSquare_barrier-temporary-patch_f");
    EXPECT_FLOAT_EQ(barrier->rotation, 0.0f);
    EXPECT_FALSE(barrier->rotateAboutCentre);
    const Zuvo::FPoint hinge = barrier->LocalToWorld(barrier->pivotX, barrier->pivotY);
    EXPECT_NEAR(hinge.x, 1151.0f, 0.01f);
    EXPECT_NEAR(hinge.y, 524.0f, 0.01f);

    // Moving the key to 2 and reloading turns the barrier to 86 right after Load(), with no wait
    // between the two.
    Zuvo::SetSceneInt(u"MushketeerLogic", 2);
    CH1_FairSquareNew& open = Load();
    EXPECT_FLOAT_EQ(open.FindObject("CH1-FairSquare_barrier-temporary-patch_f")->rotation, 86.0f);
}

} // namespace

} // namespace fair_square_state_test
