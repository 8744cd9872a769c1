// The letter board of the perfume maker's house: the three letters in any order, the rolls of the
// levers, the board kept in and restored from the profile, the reset lever, the win that leads to
// the flask stage, the skip, and the game's end entered again.

#include "minigames/CH1_CraftQuarter_TolvarenHouse_MiniGameFlasks.h"

#include "hud/hints/HintPanelBtn.h"
#include "tests/minigames/MiniGameFixture.h"

#include <array>

namespace craft_quarter_tolvaren_house_game_test {

namespace {

using Zuvo::MiniGameSceneBase;
using HouseGame = Zuvo::CH1_CraftQuarter_TolvarenHouse_MiniGame;
using Line = std::vector<int>;

// The scene key names the game's profile scene, prefixes every layout element through Element,
// names the image group and names the folder the sheet is copied into.
constexpr char kKey[] = "CH1-CraftQuarter-TolvarenHouseMG";
constexpr char kFinalPicture[] = "CH1-CraftQuarter-TolvarenHouseMG_final-picture_f";
// This label is shown while the game is in play with the reset lever at rest, and it is hidden
// while the lever is held down.
constexpr char kResetLabel[] = "CH1-CraftQuarter-TolvarenHouseMG_reset-button-not-push-text_f";
// This label is shown only while the reset lever is held down, from the press until the board is
// rebuilt on release.
constexpr char kResetPressedLabel[] = "CH1-CraftQuarter-TolvarenHouseMG_reset-button-base-text_f";

// Letter values.
constexpr int A = 0, C = 2, E = 4, H = 6, I = 8, L = 10, M = 12;
// A roll takes 1.4 s until input opens again; a little more lets every step run.
constexpr int kRollFrames = 150;

// Builds a full element id, so Element("drop_f") gives "CH1-CraftQuarter-TolvarenHouseMG_drop_f".
std::string Element(const std::string& part)
{
    return std::string(kKey) + "_" + part;
}

// The fixture writes a layout, an image group and a sheet for the letter game before each test.
// Each test then calls Enter itself, after seeding the profile where it needs to.
class CraftQuarterTolvarenHouseGameTest : public scenetest::MiniGameFixture<HouseGame> {
protected:
    CraftQuarterTolvarenHouseGameTest() : MiniGameFixture(kKey, "CH1-CraftQuarterNew")
    {
        std::vector<scenetest::MiniGameElement> elements;
        // Every layout picture gets the same rectangle at (640, 300) sized 60 by 60, so the tests'
        // clicks around that point all land on the same spot.
        for (const char* part : {"background_f", "background_f2", "top-patch_f", "final-picture_f",
                                 "reset-button-not-push_f", "reset-button-light_f", "reset-button-not-push-text_f",
                                 "reset-button-base-text_f", "button-01_f", "button-09_f", "button-14_f",
                                 "A_RED_SEQ_F", "M_BLUE_SEQ_S"})
            elements.push_back({"Picture", Element(part), 640.0f, 300.0f, 60.0f, 60.0f});
        WriteGame(elements);
        // The pictures and the letters' looks that the game's own objects show.
        std::string lines = "<Image id=\"IMAGE_LOOKS\" path=\"sheet.png\" cols=\"4\"/>\n";
        // This writes 7 letters × 2 colours × 2 looks, which makes 28 animations. For example
        // "A_RED_SEQ_F" uses frames 0-1 and "A_RED_SEQ_S" uses frames 2-3. The board cells show
        // these looks by id.
        for (const char* letter : {"A", "C", "E", "H", "I", "L", "M"})
            for (const char* colour : {"RED", "BLUE"})
                for (const auto& [look, frames] : {std::pair{"F", "0-1"}, std::pair{"S", "2-3"}})
                    lines += std::string("<Animation id=\"") + letter + "_" + colour + "_SEQ_" + look +
                             "\" imgname=\"IMAGE_LOOKS\" frames=\"" + frames + "\" fps=\"10\"/>\n";
        // Each image id is "IMAGE_" + Element(picture). This is the id that the broken-flask check
        // in the skip test compares against.
        for (const char* picture : {"button-01_f", "button-02_f", "button-03_f", "button-04_f", "button-05_f",
                                    "button-06_f", "button-07_f", "button-08_f", "button-09_f", "button-14_f",
                                    "reset-button-not-push_f", "reset-button-light_f", "reset-button-not-push-text_f",
                                    "reset-button-base-text_f", "empty-bottle_f", "bottle-01_f", "bottle-02_f",
                                    "bottle-03_f", "broken-bottle_f", "drop_f", "long-bottle_s", "long-bottle_f",
                                    "water-level-01_f", "water-level-02_f", "water-level-03_f"})
            lines += "<Image id=\"IMAGE_" + Element(picture) + "\" path=\"sheet.png\"/>\n";
        WriteGroup(kKey, lines);
        // The copied sheet is the file that every image entry in the group points at.
        CopySheet(std::string("Res/Scenes/") + kKey + "/sheet.png");
    }

