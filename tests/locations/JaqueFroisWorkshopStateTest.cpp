// Jaque Frois's workshop rebuilt from its profile keys: each row loads the workshop over a scene
// folder of its ids with some keys set and, where the row names one, opens a close-up; then checks
// which catchers take clicks and which pictures show. Then Jaque's parts riding on his body, the first
// talk's end, the refusals of an empty hand, the postcard and the key handed out, and the steps of
// the newspaper and the choir.

#include "app/ProfileVariables.h"
#include "app/UserAccounts.h"
#include "hud/HardMode.h"
#include "locations/chapter2/CH2_JaqueFroisWorkshop.h"
#include "menus/achievements/AchievementTable.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>
#include <vector>

namespace jaque_frois_workshop_state_test {

namespace {

using scenetest::LocationKeys;
using Zuvo::CH2_JaqueFroisWorkshop;
using Zuvo::CloseUpLoaderBase;

constexpr char kKey[] = "CH2-JaqueFroisWorkshop";
constexpr char kNewspaper[] = "CH2-JaqueFroisWorkshop-NewspaperCU";
constexpr char kLargeNewspaper[] = "CH2-JaqueFroisWorkshop-NewspaperCUlarge";
constexpr char kChoir[] = "CH2-JaqueFroisWorkshop-NightingaleChoirCU";

constexpr char kFirstClick[] = "CATHCER_CLICK_JACK_FIRST_CLICK";
constexpr char kScheme[] = "CATHCER_CLICK_JACK_INSERT_SCHEME";
constexpr char kPostcard[] = "CATHCER_CLICK_JACK_TAKE_POSTCARD";
constexpr char kObjects[] = "CATHCER_CLICK_JACK_INSERT_OBJECTS";
constexpr char kTakeKey[] = "CATHCER_CLICK_JACK_TAKE_KEY";
constexpr char kChoirOpener[] = "CATCHER_CLOSEUP_NIGHTINGALE_CHOIR";
constexpr char kBrush[] = "CH2-JaqueFroisWorkshop_brush-patch_f";
constexpr char kChoirWithout[] = "CH2-JaqueFroisWorkshop_nightingale-patch_f";
constexpr char kChoirSun[] = "CH2-JaqueFroisWorkshop_sun-patch_f";
constexpr char kLargeOpener[] = "CATCHER_CLOSEUP_NEWSPAPER_LARGE";
constexpr char kNewsClick[] = "CATHCER_CLICK";
constexpr char kInsertBird[] = "CATHCER_CLICK_INSERT_NIGHTINGALE";
constexpr char kTakeSun[] = "CATHCER_CLICK_TAKE_SUN";
constexpr char kPerch[] = "CH2-JaqueFroisWorkshop-NightingaleChoirCU_birds-patch_f";

class JaqueFroisWorkshopStateTest : public scenetest::LocationStateFixture<CH2_JaqueFroisWorkshop> {
protected:
    JaqueFroisWorkshopStateTest() : LocationStateFixture(kKey, "CH1-BeggarQuarter")
    {
        // The key counts an achievement in the players' shared record, which needs a player.
        Zuvo::CurrentUserIndex = -1;
        EXPECT_TRUE(Zuvo::AddUser(u"Ada"));
        static const std::string newspaper = scenetest::CloseUpOpener(kNewspaper);
        static const std::string choir = scenetest::CloseUpOpener(kChoir);
        static const std::string large = scenetest::CloseUpOpener(kLargeNewspaper);
        std::vector<scenetest::LocationElement> workshop{
            {"VertexAnimObj", "BodyIdle", " animName=\"toolstep\" playType=\"always\" looped=\"\""},
            {"CatcherClick", kFirstClick, ""},
            {"CatcherClick", kScheme, ""},
            {"CatcherClick", kPostcard, ""},
            {"CatcherClick", kObjects, ""},
            {"CatcherClick", kTakeKey, ""},
            {"CatcherClick", "CATCHER_NEWSPAPER", ""},
            {"CatcherCloseUp", "CATCHER_CLOSEUP_NEWSPAPER", newspaper.c_str()},
            {"CatcherCloseUp", kChoirOpener, choir.c_str()},
            {"Picture", "JaqueFroiIdle", ""},
            {"VertexAnimObj", "JaqueFroiSpeakAboutLock", " animName=\"toolstep\" playType=\"firstframe\""},
            {"Picture", kBrush, ""},
            {"Picture", kChoirWithout, ""},
            {"Picture", kChoirSun, ""},
        };
        for (const char* part : CH2_JaqueFroisWorkshop::kJaqueParts)
            workshop.push_back({"VertexAnimObj", part, " animName=\"toolstep\" playType=\"firstframe\""});
        WriteLocation(workshop);
        WriteCloseUp(kNewspaper, {{"PickUpObj", "inv_CH1-BRUSH_o", ""},
                                  {"CatcherCloseUp", kLargeOpener, large.c_str()},
                                  {"CatcherClick", kNewsClick, ""}});
        WriteCloseUp(kLargeNewspaper, {{"CatcherClick", "CATHCER_CLICK_CLOSE_NEWSPAPER_LARGE", ""}});
        WriteCloseUp(kChoir, {{"Picture", kPerch, ""},
                              {"VertexAnimObj", "SingingBirds", " animName=\"toolstep\""},
                              {"VertexAnimObj", "Sun", " animName=\"toolstep\""},
                              {"CatcherClick", kInsertBird, ""},
                              {"CatcherClick", kTakeSun, ""}});
        Zuvo::SetHardMode(Zuvo::kCasualMode);
    }
    ~JaqueFroisWorkshopStateTest() override { Zuvo::CurrentUserIndex = -1; }

