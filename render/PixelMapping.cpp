#include "render/PixelMapping.h"

#include <algorithm>
#include <cmath>

namespace {

// How far from a pixel edge a computed corner may lie and still count as on it: far below what
// moves a sample, far above the rounding of single-precision matrices over a few thousand pixels.
constexpr double kEdgeTolerance = 1e-3;

bool onPixelEdge(double position)
{
    return std::fabs(position - std::round(position)) <= kEdgeTolerance;
}

bool near(double a, double b)
{
    return std::fabs(a - b) <= kEdgeTolerance;
}

} // namespace

PixelBox PixelBox::intersection(const PixelBox& other) const
{
    return {std::max(x1, other.x1), std::max(y1, other.y1), std::min(x2, other.x2), std::min(y2, other.y2)};
}

PixelMapping::PixelMapping(const float modelView[16], const float projection[16], const int viewport[4])
    : viewport_{viewport[0], viewport[1], viewport[0] + viewport[2], viewport[1] + viewport[3]}
{
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += double(projection[k * 4 + row]) * double(modelView[column * 4 + k]);
            matrix_[column * 4 + row] = sum;
        }
}

void PixelMapping::place(float x, float y, double& windowX, double& windowY) const
{
    const double clipX = matrix_[0] * x + matrix_[4] * y + matrix_[12];
    const double clipY = matrix_[1] * x + matrix_[5] * y + matrix_[13];
    const double clipW = matrix_[3] * x + matrix_[7] * y + matrix_[15];
    const double width = viewport_.x2 - viewport_.x1;
    const double height = viewport_.y2 - viewport_.y1;
    windowX = viewport_.x1 + (clipX / clipW + 1.0) * width / 2.0;
    windowY = viewport_.y1 + (clipY / clipW + 1.0) * height / 2.0;
}

std::optional<PixelBox> PixelMapping::wholePixelsOf(
    float x1, float y1, float x2, float y2, CentreOnEdge centres) const
{
    double ax = 0;
    double ay = 0;
    double bx = 0;
    double by = 0;
    double cx = 0;
    double cy = 0;
    double dx = 0;
    double dy = 0;
    place(x1, y1, ax, ay);
    place(x2, y1, bx, by);
    place(x1, y2, cx, cy);
    place(x2, y2, dx, dy);
    // Upright: the corners of one edge share their row or their column.
    const bool upright = (near(ax, cx) && near(bx, dx) && near(ay, by) && near(cy, dy)) ||
        (near(ax, bx) && near(cx, dx) && near(ay, cy) && near(by, dy));
    if (!upright)
        return std::nullopt;
    // The first pixel past an edge at this position, on either side of the shape: an edge between
    // pixels is that boundary itself; one through pixel centres draws the pixel when it is the low
    // edge and leaves it when it is the high one, which puts the boundary half a pixel lower.
    const auto boundary = [centres](double position) -> std::optional<double> {
        if (onPixelEdge(position))
            return position;
        if (centres == CentreOnEdge::TopLeftDrawn && onPixelEdge(position - 0.5))
            return position - 0.5;
        return std::nullopt;
    };
    for (const double position : {ax, ay, bx, by, cx, cy, dx, dy})
        if (!boundary(position))
            return std::nullopt;
    // Cut to the viewport before the positions become whole numbers, which a corner far outside
    // would not fit.
    const auto whole = [&boundary](double position, int first, int last) {
        return static_cast<int>(std::lround(std::clamp(*boundary(position), double(first), double(last))));
    };
    return PixelBox{whole(std::min(ax, dx), viewport_.x1, viewport_.x2),
                    whole(std::min(ay, dy), viewport_.y1, viewport_.y2),
                    whole(std::max(ax, dx), viewport_.x1, viewport_.x2),
                    whole(std::max(ay, dy), viewport_.y1, viewport_.y2)};
}

std::optional<PixelMapping::TexelPlane> PixelMapping::texelPlaneOf(const KHeldCorner* corners, int count) const
{
    if (count < 3)
        return std::nullopt;
    double x[3];
    double y[3];
    for (int i = 0; i < 3; ++i)
        place(corners[i].x, corners[i].y, x[i], y[i]);
    TexelPlane plane;
    plane.originX = x[0];
    plane.originY = y[0];
    plane.originU = corners[0].u;
    plane.originV = corners[0].v;
    plane.left = std::min({x[0], x[1], x[2]});
    plane.right = std::max({x[0], x[1], x[2]});
    plane.bottom = std::min({y[0], y[1], y[2]});
    plane.top = std::max({y[0], y[1], y[2]});
    // The texture position as an affine function of the window position, from the first three
    // corners.
    const double e1x = x[1] - x[0];
    const double e1y = y[1] - y[0];
    const double e2x = x[2] - x[0];
    const double e2y = y[2] - y[0];
    const double area = e1x * e2y - e2x * e1y;
    if (std::fabs(area) < kEdgeTolerance) {
        plane.degenerate = true;
        return plane;
    }
    const auto gradient = [&](double t0, double t1, double t2, double& alongX, double& alongY) {
        alongX = ((t1 - t0) * e2y - (t2 - t0) * e1y) / area;
        alongY = ((t2 - t0) * e1x - (t1 - t0) * e2x) / area;
    };
    gradient(corners[0].u, corners[1].u, corners[2].u, plane.uX, plane.uY);
    gradient(corners[0].v, corners[1].v, corners[2].v, plane.vX, plane.vY);
    for (int i = 3; i < count; ++i) {
        double cornerX = 0;
        double cornerY = 0;
        place(corners[i].x, corners[i].y, cornerX, cornerY);
        // A fourth corner off the first three's mapping is not one flat quad.
        if (std::fabs(plane.u(cornerX, cornerY) - corners[i].u) > kEdgeTolerance ||
            std::fabs(plane.v(cornerX, cornerY) - corners[i].v) > kEdgeTolerance)
            return std::nullopt;
        plane.left = std::min(plane.left, cornerX);
        plane.right = std::max(plane.right, cornerX);
        plane.bottom = std::min(plane.bottom, cornerY);
        plane.top = std::max(plane.top, cornerY);
    }
    return plane;
}

