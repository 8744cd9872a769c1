// The bone-chain figures at the Versailles gate: the clue that lets the game start, bones clicked
// round their angles with the bones hanging on them following, the profile that keeps them, the
// clue page that holds the figures while it is open, the win that leads back to the quarter and the
// skip.

#include "minigames/CH1_NobleQuarter_VersailleMiniGameV2.h"

#include "app/TextTools.h"
#include "objects/VertexAnimObj.h"
#include "objects/VertexAnimationManager.h"
#include "scene/MotionCatcher.h"
#include "scene/MotionCatcherTeleport.h"
#include "tests/minigames/MiniGameFixture.h"
#include "tests/objects/VertexAnimationTestFiles.h"

#include <string>
#include <vector>

namespace versaille_bones_test {

namespace {

using Zuvo::MiniGameSceneBase;
using Game = Zuvo::CH1_NobleQuarter_VersailleMiniGameV2;
using Bone = Game::BoneObj;

// Set true before entering, this lets the game go straight into play with the clue page showing.
// Left false, the game stays unstarted, the drop area answers clicks on the bones, and no item
// starts it.
constexpr char16_t kClueSeen[] = u"IS_ANTOINETTEHOUSE_HINT_SEEN";

// Both indices count from 0 here, as GetBone and the saved key take them. Only the element ids in
// the description count from 1.
struct BoneAt {
    int figure;
    int bone;
};

// Every bone with its start state, as the player finds it.
struct StartOf {
    BoneAt at;
    // The index of the bone's current angle. 0 is the first angle, which every bone must reach for
    // the win, so a bone at 2 needs one click and a bone at 1 needs two.
    int start;
};
// The order matters, because the joint tables in BoneElements are read by the same index. Six
// bones start at 2 and three at 1, so solving takes 6 × 1 + 3 × 2 = 12 clicks, the number the
// winning test counts.
constexpr StartOf kStarts[] = {
    {{0, 0}, 2}, {{0, 1}, 0}, {{0, 2}, 0}, {{0, 3}, 0}, {{0, 4}, 2}, {{1, 0}, 2}, {{1, 1}, 0}, {{2, 0}, 2},
    {{2, 1}, 1}, {{2, 2}, 0}, {{3, 0}, 1}, {{3, 1}, 0}, {{4, 0}, 2}, {{5, 0}, 2}, {{5, 1}, 0}, {{5, 2}, 1},
};

// The clue page plays 4 frames at 10 a second; this many 10 ms frames see it through.
constexpr int kCluePageFrames = 50;
// Frames of 10 ms that a click needs before its turn has settled. By then the input is released
// and the new state is in the profile; checked any sooner, the stored value would still be the old
// one.
constexpr int kSettleFrames = 31;

// The figures' description: each bone a bar hanging from its joint, numbered 1-based in its id, and
// the two zones of the clue page.
std::vector<scenetest::MiniGameElement> BoneElements()
{
    // The background picture first, then the two catchers of the clue page: the corner that opens
    // it, and the larger area over the page that closes it.
    std::vector<scenetest::MiniGameElement> elements = {
        {"Picture", "CH1-NobleQuarter-VersailleEntranceMG_part_a", 640.0f, 330.0f, 1100.0f, 500.0f, 30},
        {"CatcherClick", "CATHCER_HINT", 1180.0f, 90.0f, 120.0f, 90.0f, 2},
        {"CatcherClick", "CATHCER_HINT_CLOSE", 640.0f, 330.0f, 500.0f, 360.0f, 1},
    };
    // Joint positions, one per kStarts entry in the same order. Each bone's element is centred 34
    // below its joint, so bone (2,1), the ninth entry, gets joint 457, 307 and centre 457, 341,
    // the values the first test checks.
    const float jointX[] = {154, 156, 311, 314, 248, 351, 350, 441, 457, 433, 690, 686, 762, 994, 998, 884};
    const float jointY[] = {282, 230, 187, 266, 445, 259, 183, 402, 307, 322, 183, 250, 168, 249, 187, 234};
    // For {2, 1} the id built ends in "man-3-bone-2_f", since figure and bone each gain 1 on the
    // way into the name.
    for (size_t i = 0; i < std::size(kStarts); ++i) {
        const BoneAt at = kStarts[i].at;
        elements.push_back({"Picture",
                            "CH1-NobleQuarter-VersailleEntranceMG_man-" + std::to_string(at.figure + 1) + "-bone-" +
                                std::to_string(at.bone + 1) + "_f",
                            jointX[i], jointY[i] + 34.0f, 20.0f, 80.0f, 10});
    }
    return elements;
}

class VersailleBonesTest : public scenetest::MiniGameFixture<Game> {
protected:
    // Besides the description, the clue page gets its "MgHint" animation source compiled into the
    // scene's VAO folder, with 4 frames at 10 a second to match kCluePageFrames, and a 4 by 4
    // texture written next to it.
    VersailleBonesTest() : MiniGameFixture(Game::kSceneKey, Game::kParentKey)
    {
        WriteGame(BoneElements());
        vaotest::CompileSource(program, std::string("Res/Scenes/") + Game::kSceneKey + "/VAO", "MgHint",
                               vaotest::MarkerSource(4, 10, [](int) { return -1500; }));
        vaotest::WritePicture(program, std::string("Res/Scenes/") + Game::kSceneKey + "/VAO/textures/mark.png", 4, 4,
                              KImage::pixel(200, 0, 0, 255));
    }

