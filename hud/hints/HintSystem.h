#pragma once
// The application's store of the story's hint objectives: which are done (kept in the profile),
// which one the hint button should point at now, in the current scene, its open close-up or through
// the scene graph in another scene, and which map locations still have work left. Every game scene
// rebuilds the records from the objective table that the game reads at start-up.

#include "gfx/FPoint.h"
#include "hud/hints/HintObj.h"
#include "hud/hints/HintObjectiveTable.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zuvo {

class InventoryPanel;

class HintSystem {
public:
    static constexpr int kObjectiveCount = HintObjectiveTable::kObjectiveCount;
    static constexpr const char* kTablePath = "Res/resdb/hint_objectives.tsv";

    HintSystem() = default;
    HintSystem(const HintSystem&) = delete;
    HintSystem& operator=(const HintSystem&) = delete;

    // Reads and checks the objective table at start-up; every data error is shown in a message box
    // and the game goes on with the rows that could be read. False when the file cannot be read.
    bool LoadTable(const std::string& path);
    // Takes a parsed table in place of the file's (and checks for missing ids again).
    void SetTable(HintObjectiveTable table);
    const HintObjectiveTable& GetTable() const { return table_; }

    // Takes ownership; a record of an id already stored replaces it.
    void Register(HintObj* record);
    // currentHintId keeps its value.
    void Clear();
    // One record per table row, then CheckAllDefined.
    void BuildTable();
    // Each id of 0..544 without a record gets its message box, and so does each scene of the table
    // (where a row lives, or the game it leads back into) that the scene registry does not know (with
    // its lowest id), once per table given: every scene rebuilds the same rows, and the player need
    // not hear of the same gap at every scene change.
    // Before any table was given nothing is checked (an unreadable file was reported by LoadTable).
    void CheckAllDefined();

    HintObj* Find(int id) const;
    // Ids outside the table change nothing.
    void Complete(int id) const;
    void Reopen(int id) const;

    // The lowest available objective of the scene (at its point for the open close-up, when one is
    // open; a point the table leaves open is the centre of the row's object in the scene's or the
    // close-up's description); else, with no close-up open, the lowest available one elsewhere that
    // a way leads to, with the click point and cursor of the way out and goesElsewhere set. The
    // ways the story opens are set from it first (StoryWays.h).
    bool FindNextHint(FPoint& point, const std::string& closeUpId, const InventoryPanel* inventory,
                      const std::u16string& sceneKey, bool& goesElsewhere, int& cursor);
    int GetCurrentHintId() const { return currentHintId_; }
    // The map locations with an available objective in the current scene or a scene a way leads
    // to, each once, in the order of the lowest id that brought it. Without a strip the saved
    // inventory decides which items are held. The ways the story opens are set from it first.
    void FindInventoryHint(const std::u16string& sceneKey, const InventoryPanel* inventory,
                           std::vector<std::u16string>& result) const;

    const std::map<int, std::unique_ptr<HintObj>>& GetObjects() const { return objects_; }
    // The saved inventory's piece counts while FindInventoryHint runs without a strip; empty otherwise.
    static const std::map<std::u16string, int>& SavedItemCounts();

private:
    std::map<int, std::unique_ptr<HintObj>> objects_;
    int currentHintId_ = -1;
    HintObjectiveTable table_;
    bool checkPending_ = false;
};

} // namespace Zuvo
