#pragma once
// Where a device's model-view and projection matrices and its viewport put drawing positions on the
// surface's pixels, for the draws that may take a cheaper way when they are known to cover whole
// pixels: a fill that a clear can replace, a picture whose samples all fall on opaque texels. The
// arithmetic alone: each back end reads its device's state into it, and a test can give it
// matrices of its own. Positions come out in pixels with the pixel edges on whole numbers, rows
// counted the way the device's viewport counts them.

#include "render/KQuadRun.h"

#include <cstdint>
#include <optional>

// A rectangle of whole surface pixels, columns x1 to x2 - 1 and rows y1 to y2 - 1.
struct PixelBox {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    bool operator==(const PixelBox&) const = default;
    bool empty() const { return x2 <= x1 || y2 <= y1; }
    int64_t area() const { return empty() ? 0 : static_cast<int64_t>(x2 - x1) * (y2 - y1); }
    PixelBox intersection(const PixelBox& other) const;
};

// What a device draws of a pixel whose centre lies exactly on the edge of a shape.
enum class CentreOnEdge {
    // Left to the device: a shape is known to cover whole pixels only when its edges lie between
    // pixels.
    Unknown,
    // The pixel is drawn when the edge is the shape's left or top one (lowest column or row), not
    // when it is the right or bottom one: a shape whose edges run through pixel centres covers
    // whole pixels too.
    TopLeftDrawn,
};

class PixelMapping {
public:
    // 4 x 4 matrices in column-major order applied to column vectors, which is also the order of
    // row-major matrices applied to row vectors; viewport x, y, width, height.
    PixelMapping(const float modelView[16], const float projection[16], const int viewport[4]);

    // The surface position (in pixels) of a drawing position as sent to the device.
    void place(float x, float y, double& windowX, double& windowY) const;

    // The pixels an untextured rectangle with these corners (as sent) fills, when its corners land
    // on pixel edges (or, where the device settles which pixels an edge through their centres
    // draws, on pixel centres), so that the pixels drawn are known exactly; none when they do not,
    // or when the rectangle is turned or sheared. Cut to the viewport, as the drawing is.
    std::optional<PixelBox> wholePixelsOf(
        float x1, float y1, float x2, float y2, CentreOnEdge centres = CentreOnEdge::Unknown) const;

    // Whether every texel that a flat textured shape (three or four corners as sent, texture
    // positions in texels, all on one affine mapping) samples lies below limitU and limitV, the
    // texels beyond them being unknown: an upright shape (u following the columns alone, v the rows
    // alone), sampled at the centres of the pixels it covers, linearly (the two texels around each
    // sample) or at the nearest texel. Texels before the first are not looked at: the caller
    // clamps to the edge. A turned or sheared shape is never known to.
    bool samplesBelow(const KHeldCorner* corners, int count, bool linear, float limitU, float limitV) const;

    // Whether every sample of such a flat textured shape falls on the centre of a texel: upright,
    // one texel a pixel, texel edges on pixel edges. A linear sample there reads that texel alone,
    // as the cheaper nearest one does.
    bool samplesTexelCentres(const KHeldCorner* corners, int count) const;

    // A flat textured quad (four corners as sent, texture positions in texels, one affine mapping)
    // that lies upright on the surface with u following the columns and v the rows, under a mapping
    // that turns no axis: where it lies, its texture position at a surface position, and the
    // drawing position of a surface column or row. None for any other shape.
    struct UprightQuad {
        // Surface bounds of the corners.
        double left = 0, right = 0, bottom = 0, top = 0;
        double u0 = 0, uX = 0, v0 = 0, vY = 0;
        double drawX0 = 0, drawXPerColumn = 0, drawY0 = 0, drawYPerRow = 0;

        double u(double windowX) const { return u0 + uX * windowX; }
        double v(double windowY) const { return v0 + vY * windowY; }
        double drawingX(double windowX) const { return drawX0 + drawXPerColumn * windowX; }
        double drawingY(double windowY) const { return drawY0 + drawYPerRow * windowY; }
    };
    std::optional<UprightQuad> uprightQuad(const KHeldCorner (&strip)[4]) const;

    const PixelBox& viewport() const { return viewport_; }

private:
    // A flat shape's texture position (texels) as an affine function of the window position, and
    // the bounds of its corners in the window.
    struct TexelPlane {
        double originX = 0, originY = 0, originU = 0, originV = 0;
        double uX = 0, uY = 0, vX = 0, vY = 0;
        double left = 0, right = 0, bottom = 0, top = 0;
        // The corners lie on one line: no pixel centre is inside.
        bool degenerate = false;

        double u(double x, double y) const { return originU + (x - originX) * uX + (y - originY) * uY; }
        double v(double x, double y) const { return originV + (x - originX) * vX + (y - originY) * vY; }
        // u follows the columns alone and v the rows alone.
        bool upright() const;
    };
    // None for fewer than three corners or corners off one plane.
    std::optional<TexelPlane> texelPlaneOf(const KHeldCorner* corners, int count) const;

    double matrix_[16] = {}; // projection x model-view, column-major
    PixelBox viewport_;
};
