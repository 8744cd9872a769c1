// The port rebuilt from its profile keys: each row loads the port over a scene folder of its ids with
// some keys set and, where the row names one, opens a close-up; then checks which catchers take
// clicks and which pictures show. Then the door lock's rings, the nested note that closes the
// corpse close-up beneath it, the chest that closes once emptied, and the death video that only the
// five takings of Jacomo's workshop bring, once.

#include "app/ProfileVariables.h"
#include "hud/map/Map.h"
#include "locations/chapter1/CH1_Port.h"
#include "locations/chapter1/CH1_PortLockPart.h"
#include "resources/Profile.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"
#include "scene/VaoDoors.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace port_state_test {

namespace {

using Zuvo::CH1_Port;
using Zuvo::CloseUpLoaderBase;

constexpr char kKey[] = "CH1-Port";
constexpr char kChest[] = "CH1-Port-ChestCU";
constexpr char kCorpse[] = "CH1-Port-CorpseCU";
constexpr char kNote[] = "CH1-Port-CorpseCUnote";
constexpr char kDoor[] = "CH1-Port-DoorCU";
constexpr const char* kRings[] = {"CH1-Port-DoorCU_symbol-1_f", "CH1-Port-DoorCU_symbol-2_f",
                                  "CH1-Port-DoorCU_symbol-3_f", "CH1-Port-DoorCU_symbol-4_f",
                                  "CH1-Port-DoorCU_symbol-5_f"};
constexpr const char16_t* kTakings[] = {u"IsJacomoWorkshopTakenSmell", u"IsJacomoWorkshopTakenHook",
                                        u"IsJacomoWorkshopTakenTolvarenBox", u"IsJacomoWorkshopTakenGlass",
                                        u"IsJacomoWorkshopTakenAnchor"};

// Every scene object the port's load reads.
std::string PortElements()
{
    return scenetest::LocationElements({
        {"CatcherClick", "CATHCER_SHIP", ""},
        {"CatcherTeleport", "CATCHER_PORT_SHIP", " sceneId=\"CH1-Ship\""},
        {"CatcherTeleport", "CATCHER_MG_BOX", " sceneId=\"CH1-Port-BoxMG\""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_CHEST", " closeUpId=\"CH1-Port-ChestCU\" frameType=\"square\""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_CORPSE", " closeUpId=\"CH1-Port-CorpseCU\" frameType=\"square\""},
        {"CatcherClick", "CATHCER_CORPSE_SMEL", ""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_PORT_DOOR", " closeUpId=\"CH1-Port-DoorCU\" frameType=\"square\""},
        {"CatcherTeleport", "CATCHER_CLOSEUP_PORT_OPEN_DOOR", " sceneId=\"CH1-JacomoWorkshop\""},
        {"CatcherClick", "CATCHER_DOOR_AFTER_BOOM", ""},
        {"Picture", "CH1-Port_close-box-patch_f", ""},
        {"Picture", "CH1-Port_raw-glass-patch_f", ""},
        {"Picture", "CH1-Port_hint-paper_f", ""},
        {"Picture", "CH1-Port_paper-near-corpse-patch_f", ""},
        {"Picture", "CH1-Port_destroy-patch_f", ""},
        {"VertexAnimObj", "CHAIKA1_VAO", " animName=\"gull\""},
        {"VertexAnimObj", "CHAIKA2_VAO", " animName=\"gull\""},
        {"VertexAnimObj", "CHAIKA3_VAO", " animName=\"gull\""},
    });
}

std::string DoorElements()
{
    std::vector<scenetest::LocationElement> elements = {
        {"Picture", "CH1-Port-DoorCU_bolt-close_f", ""},
        {"CatcherClick", "CATCHER_PORT_DOOR_WITHOUT_CLUE", ""},
    };
    for (const char* ring : kRings)
        elements.push_back({"Picture", ring, ""});
    for (const char* zone : {"CATCHER_POSITION1", "CATCHER_POSITION2", "CATCHER_POSITION3", "CATCHER_POSITION4",
                             "CATCHER_POSITION5"})
        elements.push_back({"CatcherClick", zone, ""});
    return scenetest::LocationElements(elements);
}

// The port's scene folder with its close-ups and the symbols of the lock, under either port class.
template <class Port>
class PortFolderFixture : public scenetest::LocationStateFixture<Port> {
protected:
    PortFolderFixture() : scenetest::LocationStateFixture<Port>(kKey, "CH1-BeggarQuarter")
    {
        const std::string closeUps = std::string(kKey) + "/closeups/";
        this->WriteScene(kKey, PortElements());
        this->WriteScene(closeUps + kChest, scenetest::LocationElements({{"Picture", "CH1-Port-ChestCU_hint-to-journal_f", ""},
                                                                   {"CatcherClick", "CATCHER_NOTE", ""}}));
        this->WriteScene(closeUps + kCorpse,
                   scenetest::LocationElements({{"CatcherCloseUp", "CATCHER_CLOSEUP_NOTE",
                                                 " closeUpId=\"CH1-Port-CorpseCUnote\" frameType=\"square\""}}));
        this->WriteScene(closeUps + kNote, scenetest::LocationElements({{"CatcherClick", "CATHCER_CORPSE_NOTE", ""}}));
        this->WriteScene(closeUps + kDoor, DoorElements());
        // The five symbols the rings show.
        std::string symbols;
        for (int symbol = 1; symbol <= CH1_Port::kRingCount; ++symbol)
            symbols += "<Image id=\"IMAGE_CH1-Port-DoorCU_symbol-" + std::to_string(symbol) + "_f\" path=\"s.png\"/>\n";
        this->WriteGroup(closeUps + kDoor, symbols);
        this->CopySheet("Res/Scenes/" + closeUps + kDoor + "/s.png");
    }
};

class PortStateTest : public PortFolderFixture<CH1_Port> {
protected:

