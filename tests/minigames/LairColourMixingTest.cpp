// The lair's colour mixing game: the weight that opens the curtain, the bottles poured step by step
// into the mixture, the mix button's right and wrong colours, the reset, the bottles and targets
// kept in the profile, the win and the skip.

#include "minigames/CH3_LairTolvaren_MG2.h"

#include "app/TextTools.h"
#include "hud/windows/MgToolButton.h"
#include "objects/AnimSprite.h"
#include "objects/VertexAnimObj.h"
#include "objects/VertexAnimationManager.h"
#include "scene/MotionCatcherTeleport.h"
#include "tests/minigames/MiniGameFixture.h"
#include "tests/objects/VertexAnimationTestFiles.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace lair_colour_mixing_test {

namespace {

using Game = Zuvo::CH3_LairTolvaren_MG2;
using Zuvo::MiniGameSceneBase;
using scenetest::LeaveRecorder;
using Levels = std::array<int, Game::kBottleCount>;
using Colour = Game::Colour;

constexpr char kPrefix[] = "CH3-LairTolvaren-MG_";
constexpr float kBottleX[] = {468.0f, 668.0f, 868.0f};
constexpr float kBottleY = 375.0f;
// Both buttons clear of the heads-up buttons in the corners.
constexpr float kMixX = 1040.0f;
constexpr float kMixY = 500.0f;
constexpr float kResetX = 320.0f;
constexpr float kResetY = 500.0f;
// The curtain's and each vial's animation: 4 frames at 10 a second.
constexpr int kAnimationFrames = 4;
constexpr int kAnimationTicks = 40;
// 10 ms steps: the input comes back 0.43 s after a bottle's click.
constexpr int kPourTicks = 45;

// The levels that make each target, in the targets' order.
constexpr Levels kTargetLevels[] = {{3, 0, 3}, {4, 2, 2}, {4, 4, 0}};

// Builds an element id from kPrefix: Id("0-255-0") gives "CH3-LairTolvaren-MG_0-255-0_f", the id
// that Elements gives the middle bottle's picture.
std::string Id(const char* name)
{
    return std::string(kPrefix) + name + "_f";
}

// Lays out the scene for WriteGame. It holds three bottle pictures in the same x order as
// kBottleX, the mixture picture, the cover patch, the mix and reset buttons with the reset text,
// and the teleport back to the parent scene. The cover patch's alpha is 255 before the game starts
// and 0 once it is playing.
std::vector<scenetest::MiniGameElement> Elements()
{
    return {
        {"Picture", Id("255-0-0"), 468.0f, 525.0f, 90.0f, 120.0f, 14},
        {"Picture", Id("0-255-0"), 668.0f, 525.0f, 90.0f, 120.0f, 14},
        {"Picture", Id("0-0-255"), 868.0f, 525.0f, 90.0f, 120.0f, 14},
        {"Picture", Id("color-from-three-bottle"), 1040.0f, 375.0f, 120.0f, 150.0f, 14},
        {"Picture", Id("mg-not-active-patch"), 1200.0f, 110.0f, 110.0f, 90.0f, 8},
        {"Picture", Id("mix-button-not-push"), kMixX, kMixY, 160.0f, 60.0f, 6},
        {"Picture", Id("reset-button-not-push"), kResetX, kResetY, 160.0f, 60.0f, 6},
        {"Picture", Id("reset-button-not-push-text"), kResetX + 10.0f, kResetY, 110.0f, 30.0f, 5},
        {"CatcherTeleport", "GO_BACK", 110.0f, 680.0f, 160.0f, 100.0f, 2, " sceneId=\"CH3-LairTolvaren\""},
    };
}

// Each test gets a fresh fixture. Bottle indexes 0, 1 and 2 match kBottleX, and the tests read
// them as the red, green and blue channels.
class LairColourMixingTest : public scenetest::MiniGameFixture<Game> {
protected:
    // Writes the scene and compiles four marker animations into its VAO folder: the curtain and
    // the three vials, each kAnimationFrames frames at 10 a second. It also writes the texture
    // they use. The test that removes OpenCurtain depends on these files being written here.
    LairColourMixingTest() : MiniGameFixture(Game::kSceneKey, Game::kParentKey)
    {
        WriteGame(Elements());
        const std::string folder = std::string("Res/Scenes/") + Game::kSceneKey + "/VAO";
        for (const char* name : {"OpenCurtain", "JitkostLeft", "JitkostMiddle", "JitkostRight"})
            vaotest::CompileSource(program, folder, name,
                                   vaotest::MarkerSource(kAnimationFrames, 10, [](int) { return -1500; }));
        vaotest::WritePicture(program, folder + "/textures/mark.png", 4, 4, KImage::pixel(200, 0, 0, 255));
    }

