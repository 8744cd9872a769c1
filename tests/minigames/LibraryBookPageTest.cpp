// The torn page of the library's book: the missing piece that starts it, pieces dragged onto their
// places only once the pieces beneath are in, the joints, the reset, the profile that keeps the
// pieces, the assembled page torn out and the decoder taken, and the skip.

#include "minigames/CH2_LibraryBook_MG.h"

#include "hud/inventory/InventoryPanel.h"
#include "objects/VertexAnimObj.h"
#include "objects/VertexAnimationManager.h"
#include "scene/MotionCatcher.h"
#include "scene/MotionCatcherTeleport.h"
#include "tests/minigames/MiniGameFixture.h"
#include "tests/objects/VertexAnimationTestFiles.h"

#include <map>
#include <set>

namespace library_book_page_test {

namespace {

using Zuvo::MiniGameSceneBase;
using Game = Zuvo::CH2_LibraryBook_MG;
using Piece = Game::Pazzle;
using States = std::map<int, int>;

// The three piece states that the game shows and stores under PAZZLE_STATE_<piece>.
constexpr int kLocked = Game::kLocked;
constexpr int kFree = Game::kFree;
constexpr int kPlaced = Game::kPlaced;
// Piece number and its place number.
const std::map<int, int> kPlaceOf = {{11, 53}, {12, 42}, {13, 33}, {22, 13}, {23, 32}, {32, 12}, {33, 43}, {41, 52}};
// Where the pieces lie before they are dragged.
const std::map<int, Zuvo::FPoint> kHome = {{11, {110, 150}}, {12, {240, 270}}, {13, {110, 390}}, {22, {240, 510}},
    {23, {1040, 150}}, {32, {1170, 270}}, {33, {1040, 390}}, {41, {1170, 510}}};
constexpr float kPlaceWidth = 110.0f;
constexpr float kPlaceHeight = 100.0f;
// The torn page's animation object. Its playing flag shows that the tear has started.
constexpr char kPage[] = "BookPaper";
// The catcher ids are used as the scene names them. Only one of the two is expected to take clicks
// at a time.
constexpr char kTear[] = "CATHCER_CLICK_PLAY_ANIM";
constexpr char kTake[] = "CATHCER_CLICK_TAKE";
constexpr char kCover[] = "CH2-Library-BookMG_mg-not-active_f";
// The reset text is hidden before the game starts and shown once it is playing.
constexpr char kResetText[] = "CH2-Library-BookMG_reset-button-not-push-text_f";
// Frames of 10 ms after which a drop has snapped or flown home, and its fades are over.
constexpr int kSettleFrames = 110;

// The tens digit of a place is its column and the units digit its row, each 1-based. Place 53 is
// at x 420 + 4 * 110 = 860 and y 200 + 2 * 100 = 400.
Zuvo::FPoint PlaceCentre(int place)
{
    return {420.0f + static_cast<float>(place / 10 - 1) * kPlaceWidth,
        200.0f + static_cast<float>(place % 10 - 1) * kPlaceHeight};
}

// The elements keep a pointer to their extra attributes: the text must outlive them.
constexpr char kAnimation[] = " animName=\"cloth\" changeDefaultPos=\"\" playType=\"firstframe\"";

// Builds the book scene. Both animation objects use the cloth animation held on its first frame,
// and both catchers cover the page. Each piece gets a place picture "Mini_<place>" at PlaceCentre
// and its own picture at its home.
std::vector<scenetest::MiniGameElement> BookElements()
{
    std::vector<scenetest::MiniGameElement> elements = {
        {"VertexAnimObj", "BookPaperPatch", 640, 300, 0, 0, 27, kAnimation},
        {"VertexAnimObj", kPage, 640, 300, 0, 0, 26, kAnimation},
        {"Picture", "CH2-Library-BookMG_final-patch_f", 640, 300, 580, 340, 22},
        {"Picture", kCover, 640, 300, 620, 380, 8},
        {"Picture", "CH2-Library-BookMG_reset-button-not-push_f", 1150, 650, 110, 80, 12},
        {"Picture", "CH2-Library-BookMG_reset-button-light_lm2", 1150, 650, 130, 100, 13},
        {"Picture", kResetText, 1150, 595, 150, 30, 11},
        {"CatcherClick", kTear, 640, 300, 580, 340, 2},
        {"CatcherClick", kTake, 640, 300, 580, 340, 2},
    };
    for (const auto& [piece, place] : kPlaceOf) {
        const Zuvo::FPoint centre = PlaceCentre(place);
        elements.push_back({"Picture", "Mini_" + std::to_string(place), centre.x, centre.y, kPlaceWidth, kPlaceHeight,
            20});
        const Zuvo::FPoint home = kHome.at(piece);
        elements.push_back(
            {"Picture", "CH2-Library-BookMG_Big_" + std::to_string(piece), home.x, home.y, 120, 110, 10});
    }
    // 41 and 51 are no piece's place. They are the joints, shown only as their pieces go in (see
    // the free-pieces test).
    for (int joint : {41, 51}) {
        const Zuvo::FPoint centre = PlaceCentre(joint);
        elements.push_back({"Picture", "Mini_" + std::to_string(joint), centre.x, centre.y, kPlaceWidth,
            kPlaceHeight, 19});
    }
    return elements;
}

class LibraryBookPageTest : public scenetest::MiniGameFixture<Game> {
protected:
    // Compiles the cloth animation, 4 frames at 10 a second, for the two page objects, and writes
    // its texture.
    LibraryBookPageTest() : MiniGameFixture(Game::kSceneKey, Game::kParentKey)
    {
        WriteGame(BookElements());
        const std::string folder = std::string("Res/Scenes/") + Game::kSceneKey + "/VAO";
        vaotest::CompileSource(program, folder, "cloth", vaotest::MarkerSource(4, 10, [](int) { return -1500; }));
        vaotest::WritePicture(program, folder + "/textures/mark.png", 4, 4, KImage::pixel(200, 0, 0, 255));
    }

