// The captain's cabin rebuilt from its profile keys: each row loads the cabin over a scene folder of
// its ids with some keys set, and checks which click zone on the captain is on, which pose and chest
// show, whether the smell hangs in the room and whether his first talk starts. Then the heads as the
// load leaves them, the swaying room, and the notes close-up that closes with its ribbon.

#include "app/ProfileVariables.h"
#include "hud/monologue/CharactersEmotionVoice.h"
#include "hud/smell/SmellCatcher.h"
#include "objects/VertexAnimObj.h"
#include "locations/chapter1/CH1_CaptainRoom.h"
#include "resources/Profile.h"
#include "scene/CloseUpLoaderBase.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>
#include <vector>

namespace captain_room_state_test {

namespace {

using Zuvo::CH1_CaptainRoom;

constexpr const char* kKey = CH1_CaptainRoom::kSceneKey;
constexpr char kFrontHead[] = "CH1-CaptainRoom_head-front_f";
constexpr char kSideHead[] = "CH1-CaptainRoom_head-side_f";
constexpr char kSideMouth[] = "CH1-CaptainRoom_head-side-mouth-1-open_f";
constexpr char kLetterComesOut[] = "CAPTAIN_LETER1_VAO";
constexpr char kCover[] = "CH1-CaptainRoom_zapl1_f";

const char* const kZones[] = {"CATHCER_CLICK_CAP_1",
                              "CATHCER_CLICK_CAP_TAKE_LETTER",
                              "CATHCER_CLICK_CAP_NEAD_ANS_LETTER",
                              "CATHCER_CLICK_IS_DEAD",
                              "CATHCER_CLICK_CAP_OPENNED_CASKET",
                              "CATHCER_CLICK_CAP_NEAD_DIAMOND",
                              "CATHCER_CLICK_CAP_TAKE_PATENT",
                              "CATHCER_CLICK_CAP_IDLE_AFTER_TAKE_SMELL"};

// Every scene object the cabin's load reads: its catchers, the captain's poses and covers, the chest,
// and the two heads with their parts.
std::string CabinElements()
{
    std::vector<scenetest::LocationElement> elements;
    for (const char* zone : kZones)
        elements.push_back({"CatcherClick", zone, ""});
    for (const char* id : {"CATHCER_CLICK_SMELL", "CATCHER_PICTURE"})
        elements.push_back({"CatcherClick", id, ""});
    elements.push_back({"VertexAnimObj", kLetterComesOut, ""});
    elements.push_back({"CatcherCloseUp", "CATCHER_CLOSEUP_NOTES", " closeUpId=\"CH1-CaptainRoom-NotesCU\" frameType=\"square\""});
    for (const char* id :
         {"CH1-CaptainRoom_background_f", "CAPTAIN_IDLE_VAO", "CAPTAIN_LETER_VAO", "CAPTAIN_PATENT_VAO",
          "CH1-CaptainRoom_zapl_f", kCover, "CH1-CaptainRoom_close-chest_f", kFrontHead,
          "CH1-CaptainRoom_head-front-mouth-1-open_f", "CH1-CaptainRoom_head-front-mouth-2-open_f",
          "CH1-CaptainRoom_head-front-mouth-3-open_f", "CH1-CaptainRoom_head-front-brows-frown_f",
          "CH1-CaptainRoom_head-front-brows-up_f", "CH1-CaptainRoom_head-front-pupins_f",
          "CH1-CaptainRoom_head-front-basis-for-pupins_f", "CH1-CaptainRoom_head-front-eyes-closed_f", kSideHead,
          kSideMouth, "CH1-CaptainRoom_head-side-eyes-closed_f"})
        elements.push_back({"Picture", id, ""});
    return scenetest::LocationElements(elements);
}

class CaptainRoomStateTest : public scenetest::LocationStateFixture<CH1_CaptainRoom> {
protected:
    CaptainRoomStateTest() : LocationStateFixture(kKey, "CH1-Ship")
    {
        WriteScene(kKey, CabinElements());
        WriteScene(std::string(kKey) + "/closeups/" + CH1_CaptainRoom::kNotesCloseUp,
                   scenetest::LocationElements({{"CatcherClick", "CATHCER_CLICK_READ_NOTES", ""}}));
        Zuvo::SetCurrentSceneKey(kKey);
    }

