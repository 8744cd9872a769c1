/*
 * Shared behaviour of the back ends' pictures. Loading decodes images (phases 0 and 1) and uploads
 * them (phases 0 and 2) through fillFromPixels, which lays out textures or tiles and calls the
 * back end's uploadTextures. Caller pixels are remembered so restorePicture can refill. Render
 * targets share one stack whose top is the drawing surface, entered and left through the back end.
 * The integer, float and tiled blits all come down to drawStripQuad or drawTextured. savePicture
 * reads the textures back into an image.
 */
#include "render/KGraphicBase.h"

#include "app/KResource.h"
#include "app/Log.h"
#include "platform/PathResolver.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The integer destinations count with their low 16 bits only, read as a signed number.
float lowSixteenBits(int value)
{
    // Keeps the low 16 bits as a signed number: 65546 becomes 10 and 0xFFFF becomes -1.
    return static_cast<float>(static_cast<int16_t>(static_cast<uint16_t>(value)));
}

// Owns a whole file's bytes and frees them with std::free on every return path.
struct FileBytes {
    unsigned char* data = nullptr;
    size_t size = 0;

    ~FileBytes() { std::free(data); }
    bool load(const char* path) { return KResource::loadWholeFile(path, data, size); }
};

// Phase 2 uploads images an earlier phase 1 decoded, so it reads no file.
bool readsFiles(int phase)
{
    return phase == 0 || phase == 1;
}

// The texels x..x + w, y..y + h of a texture copied into the picture at (px, py), cut to both.
void copyTexels(const std::vector<uint32_t>& texels, KTextureSize texture, int x, int y, int w, int h, uint32_t* pixels,
    int width, int height, int px, int py)
{
    // Clipped to both the source texture and the destination picture; negative origins or an empty
    // result copy nothing.
    const int columns = std::min({w, texture.width - x, width - px});
    const int rows = std::min({h, texture.height - y, height - py});
    if (x < 0 || y < 0 || px < 0 || py < 0 || columns <= 0 || rows <= 0)
        return;
    for (int row = 0; row < rows; ++row)
        std::memcpy(pixels + static_cast<size_t>(py + row) * width + px,
            texels.data() + static_cast<size_t>(y + row) * texture.width + x, columns * sizeof(uint32_t));
}

} // namespace

void KGraphicBase::setColorKey(bool enable, uint8_t c1, uint8_t c2, uint8_t c3)
{
    colorKeyOn_ = enable;
    // The key packs c1, c2 and c3 as the high, middle and low bytes; a disabled key is 0.
    colorKey_ = enable ? static_cast<uint32_t>(c1) << 16 | static_cast<uint32_t>(c2) << 8 | c3 : 0;
}

void KGraphicBase::setOneBitAlpha(bool enable)
{
    oneBitAlpha_ = enable;
}

void KGraphicBase::setMipmaps(bool enable)
{
    mipmaps_ = enable;
}

bool KGraphicBase::loadPicture(
    const char* path, bool trueColor, bool alpha, bool tiled, int phase, const KTileRecord* plan)
{
    FileBytes file;
    // In phase 2 no file is read and null data of size 0 goes on; loadInPhases does not decode in
    // that phase.
    if (readsFiles(phase) && !file.load(path))
        return false;
    return loadPictureFromMemory(path, file.data, file.size, trueColor, alpha, tiled, phase, plan);
}

bool KGraphicBase::loadPictureFromMemory(const char* name, const unsigned char* data, size_t size, bool trueColor,
    bool alpha, bool tiled, int phase, const KTileRecord* plan)
{
    return loadInPhases(name, data, size, nullptr, nullptr, 0, trueColor, alpha, tiled, phase, plan);
}

bool KGraphicBase::loadPictureWithMask(
    const char* colorPath, const char* maskPath, bool trueColor, bool tiled, int phase, const KTileRecord* plan)
{
    FileBytes color;
    FileBytes mask;
    if (readsFiles(phase) && (!color.load(colorPath) || !mask.load(maskPath)))
        return false;
    return loadPictureWithMaskFromMemory(
        colorPath, color.data, color.size, maskPath, mask.data, mask.size, trueColor, tiled, phase, plan);
}

