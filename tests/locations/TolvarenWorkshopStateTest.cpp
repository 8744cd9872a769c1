// The workshop rebuilt from its profile keys: each row loads the workshop over a scene folder of its
// ids with some keys set and, where the row names one, opens a close-up; then checks which catchers
// take clicks and which pictures show. Then the basement's map lock, the door's hover, the steps that
// finish the hatching, the key's turn and the glue, and the way down with its video.

#include "app/ProfileVariables.h"
#include "gfx/KImage.h"
#include "hud/HardMode.h"
#include "hud/HoMsg.h"
#include "hud/map/Map.h"
#include "locations/chapter2/CH2_TolvarenWorkshop.h"
#include "objects/TextML.h"
#include "objects/VertexAnimationManager.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"
#include "scene/PickUpObject.h"
#include "scene/VaoDoors.h"
#include "objects/MovieObj.h"
#include "tests/audio/MovieFixtures.h"
#include "tests/locations/LocationStateFixture.h"
#include "tests/objects/VertexAnimationTestFiles.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tolvaren_workshop_state_test {

namespace {

using scenetest::LocationExpected;
using scenetest::LocationKeys;
using Zuvo::CH2_TolvarenWorkshop;
using Zuvo::CloseUpLoaderBase;

constexpr char kKey[] = "CH2-TolvarenWorkshop";
constexpr char kBill[] = "CH2-TolvarenWorkshop-CheckCU";
constexpr char kCardBox[] = "CH2-TolvarenWorkshop-CardBoxCU";
constexpr char kLock[] = "CH2-TolvarenWorkshop-DoorCU";
constexpr char kPresent[] = "CH2-TolvarenWorkshop-PresentCU";

constexpr char kBoxLid[] = "CH2-TolvarenWorkshop_card-box-close_f";
constexpr char kTicket[] = "CH2-TolvarenWorkshop_ticket-patch_f";
constexpr char kPaper[] = "CH2-TolvarenWorkshop_clean-paper-patch_f";
constexpr char kHatched[] = "CH2-TolvarenWorkshop_scetch-patch_f";
constexpr char kWrapping[] = "CH2-TolvarenWorkshop_present-patch_f";
constexpr char kNightingale[] = "CH2-TolvarenWorkshop_nightingale_f";
constexpr char kLockPaper[] = "CH2-TolvarenWorkshop-DoorCU_clean-paper-patch_f";
constexpr char kFirstStroke[] = "CH2-TolvarenWorkshop-DoorCU_scetch-patch-01_f";
constexpr char kLastStroke[] = "CH2-TolvarenWorkshop-DoorCU_scetch-patch-07_f";
constexpr char kNoKey[] = "CH2-TolvarenWorkshop-DoorCU_no-key-patch_f";
constexpr char kKeyInLock[] = "CH2-TolvarenWorkshop-DoorCU_key-patch_f";
constexpr char kPassage[] = "CATHCER_TELEPORT_BASEMENT";
constexpr char kSecondPassage[] = "CATHER_FAKE_BASEMENT";
constexpr char kBasementMovie[] = "BASE_MOVIE";

constexpr char16_t kDoorState[] = u"doorState";

// The basement door's animation in the scene's own folder: 40 frames at 20 a second.
constexpr int kDoorFrames = 40;
constexpr int kDoorFps = 20;

class TolvarenWorkshopStateTest : public scenetest::LocationStateFixture<CH2_TolvarenWorkshop> {
protected:
    TolvarenWorkshopStateTest() : LocationStateFixture(kKey, "CH1-CraftQuarterNew")
    {
        static const std::string bill = scenetest::CloseUpOpener(kBill);
        static const std::string cardBox = scenetest::CloseUpOpener(kCardBox);
        static const std::string lock = scenetest::CloseUpOpener(kLock);
        static const std::string present = scenetest::CloseUpOpener(kPresent);
        WriteLocation({
            {"CatcherClick", "CATCHER_SMELL_RUST", ""},
            {"CatcherClick", kPassage, ""},
            {"CatcherClick", kSecondPassage, ""},
            {"CatcherTeleport", "CATHCER_TELEPORT_HO", " sceneId=\"CH2-TolvarenWorkshop-BowlHO\""},
            {"CatcherCloseUp", "CATCHER_CU_CHECK", bill.c_str()},
            {"CatcherCloseUp", "CATCHER_CU_CARDBOX", cardBox.c_str()},
            {"CatcherCloseUp", "CATCHER_CU_DOOR", lock.c_str()},
            {"CatcherCloseUp", "CATCHER_CU_PRESENT", present.c_str()},
            {"Picture", kBoxLid, ""},
            {"Picture", kTicket, ""},
            {"Picture", kPaper, ""},
            {"Picture", kHatched, ""},
            {"Picture", kWrapping, ""},
            {"Picture", kNightingale, ""},
            {"MovieObj", kBasementMovie, " movieName=\"base\""},
        });
        WriteCloseUp(kBill, {{"CatcherClick", "CATHCER_CHECK_RECIPE_TAKE", ""},
                             {"CatcherClick", "CATHCER_CHECK_RECKONING_CLICK", ""},
                             {"CatcherClick", "CATHCER_CHECK_CLICK", ""},
                             {"Picture", "CH2-TolvarenWorkshop-CheckCU_recept-02-corrosion-potion_f", ""},
                             {"Picture", "TEXT_RECIPE_1", ""},
                             {"Picture", "TEXT_RECIPE_5", ""},
                             {"Picture", "TEXT_1", ""},
                             {"Picture", "TEXT_3", ""},
                             {"Picture", "CH2-TolvarenWorkshop-CheckCU_reckoning_f", ""}});
        WriteCloseUp(kCardBox, {{"CatcherClick", "CATHCER_CARDBOX_CLICK", ""},
                                {"CatcherClick", "CATHCER_CARDBOX_TICKET_TAKE", ""},
                                {"PickUpObj", "inv_CH2-GLUE_o", ""},
                                {"Picture", "CH2-TolvarenWorkshop-CardBoxCU_without-opener_f", ""},
                                {"Picture", "CH2-TolvarenWorkshop-CardBoxCU_close-box_f", ""}});
        WriteCloseUp(kLock, {{"CatcherClick", "CATHCER_DOOR_CLICK", ""},
                             {"VertexAnimObj", "Pencil", " animName=\"toolstep\""},
                             {"Picture", kLockPaper, ""},
                             {"Picture", kFirstStroke, ""},
                             {"Picture", kLastStroke, ""},
                             {"Picture", kNoKey, ""},
                             {"Picture", kKeyInLock, ""},
                             {"Picture", "CH2-TolvarenWorkshop-DoorCU_close_f", ""}});
        WriteCloseUp(kPresent, {{"CatcherClick", "CATHCER_PRESENT_CLICK", ""},
                                {"CatcherClick", "CATHCER_PRESENT_NIGHTINGALE_TAKE", ""},
                                {"VertexAnimObj", "PRESENT_CUT_VAO", " animName=\"toolstep\""},
                                {"Picture", "CH2-TolvarenWorkshop-PresentCU_clouse-box_f", ""}});
        const std::string animations = std::string("Res/Scenes/") + kKey + "/VAO";
        vaotest::CompileSource(program, animations, "TolvarenDoorIdle",
                               vaotest::MarkerSource(kDoorFrames, kDoorFps, [](int) { return -1500; }));
        vaotest::WritePicture(program, animations + "/textures/mark.png", 4, 4, KImage::pixel(10, 20, 30, 255));
        const std::filesystem::path video = program.path() / "Res/Scenes" / kKey / "video/base.ogv";
        std::filesystem::create_directories(video.parent_path());
        std::filesystem::copy_file(moviefixtures::moviePath("silent.ogv"), video);
    }
    // The workshop goes while the door's animation is still there.
    ~TolvarenWorkshopStateTest() override { location.reset(); }