    // Opens the close-up as its opener does, to the moment it has finished opening.
    CloseUpLoaderBase* OpenFully(const char* closeUpId)
    {
        CloseUpLoaderBase* closeUp = Open(closeUpId);
        location->OnCloseUpOpened(closeUpId);
        location->FlushQueues();
        return closeUp;
    }
    std::vector<int> RingStates() const
    {
        std::vector<int> states;
        for (const CH1_Port::LockPart* ring : location->GetLockParts())
            states.push_back(ring ? ring->GetState() : -1);
        return states;
    }
    std::vector<std::u16string> RingImages() const
    {
        std::vector<std::u16string> images;
        for (const CH1_Port::LockPart* ring : location->GetLockParts())
            images.push_back(ring ? ring->GetImageId() : u"");
        return images;
    }
    void Click(const char* ringZone, int times)
    {
        for (int i = 0; i < times; ++i)
            location->OnCloseUpCatcherAction(ringZone, true);
    }
};

using Keys = scenetest::LocationKeys;

void Write(const Keys& keys)
{
    scenetest::WriteLocationKeys(kKey, keys);
}

struct StateCase {
    const char* name;
    Keys keys;
    scenetest::LocationExpected scene;
    const char* closeUp; // opened after the load; null for none
    scenetest::LocationExpected inCloseUp;
};

const StateCase kStates[] = {
    {"a first visit",
     {},
     {{"CATHCER_SHIP", "CATCHER_MG_BOX", "CATCHER_CLOSEUP_CORPSE", "CATHCER_CORPSE_SMEL", "CATCHER_CLOSEUP_PORT_DOOR"},
      {"CATCHER_PORT_SHIP", "CATCHER_CLOSEUP_CHEST", "CATCHER_CLOSEUP_PORT_OPEN_DOOR", "CATCHER_DOOR_AFTER_BOOM"},
      {"CH1-Port_close-box-patch_f", "CH1-Port_raw-glass-patch_f", "CH1-Port_hint-paper_f",
       "CH1-Port_paper-near-corpse-patch_f"},
      {"CH1-Port_destroy-patch_f"}},
     nullptr,
     {}},
    {"the box game won elsewhere, taken over at this load",
     {{}, {}, {{u"CH1-Port-BoxMG_GAME_STATE", 1}}, {}},
     {{"CATCHER_CLOSEUP_CHEST"}, {"CATCHER_MG_BOX"}, {"CH1-Port_raw-glass-patch_f"}, {"CH1-Port_close-box-patch_f"}},
     kChest,
     {{"CATCHER_NOTE"}, {}, {"CH1-Port-ChestCU_hint-to-journal_f"}, {}}},
    {"a box game being played keeps the box shut",
     {{}, {}, {{u"CH1-Port-BoxMG_GAME_STATE", 0}}, {}},
     {{"CATCHER_MG_BOX"}, {"CATCHER_CLOSEUP_CHEST"}, {"CH1-Port_close-box-patch_f"}, {}},
     nullptr,
     {}},
    {"the chest's note read",
     {{{u"boxState", 1}}, {u"IS_HINT_READED"}, {}, {}},
     {{"CATCHER_CLOSEUP_CHEST"}, {}, {"CH1-Port_raw-glass-patch_f"}, {"CH1-Port_hint-paper_f"}},
     kChest,
     {{}, {"CATCHER_NOTE"}, {}, {"CH1-Port-ChestCU_hint-to-journal_f"}}},
    {"the raw glass taken, the note still there",
     {{{u"boxState", 1}}, {u"IS_RAW-GLASS_TAKEN"}, {}, {}},
     {{"CATCHER_CLOSEUP_CHEST"}, {}, {"CH1-Port_hint-paper_f"}, {"CH1-Port_raw-glass-patch_f"}},
     nullptr,
     {}},
    {"the chest emptied",
     {{{u"boxState", 1}}, {u"IS_RAW-GLASS_TAKEN", u"IS_HINT_READED"}, {}, {}},
     {{}, {"CATCHER_CLOSEUP_CHEST", "CATCHER_MG_BOX"}, {}, {"CH1-Port_raw-glass-patch_f", "CH1-Port_hint-paper_f"}},
     nullptr,
     {}},
    {"the glass taken with the box still shut shows nothing of the chest",
     {{}, {u"IS_RAW-GLASS_TAKEN"}, {}, {}},
     {{"CATCHER_MG_BOX"}, {"CATCHER_CLOSEUP_CHEST"}, {"CH1-Port_close-box-patch_f"}, {}},
     nullptr,
     {}},
    {"the corpse's note read",
     {{}, {u"IS_NOTE_TAKEN"}, {}, {}},
     {{"CATHCER_CORPSE_SMEL"}, {"CATCHER_CLOSEUP_CORPSE"}, {}, {"CH1-Port_paper-near-corpse-patch_f"}},
     nullptr,
     {}},
    {"the flies already caught",
     {{}, {}, {}, {u"ENABLED_SMELL_TYPE_ID_3"}},
     {{"CATCHER_CLOSEUP_CORPSE"}, {"CATHCER_CORPSE_SMEL"}, {}, {}},
     nullptr,
     {}},
    {"the hook thrown",
     {{}, {u"IS_HOOK_USED"}, {}, {}},
     {{"CATCHER_PORT_SHIP"}, {"CATHCER_SHIP"}, {}, {}},
     nullptr,
     {}},
    {"the lock without the clue",
     {},
     {},
     kDoor,
     {{"CATCHER_PORT_DOOR_WITHOUT_CLUE"}, {}, {"CH1-Port-DoorCU_bolt-close_f"}, {}}},
    {"the lock with the clue",
     {{}, {}, {{u"IS_VALERY_ROOM_NOTE_READ", 1}}, {}},
     {{"CATCHER_CLOSEUP_PORT_DOOR"}, {"CATCHER_CLOSEUP_PORT_OPEN_DOOR"}, {}, {}},
     kDoor,
     {{"CATCHER_POSITION1", "CATCHER_POSITION5"}, {"CATCHER_PORT_DOOR_WITHOUT_CLUE"}, {}, {}}},
    {"the door open",
     {{}, {u"IS_DORE_OPEN"}, {}, {}},
     {{"CATCHER_CLOSEUP_PORT_OPEN_DOOR"},
      {"CATCHER_CLOSEUP_PORT_DOOR", "CATCHER_DOOR_AFTER_BOOM"},
      {},
      {"CH1-Port_destroy-patch_f"}},
     nullptr,
     {}},
    {"the door destroyed",
     {{}, {u"IS_DORE_OPEN", u"IsDeathVideoPlaied"}, {}, {}},
     {{"CATCHER_DOOR_AFTER_BOOM"},
      {"CATCHER_CLOSEUP_PORT_DOOR", "CATCHER_CLOSEUP_PORT_OPEN_DOOR"},
      {"CH1-Port_destroy-patch_f"},
      {}},
     nullptr,
     {}},
};

TEST_F(PortStateTest, EachLoadShowsThePortAsItsKeysSay)
{
    for (const StateCase& c : kStates) {
        SCOPED_TRACE(c.name);
        Write(c.keys);
        Load();
        ExpectInScene(c.scene);
        if (!c.closeUp)
            continue;
        CloseUpLoaderBase* closeUp = OpenFully(c.closeUp);
        ASSERT_EQ(location->GetOpenCloseUpId(), c.closeUp);
        scenetest::ExpectInCloseUp(*closeUp, c.inCloseUp);
    }
}

// The box game's win is taken over once: the log records it, and the chest stays open after.
TEST_F(PortStateTest, TheBoxWinIsTakenOverOnTheFirstLoadThatSeesIt)
{
    Write({{}, {}, {{u"CH1-Port-BoxMG_GAME_STATE", 1}}, {}});
    Load();
    EXPECT_EQ(Zuvo::GetSceneInt(u"boxState", 0), 1);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"CH1-Port-BoxMG_log_GAME_WIN", false));
    Zuvo::SetSceneInt(u"boxState", 0);
    Load();
    EXPECT_EQ(Zuvo::GetSceneInt(u"boxState", 0), 0) << "a win already logged is not taken over again";
}

