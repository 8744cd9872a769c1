// The tannery's saddle patches: the seat that brings them into view, a patch dragged until it snaps
// into its place or dropped to fly home, the reset button, the placed patches kept in the profile,
// the win and the skip.

#include "minigames/CH3_Tannery_Saddle_MG_TEMP.h"

#include "app/TextTools.h"
#include "scene/MotionCatcherTeleport.h"
#include "tests/minigames/MiniGameFixture.h"

#include <cmath>

namespace tannery_saddle_patches_test {

namespace {

using Zuvo::MiniGameSceneBase;
using Game = Zuvo::CH3_Tannery_Saddle_MG_TEMP;
using scenetest::LeaveRecorder;

// The patch pictures are 60 by 42, and a sixth of each, 10 across and 7 up and down, is the snap
// reach that the snap test probes at its edges.
constexpr float kPatchWidth = 60.0f;
constexpr float kPatchHeight = 42.0f;
// All four reset pictures share this centre, and the reset test points and clicks here; the light
// sits above the button, at y 258.
constexpr float kButtonX = 1150.0f;
constexpr float kButtonY = 300.0f;

// Patch number n lies loose in a row below the saddle, away from its home, and has its place in a
// grid on the saddle.
Game::Point LooseSpot(int number)
{
    // Numbers start at 1, so patch 1 lies at x 150 and patch 10 at x 1140, all on the row at y
    // 420, below the saddle grid.
    return {40.0f + 110.0f * static_cast<float>(number), 420.0f};
}
Game::Point PlaceSpot(int number)
{
    // There are five to a row, 100 apart: patch 1 sits at (440, 210), patch 5 at (840, 210), and
    // patch 6 starts the second row at (440, 310).
    return {440.0f + 100.0f * static_cast<float>((number - 1) % 5), 210.0f + 100.0f * static_cast<float>((number - 1) / 5)};
}
int NumberOfKey(int key)
{
    // Keys count the other way from numbers. With ten patches, key 0 is number 10, key 1 is number
    // 9, key 5 stays 5 and key 9 is number 1.
    return key == 0 ? Game::kPatchCount : Game::kPatchCount - key;
}

// Each patch gets a loose _z picture on the row and an _f picture at its place on the saddle, next
// to the saddle basis and the reset pictures.
std::vector<scenetest::MiniGameElement> SaddleElements()
{
    std::vector<scenetest::MiniGameElement> elements = {
        {"Picture", "CH3-Tannery-SaddleMG_basis_f", 640.0f, 260.0f, 560.0f, 220.0f, 20},
        {"Picture", "CH3-Tannery-SaddleMG_reset-button-not-push_f", kButtonX, kButtonY, 150.0f, 60.0f, 14},
        {"Picture", "CH3-Tannery-SaddleMG_reset-button-not-push-text_f", kButtonX, kButtonY, 110.0f, 30.0f, 13},
        {"Picture", "CH3-Tannery-SaddleMG_reset-button-base-text_f", kButtonX, kButtonY, 150.0f, 60.0f, 15},
        {"Picture", "CH3-Tannery-SaddleMG_reset-button-light_lm2", kButtonX, 258.0f, 150.0f, 14.0f, 12},
    };
    // The loop runs from 1 to kPatchCount inclusive, matching the 1-based numbers in the picture
    // ids, so piece-01 through piece-10.
    for (int number = 1; number <= Game::kPatchCount; ++number) {
        const Game::Point loose = LooseSpot(number);
        const Game::Point place = PlaceSpot(number);
        elements.push_back({"Picture", Zuvo::StrFormat("CH3-Tannery-SaddleMG_piece-%02d_z", number), loose.x, loose.y,
                            kPatchWidth, kPatchHeight, 8});
        elements.push_back({"Picture", Zuvo::StrFormat("CH3-Tannery-SaddleMG_piece-%02d_f", number), place.x, place.y,
                            kPatchWidth, kPatchHeight, 10});
    }
    return elements;
}

int StoredPatch(int key)
{
    // Profile names count from 1, so key 0 reads IS_ZAPLATKA1_SET. The -99 marks a value never
    // written, which keeps it apart from the -2 that the reset writes.
    return Zuvo::GetSceneInt(Zuvo::StrFormatW(u"IS_ZAPLATKA%d_SET", key + 1), -99);
}
int StoredCount()
{
    // The -99 again means the counter was never written, as before the first patch is placed.
    return Zuvo::GetSceneInt(u"IS_COUNTER", -99);
}

class TannerySaddlePatchesTest : public scenetest::MiniGameFixture<Game> {
protected:
    TannerySaddlePatchesTest() : MiniGameFixture(Game::kSceneKey, Game::kParentKey) { WriteGame(SaddleElements()); }

