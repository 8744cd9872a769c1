/*
 * Tests Transform, which stores translate, rotate and scale steps in a simple form while it can
 * and switches to a matrix form (IsMatrixForm) when it cannot. run plays a step list on a
 * Transform, and composed builds the reference by pre-multiplying the same steps with the Matrix3
 * helpers. Each case then checks the form flag and compares mapped points. mapPoint calls
 * CalcMatrix before reading the matrix. The other tests cover the dirty flag, MakeMatrixForm and
 * the single-precision pi used by RotateDeg.
 */
#include "gfx/Transform.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

using namespace Zuvo;

namespace {

std::array<float, 2> mapPoint(Transform& t, float x, float y)
{
    t.CalcMatrix();
    // A third coordinate of 1 makes the translation column apply.
    const Vector3 p = Matrix3TransformVector(t.GetMatrix(), {x, y, 1});
    return {p[0], p[1]};
}

enum class Op { Translate, RotateDeg, Scale };

struct Step {
    Op op;
    float a;
    float b;
};

// A rotation step reads only a; its b is ignored.
void run(Transform& t, const std::vector<Step>& steps)
{
    for (const Step& s : steps) {
        switch (s.op) {
        case Op::Translate:
            t.Translate(s.a, s.b);
            break;
        case Op::RotateDeg:
            t.RotateDeg(s.a);
            break;
        case Op::Scale:
            t.Scale(s.a, s.b);
            break;
        }
    }
}

// Each operation acting after the ones before it, the plain way.
Matrix3 composed(const std::vector<Step>& steps)
{
    // Pre-multiplying makes each new step act on the result of the ones before it.
    Matrix3 m = Matrix3Identity();
    for (const Step& s : steps) {
        switch (s.op) {
        case Op::Translate:
            Matrix3PreTranslate(m, s.a, s.b);
            break;
        case Op::RotateDeg:
            Matrix3PreRotate(m, s.a * std::numbers::pi_v<float> / 180);
            break;
        case Op::Scale:
            Matrix3PreScale(m, s.a, s.b);
            break;
        }
    }
    return m;
}

} // namespace

TEST(TransformTest, TranslateRotateTranslateStaysSimple)
{
    Transform t;
    t.Translate(5, 0);
    t.RotateDeg(90);
    t.Translate(0, 10);
    EXPECT_FALSE(t.IsMatrixForm());
    // (1, 0) -> (6, 0) -> (0, -6) after the 90-degree turn -> (0, 4).
    const auto p = mapPoint(t, 1, 0);
    EXPECT_NEAR(p[0], 0, 1e-5f);
    EXPECT_NEAR(p[1], 4, 1e-5f);
}

TEST(TransformTest, FormFollowsTheOperations)
{
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool matrixForm;
    };
    // A single x mirror on a fresh transform stays simple, but a second mirror, another negative
    // scale or a y flip needs the matrix form.
    const std::vector<Case> cases = {
        {"fresh", {}, false},
        {"scale after a first translation", {{Op::Translate, 1, 0}, {Op::Scale, 2, 2}}, true},
        {"mirror on a fresh transform", {{Op::Scale, -1, 1}}, false},
        {"negative scale other than a mirror", {{Op::Scale, -2, 1}}, true},
        {"mirror undone by a second mirror", {{Op::Scale, -1, 1}, {Op::Scale, -1, 1}}, true},
        {"negative y scale", {{Op::Scale, 1, -1}}, true},
        {"rotation after a scale", {{Op::Scale, 2, 2}, {Op::RotateDeg, 30, 0}}, true},
        {"scale after a rotation", {{Op::RotateDeg, 30, 0}, {Op::Scale, 2, 2}}, true},
        {"rotations add", {{Op::Translate, 3, 4}, {Op::RotateDeg, 30, 0}, {Op::RotateDeg, 60, 0}}, false},
        {"scales multiply", {{Op::Scale, -1, 1}, {Op::Scale, 2, 3}, {Op::Translate, 5, 6}}, false},
        {"image region draw", {{Op::Scale, 0.5f, 2}, {Op::Translate, 50, 20}}, false},
        {"turned image draw", {{Op::RotateDeg, -45, 0}, {Op::Translate, 32, 16}}, false},
        // A second rotation or scale after the second translation would have to move that
        // translation too; the simple form cannot hold it.
        {"rotation after the second translation",
         {{Op::Translate, 5, 0}, {Op::RotateDeg, 90, 0}, {Op::Translate, 0, 10}, {Op::RotateDeg, 90, 0}},
         true},
        {"scale after the second translation", {{Op::Scale, 2, 2}, {Op::Translate, 3, 0}, {Op::Scale, 2, 2}}, true},
        {"everything", {{Op::Translate, -8, 2}, {Op::Scale, 3, 1}, {Op::RotateDeg, 200, 0}, {Op::Translate, 1, 1}}, true},
    };
    const float points[][2] = {{0, 0}, {1, 0}, {0, 1}, {3, -2}, {-7.5f, 11}};
    for (const Case& c : cases) {
        Transform t;
        run(t, c.steps);
        EXPECT_EQ(t.IsMatrixForm(), c.matrixForm) << c.name;
        const Matrix3 want = composed(c.steps);
        for (const auto& pt : points) {
            const auto got = mapPoint(t, pt[0], pt[1]);
            const Vector3 w = Matrix3TransformVector(want, {pt[0], pt[1], 1});
            // 1e-4 allows for float rounding across several steps and coordinates up to about 11.
            EXPECT_NEAR(got[0], w[0], 1e-4f) << c.name << " at (" << pt[0] << ", " << pt[1] << ")";
            EXPECT_NEAR(got[1], w[1], 1e-4f) << c.name << " at (" << pt[0] << ", " << pt[1] << ")";
        }
    }
}

