/*
 * Computes the four corner positions and texels of a batched blit. quadOf lays out an axis-aligned
 * rectangle whose texel edges are swapped by the flips. batchBlitQuad places the source at its own
 * size. batchBlitQuadEx scales the rectangle about a fixed point, then rotates its corners about
 * the centre of the scaled rectangle.
 */
#include "render/BatchGeometry.h"

#include <cmath>

namespace {

constexpr float kDegreesToRadians = 3.1415927f / 180.0f;
constexpr int kCorners = 4;

KBatchQuad quadOf(float left, float top, float right, float bottom, float sx1, float sy1, float sx2, float sy2,
    bool flipX, bool flipY)
{
    const float u1 = flipX ? sx2 : sx1;
    const float u2 = flipX ? sx1 : sx2;
    const float v1 = flipY ? sy2 : sy1;
    const float v2 = flipY ? sy1 : sy2;
    return KBatchQuad{{left, top, right, top, right, bottom, left, bottom}, {u1, v1, u2, v1, u2, v2, u1, v2}};
}

} // namespace

KBatchQuad batchBlitQuad(float sx1, float sy1, float sx2, float sy2, float dx, float dy, bool flipX, bool flipY)
{
    return quadOf(dx, dy, dx + (sx2 - sx1), dy + (sy2 - sy1), sx1, sy1, sx2, sy2, flipX, flipY);
}

KBatchQuad batchBlitQuadEx(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float angle, float scale,
    bool flipX, bool flipY, float centreX, float centreY)
{
    const float w = sx2 - sx1;
    const float h = sy2 - sy1;
    // Keeps dx + w/2 + centreX fixed. With w 100, centreX 0 and scale 2, left is dx + 50 × (1 − 2)
    // = dx − 50 and right is dx + 150, so dx + 50 is still the middle.
    const float left = dx + (w / 2.0f + centreX) * (1.0f - scale);
    const float top = dy + (h / 2.0f + centreY) * (1.0f - scale);
    KBatchQuad quad = quadOf(left, top, left + w * scale, top + h * scale, sx1, sy1, sx2, sy2, flipX, flipY);
    // An exact zero skips the trigonometry, so unrotated blits keep their exact corners.
    if (angle == 0.0f)
        return quad;
    // Counter-clockwise on a screen whose y axis points down.
    const float radians = angle * kDegreesToRadians;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const float pivotX = left + w * scale / 2.0f;
    const float pivotY = top + h * scale / 2.0f;
    for (int corner = 0; corner < kCorners; ++corner) {
        const float x = quad.positions[2 * corner] - pivotX;
        const float y = quad.positions[2 * corner + 1] - pivotY;
        // With y pointing down, this turns the corners counter-clockwise on screen: at 90 degrees
        // the offset (1, 0) becomes (0, −1), one pixel up.
        quad.positions[2 * corner] = pivotX + x * c + y * s;
        quad.positions[2 * corner + 1] = pivotY - x * s + y * c;
    }
    return quad;
}
