// The objective table's reader and checks, and the integrity of the table the game installs.

#include "app/TextTools.h"
#include "hud/hints/HintObjectiveTable.h"
#include "hud/hints/HintSystem.h"
#include "platform/MessageBoxService.h"
#include "resources/Profile.h"
#include "scene/SceneManagerHintRegistry.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

using Zuvo::HintObjectiveTable;

// The items the row's objects pick up ("inv_<item>_o"), in the scene or in a close-up.
std::vector<std::u16string> PickedUpItems(const Zuvo::HintObjectiveRow& row)
{
    std::vector<std::string> objects{row.object};
    for (const auto& [closeUp, object] : row.closeUpObjects)
        objects.push_back(object);
    std::vector<std::u16string> items;
    // Both checks are needed: at least one character must sit between the "inv_" prefix and the
    // "_o" suffix, so "inv_KEY_o" (9 chars) gives substr(4, 3) = "KEY", while "inv__o" is skipped.
    for (const std::string& object : objects)
        if (object.size() > 6 && object.starts_with("inv_") && object.ends_with("_o"))
            items.push_back(Zuvo::WidenString(object.substr(4, object.size() - 6)));
    return items;
}

// Rows that wait on themselves once a needed item counts as waiting for the rows that pick it up:
// the hint for such a pick-up could never be offered before the step that needs the item.
std::vector<std::string> WaitCyclesThroughPickUps(const HintObjectiveTable& table)
{
    // Maps each item to the ids of every row whose objects pick it up; one item can have several
    // pickers.
    std::map<std::u16string, std::vector<int>> pickers;
    for (const Zuvo::HintObjectiveRow& row : table.GetRows())
        for (const std::u16string& item : PickedUpItems(row))
            pickers[item].push_back(row.id);
    std::map<int, std::vector<int>> waitsFor;
    for (const Zuvo::HintObjectiveRow& row : table.GetRows()) {
        // A row waits first for its listed prerequisites, then also for every row that picks up
        // its required item; a required item nobody picks up adds no edge.
        waitsFor[row.id] = row.prerequisites;
        if (const auto found = pickers.find(row.requiredItem); !row.requiredItem.empty() && found != pickers.end())
            waitsFor[row.id].insert(waitsFor[row.id].end(), found->second.begin(), found->second.end());
    }
    std::vector<std::string> cycles;
    // Missing entries read as 0 (not yet visited), because std::map::operator[] value-initialises
    // them.
    std::map<int, int> state; // 1 on the path, 2 finished
    std::vector<int> path;
    // A generic lambda cannot name itself, so it takes itself as a parameter to recurse; this is a
    // depth-first walk over waitsFor.
    const auto visit = [&](const auto& self, int id) -> void {
        state[id] = 1;
        path.push_back(id);
        for (int next : waitsFor[id]) {
            // Ids that are no row (unknown prerequisites) are skipped here, since
            // CheckPrerequisites reports them.
            if (!waitsFor.contains(next))
                continue;
            // A back edge to a row still on the path closes a cycle: the path from next's position
            // onward plus next again, e.g. path [0, 2] meeting 0 gives "0 2 0".
            if (state[next] == 1) {
                std::string cycle;
                for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it)
                    cycle += std::to_string(*it) + " ";
                cycles.push_back(cycle + std::to_string(next));
            } else if (state[next] == 0) {
                self(self, next);
            }
        }
        path.pop_back();
        state[id] = 2;
    };
    // The map iterates in ascending id order, so each reported cycle starts at the lowest id from
    // which the walk first reached it.
    for (const auto& [id, next] : waitsFor)
        if (state[id] == 0)
            visit(visit, id);
    return cycles;
}

