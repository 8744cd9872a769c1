// The abbey roof's beam game: the dark start and the explosion, the crystals' turns with the input
// held, the light's walk, the stored orientations, the win, the skip and the ending on a later visit.

#include "minigames/CE_AbbeyRoof_DestroyingOfStoneMG.h"

#include "app/ProfileVariables.h"
#include "app/UserAccounts.h"
#include "menus/achievements/AchievementTable.h"
#include "menus/AchievementsViewSistem.h"
#include "minigames/CE_AbbeyRoof_DestroyingOfStoneMGKeys.h"
#include "objects/VertexAnimObj.h"
#include "scene/SceneLightMap.h"
#include "tests/minigames/MiniGameFixture.h"

#include <array>
#include <string>

namespace abbey_roof_stone_game_test {

namespace {

using Zuvo::MiniGameSceneBase;
using Game = Zuvo::CE_AbbeyRoof_DestroyingOfStoneMG;
using Orientations = std::array<int, 6>;
using Lit = std::array<bool, 6>;

// Object name of the stone picture, which Stone() looks up.
constexpr char kStone[] = "DestroyingOfStoneMG_magic-stoune-a_f";
// Orientations a new game stores, crystal 1 first. Each is 0, 1 or 2, one for each beam of a
// crystal.
constexpr Orientations kInitial{2, 0, 2, 1, 1, 0};
// Frames a turn holds the input. Only after them does the game save and test the solution.
constexpr int kTurnHoldFrames = 50;
// The slot made current before each test; the win must leave it current.
constexpr int kBonusChapterSlot = 1;

// The counts of the bonus chapter's and the whole game's achievements, and whether their pop-ups
// wait in the main story's slot.
std::array<int, 4> Achievements()
{
    // Slot 2 holds the progress of achievements 3 and 5, and slot 0 their pending pop-up moments.
    // After a win the tests expect {1, 1, 5, 5}.
    std::array<int, 4> seen{};
    Zuvo::InSaveSlot(2, [&] { seen = {Zuvo::GetAchievementProgress(3), Zuvo::GetAchievementProgress(5), 0, 0}; });
    Zuvo::InSaveSlot(0, [&] {
        seen[2] = Zuvo::GetGlobalInt(Zuvo::AchievementsViewSistem::PendingMomentKey(3), 0);
        seen[3] = Zuvo::GetGlobalInt(Zuvo::AchievementsViewSistem::PendingMomentKey(5), 0);
    });
    return seen;
}

std::vector<scenetest::MiniGameElement> GameElements()
{
    // The stone picture, the main beam's light and the light over all the beams come first.
    std::vector<scenetest::MiniGameElement> elements{
        {"Picture", kStone, 640, 360, 100, 100, 22},
        {"LightMap", "DestroyingOfStoneMG_maine-beam_lm2", 640, 360, 160, 160, 23},
        {"LightMap", "DestroyingOfStoneMG_be-all_lm2", 640, 384, 900, 500, 26},
    };
    // For each crystal, placed from kCrystals: two pictures, a symbol light and one light for each
    // of its beams.
    for (int n = 1; n <= 6; ++n) {
        const std::string number = std::to_string(n);
        const Zuvo::stonegame::CrystalLayout& layout = Zuvo::stonegame::kCrystals[n - 1];
        elements.push_back({"Picture", "DestroyingOfStoneMG_stoune" + number + "-1a_f", layout.x, layout.y,
                            layout.width, layout.height, 30});
        elements.push_back({"Picture", "DestroyingOfStoneMG_stoune" + number + "-2a_f", layout.x, layout.y,
                            layout.width, layout.height, 30});
        elements.push_back({"LightMap", "DestroyingOfStoneMG_symbols-" + number + "_lm2", layout.x, layout.y, 40, 40, 24});
        for (const char* beam : layout.beams)
            elements.push_back({"LightMap", beam, layout.x, layout.y, 60, 60, 25});
    }
    return elements;
}

class AbbeyRoofStoneGameTest : public scenetest::MiniGameFixture<Game> {
protected:
    AbbeyRoofStoneGameTest() : MiniGameFixture("CE-AbbeyRoof-DestroyingOfStoneMG", "CE-AbbeyRoof")
    {
        // Writes the scene description the fixture loads on Enter.
        WriteGame(GameElements());
        // A player of its own, in the bonus chapter's slot: the win switches save slots.
        Zuvo::CurrentUserIndex = -1;
        EXPECT_TRUE(Zuvo::AddUser(u"Ann"));
        EXPECT_TRUE(Zuvo::SelectSaveSlot(kBonusChapterSlot));
    }

