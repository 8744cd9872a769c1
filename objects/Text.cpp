/*
 * Keeps a line of text with its font and a size in scene units, and caches the text's width in the
 * font's own pixels, measured again whenever the text, kerning or size changes. UpdateScreenSize
 * turns the size through the camera into a screen size and a scale from font pixels to screen
 * pixels. Draw installs a world matrix of that scale, the object's turn and its centre, sets both
 * faces' colours, draws the underlay and then the main font, repeats white and additive for a
 * glow, and resets the world view.
 */
#include "objects/Text.h"

#include "app/KMiscTools.h"
#include "app/StringManager.h"
#include "app/TextTools.h"
#include "app/ZuvoApp.h"
#include "gfx/Graphics.h"
#include "gfx/MatrixFunctions.h"
#include "gfx/TextEncoding.h"
#include "gfx/ZuvoFont.h"
#include "gfx/text/KGlyphPageFace.h"
#include "gfx/text/KTextFace.h"
#include "render/KWindow.h"
#include "resources/ResourceManager.h"
#include "scene/ZuvoScene.h"

#include <cmath>
#include <numbers>

namespace Zuvo {

namespace {

// Read only by the constructor; switching it leaves texts already built as they are.
bool pixelSnapping = true;

// How near 1 a shade factor must be to count as 1.
constexpr float kUnitShade = 0.00000001f;

} // namespace

void Text::SetPixelSnapping(bool on)
{
    pixelSnapping = on;
}

bool Text::GetPixelSnapping()
{
    return pixelSnapping;
}

Text::Text(ZuvoScene* owner) : BaseGameObj(owner), still(pixelSnapping), noSnap(!pixelSnapping)
{
    typeName = u"Text";
    // Without a default font the sizes stay 0 and the width measures 0.
    font = scene->GetDefaultFont();
    if (font)
        baseSize = sizeX = sizeY = static_cast<float>(font->GetHeight());
    Measure();
}

void Text::Measure()
{
    KTextFace* face = font ? font->GetFace() : nullptr;
    // Measured at scale 1 with the current kerning, in pixels of the font's height; 0 without a
    // font or face.
    textWidth = face ? face->getStringWidth(text.c_str(), kerning, 1.0f, EncodingWide) : 0.0f;
}

void Text::SetText(const std::u16string& newText)
{
    text = newText;
    Measure();
}

void Text::SetTextByKey(const std::u16string& key)
{
    textKey = key;
    auto* application = dynamic_cast<ZuvoApp*>(scene->GetApplication());
    StringManager* strings = application ? application->GetStringManager() : nullptr;
    // Without a string manager, as when the application is not a ZuvoApp, the text becomes empty;
    // the key is kept either way.
    SetText(strings ? strings->GetString(key) : std::u16string());
}

void Text::SetKerning(float newKerning)
{
    kerning = newKerning;
    Measure();
}

void Text::UpdateScreenSize()
{
    const SceneCamera& camera = scene->GetCamera(IsGui());
    screenSizeX = sizeX * camera.scaleX;
    screenSizeY = sizeY * camera.scaleY;
    const int pixelHeight = font ? font->GetHeight() : 0;
    // A font without height draws nothing.
    scale = pixelHeight > 0 ? screenSizeY / static_cast<float>(pixelHeight) : 0.0f;
}

SharedItemRef<ZuvoFont> Text::FindFont(const std::u16string& id)
{
    // The error box shows when there is no resource manager, or when it has no load failure
    // described for the id.
    ResourceManager* resources = gApp->GetResourceManager();
    SharedItemRef<ZuvoFont> found;
    if (resources)
        found = resources->GetFont(id);
    // A font whose file failed was told with the file once; its texts take the default font.
    if (!found && !(resources && !resources->DescribeFontFailure(id).empty()))
        KMiscTools::messageBox("Error", ("font [" + NarrowString(id) + "] not exists").c_str());
    return found;
}

void Text::SetFont(const std::u16string& id, float size)
{
    fontRef_ = FindFont(id);
    // A failed lookup leaves fontRef_ empty and draws with the scene's default font, though fontId
    // keeps the id asked for.
    font = fontRef_ ? fontRef_.Get() : scene->GetDefaultFont();
    fontId = id;
    // A negative size takes the height of whichever font was chosen, the default one included.
    if (size < 0.0f && font)
        size = static_cast<float>(font->GetHeight());
    SetFontSize(size);
}

void Text::SetUnderlayFont(const std::u16string& id)
{
    underlayRef_ = FindFont(id);
    underlayFont = underlayRef_.Get();
    underlayFontId = id;
}

void Text::SetFontSize(float size)
{
    // Only a warning: the size is still applied.
    if (!inRender)
        KMiscTools::messageBox("Warning", "Text::SetFont or Text::SetFontSize called before add to render");
    if (!font)
        return;
    // While shrinking, the size set from outside is kept, so the next shrink starts from it again.
    if (!shrinking)
        baseSize = size;
    sizeX = sizeY = size;
    Measure();
    UpdateScreenSize();
}

void Text::ShrinkToFit()
{
    // Both sides are in scene units: the drawn width against the object's width.
    ShrinkWhile([this] { return GetDrawnWidth() > width; });
}

bool Text::GetLetterRows(char32_t letter, float& top, float& bottom) const
{
    auto* face = font ? dynamic_cast<KGlyphPageFace*>(font->GetFace()) : nullptr;
    const int lineHeight = font ? font->GetHeight() : 0;
    float faceTop = 0.0f;
    float faceBottom = 0.0f;
    if (!face || lineHeight <= 0 || !face->getGlyphRows(letter, faceTop, faceBottom))
        return false;
    // The line's top stands half the size above the centre; the face counts its rows from there.
    const float perRow = sizeY / static_cast<float>(lineHeight);
    top = -sizeY / 2.0f + faceTop * perRow;
    bottom = -sizeY / 2.0f + faceBottom * perRow;
    return true;
}

float Text::CapitalsMiddle() const
{
    float top = 0.0f;
    float bottom = 0.0f;
    if (!GetLetterRows(U'H', top, bottom))
        return 0.0f;
    return (top + bottom) / 2.0f;
}

float Text::GetDrawnWidth() const
{
    // The measured width is in pixels of the font's own height.
    const int pixelHeight = font ? font->GetHeight() : 0;
    // A width of 120 at a font height of 24, drawn at size 12, is 60 scene units.
    return pixelHeight > 0 ? textWidth * sizeY / static_cast<float>(pixelHeight) : 0.0f;
}

void Text::SetShade(float factor)
{
    // A factor of 1 gives back the stored colour exactly; otherwise each colour part is cut down,
    // 0.5 turning (200, 100, 51) into (100, 50, 25), with alpha kept.
    if (std::fabs(factor - 1.0f) < kUnitShade) {
        underlayColor = baseUnderlayColor;
        return;
    }
    auto shaded = [factor](int component) { return static_cast<int>(std::trunc(component * factor)); };
    underlayColor = {shaded(baseUnderlayColor.red), shaded(baseUnderlayColor.green), shaded(baseUnderlayColor.blue),
                     baseUnderlayColor.alpha};
}

void Text::UpdateEffects(float frame)
{
    BaseGameObj::UpdateEffects(frame);
    // With snapping off at construction, still stays false and the text never snaps.
    if (noSnap)
        return;
    // Still only when the position equals the previous step's exactly; the first step compares
    // with 0, 0.
    still = x == lastX && y == lastY;
    lastX = x;
    lastY = y;
}

void Text::InstallTextTransform() const
{
    KWindow* window = gApp->GetWindow();
    if (!window)
        return;
    const float placeX = still ? std::trunc(screenX) : screenX;
    const float placeY = still ? std::trunc(screenY) : screenY;
    Matrix4 scaling;
    Matrix4 turning;
    Matrix4 placing;
    Matrix4 scaledAndTurned;
    Matrix4 transform;
    // The back ends hand the world matrix vertices with y negated: the turn and the height are given
    // negated so that the text turns clockwise on the screen and lands at its place.
    Matrix4Scaling(scaling, scale, scale, 1.0f);
    Matrix4RotationZ(turning, -rotation * std::numbers::pi_v<float> / 180.0f);
    Matrix4Translation(placing, placeX, -placeY, 0.0f);
    Matrix4Multiply(scaledAndTurned, scaling, turning);
    Matrix4Multiply(transform, scaledAndTurned, placing);
    window->setWorldMatrix(transform.data());
}

void Text::SetFaceColours(float mainAlpha, float underlayAlpha, bool additiveBlend, bool white) const
{
    // The faces take 0 as the additive blend mode and 1 for the ordinary one.
    const int blend = additiveBlend ? 0 : 1;
    if (KTextFace* face = font->GetFace()) {
        if (white)
            face->setColor(1.0f, 1.0f, 1.0f, mainAlpha);
        else
            face->setColor(color.red / 255.0f, color.green / 255.0f, color.blue / 255.0f, mainAlpha);
        face->setBlendMode(blend);
    }
    if (KTextFace* face = underlayFont ? underlayFont->GetFace() : nullptr) {
        if (white)
            face->setColor(1.0f, 1.0f, 1.0f, underlayAlpha);
        else
            face->setColor(underlayColor.red / 255.0f, underlayColor.green / 255.0f, underlayColor.blue / 255.0f,
                           underlayAlpha);
        face->setBlendMode(blend);
    }
}

void Text::PrepareDraw()
{
    if (font && visible)
        UpdateScreenSize();
}

void Text::Draw(Graphics* g)
{
    PrepareDraw();
    // A font of zero height leaves scale 0, so nothing is drawn.
    if (!font || !visible || scale <= 0.0f)
        return;
    g->PrepareTarget();
    InstallTextTransform();
    const float objectAlpha = color.alpha / 255.0f;
    const float underlayAlpha = underlayColor.alpha / 255.0f;
    // The underlay's alpha is multiplied by the object's, so fading the object fades its shadow
    // too.
    SetFaceColours(objectAlpha, underlayAlpha * objectAlpha, additive, false);
    DrawString(g);
    if (glow) {
        const float strength = glowAlpha / 255.0f;
        // The glow pass draws both faces white and additive at the glow strength; here the
        // underlay is not multiplied by the object's alpha.
        SetFaceColours(objectAlpha * strength, underlayAlpha * strength, true, true);
        DrawString(g);
    }
    // Resets the world matrix so later drawing is not moved by this text's transform.
    if (KWindow* window = gApp->GetWindow())
        window->resetWorldView();
}

void Text::DrawString(Graphics*)
{
    // Everything here is in font pixels: a screen width of 200 at scale 2 is a 100-pixel box from
    // -50, and a 60-pixel text centred in it starts at -50 + 20 = -30.
    const float boxWidth = screenWidth / scale;
    float left = -screenWidth / 2.0f / scale;
    if (alignment == kAlignCentre)
        left += (boxWidth - textWidth) / 2.0f;
    else if (alignment == kAlignRight)
        left += boxWidth - textWidth;
    // Half the screen size above the centre, so the line sits centred vertically on the object.
    const float top = -screenSizeY / scale / 2.0f;
    // Underlay first, so the main font lands over its shadow or outline.
    for (ZuvoFont* f : {underlayFont, font}) {
        if (KTextFace* face = f ? f->GetFace() : nullptr)
            face->drawStringF(text.c_str(), left, top, kerning, 1.0f, EncodingWide);
    }
}

std::vector<char> Text::EncodeForFace(KTextFace* face, const std::u16string& source)
{
    // Room for four bytes a character in any encoding, and zeros behind the last one to end it.
    std::vector<char> encoded((source.size() + 1) * 4 + 4, 0);
    const TextEncoding encoding = face->getDefaultEncoding();
    long position = 0;
    long read = 0;
    // Stops at the first character that decodes to 0, the string's terminator; both positions
    // advance through the calls.
    while (uint32_t code = decodeTextChar(EncodingWide, source.c_str(), read, true))
        encodeTextChar(encoding, code, encoded.data(), position);
    return encoded;
}

} // namespace Zuvo
