#include "render/gl/GLTransparentCells.h"

#include <algorithm>
#include <cmath>

namespace {

// Below this many texels a texture's draws cost too little for their cells to matter.
constexpr int kWorthTexels = 256 * 256;
// Leaving cells out pays once at least this part of the cells a draw covers is transparent.
constexpr int kWorthPart = 4;
// The most cells one draw is cut into, within what the held draws take at once.
constexpr int kMostCells = 1024;
constexpr float kSameTolerance = 1e-3f;

bool same(float a, float b)
{
    return std::fabs(a - b) <= kSameTolerance;
}

bool transparentTexels(const uint32_t* texels, int width, int x1, int y1, int x2, int y2)
{
    for (int y = y1; y < y2; ++y) {
        const uint32_t* line = texels + static_cast<size_t>(y) * width;
        for (int x = x1; x < x2; ++x)
            if ((line[x] & 0xff000000u) != 0)
                return false;
    }
    return true;
}

// The cells a range of texels [low, high] touches, cut to count.
void cellsOf(float low, float high, int count, int& first, int& last)
{
    first = std::max(0, static_cast<int>(std::floor(low / GLTransparentCells::kCell)));
    last = std::min(count - 1, static_cast<int>(std::ceil(high / GLTransparentCells::kCell)) - 1);
}

} // namespace

GLTransparentCells GLTransparentCells::of(const uint32_t* texels, int width, int height)
{
    GLTransparentCells cells;
    if (width <= 0 || height <= 0 || width * height < kWorthTexels)
        return cells;
    cells.columns_ = (width + kCell - 1) / kCell;
    cells.rows_ = (height + kCell - 1) / kCell;
    cells.transparent_.assign(static_cast<size_t>(cells.columns_) * cells.rows_, 0);
    bool any = false;
    for (int row = 0; row < cells.rows_; ++row)
        for (int column = 0; column < cells.columns_; ++column) {
            // The cell and one texel around it, which its edge samples read too.
            const int x1 = std::max(0, column * kCell - 1);
            const int y1 = std::max(0, row * kCell - 1);
            const int x2 = std::min(width, (column + 1) * kCell + 1);
            const int y2 = std::min(height, (row + 1) * kCell + 1);
            const bool clear = transparentTexels(texels, width, x1, y1, x2, y2);
            cells.transparent_[static_cast<size_t>(row) * cells.columns_ + column] = clear;
            any = any || clear;
        }
    if (!any)
        return {};
    return cells;
}

bool GLTransparentCells::coveredParts(const KHeldCorner (&strip)[4], std::vector<KHeldCorner>& triangles) const
{
    if (empty())
        return false;
    const KHeldCorner& c0 = strip[0];
    const KHeldCorner& c1 = strip[1];
    const KHeldCorner& c2 = strip[2];
    const KHeldCorner& c3 = strip[3];
    // One affine mapping: the fourth corner closes the parallelogram of the other three.
    if (!same(c3.x, c1.x + c2.x - c0.x) || !same(c3.y, c1.y + c2.y - c0.y) || !same(c3.u, c1.u + c2.u - c0.u) ||
        !same(c3.v, c1.v + c2.v - c0.v))
        return false;
    // u along the first edge and v along the second: an upright rectangle of texels.
    if (c1.v != c0.v || c2.u != c0.u || c1.u == c0.u || c2.v == c0.v)
        return false;
    const float lowU = std::min(c0.u, c1.u);
    const float highU = std::max(c0.u, c1.u);
    const float lowV = std::min(c0.v, c2.v);
    const float highV = std::max(c0.v, c2.v);
    if (lowU < 0.0f || lowV < 0.0f || highU > static_cast<float>(columns_ * kCell) ||
        highV > static_cast<float>(rows_ * kCell))
        return false;
    int firstColumn = 0;
    int lastColumn = 0;
    int firstRow = 0;
    int lastRow = 0;
    cellsOf(lowU, highU, columns_, firstColumn, lastColumn);
    cellsOf(lowV, highV, rows_, firstRow, lastRow);
    int covered = 0;
    int clear = 0;
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column) {
            ++covered;
            clear += transparent(column, row) ? 1 : 0;
        }
    if (clear * kWorthPart < covered || covered - clear > kMostCells)
        return false;
    // Every vertex comes from its grid line's u and v through the same arithmetic, so that cells
    // side by side share their edges exactly: no pixel between them is left out or drawn twice.
    const float spanU = c1.u - c0.u;
    const float spanV = c2.v - c0.v;
    const auto corner = [&](float u, float v) {
        const float s = (u - c0.u) / spanU;
        const float t = (v - c0.v) / spanV;
        return KHeldCorner{c0.x + s * (c1.x - c0.x) + t * (c2.x - c0.x), c0.y + s * (c1.y - c0.y) + t * (c2.y - c0.y),
            u, v};
    };
    // The grid lines between the quad's own edges, in the quad's direction, so that each cell's
    // corners keep the quad's order and turning sense.
    const auto line = [](float from, float to, int cell) {
        const float edge = static_cast<float>(cell * kCell);
        return std::clamp(edge, std::min(from, to), std::max(from, to));
    };
    triangles.clear();
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (transparent(column, row))
                continue;
            float u1 = line(c0.u, c1.u, column);
            float u2 = line(c0.u, c1.u, column + 1);
            float v1 = line(c0.v, c2.v, row);
            float v2 = line(c0.v, c2.v, row + 1);
            if (spanU < 0.0f)
                std::swap(u1, u2);
            if (spanV < 0.0f)
                std::swap(v1, v2);
            const size_t at = triangles.size();
            triangles.resize(at + 6);
            writeStripTriangles(&triangles[at], corner(u1, v1), corner(u2, v1), corner(u1, v2), corner(u2, v2));
        }
    return true;
}
