/*
 * Works out blit geometry without a device. makeBlitQuad builds the strip quad that the other
 * functions use. blitTransform and localBlitQuad split a rotated or scaled blit into a pivot and a
 * quad in the local frame. tiledSweep cuts that local quad along texture tiles, using
 * sweepTilePlan. For arbitrary quads, uprightQuadPieces handles the affine case with one quad per
 * tile piece. arbitraryQuadTriangles handles any shape by splitting the quad into two triangles,
 * clipping them to each piece and mapping the clipped corners onto the destination.
 */
#include "render/BlitGeometry.h"

#include "render/TriangleClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

KStripQuad makeBlitQuad(float sx1, float sy1, float sx2, float sy2, float left, float top, float right, float bottom,
    bool flipX, bool flipY)
{
    // Flipping swaps the rectangle's edges while the texels stay in place, so the left texel
    // column lands on the right edge.
    if (flipX)
        std::swap(left, right);
    if (flipY)
        std::swap(top, bottom);
    return {{{left, top, sx1, sy1}, {right, top, sx2, sy1}, {left, bottom, sx1, sy2}, {right, bottom, sx2, sy2}}};
}

KQuadTransform blitTransform(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float angle, float scale,
    float centreX, float centreY)
{
    // The pivot is the source centre placed at (dx, dy), moved by the centre offset; localBlitQuad
    // puts its top-left at minus this same offset, so local (0, 0) is the pivot.
    return {dx + (sx2 - sx1) / 2.0f + centreX, dy + (sy2 - sy1) / 2.0f + centreY, angle, scale};
}

KStripQuad localBlitQuad(
    float sx1, float sy1, float sx2, float sy2, bool flipX, bool flipY, float centreX, float centreY)
{
    const float left = -((sx2 - sx1) / 2.0f + centreX);
    const float top = -((sy2 - sy1) / 2.0f + centreY);
    return makeBlitQuad(sx1, sy1, sx2, sy2, left, top, left + (sx2 - sx1), top + (sy2 - sy1), flipX, flipY);
}

int tiledSweep(const KTileRecord* tiles, int tileCount, float sx1, float sy1, float sx2, float sy2, bool flipX,
    bool flipY, float centreX, float centreY, KSweepPieces& out)
{
    float originX = -((sx2 - sx1) / 2.0f + centreX);
    float originY = -((sy2 - sy1) / 2.0f + centreY);
    // A negative start is clamped to 0, and the origin moves right by the clamped amount. With sx1
    // −10, originX grows by 10 and drawing starts from column 0.
    if (sx1 < 0.0f) {
        originX -= sx1;
        sx1 = 0.0f;
    }
    if (sy1 < 0.0f) {
        originY -= sy1;
        sy1 = 0.0f;
    }
    // Width and height are measured after clamping, so the flip mirrors only the part that is
    // actually drawn.
    const float width = sx2 - sx1;
    const float height = sy2 - sy1;
    KTilePlan pieces;
    const int count = sweepTilePlan(tiles, tileCount, sx1, sy1, sx2, sy2, pieces);
    for (int i = 0; i < count; ++i) {
        const KTileRecord& piece = pieces[i];
        const float w = piece.x2 - piece.x1;
        const float h = piece.y2 - piece.y1;
        float fx = piece.x1 - sx1;
        float fy = piece.y1 - sy1;
        // Mirrors the piece within the swept rectangle. With width 100, a piece at fx 0 with w 30
        // moves to fx 70.
        if (flipX)
            fx = width - fx - w;
        if (flipY)
            fy = height - fy - h;
        const float left = originX + fx;
        const float top = originY + fy;
        // makeBlitQuad also swaps this piece's own edges, so its texels read backwards within its
        // mirrored slot.
        out[i] = {piece.texture,
            makeBlitQuad(piece.textureX, piece.textureY, piece.textureX + w, piece.textureY + h, left, top, left + w,
                top + h, flipX, flipY)};
    }
    return count;
}

KStripQuad outlineStripQuad(
    const std::array<float, 8>& source, const std::array<float, 8>& destination, float offsetX, float offsetY)
{
    // Corners p0, p1, p3, p2 become strip order; the source positions are moved into the texture
    // by the offset.
    return {{{destination[0], destination[1], source[0] + offsetX, source[1] + offsetY},
        {destination[2], destination[3], source[2] + offsetX, source[3] + offsetY},
        {destination[6], destination[7], source[6] + offsetX, source[7] + offsetY},
        {destination[4], destination[5], source[4] + offsetX, source[5] + offsetY}}};
}

bool isUprightRectangle(const std::array<float, 8>& p)
{
    // Edge p0–p1 is horizontal, p0–p3 is vertical, p2 shares p1's x and p3's y, and the area is
    // not zero. Reversed edges are allowed.
    return p[1] == p[3] && p[0] == p[6] && p[2] == p[4] && p[5] == p[7] && p[0] != p[2] && p[1] != p[7];
}

