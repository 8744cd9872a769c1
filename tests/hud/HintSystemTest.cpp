// The hint objectives store: done flags in the profile, availability from items and prerequisites,
// the two passes of the hint search, the map's list of locations with work left, and the check of
// the table at start-up.

#include "hud/hints/GamesLeftUnfinished.h"
#include "hud/hints/HintGraph.h"
#include "hud/hints/HintSceneRegistry.h"
#include "hud/hints/HintSystem.h"
#include "platform/MessageBoxService.h"
#include "tests/hud/HudFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Zuvo::FPoint;
using Zuvo::HintSystem;

// Street objectives (0-3), a house objective behind the street's closed forward way (4), a room
// objective reachable back through the house (5), a mini-game objective (6), a done-by-default smell
// (7), and the street's way back into the mini-game (545).
constexpr char kTable[] = "# id\tscene\tpoint\tdefault\titem\tprerequisites\tclose-ups\tobjects\tkey\n"
                          "3\tCH1-StreetNew\t30,30\t0\t-\t-\tCH1-Street-HandCU=33,33\t-\tthird\n"
                          "1\tCH1-StreetNew\t10,10\t0\tCH2-COINS\t-\t-\t-\tneeds coins\n"
                          "2\tCH1-StreetNew\t20,20\t0\t-\t0\t-\t-\tafter zero\n"
                          "0\tCH1-StreetNew\t1,1\t0\t-\t-\tCH1-Street-GrapesCU=2,2\t-\tzero\n"
                          "4\tCH1-ValerieHouseNew\t40,40\t0\t-\t-\t-\t-\thouse\n"
                          "5\tCH1-ValerieRoomNew\t50,50\t0\t-\t-\t-\t-\troom\n"
                          "6\tCH1-Street-HurdyGyrdyMG\t640,384\t0\t-\t7\t-\t-\tpuzzle\n"
                          "7\tCH1-StreetNew\t70,70\t1\t-\t-\t-\t-\tsmell\n"
                          "545\tCH1-StreetNew\t80,80\t0\t-\t-\t-\t-\tback\tCH1-Street-HurdyGyrdyMG\n";

// Each test starts from kTable installed in its own store, with the records and the hint graph
// built from it; kTable has no rows for ids 8 through 544, so that build raises missing-id boxes.
class HintSystemTest : public hudtest::HudFixture {
protected:
    HintSystemTest()
    {
        Zuvo::HintObjectiveTable table;
        // A constructor cannot use a fatal assertion, so a parse failure is only recorded. The
        // table is moved into the store, and BuildTable reads it from there.
        EXPECT_TRUE(table.Parse(kTable));
        hints.SetTable(std::move(table));
        Rebuild();
        // This drops the boxes raised by the build above, so a test that checks boxes sees only
        // the ones its own steps raise.
        platform::MessageBoxService::clearRecorded();
    }
    // What a game-scene construction does.
    void Rebuild()
    {
        // Clear drops only the records. Done flags are read from the profile, so they survive a
        // rebuild, as the first test checks after Reopen. The graph's transitions are built before
        // its edges, in the order a scene's construction uses.
        hints.Clear();
        hints.BuildTable();
        Zuvo::BuildHintGraphTransitions();
        Zuvo::BuildHintGraphEdges();
    }
    Zuvo::InventoryPanel* MakeStrip()
    {
        // The panel is made on the fixture's scene, and the scene's queues are flushed before the
        // panel is handed back. The caller gets a raw pointer, and nothing here deletes it.
        auto* strip = new Zuvo::InventoryPanel(scene.get());
        scene->FlushQueues();
        return strip;
    }
    // The hint from the scene; the id hinted, -1 for none.
    int Hint(const std::u16string& sceneKey, const std::string& closeUp = "", const Zuvo::InventoryPanel* strip = nullptr)
    {
        // The outputs are reset before each search: point to -1,-1, cursor to -1 and elsewhere to
        // true. A false elsewhere after a search that finds nothing was therefore written by that
        // search.
        point = {-1.0f, -1.0f};
        cursor = -1;
        elsewhere = true;
        const bool found = hints.FindNextHint(point, closeUp, strip, sceneKey, elsewhere, cursor);
        // FindNextHint returns true exactly when it leaves a current id, so the id alone tells the
        // caller the outcome.
        EXPECT_EQ(found, hints.GetCurrentHintId() != -1);
        return hints.GetCurrentHintId();
    }
    // This writes the saved-inventory globals: a count, each slot's item key under its position,
    // and each item's count under its key. For example, {{CH2-COINS, 2}} sets
    // INVENTORY_ITEMS_COUNT to 1, INVENTORY_POS_0 to CH2-COINS and
    // INVENTORY_ITEM_COUNTQQ_CH2-COINS to 2.
    void SaveInventory(const std::vector<std::pair<std::u16string, int>>& items)
    {
        Zuvo::SetGlobalInt(u"INVENTORY_ITEMS_COUNT", static_cast<int>(items.size()));
        for (size_t i = 0; i < items.size(); ++i) {
            Zuvo::SetGlobalString(Zuvo::WidenString("INVENTORY_POS_" + std::to_string(i)), items[i].first);
            Zuvo::SetGlobalInt(u"INVENTORY_ITEM_COUNTQQ_" + items[i].first, items[i].second);
        }
    }