    Game& EnterPlaying()
    {
        // Storing the playing state before Enter opens the scene in play, with the patches shown
        // and no seat needed.
        Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kPlaying);
        return Enter();
    }
    Game::Zaplatka* Loose(int key) const { return game->GetLoosePatch(key); }
    Game::Zaplatka* Placed(int key) const { return game->GetPlacedPatch(key); }
    bool InputHeld() const { return game->GetGuiLayerCount() != 0; }
    // FindObject's result is used without a check, so the id must be one of the description's
    // elements.
    int Alpha(const char* id) const { return game->FindObject(id)->color.alpha; }
    // The scene passes on every other move: two moves make sure the pointer is seen there.
    void PointAt(float x, float y)
    {
        MoveTo(x, y);
        // The second move is one unit lower, so the scene's every-other-move filter passes at
        // least one of the two.
        MoveTo(x, y + 1.0f);
    }
    bool IsPlacedLook(int key) const
    {
        // A placed patch shows only its saddle picture: the loose one is invisible and no longer
        // takes the pointer.
        return Loose(key)->color.alpha == 0 && !Loose(key)->IsMouseEnabled() && Placed(key)->color.alpha == 255;
    }

    // The player presses the patch, drags it through the points and lets it go at the last one,
    // through the scene's hit test.
    void DragThrough(int key, const std::vector<Game::Point>& points)
    {
        // Every event follows a drawn frame, in the same order as real play.
        DrawnFrame();
        // Patch positions are in scene units, while the mouse calls take screen pixels, so each
        // point is converted and then truncated to int.
        const Zuvo::FPoint from = game->SceneToScreen(Loose(key)->x, Loose(key)->y, false);
        game->MouseMove(static_cast<int>(from.x), static_cast<int>(from.y));
        game->MouseDown(static_cast<int>(from.x), static_cast<int>(from.y), 0, 1);
        // Because this starts at the press point, an empty list releases the patch where it was
        // pressed.
        Zuvo::FPoint at = from;
        for (const Game::Point& point : points) {
            DrawnFrame();
            at = game->SceneToScreen(point.x, point.y, false);
            game->MouseDrag(static_cast<int>(at.x), static_cast<int>(at.y));
        }
        DrawnFrame();
        game->MouseUp(static_cast<int>(at.x), static_cast<int>(at.y), 0, 1);
        // Flushing here runs the effects the release queued before the caller checks any state.
        game->FlushQueues();
    }
    void PlaceByDrag(int key)
    {
        const Game::Zaplatka* place = Placed(key);
        // The drag ends on the place's own position, the centre of the snap reach.
        DragThrough(key, {{place->x, place->y}});
        // Fifteen frames let the placed patch's fade settle, so IsPlacedLook sees the final
        // alphas.
        Tick(15);
    }
};

TEST_F(TannerySaddlePatchesTest, TheSeatBringsTheSaddleAndItsPatchesIntoView)
{
    Enter();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kNotStarted);
    // Two frames after entering, the patches already exist but are all transparent until the seat
    // is given.
    Tick(2);
    for (int key = 0; key < Game::kPatchCount; ++key) {
        ASSERT_NE(Loose(key), nullptr) << key;
        ASSERT_NE(Placed(key), nullptr) << key;
        EXPECT_EQ(Loose(key)->color.alpha, 0) << key;
        EXPECT_EQ(Placed(key)->color.alpha, 0) << key;
        // The game sets layer 6 itself; the description's layer 8 for the loose pictures does not
        // survive.
        EXPECT_EQ(Loose(key)->layer, 6) << key;
    }
    // Each look answers to the patch's number as well; the scene still finds it by its element.
    for (const int number : {1, 9, 10}) {
        // PatchKey turns a number into a key, and the scene renames each picture to patch-N,
        // unpadded, keeping the element lookup working.
        const int key = Game::PatchKey(number);
        EXPECT_EQ(Loose(key)->GetId(), Zuvo::StrFormat("CH3-Tannery-SaddleMG_patch-%d_z", number));
        EXPECT_EQ(Placed(key)->GetId(), Zuvo::StrFormat("CH3-Tannery-SaddleMG_patch-%d_f", number));
        // The old padded element id still finds the same object as the key lookup.
        EXPECT_EQ(game->FindObject(Zuvo::StrFormat("CH3-Tannery-SaddleMG_piece-%02d_z", number)), Loose(key));
    }
    EXPECT_EQ(Alpha("CH3-Tannery-SaddleMG_basis_f"), 0);
    EXPECT_EQ(Alpha("CH3-Tannery-SaddleMG_reset-button-light_lm2"), 0);
    EXPECT_EQ(game->GetRulesText()->textKey, u"CH3_TANNERY_SADDLE_MG_DESCRIPTION");