    // Dereferences without a check, so it is valid only while a board exists. A game entered as
    // already solved has none.
    HouseGame::Board& Board() const { return *game->GetBoard(); }
    // Reads one row as kColumns values, left to right.
    Line Row(int row) const
    {
        Line values;
        for (int column = 0; column < HouseGame::kColumns; ++column)
            values.push_back(Board().GetValue(row, column));
        return values;
    }
    // Reads one column as kRows values, top to bottom.
    Line Column(int column) const
    {
        Line values;
        for (int row = 0; row < HouseGame::kRows; ++row)
            values.push_back(Board().GetValue(row, column));
        return values;
    }
    static int Saved(int row, int column)
    {
        // A cell is stored under "<8*row+column>Anim", so row 2, column 4 is "20Anim". A cell
        // never written reads -1.
        return Zuvo::GetSceneInt(Zuvo::StrFormatW(u"%dAnim", 8 * row + column), -1);
    }
    HouseGame::Button* Lever(int id) const
    {
        // Searches the levers linearly by id and gives nullptr when no lever has it. Ids 0–7 roll
        // the columns and ids 9–12 roll rows 1–4, as the roll test's table pairs them.
        for (HouseGame::Button* lever : Board().GetLevers())
            if (lever->GetLeverId() == id)
                return lever;
        return nullptr;
    }
    // A game in play: the letters given and the state 0, with these rows in the profile.
    void SaveLetters() const
    {
        // All three letters are marked as given. Together with the playing state, Enter then opens
        // straight onto a board in play instead of the letter drop.
        for (const char16_t* key : {u"isLetterMAdd", u"isLetterLAdd", u"isLetterEAdd"})
            Zuvo::SetSceneBool(key, true);
        Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kPlaying);
    }
    static void SaveRows(const std::array<Line, 5>& rows)
    {
        // Uses the same key scheme as Saved. The 5 × 8 size is fixed here to match kInitialRows.
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 8; ++column)
                Zuvo::SetSceneInt(Zuvo::StrFormatW(u"%dAnim", 8 * row + column), rows[row][column]);
    }
    bool Shown(const char* id) const
    {
        const Zuvo::BaseGameObj* object = game->FindObject(id);
        // A missing object counts as not shown, and so does an object that is visible but fully
        // transparent.
        return object && object->visible && object->color.alpha > 0;
    }
    // The tests take exactly one GUI layer to mean the game is taking no input, as during a roll,
    // a change of stage or a flask chain.
    bool InputLocked() const { return game->GetGuiLayerCount() == 1; }
    // The reports of the game's own pictures and looks missing (the frame's heads-up pictures and
    // fonts are not in the test's folder).
    std::vector<std::string> GameBoxes() const
    {
        std::vector<std::string> found;
        // Keeps only the "not found" reports that name an Animation or this game's own
        // CraftQuarter ids, so the frame's missing heads-up assets do not fail the checks.
        for (const std::string& box : Boxes())
            if (box.find("not found") != std::string::npos &&
                (box.find("Animation") != std::string::npos || box.find("CraftQuarter") != std::string::npos))
                found.push_back(box);
        return found;
    }
};

