// The list of a hidden-object scene: generation from the required list (groups, the random fill,
// missing entries), restore after a scene change (also in the middle of a find), the second pass of
// a twice-played scene, the rows of a group and of a container, hints and completion.

#include "hiddenobject/HiddenObjectLists.h"
#include "menus/AchievementsViewSistem.h"
#include "menus/achievements/AchievementTable.h"
#include "scene/SceneManager.h"
#include "tests/hiddenobject/HiddenSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using hotest::Item;
using hotest::kBoxed;
using hotest::kReward;
using hotest::Vase;
using Zuvo::HidenSceneBase;

// Only names the fixture for these tests; every scene is built by Load.
class HidenSceneListTest : public hotest::HiddenSceneFixture {};

struct GenerationCase {
    const char* name;
    std::vector<std::string> required;
    // The texts of the first rows, in order; the rest is only counted.
    std::vector<std::u16string> firstRows;
    // How many rows hold any text at all, whatever their order.
    int filledRows;
    // Message boxes: caption and text.
    std::vector<std::string> boxes;
};

// Takes the first list by value and returns it with the second appended, so neither argument
// changes.
std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(HidenSceneListTest, GenerationFillsTwelveRowsFromTheRequiredList)
{
    // The counts behind each case: 12 plain entries fill 12 rows. In the second case the three
    // vase pieces share one "Vase x3" row at the first piece's place, so 14 - 3 + 1 = 12. In the
    // third, the ghost id is dropped from 13 entries, leaving 12. In the last, 2 entries leave 10
    // rows to fill at random, so only the first two texts are fixed.
    const GenerationCase cases[] = {
        {"twelve plain entries, reward first",
         hotest::HiddenSceneFixture::PlainList(),
         {u"Prize", u"Item 1", u"Item 2", u"Item 3", u"Item 4", u"Item 5", u"Item 6", u"Item 7", u"Item 8", u"Item 9",
          u"Item 10", u"Item 11"},
         12,
         {}},
        {"fourteen entries of which three are one group fill exactly twelve rows",
         {kReward, Vase('a'), Item(1), Vase('b'), Item(2), Vase('c'), Item(3), Item(4), Item(5), Item(6), Item(7),
          Item(8), Item(9), Item(10)},
         {u"Prize", u"Vase x3", u"Item 1", u"Item 2", u"Item 3", u"Item 4", u"Item 5", u"Item 6", u"Item 7", u"Item 8",
          u"Item 9", u"Item 10"},
         12,
         {}},
        {"a missing entry is reported and left out",
         Concat({kReward, "HO-Test_ghost_o"}, {Item(1), Item(2), Item(3), Item(4), Item(5), Item(6), Item(7), Item(8),
                                               Item(9), Item(10), Item(11)}),
         {u"Prize", u"Item 1", u"Item 2"},
         12,
         {"Error generate hiden objects: HO-Test_ghost_o"}},
        {"a short list is filled at random from the findable objects only",
         {kReward, Item(1)},
         {u"Prize", u"Item 1"},
         12,
         {}},
    };
    for (const GenerationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case: a stored list state would otherwise make the load restore the previous
        // case's rows instead of drawing new ones.
        Zuvo::Profile::GetInstance()->Clear();
        // Only this case's message boxes are then recorded.
        platform::MessageBoxService::clearRecorded();
        HidenSceneBase& ho = Load(c.required);

        const std::vector<std::u16string> texts = RowTexts();
        for (size_t row = 0; row < c.firstRows.size(); ++row)
            EXPECT_EQ(texts[row], c.firstRows[row]) << "row " << row;
        EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const auto& t) { return !t.empty(); }), c.filledRows);
        std::set<std::u16string> distinct(texts.begin(), texts.end());
        // A text listed twice shrinks the set below the row count.
        EXPECT_EQ(distinct.size(), texts.size()) << "no object is listed twice";
        std::vector<std::string> errors;
        for (const std::string& box : Boxes())
            if (box.starts_with("Error generate"))
                errors.push_back(box);
        EXPECT_EQ(errors, c.boxes);

        // After a draw the list state is 1 and the completion flag is 0.
        EXPECT_EQ(SceneInt(u"state_no_object_name"), 1);
        EXPECT_EQ(SceneInt(u"complete_no_object_name"), 0);
        for (Zuvo::BaseGameObj* object : ho.GetActiveObjects()) {
            const std::string id = ho.GetObjectId(object);
            // Each object on the list stores 3 while it is still to be found; found objects store
            // 2 and second-pass objects store 7, as the tests below check.
            EXPECT_EQ(ObjectValue(id), 3) << id;
            EXPECT_TRUE(id.ends_with("_o") || id.ends_with("_2")) << id << " is no findable kind";
            EXPECT_TRUE(object->hoverPriority);
            // The "_position" value holds the object's row index, so that row must name the object
            // among its ids.
            const int row = ObjectValue(id + "_position");
            EXPECT_TRUE(ho.GetRow(row).ids.contains(id)) << id;
        }
        // The tool and the click zone are not drawn into the list and stay at 0.
        EXPECT_EQ(ObjectValue("HO-Test_tool_a"), 0);
        EXPECT_EQ(ObjectValue("CATCHER_box"), 0);
    }
}