    CH2_JaqueFroisWorkshop& LoadWith(const LocationKeys& keys)
    {
        WriteKeys(keys);
        return Load();
    }
    static bool Flag(const char16_t* key) { return Zuvo::GetSceneBool(key, false); }
    // Jaque's body reaches its marker.
    void BodyAtMarker()
    {
        Zuvo::VertexAnimObj* body = location->FindVertexAnimObj("BodyIdle");
        ASSERT_NE(body, nullptr);
        Zuvo::VertexAnimObj::Marker* marker = body->FindMarker210();
        ASSERT_NE(marker, nullptr);
        location->OnVaoMarkerEnter(body, marker, CH2_JaqueFroisWorkshop::kEffectMarker, 0);
    }
};

LocationKeys Bools(std::vector<const char16_t*> keys)
{
    return {{}, std::move(keys), {}, {}};
}

const LocationKeys kPostcardTaken = Bools({u"isFirstSpeak", u"isInsertScheme", u"isTakePOSTCARD"});
const LocationKeys kBothHandedOver = With(kPostcardTaken, Bools({u"isInsertTICKET", u"isInsertNOBLE_SUIT"}));

const scenetest::LocationCloseUpStateRow kStates[] = {
    // Jaque, step by step.
    {"before the first talk", {},
     {{kFirstClick, "CATCHER_NEWSPAPER", kChoirOpener},
      {kScheme, kPostcard, kObjects, kTakeKey},
      {"HandIdle"},
      {"TalkIdle", "TakeLock", "TicketHand", "SuitHand1", "GiveKey1", "FinalIdle1"}},
     nullptr, {}},
    {"waiting for the rubbing", Bools({u"isFirstSpeak"}),
     {{kScheme}, {kFirstClick, kPostcard, kObjects, kTakeKey}, {"HandIdle"}, {"TakeLock"}}, nullptr, {}},
    {"holding out the postcard", Bools({u"isFirstSpeak", u"isInsertScheme"}),
     {{kPostcard}, {kFirstClick, kScheme, kObjects, kTakeKey}, {"TakeLock"}, {"HandIdle"}}, nullptr, {}},
    {"waiting for the ticket and the suit", kPostcardTaken,
     {{kObjects}, {kFirstClick, kScheme, kPostcard, kTakeKey}, {"HandIdle"}, {"TakeLock", "TicketHand", "SuitHand1"}},
     nullptr, {}},
    {"holding the ticket", With(kPostcardTaken, Bools({u"isInsertTICKET"})),
     {{kObjects}, {kTakeKey}, {"TicketHand"}, {"HandIdle", "SuitHand1", "SuitHand2"}}, nullptr, {}},
    {"holding the suit", With(kPostcardTaken, Bools({u"isInsertNOBLE_SUIT"})),
     {{kObjects}, {kTakeKey}, {"SuitHand1", "SuitHand2"}, {"HandIdle", "TicketHand"}}, nullptr, {}},
    {"holding out the key", kBothHandedOver,
     {{kTakeKey},
      {kFirstClick, kScheme, kPostcard, kObjects},
      {"GiveKey1", "GiveKey2"},
      {"HandIdle", "TicketHand", "SuitHand1", "FinalIdle1", "FinalIdle2"}},
     nullptr, {}},
    {"the final pose", With(kBothHandedOver, Bools({u"isTakeUNIVERSAL_KEY"})),
     {{}, {kFirstClick, kScheme, kPostcard, kObjects, kTakeKey}, {"FinalIdle1", "FinalIdle2"}, {"GiveKey1", "HandIdle"}},
     nullptr, {}},
    // A key half set: the ticket and the suit without the first talk still hold out the key, and the
    // first talk's catcher stays.
    {"ticket and suit before the first talk", Bools({u"isInsertTICKET", u"isInsertNOBLE_SUIT"}),
     {{kFirstClick, kTakeKey}, {kScheme, kObjects}, {"GiveKey1"}, {"HandIdle"}}, nullptr, {}},

    // The newspaper.
    {"the brush on the newspaper", {}, {{}, {}, {kBrush}, {}}, kNewspaper, {{}, {kLargeOpener, kNewsClick}, {}, {}}},
    {"the brush taken opens the large view", Bools({u"isTakenBRUSH"}), {{}, {}, {}, {kBrush}}, kNewspaper,
     {{kLargeOpener}, {kNewsClick}, {}, {}}},
    {"the large view seen leaves the news", Bools({u"isTakenBRUSH", u"isTakenViewNewsPapers"}), {}, kNewspaper,
     {{kNewsClick}, {kLargeOpener}, {}, {}}},
    {"the large view seen with the brush still there", Bools({u"isTakenViewNewsPapers"}), {{}, {}, {kBrush}, {}},
     kNewspaper, {{kNewsClick}, {kLargeOpener}, {}, {}}},

    // The nightingale choir.
    {"a choir without its nightingale", {}, {{kChoirOpener}, {}, {kChoirWithout}, {kChoirSun}}, kChoir,
     {{kInsertBird}, {kTakeSun}, {kPerch}, {}}},
    {"the nightingale in offers the sun", Bools({u"isInsNIGHTINGALE"}),
     {{kChoirOpener}, {}, {kChoirSun}, {kChoirWithout}}, kChoir, {{kTakeSun}, {kInsertBird}, {"Sun"}, {kPerch}}},
    {"the sun taken closes the choir", Bools({u"isInsNIGHTINGALE", u"isTakeSUN"}),
     {{}, {kChoirOpener}, {}, {kChoirWithout, kChoirSun}}, nullptr, {}},
    {"the sun taken without the nightingale closes it too", Bools({u"isTakeSUN"}),
     {{}, {kChoirOpener}, {}, {kChoirWithout, kChoirSun}}, nullptr, {}},
};

TEST_F(JaqueFroisWorkshopStateTest, EachLoadShowsTheWorkshopAsItsKeysSay)
{
    ExpectCloseUpRows(kStates);
}

// Jaque's parts ride on his body's marker once per load: the first time the body reaches it they
// are attached, later passes change nothing, and the next load attaches them afresh.
TEST_F(JaqueFroisWorkshopStateTest, JaquesPartsFollowHisBodyOncePerLoad)
{
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        Load();
        EXPECT_FALSE(location->IsJaqueAttached());
        BodyAtMarker();
        EXPECT_TRUE(location->IsJaqueAttached());
        const Zuvo::BaseGameObj* marker = location->FindVertexAnimObj("BodyIdle")->FindMarker210();
        for (const char* part : CH2_JaqueFroisWorkshop::kJaqueParts)
            EXPECT_EQ(location->FindObject(part)->parent, marker) << part;
        BodyAtMarker();
        EXPECT_TRUE(location->IsJaqueAttached());
    }
}

// The first click starts the first talk; its closing opens the way for the rubbing and writes the
// journal note. A click with an item in the hand starts nothing.
TEST_F(JaqueFroisWorkshopStateTest, TheFirstTalkEndsWaitingForTheRubbing)
{
    Load();
    location->OnCatcherAction(kFirstClick, true);
    ASSERT_NE(location->GetMonolog(), nullptr);
    location->OnMonologClosing(CH2_JaqueFroisWorkshop::kFirstTalk);
    location->FlushQueues();
    EXPECT_TRUE(Flag(u"isFirstSpeak"));
    EXPECT_EQ(Zuvo::GetGlobalInt(u"JOURNAL_NOTE_39", 0), 1);
    EXPECT_FALSE(Enabled(kFirstClick));
    EXPECT_TRUE(Enabled(kScheme));
}

// An empty hand on Jaque is told what he still waits for.
TEST_F(JaqueFroisWorkshopStateTest, AnEmptyHandIsToldWhatJaqueWaitsFor)
{
    struct Case {
        const char* name;
        LocationKeys keys;
        const char* catcher;
        const char16_t* remark;
    };
    const Case cases[] = {
        {"the rubbing", Bools({u"isFirstSpeak"}), kScheme, u"CH2_JAQUE_FROIS_WORKSHOP_INSERT_SCHEME"},
        {"both", kPostcardTaken, kObjects, u"CH2_JAQUE_FROIS_WORKSHOP_JACK_INSERT_NOBLE_SUIT_TICKET"},
        {"the suit", With(kPostcardTaken, Bools({u"isInsertTICKET"})), kObjects,
         u"CH2_JAQUE_FROIS_WORKSHOP_JACK_INSERT_NOBLE_SUIT"},
        {"the ticket", With(kPostcardTaken, Bools({u"isInsertNOBLE_SUIT"})), kObjects,
         u"CH2_JAQUE_FROIS_WORKSHOP_JACK_INSERT_TICKET"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadWith(c.keys);
        location->OnCatcherAction(c.catcher, true);
        EXPECT_EQ(Remark(), c.remark);
        EXPECT_EQ(location->GetMonolog(), nullptr);
    }
}

// The postcard and the key go into the strip from an empty hand, each moving Jaque on; the key
// counts its achievement.
TEST_F(JaqueFroisWorkshopStateTest, ThePostcardAndTheKeyAreHandedOut)
{
    LoadWith(Bools({u"isFirstSpeak", u"isInsertScheme"}));
    location->OnCatcherAction(kPostcard, true);
    location->FlushQueues();
    EXPECT_TRUE(Flag(u"isTakePOSTCARD"));
    EXPECT_EQ(Received(u"CH2-POSTCARD"), 1);
    EXPECT_TRUE(Enabled(kObjects));
    EXPECT_FALSE(Enabled(kPostcard));

    LoadWith(kBothHandedOver);
    location->OnCatcherAction(kTakeKey, true);
    location->FlushQueues();
    EXPECT_TRUE(Flag(u"isTakeUNIVERSAL_KEY"));
    EXPECT_EQ(Received(u"CH2-UNIVERSAL-KEY"), 1);
    EXPECT_FALSE(Enabled(kTakeKey));
    EXPECT_TRUE(Shown("FinalIdle1"));
    EXPECT_FALSE(Shown("GiveKey1"));
    int keys = 0;
    EXPECT_TRUE(Zuvo::InSaveSlot(Zuvo::kSharedRecordSlot, [&] { keys = Zuvo::GetAchievementProgress(17); }));
    EXPECT_EQ(keys, 1);
}

// The brush taken opens the large newspaper; closing that, even after one look, marks it seen and
// leaves only the news to read. With both done, the newspaper opens without its remark.
TEST_F(JaqueFroisWorkshopStateTest, TheNewspaperGivesTheBrushThenItsLargeView)
{
    Load();
    CloseUpLoaderBase* newspaper = Open(kNewspaper);
    EXPECT_EQ(Remark(), u"CH2_JAQUE_FROIS_WORKSHOP_NEWSPAPER_CU_OPEN");
    location->OnItemTaken(nullptr, u"CH1-BRUSH");
    location->FlushQueues();
    EXPECT_TRUE(Flag(u"isTakenBRUSH"));
    EXPECT_TRUE(scenetest::CatcherEnabled(newspaper->FindMotionCatcher(kLargeOpener), kLargeOpener));

    CloseUpLoaderBase* large = Open(kLargeNewspaper);
    EXPECT_EQ(Remark(), u"CH2_JAQUE_FROIS_WORKSHOP_NEWSPAPER_LARGE_CU_OPEN");
    location->OnCloseUpCatcherAction("CATHCER_CLICK_CLOSE_NEWSPAPER_LARGE", true);
    location->FlushQueues();
    EXPECT_TRUE(large->IsClosing());
    EXPECT_TRUE(Flag(u"isTakenViewNewsPapers"));
    EXPECT_EQ(location->GetOpenCloseUpId(), kNewspaper);
    EXPECT_FALSE(scenetest::CatcherEnabled(newspaper->FindMotionCatcher(kLargeOpener), kLargeOpener));
    EXPECT_TRUE(scenetest::CatcherEnabled(newspaper->FindMotionCatcher(kNewsClick), kNewsClick));

    Load();
    Open(kNewspaper);
    EXPECT_EQ(Remark(), u"");
}

// The song's marker lets the sun rise; its end takes the nightingale and offers the sun, which taken
// closes the choir for good.
TEST_F(JaqueFroisWorkshopStateTest, TheChoirSingsAndGivesItsSun)
{
    Load();
    CloseUpLoaderBase* choir = Open(kChoir);
    Zuvo::VertexAnimObj* song = choir->FindVertexAnimObj("SingingBirds");
    ASSERT_NE(song, nullptr);
    location->SetGuiLayerCount(1);
    location->OnVaoFinished(song);
    location->FlushQueues();
    EXPECT_TRUE(Flag(u"isInsNIGHTINGALE"));
    EXPECT_EQ(location->GetGuiLayerCount(), 0);
    EXPECT_TRUE(scenetest::CatcherEnabled(choir->FindMotionCatcher(kTakeSun), kTakeSun));
    EXPECT_FALSE(scenetest::CatcherEnabled(choir->FindMotionCatcher(kInsertBird), kInsertBird));
    EXPECT_TRUE(Shown(kChoirSun));

    location->OnCloseUpCatcherAction(kTakeSun, true);
    location->FlushQueues();
    EXPECT_TRUE(Flag(u"isTakeSUN"));
    // The closing choir leaves the stack at once; the item's flight that follows may delete it.
    EXPECT_NE(location->GetOpenCloseUpId(), kChoir);
    EXPECT_EQ(Received(u"CH2-SUN"), 1);
    EXPECT_FALSE(Enabled(kChoirOpener));
}

// The speech about the lock hands over to the idle figure when it ends.
TEST_F(JaqueFroisWorkshopStateTest, TheSpeechAboutTheLockEndsInTheIdleFigure)
{
    Load();
    Zuvo::VertexAnimObj* speech = location->FindVertexAnimObj("JaqueFroiSpeakAboutLock");
    ASSERT_NE(speech, nullptr);
    location->HideObject("JaqueFroiIdle", 0.0f, 0.0f);
    location->OnVaoFinished(speech);
    Tick(30);
    EXPECT_TRUE(Shown("JaqueFroiIdle"));
    EXPECT_FALSE(Shown("JaqueFroiSpeakAboutLock"));
}

} // namespace

} // namespace jaque_frois_workshop_state_test