    HintSystem hints;
    // These hold the last Hint call's outputs, which the tests read after each call.
    FPoint point;
    int cursor = -1;
    bool elsewhere = false;
};

TEST_F(HintSystemTest, DoneFlagsLiveInTheProfileAndDefaultsHoldUntilAStepIsReopened)
{
    EXPECT_FALSE(hints.Find(0)->IsDone());
    EXPECT_TRUE(hints.Find(7)->IsDone()) << "done by default on a fresh profile";
    // Reopen writes 0 to the profile even though row 7's default is 1. A stored 0 then wins over
    // the default, and a later Complete writes 1.
    hints.Reopen(7);
    EXPECT_FALSE(hints.Find(7)->IsDone());
    EXPECT_EQ(Zuvo::GetGlobalInt(u"HINT_OBJ_7", -1), 0);
    Rebuild();
    EXPECT_FALSE(hints.Find(7)->IsDone()) << "rebuilding the records loses nothing";
    hints.Complete(7);
    EXPECT_TRUE(hints.Find(7)->IsDone());
    // Neither 546 nor -1 has a row in kTable, so these calls must leave the profile without a key
    // for them.
    hints.Complete(546);
    hints.Reopen(-1);
    EXPECT_EQ(Zuvo::GetGlobalInt(u"HINT_OBJ_546", -1), -1) << "ids outside the table change nothing";
}

TEST_F(HintSystemTest, AvailabilityNeedsTheWholeItemAndEveryPrerequisite)
{
    Zuvo::InventoryPanel* strip = MakeStrip();
    EXPECT_TRUE(hints.Find(0)->IsAvailable(strip));
    EXPECT_FALSE(hints.Find(1)->IsAvailable(strip)) << "no coins held";
    strip->AddItem(u"CH2-COINS", 0, 0, 10, 10, true);
    // Game time runs so the added piece reaches the strip before HasItem is checked.
    Run(1.0f);
    ASSERT_TRUE(strip->HasItem(u"CH2-COINS"));
    EXPECT_FALSE(hints.Find(1)->IsAvailable(strip)) << "one piece of three";
    // The third piece makes the item whole. HasCompleteItem, not HasItem, is what row 1's
    // availability follows.
    strip->AddItem(u"CH2-COINS", 0, 0, 10, 10, true);
    strip->AddItem(u"CH2-COINS", 0, 0, 10, 10, true);
    Run(2.0f);
    ASSERT_TRUE(strip->HasCompleteItem(u"CH2-COINS"));
    EXPECT_TRUE(hints.Find(1)->IsAvailable(strip));

    EXPECT_FALSE(hints.Find(2)->IsAvailable(strip));
    // Row 2 lists 0 as its prerequisite, so completing 0 opens 2. The same call closes 0 itself,
    // because a done row is never available.
    hints.Complete(0);
    EXPECT_TRUE(hints.Find(2)->IsAvailable(strip));
    EXPECT_FALSE(hints.Find(0)->IsAvailable(strip)) << "done";

    EXPECT_TRUE(hints.Find(6)->IsAvailable(strip)) << "a prerequisite done by default counts as done";
    hints.Reopen(7);
    EXPECT_FALSE(hints.Find(6)->IsAvailable(strip));
}