    // Puts the state, each bottle's level (Obj-i) and each target's made flag (LevelComplete-i)
    // into the profile before Enter. The game therefore reads them as a saved visit. The defaults
    // leave every target not made.
    Game& EnterWith(int state, const Levels& levels, const std::array<bool, 3>& made = {})
    {
        Zuvo::SetSceneInt(u"GAME_STATE", state);
        for (int index = 0; index < Game::kBottleCount; ++index) {
            Zuvo::SetSceneInt(Zuvo::StrFormatW(u"Obj-%d", index), levels[index]);
            Zuvo::SetSceneBool(Zuvo::StrFormatW(u"LevelComplete-%d", index), made[index]);
        }
        return Enter();
    }
    Game& EnterPlaying(const Levels& levels = {}, const std::array<bool, 3>& made = {})
    {
        return EnterWith(MiniGameSceneBase::kPlaying, levels, made);
    }

    // A player's click on the bottle, and the time until the input comes back.
    void Pour(int index, int times = 1)
    {
        // Each click is followed by kPourTicks, so the next click lands after the input is
        // released. A click that came sooner would find the input held.
        for (int i = 0; i < times; ++i) {
            ClickAt(kBottleX[index], kBottleY);
            Tick(kPourTicks);
        }
    }
    // Pours bottle by bottle, levels[i] clicks each. For example, {4, 2, 2} is 8 clicks and 8 * 45
    // = 360 ticks.
    void PourLevels(const Levels& levels)
    {
        for (int index = 0; index < Game::kBottleCount; ++index)
            Pour(index, levels[index]);
    }
    void Mix() { ClickAt(kMixX, kMixY); }
    void ResetBoard() { ClickAt(kResetX, kResetY); }

    // Reads the levels the game's bottles hold now. StoredLevels reads the profile instead, so a
    // test can check that both agree.
    Levels BottleLevels() const
    {
        Levels levels{};
        for (int index = 0; index < Game::kBottleCount; ++index)
            levels[index] = game->GetBottle(index)->GetLevel();
        return levels;
    }
    // A missing key reads -1, which is no level, so an unsaved level cannot pass for 0.
    static Levels StoredLevels()
    {
        Levels levels{};
        for (int index = 0; index < Game::kBottleCount; ++index)
            levels[index] = Zuvo::GetSceneInt(Zuvo::StrFormatW(u"Obj-%d", index), -1);
        return levels;
    }
    // Only three targets are read, matching the three entries of kTargetLevels and the three
    // LevelComplete keys.
    std::array<bool, 3> Made() const
    {
        std::array<bool, 3> made{};
        for (int index = 0; index < 3; ++index)
            made[index] = game->GetMixture()->GetTargets()[index].done;
        return made;
    }
    static std::array<bool, 3> StoredMade()
    {
        std::array<bool, 3> made{};
        for (int index = 0; index < 3; ++index)
            made[index] = Zuvo::GetSceneBool(Zuvo::StrFormatW(u"LevelComplete-%d", index), false);
        return made;
    }
    Zuvo::VertexAnimObj* Vial(int index) const { return game->GetMixture()->GetTargets()[index].animation; }
    // A vial held on its first frame is an open target; one on its last a made one.
    void ExpectVialHeld(int index, bool lastFrame) const
    {
        EXPECT_FALSE(Vial(index)->playing) << "vial " << index;
        EXPECT_FLOAT_EQ(Vial(index)->frame, lastFrame ? kAnimationFrames - 1.0f : 0.0f) << "vial " << index;
    }
    // Returns the colour shown on the mixture picture. This can differ from GetColour: an empty
    // mixture is black in GetColour but shows white.
    Colour PictureColour() const
    {
        const auto& c = game->GetMixture()->GetPicture()->color;
        return {c.red, c.green, c.blue, c.alpha};
    }
    float LiquidY(int index) const { return game->GetBottle(index)->GetLiquid()->y; }
    // Any open GUI layer counts as the input being held.
    bool InputHeld() const { return game->GetGuiLayerCount() != 0; }

