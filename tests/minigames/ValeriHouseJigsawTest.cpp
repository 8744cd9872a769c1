// The coat-of-arms jigsaw of Valerie's house: the arms and the clue that start it, pieces picked up,
// set, refused and taken out, the profile that keeps them, the win that leads back to the hall and
// the skip.

#include "minigames/Chapter1_ValeriHouse_MiniGame.h"

#include "scene/MotionCatcherTeleport.h"
#include "tests/minigames/MiniGameFixture.h"

#include <array>

namespace valeri_house_jigsaw_test {

namespace {

using Zuvo::Chapter1_ValeriHouse_MiniGame;
using Zuvo::MiniGameSceneBase;
using Game = Chapter1_ValeriHouse_MiniGame;

constexpr std::array<const char*, Game::kQuarterCount> kQuarterNames = {
    "left-top", "right-top", "right-bottom", "left-bottom"};
constexpr std::array<float, Game::kQuarterCount> kQuarterX = {540.0f, 740.0f, 740.0f, 540.0f};
constexpr std::array<float, Game::kQuarterCount> kQuarterY = {190.0f, 190.0f, 410.0f, 410.0f};
// Frames of 10 ms long enough for a piece to fly home and fade.
constexpr int kFlightFrames = 80;

// The jigsaw's description as the game expects it: the arms, the finished arms, the latch, and per
// quarter four small pieces, four large ones and four set pictures, the set picture 0 standing for
// the quarter's drop area.
std::vector<scenetest::MiniGameElement> JigsawElements()
{
    std::vector<scenetest::MiniGameElement> elements = {
        {"Picture", "Ch1-Valeri-house-mg_lily_f", 640.0f, 300.0f, 400.0f, 440.0f, 25},
        {"Picture", "Ch1-Valeri-house-mg_gerb-final_f", 640.0f, 300.0f, 400.0f, 440.0f, 8},
        {"Picture", "Ch1-Valeri-house-mg_minigame-finish_f", 640.0f, 560.0f, 140.0f, 60.0f, 7},
    };
    for (int quarter = 0; quarter < Game::kQuarterCount; ++quarter)
        for (int number = 0; number < Game::kPiecesPerQuarter; ++number) {
            const std::string suffix = std::string(kQuarterNames[quarter]) + std::to_string(number) + "_f";
            const float pieceX = (quarter == 0 || quarter == 3 ? 250.0f : 910.0f) + 120.0f * (number % 2);
            const float pieceY = (quarter < 2 ? 90.0f : 310.0f) + 110.0f * (number / 2);
            elements.push_back({"Picture", "Ch1-Valeri-house-mg_little-" + suffix, pieceX, pieceY, 100.0f, 100.0f, 10});
            elements.push_back({"Picture", "Ch1-Valeri-house-mg_big-" + suffix, pieceX, pieceY, 200.0f, 220.0f, 5});
            elements.push_back({"Picture", "Ch1-Valeri-house-mg_is-set-" + suffix, kQuarterX[quarter],
                kQuarterY[quarter], 200.0f, 220.0f, 20});
        }
    return elements;
}

class ValeriHouseJigsawTest : public scenetest::MiniGameFixture<Game> {
protected:
    ValeriHouseJigsawTest() : MiniGameFixture(Game::kSceneKey, Game::kParentKey) { WriteGame(JigsawElements()); }