    CH2_TolvarenWorkshop& LoadWith(const LocationKeys& keys)
    {
        WriteKeys(keys);
        return Load();
    }
    int CursorOf(const CloseUpLoaderBase& closeUp, const char* id) const
    {
        const Zuvo::MotionCatcher* catcher = closeUp.FindMotionCatcher(id);
        EXPECT_NE(catcher, nullptr) << id;
        return catcher ? catcher->GetCursorKind() : -1;
    }

    Zuvo::VertexAnimationManager animations;
};

LocationKeys DoorAt(int state)
{
    return {{{kDoorState, state}}, {}, {}, {}};
}

const scenetest::LocationCloseUpStateRow kStates[] = {
    {"a first visit",
     {},
     {{"CATCHER_CU_CHECK", "CATCHER_CU_CARDBOX", "CATCHER_CU_DOOR", "CATCHER_CU_PRESENT", "CATHCER_TELEPORT_HO",
       "CATCHER_SMELL_RUST"},
      {kPassage, kSecondPassage},
      {kBoxLid, kTicket, kWrapping, kNightingale},
      {kPaper, kHatched}},
     nullptr,
     {}},
    {"the hidden-object scene done", {{}, {}, {{u"CH2-TolvarenWorkshop-BowlHO_complete_no_object_name", 1}}, {}},
     {{}, {"CATHCER_TELEPORT_HO"}, {}, {}}, nullptr, {}},
    {"the rust's smell caught here or elsewhere", {{}, {}, {}, {u"ENABLED_SMELL_TYPE_ID_8"}},
     {{}, {"CATCHER_SMELL_RUST"}, {}, {}}, nullptr, {}},

    // The bill.
    {"a bill with its recipe", {}, {}, kBill,
     {{"CATHCER_CHECK_RECIPE_TAKE"},
      {"CATHCER_CHECK_RECKONING_CLICK", "CATHCER_CHECK_CLICK"},
      {"CH2-TolvarenWorkshop-CheckCU_recept-02-corrosion-potion_f", "TEXT_RECIPE_1", "TEXT_1"},
      {}}},
    {"the recipe taken leaves the reckoning to read", {{{u"checkState", 1}}, {}, {}, {}}, {}, kBill,
     {{"CATHCER_CHECK_RECKONING_CLICK"},
      {"CATHCER_CHECK_RECIPE_TAKE", "CATHCER_CHECK_CLICK"},
      {"TEXT_1", "CH2-TolvarenWorkshop-CheckCU_reckoning_f"},
      {"CH2-TolvarenWorkshop-CheckCU_recept-02-corrosion-potion_f", "TEXT_RECIPE_1", "TEXT_RECIPE_5"}}},
    {"the reckoning read leaves a clean sheet", {{{u"checkState", 2}}, {}, {}, {}},
     {{"CATCHER_CU_CHECK"}, {}, {}, {}}, kBill,
     {{"CATHCER_CHECK_CLICK"},
      {"CATHCER_CHECK_RECIPE_TAKE", "CATHCER_CHECK_RECKONING_CLICK"},
      {},
      {"TEXT_1", "TEXT_3", "TEXT_RECIPE_5", "CH2-TolvarenWorkshop-CheckCU_reckoning_f"}}},
    {"the paper taken closes the bill", {{{u"checkState", 3}}, {}, {}, {}}, {{}, {"CATCHER_CU_CHECK"}, {}, {}},
     nullptr, {}},

    // The card box.
    {"a closed card box", {}, {}, kCardBox,
     {{"CATHCER_CARDBOX_CLICK"},
      {"CATHCER_CARDBOX_TICKET_TAKE"},
      {"CH2-TolvarenWorkshop-CardBoxCU_without-opener_f", "CH2-TolvarenWorkshop-CardBoxCU_close-box_f"},
      {}}},
    {"the box open: the glue lies on the ticket", {{{u"cardBoxState", 1}}, {}, {}, {}},
     {{"CATCHER_CU_CARDBOX"}, {}, {kTicket}, {kBoxLid}}, kCardBox,
     {{},
      {"CATHCER_CARDBOX_CLICK", "CATHCER_CARDBOX_TICKET_TAKE"},
      {},
      {"CH2-TolvarenWorkshop-CardBoxCU_without-opener_f", "CH2-TolvarenWorkshop-CardBoxCU_close-box_f"}}},
    {"the glue taken frees the ticket", {{{u"cardBoxState", 1}}, {u"TAKE_GLUE"}, {}, {}},
     {{"CATCHER_CU_CARDBOX"}, {}, {kTicket}, {}}, kCardBox,
     {{"CATHCER_CARDBOX_TICKET_TAKE"}, {"CATHCER_CARDBOX_CLICK"}, {}, {}}},
    {"a ticket taken without the glue keeps the box open", {{{u"cardBoxState", 1}}, {u"TAKE_TICKET"}, {}, {}},
     {{"CATCHER_CU_CARDBOX"}, {}, {}, {kTicket, kBoxLid}}, nullptr, {}},
    {"glue and ticket taken empty the box", {{{u"cardBoxState", 1}}, {u"TAKE_GLUE", u"TAKE_TICKET"}, {}, {}},
     {{}, {"CATCHER_CU_CARDBOX"}, {}, {kTicket, kBoxLid}}, nullptr, {}},

    // The door's lock.
    {"a bare lock", {}, {{"CATCHER_CU_DOOR"}, {kPassage}, {}, {kPaper, kHatched}}, kLock,
     {{"CATHCER_DOOR_CLICK"}, {}, {kNoKey}, {kLockPaper, kFirstStroke, kLastStroke}}},
    {"paper on the lock", DoorAt(1), {{"CATCHER_CU_DOOR"}, {kPassage}, {kPaper}, {kHatched}}, kLock,
     {{"CATHCER_DOOR_CLICK"}, {}, {kLockPaper}, {kFirstStroke, kLastStroke}}},
    {"the paper hatched", DoorAt(2), {{"CATCHER_CU_DOOR"}, {kPassage}, {kPaper, kHatched}, {}}, kLock,
     {{"CATHCER_DOOR_CLICK"}, {}, {kLockPaper, kFirstStroke, kLastStroke}, {}}},
    {"the rubbing taken", DoorAt(3), {{"CATCHER_CU_DOOR"}, {kPassage}, {}, {kPaper, kHatched}}, kLock,
     {{"CATHCER_DOOR_CLICK"}, {}, {kNoKey}, {kLockPaper, kFirstStroke}}},
    {"the key in the lock", DoorAt(4), {{"CATCHER_CU_DOOR"}, {kPassage, kSecondPassage}, {}, {kPaper}}, kLock,
     {{"CATHCER_DOOR_CLICK"}, {}, {kKeyInLock}, {kNoKey, kLockPaper}}},
    {"the door unlocked opens both ways down", DoorAt(5),
     {{kPassage, kSecondPassage}, {"CATCHER_CU_DOOR"}, {}, {kPaper, kHatched}}, nullptr, {}},
    {"the video seen before the door was unlocked opens only the second way",
     {{}, {u"IS_VIDEO_PLAYED"}, {}, {}}, {{kSecondPassage, "CATCHER_CU_DOOR"}, {kPassage}, {}, {}}, nullptr, {}},

    // The present.
    {"a wrapped present", {}, {}, kPresent,
     {{"CATHCER_PRESENT_CLICK"},
      {"CATHCER_PRESENT_NIGHTINGALE_TAKE"},
      {"CH2-TolvarenWorkshop-PresentCU_clouse-box_f"},
      {}}},
    {"the present cut offers the nightingale", {{{u"presentState", 1}}, {}, {}, {}},
     {{"CATCHER_CU_PRESENT"}, {}, {kNightingale}, {kWrapping}}, kPresent,
     {{"CATHCER_PRESENT_NIGHTINGALE_TAKE"},
      {"CATHCER_PRESENT_CLICK"},
      {"PRESENT_CUT_VAO"},
      {"CH2-TolvarenWorkshop-PresentCU_clouse-box_f"}}},
    {"the nightingale taken", {{{u"presentState", 2}}, {}, {}, {}},
     {{}, {"CATCHER_CU_PRESENT"}, {}, {kWrapping, kNightingale}}, nullptr, {}},
};

TEST_F(TolvarenWorkshopStateTest, EachLoadShowsTheWorkshopAsItsKeysSay)
{
    ExpectCloseUpRows(kStates);
}

// The lock's catcher takes the hatched paper off; everything else is worked on.
TEST_F(TolvarenWorkshopStateTest, TheLockOffersToTakeOnlyTheHatchedPaper)
{
    for (int state = 0; state <= 4; ++state) {
        SCOPED_TRACE(state);
        LoadWith(DoorAt(state));
        const CloseUpLoaderBase* lock = Open(kLock);
        EXPECT_EQ(CursorOf(*lock, "CATHCER_DOOR_CLICK"),
                  state == 2 ? Zuvo::MotionCatcher::kCursorTake : Zuvo::MotionCatcher::kCursorWork);
    }
}

// The glue lies in the open box ready to be taken, and not before the box is open.
TEST_F(TolvarenWorkshopStateTest, TheGlueIsTakenOnlyFromTheOpenBox)
{
    for (int boxState : {0, 1}) {
        SCOPED_TRACE(boxState);
        LoadWith({{{u"cardBoxState", boxState}}, {}, {}, {}});
        const CloseUpLoaderBase* box = Open(kCardBox);
        const auto* glue = dynamic_cast<const Zuvo::PickUpObject*>(box->FindObject("inv_CH2-GLUE_o"));
        ASSERT_NE(glue, nullptr);
        EXPECT_EQ(glue->IsMouseEnabled(), boxState == 1);
    }
}

// Opening the card box tells of its opener in the casual game only; the other modes say nothing.
TEST_F(TolvarenWorkshopStateTest, TheCardBoxTellsOfItsOpenerOnlyInTheCasualGame)
{
    for (int mode : {Zuvo::kCasualMode, Zuvo::kAdvancedMode, Zuvo::kHardcoreMode}) {
        SCOPED_TRACE(mode);
        LoadWith({});
        Zuvo::SetHardMode(mode);
        Open(kCardBox);
        const Zuvo::HoMsg* strip = Zuvo::HoMsg::GetInstance();
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->GetText()->textKey == u"BB_CH2_TOLVARENWORKSHOP_CARDBOX_CU_OPEN", mode == Zuvo::kCasualMode);
    }
}