TEST_F(HidenSceneListTest, ASceneChangeRestoresTheSameRowsWithFoundRowsStruckAtOnce)
{
    // Only one vase piece is named, yet the whole group makes the row, so clicking piece b below
    // counts for it.
    Load({kReward, Vase('a'), Item(1), Item(2), Item(3), Item(4), Item(5), Item(6), Item(7), Item(8), Item(9), Item(10)});
    const std::vector<std::u16string> before = RowTexts();
    Click(Item(1));
    Click(Vase('b'));
    // 1.5 s passes the 1.4 s that a found row or count takes to update.
    Run(1.5f);
    EXPECT_EQ(RowTexts()[1], u"Vase x2");
    // The game is left during the next find's effect: the find already counts.
    Click(Item(2));
    // 0.5 s is short of the 1.4 s after which a row is struck, so the load below comes in the
    // middle of this find's effect.
    Run(0.5f);

    // The required list is empty, so the rows can only come from the stored state.
    HidenSceneBase& again = Load({});
    std::vector<std::u16string> after = RowTexts();
    EXPECT_EQ(after[1], u"Vase x2");
    // Row 1 changed from "Vase x3" to "Vase x2", so it is put back before the whole comparison.
    after[1] = before[1];
    EXPECT_EQ(after, before) << "every row in its place";
    // Rows 2 and 3 hold items 1 and 2; the second of these was found only mid-effect.
    for (int row : {2, 3}) {
        EXPECT_TRUE(again.GetRow(row).IsDone()) << row;
        EXPECT_FALSE(again.GetRow(row).line->revealing) << "struck at once, no wipe";
        EXPECT_FLOAT_EQ(again.GetRow(row).line->cropU1, 1.0f);
    }
    for (const std::string& id : {Item(1), Item(2), Vase('b')}) {
        EXPECT_FALSE(scene->FindObject(id)->visible) << id;
        EXPECT_FALSE(again.GetActiveObjects().contains(scene->FindObject(id))) << id;
    }
    EXPECT_FALSE(scene->FindObject("HO-Test_item01_s")->visible) << "the companion goes with it";
    // Fourteen objects were live at the start: the reward, ten items and three vase pieces. Item
    // 1, item 2 and vase b are gone, which leaves 11.
    EXPECT_EQ(again.GetActiveObjects().size(), 11u);
    EXPECT_EQ(SceneInt(u"state_no_object_name"), 1);
}

