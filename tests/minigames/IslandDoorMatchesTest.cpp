// The island door's match-stick locks: the gun that knocks the gate away, matches taken away and put
// back under each level's limit, the squares counted on the grid, each level's figure, the locks and
// titles as the levels pass, the board restored from the profile, the reset button, the win and the
// skip.

#include "minigames/CH3_IslandDoor_MG.h"

#include "app/TextTools.h"
#include "app/UserAccounts.h"
#include "objects/VertexAnimObj.h"
#include "scene/MotionCatcherTeleport.h"
#include "tests/minigames/MiniGameFixture.h"

#include <array>
#include <set>

namespace island_door_matches_test {

namespace {

using Zuvo::CH3_IslandDoor_MG;
using Zuvo::MiniGameSceneBase;
using Game = CH3_IslandDoor_MG;
using scenetest::LeaveRecorder;

// A match by its direction letter and index, as the ids and the profile keys write it ("h12").
using MatchSet = std::set<std::string>;

// Grid point of the top-left corner, with kUnit pixels between grid points; "h12" sits at (445 +
// 130 × 1.5, 125) = (640, 125), the top middle match.
constexpr float kFirstPointX = 445.0f;
constexpr float kFirstPointY = 125.0f;
constexpr float kUnit = 130.0f;
// Centre of the reset button; the click in the reset test and the hover in the glow test both aim
// here.
constexpr float kResetX = 1120.0f;
constexpr float kResetY = 560.0f;
constexpr char kGate[] = "CH3-Island-DoorMG_gate_a";
constexpr char kDoor[] = "CH3-Island-DoorMG_open-door_f";
// 10 ms frames: a toggle ends after 0.15 s, the matches are laid back in 0.5 s.
constexpr int kToggleFrames = 16;
// Each count runs a little past its duration (0.16 s and 0.55 s), so the animation has ended
// before the next check.
constexpr int kLayBackFrames = 55;

// The three levels' answers, and figures that look close to them.
const MatchSet kTopTwoRows = {"h11", "h12", "h13", "h21", "h22", "h23"};
// In kTopRowAndLeftColumn, v11, v12 and v13 are the first row's verticals at grid columns 1 to 3,
// so all three top squares go: the case table counts 6, 2 and 0 squares.
const MatchSet kTopRowAndLeftColumn = {"h11", "h12", "h13", "v11", "v12", "v13"};
const MatchSet kFiveAndOneLarger = {"h11", "h12", "h13", "h21", "v11"};
// The middle horizontal of every line and every vertical of the second row: only the four corner
// unit squares stay closed, the third level's answer.
const MatchSet kFourCorners = {"h12", "h22", "h32", "h42", "v21", "v22", "v23", "v24"};
const MatchSet kFrameWithTwoCorners = {"h22", "h23", "h31", "h32", "v13", "v22", "v23", "v32"};

std::string MatchId(const std::string& match)
{
    return "CH3-Island-DoorMG_Match_" + match;
}

// Every match of the grid, the three rows of horizontal ones first.
std::vector<std::string> AllMatches()
{
    // Twelve horizontals (four lines of three), then twelve verticals (three rows of four), 24 in
    // all.
    std::vector<std::string> matches;
    for (int row = 1; row <= 4; ++row)
        for (int column = 1; column <= 3; ++column)
            matches.push_back(Zuvo::StrFormat("h%d%d", row, column));
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 4; ++column)
            matches.push_back(Zuvo::StrFormat("v%d%d", row, column));
    return matches;
}

Zuvo::FPoint MatchCentre(const std::string& match)
{
    // Row and column are read as single digits; a horizontal's row is its grid line, a vertical's
    // row is the row of squares it spans.
    const int row = match[1] - '0';
    const int column = match[2] - '0';
    // For a vertical such as "v21", x is its grid column and y the middle of its row: (445, 125 +
    // 130 × 1.5) = (445, 320).
    if (match[0] == 'h')
        return {kFirstPointX + kUnit * (static_cast<float>(column) - 0.5f), kFirstPointY + kUnit * static_cast<float>(row - 1)};
    return {kFirstPointX + kUnit * static_cast<float>(column - 1), kFirstPointY + kUnit * (static_cast<float>(row) - 0.5f)};
}

// The default empty string names no match, so all 24 are written; the last test passes one match
// to leave out.
std::vector<scenetest::MiniGameElement> DoorElements(const std::string& missing = "")
{
    std::vector<scenetest::MiniGameElement> elements = {
        {"Picture", kDoor, 640.0f, 320.0f, 520.0f, 520.0f, 30},
        {"Picture", "CH3-Island-DoorMG_close-lock-01_f", 1050.0f, 180.0f, 90.0f, 90.0f, 20},
        {"Picture", "CH3-Island-DoorMG_close-lock-02_f", 1050.0f, 320.0f, 90.0f, 90.0f, 20},
        {"Picture", "CH3-Island-DoorMG_close-lock-03_f", 1050.0f, 460.0f, 90.0f, 90.0f, 20},
        {"Picture", "CH3-Island-DoorMG_reset-button-not-push_f", kResetX, kResetY, 140.0f, 70.0f, 10},
        {"Picture", "CH3-Island-DoorMG_reset-button-not-push-text_f", kResetX, kResetY, 110.0f, 30.0f, 9},
        {"Picture", kGate, 640.0f, 320.0f, 480.0f, 480.0f, 6},
        {"VertexAnimObj", "GunShot", 250.0f, 320.0f, 0.0f, 0.0f, 5, " animName=\"toolstep\" playType=\"firstframe\""},
        {"VertexAnimObj", "ShotRope", 250.0f, 420.0f, 0.0f, 0.0f, 5, " animName=\"toolstep\" playType=\"firstframe\""},
        {"MagicParticleObj", "LockGunShot", 640.0f, 320.0f, 0.0f, 0.0f, 4, " ptcName=\"SparkleBurst\""},
    };
    for (const std::string& match : AllMatches()) {
        if (match == missing)
            continue;
        const Zuvo::FPoint centre = MatchCentre(match);
        const bool horizontal = match[0] == 'h';
        // Matches are 110 px long against a 130 px unit, leaving 20 px between neighbours on a
        // line, so a click hits at most one.
        elements.push_back({"Picture", MatchId(match), centre.x, centre.y, horizontal ? 110.0f : 18.0f,
                            horizontal ? 18.0f : 110.0f, 10});
    }
    return elements;
}

std::u16string MatchKey(const std::string& match)
{
    // "h12" gives u"MATCH_STATE_1_12" and "v34" gives u"MATCH_STATE_0_34"; stoi reads both digits
    // as one number.
    return Zuvo::StrFormatW(u"MATCH_STATE_%d_%d", match[0] == 'h' ? 1 : 0, std::stoi(match.substr(1)));
}

class IslandDoorMatchesTest : public scenetest::MiniGameFixture<Game> {
protected:
    IslandDoorMatchesTest() : MiniGameFixture(Game::kSceneKey, Game::kParentKey)
    {
        // The win counts in the players' shared record of achievements, which needs a player.
        Zuvo::CurrentUserIndex = -1;
        // Adding the player must succeed, otherwise the fixture records a failure before any test
        // runs.
        EXPECT_TRUE(Zuvo::AddUser(u"Ada"));
        WriteGame(DoorElements());
    }

