#pragma once
// Whether things that stand one below another (a menu's buttons, a window's rows) stand apart with
// even gaps, judged by the pixels they draw: each one's extent is the bounds of the pixels that leaving
// it out of the drawing changes (a text's, its letters), and a gap is the rows between one extent's
// bottom and the next one's top.

#include "gfx/Rect.h"

#include <string>
#include <vector>

namespace Zuvo {
class BaseGameObj;
} // namespace Zuvo

namespace testsupport {

class GameHarness;

// The fewest rows between two of them: fewer, and they read as one, or touch.
inline constexpr int kLeastGap = 5;
// How far the gaps of a column may differ: a pixel, the rounding of their places.
inline constexpr int kGapTolerance = 1;

// Empty when the extents, in their order, stand one below another at least kLeastGap apart, with gaps
// that differ by at most kGapTolerance; else what is wrong, naming them by their names.
std::string JudgeGaps(const std::vector<Zuvo::Rect>& extents, const std::vector<std::string>& names);

class SpacingCheck {
public:
    explicit SpacingCheck(GameHarness& harness) : harness_(harness) {}

    // Empty when the objects, in the order given, stand one below another with even gaps; else why not.
    std::string Spaced(const std::vector<Zuvo::BaseGameObj*>& objects, const std::vector<std::string>& names);

private:
    // The bounds of the pixels that leaving the object out changes, on the screen; empty when none.
    Zuvo::Rect Extent(Zuvo::BaseGameObj& object);

    GameHarness& harness_;
};

} // namespace testsupport
