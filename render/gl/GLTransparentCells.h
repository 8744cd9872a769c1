#pragma once
// The square cells of a texture that are transparent (alpha 0) together with the texels around
// them, so that a draw which transparent texels leave unchanged can leave those cells out. A
// software rasterizer samples every fragment a draw covers, seen or not: a large layer that is
// mostly transparent (the frame around a menu, a light over a scene) costs as much as an opaque
// one. Linear samples read the texels within one texel of their position, so a cell is left out
// only when a border of one texel around it is transparent too: every sample that falls in it
// reads alpha 0.

#include "render/KQuadRun.h"

#include <cstdint>
#include <vector>

class GLTransparentCells {
public:
    // Texels a side of a cell.
    static constexpr int kCell = 32;

    GLTransparentCells() = default;
    // From the texels of a texture, rows of width; none for a texture too small to be worth it
    // or without a transparent cell.
    static GLTransparentCells of(const uint32_t* texels, int width, int height);

    bool empty() const { return columns_ == 0; }

    // The parts of a quad that cover cells not transparent, as triangles in the quad's turning
    // sense, into triangles (emptied first). The quad is four corners in strip order with texture
    // positions in texels, on one affine mapping (a parallelogram) with an upright rectangle of
    // texels; false, with nothing written, when it is another shape or when the cells it covers
    // are not transparent enough for leaving them out to pay.
    bool coveredParts(const KHeldCorner (&strip)[4], std::vector<KHeldCorner>& triangles) const;

private:
    bool transparent(int column, int row) const { return transparent_[static_cast<size_t>(row) * columns_ + column] != 0; }

    int columns_ = 0;
    int rows_ = 0;
    std::vector<uint8_t> transparent_;
};