// The basement locks the map until the player comes up: the first load here releases it and clears
// the request; a load without the request leaves a lock alone.
TEST_F(TolvarenWorkshopStateTest, ArrivingFromTheBasementReleasesItsMapLock)
{
    constexpr char16_t kCraftQuarterOnMap[] = u"CH1-CraftQuarterNew_MAP_STATE";
    WriteKeys({{}, {}, {{kCraftQuarterOnMap, 1}}, {}});
    Zuvo::Map::SuperBlockingBasement(false);
    ASSERT_EQ(Zuvo::GetGlobalInt(kCraftQuarterOnMap, -1), 0);

    Load();
    EXPECT_EQ(Zuvo::GetGlobalInt(kCraftQuarterOnMap, -1), 0);

    Zuvo::SetGlobalInt(u"IS_BASMENT_MAP", 1);
    Load();
    EXPECT_EQ(Zuvo::GetGlobalInt(kCraftQuarterOnMap, -1), 1);
    EXPECT_EQ(Zuvo::GetGlobalInt(u"IS_BASMENT_MAP", -1), 0);
}

// The door answers the pointer only once unlocked; before that it stands closed.
TEST_F(TolvarenWorkshopStateTest, TheDoorOpensOnHoverOnlyOnceUnlocked)
{
    for (int state = 0; state <= 5; ++state) {
        SCOPED_TRACE(state);
        const Zuvo::VaoDoors* door = LoadWith(DoorAt(state)).GetDoor();
        ASSERT_NE(door, nullptr);
        EXPECT_EQ(door->GetClickZone()->IsMouseEnabled(), state == 5);
        EXPECT_EQ(door->IsScripted(), state < 5);
    }
}

