/*
 * Checks the 3×3 and 4×4 matrix helpers against hand-worked results. The two sizes are read in
 * different ways, and the local helpers follow them: mapPoint sends a point through
 * Matrix3TransformVector as a column, so the matrix multiplies the vector. apply4 multiplies a row
 * vector by a row-major Matrix4, so 4×4 translations sit in elements 12 to 14. Each Pre operation
 * test starts from an identity and maps one point, which shows the order in which stacked
 * operations act. Rotation and look-at results are compared within a small tolerance because of
 * float rounding.
 */
#include "gfx/MatrixFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Zuvo;

namespace {

// Maps the point as a homogeneous (x, y, 1) with no divide by the third component, which suits the
// affine matrices built here.
std::array<float, 2> mapPoint(const Matrix3& m, float x, float y)
{
    const Vector3 p = Matrix3TransformVector(m, {x, y, 1});
    return {p[0], p[1]};
}

// Row vector times matrix: out[col] sums p[k] times row k, column col. For example, (1, 1, 0, 1)
// through Matrix4Translation(1, 2, 3) picks up 1, 2, 3 from row 3.
std::array<float, 4> apply4(const std::array<float, 4>& p, const Matrix4& m)
{
    std::array<float, 4> out{};
    for (int col = 0; col < 4; ++col)
        for (int k = 0; k < 4; ++k)
            out[col] += p[k] * m[k * 4 + col];
    return out;
}

constexpr float kPi = std::numbers::pi_v<float>;

} // namespace

TEST(MatrixFunctionsTest, Matrix3ProductAndVector)
{
    const Matrix3 a{1, 2, 3, 4, 5, 6, 7, 8, 9};
    const Matrix3 b{9, 8, 7, 6, 5, 4, 3, 2, 1};
    // Row-major product a·b: the first entry is row 0 of a times column 0 of b, 1·9 + 2·6 + 3·3 =
    // 30.
    EXPECT_EQ(Matrix3Multiply(a, b), (Matrix3{30, 24, 18, 84, 69, 54, 138, 114, 90}));
    EXPECT_EQ(Matrix3Multiply(a, Matrix3Identity()), a);
    // Matrix times column vector: row 0 gives 1·1 + 2·0 + 3·(−1) = −2, and the other rows also
    // give −2. Multiplying by the vector on the left would give −6 for the first entry instead.
    EXPECT_EQ(Matrix3TransformVector(a, {1, 0, -1}), (Vector3{-2, -2, -2}));
}

TEST(MatrixFunctionsTest, PreOperationsActAfterWhatTheMatrixHolds)
{
    struct Case {
        const char* name;
        void (*build)(Matrix3&);
        float x, y, wantX, wantY;
    };
    // Each later Pre call acts on the point after the earlier ones. In "translate then scale", (0,
    // 0) first moves to (1, 0) and is then doubled to (2, 0). Reversing the two calls gives (1,
    // 0).
    const Case cases[] = {
        {"translate", [](Matrix3& m) { Matrix3PreTranslate(m, 3, -4); }, 1, 1, 4, -3},
        {"scale", [](Matrix3& m) { Matrix3PreScale(m, 2, -3); }, 1, 1, 2, -3},
        // Counter-clockwise on a screen whose y points down: right turns to up.
        {"rotate", [](Matrix3& m) { Matrix3PreRotate(m, kPi / 2); }, 1, 0, 0, -1},
        {"translate then scale",
         [](Matrix3& m) {
             Matrix3PreTranslate(m, 1, 0);
             Matrix3PreScale(m, 2, 2);
         },
         0, 0, 2, 0},
        {"scale then translate",
         [](Matrix3& m) {
             Matrix3PreScale(m, 2, 2);
             Matrix3PreTranslate(m, 1, 0);
         },
         0, 0, 1, 0},
        {"translate then rotate",
         [](Matrix3& m) {
             // (1, 0) moves to (6, 0), and a quarter turn with y pointing down then takes it to
             // (0, −6).
             Matrix3PreTranslate(m, 5, 0);
             Matrix3PreRotate(m, kPi / 2);
         },
         1, 0, 0, -6},
    };
    for (const Case& c : cases) {
        Matrix3 m = Matrix3Identity();
        c.build(m);
        const auto p = mapPoint(m, c.x, c.y);
        EXPECT_NEAR(p[0], c.wantX, 1e-5f) << c.name;
        EXPECT_NEAR(p[1], c.wantY, 1e-5f) << c.name;
    }
}

