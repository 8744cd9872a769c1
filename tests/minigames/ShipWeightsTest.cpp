// The ship weights game: the ship given to start it, the ship driven along its rail, pairs of weights
// lifted and hung, the board kept in the profile, the solution, the win and the skip.

#include "minigames/Chapter1_Ship_SuspendedWeight_MiniGame.h"

#include "app/TextTools.h"
#include "objects/VertexAnimObj.h"
#include "scene/MotionCatcherTeleport.h"
#include "scene/MotionCatcherTeleportListener.h"
#include "tests/minigames/MiniGameFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace ship_weights_test {

namespace {

using Game = Zuvo::Chapter1_Ship_SuspendedWeight_MiniGame;
using Zuvo::MiniGameSceneBase;

// Prefix of the scene key, of every described id through Id, and of the image group the weights'
// pictures come from.
constexpr char kKey[] = "CH1-Ship-SuspendedWeightMG";
// One letter per hook, 0 to 9, with hooks 4 and 5 empty. The solved layout puts the four water
// weights on hooks 0 to 3 and the air on 6 to 9.
constexpr char16_t kStartLayout[] = u"AAAW..AWWW";
constexpr char16_t kSolvedLayout[] = u"WWWW..AAAA";

// Id("ship") gives "CH1-Ship-SuspendedWeightMG_ship_f".
std::string Id(const char* name)
{
    return std::string(kKey) + "_" + name + "_f";
}

// The described scene: the ship with its wheel, the patch, a GO_BACK zone to the CH1-Ship scene,
// eight weight placeholders on one spot, and the buttons.
std::vector<scenetest::MiniGameElement> Elements()
{
    std::vector<scenetest::MiniGameElement> elements = {
        {"Picture", Id("ship"), 645.0f, 471.0f, 170.0f, 100.0f, 12},
        {"Picture", Id("steering-wheel-programmer-animation"), 675.0f, 455.0f, 40.0f, 40.0f, 10},
        {"Picture", Id("mg-without-ship-patch"), 670.0f, 464.0f, 200.0f, 317.0f, 9},
        {"CatcherTeleport", "GO_BACK", 110.0f, 450.0f, 160.0f, 200.0f, 2, " sceneId=\"CH1-Ship\""},
    };
    // Four air and four water weights, all described at (640, 350); the game moves them onto their
    // hooks.
    const char* weights[] = {"air-1", "air-2", "air-3", "air-4", "water-1", "water-2", "water-3", "water-4"};
    for (const char* weight : weights)
        elements.push_back({"Picture", Id((std::string(weight) + "-weight").c_str()), 640.0f, 350.0f, 78.0f, 182.0f, 18});
    // Four buttons stacked at x = 1225, 120 units apart. Each has a plain, a lit and a pushed
    // picture on the same rectangle.
    const std::pair<const char*, float> buttons[] = {{"reset", 160.0f}, {"top", 280.0f}, {"left", 400.0f}, {"right", 520.0f}};
    for (const auto& [name, y] : buttons) {
        const std::string button = std::string(name) + "-button";
        elements.push_back({"Picture", Id(button.c_str()), 1225.0f, y, 90.0f, 90.0f, 8});
        elements.push_back({"Picture", Id((button + "-light").c_str()), 1225.0f, y, 90.0f, 90.0f, 7});
        elements.push_back({"Picture", Id((button + "-push").c_str()), 1225.0f, y, 90.0f, 90.0f, 6});
    }
    return elements;
}

using scenetest::LeaveRecorder;

class ShipWeightsTest : public scenetest::MiniGameFixture<Game> {
protected:
    ShipWeightsTest() : MiniGameFixture(kKey, "CH1-Ship")
    {
        WriteGame(Elements());
        // The weights' pictures, which the game names itself.
        std::string images;
        // One image per weight, all drawn from the same sheet, which CopySheet places in the
        // scene's folder.
        for (const char* weight : {"air-1", "air-2", "air-3", "air-4", "water-1", "water-2", "water-3", "water-4"})
            images += "<Image id=\"IMAGE_" + std::string(kKey) + "_" + weight + "-weight_f\" path=\"sheet.png\"/>\n";
        WriteGroup(kKey, images);
        CopySheet(std::string("Res/Scenes/") + kKey + "/sheet.png");
    }

