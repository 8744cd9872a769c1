/*
 * Draws and measures the text through the face's multi-line box layout, in font pixels, with the
 * line height from the font's line advance times the spacing. Drawing sizes the box from the
 * object's screen size; measuring sizes it from the object's size through the camera, and the
 * results are turned back into scene units.
 */
#include "objects/TextML.h"

#include "gfx/ZuvoFont.h"
#include "gfx/text/KTextFace.h"
#include "scene/ZuvoScene.h"

#include <cmath>

namespace Zuvo {

TextML::TextML(ZuvoScene* owner) : Text(owner)
{
    typeName = u"TextML";
}

int TextML::BoxStyle() const
{
    if (alignment == kAlignCentre)
        return kTextStyleCentered;
    if (alignment == kAlignRight)
        return kTextStyleRight;
    return kTextStyleLeft;
}

int TextML::LineHeight() const
{
    // An advance of 20 with spacing 1.25 gives 25, truncated to whole pixels.
    return static_cast<int>(static_cast<float>(font->GetLineAdvance()) * lineSpacing);
}

void TextML::DrawString(Graphics*)
{
    // Both sides truncate toward zero, so the box stays symmetric about the centre.
    const int left = -static_cast<int>(std::trunc(screenWidth / 2.0f / scale));
    const int right = static_cast<int>(screenWidth / 2.0f / scale);
    const int top = static_cast<int>(-screenHeight / 2.0f / scale);
    for (ZuvoFont* f : {underlayFont, font}) {
        if (KTextFace* face = f ? f->GetFace() : nullptr)
            face->drawMultiline(EncodeForFace(face, text).data(), left, right, top, BoxStyle(), kerning,
                                static_cast<float>(LineHeight()));
    }
}

int TextML::MeasureLayout(bool measureHeight)
{
    KTextFace* face = font ? font->GetFace() : nullptr;
    // Refreshed first so the scale follows the current size and camera.
    UpdateScreenSize();
    if (!face || scale <= 0.0f)
        return 0;
    const SceneCamera& camera = scene->GetCamera(IsGui());
    const int halfWidth = static_cast<int>(width * camera.scaleX / 2.0f / scale);
    const int halfHeight = static_cast<int>(height * camera.scaleY / 2.0f / scale);
    const std::vector<char> encoded = EncodeForFace(face, text);
    const float lineHeight = static_cast<float>(LineHeight());
    if (measureHeight)
        return face->getMultilineHeight(encoded.data(), -halfWidth, halfWidth, -halfHeight, BoxStyle(), kerning,
                                        lineHeight);
    return face->getMultilineWidth(encoded.data(), -halfWidth, halfWidth, -halfHeight, BoxStyle(), kerning,
                                   lineHeight);
}

float TextML::GetTextHeight()
{
    const int pixels = MeasureLayout(true);
    // 50 pixels at scale 4 under a camera scale of 2 is 100 scene units.
    return pixels ? static_cast<float>(pixels) * scale / scene->GetCamera(IsGui()).scaleY : 0.0f;
}

float TextML::GetTextWidth()
{
    const int pixels = MeasureLayout(false);
    // screenSizeY / sizeY is the camera's vertical scale as UpdateScreenSize left it.
    return pixels ? static_cast<float>(pixels) * scale / (screenSizeY / sizeY) : 0.0f;
}

void TextML::ShrinkToHeight(float maxHeight)
{
    ShrinkWhile([this, maxHeight] { return GetTextHeight() > maxHeight; });
}

} // namespace Zuvo
