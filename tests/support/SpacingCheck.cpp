/*
 * Judges from rendered pixels whether game objects stacked top to bottom are evenly spaced. Spaced
 * measures each object's Extent in turn by drawing its area through the harness twice, once
 * normally and once with the object left out, and keeping the bounds of the pixels that differ.
 * JudgeGaps then checks the gaps between successive extents. The first problem found ends the
 * check and is returned as text.
 */
#include "tests/support/SpacingCheck.h"

#include "objects/BaseGameObj.h"
#include "tests/support/DrawingLayers.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TextInk.h"

#include <algorithm>
#include <utility>

namespace testsupport {

// Each extent is compared only with the one before it, so they must come top to bottom. Example:
// extents at y 10, 40 and 72, each 20 high, give gaps 10 and 12, both at least kLeastGap. But 12 −
// 10 = 2 exceeds kGapTolerance, so the result is "the gaps between them are 10 and 12 pixels, more
// than 1 apart".
std::string JudgeGaps(const std::vector<Zuvo::Rect>& extents, const std::vector<std::string>& names)
{
    std::vector<int> gaps;
    for (size_t i = 1; i < extents.size(); ++i) {
        const Zuvo::Rect& upper = extents[i - 1];
        const Zuvo::Rect& lower = extents[i];
        // Top of the lower extent minus the bottom of the upper one; a negative value counts rows
        // where they overlap.
        const int gap = lower.y - (upper.y + upper.height);
        const std::string pair = "\"" + names[i] + "\" and \"" + names[i - 1] + "\" above it";
        if (gap < 0)
            return pair + " overlap by " + std::to_string(-gap) + " rows";
        if (gap < kLeastGap)
            return pair + " stand " + std::to_string(gap) + " pixels apart, fewer than " + std::to_string(kLeastGap);
        gaps.push_back(gap);
    }
    // With zero or one extent there are no gaps, and the check passes.
    if (gaps.empty())
        return {};
    const auto [least, most] = std::minmax_element(gaps.begin(), gaps.end());
    if (*most - *least <= kGapTolerance)
        return {};
    std::string list;
    for (size_t i = 0; i < gaps.size(); ++i)
        list += (i == 0 ? "" : i + 1 == gaps.size() ? " and " : ", ") + std::to_string(gaps[i]);
    return "the gaps between them are " + list + " pixels, more than " + std::to_string(kGapTolerance) +
           " apart";
}

Zuvo::Rect SpacingCheck::Extent(Zuvo::BaseGameObj& object)
{
    const Zuvo::Rect area = DrawingArea(object);
    // An object with no drawing area draws nothing, so both drawings are skipped.
    if (area.width == 0 || area.height == 0)
        return {};
    std::vector<uint32_t> drawn = harness_.DrawnPixels(area);
    std::vector<uint32_t> without;
    {
        // The braces end hidden's lifetime right after the second drawing, so the object is left
        // out only for that drawing.
        LeftOut hidden({&object});
        without = harness_.DrawnPixels(area);
    }
    // The pixels it changes, as a text's ink is.
    const TextInk changed =
        InkOfText({area.width, area.height, std::move(drawn)}, {area.width, area.height, std::move(without)});
    if (!changed.found())
        return {};
    // The ink bounds are inclusive indices inside the area: left 3 and right 12 give an extent 10
    // wide starting at area.x + 3.
    return {area.x + changed.left, area.y + changed.top, changed.right - changed.left + 1,
            changed.bottom - changed.top + 1};
}

std::string SpacingCheck::Spaced(const std::vector<Zuvo::BaseGameObj*>& objects, const std::vector<std::string>& names)
{
    std::vector<Zuvo::Rect> extents;
    for (size_t i = 0; i < objects.size(); ++i) {
        extents.push_back(Extent(*objects[i]));
        // An empty extent has height 0, which here means the object changed no pixel, and it fails
        // the check by name.
        if (extents.back().height == 0)
            return "\"" + names[i] + "\" draws nothing on the screen";
    }
    return JudgeGaps(extents, names);
}

} // namespace testsupport
