// The palace hall rebuilt from its profile keys: each row loads the hall over a scene folder of its
// ids with some keys set, then checks which catchers take clicks and which pictures show; the safe's
// and the cannon's close-ups opened over their keys; then the safe dial's turning and release.

#include "app/ProfileVariables.h"
#include "locations/chapter2/CH2_PalaceHall.h"
#include "locations/chapter2/CH2_PalaceHallDial.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>
#include <vector>

namespace palace_hall_state_test {

namespace {

using Zuvo::CH2_PalaceHall;
using scenetest::LocationKeys;
using scenetest::ExpectInCloseUp;
using scenetest::LocationStateRow;

// The hall's scene id, given to the fixture along with the id of the scene next to it; the three
// close-up ids below are this id with a suffix.
constexpr char kKey[] = "CH2-PalaceHall";
constexpr char kSafe[] = "CH2-PalaceHall-SafeCU";
constexpr char kCannon[] = "CH2-PalaceHall-CannonCU";
constexpr char kEdict[] = "CH2-PalaceHall-RoyalEdictCU";
// Pictures inside the safe close-up that the tests look up directly: the dial handle, the glow
// whose alpha follows the dial's angle, and the first two latches, whose x and y show whether they
// have opened.
constexpr char kHandle[] = "CH2-PalaceHall-SafeCU_turned-programmer_f";
constexpr char kGlow[] = "CH2-PalaceHall-SafeCU_pin-active_f";
constexpr char kLatch1[] = "CH2-PalaceHall-SafeCU_lock-01-programmer-animation_f";
constexpr char kLatch2[] = "CH2-PalaceHall-SafeCU_lock-02-programmer-animation_f";

// Each test gets a fresh fixture, so the constructor writes the hall and its three close-ups every
// time; a test then writes its own keys and calls Load, and it may do that more than once.
class PalaceHallStateTest : public scenetest::LocationStateFixture<CH2_PalaceHall> {
protected:
    PalaceHallStateTest() : LocationStateFixture(kKey, "CH2-VersailleEntrance")
    {
        // Static, so each opener string is built once for the whole run; the element list keeps
        // only c_str pointers into these strings, and those pointers stay valid because the
        // strings never go away.
        static const std::string safe = scenetest::CloseUpOpener(kSafe);
        static const std::string cannon = scenetest::CloseUpOpener(kCannon);
        static const std::string edict = scenetest::CloseUpOpener(kEdict);
        // The hall's catchers come first; the third field of an element carries extra attributes:
        // empty for plain clicks, the opener for a close-up catcher, and the destination scene for
        // the teleport.
        std::vector<scenetest::LocationElement> hall{
            {"CatcherClick", "CATCHER_BLUE_PICTURE", ""},
            {"CatcherCloseUp", "CATCHER_SAFE_CU", safe.c_str()},
            {"CatcherCloseUp", "CATCHER_CANNON_CU", cannon.c_str()},
            {"CatcherCloseUp", "CATCHER_ROYAL_EDICT_CU", edict.c_str()},
            {"CatcherClick", "TELEPORT_CH2_LIBRARY_INFO", ""},
            {"CatcherTeleport", "TELEPORT_CH2_LIBRARY", " sceneId=\"CH2-Library\""},
        };
        // These are the hall's pictures that the rows check as shown or hidden; each is written
        // with no extra attributes.
        for (const char* picture :
             {"CH2-PalaceHall_picture-01_f", "CH2-PalaceHall_picture-02_f", "CH2-PalaceHall_picture-03_f",
              "CH2-PalaceHall_fuse-patch_f", "CH2-PalaceHall_letter-m-patch_f", "CH2-PalaceHall_coins-patch_f",
              "CH2-PalaceHall_without-fuse-patch_f", "CH2-PalaceHall_turn-without-fuse-patch_f",
              "CH2-PalaceHall_without-head-patch_f", "CH2-PalaceHall_turn-without-head-patch_f",
              "CH2-PalaceHall_rust-patch_f", "CH2-PalaceHall_cannon-patch_f", "CH2-PalaceHall_libruari-door_f",
              "CH2-PalaceHall_note-patch_f"})
            hall.push_back({"Picture", picture, ""});
        WriteLocation(hall);
        // The safe close-up holds its open catcher, the tool animation, the lock pictures and the
        // three pick-ups; the open-safe test reads mouseEnabled on those pick-ups.
        WriteCloseUp(kSafe, {{"CatcherClick", "CATCHER_OPEN_SAFE", ""},
                             {"VertexAnimObj", "OpenSafe_VAO", " animName=\"toolstep\""},
                             {"Picture", "CH2-PalaceHall-SafeCU_lock-safe_f", ""},
                             {"Picture", kLatch1, ""},
                             {"Picture", kLatch2, ""},
                             {"Picture", "CH2-PalaceHall-SafeCU_lock-03-programmer-animation_f", ""},
                             {"Picture", "CH2-PalaceHall-SafeCU_lock-patch-01_f", ""},
                             {"Picture", kGlow, ""},
                             {"Picture", kHandle, ""},
                             {"PickUpObj", "inv_CH2-COINS_o", ""},
                             {"PickUpObj", "inv_CH2-LETTER-M_o", ""},
                             {"PickUpObj", "inv_CH2-FUSE_o", ""}});
        // The cannon close-up holds its two catchers and the four pictures that the cannon test
        // checks against its keys.
        WriteCloseUp(kCannon, {{"CatcherClick", "CATCHER_ADD_ITEMS", ""},
                               {"CatcherClick", "CATCHER_TURN_CANNON", ""},
                               {"Picture", "CH2-PalaceHall-CannonCU_rust_f", ""},
                               {"Picture", "CH2-PalaceHall-CannonCU_without-turn_f", ""},
                               {"Picture", "CH2-PalaceHall-CannonCU_turn-particles-patch_f", ""},
                               {"Picture", "CH2-PalaceHall-CannonCU_without-fuse_f", ""}});
        // The edict close-up needs only its journal catcher, which the edict test expects to be
        // off once the note is added.
        WriteCloseUp(kEdict, {{"CatcherClick", "CATCHER_ADD_NOTE", ""}});
    }

