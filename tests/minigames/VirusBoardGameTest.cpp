// The virus board of the medical dummy and its island copy: the heart starts it, the pill travels
// each passage once and destroys its virus, the board fails and is built afresh on the bottom cell
// or by the reset button, twelve viruses open the chest on the snake, and the board comes back from
// the profile as it was left.

#include "minigames/CE_MedicalTent_MedicalDummyMG.h"
#include "minigames/CH3_IslandMG.h"

#include "app/TextTools.h"
#include "scene/MotionCatcherTeleport.h"
#include "scene/MotionCatcherTeleportListener.h"
#include "tests/minigames/MiniGameFixture.h"

namespace virus_board_game_test {


namespace {

namespace vb = Zuvo::virusboard;
using Zuvo::GetGlobalInt;
using Zuvo::GetSceneBool;
using Zuvo::GetSceneInt;
using Zuvo::MiniGameSceneBase;
using Zuvo::SetSceneInt;
using Zuvo::StrFormatW;
using Zuvo::VirusBoardGame;
using Board = VirusBoardGame::Board;

// The path that travels every passage once, from the top cell to the bottom one.
const std::vector<int> kSolution{1, 2, 4, 1, 3, 4, 6, 7, 4, 5, 7, 8};

// Only the pieces the game finds by id are described: the hidden elements stacked at one spot, the
// snake, and the three pieces over it. The cells, viruses and pill have no element here.
std::vector<scenetest::MiniGameElement> BoardElements()
{
    std::vector<scenetest::MiniGameElement> elements;
    for (const char* id : vb::kHiddenElements)
        elements.push_back({"Picture", id, 1000.0f, 150.0f, 88.0f, 76.0f, 16});
    // The snake sits at 654, 330, the point the tests click to take it once the dummy is cured.
    elements.push_back({"PickUpObj", vb::kSnake, 654.0f, 330.0f, 140.0f, 90.0f, 25});
    elements.push_back({"Picture", vb::kStartPatch, 654.0f, 330.0f, 180.0f, 120.0f, 23});
    elements.push_back({"Picture", vb::kCoverUp, 654.0f, 290.0f, 220.0f, 90.0f, 22});
    elements.push_back({"Picture", vb::kCoverDown, 654.0f, 380.0f, 220.0f, 90.0f, 22});
    return elements;
}

// Notes the way back being taken instead of changing scenes.
struct LeaveWatch : Zuvo::MotionCatcherTeleportListener {
    void OnTeleport(Zuvo::MotionCatcherTeleport*) override { ++leaves; }
    // Kept per fixture; the island test sets it back to 0 between its cases.
    int leaves = 0;
};

// Shared by the dummy and its island copy, which differ only in the game class and the parent
// scene passed down.
template <class Game>
class VirusBoardFixture : public scenetest::MiniGameFixture<Game> {
protected:
    using Fixture = scenetest::MiniGameFixture<Game>;
    explicit VirusBoardFixture(std::string parent) : Fixture(Game::kSceneKey, std::move(parent))
    {
        this->WriteGame(BoardElements());
        // Each picture the board's looks name gets an Image entry pointing at the one sheet copied
        // below, five entries in all.
        std::string pictures;
        for (const char* image : {vb::kCellLook.image, vb::kVirusLook.image, vb::kPillLook.image,
                                  vb::kResetLook.image, vb::kResetSelectImage})
            pictures += std::string("<Image id=\"") + image + "\" path=\"s.png\"/>\n";
        this->WriteGroup(Game::kSceneKey, pictures);
        // The sheet goes to the path those entries give, inside the scene's folder.
        this->CopySheet(std::string("Res/Scenes/") + Game::kSceneKey + "/s.png");
    }

