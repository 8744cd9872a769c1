#pragma once
// A 2-D transform for drawing images. Translations, one rotation or one scale are kept as plain
// numbers while they can be applied in the fixed order first translation, rotation or scale, second
// translation (the simple form); any other sequence turns it into a general 3 x 3 matrix (the matrix
// form). Operations compose in call order: each acts after the ones before it.

#include "gfx/MatrixFunctions.h"

namespace Zuvo {

class Transform {
public:
    Transform() = default;

    // From here on operations act on the matrix itself.
    void MakeMatrixForm();
    // Brings the matrix up to date with the simple form; read GetMatrix only after it.
    void CalcMatrix();
    void Reset();
    void Translate(float x, float y);
    void RotateRad(float angle);
    void RotateDeg(float angle);
    void Scale(float sx, float sy);

    const Matrix3& GetMatrix() const { return matrix_; }
    bool IsMatrixForm() const { return matrixForm_; }
    bool IsDirty() const { return dirty_; }

private:
    bool secondTranslationIsZero() const { return secondX_ == 0.0f && secondY_ == 0.0f; }

    Matrix3 matrix_ = Matrix3Identity();
    bool dirty_ = true;
    bool matrixForm_ = false;
    bool hasRotation_ = false;
    bool hasScale_ = false;
    float firstX_ = 0.0f;
    float firstY_ = 0.0f;
    float secondX_ = 0.0f;
    float secondY_ = 0.0f;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
};

} // namespace Zuvo