TEST(TransformTest, ScaleAfterTranslationScalesTheTranslatedPoint)
{
    Transform t;
    t.Translate(1, 0);
    t.Scale(2, 2);
    // (1, 0) -> (2, 0) -> (4, 0): the scale applies to the translated point.
    const auto p = mapPoint(t, 1, 0);
    EXPECT_FLOAT_EQ(p[0], 4);
    EXPECT_FLOAT_EQ(p[1], 0);
}

TEST(TransformTest, RotationAfterTheSecondTranslationTurnsItToo)
{
    Transform t;
    t.Translate(5, 0);
    t.RotateDeg(90);
    t.Translate(0, 10);
    t.RotateDeg(90);
    // (1, 0) -> (6, 0) -> (0, -6) -> (0, 4) -> (4, 0)
    const auto p = mapPoint(t, 1, 0);
    EXPECT_NEAR(p[0], 4, 1e-5f);
    EXPECT_NEAR(p[1], 0, 1e-5f);
}

TEST(TransformTest, CalcMatrixRebuildsOnlyWhenDirty)
{
    Transform t;
    EXPECT_TRUE(t.IsDirty());
    t.Translate(2, 3);
    t.CalcMatrix();
    EXPECT_FALSE(t.IsDirty());
    const Matrix3 first = t.GetMatrix();
    // Row-major, with the translation in the third column: x at index 2 and y at index 5.
    EXPECT_EQ(first, (Matrix3{1, 0, 2, 0, 1, 3, 0, 0, 1}));
    t.CalcMatrix();
    EXPECT_FALSE(t.IsDirty());
    EXPECT_EQ(t.GetMatrix(), first);

    t.Scale(2, 2); // first translation set: matrix form, acting on the matrix at once
    EXPECT_TRUE(t.IsMatrixForm());
    EXPECT_FALSE(t.IsDirty());
    // In matrix form the scale multiplies the stored translation at once, (2, 3) -> (4, 6), with
    // nothing left to rebuild.
    EXPECT_EQ(t.GetMatrix(), (Matrix3{2, 0, 4, 0, 2, 6, 0, 0, 1}));

    // Reset returns to the simple form and marks the transform dirty, so the next CalcMatrix
    // yields the identity.
    t.Reset();
    EXPECT_TRUE(t.IsDirty());
    EXPECT_FALSE(t.IsMatrixForm());
    t.CalcMatrix();
    EXPECT_EQ(t.GetMatrix(), Matrix3Identity());
}

TEST(TransformTest, MakeMatrixFormKeepsTheMappingAndActsOnTheMatrixAfterwards)
{
    Transform t;
    t.RotateDeg(90);
    t.Translate(10, 0);
    t.MakeMatrixForm();
    EXPECT_TRUE(t.IsMatrixForm());
    auto p = mapPoint(t, 1, 0);
    // (1, 0) -> (0, -1) after the turn -> (10, -1) after the translation.
    EXPECT_NEAR(p[0], 10, 1e-5f);
    EXPECT_NEAR(p[1], -1, 1e-5f);
    t.Translate(0, 5);
    p = mapPoint(t, 1, 0);
    // The later translation adds to the matrix: (10, -1) -> (10, 4).
    EXPECT_NEAR(p[0], 10, 1e-5f);
    EXPECT_NEAR(p[1], 4, 1e-5f);
}

TEST(TransformTest, RotateDegUsesTheSinglePrecisionPi)
{
    Transform byDegrees;
    byDegrees.RotateDeg(180);
    Transform byRadians;
    // 3.1415927410125732 is pi rounded to float. Exact equality shows RotateDeg converts degrees
    // with that float pi.
    byRadians.RotateRad(float(180.0 * 3.1415927410125732 / 180.0));
    byDegrees.CalcMatrix();
    byRadians.CalcMatrix();
    EXPECT_EQ(byDegrees.GetMatrix(), byRadians.GetMatrix());
    const auto p = mapPoint(byDegrees, 1, 0);
    // Near rather than exact, because the sine of the float pi is not exactly zero.
    EXPECT_NEAR(p[0], -1, 1e-6f);
    EXPECT_NEAR(p[1], 0, 1e-6f);
}