    // Stores the pieces before the state and Enter, so the game reads them as a saved board.
    Game& EnterPlaying(const States& stored = {})
    {
        Store(stored);
        Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kPlaying);
        return Enter();
    }
    static void Store(const States& states)
    {
        for (const auto& [piece, state] : states)
            Zuvo::SetSceneInt(Zuvo::StrFormatW(u"PAZZLE_STATE_%d", piece), state);
    }
    // A missing key reads -100, which no piece state equals, so an unwritten piece is told apart
    // from a locked one.
    static int Stored(int piece) { return Zuvo::GetSceneInt(Zuvo::StrFormatW(u"PAZZLE_STATE_%d", piece), -100); }
    Piece* P(int number) const { return game->FindPiece(number); }
    States Shown() const
    {
        States states;
        for (const Piece* piece : game->GetPieces())
            states[piece->number] = piece->state;
        return states;
    }
    // Every piece in the state, but those given.
    static States AllBut(int state, const States& others)
    {
        // Every piece in kPlaceOf is set to state, then the given ones override it. For example,
        // AllBut(kLocked, {{13, kFree}}) is every piece locked but 13.
        States states;
        for (const auto& entry : kPlaceOf)
            states[entry.first] = state;
        for (const auto& [piece, other] : others)
            states[piece] = other;
        return states;
    }
    // The player drags the piece from where it lies onto its place and lets the drop settle.
    void DragHome(int piece)
    {
        const Zuvo::FPoint from = kHome.at(piece);
        // The target is the centre of the piece's own place, so a drop here always lands within
        // that place's bounds.
        const Zuvo::FPoint to = PlaceCentre(kPlaceOf.at(piece));
        DragBetween(from.x, from.y, to.x, to.y);
        // kSettleFrames covers both a snap into place and a flight home, so the state read next is
        // final.
        Tick(kSettleFrames);
    }
    bool InputHeld() const { return game->GetGuiLayerCount() != 0; }
    bool CatcherOn(const char* id) const { return game->FindMotionCatcher(id)->IsMouseEnabled(); }
    int Alpha(const char* id) const { return game->FindObject(id)->color.alpha; }
    void PressCatcher(const char* id)
    {
        Press(game->FindMotionCatcher(id));
        // One tick lets the press take effect before the test reads its result.
        Tick(1);
    }

    Zuvo::VertexAnimationManager manager;
};

TEST_F(LibraryBookPageTest, TheMissingPieceStartsTheGame)
{
    Enter();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kNotStarted);
    EXPECT_EQ(Alpha(kCover), 255);
    EXPECT_EQ(Alpha(kResetText), 0);
    // The first entry already stores the board: 13 is free because nothing is beneath it, and 12
    // is locked.
    EXPECT_EQ(Stored(13), kFree) << "the board is written at once, its free pieces found";
    EXPECT_EQ(Stored(12), kLocked);

