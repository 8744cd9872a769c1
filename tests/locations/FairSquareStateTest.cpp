// The fair square rebuilt from its profile keys: each row loads the square over a scene folder of
// its ids with some keys set, and checks which catchers take clicks, which pictures show, and
// which arrival video the load starts. Then the musketeer's and the barrier's places.

#include "app/ProfileVariables.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/CH1_FairSquareNew.h"
#include "resources/Profile.h"
#include "tests/locations/LocationFolderFixture.h"

#include <string>
#include <vector>

namespace {

using Zuvo::CH1_FairSquareNew;

constexpr char kKey[] = "CH1-FairSquareNew";

class FairSquareStateTest : public foldertest::LocationStateFixture<CH1_FairSquareNew> {
protected:
    // Every scene object the square's load reads: its catchers and the pictures it shows or hides.
    FairSquareStateTest()
        : LocationStateFixture(kKey, "CH1-StreetNew",
                               {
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
                               })
    {
    }

    // Where the description puts the object.
    float DescribedX(const std::string& id) const
    {
        bool found = false;
        const float x = location->GetObjectDescription(id, found).x;
        EXPECT_TRUE(found) << id;
        return x;
    }
};

// A key written before a load: a scene int, or a scene or global flag (value 1 for true).
struct Key {
    enum Kind { kSceneInt, kSceneFlag, kGlobalFlag } kind;
    const char16_t* name;
    int value;
};

void Write(const std::vector<Key>& keys)
{
    for (const Key& key : keys) {
        switch (key.kind) {
        case Key::kSceneInt:
            Zuvo::SetSceneInt(key.name, key.value);
            break;
        case Key::kSceneFlag:
            Zuvo::SetSceneBool(key.name, key.value != 0);
            break;
        case Key::kGlobalFlag:
            Zuvo::SetGlobalBool(key.name, key.value != 0);
            break;
        }
    }
}

// No arrival video: the stranger's run has been seen.
const Key kStrangerSeen{Key::kSceneFlag, u"PlayGastoneMovie", 1};

struct StateCase {
    const char* name;
    std::vector<Key> keys;
    std::vector<const char*> enabled;
    std::vector<const char*> disabled;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
};

const StateCase kStates[] = {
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
     {kStrangerSeen, {Key::kSceneInt, u"adsState", 1}},
     {"CATCHER_CLOSEUP_ADS"},
     {},
     {"BYMAGANADOSKE_VAO"},
     {"CH1-FairSquare_cane-patch_f"}},
    {"the first poster torn off",
     {kStrangerSeen, {Key::kSceneInt, u"adsState", 2}},
     {"CATCHER_CLOSEUP_ADS"},
     {},
     {},
     {"BYMAGANADOSKE_VAO", "CH1-FairSquare_cane-patch_f"}},
    {"an unknown board state changes nothing",
     {kStrangerSeen, {Key::kSceneInt, u"adsState", 7}},
     {},
     {},
     {"BYMAGANADOSKE_VAO", "CH1-FairSquare_cane-patch_f"},
     {}},
    {"the glasses taken", {kStrangerSeen, {Key::kSceneInt, u"leafletState", 1}}, {}, {}, {}, {"CH1-FairSquare_GLASSES_f"}},
    {"the doctor has seen the mask",
     {kStrangerSeen, {Key::kSceneFlag, u"isDoctorOpen", 1}},
     {"CATHCER_TELEPORT_BEGGARS"},
     {"CATHCER_CLICK_DOCTOR"},
     {"DOCTOR_IDLE_VAO"},
     {"InTheMask"}},
    {"the musketeer guards the barrier",
     {kStrangerSeen, {Key::kSceneInt, u"MushketeerLogic", 1}},
     {"CATHCER_CLICK_MUSHKETEER"},
     {"CATHCER_CLICK_NOBLES", "CATHCER_TELEPORT_NOBLEQUARTER"},
     {"MUSKETEER_IDLE_VAO", "CH1-FairSquare_musketeer-side-shadow_f"},
     {"MUSKETEER_CLICK_VAO", "CH1-FairSquare_musketeer-front-shadow_f", "FairSquareMusketeerTalk_VAO"}},
    {"the musketeer has let the player through",
     {kStrangerSeen, {Key::kSceneInt, u"MushketeerLogic", 2}},
     {"CATHCER_TELEPORT_NOBLEQUARTER"},
     {"CATHCER_CLICK_MUSHKETEER", "CATHCER_CLICK_NOBLES"},
     {"MUSKETEER_IDLE_VAO", "CH1-FairSquare_musketeer-side-shadow_f"},
     {"MUSKETEER_CLICK_VAO"}},
    {"the people gone from the square",
     {kStrangerSeen,
      {Key::kSceneFlag, u"isDoctorOpen", 1},
      {Key::kSceneInt, u"MushketeerLogic", 2},
      {Key::kGlobalFlag, u"IS_DELETE_PERSONS_FROM_FAIR_SQUARE", 1}},
     {"CATHCER_TELEPORT_BEGGARS", "CATHCER_TELEPORT_NOBLEQUARTER"},
     {"CATHCER_CLICK_DOCTOR", "CATHCER_CLICK_MUSHKETEER"},
     {},
     {"DOCTOR_IDLE_VAO", "CH1-FairSquare_doctor-vao-shadow_f", "MUSKETEER_IDLE_VAO",
      "CH1-FairSquare_musketeer-side-shadow_f", "CH1-FairSquare_musketeer-front-shadow_f"}},
};