// The door opens for the hover only once its lock is solved, and never once it lies destroyed.
TEST_F(PortStateTest, TheDoorIsClickableOnlyWhileOpenAndStanding)
{
    Zuvo::SetCurrentSceneKey(kKey);
    EXPECT_FALSE(Load().GetPortDoor()->GetClickZone()->IsMouseEnabled());
    Zuvo::SetSceneBool(u"IS_DORE_OPEN", true);
    EXPECT_TRUE(Load().GetPortDoor()->GetClickZone()->IsMouseEnabled());
    Zuvo::SetSceneBool(u"IsDeathVideoPlaied", true);
    EXPECT_FALSE(Load().GetPortDoor()->GetClickZone()->IsMouseEnabled());
}

TEST(PortIndexFromIdTest, ReadsTheDigitAtTheDistanceFromTheEnd)
{
    struct Case {
        const char* id;
        int distance;
        int index;
    };
    const Case cases[] = {
        {"CH1-Port-DoorCU_symbol-1_f", 3, 0}, {"CH1-Port-DoorCU_symbol-5_f", 3, 4}, {"CATCHER_POSITION3", 1, 2},
        {"CATCHER_POSITION", 1, -1},          {"CATCHER_POSITION0", 1, -1},         {"1", 1, 0},
        {"", 1, -1},                          {"_f", 3, -1},                        {"CATCHER_POSITION2", 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CH1_Port::IndexFromId(c.id, c.distance), c.index) << c.id << " " << c.distance;
}

// A fresh lock shows 2 4 2 5 1; a ring saved before shows its saved symbol, a saved 0 counts as none.
TEST_F(PortStateTest, TheRingsTakeTheirSavedSymbolsOrTheirFirstOnes)
{
    Write({{}, {}, {{u"IS_VALERY_ROOM_NOTE_READ", 1}}, {}});
    Load();
    OpenFully(kDoor);
    EXPECT_EQ(RingStates(), (std::vector<int>{2, 4, 2, 5, 1}));
    EXPECT_EQ(RingImages()[0], u"IMAGE_CH1-Port-DoorCU_symbol-2_f");
    EXPECT_EQ(RingImages()[3], u"IMAGE_CH1-Port-DoorCU_symbol-5_f");

    Zuvo::SetSceneInt(u"LockPart-1State", 1);
    Zuvo::SetSceneInt(u"LockPart-3State", 0);
    Load();
    OpenFully(kDoor);
    EXPECT_EQ(RingStates(), (std::vector<int>{2, 1, 2, 5, 1}));
    EXPECT_EQ(RingImages()[1], u"IMAGE_CH1-Port-DoorCU_symbol-1_f");
}

// Every turn saves all five rings; the click that sets the last ring right opens the door, locks the
// input and hides the bolt; turns after that change nothing.
TEST_F(PortStateTest, TheLockOpensOnTheClickThatSetsTheLastRingRight)
{
    Write({{}, {}, {{u"IS_VALERY_ROOM_NOTE_READ", 1}}, {}});
    Load();
    CloseUpLoaderBase* lock = OpenFully(kDoor);
    Click("CATCHER_POSITION1", 4);
    EXPECT_EQ(Zuvo::GetSceneInt(u"LockPart-0State", 0), 1);
    EXPECT_EQ(Zuvo::GetSceneInt(u"LockPart-4State", 0), 1) << "every turn saves all five";
    EXPECT_EQ(RingImages()[0], u"IMAGE_CH1-Port-DoorCU_symbol-1_f");
    Click("CATCHER_POSITION2", 3);
    Click("CATCHER_POSITION3", 1);
    Click("CATCHER_POSITION4", 4);
    Click("CATCHER_POSITION5", 3);
    EXPECT_FALSE(Zuvo::GetSceneBool(u"IS_DORE_OPEN", false));
    EXPECT_FALSE(location->IsLockSolved());
    Click("CATCHER_POSITION5", 1);
    EXPECT_TRUE(location->IsLockSolved());
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_DORE_OPEN", false));
    EXPECT_EQ(location->GetGuiLayerCount(), 1);
    EXPECT_TRUE(location->GetPortDoor()->IsScripted());
    Click("CATCHER_POSITION5", 1);
    EXPECT_EQ(RingStates(), (std::vector<int>{1, 2, 3, 4, 5}));

    // The solution's timer gives the input back and closes the close-up; its rings go with it.
    location->OnTimer(CH1_Port::kLockSolvedTimer);
    EXPECT_EQ(location->GetGuiLayerCount(), 0);
    EXPECT_TRUE(lock->IsClosing());
    EXPECT_FALSE(Enabled("CATCHER_CLOSEUP_PORT_DOOR"));
    EXPECT_TRUE(Enabled("CATCHER_CLOSEUP_PORT_OPEN_DOOR"));
    EXPECT_EQ(RingStates(), (std::vector<int>(CH1_Port::kRingCount, -1)));
}

// In the open lock the hint rings the zone over the first ring not at its own symbol, wherever the
// rings after it stand; with every ring right, for another objective, in another close-up or with
// the lock shut the table's point stands.
TEST_F(PortStateTest, TheHintRingsTheFirstWrongRing)
{
    constexpr const char16_t* kRingKeys[] = {u"LockPart-0State", u"LockPart-1State", u"LockPart-2State",
                                             u"LockPart-3State", u"LockPart-4State"};
    const struct {
        int rings[CH1_Port::kRingCount];
        int rung; // the ring whose zone the hint rings, from 0; -1 for the table's point
    } rows[] = {
        {{2, 4, 2, 5, 1}, 0}, {{1, 4, 2, 5, 1}, 1}, {{1, 2, 2, 5, 1}, 2}, {{1, 2, 3, 5, 1}, 3},
        {{1, 2, 3, 4, 1}, 4}, {{1, 5, 3, 4, 5}, 1}, {{5, 2, 3, 4, 5}, 0}, {{1, 2, 3, 4, 5}, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.rings));
        Keys keys{{}, {}, {{u"IS_VALERY_ROOM_NOTE_READ", 1}}, {}};
        for (int i = 0; i < CH1_Port::kRingCount; ++i)
            keys.sceneInts.push_back({kRingKeys[i], row.rings[i]});
        Write(keys);
        Load();
        Zuvo::FPoint step{-1.0f, -1.0f};
        EXPECT_FALSE(location->FindCloseUpStep(CH1_Port::kLockObjective, kDoor, step)) << "the lock shut";
        const CloseUpLoaderBase* lock = OpenFully(kDoor);
        EXPECT_FALSE(location->FindCloseUpStep(CH1_Port::kLockObjective - 1, kDoor, step));
        EXPECT_FALSE(location->FindCloseUpStep(CH1_Port::kLockObjective, kChest, step));
        EXPECT_EQ(step, (Zuvo::FPoint{-1.0f, -1.0f}));
        ASSERT_EQ(location->FindCloseUpStep(CH1_Port::kLockObjective, kDoor, step), row.rung >= 0);
        if (row.rung < 0)
            continue;
        const Zuvo::BaseGameObj* zone = lock->FindObject("CATCHER_POSITION" + std::to_string(row.rung + 1));
        ASSERT_NE(zone, nullptr);
        EXPECT_EQ(step, (Zuvo::FPoint{zone->x, zone->y}));
    }
}