    // A game entered in the playing state with the weights and the ship as given (a layout string
    // of "A" air, "W" water, "." empty from hook 0 to 9; weights of a kind in index order).
    Game& EnterPlaying(const std::u16string& layout, int shipPosition)
    {
        // The playing state and the board are written before Enter, so the game reads them instead
        // of its start layout.
        Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kPlaying);
        // Air weights take keys 000 to 003 and water weights 004 to 007, in the order their
        // letters appear. AAAW..AWWW puts weights 0 to 2 on hooks 0 to 2, weight 4 on hook 3,
        // weight 3 on hook 6, and weights 5 to 7 on hooks 7 to 9.
        int nextAir = 0;
        int nextWater = 4;
        // The layout must hold kSlotCount letters with four of each kind, so the two runs of keys
        // stay apart.
        for (int slot = 0; slot < Game::kSlotCount; ++slot) {
            if (layout[slot] == u'A')
                Zuvo::SetSceneInt(ObjKey(nextAir++), slot);
            else if (layout[slot] == u'W')
                Zuvo::SetSceneInt(ObjKey(nextWater++), slot);
        }
        // Saved ship position, read on the same Enter.
        Zuvo::SetSceneInt(u"ship", shipPosition);
        return Enter();
    }
    // ObjKey(4) gives u"Obj-004".
    static std::u16string ObjKey(int index) { return Zuvo::StrFormatW(u"Obj-%03d", index); }

    // The board as its weights' slots say, in the layout strings' form.
    std::u16string Layout() const
    {
        // Read from the game's objects, so a carried pair shows as gone from its hooks.
        std::u16string layout;
        for (int slot = 0; slot < Game::kSlotCount; ++slot) {
            const Game::WeightObj* weight = game->FindWeightAtSlot(slot);
            layout += !weight ? u'.' : weight->GetKind() == Game::kAir ? u'A' : u'W';
        }
        return layout;
    }
    // The board as the profile keeps it.
    static std::u16string SavedLayout()
    {
        // Read from the profile instead: a missing key (-1) or an out-of-range hook leaves '.',
        // and keys 0 to 3 are air. It can differ from Layout, e.g. while a lifted pair is not yet
        // saved.
        std::u16string layout(Game::kSlotCount, u'.');
        for (int index = 0; index < Game::kWeightCount; ++index) {
            const int slot = Zuvo::GetSceneInt(ObjKey(index), -1);
            if (slot >= 0 && slot < Game::kSlotCount)
                layout[slot] = index < 4 ? u'A' : u'W';
        }
        return layout;
    }
    std::u16string Occupancy() const
    {
        // The game's own occupancy flags, which a lift clears at once: "xx....xxxx" after a lift
        // from hooks 2 and 3.
        std::u16string flags;
        for (int slot = 0; slot < Game::kSlotCount; ++slot)
            flags += game->IsSlotOccupied(slot) ? u'x' : u'.';
        return flags;
    }

    // A press on the button, then the time the move takes.
    void PressAndSettle(Game::ActionObj* button)
    {
        Press(button);
        Settle();
    }
    // Enough frames for one drive, lift, hang or reset to finish.
    void Settle() { Tick(150); }
    // Each press moves the ship one position, so driving from 4 to 8 takes four settled presses.
    void DriveTo(int position)
    {
        while (game->GetShip()->GetPosition() < position)
            PressAndSettle(game->GetRightButton());
        while (game->GetShip()->GetPosition() > position)
            PressAndSettle(game->GetLeftButton());
    }
    // Lift the pair above `from` and hang it above `to`.
    void MovePair(int from, int to)
    {
        DriveTo(from);
        PressAndSettle(game->GetTakeButton());
        ASSERT_TRUE(game->GetShip()->IsCarrying()) << "lift at " << from;
        DriveTo(to);
        PressAndSettle(game->GetTakeButton());
        ASSERT_FALSE(game->GetShip()->IsCarrying()) << "hang at " << to;
    }

    void ExpectWeightOnItsHook(const Game::WeightObj& weight) const
    {
        // Hook x is 175 plus 102 per hook, e.g. 379 for hook 2, and every weight hangs at y = 350.
        EXPECT_FLOAT_EQ(weight.x, 175.0f + 102.0f * static_cast<float>(weight.GetSlot())) << weight.GetIndex();
        EXPECT_FLOAT_EQ(weight.y, 350.0f) << weight.GetIndex();
    }
};