// This is the layout written on the first view. Row 2 holds the gaps for the three given letters:
// L at column 1, M at column 4 and E at column 5. Until a letter is given, its cell shows no look.
const std::array<Line, 5> kInitialRows = {
    Line{L, A, A, A, A, A, A, E}, Line{A, A, A, A, A, A, A, A}, Line{A, L, A, A, M, E, A, H},
    Line{A, A, A, A, I, A, C, A}, Line{M, A, A, A, A, A, A, A},
};

TEST_F(CraftQuarterTolvarenHouseGameTest, TheLettersGoInInAnyOrderAndOnlyTheThirdStartsTheGame)
{
    // The profile is empty here, so the board is built from kInitialRows and saved as it is
    // entered, before any letter is given.
    Enter();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kNotStarted);
    EXPECT_EQ(Saved(0, 0), L) << "the first look at the board writes it at once";
    EXPECT_EQ(Saved(2, 4), M);
    EXPECT_EQ(Saved(4, 0), M);
    EXPECT_FALSE(Shown(kResetLabel));
    EXPECT_FALSE(Shown(kFinalPicture));
    EXPECT_FALSE(Shown(Element("button-01_f").c_str())) << "the layout's levers are the game's own";
    EXPECT_FALSE(Shown(Element("A_RED_SEQ_F").c_str()));
    // The gap at (2, 4) shows no look, while the plain letters show red in row 2 and blue in row
    // 1.
    EXPECT_EQ(Board().GetCell(2, 4)->GetAnimationId(), u"") << "a gap shows nothing yet";
    EXPECT_EQ(Board().GetCell(2, 0)->GetAnimationId(), u"A_RED_SEQ_F");
    EXPECT_EQ(Board().GetCell(1, 0)->GetAnimationId(), u"A_BLUE_SEQ_F");

    // With nothing in hand, a click on the board gives the missing-item remark. A wrong item gives
    // another remark and stays in the hand.
    ClickAt(640.0f, 300.0f);
    EXPECT_EQ(Remark(), u"bb_there_is_an_item_missing_here");
    HoldItem(u"CH1-KNIFE");
    ClickAt(640.0f, 310.0f);
    EXPECT_EQ(Remark(), u"bb_you_must_try_something_else");
    EXPECT_EQ(HeldItem(), u"CH1-KNIFE");
    // Clears the hand so that the knife does not carry into the first letter's drop.
    game->GetInventory()->ReturnHeldItemNow();

    const struct {
        const char16_t* item;
        const char16_t* given;
        int column;
        const char16_t* look;
    } letters[] = {
        {u"CH2-LETTER-E", u"isLetterEAdd", 5, u"E_RED_SEQ_F"},
        {u"CH2-LETTER-M", u"isLetterMAdd", 4, u"M_RED_SEQ_F"},
        {u"CH2-LETTER-L", u"isLetterLAdd", 1, u"L_RED_SEQ_F"},
    };
    // The letters go in as E, M, L, which is not the board's left-to-right order. Each one empties
    // the hand, sets its flag and fills its gap with a red look. Only the third switches the state
    // to playing and brings up the reset label.
    for (size_t i = 0; i < std::size(letters); ++i) {
        SCOPED_TRACE(Zuvo::NarrowString(letters[i].item));
        HoldItem(letters[i].item);
        ClickAt(600.0f + 10.0f * static_cast<float>(i), 300.0f);
        EXPECT_EQ(HeldItem(), u"NOTHING");
        EXPECT_TRUE(Zuvo::GetSceneBool(letters[i].given, false));
        EXPECT_EQ(Board().GetCell(2, letters[i].column)->GetAnimationId(), letters[i].look);
        const bool last = i + 1 == std::size(letters);
        EXPECT_EQ(game->GetGameState(), last ? MiniGameSceneBase::kPlaying : MiniGameSceneBase::kNotStarted);
        EXPECT_EQ(Shown(kResetLabel), last);
    }
    EXPECT_FALSE(InputLocked());

    // The drop area has gone: a press on a lever rolls its line.
    Press(Lever(0));
    // Once the board is in play, a lever press starts a roll, which blocks input at once.
    EXPECT_TRUE(InputLocked());
}