    // A game in play: the arms given and the clue known.
    Game& EnterPlaying()
    {
        Zuvo::SetSceneBool(u"IsObjectPlaced-", true);
        Zuvo::SetGlobalInt(u"IsClue-", 1);
        Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kPlaying);
        return Enter();
    }
    Game::Part* Small(int piece) const { return game->GetPart(piece); }
    Game::MouseCatchObj* Quarter(int quarter) const { return game->GetQuarter(quarter); }
    // The player takes the small piece and sets it on the quarter, through the scene's hit test.
    void Pick(int piece) { ClickAt(Small(piece)->x, Small(piece)->y); }
    void SetOn(int quarter) { ClickAt(kQuarterX[quarter], kQuarterY[quarter]); }
    void PickAndSet(int piece, int quarter)
    {
        Pick(piece);
        SetOn(quarter);
    }
    static int StoredPlacement(int quarter)
    {
        return Zuvo::GetSceneInt(Zuvo::StrFormatW(u"mPlacedObjs[%d]-", quarter), -100);
    }
    std::array<int, Game::kQuarterCount> StoredPlacements() const
    {
        return {StoredPlacement(0), StoredPlacement(1), StoredPlacement(2), StoredPlacement(3)};
    }
    bool InputLocked() const { return game->GetGuiLayerCount() != 0; }
    // A small piece lying in its place, ready to be taken.
    void ExpectAtHome(int piece) const
    {
        EXPECT_EQ(Small(piece)->color.alpha, 255) << piece;
        EXPECT_TRUE(Small(piece)->IsMouseEnabled()) << piece;
        EXPECT_EQ(Small(piece)->moveObj->color.alpha, 0) << piece;
        EXPECT_FALSE(Small(piece)->moveObj->IsMouseEnabled()) << piece;
    }
};

TEST_F(ValeriHouseJigsawTest, TheArmsGoInAtOnceButTheGameWaitsForTheClue)
{
    Enter();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kNotStarted);
    EXPECT_EQ(game->FindObject("Ch1-Valeri-house-mg_lily_f")->color.alpha, 0);
    EXPECT_EQ(Small(0)->color.alpha, 0) << "no pieces before the arms";
    ClickAt(640.0f, 300.0f);
    EXPECT_EQ(Remark(), u"bb_there_is_an_item_missing_here");

    HoldItem(u"CH2-NOTE");
    ClickAt(640.0f, 300.0f);
    EXPECT_EQ(Remark(), u"bb_you_must_try_something_else");
    EXPECT_EQ(HeldItem(), u"CH2-NOTE");
    game->GetInventory()->ReturnHeldItemNow();

    HoldItem(u"CH1-BLAZON");
    ClickAt(640.0f, 300.0f);
    EXPECT_EQ(HeldItem(), u"NOTHING");
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IsObjectPlaced-", false));
    Tick(60);
    EXPECT_EQ(game->FindObject("Ch1-Valeri-house-mg_lily_f")->color.alpha, 255);
    EXPECT_EQ(Small(0)->color.alpha, 255);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kNotStarted) << "no clue yet";

    Pick(1);
    EXPECT_EQ(game->GetHeldPiece(), nullptr) << "the drop area still covers the pieces";
    EXPECT_EQ(Remark(), u"bb_I_can't_starting_without_a_clue");

    // The letter in the hall read, the next visit starts the game without the drop area.
    Zuvo::SetGlobalInt(u"IsClue-", 1);
    Enter();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kPlaying);
    Pick(1);
    EXPECT_EQ(game->GetHeldPiece(), Small(1)->moveObj);
}

TEST_F(ValeriHouseJigsawTest, WithTheClueKnownTheArmsStartTheGame)
{
    Zuvo::SetGlobalInt(u"IsClue-", 1);
    Enter();
    HoldItem(u"CH1-BLAZON");
    ClickAt(640.0f, 300.0f);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    Tick(60);
    Pick(6);
    EXPECT_EQ(game->GetHeldPiece(), Small(6)->moveObj) << "the drop area has gone";
}

TEST_F(ValeriHouseJigsawTest, APickedPieceFollowsThePointerAndGoesOnlyIntoAnEmptyQuarterOfItsOwn)
{
    EnterPlaying();
    Pick(2);
    Game::MoveObj* large = Small(2)->moveObj;
    ASSERT_EQ(game->GetHeldPiece(), large);
    EXPECT_FALSE(Small(2)->IsMouseEnabled());
    EXPECT_TRUE(large->IsMouseEnabled());
    EXPECT_EQ(game->GetCursorId(), u"ANIM_CURSOR_WORK");
    MoveTo(600.0f, 500.0f);
    MoveTo(610.0f, 505.0f);
    EXPECT_FLOAT_EQ(large->x, 610.0f);
    EXPECT_FLOAT_EQ(large->y, 505.0f);

    // Another quarter's piece is refused: it flies home with the input held until it lands.
    SetOn(1);
    EXPECT_EQ(game->GetHeldPiece(), nullptr);
    EXPECT_EQ(game->GetPlaced()[1], Game::kEmpty);
    EXPECT_TRUE(InputLocked());
    Tick(kFlightFrames);
    EXPECT_FALSE(InputLocked());
    ExpectAtHome(2);

    // Any piece of the quarter can be set; the profile has it at once.
    PickAndSet(2, 0);
    EXPECT_EQ(game->GetPlaced()[0], 2);
    EXPECT_EQ(StoredPlacement(0), 2);
    Tick(kFlightFrames);
    EXPECT_EQ(Small(2)->setSprite->color.alpha, 255);
    EXPECT_EQ(large->color.alpha, 0);
    EXPECT_FALSE(large->IsMouseEnabled());

    // A full quarter refuses a second piece.
    PickAndSet(3, 0);
    EXPECT_EQ(game->GetPlaced()[0], 2);
    Tick(kFlightFrames);
    ExpectAtHome(3);

    // A press with an empty hand takes the set piece out and sends it home.
    SetOn(0);
    EXPECT_EQ(game->GetPlaced()[0], Game::kEmpty);
    EXPECT_EQ(StoredPlacement(0), Game::kEmpty);
    Tick(kFlightFrames);
    EXPECT_EQ(Small(2)->setSprite->color.alpha, 0);
    ExpectAtHome(2);
}