    // The middle of the page, where both catchers lie, asks for an item while no item is held.
    ClickAt(640, 300);
    EXPECT_EQ(Remark(), u"bb_there_is_an_item_missing_here");
    HoldItem(u"CH2-NOTE");
    ClickAt(640, 300);
    EXPECT_EQ(Remark(), u"bb_you_must_try_something_else");
    EXPECT_EQ(HeldItem(), u"CH2-NOTE");

    game->GetInventory()->ReturnHeldItemNow();
    HoldItem(u"CH2-PIECE-PAPER");
    ClickAt(640, 300);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(HeldItem(), u"NOTHING");
    EXPECT_TRUE(InputHeld());
    // The cover's fade and the reset text's showing are over within 60 ticks, when the input is
    // released.
    Tick(60);
    EXPECT_FALSE(InputHeld());
    EXPECT_EQ(Alpha(kCover), 0);
    EXPECT_EQ(Alpha(kResetText), 255);
}

TEST_F(LibraryBookPageTest, PiecesBecomeFreeOnceThePiecesBeneathAreIn)
{
    EnterPlaying();
    // The four pieces that nothing rests on (13, 22, 23 and 32) start free.
    EXPECT_EQ(Shown(), AllBut(kLocked, {{13, kFree}, {22, kFree}, {23, kFree}, {32, kFree}}));

    DragHome(23);
    // With 23 and 13 in, 12 and 33 become free and joint 41 shows.
    DragHome(13);
    EXPECT_EQ(Shown(), AllBut(kLocked, {{13, kPlaced}, {22, kFree}, {23, kPlaced}, {32, kFree}, {12, kFree},
                                           {33, kFree}}));
    EXPECT_EQ(Alpha("Mini_41"), 255) << "the two pieces' joint shows";
    EXPECT_EQ(Alpha("Mini_51"), 0);

    DragHome(12);
    // With 12 and 33 also in, 11 and 41 become free and joint 51 shows. Both changes are stored.
    DragHome(33);
    EXPECT_EQ(P(11)->state, kFree);
    EXPECT_EQ(P(41)->state, kFree);
    EXPECT_EQ(Alpha("Mini_51"), 255);
    EXPECT_EQ(Stored(12), kPlaced);
    EXPECT_EQ(Stored(11), kFree);
}

TEST_F(LibraryBookPageTest, APlacedPieceShowsInItsPlaceAndTakesNoMorePresses)
{
    EnterPlaying();
    DragHome(22);
    Piece* piece = P(22);
    EXPECT_EQ(piece->state, kPlaced);
    EXPECT_EQ(Stored(22), kPlaced);
    // A placed piece shows only as its place picture; the piece and its drag copy are hidden.
    EXPECT_EQ(piece->place->color.alpha, 255);
    EXPECT_EQ(piece->color.alpha, 0);
    EXPECT_EQ(piece->dragCopy->color.alpha, 0);
    EXPECT_FALSE(InputHeld());

    // Pressing a placed piece starts no drag and holds no input.
    Press(piece);
    EXPECT_EQ(game->GetDragger()->GetPiece(), nullptr);
    EXPECT_FALSE(InputHeld());
}

TEST_F(LibraryBookPageTest, ALockedPieceOrAMissedPlaceSendsThePieceHome)
{
    EnterPlaying();
    struct Case {
        const char* what;
        int piece;
        Zuvo::FPoint drop;
    };
    const Case cases[] = {
        {"locked piece on its place", 12, PlaceCentre(42)},
        {"free piece beside its place", 13, {PlaceCentre(33).x + 70.0f, PlaceCentre(33).y}},
        {"free piece on another piece's place", 32, PlaceCentre(13)},
    };
    for (const Case& c : cases) {
        const int before = P(c.piece)->state;
        const Zuvo::FPoint home = kHome.at(c.piece);
        DragBetween(home.x, home.y, c.drop.x, c.drop.y);
        // The input is held from the drop until the piece has flown home.
        EXPECT_TRUE(InputHeld()) << c.what << ": the board waits for the piece";
        Tick(kSettleFrames);
        const Piece* piece = P(c.piece);
        EXPECT_EQ(piece->state, before) << c.what;
        EXPECT_FALSE(InputHeld()) << c.what;
        EXPECT_EQ(piece->color.alpha, 255) << c.what;
        EXPECT_EQ(piece->dragCopy->color.alpha, 0) << c.what;
        // After the flight, the hidden drag copy is back at the piece's home, ready for the next
        // drag.
        EXPECT_FLOAT_EQ(piece->dragCopy->x, home.x) << c.what;
        EXPECT_FLOAT_EQ(piece->dragCopy->y, home.y) << c.what;
    }
}

