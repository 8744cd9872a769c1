// The ways back into the games that the story must win, held against the installed objective table,
// the scene registry, the sample data's descriptions and the games themselves: every mini-game and
// hidden-object scene that a player enters has a row in the location its way back leads to, which
// the hint rings at its way in there (one that leads into that game, not another), and leads to from
// a scene a way leads from, while the game, entered and begun as the game itself does it, is left
// unfinished; not before it is begun, and not once it is won.

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "app/TolvarenApp.h"
#include "hiddenobject/HidenSceneBase.h"
#include "hud/hints/DescribedSceneObjects.h"
#include "hud/hints/HintGraph.h"
#include "hud/hints/HintObjectiveTable.h"
#include "hud/hints/HintSystem.h"
#include "resources/Profile.h"
#include "scene/HoGameScene.h"
#include "scene/MiniGameSceneBase.h"
#include "scene/MotionCatcher.h"
#include "scene/SceneManager.h"
#include "scene/SceneRegistrationTable.h"
#include "tests/support/GameHarness.h"
#include "tests/support/SceneCoverage.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using Zuvo::HintObjectiveRow;
using Zuvo::MiniGameSceneBase;

// A game that the story must win: its key, its kind and where its way back leads.
struct StoryGame {
    std::string key;
    int kind;
    std::string backScene;
};

// Every mini-game and hidden-object scene of the registry that a player enters, but the mixing
// device, which no step of the story wins.
std::vector<StoryGame> GamesTheStoryMustWin()
{
    std::map<std::string, StoryGame> games;
    for (const Zuvo::SceneTableRow& row : Zuvo::SceneRegistrationTable()) {
        const std::string key = row.key;
        if (row.kind == Zuvo::kLocationKind || key == Zuvo::SceneManager::kMixingDeviceKey)
            continue;
        const auto unplayable = testsupport::ScenesNoPlayerEnters();
        if (std::none_of(unplayable.begin(), unplayable.end(), [&](const auto& scene) { return key == scene.key; }))
            games.emplace(key, StoryGame{key, row.kind, row.backScene});
    }
    std::vector<StoryGame> list;
    for (auto& [key, game] : games)
        list.push_back(std::move(game));
    return list;
}

// The chapters, by the prefix of their locations' keys: the games of each are played in a test of
// their own, which the test shards can run side by side.
constexpr const char* kChapters[] = {"CH1-", "CH2-", "CH3-", "CE-"};

bool InChapter(const StoryGame& game, const std::string& chapter)
{
    return game.backScene.starts_with(chapter);
}

Zuvo::HintObjectiveTable ReadInstalledHintTable()
{
    Zuvo::HintObjectiveTable table;
    EXPECT_TRUE(table.Parse(testsupport::ReadFile(testsupport::ProgramDir() + "/" + Zuvo::HintSystem::kTablePath)))
        << testing::PrintToString(table.GetProblems());
    return table;
}

// The rows that lead back into the game.
std::vector<const HintObjectiveRow*> RowsBackInto(const Zuvo::HintObjectiveTable& table, const std::string& game)
{
    std::vector<const HintObjectiveRow*> rows;
    for (const HintObjectiveRow& row : table.GetRows())
        if (Zuvo::NarrowString(row.gameLedBackInto) == game)
            rows.push_back(&row);
    return rows;
}

TEST(HintWaysBackIntoGamesTest, EachGameTheStoryMustWinHasOneRowWhereItsWayBackLeads)
{
    const Zuvo::HintObjectiveTable table = ReadInstalledHintTable();
    const std::vector<StoryGame> games = GamesTheStoryMustWin();
    EXPECT_EQ(games.size(), 41u) << "23 mini-games and 18 hidden-object scenes";
    for (const StoryGame& game : games) {
        SCOPED_TRACE(game.key);
        const std::vector<const HintObjectiveRow*> rows = RowsBackInto(table, game.key);
        EXPECT_EQ(rows.size(), 1u);
        if (rows.empty())
            continue;
        EXPECT_EQ(Zuvo::NarrowString(rows[0]->scene), game.backScene);
        EXPECT_TRUE(rows[0]->requiredItem.empty() && rows[0]->prerequisites.empty() && !rows[0]->doneByDefault);
        EXPECT_TRUE(std::any_of(std::begin(kChapters), std::end(kChapters),
                                [&](const char* chapter) { return InChapter(game, chapter); }))
            << "of no chapter that the game is played in";
    }
    // And none leads back into anything else.
    for (const HintObjectiveRow& row : table.GetRows())
        if (!row.gameLedBackInto.empty())
            EXPECT_TRUE(std::any_of(games.begin(), games.end(),
                                    [&](const StoryGame& game) { return game.key == Zuvo::NarrowString(row.gameLedBackInto); }))
                << row.id << " leads back into " << Zuvo::NarrowString(row.gameLedBackInto);
}

