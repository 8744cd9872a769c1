#pragma once
// The hint store of the game: the table of hint objectives and the scene graph the hint button's
// path finder walks. The application embeds one.
//
// Stand-in until the play interface is built: it holds nothing yet.

namespace Zuvo {

class HintSystem {
public:
    HintSystem() = default;
    virtual ~HintSystem() = default;
    HintSystem(const HintSystem&) = delete;
    HintSystem& operator=(const HintSystem&) = delete;
};

} // namespace Zuvo