// A zone that names no ring, and a turn while the close-up is shut, change nothing.
TEST_F(PortStateTest, AZoneWithoutARingTurnsNothing)
{
    Write({{}, {}, {{u"IS_VALERY_ROOM_NOTE_READ", 1}}, {}});
    Load();
    location->OnCloseUpCatcherAction("CATCHER_POSITION1", true);
    EXPECT_EQ(Zuvo::GetSceneInt(u"LockPart-0State", 0), 0);
    OpenFully(kDoor);
    for (const char* zone : {"CATCHER_POSITION", "CATCHER_POSITION0", "CATCHER_POSITION6", "CATCHER_POSITIONX"})
        location->OnCloseUpCatcherAction(zone, true);
    EXPECT_EQ(RingStates(), (std::vector<int>{2, 4, 2, 5, 1}));
    EXPECT_EQ(Zuvo::GetSceneInt(u"LockPart-0State", 0), 0);
}

// Closing the note closes the corpse's close-up beneath it and records the note.
TEST_F(PortStateTest, TheNoteClosesTheCorpseCloseUpBeneathIt)
{
    Zuvo::SetCurrentSceneKey(kKey);
    Load();
    CloseUpLoaderBase* corpse = OpenFully(kCorpse);
    CloseUpLoaderBase* note = OpenFully(kNote);
    ASSERT_EQ(location->GetOpenCloseUps().size(), 2u);
    location->OnCloseUpCatcherAction("CATHCER_CORPSE_NOTE", true);
    EXPECT_TRUE(note->IsClosing());
    EXPECT_TRUE(corpse->IsClosing());
    EXPECT_TRUE(location->GetOpenCloseUps().empty());
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_NOTE_TAKEN", false));
    EXPECT_EQ(Zuvo::GetGlobalInt(u"JOURNAL_NOTE_7", 0), 1);
    EXPECT_FALSE(Enabled("CATCHER_CLOSEUP_CORPSE"));
    EXPECT_FALSE(Shown("CH1-Port_paper-near-corpse-patch_f"));
}

