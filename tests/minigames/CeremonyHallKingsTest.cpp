// The kings game of the ceremony hall: the bust that starts it, statues and pedestals swapped, the
// board kept in the profile and restored, the reset, the solution and its win, the skip, and a game
// entered once solved.

#include "minigames/Chapter2_CeremonyHall_KingsMG.h"

#include "app/TextTools.h"
#include "scene/MotionCatcherTeleport.h"
#include "scene/MotionCatcherTeleportListener.h"
#include "tests/minigames/MiniGameFixture.h"

#include <array>
#include <string>
#include <vector>

namespace ceremony_hall_kings_test {

namespace {

using Game = Zuvo::Chapter2_CeremonyHall_KingsMG;
using Zuvo::MiniGameSceneBase;
using Ids = std::array<int, Game::kSlotCount>;

// The scene key. The fixture is built with it, and Id prefixes every element and image id with it,
// so the names written here match the names the game looks up.
constexpr char kKey[] = "CH2-CeremonyHall-KingsMG";
// The dealt board, as the statue id standing in each slot. A first entry shows it, a reset deals
// it again, and a profile that cannot be read keeps it. For example, slot 1 holds statue 6 and
// slot 6 holds statue 1.
constexpr Ids kStartKings = {0, 6, 2, 4, 3, 5, 1};
// The dealt pedestal row, read the same way as kStartKings.
constexpr Ids kStartTypeKings = {0, 3, 5, 1, 4, 2, 6};
// The sorted row. The game counts as won only when both the statue row and the pedestal row read
// like this.
constexpr Ids kSolved = {0, 1, 2, 3, 4, 5, 6};
// Shown at alpha 255 until the right bust is used, then hidden; the reset button and its base do
// the opposite.
constexpr char kOverlay[] = "CH2-CeremonyHall-KingsMG_mg-not-active_f";
constexpr char kResetBase[] = "CH2-CeremonyHall-KingsMG_reset-button-base_f";
constexpr char kResetButton[] = "CH2-CeremonyHall-KingsMG_reset-button-not-push_f";
// Frames of 10 ms for the longest swap (slot 0 with slot 6, 750 units at 500 a second) to end.
constexpr int kLongestSwapFrames = 160;

// Id("part-king_3") gives "CH2-CeremonyHall-KingsMG_part-king_3".
std::string Id(const std::string& name)
{
    return std::string(kKey) + "_" + name;
}

// Every statue and pedestal picture is written at one shared spot. The tests check the pieces
// against the game's slot centres, so the game must place them itself.
std::vector<scenetest::MiniGameElement> Elements()
{
    std::vector<scenetest::MiniGameElement> elements = {
        {"Picture", kOverlay, 640.0f, 330.0f, 900.0f, 420.0f, 10},
        {"Picture", kResetBase, 1180.0f, 600.0f, 110.0f, 110.0f, 9},
        {"Picture", kResetButton, 1180.0f, 600.0f, 90.0f, 90.0f, 8},
        {"CatcherTeleport", "GO_BACK", 110.0f, 650.0f, 160.0f, 160.0f, 2, " sceneId=\"CH2-CeremonyHall\""},
    };
    // Picture numbers run from 1, while slots and ids run from 0.
    for (int number = 1; number <= Game::kSlotCount; ++number) {
        elements.push_back({"Picture", Id("part-king_" + std::to_string(number)), 640.0f, 200.0f, 202.0f, 212.0f, 26});
        elements.push_back({"Picture", Id("part-" + std::to_string(number) + "_z"), 640.0f, 480.0f, 148.0f, 80.0f, 28});
    }
    return elements;
}

using scenetest::LeaveRecorder;

// Each test builds a fresh scene from the files written here. The selection counters are static,
// so they are checked on teardown.
class CeremonyHallKingsTest : public scenetest::MiniGameFixture<Game> {
protected:
    CeremonyHallKingsTest() : MiniGameFixture(kKey, "CH2-CeremonyHall")
    {
        // The images below need the game file written first. The sheet must be copied under the
        // scene's folder for the image paths to resolve.
        WriteGame(Elements());
        // The pieces' pictures, which the game names itself.
        std::string images;
        // Two image ids per piece, part-N1_z and part-N2_z, all pointing at the same sheet.
        for (int number = 1; number <= Game::kSlotCount; ++number)
            for (int row = 1; row <= 2; ++row)
                images += "<Image id=\"IMAGE_" + Id("part-" + std::to_string(number) + std::to_string(row) + "_z") +
                          "\" path=\"sheet.png\"/>\n";
        // The image group is written under kKey.
        WriteGroup(kKey, images);
        CopySheet(std::string("Res/Scenes/") + kKey + "/sheet.png");
    }
    ~CeremonyHallKingsTest() override
    {
        // The selection counters outlive the scene; no test may leave a selection to the next.
        EXPECT_EQ(Game::SelectedKingCount(), 0);
        EXPECT_EQ(Game::SelectedTypeKingCount(), 0);
    }

