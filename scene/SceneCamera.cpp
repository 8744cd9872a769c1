/*
 * Converts between widget pixels and scene units for one camera. The reference size sets how many
 * scene units the widget spans, and Rescale turns the widget's pixel size into pixels per unit.
 * Both conversions offset by the view's top-left corner, which is the centre minus half the span,
 * so Rescale has to run again whenever the widget is resized.
 */
#include "scene/SceneCamera.h"

namespace Zuvo {

namespace {

constexpr float kMinimumReferenceWidth = 4.0f;
constexpr float kMinimumReferenceHeight = 3.0f;

} // namespace

void SceneCamera::SetReferenceSize(float width, float height, int widgetWidth, int widgetHeight)
{
    // The floor keeps both reference sizes above zero, so the divisions in Rescale never divide by
    // zero.
    referenceWidth = width <= kMinimumReferenceWidth ? kMinimumReferenceWidth : width;
    referenceHeight = height <= kMinimumReferenceHeight ? kMinimumReferenceHeight : height;
    halfReferenceWidth = referenceWidth * 0.5f;
    halfReferenceHeight = referenceHeight * 0.5f;
    Rescale(widgetWidth, widgetHeight);
}

void SceneCamera::Rescale(int widgetWidth, int widgetHeight)
{
    scaleX = static_cast<float>(widgetWidth) / referenceWidth;
    scaleY = static_cast<float>(widgetHeight) / referenceHeight;
}

FPoint SceneCamera::ScreenToScene(float x, float y) const
{
    // Example: a reference of 1024 by 768 on a 1280 by 960 widget gives scale 1.25. With the
    // centre at (512, 384), pixel (640, 480) maps to scene (512, 384), and SceneToScreen maps it
    // back.
    return {centreX - halfReferenceWidth + x / scaleX, centreY - halfReferenceHeight + y / scaleY};
}

FPoint SceneCamera::SceneToScreen(float x, float y) const
{
    return {(x - (centreX - halfReferenceWidth)) * scaleX, (y - (centreY - halfReferenceHeight)) * scaleY};
}

} // namespace Zuvo