TEST_F(HintSystemTest, TheSceneLowestAvailableIdComesFirstAtItsCloseUpPointWhenOneIsOpen)
{
    // The rows are listed as 3, 1, 2, 0, yet 0 wins: the search takes the lowest available id, not
    // the first row. With no close-up, the point is the row's own, 1,1, and cursor is 0 for a hint
    // in the scene.
    EXPECT_EQ(Hint(u"CH1-StreetNew"), 0) << "whatever the order of the rows";
    EXPECT_FALSE(elsewhere);
    EXPECT_EQ(cursor, 0);
    EXPECT_FLOAT_EQ(point.x, 1.0f);

    // In the hand close-up, 0 has no point, 1 lacks coins and 2 waits for 0. That leaves 3, at its
    // close-up point 33,33.
    EXPECT_EQ(Hint(u"CH1-StreetNew", "CH1-Street-HandCU"), 3) << "0 has no point for this close-up";
    EXPECT_FLOAT_EQ(point.x, 33.0f);
    EXPECT_EQ(Hint(u"CH1-StreetNew", "CH1-Street-GrapesCU"), 0);
    EXPECT_FLOAT_EQ(point.y, 2.0f);

    hints.Complete(0);
    hints.Complete(2);
    hints.Complete(3);
    // The mini-game's objective is open, but a hint never leaves an open close-up.
    EXPECT_EQ(Hint(u"CH1-StreetNew", "CH1-Street-HandCU"), -1);
    EXPECT_FLOAT_EQ(point.x, -1.0f);
    EXPECT_FALSE(elsewhere);
}

// Points the table leaves to the scene's description: the door row's point and its door close-up
// point are its objects' centres, its hand close-up point the table's own; the pin row keeps its
// given point although it names an object; the third row names an object the scene does not
// describe, in a close-up without a description; the last names none.
constexpr char kObjectTable[] =
    "0\tCH1-StreetNew\t?\t0\t-\t-\tCH1-Street-DoorCU=?;CH1-Street-HandCU=5,6\t"
    "CATCHER_DOOR;CH1-Street-DoorCU=CATHCER_PUT_KEY;CH1-Street-HandCU=CATHCER_TAKE_KEY\tdoor\n"
    "1\tCH1-StreetNew\t7,8\t0\t-\t0\t-\tinv_CH1-PIN_o\tpin\n"
    "2\tCH1-StreetNew\t?\t0\t-\t1\tCH1-Street-GrapesCU=?\tNOT_DESCRIBED;CH1-Street-GrapesCU=CATHCER_TAKE_HEART\tgone\n"
    "3\tCH1-StreetNew\t?\t0\t-\t2\t-\t-\tnone\n";