// The game on its own data: each game entered from a fresh story with every objective of the story
// done, so that its way back is all the hint can still show.
class HintWaysBackIntoGamesInGameTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { ASSERT_TRUE(harness.StartError().empty()) << harness.StartError(); }

    static void CompleteTheStory()
    {
        for (int id = 0; id < Zuvo::HintSystem::kObjectiveCount; ++id)
            Zuvo::SetGlobalInt(u"HINT_OBJ_" + Zuvo::WidenString(std::to_string(id)), 1);
    }

    // The hint in the scene (in the close-up, when one is given): the id rung, -1 for none.
    int Hint(const std::string& scene, const std::string& closeUp = "")
    {
        Zuvo::HintSystem& hints = dynamic_cast<Zuvo::TolvarenApp&>(*Zuvo::gApp).hintSystem;
        point = {-1.0f, -1.0f};
        cursor = 0;
        elsewhere = false;
        if (!hints.FindNextHint(point, closeUp, nullptr, Zuvo::WidenString(scene), elsewhere, cursor))
            return -1;
        return hints.GetCurrentHintId();
    }

    // Rung in its scene at the centre of the way in as the description places it, in the scene and
    // in the close-up that holds it; and led to from a location that a way leads from.
    void ExpectWayBackHinted(const HintObjectiveRow& row)
    {
        const std::string scene = Zuvo::NarrowString(row.scene);
        const std::vector<std::pair<std::string, std::string>> places = [&] {
            std::vector<std::pair<std::string, std::string>> all{{"", row.object}};
            all.insert(all.end(), row.closeUpObjects.begin(), row.closeUpObjects.end());
            return all;
        }();
        for (const auto& [closeUp, object] : places) {
            SCOPED_TRACE("close-up \"" + closeUp + "\", " + object);
            const Zuvo::DescribedSceneObjects described(scene, closeUp);
            const Zuvo::ObjectDescription* wayIn = described.Find(object);
            ASSERT_NE(wayIn, nullptr) << "the description has no such object";
            EXPECT_EQ(Hint(scene, closeUp), row.id);
            EXPECT_FALSE(elsewhere);
            EXPECT_FLOAT_EQ(point.x, wayIn->x);
            EXPECT_FLOAT_EQ(point.y, wayIn->y);
        }

        const std::string from = NeighbourOf(scene);
        ASSERT_FALSE(from.empty()) << "no location has a way to " << scene;
        SCOPED_TRACE("from " + from);
        const std::u16string wideFrom = Zuvo::WidenString(from);
        Zuvo::OpenHintGraphEdge(wideFrom, row.scene);
        EXPECT_EQ(Hint(from), row.id);
        EXPECT_TRUE(elsewhere);
        const Zuvo::FPoint wayOut = Zuvo::GetHintGraphTransitionPoint(wideFrom, row.scene);
        EXPECT_FLOAT_EQ(point.x, wayOut.x);
        EXPECT_FLOAT_EQ(point.y, wayOut.y);
    }

    // The way in that the row rings leads into its game, as the descriptions the scenes are built from
    // say: each object before the last opens the close-up that holds the next, and the last is a walk
    // into the game; a click zone that the scene's own code answers is pressed in the built scene.
    void ExpectWayInLeadsInto(const HintObjectiveRow& row, const std::string& game)
    {
        const std::string scene = Zuvo::NarrowString(row.scene);
        std::vector<std::pair<std::string, std::string>> places{{"", row.object}};
        places.insert(places.end(), row.closeUpObjects.begin(), row.closeUpObjects.end());
        for (size_t place = 0; place < places.size(); ++place) {
            const auto& [closeUp, object] = places[place];
            SCOPED_TRACE("close-up \"" + closeUp + "\", " + object);
            const Zuvo::DescribedSceneObjects described(scene, closeUp);
            const Zuvo::ObjectDescription* wayIn = described.Find(object);
            ASSERT_NE(wayIn, nullptr) << "the description has no such object";
            if (place + 1 < places.size())
                EXPECT_EQ(wayIn->closeUpId, places[place + 1].first) << "it opens another close-up";
            else if (wayIn->type == "CatcherTeleport")
                EXPECT_EQ(wayIn->sceneId, game) << "it walks into another scene";
            else
                ExpectPressLeadsInto(scene, object, game);
        }
    }

    // The scene built, the click zone pressed as a player's press reaches it (switched on, as the story
    // that this test does not play would have it), and game time until the scene has changed.
    void ExpectPressLeadsInto(const std::string& scene, const std::string& object, const std::string& game)
    {
        std::string error;
        ASSERT_TRUE(harness.GoToScene(scene, error)) << error;
        auto* zone = dynamic_cast<Zuvo::MotionCatcher*>(harness.FindObject(object));
        ASSERT_NE(zone, nullptr) << "the scene built no click zone of the id";
        zone->Enable();
        zone->OnLeftButtonDown(zone, zone->x, zone->y);
        for (int step = 0; step < kMostStepsIntoGame && harness.CurrentSceneKey() == scene; ++step)
            harness.Advance(kStepSeconds);
        EXPECT_EQ(harness.CurrentSceneKey(), game) << "the press led elsewhere";
    }

    static constexpr double kStepSeconds = 0.1;
    static constexpr int kMostStepsIntoGame = 50;

    void ExpectNothingHinted(const HintObjectiveRow& row, const char* moment)
    {
        SCOPED_TRACE(moment);
        EXPECT_EQ(Hint(Zuvo::NarrowString(row.scene)), -1);
    }

    // The first location of the registry with a way into the scene.
    static std::string NeighbourOf(const std::string& scene)
    {
        for (const Zuvo::SceneTableRow& other : Zuvo::SceneRegistrationTable()) {
            const Zuvo::FPoint way =
                Zuvo::GetHintGraphTransitionPoint(Zuvo::WidenString(other.key), Zuvo::WidenString(scene));
            if (other.kind == Zuvo::kLocationKind && other.key != scene && (way.x != 0.0f || way.y != 0.0f))
                return other.key;
        }
        return {};
    }

    testsupport::GameHarness harness{testsupport::ProgramDir(), 1};
    Zuvo::FPoint point;
    int cursor = 0;
    bool elsewhere = false;
};