TEST_F(ShipWeightsTest, NotStartedTheBoardIsTheStartLayoutTheShipWaitsInItsBerthAndIsSaved)
{
    Enter();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kNotStarted);
    // Not started, the game lays out the start board itself and saves it along with the ship.
    EXPECT_EQ(Layout(), kStartLayout);
    EXPECT_EQ(Occupancy(), u"xxxx..xxxx");
    for (int index = 0; index < Game::kWeightCount; ++index) {
        const Game::WeightObj& weight = *game->GetWeight(index);
        EXPECT_EQ(weight.GetSlot(), weight.GetHomeSlot());
        ExpectWeightOnItsHook(weight);
        EXPECT_EQ(weight.layer, 18);
    }
    EXPECT_EQ(game->FindObject(Id("air-1-weight"))->color.alpha, 0) << "the placeholders are hidden";
    const Game::ShipObj& ship = *game->GetShip();
    EXPECT_FLOAT_EQ(ship.x, 645.0f);
    EXPECT_FLOAT_EQ(ship.y, 471.0f);
    EXPECT_EQ(ship.GetPosition(), Game::kShipStartPosition);
    EXPECT_TRUE(ship.GetPicture()->clipEnabled);
    EXPECT_EQ(ship.GetWheel()->color.alpha, 0);
    EXPECT_EQ(game->GetCover()->color.alpha, 255);
    EXPECT_EQ(game->GetResetButton()->color.alpha, 0);
    EXPECT_EQ(SavedLayout(), kStartLayout);
    EXPECT_EQ(Zuvo::GetSceneInt(u"ship", -1), Game::kShipStartPosition);
    EXPECT_NE(dynamic_cast<Zuvo::MotionCatcherTeleport*>(game->FindObject("GO_BACK")), nullptr)
        << "a zone of the description stays a zone";

    // The drop area keeps the buttons from the player.
    ClickAt(game->GetRightButton()->x, game->GetRightButton()->y);
    // Before the ship is given, a click on a button only gives the remark, and the ship stays put.
    EXPECT_EQ(Remark(), u"CH1-ship_suspended_weight-minigame_click");
    Tick(100);
    EXPECT_EQ(game->GetShip()->GetPosition(), Game::kShipStartPosition);
}

TEST_F(ShipWeightsTest, TheShipGivenSailsOutOfItsBerthAndTheButtonsTakeOver)
{
    Enter();
    HoldItem(u"CH1-KNIFE");
    // Any item but the ship gets the remark checked here and leaves the state as it was.
    ClickAt(640.0f, 300.0f);
    EXPECT_EQ(Remark(), u"bb_you_must_try_something_else");
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kNotStarted);
    game->GetInventory()->ReturnHeldItemNow();

    HoldItem(u"CH1-SHIP");
    // The ship is used up and the state saved at once. One GUI layer blocks clicks for the 100
    // frames it takes to sail out to (649, 583).
    ClickAt(640.0f, 300.0f);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(HeldItem(), u"NOTHING");
    EXPECT_EQ(game->GetCover()->color.alpha, 0);
    EXPECT_EQ(game->GetGuiLayerCount(), 1) << "no clicks while the ship sails out";
    Tick(100);
    EXPECT_EQ(game->GetGuiLayerCount(), 0);
    const Game::ShipObj& ship = *game->GetShip();
    EXPECT_FLOAT_EQ(ship.x, 649.0f);
    EXPECT_FLOAT_EQ(ship.y, 583.0f);
    EXPECT_EQ(ship.GetWheel()->color.alpha, 255);
    EXPECT_EQ(game->GetResetButton()->color.alpha, 255);
    EXPECT_FLOAT_EQ(ship.GetPicture()->x, 645.0f + 4.0f) << "the picture rides on the ship";

    // From now on a click on a button reaches it.
    ClickAt(game->GetRightButton()->x, game->GetRightButton()->y);
    Settle();
    EXPECT_EQ(ship.GetPosition(), Game::kShipStartPosition + 1);
    // Ship x is 245 plus 101 per position: position 5 gives 750, so the start position one step to
    // the left is 4.
    EXPECT_FLOAT_EQ(ship.x, 245.0f + 101.0f * 5.0f);
    EXPECT_FLOAT_EQ(ship.GetWaves()->x, ship.x) << "the waves follow";
    // The given ship leaves the inventory.
    EXPECT_EQ(game->GetInventory()->GetItemCount(u"CH1-SHIP"), 0);
}