TEST_F(ValeriHouseJigsawTest, OnlyAPlainLeftPressTakesOrSetsAPiece)
{
    EnterPlaying();
    for (const auto& [button, clicks] : {std::pair{1, 1}, {0, 2}}) {
        Press(Small(1), button, clicks);
        EXPECT_EQ(game->GetHeldPiece(), nullptr) << button << " " << clicks;
    }
    Pick(1);
    for (const auto& [button, clicks] : {std::pair{1, 1}, {0, 2}}) {
        Press(Quarter(0), button, clicks);
        EXPECT_EQ(game->GetHeldPiece(), Small(1)->moveObj) << button << " " << clicks;
    }
    EXPECT_EQ(game->GetPlaced()[0], Game::kEmpty);

    // The pointer over a filled quarter offers the piece back; off it, with nothing held, the arrow.
    MoveTo(kQuarterX[0] - 5.0f, kQuarterY[0]);
    MoveTo(kQuarterX[0], kQuarterY[0]);
    SetOn(0);
    MoveTo(900.0f, 600.0f);
    MoveTo(905.0f, 600.0f);
    EXPECT_EQ(game->GetCursorId(), u"ANIM_CURSOR_ARROW");
    MoveTo(kQuarterX[0], kQuarterY[0]);
    MoveTo(kQuarterX[0] + 5.0f, kQuarterY[0]);
    EXPECT_EQ(game->GetCursorId(), u"ANIM_CURSOR_WORK");
}

TEST_F(ValeriHouseJigsawTest, APressBesideTheQuartersSendsTheCarriedPieceHome)
{
    EnterPlaying();
    Pick(9);
    MoveTo(890.0f, 600.0f);
    MoveTo(900.0f, 600.0f);
    ClickAt(900.0f, 600.0f);
    EXPECT_EQ(game->GetHeldPiece(), nullptr);
    Tick(kFlightFrames);
    ExpectAtHome(9);

    // A press that reaches another small piece past the carried one sends the carried one home.
    Pick(9);
    Press(Small(10));
    EXPECT_EQ(game->GetHeldPiece(), nullptr);
    Tick(kFlightFrames);
    ExpectAtHome(9);
    ExpectAtHome(10);
}