TEST_P(HintWaysBackIntoGamesInGameTest, EachGameLeftUnfinishedIsHintedBackAndNoOtherMomentOfIt)
{
    const Zuvo::HintObjectiveTable table = ReadInstalledHintTable();
    for (const StoryGame& game : GamesTheStoryMustWin()) {
        if (!InChapter(game, GetParam()))
            continue;
        SCOPED_TRACE(game.key);
        const std::vector<const HintObjectiveRow*> rows = RowsBackInto(table, game.key);
        if (rows.size() != 1) {
            ADD_FAILURE() << rows.size() << " ways back into the game";
            continue;
        }
        const HintObjectiveRow& row = *rows[0];
        ExpectWayInLeadsInto(row, game.key);

        Zuvo::Profile::GetInstance()->Clear();
        CompleteTheStory();
        ExpectNothingHinted(row, "never entered");
        std::string error;
        ASSERT_TRUE(harness.GoToScene(game.key, error)) << error;
        auto* miniGame = dynamic_cast<MiniGameSceneBase*>(harness.CurrentScene());
        auto* hiddenObjects = dynamic_cast<Zuvo::HidenSceneBase*>(harness.CurrentScene());
        ASSERT_TRUE(game.kind == Zuvo::kMiniGameKind ? miniGame != nullptr : hiddenObjects != nullptr);
        // The game's construction may have reopened objectives of its own: the story is done again.
        CompleteTheStory();
        if (miniGame && miniGame->GetGameState() == MiniGameSceneBase::kNotStarted) {
            ExpectNothingHinted(row, "entered, its start item not given");
            miniGame->SetGameState(MiniGameSceneBase::kPlaying);
        }
        ExpectWayBackHinted(row);

        if (hiddenObjects) {
            hiddenObjects->Complete();
            ExpectNothingHinted(row, "its list completed");
            continue;
        }
        for (int won : {MiniGameSceneBase::kSolved, MiniGameSceneBase::kSkippedOpen, MiniGameSceneBase::kFinishedOpen}) {
            miniGame->SetGameState(won);
            ExpectNothingHinted(row, ("won in state " + std::to_string(won)).c_str());
        }
    }
    Zuvo::Profile::GetInstance()->Clear();
}

INSTANTIATE_TEST_SUITE_P(EachChapter, HintWaysBackIntoGamesInGameTest, ::testing::ValuesIn(kChapters),
                         [](const ::testing::TestParamInfo<const char*>& chapter) {
                             std::string name = chapter.param;
                             return name.substr(0, name.size() - 1);
                         });

} // namespace