// Whichever of the note and the glass comes last empties the chest: it closes and its opener goes off.
TEST_F(PortStateTest, TheLaterOfNoteAndGlassClosesTheChest)
{
    Write({{{u"boxState", 1}}, {u"IS_RAW-GLASS_TAKEN"}, {}, {}});
    Load();
    CloseUpLoaderBase* chest = OpenFully(kChest);
    location->OnCloseUpCatcherAction("CATCHER_NOTE", true);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_HINT_READED", false));
    EXPECT_EQ(Zuvo::GetGlobalInt(u"JOURNAL_NOTE_8", 0), 1);
    EXPECT_TRUE(chest->IsClosing());
    EXPECT_FALSE(Enabled("CATCHER_CLOSEUP_CHEST"));

    Write({{{u"boxState", 1}}, {u"IS_HINT_READED"}, {}, {}});
    Load();
    chest = OpenFully(kChest);
    Zuvo::BaseGameObj glass(location.get());
    glass.SetId("inv_CH1-RAW-GLASS_o");
    location->OnItemTaken(&glass, u"CH1-RAW-GLASS");
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_RAW-GLASS_TAKEN", false));
    EXPECT_TRUE(chest->IsClosing());
    EXPECT_FALSE(Enabled("CATCHER_CLOSEUP_CHEST"));
}