TEST_F(HintSystemTest, APointLeftToTheDescriptionIsItsObjectsCentre)
{
    // The scene describes CATCHER_DOOR twice, as a Picture at 1,1 and as a CatcherCloseUp at
    // 570,360. The door close-up gets a description of its own, and no other close-up has one.
    program.write("Res/Scenes/CH1-StreetNew/scene_base.xml",
                  "<SceneContent>\n"
                  "  <Picture id=\"CATCHER_DOOR\" pos=\"1 1\" size=\"10 10\"/>\n"
                  "  <CatcherCloseUp id=\"CATCHER_DOOR\" pos=\"570 360\" size=\"120 220\" closeUpId=\"CH1-Street-DoorCU\"/>\n"
                  "  <PickUpObj id=\"inv_CH1-PIN_o\" pos=\"420 630\" size=\"70 40\"/>\n"
                  "</SceneContent>\n");
    program.write("Res/Scenes/CH1-StreetNew/closeups/CH1-Street-DoorCU/scene_base.xml",
                  "<SceneContent><CatcherClick id=\"CATHCER_PUT_KEY\" pos=\"734 311\" size=\"130 90\"/></SceneContent>\n");
    HintSystem fresh;
    Zuvo::HintObjectiveTable table;
    ASSERT_TRUE(table.Parse(kObjectTable)) << table.GetProblems()[0];
    fresh.SetTable(std::move(table));
    fresh.BuildTable();
    // The boxes are cleared after the build, so the check below sees only what the searches
    // themselves show.
    platform::MessageBoxService::clearRecorded();
    const auto hint = [&](const std::string& closeUp, float x, float y) {
        SCOPED_TRACE(closeUp);
        bool away = true;
        point = {-1.0f, -1.0f};
        EXPECT_TRUE(fresh.FindNextHint(point, closeUp, nullptr, u"CH1-StreetNew", away, cursor));
        EXPECT_FALSE(away);
        EXPECT_FLOAT_EQ(point.x, x);
        EXPECT_FLOAT_EQ(point.y, y);
        return fresh.GetCurrentHintId();
    };
    // Row 0's "?" point resolves to the later CATCHER_DOOR record at 570,360, not the Picture at
    // 1,1.
    EXPECT_EQ(hint("", 570.0f, 360.0f), 0) << "the later record of a repeated id, as in the scene";
    EXPECT_EQ(hint("CH1-Street-DoorCU", 734.0f, 311.0f), 0);
    // The hand close-up has no description, but row 0 gives 5,6 there, and a given point is used
    // as it stands.
    EXPECT_EQ(hint("CH1-Street-HandCU", 5.0f, 6.0f), 0);
    fresh.Complete(0);
    // Row 1 gives 7,8, so the pin's described place at 420,630 is not used.
    EXPECT_EQ(hint("", 7.0f, 8.0f), 1);
    fresh.Complete(1);
    // NOT_DESCRIBED is in no description, so the search falls back to 640,384. The unresolved
    // close-up and row 3, which names no object, get the same point.
    EXPECT_EQ(hint("", 640.0f, 384.0f), 2) << "an object the description lacks keeps the stand-in";
    EXPECT_EQ(hint("CH1-Street-GrapesCU", 640.0f, 384.0f), 2) << "so does a close-up without a description";
    EXPECT_TRUE(platform::MessageBoxService::recorded().empty()) << "a hint shows no box for missing data";
    fresh.Complete(2);
    EXPECT_EQ(hint("", 640.0f, 384.0f), 3);
}

TEST_F(HintSystemTest, ElsewhereTheLowestReachableIdWinsWithTheWayOut)
{
    // With 0, 2 and 3 done, the street has no act left, so the search moves to its second pass
    // over other scenes.
    for (int id : {0, 2, 3})
        hints.Complete(id);
    // From the street: 4 (house) is closed off, 5 (room) too; the mini-game (6) is reachable.
    EXPECT_EQ(Hint(u"CH1-StreetNew"), 6);
    // A hint found elsewhere carries the graph's way-out point and a cursor different from the 0
    // used in the scene.
    EXPECT_TRUE(elsewhere);
    EXPECT_FLOAT_EQ(point.x, 1039.06f);
    EXPECT_EQ(cursor, 9);

    Zuvo::OpenHintGraphEdgeBothWays(u"CH1-StreetNew", u"CH1-ValerieHouseNew");
    EXPECT_EQ(Hint(u"CH1-StreetNew"), 4) << "the lowest id, not the nearest scene";
    // The point now follows the way toward the house, not the way into the mini-game.
    EXPECT_FLOAT_EQ(point.x, 549.65f);
    EXPECT_EQ(cursor, 8);

    hints.Complete(4);
    hints.Complete(5);
    hints.Complete(6);
    EXPECT_EQ(Hint(u"CH1-StreetNew"), -1);
    // elsewhere is cleared again when neither pass finds anything.
    EXPECT_FALSE(elsewhere);
}

// The games that the test handed over takes as left unfinished.
std::set<std::u16string> unfinishedGames;

// This predicate is handed to SetGameLeftUnfinishedTest. It reads the file-scope set at each call,
// so a test can change the answer after the scope is made.
bool LeftUnfinished(const std::u16string& game)
{
    return unfinishedGames.contains(game);
}

// The test handed over for as long as it lives, as the application hands over the game's.
class UnfinishedGamesScope {
public:
    UnfinishedGamesScope() { Zuvo::SetGameLeftUnfinishedTest(LeftUnfinished); }
    ~UnfinishedGamesScope()
    {
        // The predicate is unset and the set emptied here, so no later test inherits a game left
        // unfinished. Copying is deleted, so only one object undoes the hand-over.
        Zuvo::SetGameLeftUnfinishedTest(nullptr);
        unfinishedGames.clear();
    }
    UnfinishedGamesScope(const UnfinishedGamesScope&) = delete;
    UnfinishedGamesScope& operator=(const UnfinishedGamesScope&) = delete;
};