TEST_F(ValeriHouseJigsawTest, FullButWrongArmsSendAllFourPiecesHome)
{
    EnterPlaying();
    for (const auto& [piece, quarter] : {std::pair{1, 0}, {4, 1}, {8, 2}, {13, 3}})
        PickAndSet(piece, quarter);
    EXPECT_EQ(StoredPlacements(), (std::array<int, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    Tick(kFlightFrames);
    for (int piece : {1, 4, 8, 13})
        ExpectAtHome(piece);
}

TEST_F(ValeriHouseJigsawTest, TheRightFourWinShowTheArmsAndLeadBackToTheHall)
{
    EnterPlaying();
    const scenetest::LeaveRecorder& leave = RecordLeaving();
    for (int quarter = 0; quarter < Game::kQuarterCount; ++quarter)
        PickAndSet(Game::kRightPieces[quarter], quarter);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    EXPECT_EQ(StoredPlacements(), Game::kRightPieces);
    EXPECT_TRUE(InputLocked()) << "no piece can be taken out before the win shows";
    SetOn(0);
    EXPECT_EQ(game->GetPlaced()[0], 1);

    Tick(60);
    EXPECT_EQ(game->FindObject("Ch1-Valeri-house-mg_gerb-final_f")->color.alpha, 255);
    EXPECT_EQ(Small(0)->color.alpha, 0);
    EXPECT_EQ(game->FindObject("Ch1-Valeri-house-mg_minigame-finish_f")->color.alpha, 0);
    Tick(100);
    EXPECT_EQ(game->FindObject("Ch1-Valeri-house-mg_minigame-finish_f")->color.alpha, 255);
    EXPECT_EQ(leave.count, 0);
    Tick(150);
    EXPECT_EQ(leave.count, 1);
}

TEST_F(ValeriHouseJigsawTest, LeavingAndComingBackRestoresTheSetPiecesAndNotTheCarriedOne)
{
    EnterPlaying();
    PickAndSet(0, 0);
    PickAndSet(11, 2);
    Pick(5);
    Enter();
    EXPECT_EQ(game->GetPlaced(), (std::array<int, 4>{0, -1, 11, -1}));
    EXPECT_EQ(Quarter(0)->placedIndex, 0);
    EXPECT_EQ(Quarter(2)->placedIndex, 11);
    for (int piece : {0, 11}) {
        EXPECT_EQ(Small(piece)->color.alpha, 0) << piece;
        EXPECT_FALSE(Small(piece)->IsMouseEnabled()) << piece;
        EXPECT_EQ(Small(piece)->setSprite->color.alpha, 255) << piece;
    }
    EXPECT_EQ(game->GetHeldPiece(), nullptr);
    ExpectAtHome(5);

    // Values that name no piece of their quarter read as empty.
    Zuvo::SetSceneInt(u"mPlacedObjs[1]-", 2);
    Zuvo::SetSceneInt(u"mPlacedObjs[3]-", 99);
    Enter();
    EXPECT_EQ(game->GetPlaced(), (std::array<int, 4>{0, -1, 11, -1}));
}

TEST_F(ValeriHouseJigsawTest, ASolvedGameLeavesAtOnce)
{
    // As the win left it: solved, and counted once for the achievement.
    Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kSolved);
    Zuvo::SetSceneBool(u"Is_Skip_This_MG___ACHIEVE", true);
    for (int quarter = 0; quarter < Game::kQuarterCount; ++quarter)
        Zuvo::SetSceneInt(Zuvo::StrFormatW(u"mPlacedObjs[%d]-", quarter), Game::kRightPieces[quarter]);
    ExpectEnteredGameLeaves(30, [&] {
        EXPECT_TRUE(InputLocked());
        EXPECT_EQ(game->GetPlaced(), Game::kRightPieces);
        EXPECT_EQ(Small(4)->setSprite->color.alpha, 255);
    });
}

TEST_F(ValeriHouseJigsawTest, SkippingSendsWrongPiecesHomeAndFliesTheRightOnesIn)
{
    EnterPlaying();
    const scenetest::LeaveRecorder& leave = RecordLeaving();
    PickAndSet(0, 0); // wrong
    PickAndSet(4, 1); // right
    Pick(14);         // carried, wrong
    game->Skip();
    EXPECT_EQ(game->GetPlaced(), Game::kRightPieces);
    EXPECT_EQ(StoredPlacements(), Game::kRightPieces);
    EXPECT_EQ(game->GetHeldPiece(), nullptr);
    EXPECT_EQ(Zuvo::GetSceneBool(u"Is_Skip_This_MG___ACHIEVE", false), true);
    Game::MoveObj* flying = Small(1)->moveObj;
    EXPECT_TRUE(flying->moving);
    Tick(80);
    EXPECT_FLOAT_EQ(flying->x, kQuarterX[0]);
    EXPECT_FLOAT_EQ(flying->y, kQuarterY[0]);
    EXPECT_TRUE(InputLocked()) << "the skip keeps the input until the game leaves";
    for (int quarter = 0; quarter < Game::kQuarterCount; ++quarter)
        EXPECT_EQ(Small(Game::kRightPieces[quarter])->setSprite->color.alpha, 255) << quarter;
    EXPECT_EQ(Small(0)->setSprite->color.alpha, 0);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    // The win follows 1.4 s after the skip.
    Tick(100);
    EXPECT_EQ(game->FindObject("Ch1-Valeri-house-mg_gerb-final_f")->color.alpha, 255);
    Tick(300);
    EXPECT_EQ(leave.count, 1);
}

} // namespace

} // namespace valeri_house_jigsaw_test