    Game& EnterWatched()
    {
        // The listener is set after entering, since the back catcher belongs to the game just
        // built; every Enter here needs it again.
        Game& entered = this->Enter();
        entered.GetBackCatcher()->SetTeleportListener(&watch);
        return entered;
    }
    // The board object is replaced when it is built afresh, so its address tells one board from
    // the next, and no reference to it should be kept across a rebuild.
    Board& TheBoard() const { return *this->game->GetBoard(); }
    VirusBoardGame::Tablet& Pill() const { return *TheBoard().GetPill(); }
    // The index is not range-checked; the tests only pass cells 0 to 8.
    VirusBoardGame::EmptyCell& Cell(int index) const { return *TheBoard().GetCells()[static_cast<size_t>(index)]; }
    bool InputHeld() const { return this->game->GetGuiLayerCount() > 0; }

    // The game entered, the heart given and the input back.
    void Start()
    {
        EnterWatched();
        // Given the heart at 300, 200, clear of every cell, the game starts. The 60 frames wait
        // out the hold on the input that follows.
        this->HoldItem(u"CE-HEART");
        this->ClickAt(300.0f, 200.0f);
        ASSERT_EQ(this->game->GetGameState(), MiniGameSceneBase::kPlaying);
        this->Tick(60);
    }
    // A player's press on the cell (or the pill standing on it), and the frames until the pill
    // has come to rest.
    void ClickCell(int index)
    {
        // The pill stands on a cell, so a click at that cell's centre reaches the pill. The 80
        // frames let any journey end before the next click.
        this->ClickAt(Cell(index).centreX, Cell(index).centreY);
        this->Tick(80);
    }
    // Frames until the condition holds, at most the given number.
    template <class Condition>
    void TickUntil(Condition condition, int most)
    {
        // The condition is tested before every frame, so the loop ends on the first frame it
        // holds, or after the limit without failing. Callers check the result themselves.
        for (int i = 0; i < most && !condition(); ++i)
            this->Tick(1);
    }
    void PressPillAndWalk(const std::vector<int>& path)
    {
        // The cells answer only after a press on the pill, so the walk starts with a click on the
        // cell the pill stands on.
        ClickCell(Pill().cell);
        for (int cell : path)
            ClickCell(cell);
    }
    static int SavedPassage(int cell, int slot)
    {
        // The default of 99 is none of the nine cells, so a missing key shows up as a mismatch
        // against any passage value.
        return GetSceneInt(StrFormatW(vb::kPassageKeyFormat, cell, slot), 99);
    }
    static bool SavedVirus(int virus) { return GetSceneBool(StrFormatW(vb::kVirusDestroyedKeyFormat, virus), false); }
    // The saved board is the board as it is built.
    void ExpectFreshSavedBoard() const
    {
        EXPECT_EQ(Zuvo::GetSceneInt(vb::kPillCellKey, -1), 0);
        EXPECT_EQ(Zuvo::GetSceneInt(vb::kDestroyedCountKey, -1), 0);
        for (int virus = 0; virus < vb::kVirusCount; ++virus)
            EXPECT_FALSE(SavedVirus(virus)) << virus;
        for (int cell = 0; cell < vb::kCellCount; ++cell) {
            // Slot order counts: slot n of a cell is saved under its own key and compared with the
            // nth neighbour the cell is built with.
            const std::vector<int>& built = vb::CellSpecs()[static_cast<size_t>(cell)].neighbours;
            for (size_t slot = 0; slot < built.size(); ++slot)
                EXPECT_EQ(SavedPassage(cell, static_cast<int>(slot)), built[slot]) << cell << "/" << slot;
        }
    }
    Zuvo::BaseGameObj* Described(const char* id) const { return this->game->FindObject(id); }