TEST_F(HintSystemTest, AWayBackIntoAGameIsOpenWhileTheGameIsLeftUnfinishedAndComesLast)
{
    const Zuvo::HintObj* way = hints.Find(545);
    ASSERT_NE(way, nullptr);
    hints.Reopen(545);
    EXPECT_FALSE(way->IsAvailable(nullptr)) << "without a test handed over, never: its done flag is not read";
    const UnfinishedGamesScope scope;
    EXPECT_FALSE(way->IsAvailable(nullptr)) << "the game is not left unfinished";
    unfinishedGames = {u"CH1-Street-HurdyGyrdyMG"};
    // The done flag is set before the check, so the check shows that an unfinished game opens the
    // way regardless of that flag.
    hints.Complete(545);
    EXPECT_TRUE(way->IsAvailable(nullptr)) << "left unfinished, whatever its done flag holds";

    // After every other act of its scene...
    EXPECT_EQ(Hint(u"CH1-StreetNew"), 0);
    for (int id : {0, 2, 3})
        hints.Complete(id);
    // Row 545 is found in the scene's own pass at its table point, 80,80.
    EXPECT_EQ(Hint(u"CH1-StreetNew"), 545) << "before the acts elsewhere, as any act of the scene";
    EXPECT_FALSE(elsewhere);
    EXPECT_FLOAT_EQ(point.x, 80.0f);
    // ...and from elsewhere after every other act that a way leads to.
    Zuvo::OpenHintGraphEdgeBothWays(u"CH1-StreetNew", u"CH1-ValerieHouseNew");
    hints.Complete(4);
    // With the house's 4 done, 6 is reached from the house before 545.
    EXPECT_EQ(Hint(u"CH1-ValerieHouseNew"), 6);
    hints.Complete(6);
    EXPECT_EQ(Hint(u"CH1-ValerieHouseNew"), 545);
    EXPECT_TRUE(elsewhere);
    // A way back found from elsewhere is pointed at kHintGraphWayBackPoint.
    EXPECT_FLOAT_EQ(point.x, Zuvo::kHintGraphWayBackPoint.x);

    // Emptying the set makes the game count as won, so 545 closes and nothing is left.
    unfinishedGames.clear();
    EXPECT_EQ(Hint(u"CH1-ValerieHouseNew"), -1) << "the game won";
}

TEST_F(HintSystemTest, TheMapListsEachLocationOnceAndReadsTheSavedInventoryWithoutAStrip)
{
    struct Registry : Zuvo::HintSceneRegistry {
        const std::vector<std::u16string>& GetSceneKeys() const override { return keys; }
        // Only the mini-game is a mini-game, and its parent is the street. Every other key is its
        // own parent, so hints in the mini-game are listed under the street.
        int GetSceneKind(const std::string& key) const override { return key == "CH1-Street-HurdyGyrdyMG" ? kMiniGame : kLocation; }
        std::u16string GetParentScene(const std::string& key) const override
        {
            return key == "CH1-Street-HurdyGyrdyMG" ? u"CH1-StreetNew" : Zuvo::WidenString(key);
        }
        bool IsRegisteredScene(const std::string&) const override { return true; }
        std::vector<std::u16string> keys{u"CH1-Street-HurdyGyrdyMG", u"CH1-StreetNew", u"CH1-ValerieHouseNew",
                                         u"CH1-ValerieRoomNew"};
    } registry;
    // The registry is a local object, so it is unset at the end before it goes out of scope.
    Zuvo::SetHintSceneRegistry(&registry);
    hints.Complete(0);

    std::vector<std::u16string> locations;
    // Passing no strip makes the search read the saved inventory globals instead.
    hints.FindInventoryHint(u"CH1-ValerieHouseNew", nullptr, locations);
    // The house itself (4), and the street through the way back: 2 and 3 there, and the mini-game's 6
    // listed under its parent, once. Coins are not saved, so 1 is not available; the room is closed.
    EXPECT_EQ(locations, (std::vector<std::u16string>{u"CH1-StreetNew", u"CH1-ValerieHouseNew"}));

    for (int id : {2, 3, 4, 6})
        hints.Complete(id);
    SaveInventory({{u"CH2-COINS", 2}});
    locations.clear();
    hints.FindInventoryHint(u"CH1-ValerieHouseNew", nullptr, locations);
    EXPECT_TRUE(locations.empty()) << "two coins of three";
    SaveInventory({{u"CH2-COINS", 3}});
    // locations is empty at this point, as the previous check shows, so this call's results are
    // not mixed with earlier ones.
    hints.FindInventoryHint(u"CH1-ValerieHouseNew", nullptr, locations);
    EXPECT_EQ(locations, (std::vector<std::u16string>{u"CH1-StreetNew"}));
    // The saved counts are held only during the map search, so a later availability check with no
    // strip sees no coins.
    EXPECT_TRUE(HintSystem::SavedItemCounts().empty());
    EXPECT_FALSE(hints.Find(1)->IsAvailable(nullptr)) << "outside the map's search the saved counts are gone";
    Zuvo::SetHintSceneRegistry(nullptr);
}