    ClickAt(600.0f, 300.0f);
    EXPECT_EQ(Remark(), u"bb_there_is_an_item_missing_here");
    HoldItem(u"CH3-SADDLE");
    ClickAt(600.0f, 300.0f);
    EXPECT_EQ(Remark(), u"bb_you_must_try_something_else");
    EXPECT_EQ(HeldItem(), u"CH3-SADDLE");
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kNotStarted);
    game->GetInventory()->ReturnHeldItemNow();

    HoldItem(u"CH3-LEATHER-SEAT");
    ClickAt(600.0f, 300.0f);
    EXPECT_EQ(HeldItem(), u"NOTHING");
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kPlaying);
    // With 10 ms frames, 25 frames is halfway through the half-second fade and 55 is past its end.
    Tick(25);
    EXPECT_GT(Loose(0)->color.alpha, 0);
    EXPECT_LT(Loose(0)->color.alpha, 255) << "the patches fade in over half a second";
    Tick(30);
    for (int key = 0; key < Game::kPatchCount; ++key)
        EXPECT_EQ(Loose(key)->color.alpha, 255) << key;
    EXPECT_EQ(Alpha("CH3-Tannery-SaddleMG_basis_f"), 255);
    // Giving the seat uses it up; it leaves the inventory for good.
    EXPECT_FALSE(game->GetInventory()->HasItem(u"CH3-LEATHER-SEAT"));

    // The drop area is gone: the patches take the pointer.
    PlaceByDrag(4);
    EXPECT_TRUE(IsPlacedLook(4));
}

TEST_F(TannerySaddlePatchesTest, APatchSnapsInWithinASixthOfItsPlace)
{
    struct Case {
        float dx, dy;
        bool snaps;
    };
    // The places are 60 x 42: a reach of 10 across and 7 up and down, both ends included.
    const Case cases[] = {
        {0.0f, 0.0f, true},   {10.0f, 0.0f, true},   {-10.0f, 7.0f, true}, {0.0f, -7.0f, true},
        {10.5f, 0.0f, false}, {-10.5f, 0.0f, false}, {0.0f, 7.5f, false},  {12.0f, -9.0f, false},
    };
    for (const Case& c : cases) {
        // Clearing the profile and entering again keeps a snap stored by an earlier case from
        // carrying into the next.
        Zuvo::Profile::GetInstance()->Clear();
        EnterPlaying();
        constexpr int kKey = 3;
        Press(Loose(kKey));
        EXPECT_TRUE(InputHeld());
        EXPECT_TRUE(Loose(kKey)->glow);
        Game::Background* cover = game->GetBackground();
        // These calls go straight to the background's handlers in scene units, skipping the hit
        // test, so the offsets from the place are exact.
        cover->OnMouseDrag(cover, Placed(kKey)->x + c.dx, Placed(kKey)->y + c.dy);
        // A carried patch is raised to layer 1 and dropped back to layer 2 on release, whether or
        // not it snapped.
        EXPECT_EQ(Loose(kKey)->layer, 1);
        EXPECT_EQ(Loose(kKey)->x, Placed(kKey)->x + c.dx);
        // The snap is stored during the drag, before any release.
        EXPECT_EQ(StoredPatch(kKey), c.snaps ? kKey : -99) << c.dx << " " << c.dy;
        cover->OnMouseUp(cover, Placed(kKey)->x + c.dx, Placed(kKey)->y + c.dy, 0, 1);
        Tick(15);
        EXPECT_FALSE(InputHeld());
        EXPECT_FALSE(Loose(kKey)->glow);
        EXPECT_EQ(Loose(kKey)->layer, 2);
        EXPECT_EQ(IsPlacedLook(kKey), c.snaps) << c.dx << " " << c.dy;
        EXPECT_EQ(game->GetPlacedCount(), c.snaps ? 1 : 0);
        EXPECT_EQ(StoredCount(), c.snaps ? 1 : -99);
    }
}