    LeaveWatch watch;
};

class MedicalDummyTest : public VirusBoardFixture<Zuvo::CE_MedicalTent_MedicalDummyMG> {
protected:
    MedicalDummyTest() : VirusBoardFixture("CE-MedicalTent") {}
};
class IslandCopyTest : public VirusBoardFixture<Zuvo::CH3_IslandMG> {
protected:
    IslandCopyTest() : VirusBoardFixture("CH3-Island") {}
};

TEST_F(MedicalDummyTest, UnstartedTheBoardLiesReadyUnderTheDropAreaAndTheHeartStartsIt)
{
    EnterWatched();
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kNotStarted);
    // Before the start, the rules text carries the title.
    EXPECT_EQ(game->GetRulesText()->textKey, vb::kTitleKey);
    for (const char* id : vb::kHiddenElements)
        EXPECT_EQ(Described(id)->color.alpha, 0) << id;
    // Nine cells and twelve viruses; the twelve moves of the solution destroy one virus each.
    ASSERT_EQ(TheBoard().GetCells().size(), 9u);
    ASSERT_EQ(TheBoard().GetViruses().size(), 12u);
    for (int i = 0; i < vb::kCellCount; ++i) {
        EXPECT_FLOAT_EQ(Cell(i).x, vb::CellSpecs()[static_cast<size_t>(i)].x) << i;
        EXPECT_FLOAT_EQ(Cell(i).y, vb::CellSpecs()[static_cast<size_t>(i)].y) << i;
    }
    EXPECT_EQ(Pill().color.alpha, 0) << "no pill before the heart";
    // The reset button is made only once the game starts.
    EXPECT_EQ(game->GetResetButton(), nullptr);
    ExpectFreshSavedBoard();

    // The cells are out of reach under the drop area.
    ClickAt(Cell(1).centreX, Cell(1).centreY);
    EXPECT_EQ(Remark(), vb::kEmptyHandText);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kNotStarted);

    HoldItem(u"CE-HEART");
    ClickAt(300.0f, 200.0f);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kPlaying);
    // The heart is taken from the hand.
    EXPECT_EQ(HeldItem(), u"NOTHING");
    EXPECT_TRUE(InputHeld());
    ASSERT_NE(game->GetResetButton(), nullptr);
    Tick(60);
    EXPECT_FALSE(InputHeld()) << "released half a second after the start";
    EXPECT_EQ(Pill().color.alpha, 255);
    // Where the pill stands on cell 0, the top cell.
    EXPECT_FLOAT_EQ(Pill().x, 519.0f);
    EXPECT_FLOAT_EQ(Pill().y, 95.0f);
    for (const std::string& box : Boxes())
        EXPECT_EQ(box.find("IMAGE_CE-MedicalTent-MedicalDummyMG"), std::string::npos)
            << "every piece finds its picture: " << box;
}

TEST_F(MedicalDummyTest, APressOnThePillShowsTheWayAndEachPassageServesOnceInEitherDirection)
{
    Start();
    // The first press on a cell, even the one below the pill, is refused with a blink.
    ClickAt(Cell(1).centreX, Cell(1).centreY);
    EXPECT_TRUE(InputHeld());
    Tick(5);
    // Five frames into the blink, the pill is already fading.
    EXPECT_LT(Pill().color.alpha, 255) << "the pill blinks";
    Tick(30);
    EXPECT_FALSE(InputHeld());
    EXPECT_EQ(Pill().color.alpha, 255);
    EXPECT_EQ(Pill().cell, 0);

    // Pressed, the pill shows the one cell it can reach.
    ClickCell(0);
    EXPECT_TRUE(Pill().glow);
    for (int i = 0; i < vb::kCellCount; ++i)
        EXPECT_EQ(Cell(i).glow, i == 1) << i;

    ClickAt(Cell(1).centreX, Cell(1).centreY);
    EXPECT_TRUE(InputHeld()) << "held while the pill travels";
    Tick(80);
    EXPECT_FALSE(InputHeld());
    EXPECT_EQ(Pill().cell, 1);
    // The passage from 0 to 1 holds virus 0, which is destroyed on the way and counted once.
    EXPECT_EQ(TheBoard().GetDestroyedCount(), 1);
    EXPECT_TRUE(TheBoard().GetViruses()[0]->destroyed);
    EXPECT_EQ(TheBoard().GetViruses()[0]->color.alpha, 0);
    EXPECT_EQ(GetSceneInt(vb::kPillCellKey, -1), 1);
    EXPECT_TRUE(SavedVirus(0));
    EXPECT_EQ(SavedPassage(1, 0), vb::kClosedPassage) << "cell 1 no longer lists 0";
    EXPECT_EQ(SavedPassage(0, 0), vb::kClosedPassage) << "nor cell 0 lists 1";
    // After a move, the next reachable cells glow at once without another press on the pill. From
    // 1 these are 2, 3 and 4, since the passage to 0 is closed.
    for (int i = 0; i < vb::kCellCount; ++i)
        EXPECT_EQ(Cell(i).glow, i == 2 || i == 3 || i == 4) << i;

    // Along 1-4 and back is refused: the passage is closed from both ends.
    ClickCell(4);
    EXPECT_EQ(Pill().cell, 4);
    ClickCell(1);
    EXPECT_EQ(Pill().cell, 4);
    EXPECT_EQ(TheBoard().GetDestroyedCount(), 2);
    // Nor can the pill go back to the top cell along the passage it came.
    ClickCell(0);
    EXPECT_EQ(Pill().cell, 4);
    // A press on the bare board blinks the pill.
    ClickAt(300.0f, 400.0f);
    EXPECT_TRUE(InputHeld());
    Tick(30);
    EXPECT_FALSE(InputHeld());
}

