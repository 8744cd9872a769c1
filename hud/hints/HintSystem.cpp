/*
 * Builds and queries the hint objective records. LoadTable reads and parses the table file,
 * reports its problems, stores the table and builds one HintObj per row. CheckAllDefined then
 * reports gaps once per table given. FindNextHint and FindInventoryHint walk the records in
 * ascending id order, setting the story's ways with HoldStoryWays first. They test availability
 * against the inventory strip, or, when there is none, against the saved counts that
 * SavedInventoryScope holds for the length of one search.
 */
#include "hud/hints/HintSystem.h"

#include "app/KMiscTools.h"
#include "app/KResource.h"
#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "hud/hints/HintGraph.h"
#include "hud/hints/HintSceneRegistry.h"
#include "hud/hints/StoryWays.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace Zuvo {
namespace {

constexpr char kErrorCaption[] = "Error";

// Read through SavedItemCounts; it is non-empty only while a SavedInventoryScope is alive.
std::map<std::u16string, int> savedItemCounts;

// Fills the saved inventory's counts for the time of one search and empties them after it.
class SavedInventoryScope {
public:
    explicit SavedInventoryScope(bool needed)
    {
        if (!needed)
            return;
        const int count = GetGlobalInt(u"INVENTORY_ITEMS_COUNT", 0);
        for (int i = 0; i < count; ++i) {
            // A missing slot reads as NOTHING, so several missing slots share one entry of the
            // map.
            const std::u16string key = GetGlobalString(u"INVENTORY_POS_" + WidenString(std::to_string(i)), u"NOTHING");
            savedItemCounts[key] = GetGlobalInt(u"INVENTORY_ITEM_COUNTQQ_" + key, 0);
        }
    }
    // Clearing here keeps the counts of one search from reaching a later search that has a strip.
    ~SavedInventoryScope() { savedItemCounts.clear(); }
    SavedInventoryScope(const SavedInventoryScope&) = delete;
    SavedInventoryScope& operator=(const SavedInventoryScope&) = delete;
};

} // namespace

bool HintSystem::LoadTable(const std::string& path)
{
    unsigned char* data = nullptr;
    size_t size = 0;
    if (!KResource::loadWholeFile(path.c_str(), data, size)) {
        KMiscTools::messageBox(kErrorCaption, ("Can't open the hint objective table " + path).c_str());
        return false;
    }
    HintObjectiveTable table;
    table.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    std::free(data);
    // Parse problems and prerequisite problems each get their own box, but none of them stops the
    // load.
    std::vector<std::string> problems = table.GetProblems();
    for (std::string& problem : table.CheckPrerequisites())
        problems.push_back(std::move(problem));
    for (const std::string& problem : problems)
        KMiscTools::messageBox(kErrorCaption, (path + ": " + problem).c_str());
    SetTable(std::move(table));
    BuildTable();
    return true;
}

void HintSystem::SetTable(HintObjectiveTable table)
{
    table_ = std::move(table);
    checkPending_ = true;
}

void HintSystem::Register(HintObj* record)
{
    record->store = this;
    // On an existing id, reset deletes the old record; store points the new record back at this
    // system.
    objects_[record->GetId()].reset(record);
}

void HintSystem::Clear()
{
    objects_.clear();
}

void HintSystem::BuildTable()
{
    for (const HintObjectiveRow& row : table_.GetRows()) {
        auto* record = new HintObj(row.id, row.key, row.scene, row.requiredItem, row.point.x, row.point.y);
        if (row.doneByDefault)
            record->SetDoneByDefault();
        for (const auto& [closeUp, point] : row.closeUpPoints)
            record->AddScenePoint(closeUp, point.x, point.y);
        for (int prerequisite : row.prerequisites)
            record->AddPrerequisite(prerequisite);
        if (!row.gameLedBackInto.empty())
            record->SetGameLedBackInto(row.gameLedBackInto);
        // With a placeholder point and a named object, the record takes its scene point (empty
        // close-up id) from that object.
        if (row.pointIsPlaceholder && !row.object.empty())
            record->SetPointObject("", row.object);
        // A close-up's object is used only when the row marks that close-up's point as a
        // placeholder; other close-up objects are ignored.
        for (const auto& [closeUp, object] : row.closeUpObjects)
            if (std::find(row.closeUpsWithPlaceholderPoint.begin(), row.closeUpsWithPlaceholderPoint.end(), closeUp) !=
                row.closeUpsWithPlaceholderPoint.end())
                record->SetPointObject(closeUp, object);
        Register(record);
    }
    CheckAllDefined();
}

