// The memorial's pairs game: the first entry without a start item, pairs and mismatches with the
// input held, the grid in the profile and restored, the reset button, the pointer over the cards,
// the win sequence, the skip and the entry of a game already solved.

#include "minigames/CE_Memorial_NewtonMG.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "minigames/CE_Memorial_NewtonMGKeys.h"
#include "tests/minigames/MiniGameFixture.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace memorial_pairs_game_test {

namespace {

using Zuvo::MiniGameSceneBase;
using Game = Zuvo::CE_Memorial_NewtonMG;
using Zuvo::pairsgame::kFieldCount;
using Zuvo::pairsgame::kPictures;

// Field states as the tests compare them with GameField::state and with the profile's per-field
// keys. The restore test shows that any other stored value, such as 3 or -1, comes back face down.
constexpr int kFaceDown = 0;
constexpr int kWaiting = 1;
constexpr int kMatched = 2;
// Frames of 10 ms.
constexpr int kMismatchFrames = 50;
// These frames follow the turn-back of a mismatch. Only after them is the input hold gone and the
// profile showing the two cards face down. The reset test waits the same count before it reads the
// profile.
constexpr int kCloseFrames = 40;

// This is the profile key of one field. For example, index 12 gives
// CE_Memorial_NewtonMG_FIELD_12_TYPE. StoredFields reads it with a default of -1, so a key the
// game never wrote shows as -1.
std::u16string FieldKey(int index)
{
    return Zuvo::WidenString("CE_Memorial_NewtonMG_FIELD_" + std::to_string(index) + "_TYPE");
}

// The two fields of every picture, in picture order.
std::vector<std::pair<int, int>> Pairs()
{
    // There is one slot per picture, 0 to 19. Walking the fields in index order fills first and
    // then second, using the -1 mark to choose between them. For example, fields 7 and 17 both
    // show picture 0, so pairs[0] becomes {7, 17}.
    std::vector<std::pair<int, int>> pairs(20, {-1, -1});
    for (int i = 0; i < kFieldCount; ++i) {
        auto& pair = pairs[static_cast<size_t>(kPictures[static_cast<size_t>(i)])];
        (pair.first < 0 ? pair.first : pair.second) = i;
    }
    return pairs;
}

// The fixture enters the game under the key CE-Memorial-NewtonMG with parent CE-Memorial. The
// constructor writes the resources and the scene description before any test calls Enter.
class MemorialPairsGameTest : public scenetest::MiniGameFixture<Game> {
protected:
    MemorialPairsGameTest() : MiniGameFixture("CE-Memorial-NewtonMG", "CE-Memorial")
    {
        // The manifest holds the two reset-button images and, for each of the 20 pictures, a
        // forward animation over frames 0-6 and a reversed one over 6-0. ExpectCard tells the
        // card's look by these ids.
        std::string manifest = "<ResourceManifest><Resources id=\"pairs\">\n"
                               "  <SetDefaults path=\"res\" idprefix=\"\"/>\n"
                               "  <Image id=\"IMAGE_CE-Memorial-NewtonMG_reset-button-not-push_f\" path=\"sheet.png\"/>\n"
                               "  <Image id=\"IMAGE_CE-Memorial-NewtonMG_reset-button-not-push-text_f\" "
                               "path=\"sheet.png\"/>\n";
        for (int picture = 0; picture < 20; ++picture) {
            const std::string n = std::to_string(picture);
            manifest += "  <Animation id=\"ANIM_PICTURE_" + n + "\" imgname=\"IMAGE_SHEET\" frames=\"0-6\"/>\n";
            manifest += "  <Animation id=\"ANIM_PICTURE_REV_" + n + "\" imgname=\"IMAGE_SHEET\" frames=\"6-0\"/>\n";
        }
        program.write("res/pairs.xml", manifest + "</Resources></ResourceManifest>\n");
        // Parsing happens here, in the constructor, so every game entered later finds the picture
        // animations in the resource manager.
        EXPECT_TRUE(app->GetResourceManager()->ParseResourcesFile(u"res/pairs.xml"));
        // These are the elements the game's load reads: the two covers, the final plates and
        // patch, the reset text, and the way back to CE-Memorial. The win test follows the right
        // cover and the left plate by their ids.
        WriteGame({
            {"Picture", Zuvo::pairsgame::kCoverRight, 1180, 256, 200, 480, 20},
            {"Picture", Zuvo::pairsgame::kCoverLeft, 100, 256, 200, 480, 20},
            {"Picture", Zuvo::pairsgame::kFinalRight, 960, 384, 640, 768, 25},
            {"Picture", Zuvo::pairsgame::kFinalLeft, 320, 384, 640, 768, 25},
            {"Picture", Zuvo::pairsgame::kFinalPatch, 640, 256, 860, 460, 24},
            {"Picture", Zuvo::pairsgame::kResetBaseText, 649, 620, 160, 24, 10},
            {"CatcherTeleport", "GO_BACK", 640, 730, 300, 60, 2, " sceneId=\"CE-Memorial\""},
        });
    }