    Zuvo::VertexAnimationManager manager;
};

// The first entry, with no state stored, leaves the game not started but already writes the
// bottles' zero levels to the profile.
TEST_F(LairColourMixingTest, OnlyTheWholeWeightOpensTheCurtain)
{
    Enter();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kNotStarted);
    EXPECT_EQ(StoredLevels(), (Levels{0, 0, 0})) << "the first visit is saved";
    EXPECT_EQ(game->FindObject(Id("mg-not-active-patch"))->color.alpha, 255);
    EXPECT_FALSE(game->GetCurtain()->playing);
    EXPECT_FLOAT_EQ(game->GetCurtain()->frame, 0.0f);
    EXPECT_EQ(game->GetCurtain()->layer, 9);

    // Without an item, a click on a bottle is taken by the drop area: it gives the need-item
    // remark and pours nothing.
    ClickAt(kBottleX[0], kBottleY);
    EXPECT_EQ(Remark(), u"BB_CH3_LAIR_TOLVAREN_NEED_ITEM");
    EXPECT_EQ(game->GetBottle(0)->GetLevel(), 0) << "the drop area covers the bottles";

    // A wrong item is refused with a remark and stays in the hand.
    HoldItem(u"CH3-COIL");
    ClickAt(kBottleX[0], kBottleY);
    EXPECT_EQ(Remark(), u"bb_you_must_try_something_else");
    EXPECT_EQ(HeldItem(), u"CH3-COIL");
    game->GetInventory()->ReturnHeldItemNow();

    // One of the weight's two pieces is not the weight.
    HoldItem(u"CH3-WEIGHT");
    // Clears the last remark so that the next Remark() can only come from this click.
    Zuvo::HoMsg::GetInstance()->GetText()->textKey.clear();
    ClickAt(kBottleX[0], kBottleY);
    EXPECT_EQ(Remark(), u"bb_you_must_try_something_else");
    EXPECT_EQ(HeldItem(), u"CH3-WEIGHT");
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kNotStarted);
    game->GetInventory()->ReturnHeldItemNow();

    // The second hold of the weight is taken: the item leaves the hand, the state is saved as
    // playing, the cover fades and the curtain starts.
    HoldItem(u"CH3-WEIGHT");
    ClickAt(kBottleX[0], kBottleY);
    EXPECT_EQ(HeldItem(), u"NOTHING");
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(game->FindObject(Id("mg-not-active-patch"))->color.alpha, 0);
    EXPECT_TRUE(game->GetCurtain()->playing);
    EXPECT_TRUE(InputHeld()) << "while the curtain opens";
    // The curtain runs kAnimationTicks (40); the extra 5 ticks let it stop and release the input.
    Tick(kAnimationTicks + 5);
    EXPECT_FALSE(game->GetCurtain()->playing);
    EXPECT_FALSE(InputHeld());
    Pour(0);
    // After the start, the same point reaches the bottle, so the drop area no longer covers it.
    EXPECT_EQ(game->GetBottle(0)->GetLevel(), 1) << "the drop area is gone";
}

// With the curtain's files removed before Enter, the curtain has no animation. The start must then
// release the input at once rather than wait for an animation end that never comes.
TEST_F(LairColourMixingTest, WithoutItsCurtainAnimationTheWeightStillLeavesTheBottlesPlayable)
{
    const std::filesystem::path folder = program.path() / "Res/Scenes" / Game::kSceneKey / "VAO";
    for (const char* file : {"OpenCurtain.xml", "OpenCurtain.vao"})
        std::filesystem::remove(folder / file);
    Enter();
    ASSERT_EQ(game->GetCurtain()->animation, nullptr);
    HoldItem(u"CH3-WEIGHT");
    // Repeats the first test's refused first weight, so the second hold is the one that starts the
    // game.
    game->GetInventory()->ReturnHeldItemNow();
    HoldItem(u"CH3-WEIGHT");
    ClickAt(kBottleX[0], kBottleY);
    ASSERT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    EXPECT_FALSE(InputHeld());
    Pour(0);
    EXPECT_EQ(game->GetBottle(0)->GetLevel(), 1);
}