bool KGraphicBase::loadPictureWithMaskFromMemory(const char* colorName, const unsigned char* colorData,
    size_t colorSize, const char* maskName, const unsigned char* maskData, size_t maskSize, bool trueColor, bool tiled,
    int phase, const KTileRecord* plan)
{
    // A null mask name becomes "", so loadInPhases still treats the load as masked; alpha is
    // always on for masked pictures.
    return loadInPhases(colorName, colorData, colorSize, maskName ? maskName : "", maskData, maskSize, trueColor, true,
        tiled, phase, plan);
}

bool KGraphicBase::decodeImages(const char* colorName, const unsigned char* colorData, size_t colorSize,
    const char* maskName, const unsigned char* maskData, size_t maskSize)
{
    // Both images are reset first so a failed decode leaves nothing stale.
    colorImage_ = KImage();
    maskImage_ = KImage();
    if (!KImage::decode(KImage::typeFromExtension(colorName), colorData, colorSize, &colorImage_))
        return false;
    // A null mask name means a plain picture with no mask.
    if (!maskName)
        return true;
    // A mask is read pixel for pixel beside the colour image, so it must be exactly as large.
    if (!KImage::decode(KImage::typeFromExtension(maskName), maskData, maskSize, &maskImage_) ||
        maskImage_.width != colorImage_.width || maskImage_.height != colorImage_.height) {
        colorImage_ = KImage();
        maskImage_ = KImage();
        return false;
    }
    return true;
}

bool KGraphicBase::loadInPhases(const char* colorName, const unsigned char* colorData, size_t colorSize,
    const char* maskName, const unsigned char* maskData, size_t maskSize, bool trueColor, bool alpha, bool tiled,
    int phase, const KTileRecord* plan)
{
    if (phase < 0 || phase > 2)
        return false;
    if (readsFiles(phase)) {
        // Decoding replaces the picture, so the old one is freed and it is no longer a copy of
        // caller pixels.
        freePicture();
        callerPixels_ = nullptr;
        if (!decodeImages(colorName, colorData, colorSize, maskName, maskData, maskSize))
            return false;
        width_ = static_cast<float>(colorImage_.width);
        height_ = static_cast<float>(colorImage_.height);
        trueColor_ = trueColor;
        alpha_ = alpha;
        // Phase 1 stops here, keeping the decoded images for a later phase 2.
        if (phase == 1)
            return true;
    }
    prepareUpload();
    // Alpha is dropped when nothing can make a pixel transparent: no mask, no alpha in either
    // image and no colour key.
    if (!maskName && !colorImage_.hasAlpha && !maskImage_.hasAlpha && !colorKeyOn_)
        alpha_ = false;
    const uint32_t* mask = alpha_ ? maskImage_.pixels : nullptr;
    // A phase 2 with no decoded pixels, such as one without a phase 1 before it, fails here.
    const bool filled = colorImage_.pixels &&
        fillFromPixels(colorImage_.pixels, mask, width_, height_, trueColor_, alpha_, tiled, plan);
    // Decoded pixels are freed whether the upload worked or not, so a second phase 2 has nothing
    // to upload.
    colorImage_.freePixels();
    maskImage_.freePixels();
    return filled;
}

bool KGraphicBase::fillFromPixels(const uint32_t* pixels, const uint32_t* mask, float width, float height,
    bool trueColor, bool alpha, bool tiled, const KTileRecord* plan)
{
    // Only the fill that makePictureFromPixels asked for can be restored from caller pixels.
    callerPixels_ = nullptr;
    width_ = width;
    height_ = height;
    trueColor_ = trueColor;
    alpha_ = alpha;
    // The layout depends on the size, the tiling and plan, whether the back end takes textures
    // that are not square, and mipmaps.
    const KTextureLayout layout = KTextureLayout::compute(width, height, tiled, plan, nonSquareTextures(), mipmaps_);
    const KPixelSource source{
        pixels, static_cast<int>(width), static_cast<int>(height), mask, alpha, colorKeyOn_, colorKey_};
    // The texture and tile records change only after the upload succeeds.
    if (!uploadTextures(layout, source))
        return false;
    textureCount_ = layout.textureCount;
    textureSizes_ = layout.sizes;
    tileCount_ = layout.tileCount;
    tiles_ = layout.tiles;
    return true;
}

