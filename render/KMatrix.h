#pragma once
// The 4 x 4 matrices of the Direct3D back ends: 16 floats in row-major order, applied to row vectors
// (p' = p x M), so in a product A x B the transform A applies first and the translation sits in the
// last row.

#include <array>

using KMatrix4 = std::array<float, 16>;

// out = a x b. The output may be one of the inputs.
void multiplyMatrix(KMatrix4& out, const KMatrix4& a, const KMatrix4& b);
void buildOrthoMatrix(KMatrix4& out, float width, float height, float nearZ, float farZ);
// Turns by the angle (radians) about z: (1, 0) goes to (cos, sin), counter-clockwise in a frame whose
// y axis points up.
void buildRotationZMatrix(KMatrix4& out, float angle);
void buildScalingMatrix(KMatrix4& out, float sx, float sy, float sz);
void buildTranslationMatrix(KMatrix4& out, float tx, float ty, float tz);

// The Direct3D 9 back end's names for the same operations.
inline void multiplyMatrixD3D9(KMatrix4& out, const KMatrix4& a, const KMatrix4& b)
{
    multiplyMatrix(out, a, b);
}
inline void buildOrthoMatrixD3D9(KMatrix4& out, float width, float height, float nearZ, float farZ)
{
    buildOrthoMatrix(out, width, height, nearZ, farZ);
}
inline void buildRotationZMatrixD3D9(KMatrix4& out, float angle)
{
    buildRotationZMatrix(out, angle);
}