TEST_F(CraftQuarterTolvarenHouseGameTest, EachLeverRollsItsLineOnePlaceRoundAndTheLastSettleIsSaved)
{
    const struct {
        int lever;
        bool column;
        int line;
        Line after;
    } rolls[] = {
        {0, true, 0, {M, L, A, A, A}},           // down
        {1, true, 1, {A, L, A, A, A}},           // up
        {7, true, 7, {A, H, A, A, E}},           // up, the top value going round to the bottom
        {9, false, 1, {A, A, A, A, A, A, A, A}}, // right
        {10, false, 2, {L, A, A, M, E, A, H, A}}, // left, column 0 going round to column 7
        {11, false, 3, {A, A, A, A, A, I, A, C}}, // right, column 7 going round to column 0
        {12, false, 4, {A, A, A, A, A, A, A, M}}, // left
    };
    // Each roll starts from a cleared profile seeded with kInitialRows, so the lines do not build
    // on the previous roll.
    for (const auto& roll : rolls) {
        SCOPED_TRACE(roll.lever);
        Zuvo::Profile::GetInstance()->Clear();
        SaveLetters();
        SaveRows(kInitialRows);
        Enter();
        HouseGame::Button* lever = Lever(roll.lever);
        const float restX = lever->x;
        const float restY = lever->y;
        Press(lever);
        // At 60 frames the lever is still away from its rest spot and input is blocked. By
        // kRollFrames it is back and input is open.
        Tick(60);
        EXPECT_TRUE(restX != lever->x || restY != lever->y) << "the lever is pulled";
        EXPECT_TRUE(InputLocked());
        Tick(kRollFrames - 60);
        EXPECT_FALSE(InputLocked());
        EXPECT_FLOAT_EQ(lever->x, restX) << "and comes back";
        EXPECT_FLOAT_EQ(lever->y, restY);
        // For example, lever 0 moves column 0 from L,A,A,A,M down to M,L,A,A,A, with the bottom M
        // wrapping to the top.
        EXPECT_EQ(roll.column ? Column(roll.line) : Row(roll.line), roll.after);
        for (int i = 0; i < static_cast<int>(roll.after.size()); ++i)
            EXPECT_EQ(roll.column ? Saved(i, roll.line) : Saved(roll.line, i), roll.after[i]) << i;
        EXPECT_EQ(GameBoxes(), std::vector<std::string>{});
        // The other lines stay as they were.
        const int other = roll.column ? (roll.line + 1) % 8 : (roll.line + 1) % 5;
        const Line before = roll.column ? Line{kInitialRows[0][other], kInitialRows[1][other], kInitialRows[2][other],
                                               kInitialRows[3][other], kInitialRows[4][other]}
                                        : kInitialRows[other];
        EXPECT_EQ(roll.column ? Column(other) : Row(other), before);
    }
}