TEST_F(HidenSceneListTest, AGroupRowCountsDownAsItsPiecesAreFoundAndIsStruckWithTheLast)
{
    Load({kReward, Vase('a'), Item(1), Item(2), Item(3), Item(4), Item(5), Item(6), Item(7), Item(8), Item(9), Item(10)});
    // The texts after each piece: the count drops from x3 to x2, and with one piece left the row
    // shows the bare name.
    const std::u16string expected[] = {u"Vase x2", u"Vase", u"Vase"};
    const char pieces[] = {'c', 'a', 'b'};
    for (int step = 0; step < 3; ++step) {
        Click(Vase(pieces[step]));
        Run(1.3f);
        // At 1.3 s the row still shows the count from before the click; by 1.5 s it shows the new
        // one.
        EXPECT_EQ(RowTexts()[1], step == 0 ? u"Vase x3" : expected[step - 1]) << "the count drops only at 1.4 s";
        Run(0.2f);
        EXPECT_EQ(RowTexts()[1], expected[step]);
    }
    EXPECT_TRUE(scene->GetRow(1).IsDone());
    // A group row struck in play is wiped in, unlike a restored row; 0.5 s later the crop is full
    // and the text colour's alpha has dropped to 100.
    EXPECT_TRUE(scene->GetRow(1).line->revealing) << "wiped in";
    Run(0.5f);
    EXPECT_FLOAT_EQ(scene->GetRow(1).line->cropU1, 1.0f);
    EXPECT_EQ(scene->GetRow(1).text->color, (Zuvo::Color{51, 51, 71, 100}));
}

TEST_F(HidenSceneListTest, TheSecondPassListsNothingOfTheFirstAndHidesItAll)
{
    const std::vector<std::string> pass1 = PlainList();
    // Seven entries, all outside the first list, led by the boxed object instead of the reward.
    std::vector<std::string> pass2{kBoxed, Vase('a'), Item(12), Item(13), Item(14), Item(15), Item(16)};
    Load(pass1);
    for (const std::string& id : pass1)
        Click(id);
    Run(1.5f);
    EXPECT_EQ(SceneInt(u"complete_no_object_name"), 1);
    // A found object keeps 2, and the same value is checked again after the second load.
    EXPECT_EQ(ObjectValue(Item(3)), 2);

    // The owning location asks for the second list.
    Zuvo::SetGlobalInt(Zuvo::WidenString(hotest::kSceneKey) + u"_state_no_object_name", 2);
    // These are set as globals named after the scene key: the scene reads state 2 as a request for
    // the next list and stores 3 once that list is drawn.
    Zuvo::SetGlobalInt(Zuvo::WidenString(hotest::kSceneKey) + u"_complete_no_object_name", 0);
    // Passing the first list as the hide list keeps all of its objects hidden.
    HidenSceneBase& second = Load(pass2, pass1);
    EXPECT_EQ(SceneInt(u"state_no_object_name"), 3);
    for (const std::string& id : pass1) {
        EXPECT_FALSE(scene->FindObject(id)->visible) << id;
        EXPECT_EQ(ObjectValue(id), 2) << id << " keeps its first-pass value";
    }
    for (Zuvo::BaseGameObj* object : second.GetActiveObjects()) {
        const std::string id = second.GetObjectId(object);
        EXPECT_EQ(ObjectValue(id), 7) << id;
        EXPECT_EQ(std::find(pass1.begin(), pass1.end(), id), pass1.end()) << id << " was in the first pass";
    }
    EXPECT_EQ(RowTexts()[0], u"Boxed");
    EXPECT_EQ(RowTexts()[1], u"Vase x3");
}