    Game& EnterPlaying(const Ids& kings, const Ids& typeKings)
    {
        // The profile is written before Enter, so the game restores this board instead of dealing
        // kStartKings.
        Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kPlaying);
        for (int slot = 0; slot < Game::kSlotCount; ++slot) {
            Zuvo::SetSceneInt(KingKey(slot), kings[slot]);
            Zuvo::SetSceneInt(TypeKingKey(slot), typeKings[slot]);
        }
        return Enter();
    }
    // Gives keys such as "DATA_KING_ID 0", one per slot.
    static std::u16string KingKey(int slot) { return Zuvo::StrFormatW(u"DATA_KING_ID %d", slot); }
    static std::u16string TypeKingKey(int slot) { return Zuvo::StrFormatW(u"DATA_TYPE_KING_ID %d", slot); }

    // Reads the piece held in each slot's entry. A swap exchanges the entries at once, so this
    // shows the board's order even while the pieces are still moving.
    Ids Kings() const
    {
        Ids ids{};
        for (int slot = 0; slot < Game::kSlotCount; ++slot)
            ids[slot] = game->GetKing(slot)->id;
        return ids;
    }
    Ids TypeKings() const
    {
        Ids ids{};
        for (int slot = 0; slot < Game::kSlotCount; ++slot)
            ids[slot] = game->GetTypeKing(slot)->id;
        return ids;
    }
    // A missing key reads as -1, which no piece's id matches, so an unsaved slot is never mistaken
    // for a saved one.
    static Ids Saved(std::u16string (*key)(int))
    {
        Ids ids{};
        for (int slot = 0; slot < Game::kSlotCount; ++slot)
            ids[slot] = Zuvo::GetSceneInt(key(slot), -1);
        return ids;
    }
    // Every piece stands on the centre of the slot its entry says.
    void ExpectPiecesOnTheirSlots() const
    {
        // Checks positions against the game's own slot centres, so the test does not depend on the
        // layout values.
        for (int slot = 0; slot < Game::kSlotCount; ++slot) {
            const Game::Slot& upper = game->GetUpperSlots()[slot];
            const Game::Slot& lower = game->GetLowerSlots()[slot];
            EXPECT_FLOAT_EQ(game->GetKing(slot)->x, upper.x) << slot;
            EXPECT_FLOAT_EQ(game->GetKing(slot)->y, upper.y) << slot;
            EXPECT_FLOAT_EQ(game->GetTypeKing(slot)->x, lower.x) << slot;
            EXPECT_FLOAT_EQ(game->GetTypeKing(slot)->y, lower.y) << slot;
        }
    }
    // A player's click on the statue or the pedestal of the slot, through the scene's hit test.
    void ClickKing(int slot) { ClickAt(game->GetUpperSlots()[slot].x, game->GetUpperSlots()[slot].y); }
    void ClickTypeKing(int slot) { ClickAt(game->GetLowerSlots()[slot].x, game->GetLowerSlots()[slot].y); }
    // 160 frames is 1.6 s, which covers the 1.5 s of the longest move (750 units at 500 a second)
    // with ten frames to spare. Shorter moves end sooner, and the extra ticks do nothing.
    void SwapKings(int first, int second)
    {
        ClickKing(first);
        ClickKing(second);
        Tick(kLongestSwapFrames);
    }
    void SwapTypeKings(int first, int second)
    {
        ClickTypeKing(first);
        ClickTypeKing(second);
        Tick(kLongestSwapFrames);
    }
    // A GUI layer is pushed while a move, a reset or an ending runs, and any layer blocks clicks.
    bool InputLocked() const { return game->GetGuiLayerCount() != 0; }
};

// Before the bust, the overlay's drop area takes every click on the board, so no piece can be
// chosen.
TEST_F(CeremonyHallKingsTest, TheBustStartsTheGameOnTheMixedUpBoardOtherItemsAreAnsweredOrIgnored)
{
    Enter();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kNotStarted);
    EXPECT_EQ(Kings(), kStartKings);
    EXPECT_EQ(TypeKings(), kStartTypeKings);
    ExpectPiecesOnTheirSlots();
    EXPECT_EQ(game->FindObject(kOverlay)->color.alpha, 255);
    EXPECT_EQ(game->FindObject(kResetButton)->color.alpha, 0);
    EXPECT_EQ(game->FindObject(kResetBase)->color.alpha, 0);
    EXPECT_EQ(game->FindObject(Id("part-king_3"))->color.alpha, 0);
    EXPECT_EQ(game->FindObject(Id("part-5_z"))->color.alpha, 0);