TEST_F(LairColourMixingTest, EachClickPoursOneStepUntilFullThenEmpties)
{
    struct Step {
        int level;
        int red;
        float liquidY;
    };
    // Each step is one click on the red bottle. Red goes up 64 a level, with 4 * 64 = 256 held at
    // 255. The fifth click empties the bottle back to level 0, red 0 and the liquid at y 525.
    const Step steps[] = {{1, 64, 502.0f}, {2, 128, 471.0f}, {3, 192, 441.0f}, {4, 255, 407.0f}, {0, 0, 525.0f}};
    EnterPlaying();
    // GetColour of an empty mixture is black (0, 0, 0, 255), as the right-mix test shows, but the
    // picture shows white.
    EXPECT_EQ(PictureColour(), (Colour{255, 255, 255, 255})) << "an empty mixture shows white";
    for (const Step& step : steps) {
        ClickAt(kBottleX[0], kBottleY);
        EXPECT_TRUE(InputHeld());
        Tick(kPourTicks);
        EXPECT_FALSE(InputHeld());
        EXPECT_EQ(game->GetBottle(0)->GetLevel(), step.level);
        EXPECT_EQ(game->GetBottle(0)->ChannelValue(), step.red);
        EXPECT_EQ(game->GetMixture()->GetColour(), (Colour{step.red, 0, 0, 255}));
        EXPECT_FLOAT_EQ(LiquidY(0), step.liquidY);
        EXPECT_FLOAT_EQ(game->GetBottle(0)->GetLiquid()->x, kBottleX[0]);
        // Every pour is written to the profile at once, not only on leaving.
        EXPECT_EQ(Zuvo::GetSceneInt(u"Obj-0", -1), step.level);
    }
    EXPECT_EQ(PictureColour(), (Colour{255, 255, 255, 255})) << "white again once every bottle is empty";

    Pour(1, 2);
    Pour(2, 3);
    // Green level 2 gives 128 and blue level 3 gives 192, by the same 64-a-level rule as red.
    EXPECT_EQ(game->GetMixture()->GetColour(), (Colour{0, 128, 192, 255}));
    EXPECT_EQ(PictureColour(), (Colour{0, 128, 192, 255}));
    EXPECT_EQ(StoredLevels(), (Levels{0, 2, 3}));
}

TEST_F(LairColourMixingTest, ARightClickOrADoubleClickOnABottleDoesNothing)
{
    EnterPlaying();
    Game::GameObj* red = game->GetBottle(0);
    // By this test's name, the first call is a right click and the second a double click. Neither
    // pours or holds the input; only the plain left click after them pours.
    Press(red, 1, 1);
    Press(red, 0, 2);
    EXPECT_EQ(red->GetLevel(), 0);
    EXPECT_FALSE(InputHeld());
    Press(red, 0, 1);
    EXPECT_EQ(red->GetLevel(), 1);
}

TEST_F(LairColourMixingTest, ARightMixMakesItsTargetAndEmptiesTheBottles)
{
    EnterPlaying();
    // kTargetLevels[2] is {4, 4, 0}: red 255, green 255 and blue 0, the yellow checked next.
    PourLevels(kTargetLevels[2]);
    EXPECT_EQ(PictureColour(), (Colour{255, 255, 0, 255}));
    Mix();
    // One tick after the mix, the target is already marked made and saved, and the bottles read
    // empty both in the game and in the profile.
    Tick(1);
    EXPECT_EQ(Made(), (std::array<bool, 3>{false, false, true}));
    EXPECT_TRUE(Vial(2)->playing);
    ExpectVialHeld(0, false);
    EXPECT_TRUE(InputHeld()) << "while the vial fills";
    EXPECT_EQ(BottleLevels(), (Levels{0, 0, 0}));
    EXPECT_EQ(game->GetMixture()->GetColour(), (Colour{0, 0, 0, 255}));
    EXPECT_EQ(StoredLevels(), (Levels{0, 0, 0}));
    EXPECT_EQ(StoredMade(), (std::array<bool, 3>{false, false, true}));
    // 37 ticks after the mix, the liquid is back at its empty y, but the picture is not yet white.
    Tick(36);
    EXPECT_FLOAT_EQ(LiquidY(0), 525.0f) << "the bottles drain in 0.35 s";
    EXPECT_NE(PictureColour(), (Colour{255, 255, 255, 255})) << "the mixture fades for 0.5 s";
    // By 53 ticks the fade is over, the input is free and the vial stands on its last frame.
    // Solving only one target leaves the game playing.
    Tick(16);
    EXPECT_EQ(PictureColour(), (Colour{255, 255, 255, 255}));
    EXPECT_FALSE(InputHeld());
    ExpectVialHeld(2, true);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
}