// The death video comes with all five takings of the workshop, until it has been seen once.
TEST_F(PortStateTest, TheDeathVideoNeedsAllFiveTakingsAndComesUntilSeen)
{
    for (size_t missing = 0; missing < std::size(kTakings); ++missing) {
        Zuvo::Profile::GetInstance()->Clear();
        for (size_t i = 0; i < std::size(kTakings); ++i)
            if (i != missing)
                Zuvo::SetGlobalBool(kTakings[i], true);
        Zuvo::SetCurrentSceneKey(kKey);
        EXPECT_EQ(Load().GetCutScene(), nullptr) << "without taking " << missing;
    }
    // The last loop left out the last taking.
    Zuvo::SetGlobalBool(kTakings[std::size(kTakings) - 1], true);
    EXPECT_NE(Load().GetCutScene(), nullptr);
    EXPECT_NE(Load().GetCutScene(), nullptr) << "again while it has not been seen";
    Zuvo::SetSceneBool(u"IsDeathVideoPlaied", true);
    EXPECT_EQ(Load().GetCutScene(), nullptr);
}

// Its closing records it for this scene and the others, and destroys the door.
TEST_F(PortStateTest, TheDeathVideoClosingDestroysTheDoor)
{
    Zuvo::SetCurrentSceneKey(kKey);
    Zuvo::SetSceneBool(u"IS_DORE_OPEN", true);
    Zuvo::OpenMapLocation(u"CH1-JacomoWorkshop");
    Load();
    location->OnMonologClosing(CH1_Port::kDeathCutScene);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IsDeathVideoPlaied", false));
    EXPECT_TRUE(Zuvo::GetGlobalBool(u"IsDeathMoviePlaied", false));
    EXPECT_EQ(Zuvo::GetGlobalInt(u"JOURNAL_NOTE_18", 0), 1);
    EXPECT_TRUE(Enabled("CATCHER_DOOR_AFTER_BOOM"));
    EXPECT_FALSE(Enabled("CATCHER_CLOSEUP_PORT_OPEN_DOOR"));
    EXPECT_TRUE(Shown("CH1-Port_destroy-patch_f"));
    EXPECT_FALSE(location->GetPortDoor()->GetClickZone()->IsMouseEnabled());
    EXPECT_FALSE(Zuvo::IsMapLocationOpen(u"CH1-JacomoWorkshop"));
}