    HoldItem(u"CH2-NOTE");
    ClickKing(0);
    EXPECT_EQ(Remark(), u"") << "an unrelated item is not answered";
    EXPECT_EQ(HeldItem(), u"CH2-NOTE");
    EXPECT_FALSE(game->GetKing(0)->selected) << "the drop area covers the pieces";
    // The hand is emptied and one frame passes before each new click, so the next click is made
    // with an empty hand or a newly held item.
    game->GetInventory()->ReturnHeldItemNow();
    Tick(1);
    ClickKing(0);
    EXPECT_EQ(Remark(), u"CEREMONYHALL_KINGSMG_USE_KING");
    HoldItem(u"CH2-HEADSTATUE");
    ClickKing(0);
    EXPECT_EQ(Remark(), u"CEREMONYHALL_KINGSMG_INCORRECT_BUST");
    EXPECT_EQ(HeldItem(), u"CH2-HEADSTATUE");
    game->GetInventory()->ReturnHeldItemNow();
    Tick(1);

    // Only this bust starts the game. It is taken from the hand, and the dealt board is saved at
    // once.
    HoldItem(u"CH1-BUST-LOUIS");
    ClickKing(0);
    EXPECT_EQ(HeldItem(), u"NOTHING");
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(Saved(KingKey), kStartKings);
    EXPECT_EQ(Saved(TypeKingKey), kStartTypeKings);
    EXPECT_EQ(game->FindObject(kOverlay)->color.alpha, 0);
    EXPECT_EQ(game->FindObject(kResetButton)->color.alpha, 255);
    EXPECT_EQ(game->FindObject(kResetBase)->color.alpha, 255);

    // kStartKings has 4 in slot 3 and 3 in slot 4, so a working swap leaves 3 in slot 3.
    SwapKings(3, 4);
    EXPECT_EQ(Kings()[3], 3) << "the drop area has gone";
}

// Statues 0 and 1 stand in slots 0 and 6. After the swap the row reads {1, 6, 2, 4, 3, 5, 0}.
TEST_F(CeremonyHallKingsTest, TwoStatuesTradePlacesAlongAStraightLineAndTheBoardIsSaved)
{
    EnterPlaying(kStartKings, kStartTypeKings);
    Game::King* left = game->GetKing(0);
    Game::King* right = game->GetKing(6);
    ClickKing(0);
    EXPECT_TRUE(left->selected);
    EXPECT_TRUE(left->glow);
    EXPECT_EQ(Game::SelectedKingCount(), 1);
    ClickKing(6);
    EXPECT_TRUE(InputLocked());
    // While they move, the pair is lifted to layers 18 and 19; afterwards both rest on layer 25.
    EXPECT_EQ(left->layer, 18);
    EXPECT_EQ(right->layer, 19);
    EXPECT_FALSE(left->selected || right->selected || left->glow || right->glow);
    EXPECT_EQ(Game::SelectedKingCount(), 0);
    EXPECT_EQ(game->GetKing(0), right) << "the entries swap at once";
    // The profile still holds the old board here, because the board is saved only when the move
    // ends.
    EXPECT_EQ(Saved(KingKey), kStartKings) << "saved when the move ends";

    // 500 units a second: half way after 0.75 s, on the line between the two slots.
    Tick(74);
    // 500 units a second is 5 units a frame, so the 6-unit tolerance allows for one frame either
    // way around the midpoint at 75 frames.
    EXPECT_NEAR(left->x, 641.0f, 6.0f);
    EXPECT_NEAR(left->y, 341.5f, 1.0f);
    EXPECT_NEAR(right->x, 641.0f, 6.0f);
    EXPECT_TRUE(InputLocked());
    Tick(kLongestSwapFrames);
    EXPECT_FALSE(InputLocked());
    EXPECT_EQ(left->layer, 25);
    EXPECT_EQ(right->layer, 25);
    ExpectPiecesOnTheirSlots();
    EXPECT_EQ(Kings(), (Ids{1, 6, 2, 4, 3, 5, 0}));
    EXPECT_EQ(Saved(KingKey), Kings());
    EXPECT_EQ(Saved(TypeKingKey), kStartTypeKings);
}