TEST_F(CraftQuarterTolvarenHouseGameTest, AGameInPlayIsRestoredAndTheResetLeverBringsTheFirstLayoutBackUnsaved)
{
    SaveLetters();
    std::array<Line, 5> rows = kInitialRows;
    rows[3] = {C, A, A, A, A, A, I, A}; // rolled two places right
    SaveRows(rows);
    Enter();
    EXPECT_EQ(Row(3), rows[3]);
    EXPECT_EQ(Board().GetCell(3, 6)->GetAnimationId(), u"I_BLUE_SEQ_F");
    EXPECT_TRUE(Shown(kResetLabel));

    HouseGame::Button* reset = Lever(HouseGame::kResetLeverId);
    Press(reset);
    // While the lever is down, the pressed label replaces the rest label and the lever is drawn
    // 104 wide.
    EXPECT_TRUE(Shown(kResetPressedLabel));
    EXPECT_FALSE(Shown(kResetLabel));
    EXPECT_FLOAT_EQ(reset->width, 104.0f);
    // The release is sent straight to the lever's listener. It rebuilds the board with new lever
    // objects and marks the old ones removed.
    reset->mouseListener->OnMouseUp(reset, reset->x, reset->y, 0, 1);
    EXPECT_TRUE(reset->removed) << "a new board with new levers";
    game->FlushQueues(); // which deletes the old levers
    EXPECT_FALSE(Shown(kResetPressedLabel));
    EXPECT_TRUE(Shown(kResetLabel));
    // Row 3 goes back to the kInitialRows layout, but the given M stays red in its gap, because
    // the letter flags are kept.
    EXPECT_EQ(Row(3), kInitialRows[3]);
    EXPECT_EQ(Board().GetCell(2, 4)->GetAnimationId(), u"M_RED_SEQ_F") << "the letters given stay in";
    // The profile still holds the rolled C, so re-entering restores the layout as it was before
    // the reset.
    EXPECT_EQ(Saved(3, 0), C) << "the reset writes nothing";

    Enter();
    EXPECT_EQ(Row(3), rows[3]) << "so the layout before the reset comes back";
}

TEST_F(CraftQuarterTolvarenHouseGameTest, TheRollThatSpellsTheWordKeepsInputLockedIntoTheChangeOfStage)
{
    SaveLetters();
    std::array<Line, 5> rows = kInitialRows;
    // Row 2 is A,A,L,C,H,E,M,I. Lever 10 rolls it one place left to A,L,C,H,E,M,I,A, which wins.
    rows[2] = {A, A, L, C, H, E, M, I}; // one place right of the word
    rows[3] = {A, A, A, A, A, A, A, A}; // its I and C are in the word
    SaveRows(rows);
    Enter();
    Press(Lever(10));
    Tick(kRollFrames);
    EXPECT_EQ(Row(2), (Line{A, L, C, H, E, M, I, A}));
    // Input stays blocked from the winning roll on. The final picture shows, isFirstLoad becomes
    // false and FIRST_CAME_FINISHED is set.
    EXPECT_TRUE(InputLocked());
    EXPECT_TRUE(Shown(kFinalPicture));
    EXPECT_FALSE(Zuvo::GetSceneBool(u"isFirstLoad", true));
    EXPECT_TRUE(Zuvo::GetSceneBool(u"FIRST_CAME_FINISHED", false));
    // After 430 more frames the levers take no mouse and, like the cells, are fully transparent.
    Tick(430); // smoke, then the board fades out
    EXPECT_TRUE(InputLocked());
    EXPECT_FALSE(Lever(0)->IsMouseEnabled());
    EXPECT_EQ(Lever(0)->color.alpha, 0);
    EXPECT_EQ(Board().GetCell(2, 0)->color.alpha, 0);
    // After 150 more frames input opens. The state stays playing because the flask stage follows.
    Tick(150);
    EXPECT_FALSE(InputLocked());
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
}

