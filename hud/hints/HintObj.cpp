/*
 * An objective record that reads and writes its done state as a profile integer named after its
 * id, and asks that state, the held items and its prerequisites whether the hint may offer it.
 * Items are checked against the live inventory strip when one is passed, else against HintSystem's
 * saved counts; prerequisites are found through the store pointer that HintSystem sets.
 * GetHintPoint picks the table's scene point or a close-up point, then lets a named object in the
 * scene description override it. GetLocation turns a mini-game scene into its parent scene for the
 * map.
 */
#include "hud/hints/HintObj.h"

#include "app/Log.h"
#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "hud/hints/DescribedSceneObjects.h"
#include "hud/hints/GamesLeftUnfinished.h"
#include "hud/hints/HintSceneRegistry.h"
#include "hud/hints/HintSystem.h"
#include "hud/inventory/InventoryItemKeys.h"
#include "hud/inventory/InventoryPanel.h"

namespace Zuvo {
namespace {

std::u16string DoneKey(int id)
{
    // Id 12 gives the profile name "HINT_OBJ_12", the same for reading, marking done and marking
    // not done.
    return u"HINT_OBJ_" + WidenString(std::to_string(id));
}

} // namespace

HintObj::HintObj(int id, std::u16string key, std::u16string scene, const std::u16string& requiredItem, float x,
                 float y)
    : key(std::move(key)), id(id), x(x), y(y), scene(std::move(scene))
{
    if (!requiredItem.empty())
        requiredItems.push_back(requiredItem);
}

bool HintObj::IsDone() const
{
    // A way back into a game ignores the profile value and its default completely.
    if (!gameLedBackInto.empty())
        return !IsGameLeftUnfinished(gameLedBackInto);
    // doneByDefault is the value used when the profile holds nothing under the name.
    return GetGlobalInt(DoneKey(id), doneByDefault) != 0;
}

void HintObj::MarkDone() const
{
    SetGlobalInt(DoneKey(id), 1);
}

void HintObj::MarkNotDone() const
{
    SetGlobalInt(DoneKey(id), 0);
}

bool HintObj::HasRequiredItems(const InventoryPanel* inventory) const
{
    // An empty list passes, so an objective with no required item always has its items.
    for (const std::u16string& item : requiredItems) {
        if (inventory) {
            if (!inventory->HasCompleteItem(item))
                return false;
            continue;
        }
        // Without a strip the saved count must reach the item's piece count: a three-piece item
        // saved with 2 fails.
        const std::map<std::u16string, int>& saved = HintSystem::SavedItemCounts();
        const auto found = saved.find(item);
        if (found == saved.end() || found->second < GetItemPieceCount(item))
            return false;
    }
    return true;
}

bool HintObj::IsAvailable(const InventoryPanel* inventory) const
{
    if (IsDone() || !HasRequiredItems(inventory))
        return false;
    for (int prerequisite : prerequisites) {
        // A prerequisite outside the table cannot be done; the table check refuses such rows.
        const HintObj* first = store ? store->Find(prerequisite) : nullptr;
        if (!first || !first->IsDone())
            return false;
    }
    return true;
}

bool HintObj::GetScenePoint(const std::string& closeUpId, FPoint& point) const
{
    const auto found = scenePoints.find(closeUpId);
    if (found == scenePoints.end())
        return false;
    point = found->second;
    return true;
}

const std::string* HintObj::FindPointObject(const std::string& closeUpId) const
{
    const auto found = pointObjects.find(closeUpId);
    return found == pointObjects.end() ? nullptr : &found->second;
}

bool HintObj::GetHintPoint(const std::string& closeUpId, FPoint& point) const
{
    // With an empty close-up id the table point is kept; with a close-up the work copy stays
    // local, so a miss leaves the caller's point untouched.
    FPoint tablePoint = GetPoint();
    if (!closeUpId.empty() && !GetScenePoint(closeUpId, tablePoint))
        return false;
    point = tablePoint;
    const std::string* object = FindPointObject(closeUpId);
    if (!object)
        return true;
    const std::string narrowScene = NarrowString(scene);
    const DescribedSceneObjects described(narrowScene, closeUpId);
    // The description's centre wins over any point already chosen, the close-up's included.
    if (const ObjectDescription* found = described.Find(*object)) {
        point = {found->x, found->y};
        return true;
    }
    // The objective still counts as pointed at, at the table's point, after the log line.
    logMessage("Hint: objective %d names the object %s, which the description of %s%s%s does not have", id,
               object->c_str(), narrowScene.c_str(), closeUpId.empty() ? "" : " close-up ", closeUpId.c_str());
    return true;
}

std::u16string HintObj::GetLocation() const
{
    const HintSceneRegistry& registry = GetHintSceneRegistry();
    const std::string narrow = NarrowString(scene);
    // Only the mini-game kind is mapped; every other kind keeps the objective's own scene.
    if (registry.GetSceneKind(narrow) == HintSceneRegistry::kMiniGame)
        return registry.GetParentScene(narrow);
    return scene;
}

} // namespace Zuvo
