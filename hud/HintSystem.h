#pragma once
// The hint store of the game: the table of hint objectives and the scene graph the hint button's
// path finder walks. The application embeds one.
//
// Stand-in until the play interface is built: it holds nothing yet, so building and clearing the
// tables change nothing.

namespace Zuvo {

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
};

// Rebuild the scene graph that the hint button's path finder walks: its transits, then its edges.
inline void BuildHintGraphTransitions() {}
inline void BuildHintGraphEdges() {}

} // namespace Zuvo
