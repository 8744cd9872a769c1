#pragma once
// Clipping a triangle to a rectangle and carrying a point from one triangle to another: together they
// map a quadrilateral of a tiled picture onto the screen piece by piece.

#include <array>

// Corners x0, y0, x1, y1, x2, y2.
using KTriangle = std::array<float, 6>;

// Clipping against four sides can split a triangle at most twice per side.
constexpr int kMaxClippedTriangles = 16;
using KClippedTriangles = std::array<KTriangle, kMaxClippedTriangles>;

// Clips the triangle against the rectangle (sides in the order top, bottom, left, right; points on a
// side count as inside) and returns how many triangles cover what is left of it.
int clipTriangleToRect(float x0, float y0, float x1, float y1, float x2, float y2, float left, float top,
                       float right, float bottom, KClippedTriangles& out);

// Maps (px, py), given in the source triangle, to the same barycentric place in the destination
// triangle. doubledArea = x0 (y1 - y2) + x1 (y2 - y0) + x2 (y0 - y1) is the caller's. A source
// triangle without area maps every point onto the first destination corner.
void mapPointBetweenTriangles(float doubledArea, float x0, float y0, float x1, float y1, float x2, float y2,
                              float px, float py, float dx0, float dy0, float dx1, float dy1, float dx2,
                              float dy2, float& outX, float& outY);
