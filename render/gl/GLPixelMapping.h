#pragma once
// Where the current OpenGL model-view and projection matrices and the viewport put drawing
// positions on the surface's pixels, for the draws that may take a cheaper way when they are known
// to cover whole pixels: a fill that a clear can replace, a picture whose samples all fall on
// opaque texels. The arithmetic is separate from the reading of the state, so that it can be
// checked with matrices of the test's choosing.

#include "render/KQuadRun.h"

#include <GL/gl.h>

#include <optional>

// A rectangle of whole surface pixels, columns x1 to x2 - 1 and rows y1 to y2 - 1, rows counted
// upwards as OpenGL does.
struct GLPixelBox {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    bool operator==(const GLPixelBox&) const = default;
    bool empty() const { return x2 <= x1 || y2 <= y1; }
    GLPixelBox intersection(const GLPixelBox& other) const;
};

class GLPixelMapping {
public:
    // Column-major 4 x 4 matrices as OpenGL keeps them; viewport x, y, width, height.
    GLPixelMapping(const float modelView[16], const float projection[16], const GLint viewport[4]);
    // The mapping the device uses for the next draw.
    static GLPixelMapping current();

    // The surface position (in pixels, rows upwards) of a drawing position as sent to the device.
    void place(float x, float y, double& windowX, double& windowY) const;

    // The pixels an untextured rectangle with these corners (as sent) fills, when its corners land
    // on pixel edges, so that no pixel is partly inside; none when they do not, or when the
    // rectangle is turned or sheared. Cut to the viewport, as the drawing is.
    std::optional<GLPixelBox> wholePixelsOf(float x1, float y1, float x2, float y2) const;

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

    const GLPixelBox& viewport() const { return viewport_; }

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
    GLPixelBox viewport_;
};