// The pencil's end leaves the paper hatched and the rubbing to take; another close-up's animation
// ending changes nothing at the lock.
TEST_F(TolvarenWorkshopStateTest, ThePencilsEndLeavesTheRubbingToTake)
{
    CH2_TolvarenWorkshop& workshop = LoadWith(DoorAt(1));
    CloseUpLoaderBase* present = Open(kPresent);
    workshop.OnVaoFinished(present->FindVertexAnimObj("PRESENT_CUT_VAO"));
    EXPECT_EQ(Zuvo::GetSceneInt(kDoorState, 0), 1);

    LoadWith(DoorAt(1));
    CloseUpLoaderBase* lock = Open(kLock);
    Zuvo::VertexAnimObj* pencil = lock->FindVertexAnimObj("Pencil");
    ASSERT_NE(pencil, nullptr);
    location->OnVaoFinished(pencil);
    location->FlushQueues();
    EXPECT_EQ(Zuvo::GetSceneInt(kDoorState, 0), 2);
    EXPECT_EQ(CursorOf(*lock, "CATHCER_DOOR_CLICK"), Zuvo::MotionCatcher::kCursorTake);
}

// Each marker of the pencil's animation draws its own stroke of the lock's outline; other markers draw
// nothing.
TEST_F(TolvarenWorkshopStateTest, ThePencilsMarkersDrawTheStrokesOneByOne)
{
    CH2_TolvarenWorkshop& workshop = LoadWith(DoorAt(1));
    CloseUpLoaderBase* lock = Open(kLock);
    Zuvo::VertexAnimObj* pencil = lock->FindVertexAnimObj("Pencil");
    const Zuvo::BaseGameObj* first = lock->FindObject(kFirstStroke);
    const Zuvo::BaseGameObj* last = lock->FindObject(kLastStroke);
    ASSERT_TRUE(pencil && first && last);
    const auto drawing = [](const Zuvo::BaseGameObj* stroke) { return stroke->fading && stroke->fadeTo == 255; };

    workshop.OnVaoMarkerEnter(pencil, nullptr, -200, 0);
    EXPECT_FALSE(drawing(first) || drawing(last));
    workshop.OnVaoMarkerEnter(pencil, nullptr, -210, 0);
    EXPECT_TRUE(drawing(first));
    EXPECT_FALSE(drawing(last));
    workshop.OnVaoMarkerEnter(pencil, nullptr, -270, 0);
    EXPECT_TRUE(drawing(last));
}

