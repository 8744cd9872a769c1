#pragma once
// One objective of the story that the hint button can point at: the scene where it is taken, the
// point there and in the scene's close-ups, the item it needs and the objectives that come first.
// Whether it is done lives in the profile ("HINT_OBJ_<id>"), so the record itself holds no state; an
// objective that leads back into a game is done unless the game was left unfinished
// (GamesLeftUnfinished.h), whatever the profile holds under its id.

#include "gfx/FPoint.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Zuvo {

class HintSystem;
class InventoryPanel;

class HintObj {
public:
    // A non-empty required item becomes the only entry of the required items.
    HintObj(int id, std::u16string key, std::u16string scene, const std::u16string& requiredItem, float x, float y);

    void SetDoneByDefault() { doneByDefault = 1; }
    // A second point for the same close-up replaces the first.
    void AddScenePoint(const std::string& closeUpId, float px, float py) { scenePoints[closeUpId] = {px, py}; }
    void AddPrerequisite(int prerequisiteId) { prerequisites.insert(prerequisiteId); }
    // Where the table gives no point: the described object whose centre the hint goes to instead, in
    // the scene (empty close-up id) or in the close-up.
    void SetPointObject(const std::string& closeUpId, std::string objectId) { pointObjects[closeUpId] = std::move(objectId); }
    // The game whose way in the objective is (its scene key): no scene completes such an objective.
    void SetGameLedBackInto(std::u16string game) { gameLedBackInto = std::move(game); }

    // The profile value, with the default state when the profile has none; for a way back into a
    // game, whether the game is anything but left unfinished.
    bool IsDone() const;
    void MarkDone() const;
    void MarkNotDone() const;
    // Every required item complete in the strip; without a strip, in the saved inventory counts that
    // HintSystem::FindInventoryHint gathered.
    bool HasRequiredItems(const InventoryPanel* inventory) const;
    // Not done, items held, and every prerequisite done in the store that holds this record (an
    // unregistered record has none of its prerequisites done).
    bool IsAvailable(const InventoryPanel* inventory) const;

    int GetId() const { return id; }
    const std::u16string& GetKey() const { return key; }
    FPoint GetPoint() const { return {x, y}; }
    const std::u16string& GetScene() const { return scene; }
    const std::set<int>& GetPrerequisites() const { return prerequisites; }
    const std::vector<std::u16string>& GetRequiredItems() const { return requiredItems; }
    const std::map<std::string, FPoint>& GetScenePoints() const { return scenePoints; }
    bool IsDoneByDefault() const { return doneByDefault != 0; }
    // Empty for an objective of the story.
    const std::u16string& GetGameLedBackInto() const { return gameLedBackInto; }
    // Exact match of the close-up id; the output is untouched when there is none.
    bool GetScenePoint(const std::string& closeUpId, FPoint& point) const;
    // The object standing for the point in the scene (empty close-up id) or the close-up; null where
    // the table gives the point.
    const std::string* FindPointObject(const std::string& closeUpId) const;
    // Where the hint points in the scene (empty close-up id) or the close-up: the table's point, or
    // where the table leaves it to the description, the centre of the row's object there (the
    // table's stand-in, with a log line, when the description lacks it). False, the output
    // untouched, for a close-up the objective has no point in.
    bool GetHintPoint(const std::string& closeUpId, FPoint& point) const;
    // The map location of the objective: a mini-game's or the mixing device's parent location, else
    // the objective's own scene.
    std::u16string GetLocation() const;

private:
    friend class HintSystem;

    std::u16string key;
    int doneByDefault = 0;
    int id;
    std::vector<std::u16string> requiredItems;
    float x;
    float y;
    std::map<std::string, FPoint> scenePoints;
    std::set<int> prerequisites;
    std::u16string scene;
    std::map<std::string, std::string> pointObjects;
    std::u16string gameLedBackInto;
    const HintSystem* store = nullptr; // set by HintSystem::Register
};

} // namespace Zuvo