    Game& EnterPlaying()
    {
        // The flag is read while entering, so it must be set before Enter, not after.
        Zuvo::SetGlobalBool(kClueSeen, true);
        return Enter();
    }
    // Looked up afresh on each call from the game entered last, so no bone pointer is carried
    // across an Enter.
    Bone* B(BoneAt at) const { return game->GetBone(at.figure, at.bone); }
    // A player's click on the bone, and the turn left to settle.
    void Click(BoneAt at)
    {
        // Press reaches the bone directly, past the scene's hit testing, so no catcher or drop
        // area can take it; ClickOn goes through the scene instead.
        Press(B(at));
        Tick(kSettleFrames);
    }
    static int Stored(BoneAt at)
    {
        // The saved key uses the 0-based indices padded to three digits, so bone (5,1) is stored
        // as "Obj-005-001". The default of -100 is no state, so an unwritten key cannot pass for
        // one.
        return Zuvo::GetSceneInt(Zuvo::StrFormatW(u"Obj-%03d-%03d", at.figure, at.bone), -100);
    }
    static void Store(BoneAt at, int state)
    {
        // Used before Enter to set up a profile as if a game had been left in play.
        Zuvo::SetSceneInt(Zuvo::StrFormatW(u"Obj-%03d-%03d", at.figure, at.bone), state);
    }
    // A player's click where the bone is drawn, turned about its joint.
    void ClickOn(BoneAt at)
    {
        // The point the bone's local origin reaches once turned. A click there goes through the
        // scene's hit testing, so the drop area or the clue page may take it before the bone does.
        const Zuvo::FPoint centre = B(at)->LocalToWorld(0.0f, 0.0f);
        ClickAt(centre.x, centre.y);
    }
    // Any layer the game keeps open counts as held input; zero layers means the player is free to
    // click.
    bool InputHeld() const { return game->GetGuiLayerCount() != 0; }
    // Closed, the page's corner opens it; open, the page closes where it is clicked.
    void ExpectCluePage(bool open) const
    {
        // Exactly one of the two catchers takes the mouse at any time, so a page state where both
        // or neither answer fails here.
        EXPECT_EQ(game->FindMotionCatcher("CATHCER_HINT")->IsMouseEnabled(), !open);
        EXPECT_EQ(game->FindMotionCatcher("CATHCER_HINT_CLOSE")->IsMouseEnabled(), open);
    }