    // Exactly the zone named takes clicks of the eight on the captain.
    void ExpectOnlyZone(const char* on) const
    {
        for (const char* zone : kZones)
            EXPECT_EQ(Enabled(zone), std::string(zone) == on) << zone;
    }
};

struct StateCase {
    const char* name;
    int capState; // -1: never written
    bool smellCaught;
    const char* zone;
    scenetest::LocationExpected scene;
    bool smellPresent;
    bool talks;
};

const StateCase kStates[] = {
    {"a first visit", -1, false, "CATHCER_CLICK_CAP_1",
     {{"CATCHER_PICTURE", "CATCHER_CLOSEUP_NOTES"},
      {"CATHCER_CLICK_SMELL"},
      {"CAPTAIN_IDLE_VAO", "CH1-CaptainRoom_close-chest_f", kFrontHead},
      {"CAPTAIN_LETER_VAO", "CAPTAIN_PATENT_VAO", "CH1-CaptainRoom_zapl_f", "CH1-CaptainRoom_zapl1_f"}},
     false, true},
    {"the letter held out", 1, false, "CATHCER_CLICK_CAP_TAKE_LETTER",
     {{}, {"CATHCER_CLICK_SMELL"}, {"CAPTAIN_LETER_VAO", "CH1-CaptainRoom_close-chest_f"},
      {"CAPTAIN_IDLE_VAO", "CAPTAIN_PATENT_VAO"}},
     false, false},
    {"waiting for the answer", 2, false, "CATHCER_CLICK_CAP_NEAD_ANS_LETTER",
     {{}, {"CATHCER_CLICK_SMELL"}, {"CAPTAIN_IDLE_VAO", "CH1-CaptainRoom_close-chest_f"}, {"CAPTAIN_LETER_VAO"}},
     false, false},
    {"answered, the smell still in the room", 4, false, "CATHCER_CLICK_IS_DEAD",
     {{"CATHCER_CLICK_SMELL"}, {}, {"CAPTAIN_IDLE_VAO"}, {"CAPTAIN_LETER_VAO", "CH1-CaptainRoom_close-chest_f"}},
     true, false},
    {"answered, the smell caught", 4, true, "CATHCER_CLICK_IS_DEAD",
     {{}, {"CATHCER_CLICK_SMELL"}, {}, {"CH1-CaptainRoom_close-chest_f"}},
     false, false},
    {"a state between waiting and answered counts as answered", 3, false, "CATHCER_CLICK_IS_DEAD",
     {{"CATHCER_CLICK_SMELL"}, {}, {}, {"CH1-CaptainRoom_close-chest_f"}},
     true, false},
    {"a smell caught early stays caught", 2, true, "CATHCER_CLICK_CAP_NEAD_ANS_LETTER",
     {{}, {"CATHCER_CLICK_SMELL"}, {}, {}},
     false, false},
};

TEST_F(CaptainRoomStateTest, EachLoadShowsTheCabinAsItsKeysSay)
{
    for (const StateCase& c : kStates) {
        SCOPED_TRACE(c.name);
        Zuvo::Profile::GetInstance()->Clear();
        if (c.capState >= 0)
            Zuvo::SetSceneInt(u"capState", c.capState);
        if (c.smellCaught)
            Zuvo::SetGlobalBool(u"ENABLED_SMELL_TYPE_ID_0", true);
        CH1_CaptainRoom& cabin = Load();
        ExpectOnlyZone(c.zone);
        ExpectInScene(c.scene);
        ASSERT_NE(cabin.GetSmellCatcher(), nullptr);
        EXPECT_EQ(cabin.GetSmellCatcher()->IsSmellPresent(), c.smellPresent);
        EXPECT_EQ(cabin.GetTalk() != nullptr, c.talks);
    }
}

// The front head stays where it was painted, the side head waits off the screen with its parts on it,
// and both turn about the middle of their lower edge.
TEST_F(CaptainRoomStateTest, TheLoadLeavesTheFrontHeadOnScreenAndTheSideHeadOff)
{
    CH1_CaptainRoom& cabin = Load();
    const Zuvo::BaseGameObj* front = cabin.FindObject(kFrontHead);
    const Zuvo::BaseGameObj* side = cabin.FindObject(kSideHead);
    const Zuvo::BaseGameObj* mouth = cabin.FindObject(kSideMouth);
    EXPECT_GT(front->x, 0.0f);
    EXPECT_EQ(side->x, -1000.0f);
    EXPECT_EQ(side->y, -1000.0f);
    EXPECT_LT(mouth->x, 0.0f) << "the side head's mouth goes with its head";
    for (const Zuvo::BaseGameObj* head : {front, side}) {
        EXPECT_FALSE(head->rotateAboutCentre);
        EXPECT_EQ(head->pivotX, 0.0f);
        EXPECT_EQ(head->pivotY, 1.0f);
    }
    ASSERT_NE(cabin.GetFrontVoice(), nullptr);
    ASSERT_NE(cabin.GetSideVoice(), nullptr);
    EXPECT_EQ(cabin.GetFrontVoice()->head, front);
    EXPECT_EQ(cabin.GetSideVoice()->head, side);
    EXPECT_EQ(mouth->color.alpha, 0) << "a mouth frame shows only while he speaks";
}

// The room swings 2 degrees either way once in 10 s, starting at its widest, and the background is
// enlarged so that its edges stay out of sight.
TEST_F(CaptainRoomStateTest, TheRoomSwaysWithTheSea)
{
    Zuvo::SetSceneInt(u"capState", 4);
    CH1_CaptainRoom& cabin = Load();
    const Zuvo::BaseGameObj* background = cabin.FindObject(CH1_CaptainRoom::kBackground);
    EXPECT_FLOAT_EQ(background->width, 40.0f * 1.2f);
    EXPECT_FLOAT_EQ(background->height, 40.0f * 1.2f);
    const struct {
        double seconds;
        float degrees;
    } kSway[] = {{0.0, 2.0f}, {2.5, 0.0f}, {5.0, -2.0f}, {7.5, 0.0f}, {10.0, 2.0f}, {30.0, 2.0f}};
    for (const auto& [seconds, degrees] : kSway) {
        cabin.OnTick(seconds);
        EXPECT_NEAR(background->rotation, degrees, 1e-4f) << seconds;
    }
}

// While the letter comes out, its marker takes the cover of the pose change away; at its end the
// front head is back, and the pose holding the letter out follows only while the first talk is still
// on: once the talk is skipped and the note taken, he stays as his story has put him.
TEST_F(CaptainRoomStateTest, TheLetterComingOutEndsInThePoseOfTheStory)
{
    for (const bool talkSkipped : {false, true}) {
        SCOPED_TRACE(talkSkipped ? "the note taken meanwhile" : "the talk still on");
        Zuvo::Profile::GetInstance()->Clear();
        CH1_CaptainRoom& cabin = Load();
        auto* letter = dynamic_cast<Zuvo::VertexAnimObj*>(cabin.FindObject(kLetterComesOut));
        ASSERT_NE(letter, nullptr);
        Zuvo::BaseGameObj* cover = cabin.FindObject(kCover);
        Zuvo::BaseGameObj* front = cabin.FindObject(kFrontHead);
        cover->SetAlpha(255);
        front->SetAlpha(0);

        cabin.OnVaoMarkerEnter(letter, nullptr, -220, 4);
        EXPECT_TRUE(Shown(kCover)) << "another marker leaves the cover";
        cabin.OnVaoMarkerEnter(letter, nullptr, -210, 4);
        cabin.FlushQueues();
        EXPECT_FALSE(Shown(kCover));

        if (talkSkipped) {
            // Skipped, and the note already taken from his hand.
            Zuvo::SetSceneInt(u"capState", 2);
            cabin.ApplyCaptainState(0.0f);
        }
        cabin.OnVaoFinished(letter);
        EXPECT_FALSE(Shown(kLetterComesOut));
        EXPECT_TRUE(Shown(kFrontHead));
        EXPECT_EQ(Shown("CAPTAIN_LETER_VAO"), !talkSkipped);
        EXPECT_EQ(Shown("CAPTAIN_IDLE_VAO"), talkSkipped);
    }
}

// The ribbon taken in the notes closes them; another item, or the ribbon with no notes open, does not.
TEST_F(CaptainRoomStateTest, TheNotesCloseWhenTheRibbonIsTaken)
{
    CH1_CaptainRoom& cabin = Load();
    Zuvo::CloseUpLoaderBase* notes = Open(CH1_CaptainRoom::kNotesCloseUp);
    cabin.OnItemTaken(nullptr, u"CH1-LOVE-NOTE");
    EXPECT_FALSE(notes->IsClosing());
    cabin.OnItemTaken(nullptr, u"CH1-RIBBON");
    EXPECT_TRUE(notes->IsClosing());
}

} // namespace

} // namespace captain_room_state_test
