#pragma once
// One of a scene's two cameras: the reference space in scene units that the scene widget spans, the
// scene point shown at the widget's centre, and the widget pixels per scene unit.

#include "gfx/FPoint.h"

namespace Zuvo {

struct SceneCamera {
    float referenceWidth = 1024.0f;
    float referenceHeight = 768.0f;
    float halfReferenceWidth = 512.0f;
    float halfReferenceHeight = 384.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float centreX = 512.0f;
    float centreY = 384.0f;

    // Widths not above 4 become 4, heights not above 3 become 3.
    void SetReferenceSize(float width, float height, int widgetWidth, int widgetHeight);
    void Rescale(int widgetWidth, int widgetHeight);
    FPoint ScreenToScene(float x, float y) const;
    FPoint SceneToScreen(float x, float y) const;
};

} // namespace Zuvo