bool KGraphicBase::makePictureFromPixels(
    const uint32_t* pixels, int width, int height, bool trueColor, bool alpha, bool tiled, const KTileRecord* plan)
{
    if (!pixels || width <= 0 || height <= 0)
        return false;
    // Refilled in place, so that pictures updated every frame keep their textures; a render
    // target stops being one first.
    if (renderTarget_)
        freePicture();
    if (!fillFromPixels(
            pixels, nullptr, static_cast<float>(width), static_cast<float>(height), trueColor, alpha, tiled, plan))
        return false;
    // Only the pointer is stored, so the caller's buffer must stay valid for as long as
    // restorePicture may read it; it is set after the fill because fillFromPixels clears it.
    callerPixels_ = pixels;
    return true;
}

void KGraphicBase::restorePicture()
{
    // Pictures decoded from images have no caller pixels and are not refilled here.
    if (!callerPixels_)
        return;
    // The current plan, ended by an all-zero record.
    std::array<KTileRecord, kMaxTiles + 1> plan{};
    // The first tileCount_ records are copied; the zeroed rest ends the plan.
    std::copy_n(tiles_.begin(), tileCount_, plan.begin());
    const bool tiled = tileCount_ != 0;
    makePictureFromPixels(callerPixels_, static_cast<int>(width_), static_cast<int>(height_), trueColor_, alpha_, tiled,
        tiled ? plan.data() : nullptr);
}

void KGraphicBase::forgetContents()
{
    // Clears the texture and tile records and frees decoded pixels, leaving the size and
    // callerPixels_ as they were.
    textureCount_ = 0;
    textureSizes_ = {};
    tileCount_ = 0;
    tiles_ = {};
    colorImage_.freePixels();
    maskImage_.freePixels();
}

void KGraphicBase::dropRenderTarget()
{
    renderTarget_ = false;
    clearPending_ = false;
}

void KGraphicBase::becomeRenderTarget(int width, int height, bool alpha, KTextureSize textureSize)
{
    // A render target is one texture with no tiles. clearPending_ makes its first use clear it.
    callerPixels_ = nullptr;
    width_ = static_cast<float>(width);
    height_ = static_cast<float>(height);
    alpha_ = alpha;
    textureCount_ = 1;
    textureSizes_ = {};
    textureSizes_[0] = textureSize;
    tileCount_ = 0;
    tiles_ = {};
    renderTarget_ = true;
    clearPending_ = true;
}

bool KGraphicBase::takeClearRequest()
{
    // Read-and-reset, so a requested clear is carried out once.
    const bool pending = clearPending_;
    clearPending_ = false;
    return pending;
}

void KGraphicBase::clearRenderTarget()
{
    if (renderTarget_)
        clearPending_ = true;
}

void KGraphicBase::beginRenderToTarget()
{
    if (!renderTarget_)
        return;
    // Pushed before entering, so the stack top is this picture while it becomes the surface.
    renderTargetStack().push(this);
    enterTarget();
}

void KGraphicBase::endRenderToTarget()
{
    KRenderTargetStack& stack = renderTargetStack();
    // Only the innermost open target can be ended; anything else would pull the surface from
    // under the drawing that owns it.
    if (!renderTarget_ || stack.top() != this)
        return;
    leaveTarget();
    stack.pop();
    // The target below, if any, becomes the drawing surface again.
    if (KGraphicBase* below = stack.top())
        below->enterTarget();
}

void KGraphicBase::leaveTargetStack()
{
    KRenderTargetStack& stack = renderTargetStack();
    // Removes the picture from anywhere in the stack, but leaves and re-enters a surface only when
    // it was the top.
    if (!stack.contains(this))
        return;
    const bool current = stack.top() == this;
    if (current)
        leaveTarget();
    stack.remove(this);
    if (current && stack.top())
        stack.top()->enterTarget();
}