TEST_F(ShipWeightsTest, AButtonLightsUnderThePointerAndIsPushedInByAPress)
{
    EnterPlaying(kStartLayout, 2);
    // The rules text carries the title key and is parented to the panel.
    EXPECT_EQ(game->GetRulesText()->textKey, u"CH1-ship_suspended_weight-minigame") << "the panel's title";
    EXPECT_EQ(game->GetRulesText()->parent, game->GetPanel());
    Game::ActionObj& button = *game->GetTakeButton();
    // Two moves, so the pointer first lies outside the button and then enters it.
    MoveTo(button.x - 10.0f, button.y);
    MoveTo(button.x, button.y);
    Tick(30);
    EXPECT_EQ(button.GetLight()->color.alpha, 255);
    EXPECT_TRUE(button.GetLight()->glow);
    EXPECT_EQ(game->GetCursorId(), u"ANIM_CURSOR_WORK");

    Press(&button, 0, 2);
    Press(&button, 1, 1);
    Tick(30);
    EXPECT_EQ(button.GetPushed()->color.alpha, 0) << "only a single left press pushes it";
    EXPECT_FALSE(game->GetShip()->IsCarrying());

    // A default press pushes the button: 25 frames later the pushed picture has replaced the plain
    // and lit ones. 40 frames after that the plain one is back and the lift has run.
    Press(&button);
    Tick(25);
    EXPECT_EQ(button.GetPushed()->color.alpha, 255);
    EXPECT_EQ(button.color.alpha, 0);
    EXPECT_EQ(button.GetLight()->color.alpha, 0);
    Tick(40);
    EXPECT_EQ(button.GetPushed()->color.alpha, 0);
    EXPECT_EQ(button.color.alpha, 255);
    EXPECT_TRUE(game->GetShip()->IsCarrying()) << "its action ran";

    // Leaving the button restores the arrow cursor and turns the glow off.
    MoveTo(640.0f, 100.0f);
    MoveTo(650.0f, 100.0f);
    EXPECT_EQ(game->GetCursorId(), u"ANIM_CURSOR_ARROW");
    EXPECT_FALSE(button.GetLight()->glow);
}

TEST_F(ShipWeightsTest, TheShipStopsAtTheEndsOfItsRailAndTurnsItsWheelOnTheWay)
{
    EnterPlaying(kStartLayout, 0);
    Game::ShipObj& ship = *game->GetShip();
    // Position 0 is x = 245.
    EXPECT_FLOAT_EQ(ship.x, 245.0f);
    // Left at position 0 stays put and leaves no GUI layer behind.
    PressAndSettle(game->GetLeftButton());
    EXPECT_EQ(ship.GetPosition(), 0);
    EXPECT_EQ(game->GetGuiLayerCount(), 0);

    // The wheel turns 90 degrees with each step and back again on a step the other way.
    const float wheelAngle = ship.GetWheel()->rotation;
    PressAndSettle(game->GetRightButton());
    EXPECT_FLOAT_EQ(ship.GetWheel()->rotation, wheelAngle + 90.0f);
    PressAndSettle(game->GetLeftButton());
    EXPECT_FLOAT_EQ(ship.GetWheel()->rotation, wheelAngle);

    DriveTo(Game::kLastShipPosition);
    // Right at kLastShipPosition stays put; x = 245 + 101 × 8 = 1053 puts that position at 8.
    PressAndSettle(game->GetRightButton());
    EXPECT_EQ(ship.GetPosition(), Game::kLastShipPosition);
    EXPECT_FLOAT_EQ(ship.x, 245.0f + 101.0f * 8.0f);
    // The key keeps the 0 that EnterPlaying wrote, since driving alone saves nothing.
    EXPECT_EQ(Zuvo::GetSceneInt(u"ship", -1), 0) << "driving alone saves nothing";
}