// The list as the hint reads it from outside the scene: left unfinished from its drawing to its
// completion, in each pass, but not while the owning location only asks for the next list.
TEST_F(HidenSceneListTest, AListIsLeftUnfinishedFromItsDrawingToItsCompletionInEachPass)
{
    const std::u16string key = Zuvo::WidenString(hotest::kSceneKey);
    EXPECT_FALSE(HidenSceneBase::IsListLeftUnfinished(key)) << "never entered";
    const std::vector<std::string> pass1 = PlainList();
    Load(pass1);
    EXPECT_TRUE(HidenSceneBase::IsListLeftUnfinished(key)) << "drawn";
    // Every entry but the last, so the list stays unfinished.
    for (size_t index = 0; index + 1 < pass1.size(); ++index)
        Click(pass1[index]);
    EXPECT_TRUE(HidenSceneBase::IsListLeftUnfinished(key)) << "one object still to find";
    Click(pass1.back());
    EXPECT_FALSE(HidenSceneBase::IsListLeftUnfinished(key)) << "completed";

    Zuvo::SetGlobalInt(key + u"_state_no_object_name", 2);
    Zuvo::SetGlobalInt(key + u"_complete_no_object_name", 0);
    // State 2 with completion 0 means the location asked for a list that is not yet drawn, which
    // does not count as unfinished.
    EXPECT_FALSE(HidenSceneBase::IsListLeftUnfinished(key)) << "the second list asked for, not drawn";
    Load({kBoxed, Vase('a'), Item(12), Item(13)}, pass1);
    EXPECT_TRUE(HidenSceneBase::IsListLeftUnfinished(key)) << "the second list drawn";
    EXPECT_FALSE(HidenSceneBase::IsListLeftUnfinished(u"HO-Elsewhere")) << "another scene's list";
}

TEST_F(HidenSceneListTest, AContainerKeepsItsRowInTheContainerColoursUntilOpened)
{
    Load({kReward, kBoxed, Item(1), Item(2), Item(3), Item(4), Item(5), Item(6), Item(7), Item(8), Item(9), Item(10)});
    // These are references to the row texts: their colours are read again through the same objects
    // after the container opens.
    const Zuvo::Text& boxed = *scene->GetRow(1).text;
    const Zuvo::Text& plain = *scene->GetRow(2).text;
    EXPECT_EQ(boxed.color, (Zuvo::Color{51, 51, 71, 255}));
    EXPECT_EQ(boxed.underlayColor, (Zuvo::Color{219, 203, 178, 255}));
    EXPECT_EQ(plain.color, (Zuvo::Color{85, 0, 0, 255}));
    EXPECT_EQ(plain.underlayColor, (Zuvo::Color{225, 192, 154, 255}));
    EXPECT_TRUE(Findable(kBoxed)->IsInContainer());
    EXPECT_FALSE(Findable(Item(1))->IsInContainer()) << "no container flag in its description";

    // Opening the container turns its row to the plain colour and stores the flag as false;
    // reading it with a default of true shows that it was really stored.
    scene->SetObjectInContainer(kBoxed, false);
    EXPECT_EQ(boxed.color, (Zuvo::Color{85, 0, 0, 255}));
    EXPECT_FALSE(Zuvo::GetSceneBool(u"HO-Test_boxed_o_inContainer", true));
}

TEST_F(HidenSceneListTest, TheHintPointsAtAnObjectStillToFindAndWithholdsTheAchievement)
{
    HidenSceneBase& ho = Load(PlainList());
    std::set<std::string> chosen;
    // Forty asks of a random choice: each must hit a live object and return its position, and
    // together they must reach at least five objects.
    for (int ask = 0; ask < 40; ++ask) {
        bool found = false;
        float point[2] = {-1.0f, -1.0f};
        EXPECT_TRUE(ho.OnHintButton(found, point));
        EXPECT_TRUE(found);
        const Zuvo::BaseGameObj* target = scene->FindObject(ho.GetHintTargetId());
        ASSERT_NE(target, nullptr);
        EXPECT_TRUE(ho.GetActiveObjects().contains(const_cast<Zuvo::BaseGameObj*>(target)));
        EXPECT_EQ(point[0], target->x);
        EXPECT_EQ(point[1], target->y);
        chosen.insert(ho.GetHintTargetId());
    }
    EXPECT_GT(chosen.size(), 4u) << "the choice spreads over the objects left";
    // Any hint sets this flag, which withholds the no-hint achievement.
    EXPECT_TRUE(Zuvo::GetSceneBool(u"Is_Skip_This_HO___ACHIEVE", false));

    for (const std::string& id : PlainList())
        Click(id);
    // Found and point start away from the expected results, so the call must reset them: found to
    // false and the point to 0.
    bool found = true;
    float point[2] = {-1.0f, -1.0f};
    EXPECT_FALSE(ho.OnHintButton(found, point));
    EXPECT_FALSE(found);
    EXPECT_EQ(point[0], 0.0f);
    EXPECT_EQ(ho.GetHintTargetId(), "");
}