std::vector<KGraphicBase*> KGraphicBase::suspendOpenTargets(KRenderTargetStack& stack)
{
    std::vector<KGraphicBase*> open;
    // Only the innermost target is the drawing surface; those below it wait on the stack.
    if (KGraphicBase* current = stack.top())
        current->leaveTarget();
    while (KGraphicBase* target = stack.top()) {
        // Inserting at the front puts the outermost target first, so resumeTargets pushes them
        // back in the same order and enters the innermost last.
        open.insert(open.begin(), target);
        stack.pop();
    }
    return open;
}

void KGraphicBase::resumeTargets(const std::vector<KGraphicBase*>& targets)
{
    for (KGraphicBase* target : targets)
        target->beginRenderToTarget();
}

void KGraphicBase::endOpenTargets(KRenderTargetStack& stack, const char* logPrefix)
{
    // Each endRenderToTarget pops the current top, so the loop runs until the stack is empty,
    // logging once per target.
    while (KGraphicBase* target = stack.top()) {
        logMessage("%s: missing endRenderToTarget", logPrefix);
        target->endRenderToTarget();
    }
}

float KGraphicBase::getWidth()
{
    return width_;
}

float KGraphicBase::getHeight()
{
    return height_;
}

KTextureSize KGraphicBase::textureSize(int i) const
{
    // An index without a texture reports 1 x 1.
    return hasTexture(i) ? textureSizes_[i] : KTextureSize{1, 1};
}

float KGraphicBase::getTextureWidth()
{
    return static_cast<float>(textureSize(0).width);
}

float KGraphicBase::getTextureHeight()
{
    return static_cast<float>(textureSize(0).height);
}

int KGraphicBase::getTextureMemoryUsed()
{
    int bytes = 0;
    // Counts 4 bytes per texel for texture indexes 0 up to tileCount_ - 1.
    for (int i = 0; i < tileCount_; ++i)
        bytes += 4 * textureSize(i).width * textureSize(i).height;
    return bytes;
}

void KGraphicBase::setBlendMode(int mode)
{
    blendFactorsOfMode(mode, blend_);
}

void KGraphicBase::setBlendFactors(int sourceCode, int destinationCode)
{
    blend_ = {sourceFactorOfCode(sourceCode), destinationFactorOfCode(destinationCode)};
}

void KGraphicBase::setTextureWrap(int mode)
{
    textureWrapOfMode(mode, wrap_);
}

void KGraphicBase::setTextureColor(float r, float g, float b, float a)
{
    const float values[4] = {r, g, b, a};
    // Each channel is clamped to 0..1.
    for (int i = 0; i < 4; ++i)
        textureColor_[i] = std::clamp(values[i], 0.0f, 1.0f);
}

bool KGraphicBase::hasTextureColor() const
{
    // A tint exists when any channel is below 1; all channels at 1 is the untinted state.
    return std::any_of(std::begin(textureColor_), std::end(textureColor_), [](float c) { return c < 1.0f; });
}

bool KGraphicBase::isTiled()
{
    return tileCount_ != 0;
}

void KGraphicBase::drawStripQuad(
    int texture, KDrawMode mode, float alpha, const KStripQuad& quad, const KQuadTransform* transform)
{
    // A missing texture draws nothing.
    if (hasTexture(texture))
        drawTextured(
            texture, mode, alpha, KDrawPrimitive::Strip, quad.data(), static_cast<int>(quad.size()), transform);
}

bool KGraphicBase::clearsAsFilled(float r, float g, float b, float a)
{
    const auto zeroOrOne = [](float channel) { return channel == 0.0f || channel == 1.0f; };
    // True only for opaque colours whose channels are each exactly 0 or 1.
    return a == 1.0f && zeroOrOne(r) && zeroOrOne(g) && zeroOrOne(b);
}

void KGraphicBase::blitRect(float sx1, float sy1, float sx2, float sy2, int dx, int dy, bool flipX, bool flipY)
{
    blitRectF(sx1, sy1, sx2, sy2, lowSixteenBits(dx), lowSixteenBits(dy), flipX, flipY);
}