TEST_F(MedicalDummyTest, EveryPassageOnceCuresTheDummyAndTheSnakeFinishesTheGame)
{
    Start();
    // All but the last step of the solution: 0, 1, 2, 4, 1, 3, 4, 6, 7. That is eleven passages
    // and eleven viruses.
    PressPillAndWalk(std::vector<int>(kSolution.begin(), kSolution.end() - 1));
    ASSERT_EQ(Pill().cell, 7);
    EXPECT_EQ(TheBoard().GetDestroyedCount(), 11);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);

    // The cure begins while the pill is still on its last passage.
    ClickAt(Cell(8).centreX, Cell(8).centreY);
    // Stops on the frame the state leaves play, which comes before the pill reaches cell 8.
    TickUntil([this] { return game->GetGameState() != MiniGameSceneBase::kPlaying; }, 80);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kFinishedOpen);
    EXPECT_EQ(Pill().cell, 7);
    // These keys read false against a default of true, so the game has written them as false.
    EXPECT_FALSE(GetSceneBool(vb::kArrivalReleasesKey, true));
    EXPECT_FALSE(GetSceneBool(vb::kCureFromSweepPendingKey, true));
    EXPECT_FALSE(GetSceneBool(vb::kCureReleasePendingKey, true));
    // Taken before the cure moves the cover, to measure how far it rises.
    const float coverY = Described(vb::kCoverDown)->y;
    Tick(80);
    EXPECT_EQ(Pill().cell, 8);
    EXPECT_TRUE(InputHeld()) << "the arrival no longer releases the input";
    // All twelve viruses are destroyed and saved.
    EXPECT_EQ(GetSceneInt(vb::kDestroyedCountKey, -1), 12);
    Tick(140);
    EXPECT_FALSE(InputHeld()) << "released two seconds after the cure";
    // The lower cover has risen by exactly kCoverRise from where it stood.
    EXPECT_FLOAT_EQ(Described(vb::kCoverDown)->y, coverY - vb::kCoverRise);
    EXPECT_EQ(Described(vb::kStartPatch)->color.alpha, 0);
    EXPECT_EQ(Described(vb::kCoverUp)->color.alpha, 0);
    for (const VirusBoardGame::EmptyCell* cell : TheBoard().GetCells())
        EXPECT_FALSE(cell->IsMouseEnabled());
    EXPECT_FALSE(TheBoard().IsMouseEnabled());
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kFinishedOpen) << "no failure on the bottom cell once cured";

    // The snake, beneath the board, can be taken now; the game then leaves.
    ClickAt(654.0f, 330.0f);
    // Taking the snake is what marks the game solved.
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kSolved);
    EXPECT_TRUE(InputHeld());
    Tick(290);
    // No leaving within 290 frames; by 310 the back catcher has fired once.
    EXPECT_EQ(watch.leaves, 0);
    Tick(20);
    EXPECT_EQ(watch.leaves, 1) << "three seconds after the snake";
}