    // Members are built before the constructor body runs, so the manager already exists when the
    // clue-page animation is compiled, and it lasts until the test ends.
    Zuvo::VertexAnimationManager manager;
};

TEST_F(VersailleBonesTest, TheFiguresAreBuiltFromTheTableAndChainedAsTheyHang)
{
    Enter();
    // Bones per figure, 16 in all, one for each kStarts entry.
    const std::vector<size_t> boneCounts = {5, 2, 3, 2, 1, 3};
    ASSERT_EQ(game->GetFigures().size(), boneCounts.size());
    for (size_t figure = 0; figure < boneCounts.size(); ++figure)
        EXPECT_EQ(game->GetFigures()[figure]->bones.size(), boneCounts[figure]) << figure;

    // (figure, parent, child); every other bone hangs on nothing.
    const int chains[][3] = {{0, 1, 0}, {0, 2, 3}, {1, 1, 0}, {2, 2, 0}, {3, 0, 1}, {5, 1, 0}};
    // Counting every bone that has a parent proves the six chains listed are the only ones.
    int hanging = 0;
    for (const auto& chain : chains) {
        // Each link is checked from both ends, so a child that names the wrong parent fails even
        // when the parent names the right child.
        EXPECT_EQ(B({chain[0], chain[1]})->childBone, B({chain[0], chain[2]})) << chain[0];
        EXPECT_EQ(B({chain[0], chain[2]})->parentBone, B({chain[0], chain[1]})) << chain[0];
    }
    for (const StartOf& start : kStarts)
        hanging += B(start.at)->parentBone != nullptr;
    EXPECT_EQ(hanging, 6);

    // The element numbered 2 of the third figure dresses its second bone.
    EXPECT_FLOAT_EQ(B({2, 1})->x, 457.0f);
    // The ninth joint of the tables: y 307 plus the 34 the description adds.
    EXPECT_FLOAT_EQ(B({2, 1})->y, 341.0f);
}

TEST_F(VersailleBonesTest, WithoutTheClueTheFiguresWaitAtTheirStartAndNoItemStartsThem)
{
    Enter();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kNotStarted);
    EXPECT_FALSE(game->GetCluePage()->visible);
    for (const StartOf& start : kStarts) {
        EXPECT_EQ(B(start.at)->state, start.start);
        EXPECT_EQ(Stored(start.at), start.start);
        // Bone (3,1) hangs on (3,0), which starts at angle 1, yet it still shows only its own
        // angle here.
        EXPECT_FLOAT_EQ(B(start.at)->rotation, B(start.at)->Angle(start.start)) << "no parent offset at the start";
    }

    // Goes through the scene, so the drop area lying over the board answers first.
    ClickOn({4, 0});
    EXPECT_EQ(Remark(), u"bb_I_can't_start_game_without_clue");
    EXPECT_EQ(B({4, 0})->state, 2) << "the drop area took the click";

    // Cleared so the next remark check sees only what the item click leaves.
    Zuvo::HoMsg::GetInstance()->GetText()->textKey.clear();
    HoldItem(u"CH1-FIGURE");
    // An item is refused without a remark and stays in the hand.
    ClickAt(640.0f, 300.0f);
    EXPECT_EQ(Remark(), u"");
    EXPECT_EQ(HeldItem(), u"CH1-FIGURE");
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kNotStarted);
}

TEST_F(VersailleBonesTest, WithTheClueTheGameStartsAtOnce)
{
    EnterPlaying();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kPlaying);
    EXPECT_TRUE(game->GetCluePage()->visible);
    // The same click that was refused before the clue now reaches the bone, whose state wraps from
    // 2 to 0.
    ClickOn({4, 0});
    EXPECT_EQ(B({4, 0})->state, 0) << "the click reached the bone";
}

TEST_F(VersailleBonesTest, AClickStepsTheBoneRoundItsAnglesWithTheInputHeldUntilItSettles)
{
    EnterPlaying();
    const BoneAt lone{4, 0}; // angles 0, -20, 30, starting at 2
    // The state advances and wraps at once, from 2 to 0, while the stored value and the release of
    // the input wait for the turn to settle.
    Press(B(lone));
    EXPECT_EQ(B(lone)->state, 0);
    EXPECT_TRUE(InputHeld());
    EXPECT_EQ(Stored(lone), 2) << "saved once the turn has settled";
    Tick(kSettleFrames);
    EXPECT_FALSE(InputHeld());
    EXPECT_EQ(Stored(lone), 0);
    EXPECT_FLOAT_EQ(B(lone)->rotation, 0.0f);

    // Each click moves one angle on: 0 to -20, then to 30, then back to 0.
    Click(lone);
    EXPECT_FLOAT_EQ(B(lone)->rotation, -20.0f);
    Click(lone);
    EXPECT_FLOAT_EQ(B(lone)->rotation, 30.0f);
    Click(lone);
    EXPECT_EQ(B(lone)->state, 0) << "three clicks bring it back";
    EXPECT_FLOAT_EQ(B(lone)->rotation, 0.0f);

    // Button 1 and a click count of 2 are passed with the press; neither changes the state.
    Press(B(lone), 1);
    Press(B(lone), 0, 2);
    EXPECT_EQ(B(lone)->state, 0) << "right presses and double clicks do nothing";
}