TEST_F(ShipWeightsTest, APairIsLiftedOnlyFromTwoFullHooksAndHungOnlyOnTwoEmptyOnes)
{
    EnterPlaying(kStartLayout, 3);
    // Hook 3 holds a weight, hook 4 none: nothing to lift.
    PressAndSettle(game->GetTakeButton());
    EXPECT_FALSE(game->GetShip()->IsCarrying());
    EXPECT_FLOAT_EQ(game->GetShip()->y, 583.0f);

    // Lifted off hooks 2 and 3: the ship rises, takes the pair and sinks back with it.
    DriveTo(2);
    // The lift holds one GUI layer until it is done; 39 frames in, the ship has risen above y =
    // 480.
    Press(game->GetTakeButton());
    EXPECT_EQ(game->GetGuiLayerCount(), 1);
    Tick(39);
    EXPECT_LT(game->GetShip()->y, 480.0f) << "up at the hooks";
    Settle();
    const Game::ShipObj& ship = *game->GetShip();
    ASSERT_TRUE(ship.IsCarrying());
    // Hooks 2 and 3 hold weights 2 and 4 under the key order EnterPlaying uses.
    EXPECT_EQ(ship.GetCarried(0), game->GetWeight(2));
    EXPECT_EQ(ship.GetCarried(1), game->GetWeight(4));
    EXPECT_FLOAT_EQ(ship.y, 583.0f);
    EXPECT_EQ(ship.GetCarried(0)->parent, &ship);
    // 350 + (583 - 471) = 462: the weight moved down by the ship's 112-unit drop.
    EXPECT_FLOAT_EQ(ship.GetCarried(0)->y, 350.0f + 583.0f - 471.0f) << "the pair rides down with the ship";
    EXPECT_FLOAT_EQ(ship.GetCarried(0)->x, 175.0f + 102.0f * 2.0f);
    // Carried weights drop to layer 16 and return to 18 once hung.
    EXPECT_EQ(ship.GetCarried(0)->layer, 16);
    EXPECT_EQ(Occupancy(), u"xx....xxxx");
    EXPECT_EQ(game->GetGuiLayerCount(), 0);
    EXPECT_EQ(SavedLayout(), kStartLayout) << "a lift alone saves nothing";

    // Carried along, it cannot be hung over hooks that hold weights.
    DriveTo(6);
    PressAndSettle(game->GetTakeButton());
    EXPECT_TRUE(ship.IsCarrying());
    // Hooks 4 and 5 are empty, so the pair hangs off the ship. The layout and the ship position 4
    // are saved.
    DriveTo(4);
    PressAndSettle(game->GetTakeButton());
    EXPECT_FALSE(ship.IsCarrying());
    EXPECT_EQ(Layout(), u"AA..AWAWWW");
    EXPECT_EQ(Occupancy(), u"xx..xxxxxx");
    EXPECT_EQ(game->GetWeight(2)->layer, 18);
    EXPECT_EQ(game->GetWeight(2)->parent, nullptr);
    ExpectWeightOnItsHook(*game->GetWeight(2));
    ExpectWeightOnItsHook(*game->GetWeight(4));
    EXPECT_FLOAT_EQ(ship.y, 583.0f);
    EXPECT_EQ(game->GetGuiLayerCount(), 0);
    EXPECT_EQ(SavedLayout(), u"AA..AWAWWW");
    EXPECT_EQ(Zuvo::GetSceneInt(u"ship", -1), 4);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
}