bool PixelMapping::TexelPlane::upright() const
{
    // Over a few thousand pixels a gradient this small moves no sample by a measurable part.
    constexpr double kFlat = 1e-7;
    return std::fabs(uY) <= kFlat && std::fabs(vX) <= kFlat;
}

bool PixelMapping::samplesBelow(const KHeldCorner* corners, int count, bool linear, float limitU, float limitV) const
{
    const std::optional<TexelPlane> plane = texelPlaneOf(corners, count);
    if (!plane)
        return false;
    if (plane->degenerate)
        return true; // no pixel centre inside
    if (!plane->upright())
        return false;
    // The pixel centres within the corners' bounds, an edge's own included whichever way the
    // rasterizer settles the tie; the samples inside the shape lie between those of the bounds.
    // Only those within the viewport are drawn: a picture that runs past the window's edge (a
    // background moved up and down) samples nothing beyond what the window shows.
    const double firstColumn = std::max(std::ceil(plane->left - 0.5 - kEdgeTolerance), double(viewport_.x1)) + 0.5;
    const double lastColumn = std::min(std::floor(plane->right - 0.5 + kEdgeTolerance), double(viewport_.x2 - 1)) + 0.5;
    const double firstRow = std::max(std::ceil(plane->bottom - 0.5 - kEdgeTolerance), double(viewport_.y1)) + 0.5;
    const double lastRow = std::min(std::floor(plane->top - 0.5 + kEdgeTolerance), double(viewport_.y2 - 1)) + 0.5;
    if (firstColumn > lastColumn || firstRow > lastRow)
        return true;
    const double highestU = std::max(plane->u(firstColumn, plane->originY), plane->u(lastColumn, plane->originY));
    const double highestV = std::max(plane->v(plane->originX, firstRow), plane->v(plane->originX, lastRow));
    // A linear sample at t reads the texels around t - 0.5 and t + 0.5, the upper one with the
    // weight t - 0.5 - floor(t - 0.5); the nearest sample reads the texel floor(t).
    const double margin = linear ? 0.5 - kEdgeTolerance : kEdgeTolerance;
    return highestU <= limitU - margin && highestV <= limitV - margin;
}

std::optional<PixelMapping::UprightQuad> PixelMapping::uprightQuad(const KHeldCorner (&strip)[4]) const
{
    // No axis turned, no perspective: each surface axis follows one drawing axis alone.
    if (matrix_[1] != 0.0 || matrix_[4] != 0.0 || matrix_[3] != 0.0 || matrix_[7] != 0.0 || matrix_[0] == 0.0 ||
        matrix_[5] == 0.0)
        return std::nullopt;
    const std::optional<TexelPlane> plane = texelPlaneOf(strip, 4);
    if (!plane || plane->degenerate || !plane->upright())
        return std::nullopt;
    UprightQuad quad;
    quad.left = plane->left;
    quad.right = plane->right;
    quad.bottom = plane->bottom;
    quad.top = plane->top;
    quad.uX = plane->uX;
    quad.u0 = plane->originU - plane->originX * plane->uX;
    quad.vY = plane->vY;
    quad.v0 = plane->originV - plane->originY * plane->vY;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    place(0.0f, 0.0f, x0, y0);
    place(1.0f, 1.0f, x1, y1);
    quad.drawXPerColumn = 1.0 / (x1 - x0);
    quad.drawX0 = -x0 * quad.drawXPerColumn;
    quad.drawYPerRow = 1.0 / (y1 - y0);
    quad.drawY0 = -y0 * quad.drawYPerRow;
    return quad;
}

bool PixelMapping::samplesTexelCentres(const KHeldCorner* corners, int count) const
{
    const std::optional<TexelPlane> plane = texelPlaneOf(corners, count);
    if (!plane || plane->degenerate || !plane->upright())
        return false;
    // One texel a pixel, to within a part of a texel that no sample across the shape notices.
    const double span = std::max(plane->right - plane->left, plane->top - plane->bottom);
    const auto oneTexelAPixel = [span](double gradient) {
        return std::fabs(std::fabs(gradient) - 1.0) * span <= kEdgeTolerance;
    };
    if (!oneTexelAPixel(plane->uX) || !oneTexelAPixel(plane->vY))
        return false;
    // With one texel a pixel, one pixel centre on a texel's centre puts every one there.
    const double column = std::floor(plane->left) + 0.5;
    const double row = std::floor(plane->bottom) + 0.5;
    const auto onCentre = [](double t) { return std::fabs(t - 0.5 - std::round(t - 0.5)) <= kEdgeTolerance; };
    return onCentre(plane->u(column, plane->originY)) && onCentre(plane->v(plane->originX, row));
}
