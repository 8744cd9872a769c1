#include "render/gl/GLTextureCells.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

namespace {

// Below this many texels a texture's draws cost too little for their cells to matter.
constexpr int kWorthTexels = 256 * 256;
// Cutting a quad pays once at least this part of the pixels it covers is left out or drawn flat, and
// what it saves is at least this part of a screen fill of the viewport: the cut's boxes and flat
// values are draws of their own, which only a frame made clearly cheaper pays for (small pictures
// cut apart made frames no cheaper, with up to twice the draws). A pixel left out saves its whole
// draw; one drawn flat saves the sample, about half of it. A box costs the rasterizer its own pixels
// and little more, however many there are: the rocking ship's background, cut into 13 boxes, made its
// frame cheaper by what this count says, and split into 26 or 52 boxes, no dearer (0.01 of a fill).
constexpr long kWorthPartOfQuad = 4;
constexpr long kWorthPartOfViewport = 8;
// The most flat rectangles one draw is cut into, within what the held draws take at once.
constexpr size_t kMostRectangles = 1024;
// The most boxes one draw is drawn whole within: each is a draw call of its own.
constexpr size_t kMostBoxes = 16;
// How far past its edge a pixel centre may lie and still count as the quad's, whichever way the
// device settles it: the parts there end on the quad's own edge, which settles it as the quad does.
constexpr double kEdgeTolerance = 1e-3;

// A stretch of surface columns (or rows), first to end - 1, whose pixel centres sample one cell
// column (or row).
struct Span {
    int cell = 0;
    int first = 0;
    int end = 0;
};

// The spans of the pixels whose centres lie between low and high (surface positions), within the
// viewport's first to end - 1, in surface order; t gives a centre's texture position, which is kept
// within the quad's own from lowT to highT.
template <typename Position>
void spansOf(double low, double high, int first, int end, int cells, double lowT, double highT, Position t,
    std::vector<Span>& spans)
{
    spans.clear();
    // Kept within the viewport before they become whole numbers, which a far corner would not fit.
    const int from = static_cast<int>(std::clamp(std::ceil(low - 0.5 - kEdgeTolerance), double(first), double(end)));
    const int to = static_cast<int>(std::clamp(std::floor(high - 0.5 + kEdgeTolerance), double(first) - 1, double(end) - 1));
    for (int pixel = from; pixel <= to; ++pixel) {
        const double position = std::clamp(t(pixel + 0.5), lowT, std::max(lowT, highT - kEdgeTolerance));
        const int cell = std::clamp(static_cast<int>(std::floor(position / GLTextureCells::kCell)), 0, cells - 1);
        if (!spans.empty() && spans.back().cell == cell)
            spans.back().end = pixel + 1;
        else
            spans.push_back({cell, pixel, pixel + 1});
    }
}

// Whether every texel of the block has alpha 0, and whether all are the first one.
void readBlock(const uint32_t* texels, int width, int x1, int y1, int x2, int y2, bool& transparent, bool& uniform)
{
    const uint32_t first = texels[static_cast<size_t>(y1) * width + x1];
    transparent = true;
    uniform = true;
    for (int y = y1; y < y2 && (transparent || uniform); ++y) {
        const uint32_t* line = texels + static_cast<size_t>(y) * width;
        for (int x = x1; x < x2; ++x) {
            transparent = transparent && (line[x] & 0xff000000u) == 0;
            uniform = uniform && line[x] == first;
        }
    }
}

} // namespace

void GLTextureCells::Parts::clear()
{
    sampled.clear();
    for (size_t i = 0; i < flatCount; ++i)
        flat[i].triangles.clear();
    flatCount = 0;
}

