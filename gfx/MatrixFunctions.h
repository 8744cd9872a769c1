#pragma once
// Small matrix and vector functions of the drawing code. A 3 x 3 matrix maps a point as the column
// vector (x, y, 1): x' = m00 x + m01 y + m02, y' = m10 x + m11 y + m12, so M := X x M makes X act after
// what M already holds. A 4 x 4 matrix is used with row vectors, (x, y, z, w) x M, and in a x b the
// matrix a acts first. Both are row-major float arrays.

#include "render/KMatrix.h"

#include <array>

namespace Zuvo {

using Matrix3 = std::array<float, 9>;
using Vector3 = std::array<float, 3>;
using Matrix4 = KMatrix4;

Matrix3 Matrix3Identity();
Matrix3 Matrix3Multiply(const Matrix3& a, const Matrix3& b);
Vector3 Matrix3TransformVector(const Matrix3& m, const Vector3& v);
void Matrix3PreTranslate(Matrix3& m, float x, float y);
// Rotation by a (radians): [[cos, sin, 0], [-sin, cos, 0], [0, 0, 1]]; with y pointing down a positive
// angle turns counter-clockwise as seen on the screen.
void Matrix3PreRotate(Matrix3& m, float a);
void Matrix3PreScale(Matrix3& m, float x, float y);

void Matrix4Identity(Matrix4& out);
void Matrix4Multiply(Matrix4& out, const Matrix4& a, const Matrix4& b);
void Matrix4Orthographic(Matrix4& out, float width, float height, float nearZ, float farZ);
// Left-handed view matrix whose z axis is the normalised target - eye.
void Matrix4LookAt(Matrix4& out, const Vector3& eye, const Vector3& target, const Vector3& up);
void Matrix4Translation(Matrix4& out, float x, float y, float z);
void Matrix4RotationZ(Matrix4& out, float angle);
void Matrix4Scaling(Matrix4& out, float x, float y, float z);

// Scales the vector to length 1; a zero vector stays zero.
void Vec3Normalize(Vector3& v);

} // namespace Zuvo