TEST_F(CraftQuarterTolvarenHouseGameTest, SkippingTheBoardLeadsToTheSecondStageWithTheSkipButtonBack)
{
    SaveLetters();
    SaveRows(kInitialRows);
    Enter();
    // The skip moves on to the same playing state as a win, both live and stored, and it leaves
    // the hint button usable.
    game->Skip();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kPlaying);
    EXPECT_TRUE(InputLocked());
    ASSERT_NE(game->GetHintButton(), nullptr);
    EXPECT_TRUE(game->GetHintButton()->IsMouseEnabled());
    Tick(60);
    EXPECT_TRUE(Shown(kFinalPicture));
    EXPECT_TRUE(Zuvo::GetSceneBool(u"FIRST_CAME_FINISHED", false));
    // Unlike a win by play, isFirstLoad keeps its default of true.
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isFirstLoad", true)) << "the board's own win did not run";
}

TEST_F(CraftQuarterTolvarenHouseGameTest, EnteredWonTheGameRunsItsEndAgain)
{
    Zuvo::SetSceneBool(u"FIRST_CAME_FINISHED", true);
    Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kSolved);
    // Counted when the game was first won.
    Zuvo::SetSceneBool(u"Is_Skip_This_MG___ACHIEVE", true);
    Enter();
    // A solved game builds no letter board.
    EXPECT_EQ(game->GetBoard(), nullptr);
    EXPECT_TRUE(InputLocked());
    // The stored state reads solved by 110 frames, while input is still blocked. Input opens by
    // 220 frames.
    Tick(110);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kSolved);
    EXPECT_TRUE(InputLocked());
    Tick(110);
    EXPECT_FALSE(InputLocked());
    EXPECT_EQ(GameBoxes(), std::vector<std::string>{});
}

} // namespace

namespace {

// The flask stage, entered with the letter board over.
class CraftQuarterFlaskStageTest : public CraftQuarterTolvarenHouseGameTest {
protected:
    // Marking the board as finished, with the state playing, enters the flask stage. The 60 frames
    // let its opening settle before the test acts.
    HouseGame& EnterFlaskStage()
    {
        Zuvo::SetSceneBool(u"FIRST_CAME_FINISHED", true);
        Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kPlaying);
        Enter();
        Tick(60);
        return *game;
    }
    // The index goes unchecked into the flask list.
    HouseGame::Kolba& Flask(int index) const { return *game->GetFlasks()[static_cast<size_t>(index)]; }
    HouseGame::Probirka& Tube() const { return *game->GetTube(); }
    // A player's drop: taken from the tube, let fall into the flask, and the chain run out.
    void DropInto(int index)
    {
        // The first click takes the front drop from the tube and the second lets it fall on the
        // flask. The 300 frames let any chain finish.
        ClickAt(Tube().GetFront()->x, Tube().GetFront()->y);
        ClickAt(Flask(index).GetSprite()->x, Flask(index).GetSprite()->y);
        Tick(300);
    }
    std::vector<int> Levels() const
    {
        std::vector<int> levels;
        for (const auto& flask : game->GetFlasks())
            levels.push_back(flask->GetLevel());
        return levels;
    }
};