// The key turned by an empty hand unlocks the door at once in the keys, and a moment later closes
// the lock's close-up, opens the way down and swings the door open by itself.
TEST_F(TolvarenWorkshopStateTest, TurningTheKeyOpensTheWayDown)
{
    CH2_TolvarenWorkshop& workshop = LoadWith(DoorAt(4));
    CloseUpLoaderBase* lock = Open(kLock);
    workshop.OnCloseUpCatcherAction("CATHCER_DOOR_CLICK", true);
    workshop.FlushQueues();
    EXPECT_EQ(Zuvo::GetSceneInt(kDoorState, 0), 5);
    EXPECT_TRUE(Enabled(kSecondPassage));
    EXPECT_FALSE(Enabled(kPassage));
    EXPECT_FALSE(lock->IsClosing());

    workshop.OnTimer(CH2_TolvarenWorkshop::kDoorUnlockedTimer);
    workshop.FlushQueues();
    EXPECT_TRUE(lock->IsClosing());
    EXPECT_TRUE(Enabled(kPassage));
    EXPECT_FALSE(Enabled("CATCHER_CU_DOOR"));

    // Half a second later the door swings open by itself and stays open, whatever the pointer does.
    Zuvo::VaoDoors* door = workshop.GetDoor();
    ASSERT_NE(door->animation, nullptr);
    Tick(49);
    EXPECT_FALSE(door->playing);
    EXPECT_EQ(door->frame, 0.0f);
    Tick(2);
    EXPECT_TRUE(door->playing);
    EXPECT_FALSE(door->reverse);
    Tick(kDoorFrames * 100 / kDoorFps);
    EXPECT_FALSE(door->playing);
    EXPECT_EQ(door->frame, static_cast<float>(kDoorFrames - 1));
    door->OnMouseLeave(door->GetClickZone());
    Tick(10);
    EXPECT_EQ(door->frame, static_cast<float>(kDoorFrames - 1));
}

