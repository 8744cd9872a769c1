#pragma once
// A text laid out over several lines inside the object's box, broken to its width by the font.

#include "objects/Text.h"

namespace Zuvo {

class TextML : public Text {
public:
    explicit TextML(ZuvoScene* owner);

    void DrawString(Graphics* g) override;
    // The laid-out text's size in scene units.
    float GetTextHeight();
    float GetTextWidth();
    // The largest size in steps of 0.5 below the size last set from outside at which the laid-out
    // text is no taller than the height, but not below 2.
    void ShrinkToHeight(float maxHeight);

    // A factor on the font's line height.
    float lineSpacing = 1.0f;

private:
    // The box operations number centre 2 and right 1.
    int BoxStyle() const;
    int LineHeight() const;
    // The laid-out text's height or width in font pixels, in a box of the object's size.
    int MeasureLayout(bool measureHeight);
};

} // namespace Zuvo
