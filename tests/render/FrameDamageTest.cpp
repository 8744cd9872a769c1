/*
 * Tests frameDamage, which compares the steps drawn last frame with this frame's and returns the
 * boxes of the surface to draw again, or no value when drawing the whole frame is chosen instead.
 * Small helpers judge any result on its own terms: that every changed pixel is reached, that no
 * two boxes share a pixel, that no box runs past the changes inside it, and how much area is
 * drawn. A table of fixed cases, a cost test and a seeded random walk apply them.
 */
#include "render/FrameDamage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// Boxes are half-open: x1 and y1 lie inside, x2 and y2 just outside, as the loops of covers show.
const PixelBox kSurface{0, 0, 320, 240};

// Parts are optional; the batch case shows damage following a step's parts rather than the whole
// box they sit in.
DrawnStep step(uint64_t key, PixelBox box, std::vector<PixelBox> parts = {})
{
    return {key, box, std::move(parts)};
}

bool covers(const std::vector<PixelBox>& boxes, const PixelBox& needed)
{
    // Each pixel of needed is tested as a 1 x 1 box, so a needed area split across several boxes
    // still counts as covered; an empty needed box is covered trivially.
    for (int y = needed.y1; y < needed.y2; ++y)
        for (int x = needed.x1; x < needed.x2; ++x) {
            const PixelBox pixel{x, y, x + 1, y + 1};
            bool found = false;
            for (const PixelBox& box : boxes)
                found = found || !box.intersection(pixel).empty();
            if (!found)
                return false;
        }
    return true;
}

int64_t area(const std::vector<PixelBox>& boxes)
{
    int64_t total = 0;
    for (const PixelBox& b : boxes)
        total += static_cast<int64_t>(b.x2 - b.x1) * (b.y2 - b.y1);
    return total;
}

bool overlapping(const std::vector<PixelBox>& boxes)
{
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            if (!boxes[i].intersection(boxes[j]).empty())
                return true;
    return false;
}

// Whether each box reaches no further than the changes within it: a row or column of a box that no
// change touches is drawn for nothing.
bool tight(const std::vector<PixelBox>& boxes, const std::vector<PixelBox>& changes)
{
    for (const PixelBox& box : boxes) {
        // Starts inverted so the first cut sets it outright; a box that no change touches stays
        // inverted, never equals the box, and fails. Example: box {0, 0, 20, 20} with one change
        // {10, 10, 30, 30} reaches only {10, 10, 20, 20}, so the box is not tight.
        PixelBox reached{box.x2, box.y2, box.x1, box.y1};
        for (const PixelBox& change : changes) {
            const PixelBox cut = change.intersection(box);
            if (cut.empty())
                continue;
            reached = {std::min(reached.x1, cut.x1), std::min(reached.y1, cut.y1), std::max(reached.x2, cut.x2),
                       std::max(reached.y2, cut.y2)};
        }
        if (!(reached == box))
            return false;
    }
    return true;
}