TEST_F(LibraryBookPageTest, ADropOnThePlacesEdgeCountsAndOneBeyondItDoesNot)
{
    EnterPlaying();
    struct Case {
        float dx, dy;
        bool placed;
    };
    // Place 32 (piece 23's place) is centred at (640, 300). A drop 55 across or 50 down still
    // counts, while 56 across or 51 up does not, so the bounds include their edges.
    const Case cases[] = {
        {kPlaceWidth / 2.0f, kPlaceHeight / 2.0f, true},
        {-kPlaceWidth / 2.0f, 0.0f, true},
        {kPlaceWidth / 2.0f + 1.0f, 0.0f, false},
        {0.0f, -kPlaceHeight / 2.0f - 1.0f, false},
    };
    for (const Case& c : cases) {
        // Each case enters again with 23 stored free, so a case that placed it does not leave the
        // next one starting from placed.
        EnterPlaying({{23, kFree}});
        Piece* piece = P(23);
        // Mouse down, moving the copy, dropping and stopping the dragger are done by hand, so the
        // copy ends exactly at the edge under test.
        piece->OnMouseDown(piece, piece->x, piece->y, 0, 1);
        piece->MoveCopyTo(piece->place->x + c.dx, piece->place->y + c.dy);
        piece->Drop();
        game->GetDragger()->StopDrag();
        Tick(kSettleFrames);
        EXPECT_EQ(piece->state, c.placed ? kPlaced : kFree) << c.dx << " " << c.dy;
    }
}

TEST_F(LibraryBookPageTest, TheResetTakesEveryPieceOutAndFindsTheFreeOnesAgain)
{
    EnterPlaying({{23, kPlaced}, {13, kPlaced}, {12, kPlaced}});
    EXPECT_EQ(Alpha("Mini_41"), 255);
    // Calls the game's reset handling, as the test's name calls it, with -1 and no button.
    game->OnToolButtonClick(-1, nullptr);
    EXPECT_TRUE(InputHeld());
    // Right after the reset, every piece is locked. The free ones are found again only once the
    // input is released.
    EXPECT_EQ(Shown(), AllBut(kLocked, {}));
    Tick(60);
    EXPECT_FALSE(InputHeld());
    EXPECT_EQ(Shown(), AllBut(kLocked, {{13, kFree}, {22, kFree}, {23, kFree}, {32, kFree}}));
    EXPECT_EQ(Stored(12), kLocked);
    EXPECT_EQ(Stored(23), kFree);
    EXPECT_EQ(Alpha("Mini_41"), 0);
    EXPECT_EQ(P(23)->color.alpha, 255);
    EXPECT_EQ(P(23)->place->color.alpha, 0);
    // The reset text is back by 110 ticks after the reset.
    Tick(50);
    EXPECT_EQ(Alpha(kResetText), 255) << "the button's text blinks back";
}

TEST_F(LibraryBookPageTest, AGameInProgressIsRestoredFromTheProfile)
{
    // 13 is stored as free though 23 is not in: a stored state is taken as it stands. A value no
    // piece can have reads as locked.
    EnterPlaying({{23, kPlaced}, {32, kPlaced}, {13, kFree}, {41, 7}});
    // Piece 41, stored with 7, shows locked. Piece 22 is free though nothing was stored for it.
    EXPECT_EQ(Shown(), AllBut(kLocked, {{23, kPlaced}, {32, kPlaced}, {13, kFree}, {22, kFree}}));
    EXPECT_EQ(P(23)->place->color.alpha, 255);
    EXPECT_EQ(P(23)->color.alpha, 0);
    // A locked piece still shows at its home; only placed pieces hide.
    EXPECT_EQ(P(41)->color.alpha, 255);
    EXPECT_EQ(Alpha("Mini_41"), 0);
}