// Completion: the window opens at the last click, its click leads back to the parent location, and
// the no-hint achievement counts only without a hint.
class HidenSceneCompletionTest : public hotest::HiddenSceneFixture {
protected:
    int NoHintCount()
    {
        // Stays -1 if the read in the shared record slot never runs.
        int count = -1;
        EXPECT_TRUE(Zuvo::InSaveSlot(Zuvo::kSharedRecordSlot,
                                     [&] { count = Zuvo::GetAchievementProgress(Zuvo::kHiddenObjectsAchievement); }));
        return count;
    }
};

TEST_F(HidenSceneCompletionTest, TheLastFindOpensTheWindowAtOnceAndItsClickLeadsBack)
{
    // A live scene manager records the scene that the window's click asks for.
    Zuvo::SceneManager manager;
    Load(PlainList());
    const std::vector<std::string> list = PlainList();
    for (size_t index = 0; index + 1 < list.size(); ++index)
        Click(list[index]);
    EXPECT_EQ(Zuvo::GetGlobalInt(u"HIDEN_COMPLETE_WINDOW", 0), 0);
    Click(list.back());
    // The window opens at the last click itself, with no game time run.
    EXPECT_EQ(Zuvo::GetGlobalInt(u"HIDEN_COMPLETE_WINDOW", 0), 1) << "at the moment of the click";
    EXPECT_EQ(Zuvo::GetGlobalString(u"HIDEN_COMPLETE_WINDOW_ITEM", u""), u"TEST-PRIZE");
    EXPECT_EQ(SceneInt(u"complete_no_object_name"), 1);
    // Row 11 holds the last entry of the 12-entry list.
    EXPECT_FALSE(scene->GetRow(11).IsDone()) << "the row is struck 1.4 s later";
    Run(1.4f);
    EXPECT_TRUE(scene->GetRow(11).IsDone());
    // No hint was used, so the no-hint achievement has counted once.
    EXPECT_EQ(NoHintCount(), 1);

    // The next click, here near the centre, leads back to the back scene.
    ClickAt(640.0f, 400.0f);
    EXPECT_EQ(manager.GetNextSceneName(), hotest::kBackScene);
}

TEST_F(HidenSceneCompletionTest, AHintUsedInTheSceneWithholdsTheNoHintAchievement)
{
    HidenSceneBase& ho = Load(PlainList());
    bool found = false;
    float point[2];
    // One hint, with its result unused, is enough to withhold the achievement.
    ho.OnHintButton(found, point);
    for (const std::string& id : PlainList())
        Click(id);
    EXPECT_EQ(SceneInt(u"complete_no_object_name"), 1);
    EXPECT_EQ(NoHintCount(), 0);
}

TEST_F(HidenSceneCompletionTest, ACompletedSceneEnteredAgainShowsEveryRowDoneAndNothingToFind)
{
    Load(PlainList());
    for (const std::string& id : PlainList())
        Click(id);
    Run(1.5f);
    Zuvo::SetGlobalInt(u"HIDEN_COMPLETE_WINDOW", 0);
    HidenSceneBase& again = Load(PlainList());
    // A completed list leaves nothing to find: every row is filled and struck, and the hint finds
    // no target.
    EXPECT_TRUE(again.GetActiveObjects().empty());
    for (int row = 0; row < HidenSceneBase::kRowCount; ++row) {
        EXPECT_TRUE(again.GetRow(row).IsDone()) << row;
        EXPECT_TRUE(again.GetRow(row).IsFilled()) << row;
    }
    for (const std::string& id : PlainList())
        EXPECT_FALSE(scene->FindObject(id)->visible) << id;
    bool found = true;
    float point[2];
    EXPECT_FALSE(again.OnHintButton(found, point));
}

} // namespace
