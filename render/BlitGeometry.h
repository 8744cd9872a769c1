#pragma once
// The geometry of every picture blit, worked out without a device: the textured quad of a plain or
// stretched blit, the pivot of the rotated and scaled forms, the pieces the tiled sweep draws from
// each texture, and the triangles of an arbitrary quadrilateral over a tiled picture. A back end
// binds the textures and draws what these give.

#include "render/TilePlan.h"

#include <array>
#include <vector>

// A corner: its position (destination pixels, y downwards, or the local frame of a transform) and
// its texture position in texels of the texture it is drawn from.
struct KTexVertex {
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;
    float v = 0.0f;

    bool operator==(const KTexVertex&) const = default;
};

// Corners in triangle-strip order: left-top, right-top, left-bottom, right-bottom.
using KStripQuad = std::array<KTexVertex, 4>;

// A local frame: a local point p is drawn at pivot + rotation(angle)(scale x p), the angle in
// degrees, counter-clockwise on the screen.
struct KQuadTransform {
    float pivotX = 0.0f;
    float pivotY = 0.0f;
    float angle = 0.0f;
    float scale = 1.0f;
};

// The texels sx1..sx2, sy1..sy2 drawn onto the rectangle left..right, top..bottom; a flip swaps the
// two edges of the rectangle and keeps the texture coordinates.
KStripQuad makeBlitQuad(float sx1, float sy1, float sx2, float sy2, float left, float top, float right, float bottom,
    bool flipX, bool flipY);

// The pivot of the rotated and scaled forms: the centre of the source rectangle placed at (dx, dy),
// moved by (centreX, centreY).
KQuadTransform blitTransform(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float angle, float scale,
    float centreX, float centreY);

// The source rectangle at its own size in the local frame of blitTransform: its top-left at
// (-(sx2 - sx1) / 2 - centreX, -(sy2 - sy1) / 2 - centreY).
KStripQuad localBlitQuad(
    float sx1, float sy1, float sx2, float sy2, bool flipX, bool flipY, float centreX, float centreY);

// One piece of the tiled sweep: the texture it comes from and its quad in the local frame.
struct KSweepPiece {
    int texture = 0;
    KStripQuad quad{};
};
using KSweepPieces = std::array<KSweepPiece, kMaxTiles>;

// The tiled sweep: cuts the source rectangle of a tiled picture into pieces that each lie in one
// texture, placed in the local frame of blitTransform. A source rectangle that starts above or left
// of the picture is drawn from its first row or column, moved down or right by as much. Returns
// the piece count.
int tiledSweep(const KTileRecord* tiles, int tileCount, float sx1, float sy1, float sx2, float sy2, bool flipX,
    bool flipY, float centreX, float centreY, KSweepPieces& out);

// The outline p0, p1, p2, p3 of an arbitrary quad (source positions moved into the texture by the
// offset) as a strip quad, which runs p0, p1, p3, p2.
KStripQuad outlineStripQuad(
    const std::array<float, 8>& source, const std::array<float, 8>& destination, float offsetX, float offsetY);

// An upright rectangle's outline: p0 to p1 along one edge, p3 across from p0, p2 from both.
bool isUprightRectangle(const std::array<float, 8>& p);

// The arbitrary quad below, where the source is an upright rectangle and the destination a
// parallelogram (one affine mapping): the same disjoint pieces of the tiles, each cut from the
// rectangle as a strip quad of its texture onto its part of the parallelogram, corners in the order
// of p0, p1, p3, p2. False, with out emptied, for any other shape. Replaces the contents of out.
bool uprightQuadPieces(const KTileRecord* tiles, int tileCount, float width, float height,
    const std::array<float, 8>& p, const std::array<float, 8>& q, std::vector<KSweepPiece>& out);

// One triangle of an arbitrary quad over a tiled picture, in destination pixels.
struct KSweepTriangle {
    int texture = 0;
    std::array<KTexVertex, 3> corners{};
};

// Maps the source quadrilateral p (four corners x, y in picture pixels) onto the destination
// quadrilateral q, corner k to corner k, over a tiled picture of width x height: the picture is cut
// into disjoint pieces of its tiles, and the triangles (p0, p1, p2) and (p0, p2, p3) are clipped
// to each piece wider and taller than one pixel. Replaces the contents of out.
void arbitraryQuadTriangles(const KTileRecord* tiles, int tileCount, float width, float height,
    const std::array<float, 8>& p, const std::array<float, 8>& q, std::vector<KSweepTriangle>& out);