bool uprightQuadPieces(const KTileRecord* tiles, int tileCount, float width, float height,
    const std::array<float, 8>& p, const std::array<float, 8>& q, std::vector<KSweepPiece>& out)
{
    out.clear();
    // p0 to p1 along the rows, p0 to p3 down the columns, p2 across from p0.
    const bool upright = isUprightRectangle(p);
    constexpr float kTolerance = 1e-3f;
    // Holds when q2 ≈ q1 + q3 − q0 within a thousandth of a pixel per axis, which makes q a
    // parallelogram, so one affine map covers the whole shape.
    const auto closes = [&](int k) { return std::fabs(q[4 + k] - (q[2 + k] + q[6 + k] - q[k])) <= kTolerance; };
    if (!upright || !closes(0) || !closes(1))
        return false;
    const auto place = [&](float x, float y) {
        // s and t are the fractions along p0→p1 and p0→p3; for example, the midpoint of p gives s
        // = t = 0.5 and lands at the centre of q.
        const float s = (x - p[0]) / (p[2] - p[0]);
        const float t = (y - p[1]) / (p[7] - p[1]);
        return std::pair{q[0] + s * (q[2] - q[0]) + t * (q[6] - q[0]), q[1] + s * (q[3] - q[1]) + t * (q[7] - q[1])};
    };
    const float left = std::min(p[0], p[2]);
    const float right = std::max(p[0], p[2]);
    const float top = std::min(p[1], p[7]);
    const float bottom = std::max(p[1], p[7]);
    KTilePlan pieces;
    const int pieceCount = splitTilePlanIntoPieces(tileCount, tiles, width, height, pieces);
    for (int i = 0; i < pieceCount; ++i) {
        const KTileRecord& piece = pieces[i];
        // Pieces one pixel or less wide or tall are skipped.
        if (piece.x2 - piece.x1 <= 1.0f || piece.y2 - piece.y1 <= 1.0f)
            continue;
        // Clips the piece to the source rectangle; an empty overlap is dropped.
        const float x1 = std::max(left, piece.x1);
        const float x2 = std::min(right, piece.x2);
        const float y1 = std::max(top, piece.y1);
        const float y2 = std::min(bottom, piece.y2);
        if (x2 <= x1 || y2 <= y1)
            continue;
        // The piece's edges in the order of the rectangle's own: first the one nearer p0.
        const float nearX = p[0] < p[2] ? x1 : x2;
        const float farX = p[0] < p[2] ? x2 : x1;
        const float nearY = p[1] < p[7] ? y1 : y2;
        const float farY = p[1] < p[7] ? y2 : y1;
        const auto corner = [&](float x, float y) {
            const auto [dx, dy] = place(x, y);
            // Texels are the point's offset inside the piece added to the piece's texture origin.
            return KTexVertex{dx, dy, x - piece.x1 + piece.textureX, y - piece.y1 + piece.textureY};
        };
        out.push_back({piece.texture,
            {corner(nearX, nearY), corner(farX, nearY), corner(nearX, farY), corner(farX, farY)}});
    }
    return true;
}

void arbitraryQuadTriangles(const KTileRecord* tiles, int tileCount, float width, float height,
    const std::array<float, 8>& p, const std::array<float, 8>& q, std::vector<KSweepTriangle>& out)
{
    out.clear();
    KTilePlan pieces;
    const int pieceCount = splitTilePlanIntoPieces(tileCount, tiles, width, height, pieces);
    // Corner indices of the two halves of the quadrilateral.
    constexpr int kHalves[2][3] = {{0, 1, 2}, {0, 2, 3}};
    for (int i = 0; i < pieceCount; ++i) {
        const KTileRecord& piece = pieces[i];
        // Same one-pixel skip as in uprightQuadPieces.
        if (piece.x2 - piece.x1 <= 1.0f || piece.y2 - piece.y1 <= 1.0f)
            continue;
        for (const auto& half : kHalves) {
            const float x0 = p[2 * half[0]], y0 = p[2 * half[0] + 1];
            const float x1 = p[2 * half[1]], y1 = p[2 * half[1] + 1];
            const float x2 = p[2 * half[2]], y2 = p[2 * half[2] + 1];
            // Twice the signed area of the source half, passed so that mapPointBetweenTriangles
            // can work out each point's position relative to that triangle.
            const float doubledArea = x0 * (y1 - y2) + x1 * (y2 - y0) + x2 * (y0 - y1);
            KClippedTriangles clipped;
            // One source half clipped to this piece can give several triangles or none, and count
            // says how many.
            const int count =
                clipTriangleToRect(x0, y0, x1, y1, x2, y2, piece.x1, piece.y1, piece.x2, piece.y2, clipped);
            for (int c = 0; c < count; ++c) {
                KSweepTriangle triangle;
                triangle.texture = piece.texture;
                for (int k = 0; k < 3; ++k) {
                    KTexVertex& corner = triangle.corners[k];
                    const float x = clipped[c][2 * k];
                    const float y = clipped[c][2 * k + 1];
                    corner.u = x - piece.x1 + piece.textureX;
                    corner.v = y - piece.y1 + piece.textureY;
                    // The clipped source point and both triangles go to mapPointBetweenTriangles,
                    // which writes the destination position into corner.x and corner.y.
                    mapPointBetweenTriangles(doubledArea, x0, y0, x1, y1, x2, y2, x, y, q[2 * half[0]],
                        q[2 * half[0] + 1], q[2 * half[1]], q[2 * half[1] + 1], q[2 * half[2]], q[2 * half[2] + 1],
                        corner.x, corner.y);
                }
                out.push_back(triangle);
            }
        }
    }
}