TEST_F(CraftQuarterFlaskStageTest, ThreeDropsInFlasksSixteenFourteenFourteenClearTheBoardAndWin)
{
    EnterFlaskStage();
    // The tube starts with 3 drops. Flask 16 starts at 3, since one drop brings it to 4.
    EXPECT_EQ(Tube().GetCount(), 3);
    ClickAt(Tube().GetFront()->x, Tube().GetFront()->y);
    EXPECT_TRUE(Tube().IsHolding());
    // Taking a drop does not lower the count. Only the top liquid piece fades, over the next 30
    // frames.
    EXPECT_EQ(Tube().GetCount(), 3) << "the drop in the hand still counts";
    Tick(30);
    EXPECT_EQ(Tube().GetLiquid(2)->color.alpha, 0) << "but the top of the liquid has gone";
    ClickAt(Flask(16).GetSprite()->x, Flask(16).GetSprite()->y);
    // A single drop updates the flask, the tube and both profile keys at once.
    EXPECT_EQ(Flask(16).GetLevel(), 4);
    EXPECT_EQ(Tube().GetCount(), 2);
    EXPECT_EQ(Zuvo::GetSceneInt(u"MG2_LEVEL_PROBIRKA", -1), 2);
    EXPECT_EQ(Zuvo::GetSceneInt(u"MG2_LEVEL_KOLBA_16", -1), 4);
    DropInto(14);
    ClickAt(Tube().GetFront()->x, Tube().GetFront()->y);
    // Flask 14 also starts at 3. After the drop from DropInto it is at 4, so this second drop
    // brings it to 5 and starts the chain.
    ClickAt(Flask(14).GetSprite()->x, Flask(14).GetSprite()->y);
    EXPECT_EQ(Flask(14).GetLevel(), 5);
    EXPECT_TRUE(InputLocked()) << "during the chain";
    EXPECT_GT(game->GetDropsInFlight(), 0);
    // The wait is capped at 2000 frames, so a chain that never settles fails the test instead of
    // hanging it.
    for (int i = 0; i < 2000 && game->GetDropsInFlight() > 0; ++i)
        Tick(1);
    EXPECT_EQ(game->GetDropsInFlight(), 0);
    // After the chain, each flask is either empty or at 5.
    for (int level : Levels())
        EXPECT_TRUE(level == 0 || level == 5) << level;
    Zuvo::SetSceneBool(u"Is_Skip_This_MG___ACHIEVE", true); // counted once already
    EXPECT_TRUE(InputLocked());
    // With the chain done, the solve is stored within 60 frames.
    Tick(60);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kSolved);
    EXPECT_EQ(GameBoxes(), std::vector<std::string>{});
}

// Pressing the tube again while holding a drop takes no second drop: the liquid that is left stays
// in sight and the held drop only moves to the new press.
TEST_F(CraftQuarterFlaskStageTest, ASecondPressOnTheTubeOnlyMovesTheHeldDrop)
{
    EnterFlaskStage();
    const float x = Tube().GetFront()->x;
    const float y = Tube().GetFront()->y;
    ClickAt(x, y);
    Tick(30);
    // The second press at y + 60 only moves the held drop there. Liquid pieces 1 and 0 stay fully
    // opaque and the count stays 3.
    ClickAt(x, y + 60);
    Tick(30);
    EXPECT_TRUE(Tube().IsHolding());
    EXPECT_EQ(Tube().GetCount(), 3);
    EXPECT_EQ(Tube().GetLiquid(2)->color.alpha, 0);
    EXPECT_EQ(Tube().GetLiquid(1)->color.alpha, 255);
    EXPECT_EQ(Tube().GetLiquid(0)->color.alpha, 255);
    EXPECT_EQ(Tube().GetHeldDrop()->y, y + 60);
}

TEST_F(CraftQuarterFlaskStageTest, TheBoardAndTheTubeComeBackFromTheProfileAndAnEmptyTubeStartsAgain)
{
    EnterFlaskStage();
    // Flask 7 starts at 1 and is at 2 after one drop, leaving the tube at 2.
    DropInto(7);
    EXPECT_EQ(Flask(7).GetLevel(), 2);
    ClickAt(Tube().GetFront()->x, Tube().GetFront()->y); // taken, not used
    const std::vector<int> before = Levels();
    // Re-entering restores every level from the profile. The drop held on leaving goes back into
    // the tube rather than being lost.
    Enter();
    Tick(60);
    EXPECT_EQ(Levels(), before);
    EXPECT_EQ(Tube().GetCount(), 2) << "the drop held when leaving is back in the tube";
    EXPECT_FALSE(Tube().IsHolding());

    DropInto(19);
    ClickAt(Tube().GetFront()->x, Tube().GetFront()->y);
    // This drop into flask 25 uses the last one. An empty tube gives the remark and blocks input.
    ClickAt(Flask(25).GetSprite()->x, Flask(25).GetSprite()->y);
    EXPECT_EQ(Tube().GetCount(), 0);
    EXPECT_EQ(Remark(), u"BB_CH2_Wardrobe_CostumesMG_WRONG_COSTUME");
    EXPECT_TRUE(InputLocked());
    // After 60 frames the first board comes back, with the tube at 3 and flasks 7 and 19 at 1
    // again.
    Tick(60);
    EXPECT_EQ(Tube().GetCount(), 3);
    EXPECT_EQ(Flask(7).GetLevel(), 1) << "the first board again";
    EXPECT_EQ(Flask(19).GetLevel(), 1);
    EXPECT_FALSE(InputLocked());
}