TEST_F(TannerySaddlePatchesTest, APatchThatTouchedItsPlaceIsPlacedWhereverItIsReleased)
{
    EnterPlaying();
    const Game::Zaplatka* place = Placed(7);
    // The drag crosses the place 5 units off midway, then ends far from it at (1000, 600).
    DragThrough(7, {{200.0f, 200.0f}, {place->x + 5.0f, place->y}, {1000.0f, 600.0f}});
    EXPECT_EQ(StoredPatch(7), 7);
    EXPECT_EQ(StoredCount(), 1);
    EXPECT_FALSE(InputHeld());
    Tick(20);
    EXPECT_TRUE(IsPlacedLook(7));
    // A placed patch stays where it was released; only its look switches to the saddle picture.
    EXPECT_NEAR(Loose(7)->x, 1000.0f, 1.0f) << "a placed patch does not fly home";
    // Only the patch that touched it: the others stay loose.
    for (int key = 0; key < Game::kPatchCount; ++key)
        EXPECT_EQ(StoredPatch(key), key == 7 ? 7 : -99) << key;
}

TEST_F(TannerySaddlePatchesTest, APatchReleasedAwayFliesHomeAndARightPressDoesNothing)
{
    EnterPlaying();
    constexpr int kKey = 5;
    const Game::Point home = Game::kHomes[kKey];
    EXPECT_EQ(Loose(kKey)->x, LooseSpot(NumberOfKey(kKey)).x) << "a patch starts where its description puts it";

    // Button 1 is the right button; the press neither holds the input nor lights the patch.
    Press(Loose(kKey), 1);
    EXPECT_FALSE(InputHeld());
    EXPECT_FALSE(Loose(kKey)->glow);

    DragThrough(kKey, {{700.0f, 100.0f}});
    EXPECT_FALSE(InputHeld());
    // The distance is measured to the game's own home table, not to the description's row.
    const auto distanceHome = [&] { return std::hypot(Loose(kKey)->x - home.x, Loose(kKey)->y - home.y); };
    const float start = distanceHome();
    Tick(10);
    // Ten frames close about 65 units, so a dropped patch flies 6.5 units per 10 ms frame.
    EXPECT_NEAR(start - distanceHome(), 65.0f, 7.0f) << "6.5 units per 10 ms";
    Tick(200);
    EXPECT_NEAR(Loose(kKey)->x, home.x, 0.5f);
    EXPECT_NEAR(Loose(kKey)->y, home.y, 0.5f);
    EXPECT_EQ(StoredPatch(kKey), -99);
    EXPECT_EQ(game->GetPlacedCount(), 0);

    // From home it is dragged again like any loose patch.
    PlaceByDrag(kKey);
    EXPECT_TRUE(IsPlacedLook(kKey));
}

TEST_F(TannerySaddlePatchesTest, AReleaseAtTheBottomEdgeEndsTheDrag)
{
    EnterPlaying();
    // A release at y 740, near the bottom of the scene, must still end the drag and send the patch
    // home.
    DragThrough(2, {{600.0f, 740.0f}});
    EXPECT_FALSE(InputHeld()) << "the input must not stay held";
    EXPECT_FALSE(Loose(2)->glow);
    Tick(300);
    EXPECT_NEAR(Loose(2)->x, Game::kHomes[2].x, 0.5f);
    PlaceByDrag(2);
    EXPECT_TRUE(IsPlacedLook(2));
}