TEST(FrameDamageTest, OnlyTheBoxesOfChangedStepsOldAndNewAreDrawnAgain)
{
    const DrawnStep background = step(1, kSurface);
    const DrawnStep still = step(2, {200, 20, 240, 60});
    const DrawnStep before = step(3, {10, 10, 30, 30});
    const DrawnStep moved = step(4, {100, 150, 120, 170});
    struct Case {
        const char* what;
        std::vector<DrawnStep> last;
        std::vector<DrawnStep> now;
        std::vector<PixelBox> needed;
        std::vector<PixelBox> spared;
    };
    // A step under a new key counts as changed even over the same box; in the batch case the
    // changed parts, {300, 220, 320, 240} out and {290, 210, 310, 230} in, span the needed {290,
    // 210, 320, 240}, while the middle of the batch's whole-surface box stays spared.
    const Case cases[] = {
        {"the same frame", {background, still, before}, {background, still, before}, {}, {kSurface}},
        {"a step moved", {background, before, still}, {background, moved, still}, {before.box, moved.box}, {still.box}},
        {"a step added at the end", {background, still}, {background, still, moved}, {moved.box}, {still.box}},
        {"a step gone from the middle", {background, before, still}, {background, still}, {before.box}, {}},
        {"the same box, another key", {background, before}, {background, step(9, before.box)}, {before.box}, {still.box}},
        {"the quads of a batch", {background, step(5, {0, 0, 320, 240}, {{0, 0, 20, 20}, {300, 220, 320, 240}})},
         {background, step(6, {0, 0, 320, 240}, {{0, 0, 20, 20}, {290, 210, 310, 230}})},
         {{0, 0, 20, 20}, {290, 210, 320, 240}}, {{100, 100, 200, 150}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto boxes = frameDamage(c.last, c.now, kSurface);
        ASSERT_TRUE(boxes.has_value());
        for (const PixelBox& needed : c.needed)
            EXPECT_TRUE(covers(*boxes, needed));
        for (const PixelBox& spared : c.spared)
            for (const PixelBox& box : *boxes)
                EXPECT_TRUE(box.intersection(spared).empty());
        EXPECT_TRUE(tight(*boxes, c.needed));
        // Nothing changed must give an empty list, not a missing value, which would mean redrawing
        // everything.
        if (c.needed.empty()) {
            EXPECT_TRUE(boxes->empty());
        }
    }
}

TEST(FrameDamageTest, DamageThatCostsMoreThanTheWholeFrameDrawsTheWholeFrame)
{
    const DrawnStep background = step(1, kSurface);
    // A step over the whole surface changed: every pixel is damaged.
    EXPECT_FALSE(frameDamage(std::vector{background}, std::vector{step(2, kSurface)}, kSurface).has_value());
    // Many small changes, each box costing a draw call of every step over it, cost more than
    // drawing the few steps whole.
    std::vector<DrawnStep> last{background}, now{background};
    for (int i = 0; i < 40; ++i) {
        // Forty 2 x 2 steps spread over the surface: i = 7 gives {56, 29, 58, 31}, since 7 * 37 =
        // 259 and 259 % 230 = 29. Each comes back under a new key with the same box.
        last.push_back(step(100 + i, {i * 8, (i * 37) % 230, i * 8 + 2, (i * 37) % 230 + 2}));
        now.push_back(step(200 + i, last.back().box));
    }
    // A huge drawCost makes the many boxes cost more than the whole frame, giving no value; a zero
    // drawCost lets the boxes win.
    FrameDamageLimits costly;
    costly.drawCost = 1e6;
    EXPECT_FALSE(frameDamage(last, now, kSurface, costly).has_value());
    FrameDamageLimits free;
    free.drawCost = 0;
    EXPECT_TRUE(frameDamage(last, now, kSurface, free).has_value());
}

TEST(FrameDamageTest, BoxesNeverOverlapAndCoverEveryChangeOfARandomWalk)
{
    // A fixed seed replays the same walk on every run, so a failing round can be traced again.
    std::mt19937 random(20261215u);
    const auto coordinate = [&](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); };
    const auto someBox = [&] {
        const int x = coordinate(300), y = coordinate(220);
        // Boxes may run past the right and bottom edges, up to x 359 and y 279, which is why
        // changes are clipped to the surface before covers is asked.
        return PixelBox{x, y, x + 1 + coordinate(60), y + 1 + coordinate(60)};
    };
    std::vector<DrawnStep> last{step(1, kSurface)};
    for (int i = 0; i < 12; ++i)
        last.push_back(step(10 + i, someBox()));
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        std::vector<DrawnStep> now = last;
        // The bound is drawn afresh at each test of the condition, giving one to three
        // replacements; indices 1 to 12 leave the background step alone, and one step may be
        // replaced twice.
        for (int k = 0; k < 1 + coordinate(3); ++k)
            now[1 + static_cast<size_t>(coordinate(12))] = step(1000 + static_cast<uint64_t>(round * 10 + k), someBox());
        std::vector<PixelBox> changed;
        for (size_t i = 0; i < now.size(); ++i) {
            if (now[i] == last[i])
                continue;
            changed.push_back(last[i].box);
            changed.push_back(now[i].box);
        }
        // A zero drawCost keeps frameDamage from choosing the whole frame, so every round yields
        // boxes to check.
        FrameDamageLimits always;
        always.drawCost = 0;
        const auto boxes = frameDamage(last, now, kSurface, always);
        ASSERT_TRUE(boxes.has_value());
        EXPECT_FALSE(overlapping(*boxes));
        for (const PixelBox& box : changed)
            EXPECT_TRUE(covers(*boxes, box.intersection(kSurface)));
        EXPECT_TRUE(tight(*boxes, changed));
        EXPECT_LT(area(*boxes), 320 * 240);
        // The next round compares against this round's steps, so the changes build up into a walk.
        last = now;
    }
}

} // namespace
