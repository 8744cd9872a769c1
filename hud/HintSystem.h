#pragma once
// The hint store of the game: the table of hint objectives and the scene graph the hint button's
// path finder walks. The application embeds one.
//
// Stand-in until the play interface is built: it holds nothing yet, so building and clearing the
// tables change nothing, and no location has work left.

#include <string>
#include <vector>

namespace Zuvo {

class InventoryPanel;

class HintSystem {
public:
    HintSystem() = default;
    virtual ~HintSystem() = default;
    HintSystem(const HintSystem&) = delete;
    HintSystem& operator=(const HintSystem&) = delete;

    // Deletes every objective.
    void Clear() {}
    // Creates every objective of the game.
    void BuildTable() {}
    // The map's locations with work left, reachable from the current scene; without a strip the held
    // items are those of the saved inventory.
    void FindInventoryHint(const std::u16string& currentScene, InventoryPanel* inventory,
                           std::vector<std::u16string>& result)
    {
        result.clear();
    }
};

// Rebuild the scene graph that the hint button's path finder walks: its transits, then its edges.
inline void BuildHintGraphTransitions() {}
inline void BuildHintGraphEdges() {}

} // namespace Zuvo
