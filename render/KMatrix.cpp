/*
 * Builds and multiplies the row-major 4 x 4 matrices declared in KMatrix.h; every builder first
 * zeroes the whole output.
 */
#include "render/KMatrix.h"

#include <cmath>

void multiplyMatrix(KMatrix4& out, const KMatrix4& a, const KMatrix4& b)
{
    // Built aside so that out may alias a or b.
    KMatrix4 product{};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += a[row * 4 + k] * b[k * 4 + col];
            product[row * 4 + col] = sum;
        }
    }
    out = product;
}

void buildOrthoMatrix(KMatrix4& out, float width, float height, float nearZ, float farZ)
{
    out = {};
    out[0] = 2.0f / width;
    out[5] = 2.0f / height;
    // Maps z from nearZ to 0 and farZ to 1 as (z - nearZ) / (farZ - nearZ); with 1 and 11, z = 6
    // gives 0.5.
    out[10] = 1.0f / (farZ - nearZ);
    out[14] = nearZ / (nearZ - farZ);
    out[15] = 1.0f;
}

void buildRotationZMatrix(KMatrix4& out, float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    out = {};
    out[0] = c;
    out[1] = s;
    out[4] = -s;
    out[5] = c;
    out[10] = 1.0f;
    out[15] = 1.0f;
}

void buildScalingMatrix(KMatrix4& out, float sx, float sy, float sz)
{
    out = {};
    out[0] = sx;
    out[5] = sy;
    out[10] = sz;
    out[15] = 1.0f;
}

void buildTranslationMatrix(KMatrix4& out, float tx, float ty, float tz)
{
    buildScalingMatrix(out, 1.0f, 1.0f, 1.0f);
    // Indices 12 to 14 are the last row, where row vectors pick up the translation.
    out[12] = tx;
    out[13] = ty;
    out[14] = tz;
}