// The glue taken after the ticket empties the box: its close-up closes and its opener goes off.
TEST_F(TolvarenWorkshopStateTest, TheGlueTakenLastEmptiesTheBox)
{
    CH2_TolvarenWorkshop& workshop = LoadWith({{{u"cardBoxState", 1}}, {u"TAKE_TICKET"}, {}, {}});
    CloseUpLoaderBase* box = Open(kCardBox);
    workshop.OnItemTaken(nullptr, u"CH2-GLUE");
    EXPECT_TRUE(Zuvo::GetSceneBool(u"TAKE_GLUE", false));
    EXPECT_TRUE(box->IsClosing());
    EXPECT_FALSE(Enabled("CATCHER_CU_CARDBOX"));
}

// The first way down hides the workshop at once and starts the video's cut-scene; once the video was
// seen there is none, and the workshop stays in sight until the scene changes.
TEST_F(TolvarenWorkshopStateTest, OnlyTheFirstWayDownShowsTheVideo)
{
    CH2_TolvarenWorkshop& first = LoadWith(DoorAt(5));
    first.OnCatcherAction(kPassage, true);
    EXPECT_NE(first.GetVideoCutScene(), nullptr);
    EXPECT_TRUE(first.hideObjects) << "the workshop goes out of sight with the click";

    CH2_TolvarenWorkshop& later = LoadWith({{{kDoorState, 5}}, {u"IS_VIDEO_PLAYED"}, {}, {}});
    later.OnCatcherAction(kPassage, true);
    EXPECT_EQ(later.GetVideoCutScene(), nullptr);
    EXPECT_FALSE(later.hideObjects);
}