TEST_F(MedicalDummyTest, TheBottomCellWithVirusesLeftAndTheResetButtonBuildTheBoardAfresh)
{
    Start();
    // The path 0, 1, 4, 7 destroys three viruses, so nine are left when the pill reaches cell 8.
    PressPillAndWalk({1, 4, 7});
    ASSERT_EQ(TheBoard().GetDestroyedCount(), 3);
    // Kept only to compare addresses, since the failed board is replaced.
    const Board* failed = &TheBoard();
    ClickAt(Cell(8).centreX, Cell(8).centreY);
    TickUntil([this] { return Pill().cell == 8; }, 80);
    // Fifteen frames after arriving, the board is fading and is still the same object.
    Tick(15);
    EXPECT_TRUE(InputHeld());
    EXPECT_LT(Pill().color.alpha, 255) << "the board fades out";
    EXPECT_EQ(&TheBoard(), failed);
    // 50 frames later a new board stands, with the pill back on cell 0 and the profile rewritten.
    Tick(50);
    ASSERT_NE(&TheBoard(), failed);
    EXPECT_EQ(Pill().cell, 0);
    EXPECT_FLOAT_EQ(Pill().y, 95.0f);
    EXPECT_EQ(TheBoard().GetDestroyedCount(), 0);
    EXPECT_FALSE(TheBoard().AreMovesShown());
    ExpectFreshSavedBoard();
    // Another 60 frames fade the new board in and release the input.
    Tick(60);
    EXPECT_FALSE(InputHeld());
    EXPECT_EQ(Pill().color.alpha, 255);
    for (const VirusBoardGame::Virus* virus : TheBoard().GetViruses())
        EXPECT_EQ(virus->color.alpha, 255) << virus->index;
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);

    // The reset button does the same at any time.
    PressPillAndWalk({1, 2});
    const Board* played = &TheBoard();
    ClickAt(vb::kResetX, vb::kResetY);
    // The button shows its pressed image at once, and its normal one again after 60 frames.
    EXPECT_EQ(game->GetResetButton()->GetImageId(), Zuvo::WidenString(vb::kResetSelectImage));
    Tick(60);
    EXPECT_EQ(game->GetResetButton()->GetImageId(), Zuvo::WidenString(vb::kResetLook.image));
    ASSERT_NE(&TheBoard(), played);
    ExpectFreshSavedBoard();
}

TEST_F(MedicalDummyTest, ABoardInPlayComesBackFromTheProfileAsItWasLeft)
{
    Start();
    // The path 0, 1, 3, 4 destroys viruses 0, 2 and 5.
    PressPillAndWalk({1, 3, 4});
    // A second Enter reads the board back from the profile.
    Enter();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    ASSERT_NE(game->GetResetButton(), nullptr);
    EXPECT_EQ(Pill().cell, 4);
    // The pill stands at cell 4's place, 654, 332.
    EXPECT_FLOAT_EQ(Pill().x, 654.0f);
    EXPECT_FLOAT_EQ(Pill().y, 332.0f);
    EXPECT_EQ(Pill().color.alpha, 255);
    EXPECT_EQ(TheBoard().GetDestroyedCount(), 3);
    for (const VirusBoardGame::Virus* virus : TheBoard().GetViruses()) {
        const bool gone = virus->index == 0 || virus->index == 2 || virus->index == 5;
        EXPECT_EQ(virus->destroyed, gone) << virus->index;
        EXPECT_EQ(virus->color.alpha, gone ? 0 : 255) << virus->index;
    }
    // Slot 1 of cell 4, the passage to 3 just used, reads -1. Cell 3, reached from 1 and left for
    // 4, has both its passages closed.
    EXPECT_EQ(Cell(4).neighbours, (std::vector<int>{1, -1, 5, 2, 6, 7}));
    EXPECT_EQ(Cell(3).neighbours, (std::vector<int>{-1, -1}));

    // The pill must be pressed again before it moves; then the game goes on.
    ClickCell(6);
    EXPECT_EQ(Pill().cell, 4);
    PressPillAndWalk({6});
    EXPECT_EQ(Pill().cell, 6);
    EXPECT_EQ(TheBoard().GetDestroyedCount(), 4);
}