TEST_F(VersailleBonesTest, ABoneUnderThePointerGlowsWithTheWorkCursor)
{
    EnterPlaying();
    const Zuvo::FPoint centre = B({4, 0})->LocalToWorld(0.0f, 0.0f);
    // The scene answers the second move of the pointer.
    MoveTo(centre.x, centre.y);
    MoveTo(centre.x, centre.y + 1.0f);
    EXPECT_TRUE(B({4, 0})->glow);
    EXPECT_EQ(game->GetCursorId(), u"ANIM_CURSOR_WORK");
    // Two moves again, away from every bone, to see the glow and the cursor go.
    MoveTo(640.0f, 500.0f);
    MoveTo(650.0f, 500.0f);
    EXPECT_FALSE(B({4, 0})->glow);
    EXPECT_EQ(game->GetCursorId(), u"ANIM_CURSOR_ARROW");
}

TEST_F(VersailleBonesTest, ABoneCarriesTheBoneHangingOnItExceptAtItsFirstAngle)
{
    EnterPlaying();
    const BoneAt parent{0, 1}; // angles -80, -30, -40, at 0
    const BoneAt child{0, 0};  // angles -21, -67, -117, at 2
    // Taken before any click, so the child's joint can later be compared with where it began.
    const Zuvo::FPoint childJoint{B(child)->joint->x, B(child)->joint->y};

    Click(parent);
    EXPECT_FLOAT_EQ(B(parent)->rotation, -30.0f);
    // The parent's new angle is added to the child's own: -117 plus -30 gives -147.
    EXPECT_FLOAT_EQ(B(child)->rotation, -147.0f);
    EXPECT_EQ(B(child)->state, 2) << "the child's own state does not change";
    EXPECT_GT(std::abs(B(child)->joint->x - childJoint.x), 1.0f) << "the child's joint rides on the parent";

    Click(child);
    // The child steps from 2 to 0, its own -21, and still carries the parent's -30.
    EXPECT_FLOAT_EQ(B(child)->rotation, -21.0f - 30.0f);

    // Two more clicks take the parent from 1 through 2 back to 0. Its first angle, -80, is not
    // added at all.
    Click(parent);
    Click(parent);
    EXPECT_EQ(B(parent)->state, 0);
    EXPECT_FLOAT_EQ(B(child)->rotation, -21.0f) << "a parent at its first angle adds nothing";
    // The joint returns to within 0.01 of where it began, so the parent's turn is fully undone.
    EXPECT_NEAR(B(child)->joint->x, childJoint.x, 0.01f);
    EXPECT_NEAR(B(child)->joint->y, childJoint.y, 0.01f);
}

TEST_F(VersailleBonesTest, TheSavedBonesComeBackWithTheirParentsOffsets)
{
    // Stored as in play, the entered game takes the bone states from the profile rather than from
    // their starts.
    Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kPlaying);
    Store({5, 1}, 1); // parent: angles 0, 68, 32
    Store({5, 0}, 2); // child: angles 17, 54, 84
    Store({3, 0}, 0); // parent at its first angle
    Store({3, 1}, 1); // child: angles 60, 42, 20
    Store({4, 0}, 7); // names no angle
    Enter();
    EXPECT_EQ(B({5, 0})->state, 2);
    // The child's own angle 84, plus its parent's 68 at state 1.
    EXPECT_FLOAT_EQ(B({5, 0})->rotation, 84.0f + 68.0f);
    EXPECT_FLOAT_EQ(B({5, 1})->rotation, 68.0f);
    EXPECT_FLOAT_EQ(B({3, 1})->rotation, 42.0f);
    // 7 is outside the three angles, so the bone falls back to state 0 and angle 0.
    EXPECT_EQ(B({4, 0})->state, 0);
    EXPECT_FLOAT_EQ(B({4, 0})->rotation, 0.0f);
    // Not its start of 2: in a game stored as in play, a bone absent from the profile takes state
    // 0.
    EXPECT_EQ(B({0, 0})->state, 0) << "a missing value reads as the first angle";
}