    // The game in play at the level with these matches taken away.
    Game& EnterLevel(int level, const MatchSet& removed = {})
    {
        // Written before Enter so that the load reads them; only removed matches get a flag, and
        // absent ones read as false in RemovedInProfile.
        Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kPlaying);
        Zuvo::SetSceneInt(u"LEVEL_STATE_ID", level);
        for (const std::string& match : removed)
            Zuvo::SetSceneBool(MatchKey(match), true);
        return Enter();
    }
    Game::Match* Match(const std::string& match) const
    {
        // Null when the id is not on the scene or is not a match, as happens for the match the
        // last test leaves out.
        return dynamic_cast<Game::Match*>(game->FindObject(MatchId(match)));
    }
    // The player clicks the match, through the scene's hit test, and the toggle runs out.
    void ClickMatch(const std::string& match)
    {
        const Zuvo::FPoint centre = MatchCentre(match);
        ClickAt(centre.x, centre.y);
        // The ticks let the 0.15 s toggle finish before the caller checks the board or the
        // profile.
        Tick(kToggleFrames);
    }
    MatchSet RemovedOnBoard() const
    {
        MatchSet removed;
        for (const std::string& match : AllMatches())
            if (Match(match)->removed)
                removed.insert(match);
        return removed;
    }
    // Static because it reads only the profile's flags, not what the scene draws.
    static MatchSet RemovedInProfile()
    {
        MatchSet removed;
        for (const std::string& match : AllMatches())
            if (Zuvo::GetSceneBool(MatchKey(match), false))
                removed.insert(match);
        return removed;
    }
    // The default of -1 tells an absent key apart from level 0.
    static int StoredLevel() { return Zuvo::GetSceneInt(u"LEVEL_STATE_ID", -1); }
    int Alpha(const std::string& id) const { return game->FindObject(id)->color.alpha; }
    // The alphas of the three locks and the open door.
    std::vector<int> LocksAndDoor() const
    {
        return {Alpha("CH3-Island-DoorMG_close-lock-01_f"), Alpha("CH3-Island-DoorMG_close-lock-02_f"),
                Alpha("CH3-Island-DoorMG_close-lock-03_f"), Alpha(kDoor)};
    }
    std::u16string Title() const { return game->GetRulesText()->textKey; }
    // A nonzero GUI layer count is what these tests take as input held: clicks on the board are
    // not taken.
    bool InputHeld() const { return game->GetGuiLayerCount() != 0; }
};