TEST_F(TannerySaddlePatchesTest, TheResetAnswersOnlyOnceAPatchIsPlaced)
{
    EnterPlaying();
    Game::Button* button = game->GetResetButton();
    ASSERT_NE(button, nullptr);
    // Before any patch is placed, pointing leaves the light dark, and the click changes neither
    // the button's look nor anything stored.
    PointAt(kButtonX, kButtonY);
    EXPECT_EQ(Alpha("CH3-Tannery-SaddleMG_reset-button-light_lm2"), 0);
    ClickAt(kButtonX, kButtonY);
    EXPECT_EQ(Alpha("CH3-Tannery-SaddleMG_reset-button-not-push_f"), 255);
    EXPECT_EQ(StoredPatch(0), -99) << "no reset before the first patch";
    EXPECT_EQ(StoredCount(), -99);

    PlaceByDrag(0);
    PlaceByDrag(6);
    // Moving away first makes the return to the button a fresh entry that the hover can answer.
    PointAt(600.0f, 600.0f);
    PointAt(kButtonX, kButtonY);
    EXPECT_EQ(Alpha("CH3-Tannery-SaddleMG_reset-button-light_lm2"), 255);

    // The press alone swaps in the pushed look; the reset itself waits for the release.
    Press(button);
    EXPECT_EQ(Alpha("CH3-Tannery-SaddleMG_reset-button-not-push_f"), 0);
    EXPECT_EQ(Alpha("CH3-Tannery-SaddleMG_reset-button-not-push-text_f"), 0);
    EXPECT_EQ(Alpha("CH3-Tannery-SaddleMG_reset-button-base-text_f"), 255);
    button->OnMouseUp(button, kButtonX, kButtonY, 0, 1);
    game->FlushQueues();
    EXPECT_EQ(Alpha("CH3-Tannery-SaddleMG_reset-button-not-push_f"), 255);
    EXPECT_EQ(Alpha("CH3-Tannery-SaddleMG_reset-button-not-push-text_f"), 255);
    EXPECT_EQ(Alpha("CH3-Tannery-SaddleMG_reset-button-base-text_f"), 0);
    EXPECT_EQ(Alpha("CH3-Tannery-SaddleMG_reset-button-light_lm2"), 0) << "the light goes out with the reset";

    for (int key = 0; key < Game::kPatchCount; ++key) {
        // After a reset, each patch's stored value is -2, not the never-written -99.
        EXPECT_EQ(StoredPatch(key), -2) << key;
        EXPECT_EQ(Loose(key)->color.alpha, 255) << key;
        EXPECT_TRUE(Loose(key)->IsMouseEnabled()) << key;
        EXPECT_EQ(Placed(key)->color.alpha, 0) << key;
    }
    EXPECT_EQ(StoredCount(), 0);
    EXPECT_EQ(game->GetPlacedCount(), 0);
    // 7.5 units per 10 ms, home from the place and from the description's row alike.
    const float fromPlace = std::hypot(Loose(0)->x - Game::kHomes[0].x, Loose(0)->y - Game::kHomes[0].y);
    Tick(10);
    // Reset patches fly faster than dropped ones, about 75 units in ten frames.
    EXPECT_NEAR(fromPlace - std::hypot(Loose(0)->x - Game::kHomes[0].x, Loose(0)->y - Game::kHomes[0].y), 75.0f, 8.0f);
    Tick(200);
    for (int key = 0; key < Game::kPatchCount; ++key) {
        EXPECT_NEAR(Loose(key)->x, Game::kHomes[key].x, 0.5f) << key;
        EXPECT_NEAR(Loose(key)->y, Game::kHomes[key].y, 0.5f) << key;
    }

    // Reset, the button is idle again until the next patch is placed.
    PointAt(600.0f, 600.0f);
    // After a reset nothing is placed, so the hover light stays off again.
    PointAt(kButtonX, kButtonY);
    EXPECT_EQ(Alpha("CH3-Tannery-SaddleMG_reset-button-light_lm2"), 0);
    PlaceByDrag(0);
    EXPECT_TRUE(IsPlacedLook(0));
    EXPECT_EQ(StoredCount(), 1);
}

TEST_F(TannerySaddlePatchesTest, PlacedPatchesComeBackPlacedAndTheRestLoose)
{
    EnterPlaying();
    PlaceByDrag(1);
    PlaceByDrag(8);
    // Entering again rebuilds the scene from the profile alone.
    Enter();
    EXPECT_EQ(game->GetPlacedCount(), 2);
    Tick(15);
    for (int key = 0; key < Game::kPatchCount; ++key) {
        const bool placed = key == 1 || key == 8;
        EXPECT_EQ(IsPlacedLook(key), placed) << key;
        if (!placed) {
            EXPECT_EQ(Loose(key)->color.alpha, 255) << key;
            // Loose patches are restored to their description spots, not to where they were last
            // dropped.
            EXPECT_EQ(Loose(key)->x, LooseSpot(NumberOfKey(key)).x) << key;
        }
    }
    // A placed patch takes no press: the one beneath it in the scene is not disturbed either.
    ClickAt(Placed(1)->x, Placed(1)->y);
    // Clicking a placed patch must not start a drag on it or on the loose patch underneath.
    EXPECT_FALSE(InputHeld());
}

