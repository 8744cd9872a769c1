#pragma once
// The hint store of the game: the table of hint objectives and the scene graph the hint button's
// path finder walks. The application embeds one.
//
// Stand-in until the play interface is built: it holds no objective yet, so it finds no hint, and
// building and clearing the tables change nothing. The interface is the store's own.

#include <string>

namespace Zuvo {

class HintObj;
class InventoryPanelBase;

class HintSystem {
public:
    HintSystem() = default;
    // The next available objective in the scene (or its open close-up) or elsewhere: true with the
    // point where the hint shows, and elsewhere set when it lies in another scene.
    bool FindNextHint(float point[2], const std::u16string& sceneKey, const std::u16string& closeUpId,
                      InventoryPanelBase* inventory, bool& elsewhere) const
    {
        return false;
    }
    // The objective of the id, or null.
    HintObj* Find(int id) const { return nullptr; }
    virtual ~HintSystem() = default;
    HintSystem(const HintSystem&) = delete;
    HintSystem& operator=(const HintSystem&) = delete;

    // Deletes every objective.
    void Clear() {}
    // Creates every objective of the game.
    void BuildTable() {}
};

// Rebuild the scene graph that the hint button's path finder walks: its transits, then its edges.
inline void BuildHintGraphTransitions() {}
inline void BuildHintGraphEdges() {}

} // namespace Zuvo