TEST_F(IslandDoorMatchesTest, TheGunKnocksTheGateAwayBeforeTheMatchesTakeClicks)
{
    // Entered without GAME_STATE, the game has not started; the gate, the shot and the rope are
    // fully shown.
    Enter();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kNotStarted);
    for (const char* id : {kGate, "GunShot", "ShotRope"})
        EXPECT_EQ(Alpha(id), 255) << id;

    // The drop area takes the clicks meant for the matches.
    ClickMatch("h11");
    EXPECT_FALSE(Match("h11")->removed);
    EXPECT_EQ(Remark(), u"BB_C3_ISLAND_GUN_SHOOT");

    // A wrong item on the gate draws a remark and stays in hand; ReturnHeldItemNow empties the
    // hand before the gun is taken.
    HoldItem(u"CH2-NOTE");
    ClickAt(640.0f, 300.0f);
    EXPECT_EQ(Remark(), u"bb_you_must_try_something_else");
    EXPECT_EQ(HeldItem(), u"CH2-NOTE");
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kNotStarted);
    game->GetInventory()->ReturnHeldItemNow();

    HoldItem(u"CH3-GUN");
    // The gate's y before the shot, to measure its 1000 px fall.
    const float gateY = game->FindObject(kGate)->y;
    ClickAt(640.0f, 300.0f);
    EXPECT_EQ(HeldItem(), u"NOTHING");
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kPlaying);
    EXPECT_TRUE(InputHeld()) << "while the shot plays";

    // The shot's marker comes early in its animation; the gate then turns and falls.
    Zuvo::VertexAnimObj* shot = game->FindVertexAnimObj("GunShot");
    ASSERT_NE(shot, nullptr);
    Zuvo::VertexAnimObj::Marker* marker = shot->FindMarker210();
    ASSERT_NE(marker, nullptr);
    // The shot's marker delivered for the rope object, which must leave the gate where it was.
    game->OnVaoMarkerEnter(game->FindVertexAnimObj("ShotRope"), marker, Zuvo::VertexAnimObj::kSpecialMarkerId, 4);
    Tick(130);
    EXPECT_EQ(game->FindObject(kGate)->y, gateY) << "only the shot's marker knocks the gate";
    game->OnVaoMarkerEnter(shot, marker, Zuvo::VertexAnimObj::kSpecialMarkerId, 4);
    Tick(130);
    EXPECT_TRUE(InputHeld()) << "until the shot has played";
    // Input is released only once the shot has finished; 30 more frames let the gate's 90 degree
    // turn and fall complete.
    game->OnVaoFinished(shot);
    Tick(30);
    Zuvo::BaseGameObj* gate = game->FindObject(kGate);
    EXPECT_FLOAT_EQ(gate->rotation, 90.0f);
    EXPECT_FLOAT_EQ(gate->y, gateY + 1000.0f);
    EXPECT_EQ(gate->color.alpha, 0);
    EXPECT_EQ(Alpha("GunShot"), 0);
    EXPECT_EQ(Alpha("ShotRope"), 0);
    EXPECT_FALSE(InputHeld());

    // With play begun, the same click now removes h11 and writes its flag.
    ClickMatch("h11");
    EXPECT_TRUE(Match("h11")->removed);
    EXPECT_EQ(RemovedInProfile(), MatchSet{"h11"});
}