TEST_F(LairColourMixingTest, AColourThatIsNoOpenTargetIsRefusedAndStillEmptiesTheBottles)
{
    struct Case {
        const char* what;
        Levels levels;
    };
    // {4, 2, 1} misses target 1's {4, 2, 2} by one blue step. kTargetLevels[0] is refused because
    // the game is entered with that target already made.
    const Case cases[] = {
        {"all bottles empty: black", {0, 0, 0}},
        {"no target's colour", {1, 2, 3}},
        {"a target already made", kTargetLevels[0]},
        {"one step short of a target", {4, 2, 1}},
    };
    EnterPlaying({}, {true, false, false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so that a remark left by the previous case cannot make this one
        // pass.
        Zuvo::HoMsg::GetInstance()->GetText()->textKey.clear();
        PourLevels(c.levels);
        Mix();
        // 60 ticks covers the 53 the right mix needs to drain and fade, so each case starts from
        // empty bottles and free input.
        Tick(60);
        EXPECT_EQ(Remark(), u"CH3_LairTolvaren_MG2_wrong_mix");
        EXPECT_EQ(Made(), (std::array<bool, 3>{true, false, false})) << "the made target stays made";
        EXPECT_EQ(BottleLevels(), (Levels{0, 0, 0}));
        EXPECT_EQ(StoredLevels(), (Levels{0, 0, 0}));
        EXPECT_FALSE(InputHeld());
    }
}

TEST_F(LairColourMixingTest, TheThreeTargetsInAnyOrderSolveThePuzzleAndLeave)
{
    EnterPlaying();
    const LeaveRecorder& leave = RecordLeaving();
    // The targets are made out of their list order to show that the order does not matter.
    for (int target : {1, 2, 0}) {
        PourLevels(kTargetLevels[target]);
        Mix();
        Tick(60);
    }
    EXPECT_EQ(Made(), (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kSolved);
    // Once solved, the input stays held, and the reset click that follows leaves every target
    // made.
    EXPECT_TRUE(InputHeld()) << "the solved puzzle is not undone on its way out";
    ResetBoard();
    EXPECT_EQ(Made(), (std::array<bool, 3>{true, true, true}));
    // Counting the 60 ticks after the last mix, there is no leave at 390 ticks and one leave at
    // 405. This fits the 4 s (400 ticks) named below.
    Tick(330);
    EXPECT_EQ(leave.count, 0);
    Tick(15);
    EXPECT_EQ(leave.count, 1) << "4 s after the last target";

}

TEST_F(LairColourMixingTest, ASolvedGameShowsItsVialsMadeAndSendsThePlayerStraightBack)
{
    // As a solve leaves the profile: the achievement of the solve already counted.
    Zuvo::SetSceneBool(u"Is_Skip_This_MG___ACHIEVE", true);
    // The puzzle is entered already solved, with every target made, so the vials must load on
    // their last frame.
    EnterWith(MiniGameSceneBase::kSolved, {0, 0, 0}, {true, true, true});
    const LeaveRecorder& leave = RecordLeaving();
    EXPECT_TRUE(InputHeld());
    for (int index = 0; index < 3; ++index)
        ExpectVialHeld(index, true);
    ExpectLeavesAfter(leave, 15, 10);
}

TEST_F(LairColourMixingTest, TheResetEmptiesTheBottlesAndUndoesTheMadeTargets)
{
    // Targets 0 and 2 start made, so the reset has made targets to undo as well as filled bottles.
    EnterPlaying({0, 0, 0}, {true, false, true});
    Pour(0, 2);
    Pour(1, 1);
    ResetBoard();
    // One tick after the reset, the input is held; by 56 ticks it is free again.
    Tick(1);
    EXPECT_TRUE(InputHeld());
    Tick(55);
    EXPECT_FALSE(InputHeld());
    EXPECT_EQ(BottleLevels(), (Levels{0, 0, 0}));
    EXPECT_FLOAT_EQ(LiquidY(0), 525.0f);
    // The reset clears the made targets in the game, their vials and the profile alike, not only
    // the bottles.
    EXPECT_EQ(Made(), (std::array<bool, 3>{false, false, false}));
    for (int index = 0; index < 3; ++index)
        ExpectVialHeld(index, false);
    EXPECT_EQ(PictureColour(), (Colour{255, 255, 255, 255}));
    EXPECT_EQ(StoredLevels(), (Levels{0, 0, 0}));
    EXPECT_EQ(StoredMade(), (std::array<bool, 3>{false, false, false}));

    // All three must be made again.
    PourLevels(kTargetLevels[0]);
    Mix();
    Tick(60);
    EXPECT_EQ(Made(), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
}

TEST_F(LairColourMixingTest, ComingBackShowsTheSameBottlesMixtureAndMadeTargets)
{
    // Targets 0 ({3, 0, 3}) and 2 ({4, 4, 0}) are made, then red is poured twice and blue once.
    // This leaves {2, 0, 1}: red 128 and blue 64.
    EnterPlaying();
    PourLevels(kTargetLevels[0]);
    Mix();
    Tick(60);
    PourLevels(kTargetLevels[2]);
    Mix();
    Tick(60);
    Pour(0, 2);
    Pour(2, 1);

    // Entering again reloads the playing game from the profile: the curtain open, the cover
    // hidden, and the same bottles, liquid heights, colour and vials.
    Enter();
    // A colour set in no time takes the next two steps.
    Tick(2);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    EXPECT_FALSE(game->GetCurtain()->playing);
    EXPECT_FLOAT_EQ(game->GetCurtain()->frame, kAnimationFrames - 1.0f) << "the curtain stands open";
    EXPECT_EQ(game->FindObject(Id("mg-not-active-patch"))->color.alpha, 0);
    EXPECT_EQ(BottleLevels(), (Levels{2, 0, 1}));
    // Level 2 sits at 471 and level 1 at 502, the same heights as in the pouring test's table.
    EXPECT_FLOAT_EQ(LiquidY(0), 471.0f);
    EXPECT_FLOAT_EQ(LiquidY(2), 502.0f);
    EXPECT_EQ(game->GetMixture()->GetColour(), (Colour{128, 0, 64, 255}));
    EXPECT_EQ(PictureColour(), (Colour{128, 0, 64, 255}));
    ExpectVialHeld(0, true);
    ExpectVialHeld(1, false);
    ExpectVialHeld(2, true);
    EXPECT_FALSE(InputHeld());
}

TEST_F(LairColourMixingTest, AStoredLevelThatIsNoLevelReadsAsEmpty)
{
    // 7 is above the full level 4 and -1 is below empty. Both read as 0, while the 4 is kept and
    // gives blue 255.
    EnterPlaying({7, -1, 4});
    EXPECT_EQ(BottleLevels(), (Levels{0, 0, 4}));
    EXPECT_EQ(game->GetMixture()->GetColour(), (Colour{0, 0, 255, 255}));
    Pour(0);
    EXPECT_EQ(game->GetBottle(0)->GetLevel(), 1);
}

TEST_F(LairColourMixingTest, TheSkipMakesEveryTargetKeepsTheBottlesAndLeaves)
{
    // Target 1 starts made and green holds 3 levels, so the skip can be seen making only the
    // missing targets and keeping the bottles.
    EnterPlaying({}, {false, true, false});
    const LeaveRecorder& leave = RecordLeaving();
    Pour(1, 3);
    game->Skip();
    // The skip solves at once, sets the skip achievement flag, and starts the three vials.
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"Is_Skip_This_MG___ACHIEVE", false));
    EXPECT_EQ(Made(), (std::array<bool, 3>{true, true, true}));
    for (int index = 0; index < 3; ++index)
        EXPECT_TRUE(Vial(index)->playing) << "vial " << index;
    EXPECT_EQ(StoredMade(), (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(BottleLevels(), (Levels{0, 3, 0}));
    EXPECT_EQ(StoredLevels(), (Levels{0, 3, 0}));
    EXPECT_TRUE(InputHeld());
    // There is no leave at 260 ticks and one leave at 275, around 2.7 s after the skip. The input
    // is still held after leaving.
    Tick(260);
    EXPECT_EQ(leave.count, 0);
    Tick(15);
    EXPECT_EQ(leave.count, 1) << "2.7 s after the skip";
    EXPECT_TRUE(InputHeld());
}

} // namespace

} // namespace lair_colour_mixing_test