TEST_F(FairSquareStateTest, EachLoadShowsTheSquareAsItsKeysSay)
{
    for (const StateCase& c : kStates) {
        SCOPED_TRACE(c.name);
        Zuvo::Profile::GetInstance()->Clear();
        Zuvo::SetCurrentSceneKey(kKey);
        Write(c.keys);
        Load();
        ExpectState(c.enabled, c.disabled, c.shown, c.hidden);
    }
}

// Which video an arrival starts: the stranger's until it has been seen, the abduction once the
// port's death video has played, and never both at once. While one runs only the heads-up layers
// are drawn.
TEST_F(FairSquareStateTest, AnArrivalStartsAtMostOneVideo)
{
    struct VideoCase {
        const char* name;
        std::vector<Key> keys;
        int video; // the monologue's id; -1: none
    };
    const Key deathSeen{Key::kGlobalFlag, u"IsDeathMoviePlaied", 1};
    const Key abductionSeen{Key::kSceneFlag, u"IsPlayABDUCTION_MOVIE", 1};
    const VideoCase cases[] = {
        {"first arrival", {}, CH1_FairSquareNew::kStrangerVideo},
        {"stranger seen", {kStrangerSeen}, -1},
        {"after the port's death video", {kStrangerSeen, deathSeen}, CH1_FairSquareNew::kAbductionVideo},
        {"abduction seen", {kStrangerSeen, deathSeen, abductionSeen}, -1},
        {"both pending", {deathSeen}, CH1_FairSquareNew::kAbductionVideo},
        {"abduction seen, stranger not", {deathSeen, abductionSeen}, CH1_FairSquareNew::kStrangerVideo},
    };
    for (const VideoCase& c : cases) {
        SCOPED_TRACE(c.name);
        Zuvo::Profile::GetInstance()->Clear();
        Zuvo::SetCurrentSceneKey(kKey);
        Write(c.keys);
        CH1_FairSquareNew& scene = Load();
        const Zuvo::CutSceneMonolog* monolog = scene.GetMonolog();
        EXPECT_EQ(monolog ? monolog->GetId() : -1, c.video);
        EXPECT_EQ(scene.hideObjects, c.video >= 0);
    }
}

// The musketeer stands left of his described place; the barrier turns about its hinge, at once on
// a load with the way open, and stays shut otherwise.
TEST_F(FairSquareStateTest, TheMusketeerAndTheBarrierTakeTheirPlaces)
{
    Zuvo::SetCurrentSceneKey(kKey);
    Write({kStrangerSeen, {Key::kSceneInt, u"MushketeerLogic", 1}});
    CH1_FairSquareNew& guarded = Load();
    for (const char* id : {"MUSKETEER_IDLE_VAO", "CH1-FairSquare_musketeer-front-shadow_f"})
        EXPECT_NEAR(guarded.FindObject(id)->x, DescribedX(id) - 85.65f, 0.01f) << id;
    const Zuvo::BaseGameObj* barrier = guarded.FindObject("CH1-FairSquare_barrier-temporary-patch_f");
    EXPECT_FLOAT_EQ(barrier->rotation, 0.0f);
    EXPECT_FALSE(barrier->rotateAboutCentre);
    const Zuvo::FPoint hinge = barrier->LocalToWorld(barrier->pivotX, barrier->pivotY);
    EXPECT_NEAR(hinge.x, 1151.0f, 0.01f);
    EXPECT_NEAR(hinge.y, 524.0f, 0.01f);

    Zuvo::SetSceneInt(u"MushketeerLogic", 2);
    CH1_FairSquareNew& open = Load();
    EXPECT_FLOAT_EQ(open.FindObject("CH1-FairSquare_barrier-temporary-patch_f")->rotation, 86.0f);
}

} // namespace
