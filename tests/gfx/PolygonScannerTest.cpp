#include "gfx/PolygonScanner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

using namespace Zuvo;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

const Rect kWide{-1000, -1000, 3000, 3000};

std::vector<PolygonSpan> Scan(const std::vector<IntPoint>& corners, float tx = 0, float ty = 0,
                              const Rect& clip = kWide)
{
    PolygonScanner scanner;
    return scanner.Scan(corners.data(), static_cast<int>(corners.size()), tx, ty, clip);
}

TEST(PolygonScanner, TriangleFillsThePixelsWhoseCentresLieInside)
{
    // Row r is crossed by the hypotenuse at x = 9.5 - r: floor(x - 0.5) is its last pixel.
    std::vector<PolygonSpan> expected;
    for (int row = 0; row < 10; ++row)
        expected.push_back(PolygonSpan{row, 0, 10 - row});
    EXPECT_THAT(Scan({{0, 0}, {10, 0}, {0, 10}}), ElementsAreArray(expected));
}

TEST(PolygonScanner, EdgesOnPixelBordersLeaveTheirPixelsOut)
{
    EXPECT_THAT(Scan({{0, 0}, {4, 0}, {4, 4}, {0, 4}}),
                ElementsAre(PolygonSpan{0, 0, 4}, PolygonSpan{1, 0, 4}, PolygonSpan{2, 0, 4}, PolygonSpan{3, 0, 4}));
    // The same square the other way round fills the same pixels.
    EXPECT_THAT(Scan({{0, 4}, {4, 4}, {4, 0}, {0, 0}}), ElementsAreArray(Scan({{0, 0}, {4, 0}, {4, 4}, {0, 4}})));
}

TEST(PolygonScanner, TranslationMovesTheSpans)
{
    EXPECT_THAT(Scan({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 5, 7),
                ElementsAre(PolygonSpan{7, 5, 4}, PolygonSpan{8, 5, 4}, PolygonSpan{9, 5, 4}, PolygonSpan{10, 5, 4}));
    // Moved by half a pixel, the left and right edges run through pixel centres, which count as
    // inside; the top edge does too, the bottom one does not.
    EXPECT_THAT(Scan({{0, 0}, {4, 0}, {4, 2}, {0, 2}}, 0.5f, 0.5f),
                ElementsAre(PolygonSpan{0, 0, 5}, PolygonSpan{1, 0, 5}));
}

// Every pixel whose centre has an odd number of edge crossings to its left, the even-odd rule as a
// plain point-in-polygon test; the shapes are chosen so that no edge runs through a centre.
std::vector<PolygonSpan> ReferenceSpans(const std::vector<IntPoint>& corners, int size)
{
    std::vector<PolygonSpan> spans;
    for (int row = 0; row < size; ++row) {
        const double cy = row + 0.5;
        int start = -1;
        for (int column = 0; column <= size; ++column) {
            const double cx = column + 0.5;
            bool inside = false;
            for (size_t k = 0; k < corners.size(); ++k) {
                const IntPoint& a = corners[k];
                const IntPoint& b = corners[(k + 1) % corners.size()];
                if ((a.y <= cy) != (b.y <= cy) && a.x + (cy - a.y) * (b.x - a.x) / double(b.y - a.y) < cx)
                    inside = !inside;
            }
            if (inside && start < 0)
                start = column;
            if (!inside && start >= 0) {
                spans.push_back(PolygonSpan{row, start, column - start});
                start = -1;
            }
        }
    }
    return spans;
}

std::set<std::pair<int, int>> Pixels(const std::vector<PolygonSpan>& spans)
{
    std::set<std::pair<int, int>> pixels;
    for (const PolygonSpan& span : spans)
        for (int x = span.x; x < span.x + span.length; ++x)
            pixels.emplace(x, span.y);
    return pixels;
}

TEST(PolygonScanner, SelfCrossingShapesFillByTheEvenOddRule)
{
    const struct {
        const char* name;
        std::vector<IntPoint> corners;
    } shapes[] = {
        {"bow tie", {{0, 0}, {17, 16}, {17, 0}, {0, 16}}},
        {"star", {{20, 0}, {32, 39}, {0, 15}, {40, 15}, {8, 39}}},
        // The bridge to the hole is drawn twice and cancels out.
        {"square with a hole", {{0, 0}, {30, 0}, {30, 30}, {0, 30}, {0, 0}, {10, 11}, {10, 21}, {21, 21}, {21, 11}, {10, 11}}},
    };
    for (const auto& shape : shapes) {
        const std::set<std::pair<int, int>> reference = Pixels(ReferenceSpans(shape.corners, 45));
        ASSERT_GT(reference.size(), 100u) << shape.name;
        EXPECT_EQ(Pixels(Scan(shape.corners)), reference) << shape.name;
    }
    // The star's centre is covered twice and stays empty; its arms are filled.
    const std::set<std::pair<int, int>> star = Pixels(Scan(shapes[1].corners));
    EXPECT_FALSE(star.contains({20, 22}));
    EXPECT_TRUE(star.contains({20, 8}));
    EXPECT_TRUE(star.contains({5, 16}));
    const std::set<std::pair<int, int>> ring = Pixels(Scan(shapes[2].corners));
    EXPECT_FALSE(ring.contains({15, 15}));
    EXPECT_TRUE(ring.contains({5, 15}));
}

TEST(PolygonScanner, SpansAreCutToTheClip)
{
    // Reaching left of the clip, the spans start at its left edge; below it, they stop at its last row.
    EXPECT_THAT(Scan({{-5, 0}, {4, 0}, {4, 20}, {-5, 20}}, 0, 0, Rect{0, 0, 10, 3}),
                ElementsAre(PolygonSpan{0, 0, 4}, PolygonSpan{1, 0, 4}, PolygonSpan{2, 0, 4}));
    // Above the clip: the first row is the clip's, with the edges already at that row.
    EXPECT_THAT(Scan({{0, 0}, {10, 0}, {0, 10}}, 0, 0, Rect{0, 8, 10, 10}),
                ElementsAre(PolygonSpan{8, 0, 2}, PolygonSpan{9, 0, 1}));
    EXPECT_THAT(Scan({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 0, 0, Rect{0, 0, 0, 0}), ElementsAre());
}

TEST(PolygonScanner, DegenerateInputFillsNothing)
{
    EXPECT_THAT(Scan({}), ElementsAre());
    EXPECT_THAT(Scan({{3, 3}}), ElementsAre());
    EXPECT_THAT(Scan({{0, 0}, {9, 0}, {4, 0}}), ElementsAre()); // all on one row
}

TEST(PolygonScanner, SpansPastTheLimitAreDropped)
{
    const std::vector<PolygonSpan> spans = Scan({{0, 0}, {1, 0}, {1, 9000}, {0, 9000}}, 0, 0, Rect{0, 0, 10, 10000});
    ASSERT_EQ(spans.size(), PolygonScanner::kMaxSpans);
    EXPECT_EQ(spans.back(), (PolygonSpan{8191, 0, 1}));
}

} // namespace