    // Crystals are numbered 1 to 6 here but stored from index 0.
    Game::GameObj& Crystal(int number) const { return *game->GetCrystals()[number - 1]; }

    // Writes the state and all six orientations as scene variables, which the next Enter reads.
    static void StoreGame(int state, const Orientations& orientations)
    {
        Zuvo::SetSceneInt(u"GAME_STATE", state);
        for (int i = 0; i < 6; ++i)
            Zuvo::SetSceneInt(Zuvo::stonegame::OrientationKey(i), orientations[i]);
    }
    static Orientations Stored()
    {
        Orientations stored{};
        // -1 marks an orientation that was never stored.
        for (int i = 0; i < 6; ++i)
            stored[i] = Zuvo::GetSceneInt(Zuvo::stonegame::OrientationKey(i), -1);
        return stored;
    }
    Orientations Current() const
    {
        Orientations current{};
        for (int n = 1; n <= 6; ++n)
            current[n - 1] = Crystal(n).orientation;
        return current;
    }
    // A light counts as lit when it exists and is not stopped.
    static bool IsLit(const Zuvo::SceneLightMap* light) { return light && !light->stopped; }
    // Which crystals the light reaches: their symbols lit, and of their beams only the current one.
    void ExpectLit(const Lit& lit) const
    {
        for (int n = 1; n <= 6; ++n) {
            const Game::GameObj& crystal = Crystal(n);
            EXPECT_EQ(IsLit(crystal.symbol), lit[n - 1]) << "symbol of crystal " << n;
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(IsLit(crystal.beams[k]), lit[n - 1] && k == crystal.orientation)
                    << "beam " << k << " of crystal " << n;
        }
    }
    // A click on the crystal and the hold of its turn over.
    void Turn(int number)
    {
        // Press with the default button and click count, then Tick runs out the whole hold.
        Press(&Crystal(number));
        Tick(kTurnHoldFrames);
    }
    Zuvo::BaseGameObj* Stone() const { return game->FindObject(kStone); }
};

TEST_F(AbbeyRoofStoneGameTest, ANewGameStartsDarkAndTheExplosionBringsTheCrystals)
{
    // No state is stored yet. A new game stores kPlaying and kInitial at once and holds the input
    // with one GUI layer during the explosion.
    Enter();
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(Stored(), kInitial);
    EXPECT_EQ(game->GetGuiLayerCount(), 1) << "no input during the explosion";
    ASSERT_NE(game->GetExplosion(), nullptr);
    ASSERT_NE(Stone(), nullptr);
    // During the explosion the stone, the crystals' pictures and their turning sprites all stay at
    // alpha 0, and both beam lights are off.
    Tick(30);
    EXPECT_EQ(Stone()->color.alpha, 0);
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(Crystal(n).pictures[Crystal(n).orientation]->color.alpha, 0) << n;
        for (const Zuvo::AnimSprite* sprite : Crystal(n).turnSprites)
            EXPECT_EQ(sprite->color.alpha, 0) << "crystal " << n << " turning";
        // The click area lies before the turning sprites, over the crystal.
        EXPECT_EQ(Crystal(n).layer, 19);
        EXPECT_FLOAT_EQ(Crystal(n).x, Zuvo::stonegame::kCrystals[n - 1].x);
    }
    EXPECT_FALSE(IsLit(game->GetAllBeamsLight()));
    EXPECT_FALSE(IsLit(game->GetMainBeamLight()));

    // Calls the finish handler for the explosion directly. After it the input is released and the
    // crystals show at kInitial.
    game->OnVaoFinished(game->GetExplosion());
    Tick(30);
    EXPECT_EQ(game->GetGuiLayerCount(), 0);
    EXPECT_EQ(Current(), kInitial);
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(Crystal(n).pictures[Crystal(n).orientation]->color.alpha, 255) << n;
    // 1 (orientation 2) to 3 (orientation 2) to 6 (orientation 0), which sends it to itself.
    ExpectLit({true, false, true, false, false, true});
}

TEST_F(AbbeyRoofStoneGameTest, TheLightFollowsTheOrientationsFromCrystalOne)
{
    struct Case {
        Orientations orientations;
        Lit lit;
    };
    // Each case enters afresh from stored orientations. The light starts at crystal 1, and each
    // lit crystal's orientation picks the crystal it lights next.
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0}, {true, true, true, true, true, true}},
        {{1, 1, 1, 1, 1, 1}, {true, true, false, false, true, false}}, // 1 to 5 to 2 to 5 ...
        {{0, 2, 0, 0, 0, 0}, {true, true, false, false, false, true}}, // 1 to 2 to 6, which stays
        // 1 and 3 pass the light back and forth.
        {{2, 0, 1, 0, 0, 0}, {true, false, true, false, false, false}},
    };
    for (const Case& c : cases) {
        StoreGame(MiniGameSceneBase::kPlaying, c.orientations);
        Enter();
        EXPECT_EQ(Current(), c.orientations);
        ExpectLit(c.lit);
    }
}