GLTextureCells GLTextureCells::of(const uint32_t* texels, int width, int height)
{
    GLTextureCells cells;
    if (width <= 0 || height <= 0 || width * height < kWorthTexels)
        return cells;
    cells.columns_ = (width + kCell - 1) / kCell;
    cells.rows_ = (height + kCell - 1) / kCell;
    cells.cells_.assign(static_cast<size_t>(cells.columns_) * cells.rows_, Cell());
    bool any = false;
    for (int row = 0; row < cells.rows_; ++row)
        for (int column = 0; column < cells.columns_; ++column) {
            // The cell and one texel around it, which its edge samples read too.
            const int x1 = std::max(0, column * kCell - 1);
            const int y1 = std::max(0, row * kCell - 1);
            const int x2 = std::min(width, (column + 1) * kCell + 1);
            const int y2 = std::min(height, (row + 1) * kCell + 1);
            Cell& cell = cells.cells_[static_cast<size_t>(row) * cells.columns_ + column];
            readBlock(texels, width, x1, y1, x2, y2, cell.transparent, cell.uniform);
            cell.texel = cell.uniform ? texels[static_cast<size_t>(y1) * width + x1] : 0u;
            any = any || cell.transparent || cell.uniform;
        }
    if (!any)
        return {};
    return cells;
}

std::vector<KHeldCorner>* GLTextureCells::flatList(Parts& parts, uint32_t texel)
{
    for (size_t i = 0; i < parts.flatCount; ++i)
        if (parts.flat[i].texel == texel)
            return &parts.flat[i].triangles;
    if (parts.flatCount == kMostValues)
        return nullptr;
    if (parts.flat.size() == parts.flatCount)
        parts.flat.emplace_back();
    Parts::Flat& opened = parts.flat[parts.flatCount++];
    opened.texel = texel;
    return &opened.triangles;
}

bool GLTextureCells::coveredParts(
    const KHeldCorner (&strip)[4], const PixelMapping& mapping, Uses uses, Parts& parts, long pictureSaving) const
{
    long saved = 0;
    if (!cut(strip, mapping, uses, parts, saved))
        return false;
    const PixelBox& viewport = mapping.viewport();
    const long viewportPixels = static_cast<long>(viewport.x2 - viewport.x1) * (viewport.y2 - viewport.y1);
    if (std::max(saved, pictureSaving) * kWorthPartOfViewport < 2 * viewportPixels) {
        parts.clear();
        return false;
    }
    return true;
}

long GLTextureCells::saving(const KHeldCorner (&strip)[4], const PixelMapping& mapping, Uses uses) const
{
    static Parts scratch;
    long saved = 0;
    return cut(strip, mapping, uses, scratch, saved) ? saved : 0;
}