TEST_F(IslandDoorMatchesTest, EachLevelWantsItsOwnFigure)
{
    struct Case {
        int level;
        MatchSet removed;
        std::array<int, 3> squares; // of sizes 1, 2 and 3
        bool solved;
    };
    // The full grid closes 9 unit squares, 4 of size 2 and 1 of size 3; kTopTwoRows leaves only
    // the bottom row's three, which solves level 0 alone, and at level 3 no figure solves.
    const std::vector<Case> cases = {
        {0, {}, {9, 4, 1}, false},
        {0, kTopTwoRows, {3, 0, 0}, true},
        {0, kTopRowAndLeftColumn, {6, 2, 0}, false},
        {1, kTopTwoRows, {3, 0, 0}, false},
        {1, kFiveAndOneLarger, {5, 1, 0}, true},
        {0, kFiveAndOneLarger, {5, 1, 0}, false},
        {2, kFourCorners, {4, 0, 0}, true},
        {2, kFrameWithTwoCorners, {2, 0, 1}, false},
        {1, kFourCorners, {4, 0, 0}, false},
        {3, kTopTwoRows, {3, 0, 0}, false},
    };
    for (const Case& c : cases) {
        // Cleared so that the flags of the previous case do not add to this case's removals.
        Zuvo::Profile::GetInstance()->Clear();
        EnterLevel(c.level, c.removed);
        // A door past its last lock is never in play (its load starts the first lock): the level is
        // set after the load for the rule alone.
        Zuvo::SetSceneInt(u"LEVEL_STATE_ID", c.level);
        const std::string name = "level " + std::to_string(c.level) + ", " + std::to_string(c.removed.size()) + " removed";
        EXPECT_EQ(game->CountRemoved(), static_cast<int>(c.removed.size())) << name;
        EXPECT_EQ((std::array<int, 3>{game->CountSquares(1), game->CountSquares(2), game->CountSquares(3)}), c.squares)
            << name;
        EXPECT_EQ(game->IsLevelSolved(), c.solved) << name;
    }
}

TEST_F(IslandDoorMatchesTest, TheLimitStopsAFurtherRemovalWhileAMatchAlwaysGoesBack)
{
    // Six matches out at the first level: a seventh is refused with a remark, h41 stays drawn and
    // input stays free.
    EnterLevel(0, kTopRowAndLeftColumn);
    ClickMatch("h41");
    EXPECT_EQ(Remark(), u"CH3_ISLAND_DOOR_MG_LOCK");
    EXPECT_FALSE(Match("h41")->removed);
    EXPECT_EQ(Alpha(MatchId("h41")), 255);
    EXPECT_FALSE(InputHeld());

    // Clicking a removed match puts it back, 6 to 5; the flag is read with a default of true, so
    // an absent key would also fail.
    ClickMatch("v12");
    EXPECT_FALSE(Match("v12")->removed);
    EXPECT_EQ(game->CountRemoved(), 5);
    EXPECT_FALSE(Zuvo::GetSceneBool(MatchKey("v12"), true));
    EXPECT_FALSE(InputHeld());

    // Under the limit again, another match may go.
    ClickMatch("h41");
    EXPECT_TRUE(Match("h41")->removed);
    EXPECT_EQ(StoredLevel(), 0) << "not the figure the level asks for";
}