TEST_F(AbbeyRoofStoneGameTest, AClickTurnsTheCrystalHoldsTheInputAndSavesAfterTheHold)
{
    StoreGame(MiniGameSceneBase::kPlaying, kInitial);
    Enter();
    EXPECT_EQ(game->GetGuiLayerCount(), 0);

    // Other buttons and double clicks turn nothing.
    Press(&Crystal(1), 1, 1);
    Press(&Crystal(1), 0, 2);
    EXPECT_EQ(Crystal(1).orientation, 2);

    Press(&Crystal(1));
    // A turn adds one and wraps from 2 back to 0.
    EXPECT_EQ(Crystal(1).orientation, 0) << "orientation 2 turns to 0";
    EXPECT_EQ(game->GetGuiLayerCount(), 1);
    ExpectLit({true, true, true, false, false, true}); // 1 to 2 to 3 to 6
    // Five frames before the hold ends, nothing is stored yet and the input is still held.
    Tick(kTurnHoldFrames - 5);
    EXPECT_EQ(Stored(), kInitial) << "saved only when the hold is over";
    EXPECT_EQ(game->GetGuiLayerCount(), 1);
    Tick(5);
    EXPECT_EQ(Stored(), (Orientations{0, 0, 2, 1, 1, 0}));
    EXPECT_EQ(game->GetGuiLayerCount(), 0);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);

    Turn(2);
    EXPECT_EQ(Stored(), (Orientations{0, 1, 2, 1, 1, 0}));

    // A stored orientation that is none keeps the crystal as it begins.
    Zuvo::SetSceneInt(Zuvo::stonegame::OrientationKey(3), 7);
    Zuvo::SetSceneInt(Zuvo::stonegame::OrientationKey(4), -1);
    Enter();
    EXPECT_EQ(Current(), (Orientations{0, 1, 2, 1, 1, 0}));
}

TEST_F(AbbeyRoofStoneGameTest, ThePointerOverACrystalMakesItsPictureGlowWithTheWorkCursor)
{
    StoreGame(MiniGameSceneBase::kPlaying, kInitial);
    Enter();
    const Game::GameObj& crystal = Crystal(2);
    // Each spot is reached by two moves 5 units apart before the glow and cursor are checked.
    MoveTo(crystal.x, crystal.y);
    MoveTo(crystal.x + 5.0f, crystal.y);
    EXPECT_TRUE(crystal.pictures[0]->glow);
    EXPECT_EQ(game->GetCursorId(), u"ANIM_CURSOR_WORK");
    MoveTo(1200.0f, 100.0f);
    MoveTo(1205.0f, 100.0f);
    EXPECT_FALSE(crystal.pictures[0]->glow);
    EXPECT_EQ(game->GetCursorId(), u"ANIM_CURSOR_ARROW");
}

