/*
 * Fills a polygon by walking its rows from top to bottom while keeping a list of the edges that
 * cross the current row's centre line. Scan sorts the corner indices by y and takes in each corner
 * once a row centre reaches it. UpdateEdge then drops the edge that ends at that corner and,
 * through AddEdge, lists the edge that starts there; both read the corners and offsets that Scan
 * stored first. The crossings, sorted by x, are paired left to right into spans, and every edge
 * then steps by its slope to the next row.
 */
#include "gfx/PolygonScanner.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Zuvo {

const std::vector<PolygonSpan>& PolygonScanner::Scan(const IntPoint* corners, int count, float translateX,
                                                     float translateY, const Rect& clip)
{
    spans_.clear();
    active_.clear();
    if (!corners || count < 1)
        return spans_;
    corners_ = corners;
    count_ = count;
    translateX_ = translateX;
    translateY_ = translateY;
    order_.resize(count);
    std::iota(order_.begin(), order_.end(), 0);
    std::sort(order_.begin(), order_.end(), [corners](int a, int b) { return corners[a].y < corners[b].y; });

    const double lowest = corners[order_.front()].y + translateY_;
    const double highest = corners[order_.back()].y + translateY_;
    // These are the first and last rows whose pixel centres lie inside the corners' range,
    // narrowed to the clip. For example, corners at y 2.3 and 5.0 give rows 2 to 4, whose centres
    // are 2.5 to 4.5.
    const int first = std::max<double>(clip.y, std::ceil(lowest - 0.5));
    const int last = std::min<double>(double(clip.y) + clip.height - 1, std::floor(highest - 0.5));
    const int clipRight = clip.x + clip.width - 1;
    int next = 0;
    for (int row = first; row <= last; ++row) {
        while (next < count && corners[order_[next]].y + translateY_ <= row + 0.5) {
            const int v = order_[next++];
            const int predecessor = v == 0 ? count - 1 : v - 1;
            const int successor = v == count - 1 ? 0 : v + 1;
            // Corner v touches two edges: edge predecessor ends at v and edge v starts there.
            UpdateEdge(predecessor, corners[predecessor], row);
            UpdateEdge(v, corners[successor], row);
        }
        std::sort(active_.begin(), active_.end(), [](const ActiveEdge& a, const ActiveEdge& b) { return a.x < b.x; });
        for (size_t i = 0; i + 1 < active_.size(); i += 2) {
            const int left = std::max<double>(clip.x, std::ceil(active_[i].x - 0.5));
            // A pixel is kept when its centre lies in the range [left crossing, right crossing).
            // Crossings at 2.0 and 5.0 give x 2 to 4, so the length is 3.
            const int right = std::min<double>(clipRight, std::floor(active_[i + 1].x - 0.5));
            if (left <= right && spans_.size() < kMaxSpans)
                spans_.push_back(PolygonSpan{row, left, right - left + 1});
        }
        // Every edge moves on, paired or not, so that each stays at its crossing with the next row.
        for (ActiveEdge& edge : active_)
            edge.x += edge.dxPerRow;
    }
    return spans_;
}

void PolygonScanner::UpdateEdge(int edge, const IntPoint& other, int row)
{
    const double otherY = other.y + translateY_;
    // An edge whose other corner lies between this row's centre and the one above crosses no
    // centre line, so it is neither dropped nor added.
    if (otherY <= row - 0.5) {
        const auto found = std::find_if(active_.begin(), active_.end(), [edge](const ActiveEdge& e) { return e.edge == edge; });
        if (found != active_.end())
            active_.erase(found);
    } else if (otherY > row + 0.5) {
        AddEdge(edge, row);
    }
}

void PolygonScanner::AddEdge(int edge, int row)
{
    const IntPoint& a = corners_[edge];
    const IntPoint& b = corners_[edge == count_ - 1 ? 0 : edge + 1];
    const IntPoint& top = a.y < b.y ? a : b;
    const IntPoint& bottom = a.y < b.y ? b : a;
    // The division by zero cannot happen here: an edge is added only when its corners lie on
    // opposite sides of a row centre, so their y values differ.
    const double dx = double(bottom.x - top.x) / double(bottom.y - top.y);
    // This is the edge's x at the row centre, so an edge that starts above a clipped first row
    // still enters with the correct x.
    const double x = ((row + 0.5) - top.y - translateY_) * dx + top.x + translateX_;
    active_.push_back(ActiveEdge{x, dx, edge});
}

} // namespace Zuvo