TEST_F(IslandDoorMatchesTest, ASolvedLevelOpensItsLockLaysTheMatchesBackAndLasts)
{
    MatchSet fiveOfSix = kTopTwoRows;
    // Five of the answer's six taken, so the next click completes the first figure.
    fiveOfSix.erase("h23");
    EnterLevel(0, fiveOfSix);
    EXPECT_EQ(Title(), u"CH3_ISLAND_DOOR_MG_HINT_1");
    EXPECT_EQ(LocksAndDoor(), (std::vector<int>{255, 255, 255, 0}));

    // The solving click moves to level 1 at once, clearing every flag and every removal and
    // changing the title before the lay-back animation ends.
    ClickMatch("h23");
    EXPECT_EQ(StoredLevel(), 1);
    EXPECT_EQ(RemovedInProfile(), MatchSet{});
    EXPECT_EQ(RemovedOnBoard(), MatchSet{});
    EXPECT_EQ(Title(), u"CH3_ISLAND_DOOR_MG_HINT_2");
    EXPECT_TRUE(InputHeld()) << "while the matches are laid back";
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    Tick(kLayBackFrames);
    EXPECT_FALSE(InputHeld());
    EXPECT_EQ(Alpha(MatchId("h23")), 255);
    // The first lock is hidden and the other two are shown; the door stays hidden until the last
    // level.
    EXPECT_EQ(LocksAndDoor(), (std::vector<int>{0, 255, 255, 0}));

    // Re-entering reads level 1 from the profile, so the title and the locks are those of the
    // second lock.
    Enter();
    EXPECT_EQ(Title(), u"CH3_ISLAND_DOOR_MG_HINT_2");
    EXPECT_EQ(LocksAndDoor(), (std::vector<int>{0, 255, 255, 0}));
    EXPECT_EQ(RemovedOnBoard(), MatchSet{});
}

TEST_F(IslandDoorMatchesTest, LeavingMidLevelKeepsTheBoardTitleAndLocks)
{
    EnterLevel(1);
    // v24 is removed here and put back by the next click, so only h11 and h43 stay out.
    for (const char* match : {"h11", "v24", "h43"})
        ClickMatch(match);
    ClickMatch("v24");
    const MatchSet expected = {"h11", "h43"};
    EXPECT_EQ(RemovedInProfile(), expected);

    Enter();
    EXPECT_EQ(RemovedOnBoard(), expected);
    for (const std::string& match : AllMatches())
        EXPECT_EQ(Alpha(MatchId(match)), expected.count(match) ? 0 : 255) << match;
    EXPECT_EQ(Title(), u"CH3_ISLAND_DOOR_MG_HINT_2");
    EXPECT_EQ(LocksAndDoor(), (std::vector<int>{0, 255, 255, 0}));
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
}

TEST_F(IslandDoorMatchesTest, TheThirdFigureOpensTheDoorAndLeavesWithTheInputHeld)
{
    MatchSet sevenOfEight = kFourCorners;
    sevenOfEight.erase("v24");
    // Seven of the eight at level 2; the first two locks are already open from the level alone.
    EnterLevel(2, sevenOfEight);
    EXPECT_EQ(LocksAndDoor(), (std::vector<int>{0, 0, 255, 0}));
    const LeaveRecorder& leave = RecordLeaving();

    ClickMatch("v24");
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kSolved);
    EXPECT_EQ(StoredLevel(), 3);
    EXPECT_EQ(RemovedInProfile(), MatchSet{});
    // Once solved, the rules text is empty rather than a further hint.
    EXPECT_TRUE(game->GetRulesText()->GetText().empty());
    Tick(kLayBackFrames);
    EXPECT_EQ(LocksAndDoor(), (std::vector<int>{0, 0, 0, 255}));
    EXPECT_TRUE(InputHeld()) << "the open door takes no more moves";
    // Not left within 80 frames, left within the 20 after them.
    ExpectLeavesAfter(leave, 80, 20);

    // Solved, the game sends the player straight back.
    ExpectEnteredGameLeaves(25, [&] {
        EXPECT_TRUE(InputHeld());
        EXPECT_EQ(LocksAndDoor(), (std::vector<int>{0, 0, 0, 255}));
    });
}

