// The installed objective table over the sample data: every row names the object of its scene that
// the player acts on, and for each close-up of the row the object in that close-up, the scene's being
// the close-up's opener; and the store points every hint there wherever the table gives no point.

#include "app/TextTools.h"
#include "hud/hints/DescribedSceneObjects.h"
#include "hud/hints/HintObjectiveTable.h"
#include "hud/hints/HintSceneRegistry.h"
#include "hud/hints/HintSystem.h"
#include "platform/MessageBoxService.h"
#include "resources/Profile.h"
#include "scene/SceneManagerHintRegistry.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WorkingFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Zuvo::DescribedSceneObjects;
using Zuvo::HintObjectiveRow;
using Zuvo::ObjectDescription;


// The descriptions of the sample data, each read once.
class Descriptions {
public:
    const DescribedSceneObjects& Of(const std::string& scene, const std::string& closeUp)
    {
        std::unique_ptr<DescribedSceneObjects>& read = read_[{scene, closeUp}];
        if (!read)
            read = std::make_unique<DescribedSceneObjects>(scene, closeUp);
        return *read;
    }

private:
    std::map<std::pair<std::string, std::string>, std::unique_ptr<DescribedSceneObjects>> read_;
};

const std::string* CloseUpObject(const HintObjectiveRow& row, const std::string& closeUp)
{
    for (const auto& [named, object] : row.closeUpObjects)
        if (named == closeUp)
            return &object;
    return nullptr;
}

bool OpensCloseUp(const ObjectDescription* object, const std::string& closeUp)
{
    return object && object->type == "CatcherCloseUp" && object->closeUpId == closeUp;
}

// The row's scene object opens the close-up, or its object in another of the row's close-ups does.
bool IsOpened(const HintObjectiveRow& row, const ObjectDescription* sceneObject, const std::string& closeUp,
              Descriptions& descriptions)
{
    if (OpensCloseUp(sceneObject, closeUp))
        return true;
    const std::string scene = Zuvo::NarrowString(row.scene);
    return std::any_of(row.closeUpObjects.begin(), row.closeUpObjects.end(), [&](const auto& outer) {
        return outer.first != closeUp && OpensCloseUp(descriptions.Of(scene, outer.first).Find(outer.second), closeUp);
    });
}

// What keeps the row from pointing at objects of its scene and close-ups; empty when nothing does.
std::vector<std::string> RowProblems(const HintObjectiveRow& row, Descriptions& descriptions)
{
    const std::string scene = Zuvo::NarrowString(row.scene);
    const std::string name = "row " + std::to_string(row.id) + " (" + scene + "): ";
    if (row.object.empty())
        return {name + "names no object"};
    const DescribedSceneObjects& sceneObjects = descriptions.Of(scene, "");
    if (!sceneObjects.WasRead())
        return {name + "the scene has no description"};
    std::vector<std::string> problems;
    const ObjectDescription* sceneObject = sceneObjects.Find(row.object);
    if (!sceneObject)
        problems.push_back(name + "the scene does not describe " + row.object);
    for (const auto& [closeUp, point] : row.closeUpPoints) {
        const std::string* object = CloseUpObject(row, closeUp);
        const DescribedSceneObjects& closeUpObjects = descriptions.Of(scene, closeUp);
        if (!object)
            problems.push_back(name + "names no object in " + closeUp);
        else if (!closeUpObjects.WasRead())
            problems.push_back(name + "the close-up " + closeUp + " has no description");
        else if (!closeUpObjects.Find(*object))
            problems.push_back(name + "the close-up " + closeUp + " does not describe " + *object);
        if (object && !IsOpened(row, sceneObject, closeUp, descriptions))
            problems.push_back(name + "nothing of the row opens " + closeUp);
    }
    return problems;
}

class HintTableObjectsTest : public ::testing::Test {
protected:
    HintTableObjectsTest() : folder_(testsupport::ProgramDir())
    {
        const std::string text = testsupport::ReadFile(testsupport::ProgramDir() + "/" + Zuvo::HintSystem::kTablePath);
        EXPECT_TRUE(table_.Parse(text)) << (table_.GetProblems().empty() ? "unreadable" : table_.GetProblems()[0]);
    }

    testsupport::WorkingFolder folder_;
    Zuvo::HintObjectiveTable table_;
    Descriptions descriptions_;
};