    // The index must lie below kFieldCount; the vector is indexed without a check.
    Game::GameField& Field(int index) const { return *game->GetFields()[static_cast<size_t>(index)]; }
    // The press goes straight to the card's mouse listener at its centre. It needs no drawn frame
    // or hit test, so it works even on cards that no longer take the pointer.
    void Turn(int index) { Press(Field(index).card); }
    // The pointer comes to rest over a point: the scene tells enter and leave on the second move.
    void Hover(float x, float y)
    {
        MoveTo(x, y);
        MoveTo(x + 1.0f, y);
    }

    // Up names the forward animation of a picture and Down the reversed one. For example, picture
    // 3 gives ANIM_PICTURE_3 and ANIM_PICTURE_REV_3.
    static std::u16string Up(int picture) { return u"ANIM_PICTURE_" + Zuvo::WidenString(std::to_string(picture)); }
    static std::u16string Down(int picture)
    {
        return u"ANIM_PICTURE_REV_" + Zuvo::WidenString(std::to_string(picture));
    }

    // The card shows the look of the state and takes the pointer only face down.
    void ExpectCard(int index, int state) const
    {
        const Game::GameField& field = Field(index);
        EXPECT_EQ(field.state, state) << "field " << index;
        // Waiting and matched cards share the forward look; only their state tells them apart.
        EXPECT_EQ(field.card->GetAnimationId(), state == kFaceDown ? Down(field.picture) : Up(field.picture))
            << "field " << index;
        EXPECT_EQ(field.card->IsMouseEnabled(), state == kFaceDown) << "field " << index;
    }

    // This snapshot of every field key makes -1 visible where a key is unwritten. The reset and
    // skip tests compare whole arrays of it.
    static std::array<int, kFieldCount> StoredFields()
    {
        std::array<int, kFieldCount> stored{};
        for (int i = 0; i < kFieldCount; ++i)
            stored[static_cast<size_t>(i)] = Zuvo::GetSceneInt(FieldKey(i), -1);
        return stored;
    }
    // This writes the profile as a game left while playing, with the saved flag set. Only the
    // listed fields get keys; all others stay unwritten until Enter loads them.
    static void StoreFields(const std::vector<std::pair<int, int>>& states, bool oneOpened)
    {
        Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kPlaying);
        Zuvo::SetSceneBool(u"CE_Memorial_NewtonMG_SAVED", true);
        Zuvo::SetSceneBool(u"CE_Memorial_NewtonMG_ONEFIELDOPENED", oneOpened);
        for (const auto& [index, state] : states)
            Zuvo::SetSceneInt(FieldKey(index), state);
    }
};

TEST_F(MemorialPairsGameTest, TheFirstEntryStartsWithoutAnItemAndShowsTheGridFaceDown)
{
    Enter();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kPlaying);
    // The rules text is checked by its key, not by its shown words.
    EXPECT_EQ(game->GetRulesText()->textKey, u"CE_Memorial_NewtonMG_desc");
    ASSERT_EQ(game->GetFields().size(), static_cast<size_t>(kFieldCount));
    for (int i = 0; i < kFieldCount; ++i)
        ExpectCard(i, kFaceDown);
    // Corners of the grid: ten columns 81 apart, four rows 108 apart.
    EXPECT_FLOAT_EQ(Field(0).card->x, 274.0f);
    EXPECT_FLOAT_EQ(Field(0).card->y, 95.0f);
    // Field 39 is column 9, row 3. That gives 274 + 9 * 81 = 1003 and 95 + 3 * 108 = 419.
    EXPECT_FLOAT_EQ(Field(39).card->x, 1003.0f);
    EXPECT_FLOAT_EQ(Field(39).card->y, 419.0f);
    EXPECT_FALSE(game->AreAllMatched());

    // A card is turned at once: no item is asked for.
    ClickAt(Field(12).card->x, Field(12).card->y);
    ExpectCard(12, kWaiting);
    EXPECT_TRUE(game->IsOneFieldOpened());
    // The waiting card is written to the profile as soon as it turns.
    EXPECT_EQ(Zuvo::GetSceneInt(FieldKey(12), -1), kWaiting);
}