TEST_F(IslandDoorMatchesTest, TheSkipOpensTheDoorFromAnyLevel)
{
    // Each level starts from an empty profile with h11 and v34 taken; the skip jumps to level 3
    // whatever the level.
    for (int level = 0; level < Game::kLevelCount; ++level) {
        Zuvo::Profile::GetInstance()->Clear();
        EnterLevel(level, {"h11", "v34"});
        const LeaveRecorder& leave = RecordLeaving();
        game->Skip();
        EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved) << level;
        EXPECT_EQ(StoredLevel(), 3) << level;
        EXPECT_EQ(RemovedInProfile(), MatchSet{}) << level;
        EXPECT_TRUE(game->GetRulesText()->GetText().empty()) << level;
        Tick(kLayBackFrames);
        EXPECT_EQ(RemovedOnBoard(), MatchSet{}) << level;
        EXPECT_EQ(LocksAndDoor(), (std::vector<int>{0, 0, 0, 255})) << level;
        EXPECT_TRUE(InputHeld()) << level;
        // As with the won door, leaving comes between 80 and 100 frames after the lay-back.
        Tick(80);
        EXPECT_EQ(leave.count, 0) << level;
        Tick(20);
        EXPECT_EQ(leave.count, 1) << level;
    }
}

TEST_F(IslandDoorMatchesTest, TheResetButtonLaysTheMatchesBackOnTheSameLevel)
{
    EnterLevel(1, {"h11", "v12", "h33"});
    // The click lands on the button's centre; 110 frames (1.1 s) cover its press before the reset
    // runs.
    ClickAt(kResetX, kResetY);
    // The click arrives once the button's own press has played.
    Tick(110);
    EXPECT_EQ(RemovedOnBoard(), MatchSet{});
    EXPECT_EQ(RemovedInProfile(), MatchSet{});
    // Only the removals are cleared: the level, its title and its locks stay as they were.
    EXPECT_EQ(StoredLevel(), 1);
    EXPECT_EQ(Title(), u"CH3_ISLAND_DOOR_MG_HINT_2");
    EXPECT_EQ(LocksAndDoor(), (std::vector<int>{0, 255, 255, 0}));
    Tick(kLayBackFrames);
    EXPECT_FALSE(InputHeld());
    // The button's text is shown again once the press is over.
    EXPECT_EQ(Alpha("CH3-Island-DoorMG_reset-button-not-push-text_f"), 255);
}

TEST_F(IslandDoorMatchesTest, TheMatchAndTheResetButtonUnderThePointerGlow)
{
    EnterLevel(0);
    const Zuvo::FPoint centre = MatchCentre("h22");
    MoveTo(centre.x, centre.y);
    MoveTo(centre.x + 5.0f, centre.y);
    EXPECT_TRUE(Match("h22")->glow);
    EXPECT_EQ(game->GetCursorId(), u"ANIM_CURSOR_WORK");
    // h22's centre is (640, 255), so (685, 295) is off every match: h22 spans y 246 to 264 and the
    // nearest vertical, v23, spans x 696 to 714.
    MoveTo(centre.x + 40.0f, centre.y + 40.0f);
    MoveTo(centre.x + 45.0f, centre.y + 40.0f);
    EXPECT_FALSE(Match("h22")->glow);
    EXPECT_EQ(game->GetCursorId(), u"ANIM_CURSOR_ARROW");

    Zuvo::BaseGameObj* reset = game->FindObject("CH3-Island-DoorMG_reset-button-not-push_f");
    MoveTo(kResetX, kResetY);
    MoveTo(kResetX + 5.0f, kResetY);
    EXPECT_TRUE(reset->glow);
    // x = 920 lies left of the button's span of 1050 to 1190.
    MoveTo(kResetX - 200.0f, kResetY);
    MoveTo(kResetX - 205.0f, kResetY);
    EXPECT_FALSE(reset->glow);
}

TEST_F(IslandDoorMatchesTest, AMatchMissingFromTheDescriptionClosesNoSquare)
{
    WriteGame(DoorElements("v22"));
    EnterLevel(0);
    // 24 matches less the one left out.
    EXPECT_EQ(game->GetMatches().size(), 23u);
    // The unit squares on either side of it and the larger squares across it stay open.
    EXPECT_EQ(game->CountSquares(1), 7);
    EXPECT_EQ(game->CountSquares(2), 2);
    EXPECT_EQ(game->CountSquares(3), 1);
    EXPECT_FALSE(game->IsLevelSolved());
}

} // namespace

} // namespace island_door_matches_test
