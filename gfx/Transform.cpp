#include "gfx/Transform.h"

namespace Zuvo {

void Transform::MakeMatrixForm()
{
    if (matrixForm_)
        return;
    matrixForm_ = true;
    CalcMatrix();
}

void Transform::CalcMatrix()
{
    if (!dirty_)
        return;
    dirty_ = false;
    matrix_ = Matrix3Identity();
    matrix_[2] = firstX_;
    matrix_[5] = firstY_;
    if (hasScale_) {
        matrix_[0] = scaleX_;
        matrix_[4] = scaleY_;
    } else if (hasRotation_) {
        Matrix3PreRotate(matrix_, rotation_);
    }
    if (!secondTranslationIsZero())
        Matrix3PreTranslate(matrix_, secondX_, secondY_);
}

void Transform::Reset()
{
    *this = Transform{};
}

void Transform::Translate(float x, float y)
{
    if (matrixForm_) {
        Matrix3PreTranslate(matrix_, x, y);
        return;
    }
    dirty_ = true;
    if (hasRotation_ || hasScale_) {
        secondX_ += x;
        secondY_ += y;
    } else {
        firstX_ += x;
        firstY_ += y;
    }
}

void Transform::RotateRad(float angle)
{
    // A rotation after the second translation would have to turn that translation too.
    if (!matrixForm_ && (hasScale_ || !secondTranslationIsZero()))
        MakeMatrixForm();
    if (matrixForm_) {
        Matrix3PreRotate(matrix_, angle);
        return;
    }
    rotation_ += angle;
    hasRotation_ = true;
    dirty_ = true;
}

void Transform::RotateDeg(float angle)
{
    RotateRad(float(double(angle) * 3.1415927410125732 / 180.0));
}

void Transform::Scale(float sx, float sy)
{
    if (!matrixForm_) {
        // The simple form applies its scale right after the first translation, so that must be
        // zero; a scale after the second translation would have to scale that translation too.
        const bool keepsSimpleForm = !hasRotation_ && firstX_ == 0.0f && firstY_ == 0.0f &&
                                     secondTranslationIsZero() && sy >= 0.0f &&
                                     (sx >= 0.0f || scaleX_ * sx == -1.0f);
        if (keepsSimpleForm) {
            scaleX_ *= sx;
            scaleY_ *= sy;
            hasScale_ = true;
            dirty_ = true;
            return;
        }
        MakeMatrixForm();
    }
    Matrix3PreScale(matrix_, sx, sy);
}

} // namespace Zuvo