TEST_F(VersailleBonesTest, TwelveClicksSolveTheFiguresAndLeadBackToTheQuarter)
{
    EnterPlaying();
    const scenetest::LeaveRecorder& leave = RecordLeaving();
    int clicks = 0;
    for (const StartOf& start : kStarts)
        for (int i = 0; i < (3 - start.start) % 3; ++i) {
            // Checked before every click, so the game must not count as solved while any bone is
            // still off.
            EXPECT_FALSE(game->IsSolved());
            Click(start.at);
            ++clicks;
        }
    EXPECT_EQ(clicks, 12);
    EXPECT_TRUE(game->IsSolved());
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    EXPECT_TRUE(InputHeld()) << "nothing turns after the win";
    ExpectLeavesAfter(leave, 190, 20);
}

TEST_F(VersailleBonesTest, ASolvedGameLeavesAtOnce)
{
    // A stored solved state with the skip flag set. The entered game is expected to leave within
    // the helper's 30 frames, holding the input and reporting solved.
    Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kSolved);
    Zuvo::SetSceneBool(u"Is_Skip_This_MG___ACHIEVE", true);
    ExpectEnteredGameLeaves(30, [&] {
        EXPECT_TRUE(InputHeld());
        EXPECT_TRUE(game->IsSolved());
    });
}

TEST_F(VersailleBonesTest, TheCluePageHoldsTheFiguresWhileItIsOpen)
{
    EnterPlaying();
    Zuvo::VertexAnimObj* page = game->GetCluePage();
    ASSERT_NE(page->animation, nullptr);
    // The page is drawn at alpha 225 from the start.
    EXPECT_EQ(page->color.alpha, 225);
    ExpectCluePage(false);

    // Called directly, as the corner catcher would be on a click.
    game->OnCatcherAction("CATHCER_HINT", true);
    EXPECT_TRUE(InputHeld());
    EXPECT_TRUE(page->playing);
    // Opening holds the input while the page plays; 50 frames outlast its 4 frames at 10 a second.
    Tick(kCluePageFrames);
    EXPECT_FALSE(InputHeld());
    ExpectCluePage(true);

    // Press goes straight to the bone, so only the bone's own disabled mouse keeps its state at 2.
    Press(B({4, 0}));
    EXPECT_EQ(B({4, 0})->state, 2) << "no bone takes a click while the page is open";
    EXPECT_FALSE(B({4, 0})->IsMouseEnabled());

    game->OnCatcherAction("CATHCER_HINT_CLOSE", true);
    EXPECT_TRUE(InputHeld());
    // Closing plays the same animation backwards.
    EXPECT_TRUE(page->reverse);
    Tick(kCluePageFrames);
    EXPECT_FALSE(InputHeld());
    ExpectCluePage(false);
    EXPECT_FALSE(page->reverse);
    EXPECT_FALSE(page->playing);
    // Once closed, the page rests stopped on frame 0, ready to play forward again.
    EXPECT_FLOAT_EQ(page->frame, 0.0f);
    Press(B({4, 0}));
    EXPECT_EQ(B({4, 0})->state, 0) << "the bones take clicks again";
}

TEST_F(VersailleBonesTest, SkippingTurnsEveryBoneHomeWinsAndLeaves)
{
    EnterPlaying();
    const scenetest::LeaveRecorder& leave = RecordLeaving();
    // After this click (0,1) stands at -30 and its child (0,0) carries that offset, so the skip
    // must bring both home.
    Click({0, 1}); // a parent off its first angle
    game->Skip();
    EXPECT_TRUE(InputHeld());
    EXPECT_TRUE(Zuvo::GetSceneBool(u"Is_Skip_This_MG___ACHIEVE", false));
    for (const StartOf& start : kStarts)
        EXPECT_EQ(Stored(start.at), 0);
    // 35 frames is 0.35 s, half of the 0.7 s turn, so bone (4,0) is still short of angle 0.
    Tick(35);
    EXPECT_NE(B({4, 0})->rotation, B({4, 0})->Angle(0)) << "the bones turn for 0.7 s";
    Tick(40);
    // After 75 frames every bone sits at its first angle, the child (0,0) included, since a parent
    // at its first angle adds nothing.
    for (const StartOf& start : kStarts)
        EXPECT_NEAR(B(start.at)->rotation, B(start.at)->Angle(0), 0.001f) << start.at.figure << start.at.bone;
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    ExpectLeavesAfter(leave, 190, 20);
}

} // namespace

} // namespace versaille_bones_test
