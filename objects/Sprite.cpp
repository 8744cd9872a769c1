/*
 * Resolves an image id into either a texture atlas cell, whose source rectangle comes fixed in
 * atlas pixels, or a grid image, whose frame index SetFrame turns into one cell's rectangle.
 * SetSourceRect and the Reveal methods then narrow that rectangle by fractions, and PlaceAt gives
 * the screen rectangle the picture is stretched onto. Draw saves the graphics tint flag and draw
 * mode, draws once with the object's colour and again additively for a glow, and restores both,
 * while the shared image handle keeps the picture alive.
 */
#include "objects/Sprite.h"

#include "app/Log.h"
#include "app/TextTools.h"
#include "app/ZuvoAppBase.h"
#include "gfx/Graphics.h"
#include "gfx/ZuvoImage.h"
#include "objects/DescriptionFileScope.h"
#include "resources/ResourceManager.h"

#include <algorithm>
#include <cmath>

namespace Zuvo {

namespace {

float Clamped01(float fraction)
{
    return std::clamp(fraction, 0.0f, 1.0f);
}

// The picture's grid as the sprite cuts it: a count below one, which no caller should have let
// through, is one whole cell rather than a division by zero.
int GridColumns(const ZuvoImage& picture)
{
    return std::max(1, picture.GetCols());
}

int GridRows(const ZuvoImage& picture)
{
    return std::max(1, picture.GetRows());
}

} // namespace

Sprite::Sprite(ZuvoScene* owner) : BaseGameObj(owner), resourceManager(gApp->GetResourceManager())
{
    typeName = u"Sprite";
    contextClipFlag = false;
}

void Sprite::SetImage(const std::string& newImageId, int newFrame)
{
    SetImage(WidenString(newImageId), newFrame);
}

void Sprite::SetImage(const std::u16string& newImageId, int newFrame)
{
    // Cleared before the same-id shortcut, so even naming the picture already shown stops an
    // animation.
    playing = false;
    // The same id only moves to the frame; for an atlas cell SetFrame then does nothing.
    if (newImageId == imageId) {
        SetFrame(newFrame);
        return;
    }
    // Atlas cells are looked up first, so a cell id wins over an image of the same id.
    if (const ResourceManager::AtlasCellRes* cell = resourceManager->GetAtlasCell(newImageId)) {
        isAtlasCell = true;
        imageRef_ = resourceManager->GetImage(cell->ownerImageId);
        image = imageRef_.Get();
        // A missing atlas image is reported, yet the cell's rectangle and id are still taken; with
        // image null Draw shows nothing.
        if (!image)
            ShowErrorW(u"!!!ATLAS!!! Image - [" + cell->ownerImageId + u"] - not found!!!" + DescriptionFileScope::InFileText());
        // Cells are kept in pixels of the atlas image.
        srcX = cell->left;
        srcY = cell->top;
        srcWidth = cellWidth = cell->width;
        srcHeight = cellHeight = cell->height;
        if (!cell->polygon.empty())
            ParsePolygon(customPolygon, NarrowString(cell->polygon));
        // A cell without a mask leaves the previous collision mask in place.
        if (cell->mask)
            collisionMask = cell->mask;
        imageId = newImageId;
        return;
    }
    isAtlasCell = false;
    std::vector<PolygonPoint> polygon;
    // Only a sprite without its own polygon asks for the image's polygon, and its points are added
    // below only once the image was found.
    SharedItemRef<ZuvoImage> found = resourceManager->GetImage(newImageId, customPolygon.empty() ? &polygon : nullptr);
    if (!found) {
        // A declared picture that failed to load was reported with its file and why, and so was a
        // manifest whose damage lost the records after it.
        const std::u16string text = u"Image - [" + newImageId + u"] - not found!!!" + DescriptionFileScope::InFileText();
        // A damaged manifest is only logged, and an image that already failed to load is not
        // reported again; any other missing id shows the error box.
        if (resourceManager->ManifestWasDamaged())
            logMessage("%s (a damaged manifest was told)", NarrowString(text).c_str());
        else if (!resourceManager->ImageFailedToLoad(newImageId))
            ShowErrorW(text);
        return;
    }
    for (const PolygonPoint& p : polygon)
        customPolygon.push_back({p.x, p.y});
    imageRef_ = found;
    image = found.Get();
    // A 256 by 128 image cut into 4 columns and 2 rows gives 64 by 64 cells.
    cellWidth = static_cast<float>(image->GetWidth()) / static_cast<float>(GridColumns(*image));
    cellHeight = static_cast<float>(image->GetHeight()) / static_cast<float>(GridRows(*image));
    const auto& images = resourceManager->GetResourceMap(ResourceManager::kImageType);
    if (auto record = images.find(newImageId); record != images.end()) {
        const auto& res = static_cast<const ResourceManager::ImageRes&>(*record->second);
        if (res.mask)
            collisionMask = res.mask;
    }
    imageId = newImageId;
    // Comes last so the source rectangle is cut with the new cell size.
    SetFrame(newFrame);
}

void Sprite::ClearImage()
{
    // Only the picture goes; the source rectangle, crop and atlas flag keep their values.
    imageRef_.Release();
    image = nullptr;
    imageId.clear();
}

void Sprite::SetFrame(int newFrame)
{
    if (isAtlasCell || !image)
        return;
    const int columns = GridColumns(*image);
    // With 4 columns and 2 rows the last index is 7; frame 5 is column 1, row 1, so srcX is one
    // cell width and srcY one cell height.
    const int last = GridRows(*image) * columns - 1;
    // A negative index is no cell either.
    if (newFrame >= 0 && newFrame <= last)
        frame = newFrame;
    else if (frame > last)
        frame = 0;
    srcX = static_cast<float>(frame % columns) * cellWidth;
    srcY = static_cast<float>(frame / columns) * cellHeight;
    srcWidth = cellWidth;
    srcHeight = cellHeight;
}

void Sprite::SetSourceRect(float left, float top, float right, float bottom)
{
    if (left < 0.0f || left > 1.0f)
        left = 0.0f;
    if (top < 0.0f || top > 1.0f)
        top = 0.0f;
    // Checked against the left already corrected: (0.5, 0, 0.2, 1) becomes (0.5, 0, 1, 1).
    if (right < left || right > 1.0f)
        right = 1.0f;
    if (bottom < top || bottom > 1.0f)
        bottom = 1.0f;
    cropU0 = left;
    cropV0 = top;
    cropU1 = right;
    cropV1 = bottom;
    // No image change clears this, so the crop applies to every later cell.
    cropping = true;
}

float Sprite::SnappedFraction(float fraction, bool alongWidth) const
{
    fraction = Clamped01(fraction);
    if (!image)
        return fraction;
    const float pixels = static_cast<float>(alongWidth ? image->GetWidth() : image->GetHeight());
    // A width of 100 pixels turns 0.456 into 45 / 100 = 0.45; an image of zero size leaves the
    // fraction unsnapped.
    return pixels > 0.0f ? std::trunc(fraction * pixels) / pixels : fraction;
}

void Sprite::RevealFromLeft(float fraction)
{
    SetSourceRect(0.0f, 0.0f, SnappedFraction(fraction, true), 1.0f);
}

void Sprite::RevealFromRight(float fraction)
{
    SetSourceRect(1.0f - SnappedFraction(fraction, true), 0.0f, 1.0f, 1.0f);
}

void Sprite::RevealFromTop(float fraction)
{
    SetSourceRect(0.0f, 0.0f, 1.0f, SnappedFraction(fraction, false));
}

void Sprite::RevealFromBottom(float fraction)
{
    // Only clamped: the bottom edge is not snapped to pixels.
    SetSourceRect(0.0f, 1.0f - Clamped01(fraction), 1.0f, 1.0f);
}

void Sprite::Draw(Graphics* g)
{
    if (!image || !visible || color.alpha == 0)
        return;
    // Both are restored at the end so the next object draws with the settings it found.
    const bool tinting = g->GetTintImages();
    const int mode = g->GetDrawMode();
    g->SetTintImages(true);
    g->SetColor(color);
    if (additive)
        g->SetDrawMode(Graphics::kDrawModeAdditive);
    DrawPicture(g);
    g->SetDrawMode(mode);
    if (glow) {
        g->SetDrawMode(Graphics::kDrawModeAdditive);
        // The glow fades with the object: alpha 128 and glowAlpha 200 give 128 / 255 * 200,
        // truncated to 100.
        const int glowStrength = static_cast<int>(static_cast<float>(color.alpha) / 255.0f * glowAlpha);
        g->SetColor(Color{255, 255, 255, glowStrength});
        DrawPicture(g);
        g->SetDrawMode(mode);
    }
    g->SetTintImages(tinting);
}

void Sprite::DrawPicture(Graphics* g)
{
    // A 64-pixel cell drawn 128 pixels wide scales by 2; a mirrored axis scales by -2.
    const float scaleX = (mirrorX ? -screenWidth : screenWidth) / srcWidth;
    const float scaleY = (mirrorY ? -screenHeight : screenHeight) / srcHeight;
    drawTransform.Reset();
    drawTransform.Scale(scaleX, scaleY);
    FRect source{srcX, srcY, srcWidth, srcHeight};
    // The source shrinks to the crop, in pixels of the cell; a cropped sprite ignores the pivot
    // and rotateAboutCentre.
    if (cropping) {
        source = {srcX + cropU0 * srcWidth, srcY + cropV0 * srcHeight, (cropU1 - cropU0) * srcWidth,
                  (cropV1 - cropV0) * srcHeight};
        // Shifts the drawn part to where it lies in the whole cell: a crop from 0 to 0.5 across
        // moves by (0 + 0.5 - 1) times the half width, minus a quarter of the full width.
        drawTransform.Translate((cropU0 + cropU1 - 1.0f) * screenHalfWidth, (cropV0 + cropV1 - 1.0f) * screenHalfHeight);
        drawTransform.RotateDeg(-rotation);
    } else if (rotateAboutCentre) {
        drawTransform.RotateDeg(-rotation);
    } else {
        // The pivot counts in half sizes: pivotX 1 lies half the drawn width from the centre.
        const float px = pivotX * screenHalfWidth;
        const float py = pivotY * screenHalfHeight;
        drawTransform.Translate(-px, -py);
        drawTransform.RotateDeg(-rotation);
        drawTransform.Translate(px, py);
    }
    g->DrawImageTransformedF(image, drawTransform, source, screenX, screenY);
}

void Sprite::PlaceAt(int left, int top, int drawWidth, int drawHeight)
{
    screenWidth = static_cast<float>(drawWidth);
    screenHeight = static_cast<float>(drawHeight);
    screenHalfWidth = screenWidth * 0.5f;
    screenHalfHeight = screenHeight * 0.5f;
    // screenX and screenY are the centre: left 10 and width 100 give screenX 60.
    screenX = static_cast<float>(left) + screenHalfWidth;
    screenY = static_cast<float>(top) + screenHalfHeight;
    screenBounds = {static_cast<float>(left), static_cast<float>(top), screenWidth, screenHeight};
}

} // namespace Zuvo
