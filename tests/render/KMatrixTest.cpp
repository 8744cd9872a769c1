/*
 * Tests the 4x4 float matrix builders and their product. Each builder's sixteen elements are first
 * compared exactly, then points are pushed through single matrices and products with a local
 * row-vector helper. These checks show that the left factor of multiplyMatrix acts first and that
 * the orthographic matrix maps the view onto the unit range. They also show that a product may be
 * written over either of its factors.
 */
#include "render/KMatrix.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

namespace {

using Row = std::array<float, 4>;

// Multiplies a row vector by the matrix read row-major: out[col] = sum over k of p[k] * m[k*4 +
// col]. Elements 12 to 14 therefore add a translation when p[3] is 1. Example: (1, 1, 0, 1)
// through a translation of (10, 0, 0) gives x = 1 + 1*10 = 11.
Row apply(const Row& p, const KMatrix4& m)
{
    Row out{};
    for (int col = 0; col < 4; ++col)
        for (int k = 0; k < 4; ++k)
            out[col] += p[k] * m[k * 4 + col];
    return out;
}

void expectRow(const Row& got, const Row& want)
{
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(got[i], want[i], 1e-5f) << "component " << i;
}

} // namespace

TEST(KMatrixTest, BuildersPlaceTheirElements)
{
    KMatrix4 m;
    buildOrthoMatrix(m, 800, 600, -100, 100);
    // Width 800 gives an x scale of 2/800. The depth range -100..100 gives a z scale of 1/(100 -
    // (-100)) = 1/200 and a z offset of 100/200 = 0.5, so z = -100 lands on 0.
    EXPECT_EQ(m, (KMatrix4{2.0f / 800, 0, 0, 0, 0, 2.0f / 600, 0, 0, 0, 0, 1.0f / 200, 0, 0, 0, 0.5f, 1}));

    buildScalingMatrix(m, 2, 3, 4);
    EXPECT_EQ(m, (KMatrix4{2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0, 1}));

    buildTranslationMatrix(m, 5, 6, 7);
    EXPECT_EQ(m, (KMatrix4{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1}));

    const float a = 0.3f;
    buildRotationZMatrix(m, a);
    EXPECT_EQ(m, (KMatrix4{std::cos(a), std::sin(a), 0, 0, -std::sin(a), std::cos(a), 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
}

TEST(KMatrixTest, PointsAreRowVectorsAndTheLeftFactorActsFirst)
{
    KMatrix4 move, scale, rotate, m;
    buildTranslationMatrix(move, 10, 0, 0);
    buildScalingMatrix(scale, 2, 3, 1);
    buildRotationZMatrix(rotate, std::numbers::pi_v<float> / 2);

    expectRow(apply({1, 1, 0, 1}, move), {11, 1, 0, 1});
    expectRow(apply({1, 0, 0, 1}, rotate), {0, 1, 0, 1});

    multiplyMatrix(m, move, scale); // move, then scale
    // Move, then scale: (1, 1) becomes (11, 1), then (22, 3).
    expectRow(apply({1, 1, 0, 1}, m), {22, 3, 0, 1});
    multiplyMatrix(m, scale, move); // scale, then move
    // Scale, then move: (1, 1) becomes (2, 3), then (12, 3).
    expectRow(apply({1, 1, 0, 1}, m), {12, 3, 0, 1});
    multiplyMatrix(m, rotate, move);
    // A quarter turn takes (1, 0) to (0, 1), and the move then gives (10, 1).
    expectRow(apply({1, 0, 0, 1}, m), {10, 1, 0, 1});
}

TEST(KMatrixTest, OrthoMapsTheViewOntoTheUnitRange)
{
    KMatrix4 m;
    buildOrthoMatrix(m, 800, 600, 0, 1);
    expectRow(apply({400, 300, 0, 1}, m), {1, 1, 0, 1});
    expectRow(apply({-400, -300, 1, 1}, m), {-1, -1, 1, 1});
    buildOrthoMatrix(m, 800, 600, -100, 100);
    expectRow(apply({0, 0, -100, 1}, m), {0, 0, 0, 1});
    expectRow(apply({0, 0, 100, 1}, m), {0, 0, 1, 1});
}

TEST(KMatrixTest, ProductMayBeWrittenOverEitherFactor)
{
    KMatrix4 a, b, expected;
    buildRotationZMatrix(a, 0.7f);
    // The translation elements make the product depend on the order of its factors, so reading a
    // factor after part of the output has been written over it would change the result.
    a[12] = 3;
    a[13] = -2;
    buildScalingMatrix(b, 2, 5, 1);
    b[12] = 1;
    multiplyMatrix(expected, a, b);

    KMatrix4 intoA = a;
    multiplyMatrix(intoA, intoA, b);
    EXPECT_EQ(intoA, expected);
    KMatrix4 intoB = b;
    // The D3D9 variant is called with the same factor order as the reference product; here its
    // output is the right factor.
    multiplyMatrixD3D9(intoB, a, intoB);
    EXPECT_EQ(intoB, expected);

    KMatrix4 identity;
    buildScalingMatrix(identity, 1, 1, 1);
    KMatrix4 same;
    multiplyMatrix(same, a, identity);
    EXPECT_EQ(same, a);
    multiplyMatrix(same, identity, a);
    EXPECT_EQ(same, a);
}