    // The lookup searches whichever close-up is current, so a test must have opened the safe
    // first; the tests dereference the result at once, so they rely on the id being present in the
    // safe's folder.
    Zuvo::BaseGameObj* InSafe(const char* id) { return location->GetCurrentCloseUp()->FindObject(id); }
};

// Both picture clicks are set; the rows show that this is the state in which the safe's catcher
// starts taking clicks, so every safe key set below builds on it.
const LocationKeys kPictureAside{{}, {u"IsPictureFirstClick", u"IsPictureSecondClick"}, {}, {}};
// IsFirstLock counts the open latches, and 3 means all three are open, as in the dial tests;
// together with the trumpet and IS_4_PART_PLAIED this is what a release that opens the third latch
// leaves behind.
const LocationKeys kSafeOpen = With(kPictureAside, {{{u"IsFirstLock", 3}}, {u"IS_CH2_TRUMPET_ADDED", u"IS_4_PART_PLAIED"}, {}, {}});
// The four items added to the cannon, without IS_CH2_CANNON_TURNED; the cannon rows add the turn
// or the shot on top of this set with With.
const LocationKeys kCannonReady{
    {}, {u"IS_CH2_OILER_ADDED", u"IS_CH2_FUSE_ADDED", u"IS_CH2_GUNPOWDER_ADDED", u"IS_CH2_HEADSTATUE_ADDED"}, {}, {}};

// Each row holds a name, its keys, the catchers that must take clicks, the catchers that must not,
// the pictures shown and the pictures hidden; an empty group checks nothing. Each row carries its
// full key set, for example With(kSafeOpen, …), rather than building on the row before it.
const LocationStateRow kStates[] = {
    {"a first visit",
     {},
     {"CATCHER_BLUE_PICTURE", "CATCHER_CANNON_CU", "CATCHER_ROYAL_EDICT_CU", "TELEPORT_CH2_LIBRARY_INFO"},
     {"CATCHER_SAFE_CU", "TELEPORT_CH2_LIBRARY"},
     {"CH2-PalaceHall_picture-01_f", "CH2-PalaceHall_picture-02_f", "CH2-PalaceHall_picture-03_f",
      "CH2-PalaceHall_coins-patch_f", "CH2-PalaceHall_fuse-patch_f", "CH2-PalaceHall_rust-patch_f",
      "CH2-PalaceHall_libruari-door_f", "CH2-PalaceHall_note-patch_f", "CH2-PalaceHall_cannon-patch_f"},
     {}},
    {"the picture moved once",
     {{}, {u"IsPictureFirstClick"}, {}, {}},
     {"CATCHER_BLUE_PICTURE"},
     {"CATCHER_SAFE_CU"},
     {"CH2-PalaceHall_picture-02_f"},
     {"CH2-PalaceHall_picture-01_f"}},
    {"the picture aside: the safe is reachable",
     kPictureAside,
     {"CATCHER_SAFE_CU"},
     {"CATCHER_BLUE_PICTURE"},
     {"CH2-PalaceHall_picture-03_f"},
     {"CH2-PalaceHall_picture-01_f", "CH2-PalaceHall_picture-02_f"}},
    {"the safe open, coins and letter taken",
     With(kSafeOpen, {{}, {u"IsCoinsTaken", u"IsLetterTaken"}, {}, {}}),
     {"CATCHER_SAFE_CU"},
     {},
     {"CH2-PalaceHall_fuse-patch_f"},
     {"CH2-PalaceHall_picture-03_f", "CH2-PalaceHall_coins-patch_f", "CH2-PalaceHall_letter-m-patch_f"}},
    {"the safe emptied",
     With(kSafeOpen, {{}, {u"IsCoinsTaken", u"IsLetterTaken", u"IsFuseTaken"}, {}, {}}),
     {},
     {"CATCHER_SAFE_CU"},
     {},
     {"CH2-PalaceHall_fuse-patch_f"}},
    {"the cannon oiled and loaded, not turned",
     kCannonReady,
     {"CATCHER_CANNON_CU", "TELEPORT_CH2_LIBRARY_INFO"},
     {"TELEPORT_CH2_LIBRARY"},
     {"CH2-PalaceHall_cannon-patch_f", "CH2-PalaceHall_libruari-door_f"},
     {"CH2-PalaceHall_rust-patch_f", "CH2-PalaceHall_without-fuse-patch_f", "CH2-PalaceHall_without-head-patch_f",
      "CH2-PalaceHall_turn-without-head-patch_f"}},
    {"the cannon turned",
     With(kCannonReady, {{}, {u"IS_CH2_CANNON_TURNED"}, {}, {}}),
     {"CATCHER_CANNON_CU"},
     {},
     {},
     {"CH2-PalaceHall_cannon-patch_f"}},
    {"the shot seen: the passage replaces the barred door",
     With(kCannonReady, {{}, {u"IS_CH2_SMOLDERINGPIPE_ADDED", u"IS_CH2_CANNON_MOVIE_PLAIED"}, {}, {}}),
     {"TELEPORT_CH2_LIBRARY"},
     {"CATCHER_CANNON_CU", "TELEPORT_CH2_LIBRARY_INFO"},
     {"CH2-PalaceHall_turn-without-head-patch_f"},
     {"CH2-PalaceHall_libruari-door_f"}},
    {"half an edict: the note taken, not yet read",
     {{}, {u"IsNoteTaken"}, {}, {}},
     {"CATCHER_ROYAL_EDICT_CU"},
     {},
     {},
     {"CH2-PalaceHall_note-patch_f"}},
    {"the edict read and the note taken",
     {{}, {u"IS_NOTE_ADDED", u"IsNoteTaken"}, {}, {}},
     {},
     {"CATCHER_ROYAL_EDICT_CU"},
     {},
     {}},
};

TEST_F(PalaceHallStateTest, EachLoadShowsTheHallAsItsKeysSay)
{
    // Each row is loaded from its own keys and checked against the four groups it names.
    ExpectRows(kStates);
}

TEST_F(PalaceHallStateTest, TheSafeShowsTheTrumpetAndTheOpenedLatches)
{
    // The open places of the first and second latch, in the safe close-up's coordinates. With
    // latches at 1, latch 0 must sit exactly at (514, 295), while latch 1 must not sit at (512,
    // 359).
    const Zuvo::FPoint openPlaces[] = {{514, 295}, {512, 359}};
    for (int latches = 0; latches <= 2; ++latches) {
        SCOPED_TRACE(latches);
        // The trumpet is added but IS_4_PART_PLAIED is not, so for every latch count the safe
        // stays shut and CATCHER_OPEN_SAFE must refuse clicks.
        WriteKeys(With(kPictureAside, {{{u"IsFirstLock", latches}}, {u"IS_CH2_TRUMPET_ADDED"}, {}, {}}));
        Load();
        Zuvo::CloseUpLoaderBase& safe = *Open(kSafe);
        ExpectInCloseUp(safe, {{}, {"CATCHER_OPEN_SAFE"}, {"CH2-PalaceHall-SafeCU_lock-safe_f", kHandle}, {}});
        const char* latchIds[] = {kLatch1, kLatch2};
        for (int latch = 0; latch < 2; ++latch) {
            // Both coordinates are compared with ==, so an opened latch has to be placed exactly
            // at its open place when it loads, not just near it.
            const bool atOpenPlace = InSafe(latchIds[latch])->x == openPlaces[latch].x &&
                                     InSafe(latchIds[latch])->y == openPlaces[latch].y;
            EXPECT_EQ(atOpenPlace, latch < latches) << latchIds[latch];
        }
        // The dial always starts upright, and the glow dark.
        EXPECT_FLOAT_EQ(location->GetDialHandle()->rotation, 0.0f);
        EXPECT_EQ(InSafe(kGlow)->color.alpha, 0);
    }
}

TEST_F(PalaceHallStateTest, TheOpenSafeOffersTheCoinsAndLetterAndTheFuseOnlyUnderTheCoins)
{
    // With the picture aside but no trumpet, the safe can be reached but is not yet worked.
    WriteKeys(kPictureAside);
    Load();
    Open(kSafe);
    // Closed: nothing inside takes the pointer, and the trumpet is still wanted.
    ExpectInCloseUp(*location->GetCurrentCloseUp(), {{"CATCHER_OPEN_SAFE"}, {}, {}, {}});
    for (const char* id : {"inv_CH2-COINS_o", "inv_CH2-LETTER-M_o", "inv_CH2-FUSE_o"})
        EXPECT_FALSE(InSafe(id)->mouseEnabled) << id;

    // Reloading with kSafeOpen: the open catcher is off; the lock picture, the first latch and the
    // glow are hidden; and the dial handle stops taking the mouse.
    WriteKeys(kSafeOpen);
    Load();
    Open(kSafe);
    ExpectInCloseUp(*location->GetCurrentCloseUp(),
                    {{}, {"CATCHER_OPEN_SAFE"}, {}, {"CH2-PalaceHall-SafeCU_lock-safe_f", kLatch1, kGlow}});
    EXPECT_FALSE(location->GetDialHandle()->mouseEnabled);
    EXPECT_TRUE(InSafe("inv_CH2-COINS_o")->mouseEnabled);
    EXPECT_TRUE(InSafe("inv_CH2-LETTER-M_o")->mouseEnabled);
    // The fuse lies under the coins, so it takes no clicks while the coins are still in place.
    EXPECT_FALSE(InSafe("inv_CH2-FUSE_o")->mouseEnabled);

    // Taken, the coins stay out of the pointer's way, over the fuse.
    Zuvo::SetSceneBool(u"IsCoinsTaken", true);
    // Called directly so that the change to IsCoinsTaken shows without a new load; the test passes
    // zero and false.
    location->ApplySafeState(0.0f, false);
    EXPECT_TRUE(InSafe("inv_CH2-FUSE_o")->mouseEnabled);
    EXPECT_FALSE(InSafe("inv_CH2-COINS_o")->mouseEnabled);
    EXPECT_TRUE(InSafe("inv_CH2-LETTER-M_o")->mouseEnabled);
}

TEST_F(PalaceHallStateTest, TheCannonTurnsOnlyOnceOiledAndNotYetTurned)
{
    // One cannon state: its keys and what the cannon close-up must show, in the order enabled
    // catchers, disabled catchers, shown pictures, hidden pictures.
    struct Case {
        const char* name;
        LocationKeys keys;
        scenetest::LocationExpected inCloseUp;
    };
    // Rusty: only adding items works. Oiled: turning is offered and the rust is gone. Turned:
    // turning is off again and the particles show, so the cannon turns only once.
    const Case cases[] = {
        {"rusty", {}, {{"CATCHER_ADD_ITEMS"}, {"CATCHER_TURN_CANNON"}, {"CH2-PalaceHall-CannonCU_rust_f"},
                       {"CH2-PalaceHall-CannonCU_turn-particles-patch_f"}}},
        {"oiled", {{}, {u"IS_CH2_OILER_ADDED"}, {}, {}}, {{"CATCHER_TURN_CANNON"}, {}, {"CH2-PalaceHall-CannonCU_without-turn_f"},
                                                         {"CH2-PalaceHall-CannonCU_rust_f"}}},
        {"turned", {{}, {u"IS_CH2_OILER_ADDED", u"IS_CH2_CANNON_TURNED"}, {}, {}},
         {{}, {"CATCHER_TURN_CANNON"}, {"CH2-PalaceHall-CannonCU_turn-particles-patch_f"},
          {"CH2-PalaceHall-CannonCU_without-turn_f", "CH2-PalaceHall-CannonCU_without-fuse_f"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteKeys(c.keys);
        Load();
        // Each case writes its keys, loads again and opens the close-up fresh, so no case inherits
        // the state of the one before it.
        ExpectInCloseUp(*Open(kCannon), c.inCloseUp);
    }
}

TEST_F(PalaceHallStateTest, TheEdictGoesIntoTheJournalOnce)
{
    WriteKeys({{}, {u"IS_NOTE_ADDED"}, {}, {}});
    Load();
    // With IS_NOTE_ADDED, the edict's journal catcher is off inside the close-up, yet the hall's
    // catcher still opens the close-up for reading.
    ExpectInCloseUp(*Open(kEdict), {{}, {"CATCHER_ADD_NOTE"}, {}, {}});
    EXPECT_TRUE(Enabled("CATCHER_ROYAL_EDICT_CU"));
}

TEST(PalaceHallDialMath, AnglesWrapIntoOneTurnAndTheGlowFadesOverTwentyOneDegrees)
{
    using namespace Zuvo::palace;
    // WrapDegrees folds any angle into [0, 360): -30 gives 330, 360 gives 0, 725 gives 5 after two
    // whole turns, and 359.5 stays where it is.
    EXPECT_FLOAT_EQ(WrapDegrees(-30.0f), 330.0f);
    EXPECT_FLOAT_EQ(WrapDegrees(360.0f), 0.0f);
    EXPECT_FLOAT_EQ(WrapDegrees(725.0f), 5.0f);
    EXPECT_FLOAT_EQ(WrapDegrees(359.5f), 359.5f);
    // GlowAlpha(target, angle) is 255 on the target and falls to 0 at 21 degrees off. At 10.5
    // degrees off, half the fade, it gives 127. The angle 2 is 38 degrees from 324 even across
    // zero, so it gives 0.
    EXPECT_EQ(GlowAlpha(324.0f, 324.0f), 255);
    EXPECT_EQ(GlowAlpha(324.0f, 313.5f), 127);
    EXPECT_EQ(GlowAlpha(324.0f, 303.0f), 0);
    EXPECT_EQ(GlowAlpha(324.0f, 2.0f), 0);
    // LatchTarget picks the number for the next latch from how many latches are open: with one
    // open it aims at 110.2, the second number, and with all three open it returns its second
    // argument unchanged.
    EXPECT_FLOAT_EQ(LatchTarget(1, 50.0f), 110.2f);
    EXPECT_FLOAT_EQ(LatchTarget(3, 50.0f), 50.0f);
}

// Loads the hall with the picture aside and the trumpet added but no latch open, opens the safe,
// and keeps the dial's handle and its drag object for the tests.
class PalaceHallDialTest : public PalaceHallStateTest {
protected:
    PalaceHallDialTest()
    {
        WriteKeys(With(kPictureAside, {{}, {u"IS_CH2_TRUMPET_ADDED"}, {}, {}}));
        Load();
        Open(kSafe);
        handle = location->GetDialHandle();
        drag = location->GetDialDrag();
    }

    // A press on the handle at the offset from its centre, a drag to the other offset, and a release.
    void Turn(Zuvo::FPoint from, Zuvo::FPoint to, int releaseButton = 0)
    {
        // Offsets are added to the handle's position to give absolute points. The press goes to
        // the handle with button 0 and click count 1, the only press that starts a drag; the move
        // and the release go to the drag object.
        handle->OnMouseDown(handle, handle->x + from.x, handle->y + from.y, 0, 1);
        drag->OnMouseDrag(drag, handle->x + to.x, handle->y + to.y);
        drag->OnMouseUp(drag, handle->x + to.x, handle->y + to.y, releaseButton, 1);
    }

    CH2_PalaceHall::Handle* handle = nullptr;
    CH2_PalaceHall::FakeDragObj* drag = nullptr;
};

TEST_F(PalaceHallDialTest, DragsTurnClockwiseFromTheHandlesAngleAndAccumulate)
{
    ASSERT_NE(handle, nullptr);
    ASSERT_NE(drag, nullptr);
    // From straight up to the right: a quarter turn clockwise.
    Turn({0, -100}, {100, 0});
    // Angles run clockwise from straight up with y growing downward, so going from (0, -100) to
    // (100, 0) is a quarter turn, 90 degrees.
    EXPECT_NEAR(handle->rotation, 90.0f, 1e-3f);
    // From up to the left: a quarter back, from where the dial was left.
    Turn({0, -100}, {-100, 0});
    // The turn adds the pointer's change since the press to the angle the handle had at the press:
    // 90 - 90 gives 0.
    EXPECT_NEAR(handle->rotation, 0.0f, 1e-3f);
    Turn({0, -100}, {-100, 0});
    // Another quarter back from 0 wraps to 270 instead of going to -90.
    EXPECT_NEAR(handle->rotation, 270.0f, 1e-3f);
    EXPECT_FALSE(drag->IsActive());
    // 270 is not near any latch number, so the release ends the drag without opening a latch.
    EXPECT_EQ(Zuvo::GetSceneInt(u"IsFirstLock", 0), 0);
}

TEST_F(PalaceHallDialTest, OnlyALeftSingleClickOnTheHandleStartsADragAndOnlyTheLeftReleaseEndsIt)
{
    // Button 1 does not start a drag, and neither does a double click (count 2) with button 0.
    handle->OnMouseDown(handle, handle->x, handle->y - 100, 1, 1);
    EXPECT_FALSE(drag->IsActive());
    handle->OnMouseDown(handle, handle->x, handle->y - 100, 0, 2);
    EXPECT_FALSE(drag->IsActive());
    handle->OnMouseDown(handle, handle->x, handle->y - 100, 0, 1);
    EXPECT_TRUE(drag->IsActive());
    // A release with button 1 leaves the drag running; only the button 0 release ends it.
    drag->OnMouseUp(drag, handle->x, handle->y, 1, 1);
    EXPECT_TRUE(drag->IsActive());
    drag->OnMouseUp(drag, handle->x, handle->y, 0, 1);
    EXPECT_FALSE(drag->IsActive());
}

TEST_F(PalaceHallDialTest, APressOnTheCentreTurnsFromTheFirstMoveNotByAQuarter)
{
    handle->OnMouseDown(handle, handle->x, handle->y, 0, 1);
    // A press on the centre has no direction, so the first move sets the reference angle: moving
    // straight up turns nothing, and the later move to the right gives 90.
    drag->OnMouseDrag(drag, handle->x, handle->y - 100);
    EXPECT_NEAR(handle->rotation, 0.0f, 1e-3f);
    drag->OnMouseDrag(drag, handle->x + 100, handle->y);
    EXPECT_NEAR(handle->rotation, 90.0f, 1e-3f);
}

// A release opens the current latch strictly within 5 degrees of its number, without wrapping.
TEST_F(PalaceHallDialTest, AReleaseNearTheNumberOpensTheLatchesInTurn)
{
    struct Case {
        const char* name;
        int latchesBefore;
        float angle;
        int latchesAfter;
    };
    // The numbers are 324, 110.2 and 198.7. 319.1 is 4.9 below 324 and opens the first latch. 329
    // is exactly 5 above and does not, because the bound is strict. 2 counts as 322 away from 324,
    // because the distance does not wrap. With two latches open the target is 198.7, so 110.2 does
    // nothing there, while 203.6 opens the third latch.
    const Case cases[] = {
        {"4.9 below the first number", 0, 319.1f, 1},
        {"5 above the first number", 0, 329.0f, 0},
        {"359 is 35 from the first number", 0, 359.0f, 0},
        {"2 does not wrap onto the first number", 0, 2.0f, 0},
        {"on the second number", 1, 110.2f, 2},
        {"the second number for the third latch", 2, 110.2f, 2},
        {"4.9 above the third number", 2, 203.6f, 3},
        {"the safe already open", 3, 198.7f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both keys are reset on every case, so a latch opened by one case does not carry into the
        // next.
        Zuvo::SetSceneInt(u"IsFirstLock", c.latchesBefore);
        Zuvo::SetSceneBool(u"IS_4_PART_PLAIED", false);
        location->ReleaseDial(c.angle);
        EXPECT_EQ(Zuvo::GetSceneInt(u"IsFirstLock", 0), c.latchesAfter);
        // IS_4_PART_PLAIED is set only by the release that takes the count from 2 to 3.
        EXPECT_EQ(Zuvo::GetSceneBool(u"IS_4_PART_PLAIED", false), c.latchesBefore == 2 && c.latchesAfter == 3);
        // Clears any GUI layer a successful release left behind, so the next case starts with
        // none.
        location->SetGuiLayerCount(0);
    }
}

TEST_F(PalaceHallDialTest, TheGlowFollowsTheLatchAimedAtThePress)
{
    // Pressed with no latch open, the first number is aimed at: 324 is 36 to the left of straight up.
    Turn({0, -100}, {-58.7785f, -80.9017f});
    EXPECT_NEAR(handle->rotation, 324.0f, 1e-2f);
    EXPECT_EQ(Zuvo::GetSceneInt(u"IsFirstLock", 0), 1);
    // The release opened the latch and put the glow out; a drag now aims at the second number.
    EXPECT_EQ(InSafe(kGlow)->color.alpha, 0);
    handle->OnMouseDown(handle, handle->x, handle->y - 100, 0, 1);
    // A press straight up and a drag to the upper right turn the handle 45 degrees, from 324 to 9.
    // That is far from 110.2, so the glow stays below full.
    drag->OnMouseDrag(drag, handle->x + 100, handle->y - 100);
    EXPECT_LT(InSafe(kGlow)->color.alpha, 255);
    // The press saw one latch open, so the glow aims at the second number.
    EXPECT_EQ(location->GetLatchAtPress(), 1);
}

} // namespace

} // namespace palace_hall_state_test