TEST_F(LibraryBookPageTest, TheAssembledPageIsTornOutAndTheDecoderTaken)
{
    // Only piece 41 is left to place, so one drag finishes the page. Before that, neither catcher
    // takes clicks.
    EnterPlaying(AllBut(kPlaced, {{41, kFree}}));
    const scenetest::LeaveRecorder& leave = RecordLeaving();
    EXPECT_FALSE(CatcherOn(kTear));
    EXPECT_FALSE(CatcherOn(kTake));

    DragHome(41);
    // The last piece gives the finished-open state, not solved, stored at once, and turns on only
    // the tear catcher.
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kFinishedOpen);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kFinishedOpen);
    EXPECT_EQ(Alpha("CH2-Library-BookMG_final-patch_f"), 0);
    EXPECT_TRUE(CatcherOn(kTear));
    EXPECT_FALSE(CatcherOn(kTake));

    PressCatcher(kTear);
    EXPECT_TRUE(InputHeld()) << "the page tears with the input held";
    EXPECT_TRUE(game->FindVertexAnimObj(kPage)->playing);
    // After 150 ticks, the tear is over. IsPlayAnim is stored and the catchers swap, so only the
    // take catcher is on.
    Tick(150);
    EXPECT_FALSE(InputHeld());
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IsPlayAnim", false));
    EXPECT_FALSE(CatcherOn(kTear));
    EXPECT_TRUE(CatcherOn(kTake));

    PressCatcher(kTake);
    // Taking stores the solved state at once. The page fades by 60 ticks and the game leaves
    // between 60 and 160.
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kSolved);
    EXPECT_TRUE(InputHeld());
    Tick(60);
    EXPECT_EQ(Alpha(kPage), 0);
    EXPECT_EQ(leave.count, 0);
    Tick(100);
    EXPECT_EQ(leave.count, 1);
    // Waits, for up to 1000 ticks, for the inventory to go idle before counting the decoder, so
    // the check does not run while the item is still arriving.
    for (int i = 0; i < 1000 && !game->GetInventory()->IsIdle(); ++i)
        Tick(1);
    EXPECT_EQ(game->GetInventory()->GetItemCount(u"CH2-DECODER"), 1);
}

TEST_F(LibraryBookPageTest, ThePageWaitsAsItWasLeftWhenTheGameIsEnteredAgain)
{
    // The finished-open state is entered with every piece stored placed.
    Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kFinishedOpen);
    Store(AllBut(kPlaced, {}));
    Enter();
    EXPECT_TRUE(CatcherOn(kTear));
    EXPECT_FALSE(CatcherOn(kTake));
    // Every piece shows as placed, so none of their pictures is visible.
    for (const Piece* piece : game->GetPieces())
        EXPECT_EQ(piece->color.alpha, 0) << piece->number;

    // With IsPlayAnim stored, entering again starts past the tear, with only the take catcher on.
    Zuvo::SetSceneBool(u"IsPlayAnim", true);
    Enter();
    EXPECT_FALSE(CatcherOn(kTear));
    EXPECT_TRUE(CatcherOn(kTake));
}

TEST_F(LibraryBookPageTest, ASolvedGameLeavesAtOnce)
{
    Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kSolved);
    // A game stored as solved holds the input from entry until it leaves.
    ExpectEnteredGameLeaves(30, [&] {
        EXPECT_TRUE(InputHeld());
    });
}

TEST_F(LibraryBookPageTest, TheSkipLaysThePageReadyToBeTornOut)
{
    Zuvo::SetSceneBool(u"Is_Skip_This_MG___ACHIEVE", true);
    // Piece 22 starts placed, so the skip can be seen placing the rest without undoing it.
    EnterPlaying({{22, kPlaced}});
    game->Skip();
    Tick(60);
    // The skip places and stores every piece, 41 included, and shows both joints. It stops at
    // finished open with the tear catcher on, leaving the tear to the player.
    EXPECT_EQ(Shown(), AllBut(kPlaced, {}));
    EXPECT_EQ(Stored(41), kPlaced);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kFinishedOpen);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kFinishedOpen);
    EXPECT_EQ(Alpha("Mini_41"), 255);
    EXPECT_EQ(Alpha("Mini_51"), 255);
    EXPECT_TRUE(CatcherOn(kTear));
    EXPECT_FALSE(CatcherOn(kTake));
}

} // namespace

} // namespace library_book_page_test