TEST_F(TannerySaddlePatchesTest, StoredValuesThatDisagreeStillLeaveAWinnableGame)
{
    // Patch 0 holds another patch's key; patch 9 is placed; the count was left at 7.
    Zuvo::SetSceneInt(u"IS_ZAPLATKA1_SET", 4);
    // A key's stored value counts only if it equals that key: key 0 holding 4 stays loose, while
    // key 9 holding 9 is placed.
    Zuvo::SetSceneInt(u"IS_ZAPLATKA10_SET", 9);
    Zuvo::SetSceneInt(u"IS_COUNTER", 7);
    EnterPlaying();
    Tick(15);
    EXPECT_FALSE(IsPlacedLook(0));
    EXPECT_TRUE(IsPlacedLook(9));
    // The stored 7 is ignored; the count is rebuilt as the single patch shown placed.
    EXPECT_EQ(game->GetPlacedCount(), 1) << "the count is that of the patches shown placed";
    for (int key = 0; key < 8; ++key)
        PlaceByDrag(key);
    // One restored patch plus eight dragged makes 9 stored, one short of the win.
    EXPECT_EQ(StoredCount(), 9);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    PlaceByDrag(8);
    // Key 8 is the last loose patch, and it brings the count to ten.
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
}

TEST_F(TannerySaddlePatchesTest, TheTenthPatchWinsAndTheGameLeaves)
{
    EnterPlaying();
    const LeaveRecorder& leave = RecordLeaving();
    for (int key = 0; key < Game::kPatchCount - 1; ++key)
        PlaceByDrag(key);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(StoredCount(), 9);
    for (int key = 0; key < Game::kPatchCount - 1; ++key)
        EXPECT_EQ(StoredPatch(key), key) << key;

    const Game::Zaplatka* place = Placed(9);
    DragThrough(9, {{place->x, place->y}});
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kSolved);
    // On the win the input stays held until the scene leaves.
    EXPECT_TRUE(InputHeld());
    EXPECT_EQ(game->GetPlacedCount(), 10);
    // A drag and a release while the game leaves count nothing more.
    ClickAt(300.0f, 300.0f);
    // A click after the win changes nothing; the count stays at ten.
    EXPECT_EQ(game->GetPlacedCount(), 10);
    ExpectLeavesAfter(leave, 15, 10);

    // Solved, the game sends the player straight back.
    ExpectEnteredGameLeaves(25, [&] {
        EXPECT_TRUE(InputHeld());
    });
}

TEST_F(TannerySaddlePatchesTest, ASkipSpinsEveryPatchIntoItsPlaceAndLeaves)
{
    EnterPlaying();
    PlaceByDrag(2);
    const LeaveRecorder& leave = RecordLeaving();
    // The skip comes with patch 2 already placed, and it spins every patch, placed or loose, into
    // its place.
    game->Skip();
    game->FlushQueues();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    EXPECT_TRUE(InputHeld());
    for (int key = 0; key < Game::kPatchCount; ++key) {
        EXPECT_TRUE(Loose(key)->glow) << key;
        EXPECT_FALSE(Loose(key)->IsMouseEnabled()) << key;
    }
    // The background stops taking the pointer too, so no drag can start during the skip.
    EXPECT_FALSE(game->GetBackground()->IsMouseEnabled());
    // After 1 s of the 2.5 s spin, the rotation is between 0 and a full turn.
    Tick(100);
    EXPECT_GT(Loose(0)->rotation, 0.0f);
    EXPECT_LT(Loose(0)->rotation, 360.0f) << "the spin lasts 2.5 s";
    // At 1.6 s the glow, which lasts 1.5 s, is over.
    Tick(60);
    EXPECT_FALSE(Loose(0)->glow) << "the glow ends after 1.5 s";
    // At 2.6 s the spin is done: each patch sits on its place, turned a whole number of turns.
    Tick(100);
    for (int key = 0; key < Game::kPatchCount; ++key) {
        EXPECT_NEAR(Loose(key)->x, Placed(key)->x, 0.5f) << key;
        EXPECT_NEAR(Loose(key)->y, Placed(key)->y, 0.5f) << key;
        EXPECT_NEAR(std::fmod(Loose(key)->rotation, 360.0f), 0.0f, 0.5f) << key;
    }
    // At 3.15 s the scene has not left yet; it leaves at 3.2 s, which the next 10 frames pass.
    Tick(55);
    EXPECT_EQ(leave.count, 0) << "3.2 s after the skip";
    Tick(10);
    EXPECT_EQ(leave.count, 1);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kSolved);
}

} // namespace

} // namespace tannery_saddle_patches_test