TEST_F(HintTableObjectsTest, EveryRowNamesObjectsOfItsSceneAndCloseUps)
{
    ASSERT_GT(table_.GetRows().size(), static_cast<size_t>(Zuvo::HintObjectiveTable::kObjectiveCount));
    std::string unresolved;
    for (const HintObjectiveRow& row : table_.GetRows())
        for (const std::string& problem : RowProblems(row, descriptions_))
            unresolved += problem + "\n";
    EXPECT_TRUE(unresolved.empty()) << unresolved;
}

TEST_F(HintTableObjectsTest, EveryHintWithoutAGivenPointGoesToItsObjectsCentre)
{
    Zuvo::Profile::GetInstance()->Clear();
    const Zuvo::SceneManagerHintRegistry registry;
    Zuvo::SetHintSceneRegistry(&registry);
    Zuvo::HintSystem hints;
    hints.SetTable(table_);
    hints.BuildTable();
    Zuvo::SetHintSceneRegistry(nullptr);
    EXPECT_TRUE(platform::MessageBoxService::recorded().empty());

    std::string wrong;
    const auto check = [&](const HintObjectiveRow& row, const std::string& closeUp, const std::string& object,
                           bool given, Zuvo::FPoint tablePoint) {
        Zuvo::FPoint expected = tablePoint;
        if (!given) {
            const ObjectDescription* found = descriptions_.Of(Zuvo::NarrowString(row.scene), closeUp).Find(object);
            if (!found)
                return; // reported by the other test
            expected = {found->x, found->y};
        }
        Zuvo::FPoint point{-1.0f, -1.0f};
        const bool pointed = hints.Find(row.id)->GetHintPoint(closeUp, point);
        if (!pointed || point.x != expected.x || point.y != expected.y)
            wrong += "row " + std::to_string(row.id) + " " + closeUp + ": " + std::to_string(point.x) + "," +
                     std::to_string(point.y) + " in place of " + std::to_string(expected.x) + "," +
                     std::to_string(expected.y) + "\n";
    };
    for (const HintObjectiveRow& row : table_.GetRows()) {
        check(row, "", row.object, !row.pointIsPlaceholder, row.point);
        for (const auto& [closeUp, point] : row.closeUpPoints) {
            const std::string* object = CloseUpObject(row, closeUp);
            const bool given = std::find(row.closeUpsWithPlaceholderPoint.begin(), row.closeUpsWithPlaceholderPoint.end(),
                                         closeUp) == row.closeUpsWithPlaceholderPoint.end();
            check(row, closeUp, object ? *object : std::string(), given, point);
        }
    }
    EXPECT_TRUE(wrong.empty()) << wrong;
    Zuvo::Profile::GetInstance()->Clear();
}

} // namespace

namespace {

// The captain's table: the part of the coat of arms lies beside the box from the first visit and
// opens the abbey street's left lion, on whose far side lies what the statue for the box needs; the
// brush and the recipe lie in the box and wait for the statue.
TEST_F(HintTableObjectsTest, TheCaptainsTableHintsThePartBesideTheBoxBeforeTheStatue)
{
    Zuvo::Profile::GetInstance()->Clear();
    Zuvo::HintSystem hints;
    hints.SetTable(table_);
    hints.BuildTable();
    constexpr int kPart = 422, kLetter = 423, kStatue = 424, kBrush = 425, kRecipe = 426;

    struct Case {
        std::vector<int> done;
        std::vector<int> available;
        std::vector<int> waiting;
    };
    const Case cases[] = {
        {{}, {kPart, kLetter}, {kBrush, kRecipe}},
        {{kLetter}, {kPart}, {kBrush, kRecipe}},
        {{kLetter, kStatue}, {kPart, kBrush, kRecipe}, {}},
    };
    for (const Case& c : cases) {
        Zuvo::Profile::GetInstance()->Clear();
        for (int id : c.done)
            hints.Find(id)->MarkDone();
        const std::string state = "done: " + ::testing::PrintToString(c.done);
        for (int id : c.available)
            EXPECT_TRUE(hints.Find(id)->IsAvailable(nullptr)) << id << " " << state;
        for (int id : c.waiting)
            EXPECT_FALSE(hints.Find(id)->IsAvailable(nullptr)) << id << " " << state;
    }
    Zuvo::Profile::GetInstance()->Clear();
}

} // namespace
