/*
 * Implements the matrix helpers: the 3 x 3 ones are computed here, while most 4 x 4 builders pass
 * straight to the KMatrix functions. The Pre functions multiply from the left, so each new
 * operation acts after those already in the matrix. LookAt builds its axes with the local
 * subtract, cross and dot.
 */
#include "gfx/MatrixFunctions.h"

#include <cmath>

namespace Zuvo {
namespace {

Vector3 subtract(const Vector3& a, const Vector3& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

Vector3 cross(const Vector3& a, const Vector3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

float dot(const Vector3& a, const Vector3& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

} // namespace

Matrix3 Matrix3Identity()
{
    return {1, 0, 0, 0, 1, 0, 0, 0, 1};
}

Matrix3 Matrix3Multiply(const Matrix3& a, const Matrix3& b)
{
    Matrix3 product{};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            for (int k = 0; k < 3; ++k)
                product[row * 3 + col] += a[row * 3 + k] * b[k * 3 + col];
    return product;
}

Vector3 Matrix3TransformVector(const Matrix3& m, const Vector3& v)
{
    return {m[0] * v[0] + m[1] * v[1] + m[2] * v[2], m[3] * v[0] + m[4] * v[1] + m[5] * v[2],
            m[6] * v[0] + m[7] * v[1] + m[8] * v[2]};
}

void Matrix3PreTranslate(Matrix3& m, float x, float y)
{
    m = Matrix3Multiply({1, 0, x, 0, 1, y, 0, 0, 1}, m);
}

void Matrix3PreRotate(Matrix3& m, float a)
{
    const float c = std::cos(a);
    const float s = std::sin(a);
    m = Matrix3Multiply({c, s, 0, -s, c, 0, 0, 0, 1}, m);
}

void Matrix3PreScale(Matrix3& m, float x, float y)
{
    m = Matrix3Multiply({x, 0, 0, 0, y, 0, 0, 0, 1}, m);
}

void Matrix4Identity(Matrix4& out)
{
    // A scaling of 1 on every axis is the identity.
    buildScalingMatrix(out, 1.0f, 1.0f, 1.0f);
}

void Matrix4Multiply(Matrix4& out, const Matrix4& a, const Matrix4& b)
{
    multiplyMatrix(out, a, b);
}

void Matrix4Orthographic(Matrix4& out, float width, float height, float nearZ, float farZ)
{
    buildOrthoMatrix(out, width, height, nearZ, farZ);
}

void Matrix4LookAt(Matrix4& out, const Vector3& eye, const Vector3& target, const Vector3& up)
{
    // The view's z axis points from eye to target; x is up crossed with z and y is z crossed with
    // x, which gives three unit axes at right angles when up is not parallel to z. If it is
    // parallel, x comes out zero.
    Vector3 z = subtract(target, eye);
    Vec3Normalize(z);
    Vector3 x = cross(up, z);
    Vec3Normalize(x);
    const Vector3 y = cross(z, x);
    // The axes fill the first three columns and the last row holds the eye's offset in view space,
    // as the row-vector convention needs.
    out = {x[0], y[0], z[0], 0, x[1], y[1], z[1], 0, x[2], y[2], z[2], 0, -dot(x, eye), -dot(y, eye), -dot(z, eye), 1};
}

void Matrix4Translation(Matrix4& out, float x, float y, float z)
{
    buildTranslationMatrix(out, x, y, z);
}

void Matrix4RotationZ(Matrix4& out, float angle)
{
    buildRotationZMatrix(out, angle);
}

void Matrix4Scaling(Matrix4& out, float x, float y, float z)
{
    buildScalingMatrix(out, x, y, z);
}

void Vec3Normalize(Vector3& v)
{
    const float length = std::sqrt(dot(v, v));
    // The length check keeps a zero vector from being divided by 0.
    if (length > 0.0f)
        for (float& c : v)
            c /= length;
}

} // namespace Zuvo