// Clicking the same statue a second time clears the choice. Clicking a pedestal moves the choice
// to the pedestal row, and no swap between the rows is ever made.
TEST_F(CeremonyHallKingsTest, TheSameStatueTwiceOrAPedestalAfterAStatueOnlyChangesTheSelection)
{
    EnterPlaying(kStartKings, kStartTypeKings);
    ClickKing(2);
    ClickKing(2);
    EXPECT_EQ(Kings(), kStartKings);
    EXPECT_FALSE(InputLocked());
    EXPECT_FALSE(game->GetKing(2)->selected);
    EXPECT_EQ(Game::SelectedKingCount(), 0);

    ClickKing(1);
    ClickTypeKing(4);
    EXPECT_FALSE(game->GetKing(1)->selected);
    EXPECT_FALSE(game->GetKing(1)->glow);
    EXPECT_EQ(Game::SelectedKingCount(), 0);
    EXPECT_TRUE(game->GetTypeKing(4)->selected);
    EXPECT_TRUE(game->GetTypeKing(4)->glow);
    EXPECT_EQ(Game::SelectedTypeKingCount(), 1);

    // A right-button press or a double click selects nothing.
    ClickAt(game->GetLowerSlots()[5].x, game->GetLowerSlots()[5].y, 1, 1);
    ClickAt(game->GetLowerSlots()[5].x, game->GetLowerSlots()[5].y, 0, 2);
    EXPECT_FALSE(game->GetTypeKing(5)->selected);
    // Only the earlier pedestal is still chosen.
    EXPECT_EQ(Game::SelectedTypeKingCount(), 1);

    ClickTypeKing(4);
    EXPECT_EQ(TypeKings(), kStartTypeKings);
    EXPECT_EQ(Game::SelectedTypeKingCount(), 0);
}

// Swapping pedestals 1 and 3, then 2 and 5, sorts the pedestals, and the statues ride along with
// them. The statue row becomes {0, 4, 5, 6, 3, 2, 1}.
TEST_F(CeremonyHallKingsTest, PedestalsCarryTheirStatuesAndTheSortedBoardWinsAndLeavesOnce)
{
    EnterPlaying(kStartKings, kStartTypeKings);
    const LeaveRecorder& recorder = RecordLeaving();

    Game::King* leftKing = game->GetKing(1);
    Game::TypeKing* leftTypeKing = game->GetTypeKing(1);
    ClickTypeKing(1);
    ClickTypeKing(3);
    // Each statue is lifted with its pedestal, to 18 on the left and 19 on the right.
    EXPECT_EQ(leftKing->layer, 18);
    EXPECT_EQ(leftTypeKing->layer, 18);
    EXPECT_EQ(game->GetKing(1)->layer, 19) << "the right-hand pair, already in entry 1";
    EXPECT_EQ(game->GetTypeKing(1)->layer, 19);
    Tick(kLongestSwapFrames);
    EXPECT_EQ(leftKing->layer, 25);
    // Resting layers: 25 for statues, 27 for pedestals.
    EXPECT_EQ(leftTypeKing->layer, 27);
    SwapTypeKings(2, 5);
    EXPECT_EQ(TypeKings(), kSolved);
    EXPECT_EQ(Kings(), (Ids{0, 4, 5, 6, 3, 2, 1}));
    ExpectPiecesOnTheirSlots();

    // These three swaps give {0, 1, 2, 3, 6, 5, 4}, which is still unsolved. The last swap, of
    // slots 4 and 6, sorts the row.
    SwapKings(1, 6);
    SwapKings(2, 5);
    SwapKings(3, 4);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    ClickKing(4);
    ClickKing(6);
    // A two-slot move ends well within 120 frames. The win is checked when the move lands.
    Tick(120);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kSolved);
    EXPECT_EQ(Saved(KingKey), kSolved);
    EXPECT_EQ(Saved(TypeKingKey), kSolved);
    Tick(100);
    EXPECT_EQ(recorder.count, 1) << "both arriving statues test the board; the game leaves once";
}