void HintSystem::CheckAllDefined()
{
    // Only SetTable sets checkPending_, so the rebuild that every scene runs checks each table
    // once.
    if (!checkPending_)
        return;
    checkPending_ = false;
    // With ids 0..544 and no row for id 7, exactly one box names id 7.
    for (int id = 0; id < kObjectiveCount; ++id)
        if (!Find(id))
            KMiscTools::messageBox(kErrorCaption, ("Hint obj with id " + std::to_string(id) + " is not initialized.").c_str());
    // A scene the game does not have would keep its objectives from ever being hinted, and a game it
    // does not have the way back into it: each such scene is named once, with the lowest id that
    // lives there or leads there.
    const HintSceneRegistry& registry = GetHintSceneRegistry();
    std::set<std::u16string> named;
    const auto check = [&](int id, const std::u16string& scene, const char* relation) {
        // insert(...).second is true only the first time a scene appears; since objects_ is walked
        // in ascending id, the box names the lowest id.
        if (!registry.IsRegisteredScene(NarrowString(scene)) && named.insert(scene).second)
            KMiscTools::messageBox(kErrorCaption, ("Hint obj with id " + std::to_string(id) + relation +
                                                   NarrowString(scene) + ".").c_str());
    };
    for (const auto& [id, record] : objects_) {
        check(id, record->GetScene(), " is in the unknown scene ");
        if (!record->GetGameLedBackInto().empty())
            check(id, record->GetGameLedBackInto(), " leads back into the unknown scene ");
    }
}

HintObj* HintSystem::Find(int id) const
{
    const auto found = objects_.find(id);
    return found == objects_.end() ? nullptr : found->second.get();
}

void HintSystem::Complete(int id) const
{
    if (const HintObj* record = Find(id))
        record->MarkDone();
}

void HintSystem::Reopen(int id) const
{
    if (const HintObj* record = Find(id))
        record->MarkNotDone();
}

bool HintSystem::FindNextHint(FPoint& point, const std::string& closeUpId, const InventoryPanel* inventory,
                              const std::u16string& sceneKey, bool& goesElsewhere, int& cursor)
{
    goesElsewhere = false;
    cursor = 0;
    for (const auto& [id, record] : objects_) {
        if (record->GetScene() != sceneKey || !record->IsAvailable(inventory))
            continue;
        // A record of this scene with no point for the open close-up is skipped, and a higher id
        // may answer instead.
        if (!record->GetHintPoint(closeUpId, point))
            continue;
        currentHintId_ = id;
        return true;
    }
    // A hint never leads out of an open close-up.
    if (closeUpId.empty()) {
        // The story's ways are set only for the pass over other scenes, after every record of the
        // current scene has failed.
        HoldStoryWays(sceneKey);
        for (const auto& [id, record] : objects_) {
            if (record->GetScene() == sceneKey || !record->IsAvailable(inventory))
                continue;
            // On success, FindHintPath writes the click point and cursor of the way out of
            // sceneKey toward the record's scene.
            if (FindHintPath(sceneKey, record->GetScene(), point, cursor)) {
                goesElsewhere = true;
                currentHintId_ = id;
                return true;
            }
        }
    }
    // -1 means there is no current hint.
    currentHintId_ = -1;
    return false;
}

void HintSystem::FindInventoryHint(const std::u16string& sceneKey, const InventoryPanel* inventory,
                                   std::vector<std::u16string>& result) const
{
    // With a null inventory, the saved counts are loaded for this call and cleared when it
    // returns.
    const SavedInventoryScope saved(inventory == nullptr);
    HoldStoryWays(sceneKey);
    // Caches reachability per scene, so ten records in one other scene cost a single FindHintPath
    // search.
    std::map<std::u16string, bool> reachable;
    for (const auto& [id, record] : objects_) {
        const std::u16string& scene = record->GetScene();
        // Records of the current scene need no path and count as reachable.
        if (scene != sceneKey) {
            auto known = reachable.find(scene);
            if (known == reachable.end()) {
                FPoint scratchPoint;
                int scratchCursor = 0;
                known = reachable.emplace(scene, FindHintPath(sceneKey, scene, scratchPoint, scratchCursor)).first;
            }
            if (!known->second)
                continue;
        }
        if (!record->IsAvailable(inventory))
            continue;
        // result is added to, not cleared; a location already present, including one passed in, is
        // not added again.
        const std::u16string location = record->GetLocation();
        if (std::find(result.begin(), result.end(), location) == result.end())
            result.push_back(location);
    }
}

const std::map<std::u16string, int>& HintSystem::SavedItemCounts()
{
    return savedItemCounts;
}

} // namespace Zuvo