std::string InstalledTable()
{
    // The table is read from where the build installs it; a missing file leaves the string empty,
    // which the last test asserts against.
    std::ifstream file(testsupport::ProgramDir() + "/" + Zuvo::HintSystem::kTablePath);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(HintObjectiveTableTest, ReadsEveryFieldAndMarksPointsTakenFromObjects)
{
    HintObjectiveTable table;
    EXPECT_FALSE(table.Parse("# comment\r\n\n"
                            "22\tCH1-ValerieRoomNew\t381.18,394\t1\tCH1-KNIFE\t18,19,20\t"
                            "CH1-ValerieRoom-TableCU=430.12,244;CH1-ValerieRoom-TableCUrecipe=596.71,336\t"
                            "CATCHER_CU_TABLE;CH1-ValerieRoom-TableCUrecipe=CATHCER_CLICK_RECIPE\tTake the recipe\r\n"
                            "5\tCH1-StreetNew\t?\t0\t?\t?\t?\t-\tA key with\ttwo\ttabs\n"))
        << "the second row has eleven fields";
    ASSERT_EQ(table.GetRows().size(), 1u);
    const Zuvo::HintObjectiveRow& row = table.GetRows()[0];
    EXPECT_EQ(row.id, 22);
    EXPECT_EQ(row.scene, u"CH1-ValerieRoomNew");
    EXPECT_FLOAT_EQ(row.point.x, 381.18f);
    EXPECT_TRUE(row.doneByDefault);
    EXPECT_EQ(row.requiredItem, u"CH1-KNIFE");
    // Prerequisites are a comma list, and close-up points are ';'-separated "closeUp=x,y" entries.
    EXPECT_EQ(row.prerequisites, (std::vector<int>{18, 19, 20}));
    ASSERT_EQ(row.closeUpPoints.size(), 2u);
    EXPECT_EQ(row.closeUpPoints[1].first, "CH1-ValerieRoom-TableCUrecipe");
    EXPECT_FLOAT_EQ(row.closeUpPoints[1].second.x, 596.71f);
    // The objects field starts with the scene's own object; later entries pair a close-up with its
    // object.
    EXPECT_EQ(row.object, "CATCHER_CU_TABLE");
    EXPECT_EQ(row.closeUpObjects, (std::vector<std::pair<std::string, std::string>>{
                                      {"CH1-ValerieRoom-TableCUrecipe", "CATHCER_CLICK_RECIPE"}}));
    EXPECT_EQ(row.key, u"Take the recipe");
    // A nine-field row has no tenth field, so it leads back into no game.
    EXPECT_TRUE(row.gameLedBackInto.empty());
    ASSERT_EQ(table.GetProblems().size(), 1u);
    EXPECT_EQ(table.GetProblems()[0], "line 4: expected 9 or 10 fields, found 11");

    // The tenth field: the game a row from 545 on leads back into; "-" on a story objective.
    ASSERT_TRUE(table.Parse("545\tCH3-Island\t?\t0\t-\t-\t-\tCATHCER_FINAL_MG\tBack\tCH3-Island-EscapeMG\n"
                            "5\tCH1-StreetNew\t?\t0\t-\t-\t-\t-\tTake a blazon\t-\n"))
        << table.GetProblems()[0];
    // Parse replaces the earlier contents: two rows now, not three.
    ASSERT_EQ(table.GetRows().size(), 2u);
    EXPECT_EQ(table.GetRows()[0].gameLedBackInto, u"CH3-Island-EscapeMG");
    EXPECT_EQ(table.GetRows()[0].key, u"Back");
    // A "-" tenth field reads the same as a missing one.
    EXPECT_TRUE(table.GetRows()[1].gameLedBackInto.empty());

    ASSERT_TRUE(table.Parse("5\tCH1-StreetNew\t?\t0\t-\t-\t-\t-\tTake a blazon\n"));
    const Zuvo::HintObjectiveRow& placeholder = table.GetRows()[0];
    // A "?" point becomes the screen centre, 640,384, and is flagged as a placeholder; "-" in the
    // optional fields leaves them empty.
    EXPECT_TRUE(placeholder.pointIsPlaceholder);
    EXPECT_FLOAT_EQ(placeholder.point.x, 640.0f);
    EXPECT_FLOAT_EQ(placeholder.point.y, 384.0f);
    EXPECT_TRUE(placeholder.requiredItem.empty() && placeholder.prerequisites.empty() && placeholder.closeUpPoints.empty());
    EXPECT_TRUE(placeholder.object.empty() && placeholder.closeUpObjects.empty());

    // A close-up known to hold the objective, its point there not given: the screen centre, until
    // the store takes the object's centre instead.
    ASSERT_TRUE(table.Parse("1\tCH1-StreetNew\t?\t0\t-\t0\tCH1-Street-DoorCU=?;CH1-Street-HandCU=5,6\t"
                            "CATCHER_CLOSEUP_DOOR;CH1-Street-DoorCU=CATHCER_PUT_KEY\tInsert\n"));
    const Zuvo::HintObjectiveRow& known = table.GetRows()[0];
    ASSERT_EQ(known.closeUpPoints.size(), 2u);
    EXPECT_EQ(known.closeUpPoints[0].first, "CH1-Street-DoorCU");
    EXPECT_FLOAT_EQ(known.closeUpPoints[0].second.x, 640.0f);
    EXPECT_FLOAT_EQ(known.closeUpPoints[0].second.y, 384.0f);
    EXPECT_FLOAT_EQ(known.closeUpPoints[1].second.y, 6.0f);
    // Only the close-up whose point was "?" is listed; HandCU had 5,6.
    EXPECT_EQ(known.closeUpsWithPlaceholderPoint, (std::vector<std::string>{"CH1-Street-DoorCU"}));
    EXPECT_EQ(known.object, "CATCHER_CLOSEUP_DOOR");
    EXPECT_EQ(known.closeUpObjects, (std::vector<std::pair<std::string, std::string>>{
                                        {"CH1-Street-DoorCU", "CATHCER_PUT_KEY"}}));
}

TEST(HintObjectiveTableTest, MalformedRowsAreLeftOutWithTheirReason)
{
    struct Case {
        const char* line;
        const char* problem;
    };
    const Case cases[] = {
        {"x\tS\t1,1\t0\t-\t-\t-\t-\tk", "the id is not a number"},
        // Only the ways back into games go beyond the story's objectives, and only they.
        {"545\tS\t1,1\t0\t-\t-\t-\t-\tk", "id 545 is outside 0..544 and leads back into no game"},
        {"545\tS\t1,1\t0\t-\t-\t-\t-\tk\t-", "id 545 is outside 0..544 and leads back into no game"},
        {"-1\tS\t1,1\t0\t-\t-\t-\t-\tk", "id -1 is outside 0..544 and leads back into no game"},
        {"544\tS\t1,1\t0\t-\t-\t-\t-\tk\tG", "id 544 leads back into a game but is below 545"},
        {"-1\tS\t1,1\t0\t-\t-\t-\t-\tk\tG", "id -1 leads back into a game but is below 545"},
        {"546\tS\t1,1\t0\t-\t-\t-\t-\tk\t", "empty game"},
        {"1\t\t1,1\t0\t-\t-\t-\t-\tk", "no scene"},
        {"1\tS\t1\t0\t-\t-\t-\t-\tk", "the point is not \"x,y\""},
        {"1\tS\t1,y\t0\t-\t-\t-\t-\tk", "the point is not \"x,y\""},
        {"1\tS\t1,1\t2\t-\t-\t-\t-\tk", "done by default is not 0 or 1"},
        {"1\tS\t1,1\t0\t\t-\t-\t-\tk", "empty required item"},
        // An objective taken to need nothing would be offered before the game lets the player take it.
        {"1\tS\t1,1\t0\t?\t-\t-\t-\tk", "the required item is unknown"},
        {"1\tS\t1,1\t0\t-\t?\t-\t-\tk", "the prerequisites are unknown"},
        {"1\tS\t1,1\t0\t-\t-\t?\t-\tk", "a close-up point is not \"closeUp=x,y\""},
        {"1\tS\t1,1\t0\t-\t1,,2\t-\t-\tk", "a prerequisite is not a number"},
        {"1\tS\t1,1\t0\t-\t-\tCU=1\t-\tk", "a close-up point is not \"closeUp=x,y\""},
        {"1\tS\t1,1\t0\t-\t-\t=1,1\t-\tk", "a close-up point is not \"closeUp=x,y\""},
        {"1\tS\t1,1\t0\t-\t-\tCU=?1\t-\tk", "a close-up point is not \"closeUp=x,y\""},
        {"1\tS\t1,1\t0\t-\t-\tCU=?\t\tk", "the objects do not begin with the scene's object"},
        {"1\tS\t1,1\t0\t-\t-\tCU=?\tCU=A\tk", "the objects do not begin with the scene's object"},
        {"1\tS\t1,1\t0\t-\t-\tCU=?\tA;CU\tk", "a close-up object is not \"closeUp=object\""},
        {"1\tS\t1,1\t0\t-\t-\tCU=?\tA;=B\tk", "a close-up object is not \"closeUp=object\""},
        {"1\tS\t1,1\t0\t-\t-\tCU=?\tA;CU=\tk", "a close-up object is not \"closeUp=object\""},
        {"1\tS\t1,1\t0\t-\t-\tCU=?\tA;OTHER=B\tk", "close-up OTHER has an object but no point entry"},
        {"1\tS\t1,1\t0\t-\t-\t-\tA;CU=B\tk", "close-up CU has an object but no point entry"},
        {"1\tS\t1,1\t0\t-\t-\tCU=?\tA;CU=B;CU=C\tk", "close-up CU has two objects"},
        {"1\tS\t1,1\t0\t-\t-\t-\tk", "expected 9 or 10 fields, found 8"},
        {"545\tS\t1,1\t0\t-\t-\t-\t-\tk\tG\tH", "expected 9 or 10 fields, found 11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        HintObjectiveTable table;
        // Parse returns false for any problem, but the good first row is still kept.
        EXPECT_FALSE(table.Parse(std::string("0\tS\t1,1\t0\t-\t-\t-\t-\tfine\n") + c.line));
        EXPECT_EQ(table.GetRows().size(), 1u);
        ASSERT_EQ(table.GetProblems().size(), 1u);
        EXPECT_EQ(table.GetProblems()[0], std::string("line 2: ") + c.problem);
    }
    HintObjectiveTable repeated;
    // A repeated id is rejected on its second line, the first row wins, and the message names the
    // line of the first.
    EXPECT_FALSE(repeated.Parse("3\tS\t1,1\t0\t-\t-\t-\t-\ta\n3\tS\t1,1\t0\t-\t-\t-\t-\tb\n"));
    EXPECT_EQ(repeated.GetProblems(), (std::vector<std::string>{"line 2: id 3 was given on line 1"}));
    EXPECT_EQ(repeated.GetRows()[0].key, u"a");
}

TEST(HintObjectiveTableTest, PrerequisiteChecksFindStrangersSelfLinksAndCycles)
{
    HintObjectiveTable table;
    // Prerequisite edges are 0→2, 2→1, 1→0 (a cycle), 3→3 and 3→9, and 4→3; Parse accepts all of
    // them.
    ASSERT_TRUE(table.Parse("0\tS\t1,1\t0\t-\t2\t-\t-\ta\n"
                            "1\tS\t1,1\t0\t-\t0\t-\t-\tb\n"
                            "2\tS\t1,1\t0\t-\t1\t-\t-\tc\n"
                            "3\tS\t1,1\t0\t-\t3,9\t-\t-\td\n"
                            "4\tS\t1,1\t0\t-\t3\t-\t-\te\n"));
    // Self-links and unknown ids come first, and the self-link is not also reported as a cycle;
    // the cycle is traced along the prerequisite edges starting from 0.
    EXPECT_EQ(table.CheckPrerequisites(), (std::vector<std::string>{"objective 3 is its own prerequisite",
                                                                    "objective 3 needs 9, which is no objective",
                                                                    "prerequisite cycle: 0 2 1 0"}));
}

TEST(HintObjectiveTableTest, NoPickUpWaitsForAStepThatNeedsItsItem)
{
    HintObjectiveTable fixture;
    // Row 0 picks up KEY in close-up C and waits for 2, which needs KEY. Row 1 also needs KEY but
    // nothing waits on it, and row 4's STATUE has no picker, so 3→4 closes nothing.
    ASSERT_TRUE(fixture.Parse("0\tS\t1,1\t0\t-\t2\tC=?\tCU_A;C=inv_KEY_o\ttake the key\n"
                              "1\tS\t1,1\t0\tKEY\t-\t-\tCU_B\tuse the key elsewhere\n"
                              "2\tS\t1,1\t0\tKEY\t-\t-\tCU_C\topen the box with the key\n"
                              "3\tS\t1,1\t0\t-\t4\t-\tinv_COIN_o\ttake the coin from the box\n"
                              "4\tS\t1,1\t0\tSTATUE\t-\t-\tCU_D\topen the box with a statue\n"))
        << fixture.GetProblems().front();
    // The only plain edges are 0→2 and 3→4, so the cycle appears only once pick-ups count as
    // waits.
    EXPECT_TRUE(fixture.CheckPrerequisites().empty()) << "the plain prerequisites have no cycle";
    EXPECT_EQ(WaitCyclesThroughPickUps(fixture), (std::vector<std::string>{"0 2 0"}));

    HintObjectiveTable installed;
    ASSERT_TRUE(installed.Parse(InstalledTable()));
    EXPECT_EQ(WaitCyclesThroughPickUps(installed), std::vector<std::string>{});
}

TEST(HintObjectiveTableTest, TheInstalledTableIsCompleteAndSound)
{
    const std::string text = InstalledTable();
    // An empty string here means the file was not found or was empty.
    ASSERT_FALSE(text.empty()) << "the build copies the table into the program folder";
    HintObjectiveTable table;
    // Every line is well formed: above all, no objective's required item or prerequisites are unknown.
    ASSERT_TRUE(table.Parse(text)) << testing::PrintToString(table.GetProblems());
    // Every prerequisite is an objective, none is its own, and no chain of them closes on itself.
    EXPECT_EQ(table.CheckPrerequisites(), std::vector<std::string>{});
    // The story's objectives are 0..544, each once; the ways back into games follow them without a gap.
    std::set<int> ids;
    std::set<std::u16string> scenes;
    std::vector<int> doneByDefault;
    for (const Zuvo::HintObjectiveRow& row : table.GetRows()) {
        ids.insert(row.id);
        scenes.insert(row.scene);
        if (row.doneByDefault)
            doneByDefault.push_back(row.id);
    }
    // Ids form a set, so smallest 0 and largest size-1 together mean there is no gap; duplicates
    // would already have failed Parse.
    EXPECT_EQ(*ids.begin(), 0);
    EXPECT_EQ(*ids.rbegin(), static_cast<int>(ids.size()) - 1);
    EXPECT_GE(*ids.rbegin(), HintObjectiveTable::kObjectiveCount - 1);
    // Every distinct scene the rows name is counted, and each one must be known to the scene
    // registry.
    EXPECT_EQ(scenes.size(), 69u);
    const Zuvo::SceneManagerHintRegistry registry;
    for (const std::u16string& scene : scenes)
        EXPECT_TRUE(registry.IsRegisteredScene(Zuvo::NarrowString(scene))) << Zuvo::NarrowString(scene);
    // The rows are compared in file order, so this also pins the order the rows appear in.
    EXPECT_EQ(doneByDefault, (std::vector<int>{6, 7, 21, 39, 52, 71, 97, 109, 177, 213, 322, 404, 417, 454, 465, 481,
                                               483, 501, 502, 503, 504, 523, 524}));

    // The store built from it: every id, and the two close-up points of the recipe row.
    Zuvo::Profile::GetInstance()->Clear();
    platform::MessageBoxService::clearRecorded();
    Zuvo::HintSystem hints;
    hints.SetTable(table);
    // The registry is installed only for BuildTable and removed afterward, so no pointer to this
    // local outlives the test.
    Zuvo::SetHintSceneRegistry(&registry);
    hints.BuildTable();
    Zuvo::SetHintSceneRegistry(nullptr);
    // BuildTable reported nothing through a message box.
    EXPECT_TRUE(platform::MessageBoxService::recorded().empty());
    // One past the largest id must be absent, so the store holds no extra entries.
    EXPECT_EQ(hints.Find(static_cast<int>(ids.size())), nullptr);
    for (int id : ids)
        ASSERT_NE(hints.Find(id), nullptr) << id;
    Zuvo::FPoint point;
    // Both close-up points of row 22 carry over from the table into the store.
    ASSERT_TRUE(hints.Find(22)->GetScenePoint("CH1-ValerieRoom-TableCUrecipe", point));
    EXPECT_FLOAT_EQ(point.x, 596.71f);
    ASSERT_TRUE(hints.Find(22)->GetScenePoint("CH1-ValerieRoom-TableCU", point));
    EXPECT_FLOAT_EQ(point.x, 430.12f);
    // "Mix smels" waits for its smells; those done by default block it only once reopened.
    for (int id : {96, 100, 129})
        hints.Complete(id);
    // After completing 96, 100 and 129, row 139 opens; reopening 21 closes it again, so 21 counts
    // as done only until it is reopened.
    EXPECT_TRUE(hints.Find(139)->IsAvailable(nullptr));
    hints.Reopen(21);
    EXPECT_FALSE(hints.Find(139)->IsAvailable(nullptr));

    // The other recipes wait for the objective that unlocks them: on a fresh profile no location
    // opens the smell task, and a recipe taken with its smells still done by default opens it.
    Zuvo::Profile::GetInstance()->Clear();
    for (int id = 139; id <= 148; ++id)
        EXPECT_FALSE(hints.Find(id)->IsAvailable(nullptr)) << id;
    hints.Complete(22);
    // Completing 22 opens 140 but not 141, and reopening 109 closes 140 again.
    EXPECT_TRUE(hints.Find(140)->IsAvailable(nullptr));
    EXPECT_FALSE(hints.Find(141)->IsAvailable(nullptr)) << "its recipe is still to find";
    hints.Reopen(109);
    EXPECT_FALSE(hints.Find(140)->IsAvailable(nullptr)) << "the algae smell can be caught now";
    // The profile is left fresh for later tests.
    Zuvo::Profile::GetInstance()->Clear();
}

} // namespace