// A saved board is restored in both rows, and the overlay stays hidden, because the game is
// already playing.
TEST_F(CeremonyHallKingsTest, EnteredAgainThePiecesStandAsSaved)
{
    const Ids kings = {3, 1, 0, 6, 2, 5, 4};
    const Ids typeKings = {6, 5, 4, 3, 2, 1, 0};
    EnterPlaying(kings, typeKings);
    EXPECT_EQ(Kings(), kings);
    EXPECT_EQ(TypeKings(), typeKings);
    ExpectPiecesOnTheirSlots();
    EXPECT_EQ(game->FindObject(kOverlay)->color.alpha, 0);
    EXPECT_EQ(game->FindObject(kResetButton)->color.alpha, 255);

    // A profile without the keys, or with an id no piece has, keeps the dealt board.
    Zuvo::Profile::GetInstance()->Clear();
    Zuvo::SetSceneInt(TypeKingKey(2), 40);
    Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kPlaying);
    Enter();
    EXPECT_EQ(Kings(), kStartKings);
    EXPECT_EQ(TypeKings(), kStartTypeKings);
    ExpectPiecesOnTheirSlots();
}

// The restored board differs from the solution only in slots 5 and 6. The reset deals kStartKings
// instead.
TEST_F(CeremonyHallKingsTest, AResetDealsTheMixedUpBoardAgainAndTheButtonRestsFor2Point2Seconds)
{
    const Ids kings = {0, 1, 2, 3, 4, 6, 5};
    EnterPlaying(kings, kSolved);
    Game::ResetButton* button = game->GetResetButton();
    Game::King* oldKing = game->GetKing(0);
    Press(button);
    EXPECT_FALSE(button->IsMouseEnabled());
    // 19 frames is just short of the 0.2 s fade-out; the board is swapped by frame 21.
    Tick(19);
    EXPECT_LE(oldKing->color.alpha, 30) << "the pieces fade out in 0.2 s";
    Tick(2);
    EXPECT_EQ(Kings(), kStartKings);
    EXPECT_EQ(TypeKings(), kStartTypeKings);
    ExpectPiecesOnTheirSlots();
    EXPECT_LT(game->GetKing(0)->color.alpha, 255);
    Tick(31);
    EXPECT_EQ(game->GetKing(0)->color.alpha, 255) << "the new set fades in over 0.3 s";
    // The reset does not write the profile.
    EXPECT_EQ(Saved(KingKey), kings) << "the reset board is saved by the next swap";

    // By now 202 frames have passed since the press and the button is still off. After 222 frames
    // it is on again, just past 2.2 s.
    Tick(150);
    EXPECT_FALSE(button->IsMouseEnabled());
    Tick(20);
    EXPECT_TRUE(button->IsMouseEnabled());

    SwapKings(1, 6);
    // Slots 1 and 6 of kStartKings hold 6 and 1, so the swap gives this order. It is also the
    // first save since the reset.
    EXPECT_EQ(Saved(KingKey), (Ids{0, 1, 2, 4, 3, 5, 6}));
    EXPECT_EQ(Saved(TypeKingKey), kStartTypeKings);
}

// The swap is begun during the fade-out. The reset then deals the board again, and the input is
// given back within 30 frames.
TEST_F(CeremonyHallKingsTest, ASwapStartedWhileTheResetFadesOutDoesNotKeepTheInput)
{
    EnterPlaying(kStartKings, kStartTypeKings);
    Press(game->GetResetButton());
    ClickKing(0);
    ClickKing(6);
    ASSERT_TRUE(InputLocked());
    Tick(30);
    EXPECT_FALSE(InputLocked());
    EXPECT_EQ(Kings(), kStartKings);
    ExpectPiecesOnTheirSlots();
    SwapKings(3, 4);
    // Input still works after the aborted swap.
    EXPECT_EQ(Kings()[3], 3);
}

// The state is solved at once. The sorted board shows after 45 frames, it has faded in fully by
// 75, and the game leaves only once.
TEST_F(CeremonyHallKingsTest, ASkipShowsTheSolvedBoardAndLeaves)
{
    EnterPlaying(kStartKings, kStartTypeKings);
    const LeaveRecorder& recorder = RecordLeaving();
    game->Skip();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    Tick(45);
    EXPECT_EQ(Kings(), kSolved);
    EXPECT_EQ(TypeKings(), kSolved);
    ExpectPiecesOnTheirSlots();
    Tick(30);
    EXPECT_EQ(game->GetKing(0)->color.alpha, 255);
    EXPECT_EQ(recorder.count, 1);
}

TEST_F(CeremonyHallKingsTest, EnteredOnceSolvedItShowsTheDealtBoardAndLeavesAtOnce)
{
    // The state is stored as solved before entry. The checks below run during the visit, before
    // the game leaves.
    Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kSolved);
    ExpectEnteredGameLeaves(25, [&] {
        EXPECT_EQ(Kings(), kStartKings);
        EXPECT_TRUE(InputLocked());
    });
}

} // namespace

} // namespace ceremony_hall_kings_test