TEST_F(MedicalDummyTest, StoredValuesTheGameNeverWritesAreReadAsTheFreshBoardHasThem)
{
    SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kPlaying);
    // Cell 42 is off the nine-cell board, so the pill goes back to cell 0.
    SetSceneInt(vb::kPillCellKey, 42);
    // A count of 40 is not taken; the game counts the destroyed viruses, of which there are none
    // here.
    SetSceneInt(vb::kDestroyedCountKey, 40);
    // Slot 0 of cell 4 is built as 1, so a stored 7 gives way to 1. The closed value in slot 1 is
    // kept and shows as -1.
    SetSceneInt(StrFormatW(vb::kPassageKeyFormat, 4, 0), 7);
    SetSceneInt(StrFormatW(vb::kPassageKeyFormat, 4, 1), vb::kClosedPassage);
    Enter();
    EXPECT_EQ(Pill().cell, 0);
    EXPECT_FLOAT_EQ(Pill().y, 95.0f);
    EXPECT_EQ(TheBoard().GetDestroyedCount(), 0) << "counted from the viruses instead";
    EXPECT_EQ(Cell(4).neighbours, (std::vector<int>{1, -1, 5, 2, 6, 7}));
}

TEST_F(MedicalDummyTest, ASkipOpensTheChestAndTheLookStaysOpenUntilTheSnakeIsTaken)
{
    Start();
    // One move is played so the skip has a board in play to clear.
    PressPillAndWalk({1});
    game->Skip();
    // A skip goes to the open look, not straight to solved; the snake is still to be taken.
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kFinishedOpen);
    EXPECT_TRUE(GetSceneBool(u"Is_Skip_This_MG___ACHIEVE", false));
    EXPECT_TRUE(InputHeld());
    // 210 frames, 2.1 s, see the skip's hold through.
    Tick(210);
    EXPECT_FALSE(InputHeld());
    EXPECT_EQ(Pill().color.alpha, 0);
    EXPECT_FALSE(Pill().IsMouseEnabled());
    EXPECT_EQ(Cell(4).color.alpha, 0);

    // Entered again, the dummy is open without pieces and the snake waits.
    Enter();
    // On the next visit the finished state is kept, and the board stays hidden and out of reach.
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kFinishedOpen);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kFinishedOpen);
    EXPECT_EQ(game->GetResetButton(), nullptr);
    for (const char* id : {vb::kStartPatch, vb::kCoverUp, vb::kCoverDown})
        EXPECT_EQ(Described(id)->color.alpha, 0) << id;
    for (const VirusBoardGame::EmptyCell* cell : TheBoard().GetCells()) {
        EXPECT_EQ(cell->color.alpha, 0);
        EXPECT_FALSE(cell->IsMouseEnabled());
    }
    EXPECT_EQ(Pill().color.alpha, 0);
    EXPECT_FALSE(Pill().IsMouseEnabled()) << "the unseen pill takes no presses";
    EXPECT_FALSE(TheBoard().IsMouseEnabled());
    EXPECT_FALSE(InputHeld());
    // The snake, still at 654, 330, solves the game just as it does after a cure.
    ClickAt(654.0f, 330.0f);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kSolved);
}

TEST_F(IslandCopyTest, EnteredInAnyStateItCountsAsSolvedAndGoesBackAtOnce)
{
    // Each stored state is tried in turn, with the same fixture and profile.
    for (int state : {MiniGameSceneBase::kNotStarted, MiniGameSceneBase::kPlaying, MiniGameSceneBase::kFinishedOpen}) {
        SetSceneInt(u"GAME_STATE", state);
        EnterWatched();
        EXPECT_EQ(StoredState(), MiniGameSceneBase::kSolved) << state;
        // The solved state also goes into the global key kept under the island's name.
        EXPECT_EQ(GetGlobalInt(u"CH3-Island-MG_GAME_STATE", -1), MiniGameSceneBase::kSolved) << state;
        EXPECT_TRUE(InputHeld()) << state;
        EXPECT_EQ(Pill().color.alpha, 255) << "the board in play, not the cured look: " << state;
        // Within 25 frames the way back is taken once.
        Tick(25);
        EXPECT_EQ(watch.leaves, 1) << state;
        // Set back to 0 so that the next state's count starts fresh.
        watch.leaves = 0;
    }
}

} // namespace

} // namespace virus_board_game_test