TEST_F(MemorialPairsGameTest, APairStaysFaceUpAndAMismatchTurnsBackWithTheInputHeld)
{
    Enter();
    Turn(7);
    Turn(17); // both picture 0
    ExpectCard(7, kMatched);
    ExpectCard(17, kMatched);
    EXPECT_FALSE(game->IsOneFieldOpened());
    // A match holds no input, so no GUI layer is added.
    EXPECT_EQ(game->GetGuiLayerCount(), 0);
    EXPECT_EQ(StoredFields()[17], kMatched);

    Turn(0);
    Turn(1); // pictures 19 and 17
    ExpectCard(1, kWaiting);
    // One GUI layer marks the input held while the mismatch shows.
    EXPECT_EQ(game->GetGuiLayerCount(), 1);
    EXPECT_EQ(StoredFields()[0], kWaiting) << "the mismatch is saved before it turns back";
    // At 45 frames the first card is still up; five frames later both have turned back.
    Tick(kMismatchFrames - 5);
    ExpectCard(0, kWaiting);
    Tick(5);
    ExpectCard(0, kFaceDown);
    ExpectCard(1, kFaceDown);
    EXPECT_FALSE(game->IsOneFieldOpened());
    EXPECT_EQ(game->GetGuiLayerCount(), 1) << "held until the cards are back";
    Tick(kCloseFrames);
    EXPECT_EQ(game->GetGuiLayerCount(), 0);
    // Only now, after the close frames, are both fields saved face down.
    EXPECT_EQ(StoredFields()[0], kFaceDown);
    EXPECT_EQ(StoredFields()[1], kFaceDown);
    ExpectCard(7, kMatched);
}

TEST_F(MemorialPairsGameTest, TheGridIsRestoredAndTheNextCardIsComparedWithTheWaitingOne)
{
    // Fields 0 and 6 share picture 19, so they are stored as a matched pair. Field 7 waits, and
    // the flag says one card is open.
    StoreFields({{7, kWaiting}, {0, kMatched}, {6, kMatched}}, true);
    Enter();
    ExpectCard(7, kWaiting);
    ExpectCard(0, kMatched);
    ExpectCard(1, kFaceDown);
    EXPECT_TRUE(game->IsOneFieldOpened());
    // Field 17 is picture 0, the same as the waiting field 7, so both match.
    Turn(17);
    ExpectCard(7, kMatched);
    ExpectCard(17, kMatched);
    EXPECT_FALSE(game->IsOneFieldOpened());
}

TEST_F(MemorialPairsGameTest, TwoWaitingCardsLeftInAMismatchFollowTheOrdinaryRules)
{
    // Left during a mismatch of 0 (picture 19) and 1 (picture 17).
    StoreFields({{0, kWaiting}, {1, kWaiting}}, true);
    Enter();
    Turn(6); // picture 19: the first waiting card in index order is its partner
    ExpectCard(0, kMatched);
    ExpectCard(6, kMatched);
    // Field 1 stays waiting after its neighbour's match.
    ExpectCard(1, kWaiting);

    // The first half rewrote the profile, so the same state is stored again before a fresh Enter.
    StoreFields({{0, kWaiting}, {1, kWaiting}}, true);
    Enter();
    Turn(2); // picture 9: a mismatch closes every waiting card
    // 90 frames cover both the turn-back and the close.
    Tick(kMismatchFrames + kCloseFrames);
    for (int index : {0, 1, 2})
        ExpectCard(index, kFaceDown);
    EXPECT_EQ(game->GetGuiLayerCount(), 0);
}