TEST_F(AbbeyRoofStoneGameTest, TheSolutionIsTestedAfterTheHoldAndLeadsToTheEnding)
{
    StoreGame(MiniGameSceneBase::kPlaying, kInitial);
    Enter();
    // From kInitial {2, 0, 2, 1, 1, 0}: crystal 1 goes 2 to 0, crystal 3 goes 2 to 0, crystal 4
    // goes 1 to 2 to 0, and crystal 5 goes 1 to 2. The press that follows takes crystal 5 to 0.
    for (int number : {1, 3, 4, 4, 5})
        Turn(number);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    Press(&Crystal(5));
    EXPECT_EQ(Current(), (Orientations{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying) << "tested only when the hold is over";
    EXPECT_EQ(Zuvo::GetGlobalInt(u"IS_GAME_WIN_113", 0), 0);

    // When the last hold ends the game is solved: the win flag 113 is set, all orientations are
    // stored, and the bonus chapter's slot stays current.
    Tick(kTurnHoldFrames);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kSolved);
    EXPECT_EQ(Zuvo::GetGlobalInt(u"IS_GAME_WIN_113", 0), 1);
    EXPECT_EQ(Stored(), (Orientations{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Zuvo::Profile::GetInstance()->GetCurrentSlot(), kBonusChapterSlot);
    EXPECT_EQ(Achievements(), (std::array<int, 4>{1, 1, 5, 5})) << "counted, their pop-ups waiting for the menu";
    EXPECT_EQ(game->GetGuiLayerCount(), 1) << "the input stays held after the win";
    EXPECT_TRUE(IsLit(game->GetMainBeamLight()));
    ExpectLit({true, true, true, true, true, true});
    EXPECT_EQ(game->GetFinalMonolog(), nullptr);

    // Sixty frames in, the stone fades in. By 160 frames the final monologue has begun, objects
    // are hidden, and the crystals take no clicks.
    Tick(60);
    EXPECT_GT(Stone()->color.alpha, 0) << "the stone shows";
    Tick(100);
    EXPECT_NE(game->GetFinalMonolog(), nullptr) << "the ending begins 1.5 s after the win";
    EXPECT_TRUE(game->hideObjects);
    for (int n = 1; n <= 6; ++n)
        EXPECT_FALSE(Crystal(n).IsMouseEnabled()) << n;
}

TEST_F(AbbeyRoofStoneGameTest, ASkipShowsTheSolutionButKeepsThePlayedOrientations)
{
    const Orientations played{1, 2, 0, 1, 2, 1};
    StoreGame(MiniGameSceneBase::kPlaying, played);
    Enter();
    // Skip solves at once and shows all zeros but stores nothing. The ending starts between 260
    // and 280 frames later, and the played orientations stay stored.
    game->Skip();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    EXPECT_EQ(Zuvo::GetGlobalInt(u"IS_GAME_WIN_113", 0), 1);
    EXPECT_EQ(Current(), (Orientations{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(game->GetGuiLayerCount(), 1);
    EXPECT_TRUE(IsLit(game->GetMainBeamLight()));
    EXPECT_EQ(Achievements(), (std::array<int, 4>{1, 1, 5, 5}));
    Tick(260);
    EXPECT_EQ(game->GetFinalMonolog(), nullptr);
    Tick(20);
    EXPECT_NE(game->GetFinalMonolog(), nullptr) << "the ending begins 2.7 s after the skip";
    EXPECT_EQ(Stored(), played);
}

TEST_F(AbbeyRoofStoneGameTest, ASkipDuringATurnsHoldIsNotWonAgainWhenTheHoldEnds)
{
    StoreGame(MiniGameSceneBase::kPlaying, kInitial);
    Enter();
    // The skip comes while crystal 2's hold is still running.
    Press(&Crystal(2));
    game->Skip();
    Tick(kTurnHoldFrames);
    EXPECT_EQ(Stored(), kInitial) << "the turn's test does not save the skipped crystals";
    EXPECT_EQ(game->GetGuiLayerCount(), 1) << "nor gives the input back";
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
}

TEST_F(AbbeyRoofStoneGameTest, ASkipDuringTheExplosionKeepsTheCrystalsAtTheSolution)
{
    Enter();
    // The skip comes before the explosion ends. Finishing the explosion afterwards must not reset
    // the crystals to kInitial or release the input.
    game->Skip();
    game->OnVaoFinished(game->GetExplosion());
    Tick(10);
    EXPECT_EQ(Current(), (Orientations{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(game->GetGuiLayerCount(), 1);
    EXPECT_EQ(Stored(), kInitial);
}

TEST_F(AbbeyRoofStoneGameTest, ASolvedGamePlaysItsEndingAgainOnEntry)
{
    // A stored solved state skips the explosion and starts the ending straight away.
    StoreGame(MiniGameSceneBase::kSolved, {0, 0, 0, 0, 0, 0});
    Enter();
    EXPECT_NE(game->GetFinalMonolog(), nullptr);
    EXPECT_TRUE(game->hideObjects);
    EXPECT_EQ(game->GetExplosion(), nullptr);
    EXPECT_EQ(Current(), (Orientations{0, 0, 0, 0, 0, 0}));
}

} // namespace

} // namespace abbey_roof_stone_game_test