bool GLTextureCells::cut(
    const KHeldCorner (&strip)[4], const PixelMapping& mapping, Uses uses, Parts& parts, long& saved) const
{
    if (empty() || (!uses.leaveTransparentOut && !uses.drawUniformFlat))
        return false;
    const KHeldCorner& c0 = strip[0];
    const KHeldCorner& c1 = strip[1];
    const KHeldCorner& c2 = strip[2];
    // u along the first edge and v along the second, within the cells.
    if (c1.v != c0.v || c2.u != c0.u || c1.u == c0.u || c2.v == c0.v)
        return false;
    const double lowU = std::min(c0.u, c1.u);
    const double highU = std::max(c0.u, c1.u);
    const double lowV = std::min(c0.v, c2.v);
    const double highV = std::max(c0.v, c2.v);
    if (lowU < 0.0 || lowV < 0.0 || highU > columns_ * kCell || highV > rows_ * kCell)
        return false;
    const std::optional<PixelMapping::UprightQuad> quad = mapping.uprightQuad(strip);
    if (!quad)
        return false;
    const PixelBox& viewport = mapping.viewport();
    static std::vector<Span> columnSpans;
    static std::vector<Span> rowSpans;
    spansOf(quad->left, quad->right, viewport.x1, viewport.x2, columns_, lowU, highU,
        [&](double x) { return quad->u(x); }, columnSpans);
    spansOf(quad->bottom, quad->top, viewport.y1, viewport.y2, rows_, lowV, highV,
        [&](double y) { return quad->v(y); }, rowSpans);
    if (columnSpans.empty() || rowSpans.empty())
        return false;

    const auto leftOut = [&](const Cell& c) { return uses.leaveTransparentOut && c.transparent; };
    // The flat parts of the cell's value, or none: the values drawn flat are the first few met. The
    // count below opens every list, so that none moves while the parts are built.
    const auto flatOf = [&](const Cell& c) {
        return uses.drawUniformFlat && c.uniform && !leftOut(c) ? flatList(parts, c.texel) : nullptr;
    };
    parts.clear();
    long covered = 0;
    long apart = 0;
    saved = 0;
    for (const Span& row : rowSpans)
        for (const Span& column : columnSpans) {
            const long pixels = static_cast<long>(row.end - row.first) * (column.end - column.first);
            const Cell& c = cell(column.cell, row.cell);
            const bool out = leftOut(c);
            const bool flat = !out && flatOf(c);
            covered += pixels;
            apart += out || flat ? pixels : 0;
            saved += out ? 2 * pixels : flat ? pixels : 0;
        }
    if (apart * kWorthPartOfQuad < covered) {
        parts.clear();
        return false;
    }

    // The quad's own edges where a part reaches them, so that the parts end where the quad does;
    // between parts, pixel edges.
    const auto windowX = [&](float x) { return (x - quad->drawX0) / quad->drawXPerColumn; };
    const auto windowY = [&](float y) { return (y - quad->drawY0) / quad->drawYPerRow; };
    const bool firstXLow = windowX(c0.x) < windowX(c1.x);
    const bool firstYLow = windowY(c0.y) < windowY(c2.y);
    const float lowX = firstXLow ? c0.x : c1.x;
    const float highX = firstXLow ? c1.x : c0.x;
    const float lowY = firstYLow ? c0.y : c2.y;
    const float highY = firstYLow ? c2.y : c0.y;
    const auto drawingX = [&](int column) {
        return column == columnSpans.front().first ? lowX
            : column == columnSpans.back().end    ? highX
                                                  : static_cast<float>(quad->drawingX(column));
    };
    const auto drawingY = [&](int row) {
        return row == rowSpans.front().first ? lowY
            : row == rowSpans.back().end    ? highY
                                            : static_cast<float>(quad->drawingY(row));
    };
    // A rectangle of pixels as two triangles with the quad's corners' order and turning sense.
    const auto rectangle = [&](std::vector<KHeldCorner>& triangles, int x1, int y1, int x2, int y2) {
        float xs[2] = {drawingX(x1), drawingX(x2)};
        float ys[2] = {drawingY(y1), drawingY(y2)};
        if (!firstXLow)
            std::swap(xs[0], xs[1]);
        if (!firstYLow)
            std::swap(ys[0], ys[1]);
        const size_t at = triangles.size();
        triangles.resize(at + 6);
        writeStripTriangles(&triangles[at], {xs[0], ys[0], 0, 0}, {xs[1], ys[0], 0, 0}, {xs[0], ys[1], 0, 0},
            {xs[1], ys[1], 0, 0});
    };

    size_t rectangles = 0;
    for (const Span& row : rowSpans) {
        // Boxes a row span earlier that this one's may extend downwards.
        const size_t boxesAbove = parts.sampled.size();
        for (size_t at = 0; at < columnSpans.size();) {
            const Cell& first = cell(columnSpans[at].cell, row.cell);
            std::vector<KHeldCorner>* flat = flatOf(first);
            const bool out = leftOut(first);
            size_t end = at + 1;
            for (; end < columnSpans.size(); ++end) {
                const Cell& next = cell(columnSpans[end].cell, row.cell);
                if (leftOut(next) != out || flatOf(next) != flat)
                    break;
            }
            const int x1 = columnSpans[at].first;
            const int x2 = columnSpans[end - 1].end;
            at = end;
            if (out)
                continue;
            if (flat) {
                rectangle(*flat, x1, row.first, x2, row.end);
                ++rectangles;
                continue;
            }
            const PixelBox box{x1, row.first, x2, row.end};
            const auto above = std::find_if(parts.sampled.begin(), parts.sampled.begin() + boxesAbove,
                [&box](const PixelBox& b) { return b.x1 == box.x1 && b.x2 == box.x2 && b.y2 == box.y1; });
            if (above != parts.sampled.begin() + boxesAbove)
                above->y2 = box.y2;
            else
                parts.sampled.push_back(box);
        }
    }
    if (rectangles > kMostRectangles || parts.sampled.size() > kMostBoxes) {
        parts.clear();
        return false;
    }
    return true;
}