TEST_F(HintSystemTest, EveryMissingIdIsReportedOnceForATable)
{
    platform::MessageBoxService::clearRecorded();
    HintSystem fresh;
    Zuvo::HintObjectiveTable table;
    ASSERT_TRUE(table.Parse("0\tCH1-StreetNew\t1,1\t0\t-\t-\t-\t-\tzero\n"));
    fresh.SetTable(std::move(table));
    fresh.BuildTable();
    auto boxes = platform::MessageBoxService::recorded();
    // With only row 0 present, each of ids 1 through 544 is reported once, in ascending order.
    ASSERT_EQ(boxes.size(), static_cast<size_t>(HintSystem::kObjectiveCount - 1));
    EXPECT_EQ(boxes.front().caption, "Error");
    EXPECT_EQ(boxes.front().text, "Hint obj with id 1 is not initialized.");
    EXPECT_EQ(boxes.back().text, "Hint obj with id 544 is not initialized.");
    EXPECT_EQ(fresh.Find(1), nullptr);
    platform::MessageBoxService::clearRecorded();
    // The report is made once for each installed table, so a later Clear and BuildTable over the
    // same table adds no boxes.
    fresh.Clear();
    fresh.BuildTable();
    EXPECT_TRUE(platform::MessageBoxService::recorded().empty()) << "the next scene hears nothing new";
}

TEST_F(HintSystemTest, EveryUnknownSceneIsNamedOnceWithItsLowestId)
{
    platform::MessageBoxService::clearRecorded();
    HintSystem fresh;
    Zuvo::HintObjectiveTable table;
    std::string rows;
    // Every id gets a row, so no missing-id box mixes in. Rows 3 and 7 share CH1-NOWHERE, and only
    // the lower id, 3, is named.
    for (int id = 0; id < HintSystem::kObjectiveCount; ++id) {
        const char* scene = id == 7 || id == 3 ? "CH1-NOWHERE" : id == 5 ? "CH9-ELSEWHERE" : "CH1-StreetNew";
        rows += std::to_string(id) + "\t" + scene + "\t1,1\t0\t-\t-\t-\t-\tk\n";
    }
    // Ways back into a game the game does not have, and into one already named.
    rows += "545\tCH1-StreetNew\t1,1\t0\t-\t-\t-\t-\tk\tCH1-NOGAME\n"
            "546\tCH1-StreetNew\t1,1\t0\t-\t-\t-\t-\tk\tCH1-NOWHERE\n";
    ASSERT_TRUE(table.Parse(rows));
    fresh.SetTable(std::move(table));
    fresh.BuildTable();
    auto boxes = platform::MessageBoxService::recorded();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_EQ(boxes[0].text, "Hint obj with id 3 is in the unknown scene CH1-NOWHERE.");
    EXPECT_EQ(boxes[1].text, "Hint obj with id 5 is in the unknown scene CH9-ELSEWHERE.");
    EXPECT_EQ(boxes[2].text, "Hint obj with id 545 leads back into the unknown scene CH1-NOGAME.");
    platform::MessageBoxService::clearRecorded();
    fresh.Clear();
    fresh.BuildTable();
    EXPECT_TRUE(platform::MessageBoxService::recorded().empty());
}

} // namespace