void KGraphicBase::blitRectFx(float sx1, float sy1, float sx2, float sy2, int dx, int dy, float angle, float scale,
    bool flipX, bool flipY, float centerX, float centerY)
{
    blitRectFxF(
        sx1, sy1, sx2, sy2, lowSixteenBits(dx), lowSixteenBits(dy), angle, scale, flipX, flipY, centerX, centerY);
}

void KGraphicBase::blitAlphaRect(float sx1, float sy1, float sx2, float sy2, int dx, int dy, bool flipX, bool flipY)
{
    blitAlphaRectF(sx1, sy1, sx2, sy2, lowSixteenBits(dx), lowSixteenBits(dy), flipX, flipY);
}

void KGraphicBase::blitAlphaRectFx(float sx1, float sy1, float sx2, float sy2, int dx, int dy, float angle, float scale,
    float alpha, bool flipX, bool flipY, float centerX, float centerY)
{
    blitAlphaRectFxF(sx1, sy1, sx2, sy2, lowSixteenBits(dx), lowSixteenBits(dy), angle, scale, alpha, flipX, flipY,
        centerX, centerY);
}

void KGraphicBase::blitRectF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, bool flipX, bool flipY)
{
    // Tiled pictures go through the tile sweep with no rotation and scale 1.
    if (isTiled()) {
        blitTiled(sx1, sy1, sx2, sy2, dx, dy, 0.0f, 1.0f, flipX, flipY, 0.0f, 0.0f);
        return;
    }
    // The destination has the same size as the source rectangle.
    drawStripQuad(0, KDrawMode::Opaque, 1.0f,
        makeBlitQuad(sx1, sy1, sx2, sy2, dx, dy, dx + (sx2 - sx1), dy + (sy2 - sy1), flipX, flipY), nullptr);
}

void KGraphicBase::blitRectFxF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float angle, float scale,
    bool flipX, bool flipY, float centerX, float centerY)
{
    // Written as !(scale > 0) so that NaN is rejected as well as 0 and negative scales.
    if (!(scale > 0.0f))
        return;
    if (isTiled()) {
        blitTiled(sx1, sy1, sx2, sy2, dx, dy, angle, scale, flipX, flipY, centerX, centerY);
        return;
    }
    // The quad is built around the pivot in local coordinates, and the transform places, rotates
    // and scales it.
    const KQuadTransform transform = blitTransform(sx1, sy1, sx2, sy2, dx, dy, angle, scale, centerX, centerY);
    drawStripQuad(
        0, KDrawMode::Opaque, 1.0f, localBlitQuad(sx1, sy1, sx2, sy2, flipX, flipY, centerX, centerY), &transform);
}

void KGraphicBase::blitAlphaRectF(
    float sx1, float sy1, float sx2, float sy2, float dx, float dy, bool flipX, bool flipY)
{
    if (isTiled()) {
        blitTiledAlpha(sx1, sy1, sx2, sy2, dx, dy, 0.0f, 1.0f, 1.0f, flipX, flipY, 0.0f, 0.0f);
        return;
    }
    drawStripQuad(0, KDrawMode::Blended, 1.0f,
        makeBlitQuad(sx1, sy1, sx2, sy2, dx, dy, dx + (sx2 - sx1), dy + (sy2 - sy1), flipX, flipY), nullptr);
}

void KGraphicBase::blitAlphaRectFxF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float angle,
    float scale, float alpha, bool flipX, bool flipY, float centerX, float centerY)
{
    if (!(scale > 0.0f) || !(alpha > 0.0f))
        return;
    if (isTiled()) {
        blitTiledAlpha(sx1, sy1, sx2, sy2, dx, dy, angle, scale, alpha, flipX, flipY, centerX, centerY);
        return;
    }
    const KQuadTransform transform = blitTransform(sx1, sy1, sx2, sy2, dx, dy, angle, scale, centerX, centerY);
    drawStripQuad(
        0, KDrawMode::Blended, alpha, localBlitQuad(sx1, sy1, sx2, sy2, flipX, flipY, centerX, centerY), &transform);
}