// The video's end, or its skip, leads down with the workshop still out of sight: the cut-scene's
// closing leaves only the GUI layers drawn, and the movie holds its last frame, unfaded, until it
// lets its file go 0.3 s later.
TEST_F(TolvarenWorkshopStateTest, TheVideosEndLeadsDownWithoutShowingTheWorkshopAgain)
{
    CH2_TolvarenWorkshop& workshop = LoadWith(DoorAt(5));
    workshop.OnCatcherAction(kPassage, true);
    Tick(50);
    Zuvo::MovieObj* movie = workshop.FindMovieObj(kBasementMovie);
    ASSERT_NE(movie, nullptr);
    ASSERT_NE(movie->GetMovie(), nullptr) << "the video plays from the cut-scene's beginning";
    const auto shown = movie->color.alpha;

    workshop.OnMovieFinished(movie);
    for (int frame = 0; frame < 300 && workshop.GetVideoCutScene(); ++frame)
        Tick(1);
    ASSERT_EQ(workshop.GetVideoCutScene(), nullptr) << "the video's end closes the cut-scene";
    EXPECT_TRUE(workshop.hideObjects) << "the workshop is not shown again";

    Tick(25);
    EXPECT_NE(movie->GetMovie(), nullptr) << "the last frame stands";
    EXPECT_EQ(movie->color.alpha, shown) << "the movie does not fade";
    Tick(6);
    EXPECT_EQ(movie->GetMovie(), nullptr) << "released 0.3 s after the closing";
    for (int frame = 0; frame < 300 && !Zuvo::GetSceneBool(u"IS_VIDEO_PLAYED", false); ++frame)
        Tick(1);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_VIDEO_PLAYED", false));
    EXPECT_TRUE(workshop.hideObjects) << "out of sight until the basement comes";
}

} // namespace

} // namespace tolvaren_workshop_state_test