TEST_F(ShipWeightsTest, AResetSendsEveryWeightHomeAndTheShipEmptyToTheMiddle)
{
    EnterPlaying(kStartLayout, 4);
    // Moves the pair on hooks 6 and 7 to 4 and 5, then lifts the pair from 0 and 1.
    MovePair(6, 4);
    ASSERT_EQ(Layout(), u"AAAWAW..WW");
    DriveTo(0);
    PressAndSettle(game->GetTakeButton());
    ASSERT_TRUE(game->GetShip()->IsCarrying());

    // The reset sends the carried pair home too, empties the ship, moves it to the start position
    // and saves that board.
    PressAndSettle(game->GetResetButton());
    const Game::ShipObj& ship = *game->GetShip();
    EXPECT_FALSE(ship.IsCarrying());
    EXPECT_EQ(ship.GetCarried(0), nullptr);
    EXPECT_EQ(ship.GetPosition(), Game::kShipStartPosition);
    EXPECT_EQ(Layout(), kStartLayout);
    EXPECT_EQ(Occupancy(), u"xxxx..xxxx");
    for (int index = 0; index < Game::kWeightCount; ++index) {
        EXPECT_EQ(game->GetWeight(index)->parent, nullptr);
        ExpectWeightOnItsHook(*game->GetWeight(index));
        EXPECT_EQ(game->GetWeight(index)->color.alpha, 255);
    }
    EXPECT_EQ(SavedLayout(), kStartLayout);
    EXPECT_EQ(Zuvo::GetSceneInt(u"ship", -1), Game::kShipStartPosition);

    // Hooks 6 and 7 were empty before the reset; now every home hook that holds a weight refuses
    // a pair, and the two middle ones take it.
    DriveTo(2);
    // A fresh lift from hooks 2 and 3 after the reset.
    PressAndSettle(game->GetTakeButton());
    ASSERT_TRUE(ship.IsCarrying());
    // Positions 0, 1, 5, 6, 7 and 8 each touch at least one full hook, so each hang is refused.
    for (int position : {0, 1, 5, 6, 7, 8}) {
        DriveTo(position);
        PressAndSettle(game->GetTakeButton());
        EXPECT_TRUE(ship.IsCarrying()) << "hung at " << position;
    }
    DriveTo(4);
    PressAndSettle(game->GetTakeButton());
    EXPECT_FALSE(ship.IsCarrying());
    EXPECT_EQ(Layout(), u"AA..AWAWWW");
}

TEST_F(ShipWeightsTest, TheStartLayoutIsSolvedInFivePairMovesAndTheGameLeavesForTheDeck)
{
    EnterPlaying(kStartLayout, 4);
    const LeaveRecorder& recorder = RecordLeaving();
    // The pair moves: 0→4 gives ..AWAAAWWW, 7→0 gives WWAWAAA..W, 2→7 gives WW..AAAAWW and 8→2
    // gives WWWWAAAA... The fifth move, 4→8, ends at WWWW..AAAA.
    const std::pair<int, int> moves[] = {{0, 4}, {7, 0}, {2, 7}, {8, 2}};
    for (const auto& [from, to] : moves)
        MovePair(from, to);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    EXPECT_FALSE(game->IsSolved());

    DriveTo(4);
    PressAndSettle(game->GetTakeButton());
    DriveTo(8);
    // The last hang is pressed without settling, so the 50-frame and 60-frame checks time the win.
    Press(game->GetTakeButton());
    Tick(50);
    EXPECT_EQ(Layout(), kSolvedLayout);
    EXPECT_TRUE(game->IsSolved());
    EXPECT_EQ(SavedLayout(), kSolvedLayout);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying) << "the win comes 0.6 s after the pair lands";
    Tick(60);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kSolved);
    EXPECT_EQ(recorder.count, 0);

    // Won, the buttons no longer move anything while the game waits to leave.
    Press(game->GetLeftButton());
    // Once won, the left press is ignored: the ship stays at 8, and after 300 frames the game has
    // left once.
    Tick(300);
    EXPECT_EQ(game->GetShip()->GetPosition(), 8);
    EXPECT_EQ(recorder.count, 1) << "back to the deck 3 s after the win";
}

TEST_F(ShipWeightsTest, TheSolutionAsksForWaterLeftAirRightAndEmptyMiddleHooks)
{
    const struct {
        const char16_t* layout;
        bool solved;
    } cases[] = {
        {kSolvedLayout, true}, {u"AAAA..WWWW", false}, {u"WWW..WAAAA", false},
        {u"WWWWA.AAA.", false}, {kStartLayout, false},
    };
    // Each case re-enters with its own saved board and the ship at 0. Layout confirms the board
    // before IsSolved is judged.
    for (const auto& c : cases) {
        EnterPlaying(c.layout, 0);
        EXPECT_EQ(Layout(), c.layout);
        EXPECT_EQ(game->IsSolved(), c.solved) << Zuvo::NarrowString(c.layout);
    }
}