// The port with a record of the scene timers that fire, by the count of 10 ms updates so far.
class TimedPort : public CH1_Port {
public:
    using CH1_Port::CH1_Port;
    void Update() override
    {
        ++updates;
        CH1_Port::Update();
    }
    void OnTimer(int timerId) override
    {
        fired.push_back({timerId, updates});
        CH1_Port::OnTimer(timerId);
    }

    int updates = 0;
    std::vector<std::pair<int, int>> fired;
};

using PortGullTest = PortFolderFixture<TimedPort>;

// The first seagull flies 5 s after the load, then one every 10 s, the three in turn.
TEST_F(PortGullTest, OneSeagullEveryTenSecondsAfterTheFirstFive)
{
    Zuvo::SetCurrentSceneKey(kKey);
    TimedPort& port = Load();
    while (port.updates < 3600)
        port.Update();
    const std::vector<std::pair<int, int>> expected = {{CH1_Port::kFirstGullTimer, 500},
                                                       {CH1_Port::kSecondGullTimer, 1500},
                                                       {CH1_Port::kThirdGullTimer, 2500},
                                                       {CH1_Port::kFirstGullTimer, 3500}};
    ASSERT_EQ(port.fired.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(port.fired[i].first, expected[i].first) << i;
        EXPECT_NEAR(port.fired[i].second, expected[i].second, 2) << i;
    }
}

// Reading the corpse's note ends with the plain arrow again, whatever the pointer showed over it.
TEST_F(PortStateTest, ClosingTheCorpseNoteBringsTheArrowBack)
{
    Write({});
    CH1_Port& port = Load();
    port.ChangeCursor(u"ANIM_CURSOR_WORK", 28.0f, 29.0f);
    port.OnCloseUpClosed(CH1_Port::kNoteCloseUp);
    EXPECT_EQ(port.GetCursorId(), u"ANIM_CURSOR_ARROW");
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_NOTE_TAKEN", false));
}

} // namespace

} // namespace port_state_test