TEST(MatrixFunctionsTest, Matrix4Builders)
{
    Matrix4 m;
    Matrix4Identity(m);
    EXPECT_EQ(m, (Matrix4{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
    Matrix4Orthographic(m, 1024, 768, -100, 100);
    // z maps as z/200 + 0.5, so the near value −100 goes to 0 and the far value 100 goes to 1. x
    // and y are only scaled, so the box centre sits at the origin.
    EXPECT_EQ(m, (Matrix4{2.0f / 1024, 0, 0, 0, 0, 2.0f / 768, 0, 0, 0, 0, 1.0f / 200, 0, 0, 0, 0.5f, 1}));
    Matrix4Translation(m, 1, 2, 3);
    EXPECT_EQ(m, (Matrix4{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1}));
    Matrix4Scaling(m, 4, 5, 6);
    EXPECT_EQ(m, (Matrix4{4, 0, 0, 0, 0, 5, 0, 0, 0, 0, 6, 0, 0, 0, 0, 1}));
    // With row vectors this takes +x to +y, a counter-clockwise turn when y points up.
    Matrix4RotationZ(m, kPi / 2);
    const auto p = apply4({1, 0, 0, 1}, m);
    EXPECT_NEAR(p[0], 0, 1e-6f);
    EXPECT_NEAR(p[1], 1, 1e-6f);

    Matrix4 scale, move;
    Matrix4Scaling(scale, 2, 2, 1);
    Matrix4Translation(move, 10, 0, 0);
    // In the row-vector order, scale·move scales first: (1, 1) becomes (2, 2) and then (12, 2).
    Matrix4Multiply(m, scale, move); // scale first
    EXPECT_EQ(apply4({1, 1, 0, 1}, m), (std::array<float, 4>{12, 2, 0, 1}));
}

TEST(MatrixFunctionsTest, LookAtMovesTheEyeToTheOriginLookingAlongZ)
{
    Matrix4 m;
    Matrix4LookAt(m, {3, 4, -1}, {3, 4, 0}, {0, 1, 0});
    // The eye looks straight along +z, so the rotation part stays the identity and only the eye's
    // negated position (−3, −4, 1) lands in the translation row.
    EXPECT_EQ(m, (Matrix4{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -3, -4, 1, 1}));

    // A slanted view: the eye goes to the origin, the target onto +z at its distance, and the axes
    // stay unit length and at right angles.
    const Vector3 eye{1, 2, 3};
    const Vector3 target{4, -2, 3};
    // The target lies 3 along x and −4 along y from the eye, so it is 5 away, which is why it must
    // land at z = 5.
    Matrix4LookAt(m, eye, target, {0, 0, 1});
    const auto e = apply4({eye[0], eye[1], eye[2], 1}, m);
    const auto t = apply4({target[0], target[1], target[2], 1}, m);
    EXPECT_NEAR(e[0], 0, 1e-5f);
    EXPECT_NEAR(e[1], 0, 1e-5f);
    EXPECT_NEAR(e[2], 0, 1e-5f);
    EXPECT_NEAR(t[0], 0, 1e-5f);
    EXPECT_NEAR(t[1], 0, 1e-5f);
    EXPECT_NEAR(t[2], 5, 1e-5f);
    // Compares columns a and b of the upper 3×3, which hold the view axes in this row-vector
    // layout. Dot products of 1 on the diagonal and 0 elsewhere mean unit length and right angles.
    for (int a = 0; a < 3; ++a) {
        for (int b = 0; b < 3; ++b) {
            float dot = 0;
            for (int k = 0; k < 3; ++k)
                dot += m[k * 4 + a] * m[k * 4 + b];
            EXPECT_NEAR(dot, a == b ? 1.0f : 0.0f, 1e-5f) << a << "," << b;
        }
    }
}

TEST(MatrixFunctionsTest, NormalizeKeepsTheZeroVector)
{
    Vector3 v{3, 0, 4};
    Vec3Normalize(v);
    EXPECT_FLOAT_EQ(v[0], 0.6f);
    EXPECT_FLOAT_EQ(v[1], 0.0f);
    EXPECT_FLOAT_EQ(v[2], 0.8f);
    Vector3 zero{0, 0, 0};
    // A zero-length vector stays zero instead of being divided by its length of 0.
    Vec3Normalize(zero);
    EXPECT_EQ(zero, (Vector3{0, 0, 0}));
}
