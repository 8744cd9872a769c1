#pragma once
// The corners of the blits every batch back end adds: the source rectangle at its own size, or
// scaled about its centre (moved by the centre offset) and turned about the middle of the scaled
// rectangle. Pure arithmetic, shared by the batches.

// Corners 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left: positions x, y in destination
// pixels and texels u, v; a flip exchanges the texels of the two edges.
struct KBatchQuad {
    float positions[8];
    float texels[8];
};

KBatchQuad batchBlitQuad(float sx1, float sy1, float sx2, float sy2, float dx, float dy, bool flipX, bool flipY);
// The angle in degrees, counter-clockwise on the screen. The point (dx + w / 2 + centreX,
// dy + h / 2 + centreY) stays where it is under the scale.
KBatchQuad batchBlitQuadEx(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float angle, float scale,
    bool flipX, bool flipY, float centreX, float centreY);
