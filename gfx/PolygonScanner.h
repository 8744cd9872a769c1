#pragma once
// Turns a polygon with integer corners into the horizontal runs of pixels it fills: a pixel is in
// when its centre lies between the left and right crossings of an inside interval of its row (the
// even-odd rule), within a clip rectangle.

#include "gfx/IntPoint.h"
#include "gfx/Rect.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Zuvo {

struct PolygonSpan {
    int32_t y = 0;
    int32_t x = 0;
    int32_t length = 0;

    friend bool operator==(const PolygonSpan&, const PolygonSpan&) = default;
};

class PolygonScanner {
public:
    // Spans past this many are dropped.
    static constexpr size_t kMaxSpans = 8192;

    // The spans of the polygon moved by (translateX, translateY), top row first; valid until the
    // next scan.
    const std::vector<PolygonSpan>& Scan(const IntPoint* corners, int count, float translateX, float translateY,
                                         const Rect& clip);

private:
    struct ActiveEdge {
        double x;         // crossing with the centre line of the current row
        double dxPerRow;
        int edge;         // edge k joins corner k and the next corner
    };

    void UpdateEdge(int edge, const IntPoint& other, int row);
    void AddEdge(int edge, int row);

    const IntPoint* corners_ = nullptr;
    int count_ = 0;
    double translateX_ = 0;
    double translateY_ = 0;
    std::vector<int> order_;
    std::vector<ActiveEdge> active_;
    std::vector<PolygonSpan> spans_;
};

} // namespace Zuvo