TEST_F(ShipWeightsTest, EnteredAgainTheBoardIsAsLastSavedAndTheShipEmpty)
{
    EnterPlaying(kStartLayout, 4);
    MovePair(0, 4);
    DriveTo(7);
    PressAndSettle(game->GetTakeButton());
    ASSERT_TRUE(game->GetShip()->IsCarrying());

    // Left with a pair on board: it hangs where it was lifted from.
    Enter();
    // The lift was never saved, so the pair is back on hooks 7 and 8. The ship comes back empty at
    // its saved position 4.
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(Layout(), u"..AWAAAWWW");
    EXPECT_EQ(Occupancy(), u"..xxxxxxxx");
    EXPECT_FALSE(game->GetShip()->IsCarrying());
    EXPECT_EQ(game->GetShip()->GetPosition(), 4);
    EXPECT_FLOAT_EQ(game->GetShip()->y, 583.0f);
    EXPECT_EQ(game->GetCover()->color.alpha, 0);
    for (int index = 0; index < Game::kWeightCount; ++index)
        ExpectWeightOnItsHook(*game->GetWeight(index));

    // A profile without the weights' hooks puts them home rather than off the board.
    Zuvo::Profile::GetInstance()->Clear();
    Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kPlaying);
    Enter();
    EXPECT_EQ(Layout(), kStartLayout);
    EXPECT_EQ(game->GetShip()->GetPosition(), 0);
}

TEST_F(ShipWeightsTest, ASkipHangsTheSolvedBoardSavesItAndLeaves)
{
    EnterPlaying(kStartLayout, 2);
    const LeaveRecorder& recorder = RecordLeaving();
    // A lift from hooks 2 and 3.
    PressAndSettle(game->GetTakeButton());
    ASSERT_TRUE(game->GetShip()->IsCarrying());

    // The skip saves the solved board at once, before the ship and weights have moved, and holds
    // one GUI layer.
    game->Skip();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    EXPECT_EQ(SavedLayout(), kSolvedLayout) << "saved as it will be shown";
    EXPECT_EQ(game->GetGuiLayerCount(), 1);
    Tick(100);
    // After 100 frames the ship is empty at its start, and every weight hangs free on its solved
    // hook.
    EXPECT_FALSE(game->GetShip()->IsCarrying());
    EXPECT_EQ(game->GetShip()->GetPosition(), Game::kShipStartPosition);
    EXPECT_EQ(Layout(), kSolvedLayout);
    for (int index = 0; index < Game::kWeightCount; ++index) {
        ExpectWeightOnItsHook(*game->GetWeight(index));
        EXPECT_EQ(game->GetWeight(index)->parent, nullptr);
    }
    Tick(300);
    EXPECT_EQ(recorder.count, 1);

    // Entered again once solved, it shows the saved board and leaves at once.
    ExpectEnteredGameLeaves(25, [&] {
        // Entered while solved, the saved solved board and one GUI layer are checked before the
        // game leaves.
        EXPECT_EQ(Layout(), kSolvedLayout);
        EXPECT_EQ(game->GetGuiLayerCount(), 1);
    });
}

TEST_F(ShipWeightsTest, ASkipWhileTheSolvedBoardWaitsForItsWinLeavesOnce)
{
    // Lifting at 4 and hanging at 6 turns WWWWAA..AA into the solved board, which then waits for
    // its win.
    EnterPlaying(u"WWWWAA..AA", 4);
    const LeaveRecorder& recorder = RecordLeaving();
    PressAndSettle(game->GetTakeButton());
    DriveTo(6);
    Press(game->GetTakeButton());
    Tick(50);
    ASSERT_EQ(Layout(), kSolvedLayout);
    ASSERT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);

    // The skip comes during that wait; 500 frames later the game is solved and has left only once.
    game->Skip();
    Tick(500);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    EXPECT_EQ(Layout(), kSolvedLayout);
    EXPECT_EQ(recorder.count, 1);
}

TEST_F(ShipWeightsTest, AReplayFromTheExtrasStartsFromTheStartLayout)
{
    // In the replay slot, the saved solved board and position 7 are ignored. The game starts from
    // the start layout at the start position and saves that board.
    Zuvo::Profile::GetInstance()->SetCurrentSlot(Zuvo::HoGameScene::kReplaySlot);
    EnterPlaying(kSolvedLayout, 7);
    EXPECT_EQ(Layout(), kStartLayout);
    EXPECT_EQ(game->GetShip()->GetPosition(), Game::kShipStartPosition);
    EXPECT_EQ(SavedLayout(), kStartLayout);
}

} // namespace

} // namespace ship_weights_test
