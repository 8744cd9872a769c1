#include "render/SampleLimitSplit.h"

#include <cmath>

namespace {

// Exact at both ends, so that a part's corner on the rectangle's edge or corner is the rectangle's
// own value.
float lerpExactAtEnds(float a, float b, double k)
{
    if (k <= 0.0)
        return a;
    if (k >= 1.0)
        return b;
    return static_cast<float>(a + (static_cast<double>(b) - a) * k);
}

struct ShareBelow {
    // The share of the side, from its first corner, that samples below the limit: [low, high].
    double low = 0.0;
    double high = 1.0;
};

// Along one side of the rectangle (window positions p0 to p1 on the axis it runs along, texel
// positions t0 to t1): the share whose pixel centres sample below the limit, cut at a pixel edge;
// none when no pixel centre does.
std::optional<ShareBelow> shareBelow(double p0, double p1, double t0, double t1, float limit, bool linear)
{
    ShareBelow side;
    // A linear sample reads half a texel beyond its position.
    const double margin = linear ? 0.5 : 0.0;
    if (!std::isfinite(limit))
        return side;
    if (t0 == t1)
        return t0 <= limit - margin ? std::optional<ShareBelow>(side) : std::nullopt;
    if (p0 == p1)
        return std::nullopt;
    // The window position where the sample reaches the limit.
    const double reach = p0 + (static_cast<double>(limit) - margin - t0) / (t1 - t0) * (p1 - p0);
    // The side of the reach where the texel position is lower.
    const bool lowerBefore = (t1 > t0) == (p1 > p0);
    // The pixel edge past the last pixel centre on that side.
    const double edge = lowerBefore ? std::floor(reach - 0.5) + 1.0 : std::ceil(reach - 0.5);
    const double k = (edge - p0) / (p1 - p0);
    if (t1 > t0)
        side.high = k;
    else
        side.low = k;
    if (side.high <= side.low)
        return std::nullopt;
    side.low = std::fmax(side.low, 0.0);
    side.high = std::fmin(side.high, 1.0);
    return side;
}

} // namespace

std::optional<SampleLimitSplit> splitAtSampleLimit(const KStripCorners& strip, const PixelMapping& mapping,
    bool linear, float limitU, float limitV, double minimumPixels)
{
    const KHeldCorner& a = strip[0];
    const KHeldCorner& b = strip[1];
    const KHeldCorner& c = strip[2];
    const KHeldCorner& d = strip[3];
    // Sides a-b and a-c run along the axes in drawing positions and texels alike, and d closes them.
    const auto rectangle = [&](float KHeldCorner::*first, float KHeldCorner::*second) {
        if (a.*second == b.*second && a.*first == c.*first)
            return d.*first == b.*first && d.*second == c.*second;
        if (a.*first == b.*first && a.*second == c.*second)
            return d.*first == c.*first && d.*second == b.*second;
        return false;
    };
    if (!rectangle(&KHeldCorner::x, &KHeldCorner::y) || !rectangle(&KHeldCorner::u, &KHeldCorner::v))
        return std::nullopt;
    double ax = 0, ay = 0, bx = 0, by = 0, cx = 0, cy = 0;
    mapping.place(a.x, a.y, ax, ay);
    mapping.place(b.x, b.y, bx, by);
    mapping.place(c.x, c.y, cx, cy);
    // Each side runs along one window axis (an upright rectangle on the window too).
    const bool abAlongX = std::fabs(ay - by) < 1e-9;
    const bool acAlongY = std::fabs(ax - cx) < 1e-9;
    const bool abAlongY = std::fabs(ax - bx) < 1e-9;
    const bool acAlongX = std::fabs(ay - cy) < 1e-9;
    if (!(abAlongX && acAlongY) && !(abAlongY && acAlongX))
        return std::nullopt;
    const double abFrom = abAlongX ? ax : ay;
    const double abTo = abAlongX ? bx : by;
    const double acFrom = abAlongX ? ay : ax;
    const double acTo = abAlongX ? cy : cx;
    // The texel position that changes along each side, and its limit.
    const bool uAlongAb = a.u != b.u || a.v == b.v;
    const std::optional<ShareBelow> alongAb = uAlongAb ? shareBelow(abFrom, abTo, a.u, b.u, limitU, linear)
                                                 : shareBelow(abFrom, abTo, a.v, b.v, limitV, linear);
    const std::optional<ShareBelow> alongAc = uAlongAb ? shareBelow(acFrom, acTo, a.v, c.v, limitV, linear)
                                                 : shareBelow(acFrom, acTo, a.u, c.u, limitU, linear);
    if (!alongAb || !alongAc)
        return std::nullopt;
    const double insidePixels = std::fabs(abTo - abFrom) * (alongAb->high - alongAb->low) *
        std::fabs(acTo - acFrom) * (alongAc->high - alongAc->low);
    if (insidePixels < minimumPixels)
        return std::nullopt;
    // The point at shares s along a-b and t along a-c; each coordinate follows one side alone.
    const auto at = [&](double s, double t) {
        const auto coordinate = [&](float KHeldCorner::*field) {
            const float alongB = lerpExactAtEnds(a.*field, b.*field, s);
            return a.*field == b.*field ? lerpExactAtEnds(a.*field, c.*field, t) : alongB;
        };
        return KHeldCorner{coordinate(&KHeldCorner::x), coordinate(&KHeldCorner::y), coordinate(&KHeldCorner::u),
                           coordinate(&KHeldCorner::v)};
    };
    const auto part = [&](double s0, double s1, double t0, double t1) {
        return KStripCorners{at(s0, t0), at(s1, t0), at(s0, t1), at(s1, t1)};
    };
    SampleLimitSplit split;
    const ShareBelow& s = *alongAb;
    const ShareBelow& t = *alongAc;
    split.inside = part(s.low, s.high, t.low, t.high);
    // The parts beside the inside across the whole a-c side, then those above and below it within
    // its own a-b share.
    if (s.low > 0.0)
        split.rest.push_back(part(0.0, s.low, 0.0, 1.0));
    if (s.high < 1.0)
        split.rest.push_back(part(s.high, 1.0, 0.0, 1.0));
    if (t.low > 0.0)
        split.rest.push_back(part(s.low, s.high, 0.0, t.low));
    if (t.high < 1.0)
        split.rest.push_back(part(s.low, s.high, t.high, 1.0));
    if (!mapping.samplesBelow(split.inside.data(), 4, linear, limitU, limitV))
        return std::nullopt;
    return split;
}