// The one-opened flag is false here, so only the field states are under test.
TEST_F(MemorialPairsGameTest, AStoredStateTheGameNeverWritesStartsFaceDown)
{
    StoreFields({{4, 3}, {5, -1}, {8, kMatched}}, false);
    Enter();
    ExpectCard(4, kFaceDown);
    ExpectCard(5, kFaceDown);
    ExpectCard(8, kMatched);
}

TEST_F(MemorialPairsGameTest, AFlagWithoutAWaitingCardMakesTheNextCardTheFirstOfAPair)
{
    // The flag is set but no field waits.
    StoreFields({}, true);
    Enter();
    Turn(3);
    ExpectCard(3, kWaiting);
    // No layer means no mismatch was started.
    EXPECT_EQ(game->GetGuiLayerCount(), 0);
}

TEST_F(MemorialPairsGameTest, TheResetButtonTurnsEveryCardDownAndALeaveClosesNothing)
{
    Enter();
    // Fields 7 and 17 make a pair, and field 5 is left waiting.
    Turn(7);
    Turn(17);
    Turn(5);
    Game::ResetButton& reset = *game->GetResetButton();
    EXPECT_FLOAT_EQ(reset.base->x, 649.0f);
    EXPECT_FLOAT_EQ(reset.text->y, 559.0f);

    // Pressed and left: the look comes back, nothing is closed.
    Press(reset.base);
    // A pressed button shows both its base and its text with alpha 0.
    EXPECT_EQ(reset.base->color.alpha, 0);
    EXPECT_EQ(reset.text->color.alpha, 0);
    // The leave restores the look and clears the pressed mark. The mouse-up that follows therefore
    // closes nothing.
    reset.OnMouseLeave(reset.base);
    EXPECT_EQ(reset.base->color.alpha, 255);
    EXPECT_FALSE(reset.IsPressed());
    reset.OnMouseUp(reset.base, reset.base->x, reset.base->y, 0, 1);
    ExpectCard(7, kMatched);
    ExpectCard(5, kWaiting);

    // Pressed and released: matched pairs and the waiting card go face down.
    ClickAt(reset.base->x, reset.base->y);
    EXPECT_EQ(reset.base->color.alpha, 255);
    for (int index : {5, 7, 17})
        ExpectCard(index, kFaceDown);
    EXPECT_FALSE(game->IsOneFieldOpened());
    Tick(kCloseFrames);
    std::array<int, kFieldCount> allDown{};
    // All zeros equals kFaceDown in every field.
    EXPECT_EQ(StoredFields(), allDown);
    // The default of true proves the flag was written as false.
    EXPECT_FALSE(Zuvo::GetSceneBool(u"CE_Memorial_NewtonMG_ONEFIELDOPENED", true));
    // A new pair is played from scratch.
    Turn(5);
    EXPECT_TRUE(game->IsOneFieldOpened());
    ExpectCard(5, kWaiting);
}

TEST_F(MemorialPairsGameTest, OnlyFaceDownCardsGlowAndChangeTheCursor)
{
    // Fields 0 and 6 are a stored matched pair.
    StoreFields({{0, kMatched}, {6, kMatched}}, false);
    Enter();
    Hover(Field(1).card->x, Field(1).card->y);
    EXPECT_TRUE(Field(1).card->glow);
    EXPECT_EQ(game->GetCursorId(), u"ANIM_CURSOR_WORK");
    // Moving onto the matched field 0 ends the glow on field 1 and brings back the arrow, without
    // any glow on 0.
    Hover(Field(0).card->x, Field(0).card->y);
    EXPECT_FALSE(Field(1).card->glow);
    EXPECT_FALSE(Field(0).card->glow);
    EXPECT_EQ(game->GetCursorId(), u"ANIM_CURSOR_ARROW");
    // A click on a matched card changes nothing.
    ClickAt(Field(0).card->x, Field(0).card->y);
    ExpectCard(0, kMatched);
    EXPECT_FALSE(game->IsOneFieldOpened());
    // The card turned under the pointer stops glowing.
    Hover(Field(1).card->x, Field(1).card->y);
    ClickAt(Field(1).card->x, Field(1).card->y);
    EXPECT_FALSE(Field(1).card->glow);
}