void KGraphicBase::blitRotated(float sx1, float sy1, float sx2, float sy2, float dx1, float dy1, float dx2, float dy2,
    float alpha, float angle, bool flipX, bool flipY, float centerX, float centerY)
{
    if (!(alpha > 0.0f))
        return;
    // The pivot is the destination's centre moved by centerX, centerY, and the corners are
    // relative to it: a destination of 0..100 x 0..50 with no offset gives the pivot (50, 25) and
    // a quad from -50..50 by -25..25.
    const KQuadTransform transform{dx1 + (dx2 - dx1) / 2.0f + centerX, dy1 + (dy2 - dy1) / 2.0f + centerY, angle, 1.0f};
    drawStripQuad(0, KDrawMode::Blended, alpha,
        makeBlitQuad(sx1, sy1, sx2, sy2, dx1 - transform.pivotX, dy1 - transform.pivotY, dx2 - transform.pivotX,
            dy2 - transform.pivotY, flipX, flipY),
        &transform);
}

void KGraphicBase::blitArbitraryQuad(float sx1, float sy1, float sx2, float sy2, float sx3, float sy3, float sx4,
    float sy4, float dx1, float dy1, float dx2, float dy2, float dx3, float dy3, float dx4, float dy4)
{
    // A local run, so nothing is held past this call.
    KQuadRun unused;
    blitArbitraryQuadInRun({sx1, sy1, sx2, sy2, sx3, sy3, sx4, sy4}, {dx1, dy1, dx2, dy2, dx3, dy3, dx4, dy4}, unused);
}

void KGraphicBase::blitArbitraryQuadInRun(
    const std::array<float, 8>& source, const std::array<float, 8>& destination, KQuadRun& run)
{
    // Any run held open is closed before this quad.
    run.close();
    int texture = 0;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    // One quad is enough when the picture is not tiled or all four source corners lie in its only
    // tile; the tile's offset then moves the source into texture coordinates.
    if (!isTiled() || soleTileHolds(source, texture, offsetX, offsetY)) {
        const KStripQuad quad = outlineStripQuad(source, destination, offsetX, offsetY);
        // holdQuad may keep the quad in the run for later quads; otherwise it is drawn now.
        if (!hasTexture(texture) || !holdQuad(texture, quad, run))
            drawStripQuad(texture, KDrawMode::Blended, 1.0f, quad, nullptr);
        return;
    }
    // The triangle list is reused between calls so its storage is kept.
    static std::vector<KSweepTriangle> triangles;
    arbitraryQuadTriangles(tiles_.data(), tileCount_, width_, height_, source, destination, triangles);
    for (const KSweepTriangle& triangle : triangles)
        if (hasTexture(triangle.texture))
            drawTextured(triangle.texture, KDrawMode::Blended, 1.0f, KDrawPrimitive::Triangles, triangle.corners.data(),
                static_cast<int>(triangle.corners.size()), nullptr);
}

bool KGraphicBase::soleTileHolds(const std::array<float, 8>& source, int& texture, float& offsetX, float& offsetY) const
{
    // Only a picture with exactly one tile can take the single-quad path.
    if (tileCount_ != 1)
        return false;
    const KTileRecord& tile = tiles_[0];
    for (size_t i = 0; i < source.size(); i += 2)
        if (source[i] < tile.x1 || source[i] > tile.x2 || source[i + 1] < tile.y1 || source[i + 1] > tile.y2)
            return false;
    texture = tile.texture;
    // Picture coordinates plus the offset give texture coordinates: a tile at x1 = 64 stored at
    // textureX = 0 gives -64.
    offsetX = tile.textureX - tile.x1;
    offsetY = tile.textureY - tile.y1;
    return true;
}

void KGraphicBase::blitTiledShort(float sx1, float sy1, float sx2, float sy2, int16_t dx, int16_t dy, float angle,
    float scale, bool flipX, bool flipY, float centerX, float centerY)
{
    blitTiled(sx1, sy1, sx2, sy2, dx, dy, angle, scale, flipX, flipY, centerX, centerY);
}