TEST_F(CraftQuarterFlaskStageTest, ASkipPlaysTheSolvingDropsOnAFullTubeAndOtherwiseShowsEveryFlaskBurst)
{
    Zuvo::SetSceneBool(u"Is_Skip_This_MG___ACHIEVE", true); // no achievement count in the test's profile
    // Each pass re-enters the flask stage. The first pass skips with the tube full and the second
    // skips after one drop into flask 7.
    for (const bool dropUsed : {false, true}) {
        SCOPED_TRACE(dropUsed);
        Zuvo::SetSceneBool(u"MG2_SAVE_KOLBY", false);
        EnterFlaskStage();
        if (dropUsed)
            DropInto(7);
        game->Skip();
        EXPECT_TRUE(InputLocked());
        // On a full tube the skip sets flask 14 to 5 and sends drops flying. Once a drop has been
        // used, levels stay as they are and flask 7 shows the broken-bottle image.
        EXPECT_EQ(Flask(7).GetLevel(), dropUsed ? 2 : 1) << "a skip with drops used changes no level";
        if (!dropUsed) {
            EXPECT_EQ(Flask(14).GetLevel(), 5);
            EXPECT_GT(game->GetDropsInFlight(), 0);
        } else {
            EXPECT_EQ(Flask(7).GetSprite()->GetImageId(), u"IMAGE_CH1-CraftQuarter-TolvarenHouseMG_broken-bottle_f");
        }
        for (int i = 0; i < 2000 && game->GetDropsInFlight() > 0; ++i)
            Tick(1);
        // With the drops settled, 110 more frames are enough for the solve to be stored on either
        // path.
        Tick(110);
        EXPECT_EQ(StoredState(), MiniGameSceneBase::kSolved);
    }
}

TEST_F(CraftQuarterFlaskStageTest, TheResetButtonBringsTheFirstBoardBackAndADropOffItIsDropped)
{
    EnterFlaskStage();
    DropInto(7);
    HouseGame::ResetSecondGameButton& reset = *game->GetFlaskResetButton();
    Zuvo::AnimSprite* plate = reset.GetPlate();
    // The handlers are called directly on the button's plate. A leave between the press and the
    // release cancels the press, so flask 7 keeps its level of 2.
    reset.OnMouseDown(plate, plate->x, plate->y, 0, 1);
    reset.OnMouseLeave(plate);
    reset.OnMouseUp(plate, plate->x, plate->y, 0, 1);
    Tick(40);
    EXPECT_EQ(Flask(7).GetLevel(), 2) << "a press dragged off the button is dropped";

    // A press released on the plate resets within 40 frames. Flask 7 returns to 1, the tube to 3,
    // and the level of 1 is written to the profile.
    reset.OnMouseDown(plate, plate->x, plate->y, 0, 1);
    reset.OnMouseUp(plate, plate->x, plate->y, 0, 1);
    Tick(40);
    EXPECT_EQ(Flask(7).GetLevel(), 1);
    EXPECT_EQ(Tube().GetCount(), 3);
    EXPECT_EQ(Zuvo::GetSceneInt(u"MG2_LEVEL_KOLBA_7", -1), 1);
}

} // namespace

} // namespace craft_quarter_tolvaren_house_game_test