TEST_F(MemorialPairsGameTest, TheLastPairWinsAndTheSequenceLeavesForTheMemorial)
{
    Enter();
    // Each picture's two fields are turned in turn, so no mismatch ever starts.
    for (const auto& [first, second] : Pairs()) {
        Turn(first);
        Turn(second);
    }
    EXPECT_TRUE(game->AreAllMatched());
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kSolved);
    // The win sequence holds the input with one GUI layer.
    EXPECT_EQ(game->GetGuiLayerCount(), 1);

    Zuvo::BaseGameObj* right = game->FindObject(Zuvo::pairsgame::kCoverRight);
    Zuvo::BaseGameObj* plate = game->FindObject(Zuvo::pairsgame::kFinalLeft);
    ASSERT_NE(right, nullptr);
    ASSERT_NE(plate, nullptr);
    // The frames add up: 100, then 290, 310, 390 and 510 in all.
    Tick(100);
    EXPECT_EQ(right->layer, 12);
    Tick(190); // the covers closed over the grid
    EXPECT_FLOAT_EQ(right->x, 848.0f);
    EXPECT_TRUE(Field(0).card->inRender) << "the grid stays until the covers are closed";
    Tick(20); // the grid goes
    EXPECT_FALSE(Field(0).card->inRender);
    Tick(80); // the covers and plates apart
    // Once the covers and plates are apart, the reset button is hidden.
    EXPECT_EQ(game->GetResetButton()->base->color.alpha, 0);
    EXPECT_FLOAT_EQ(right->x, 968.0f);
    EXPECT_FLOAT_EQ(plate->x, 207.0f);
    EXPECT_EQ(game->GetGuiLayerCount(), 1);
    Tick(120);
    EXPECT_EQ(game->GetGuiLayerCount(), 0) << "released as the game leaves";
}

TEST_F(MemorialPairsGameTest, ASkipTurnsEveryCardUpSilentlyAndKeepsTheSavedGrid)
{
    Enter();
    Turn(7);
    Turn(17);
    // Fields 7 and 17 end matched, and field 3 is left waiting.
    Turn(3);
    const std::array<int, kFieldCount> played = StoredFields();
    game->Skip();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    EXPECT_EQ(game->GetGuiLayerCount(), 1);
    // After 25 frames every card shows its forward look and takes no pointer.
    Tick(25);
    for (int i = 0; i < kFieldCount; ++i) {
        EXPECT_EQ(Field(i).card->GetAnimationId(), Up(Field(i).picture)) << "field " << i;
        EXPECT_FALSE(Field(i).card->IsMouseEnabled());
    }
    EXPECT_EQ(Field(0).state, kFaceDown) << "a silent turn changes no state";
    EXPECT_EQ(StoredFields(), played);
    // 535 frames in all: by then the grid is gone and the hold released.
    Tick(510);
    EXPECT_FALSE(Field(0).card->inRender);
    EXPECT_EQ(game->GetGuiLayerCount(), 0);
}

TEST_F(MemorialPairsGameTest, ASkipDuringAMismatchKeepsTheCardsUpAndTheInputHeld)
{
    Enter();
    Turn(0);
    Turn(1);
    // The skip comes while the mismatch of fields 0 and 1 is still showing.
    game->Skip();
    Tick(kMismatchFrames + kCloseFrames);
    // After the 90 frames that would have turned them back, field 0 still waits and field 1 is
    // still up. The skip's hold is still in place.
    ExpectCard(0, kWaiting);
    EXPECT_EQ(Field(1).card->GetAnimationId(), Up(Field(1).picture));
    EXPECT_EQ(game->GetGuiLayerCount(), 1);
}

TEST_F(MemorialPairsGameTest, ASolvedGameRebuildsTheGridAndLeavesAtOnce)
{
    // The stored matched pair 7 and 17 is restored on the rebuilt grid.
    StoreFields({{7, kMatched}, {17, kMatched}}, false);
    Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kSolved);
    // As the win left it: the frame's achievement already counted.
    Zuvo::SetSceneBool(u"Is_Skip_This_MG___ACHIEVE", true);
    Enter();
    ASSERT_EQ(game->GetFields().size(), static_cast<size_t>(kFieldCount));
    ExpectCard(7, kMatched);
    ExpectCard(0, kFaceDown);
    EXPECT_EQ(game->GetGuiLayerCount(), 1);
    // The hold lasts fewer than 20 frames before the game leaves.
    Tick(20);
    EXPECT_EQ(game->GetGuiLayerCount(), 0);
}

} // namespace

} // namespace memorial_pairs_game_test