void KGraphicBase::blitTiledAlphaShort(float sx1, float sy1, float sx2, float sy2, int16_t dx, int16_t dy, float angle,
    float scale, float alpha, bool flipX, bool flipY, float centerX, float centerY)
{
    blitTiledAlpha(sx1, sy1, sx2, sy2, dx, dy, angle, scale, alpha, flipX, flipY, centerX, centerY);
}

void KGraphicBase::blitTiled(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float angle, float scale,
    bool flipX, bool flipY, float centerX, float centerY)
{
    sweepTiles(sx1, sy1, sx2, sy2, dx, dy, angle, scale, KDrawMode::Opaque, 1.0f, flipX, flipY, centerX, centerY);
}

void KGraphicBase::blitTiledAlpha(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float angle,
    float scale, float alpha, bool flipX, bool flipY, float centerX, float centerY)
{
    sweepTiles(sx1, sy1, sx2, sy2, dx, dy, angle, scale, KDrawMode::Blended, alpha, flipX, flipY, centerX, centerY);
}

void KGraphicBase::sweepTiles(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float angle, float scale,
    KDrawMode mode, float alpha, bool flipX, bool flipY, float centerX, float centerY)
{
    // An untiled picture, or a scale that is 0, negative or NaN, draws nothing.
    if (!isTiled() || !(scale > 0.0f))
        return;
    const KQuadTransform transform = blitTransform(sx1, sy1, sx2, sy2, dx, dy, angle, scale, centerX, centerY);
    KSweepPieces pieces;
    const int count = tiledSweep(tiles_.data(), tileCount_, sx1, sy1, sx2, sy2, flipX, flipY, centerX, centerY, pieces);
    // Every piece is drawn from its own texture with the same transform.
    for (int i = 0; i < count; ++i)
        drawStripQuad(pieces[i].texture, mode, alpha, pieces[i].quad, &transform);
}

void KGraphicBase::assembleFromTextures(uint32_t* pixels, int width, int height)
{
    std::vector<uint32_t> texels;
    int loaded = -1;
    // The last texture read is kept, so consecutive tiles on the same texture read it once.
    const auto load = [&](int texture) {
        if (loaded != texture)
            loaded = readTexture(texture, texels) ? texture : -1;
        return loaded == texture;
    };
    if (!isTiled()) {
        if (hasTexture(0) && load(0))
            copyTexels(texels, textureSize(0), 0, 0, width, height, pixels, width, height, 0, 0);
        return;
    }
    for (int i = 0; i < tileCount_; ++i) {
        const KTileRecord& tile = tiles_[i];
        if (!hasTexture(tile.texture) || !load(tile.texture))
            continue;
        // Each tile copies its texture region to its own place in the picture.
        copyTexels(texels, textureSize(tile.texture), static_cast<int>(tile.textureX), static_cast<int>(tile.textureY),
            static_cast<int>(tile.x2 - tile.x1), static_cast<int>(tile.y2 - tile.y1), pixels, width, height,
            static_cast<int>(tile.x1), static_cast<int>(tile.y1));
    }
}

bool KGraphicBase::savePicture(const char* path, int imageType)
{
    KImage image;
    const int width = static_cast<int>(width_);
    const int height = static_cast<int>(height_);
    // A picture of zero size leaves the image empty, and the empty image is still encoded.
    if (width > 0 && height > 0) {
        if (uint32_t* pixels = KImage::allocatePixels(width, height)) {
            // Zeroed first, so parts that no texture covers stay 0.
            std::memset(pixels, 0, static_cast<size_t>(width) * height * sizeof(uint32_t));
            assembleFromTextures(pixels, width, height);
            image.setPixels(width, height, alpha_, pixels);
        }
    }
    unsigned char* encoded = nullptr;
    size_t size = 0;
    if (!KImage::encode(imageType, &encoded, &size, image)) {
        logMessage("%s: failed to encode image in format %d for savePicture", logPrefix(), imageType);
        return false;
    }
    if (FILE* file = platform::OpenFile(path ? path : "", "wb")) {
        std::fwrite(encoded, 1, size, file);
        std::fclose(file);
    }
    // The encoded bytes are freed with std::free whether or not the file opened.
    std::free(encoded);
    return true;
}
