#pragma once
// What the pictures of every back end share: the state a picture keeps, loading in phases with the
// alpha decision, filling from caller pixels and restoring from them, the blend, wrap and colour
// settings, the geometry of every blit and of the tiled sweep, the render-target stack and
// savePicture. A back end supplies its textures and draws the textured corners handed to it.

#include "gfx/KImage.h"
#include "render/BlendTables.h"
#include "render/BlitGeometry.h"
#include "render/KGraphic.h"
#include "render/KRenderTargetStack.h"
#include "render/PixelPreparation.h"
#include "render/TextureLayout.h"

#include <vector>

// How a textured draw meets the surface.
enum class KDrawMode {
    Opaque,  // blending off
    Blended, // the picture's blend factors, alpha multiplied in
};

enum class KDrawPrimitive {
    Strip,     // four corners in triangle-strip order
    Triangles, // three corners per triangle
};

class KGraphicBase : public KGraphic {
public:
    void setColorKey(bool enable, uint8_t c1, uint8_t c2, uint8_t c3) override;
    void setOneBitAlpha(bool enable) override;
    void setMipmaps(bool enable) override;

    bool loadPicture(
        const char* path, bool trueColor, bool alpha, bool tiled, int phase, const KTileRecord* plan) override;
    bool loadPictureFromMemory(const char* name, const unsigned char* data, size_t size, bool trueColor, bool alpha,
        bool tiled, int phase, const KTileRecord* plan) override;
    bool loadPictureWithMask(const char* colorPath, const char* maskPath, bool trueColor, bool tiled, int phase,
        const KTileRecord* plan) override;
    bool loadPictureWithMaskFromMemory(const char* colorName, const unsigned char* colorData, size_t colorSize,
        const char* maskName, const unsigned char* maskData, size_t maskSize, bool trueColor, bool tiled, int phase,
        const KTileRecord* plan) override;
    bool makePictureFromPixels(const uint32_t* pixels, int width, int height, bool trueColor, bool alpha, bool tiled,
        const KTileRecord* plan) override;
    void restorePicture() override;

    void clearRenderTarget() override;
    void beginRenderToTarget() override;
    void endRenderToTarget() override;

    float getWidth() override;
    float getHeight() override;
    float getTextureWidth() override;
    float getTextureHeight() override;
    int getTextureMemoryUsed() override;

    void setBlendMode(int mode) override;
    void setBlendFactors(int sourceCode, int destinationCode) override;
    void setTextureWrap(int mode) override;
    void setTextureColor(float r, float g, float b, float a) override;

    void blitRect(float sx1, float sy1, float sx2, float sy2, int dx, int dy, bool flipX, bool flipY) override;
    void blitRectFx(float sx1, float sy1, float sx2, float sy2, int dx, int dy, float angle, float scale, bool flipX,
        bool flipY, float centerX, float centerY) override;
    void blitAlphaRect(float sx1, float sy1, float sx2, float sy2, int dx, int dy, bool flipX, bool flipY) override;
    void blitAlphaRectFx(float sx1, float sy1, float sx2, float sy2, int dx, int dy, float angle, float scale,
        float alpha, bool flipX, bool flipY, float centerX, float centerY) override;
    void blitArbitraryQuad(float sx1, float sy1, float sx2, float sy2, float sx3, float sy3, float sx4, float sy4,
        float dx1, float dy1, float dx2, float dy2, float dx3, float dy3, float dx4, float dy4) override;
    void blitArbitraryQuadInRun(
        const std::array<float, 8>& source, const std::array<float, 8>& destination, KQuadRun& run) override;
    void blitRotated(float sx1, float sy1, float sx2, float sy2, float dx1, float dy1, float dx2, float dy2,
        float alpha, float angle, bool flipX, bool flipY, float centerX, float centerY) override;
    void blitRectF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, bool flipX, bool flipY) override;
    void blitRectFxF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float angle, float scale,
        bool flipX, bool flipY, float centerX, float centerY) override;
    void blitAlphaRectF(
        float sx1, float sy1, float sx2, float sy2, float dx, float dy, bool flipX, bool flipY) override;
    void blitAlphaRectFxF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float angle, float scale,
        float alpha, bool flipX, bool flipY, float centerX, float centerY) override;

    bool savePicture(const char* path, int imageType) override;
    bool isTiled() override;

    void blitTiledShort(float sx1, float sy1, float sx2, float sy2, int16_t dx, int16_t dy, float angle, float scale,
        bool flipX, bool flipY, float centerX, float centerY) override;
    void blitTiledAlphaShort(float sx1, float sy1, float sx2, float sy2, int16_t dx, int16_t dy, float angle,
        float scale, float alpha, bool flipX, bool flipY, float centerX, float centerY) override;
    void blitTiled(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float angle, float scale, bool flipX,
        bool flipY, float centerX, float centerY) override;
    void blitTiledAlpha(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float angle, float scale,
        float alpha, bool flipX, bool flipY, float centerX, float centerY) override;

    // The state the back ends and their batches read.
    const KBlendFactors& blendFactors() const { return blend_; }
    KTextureWrap textureWrap() const { return wrap_; }
    // Red, green, blue, alpha, each 0 to 1.
    const float* textureColor() const { return textureColor_; }
    // Some component of the texture colour is below 1.
    bool hasTextureColor() const;
    bool hasMipmaps() const { return mipmaps_; }
    bool prefersOneBitAlpha() const { return oneBitAlpha_; }
    bool hasAlpha() const { return alpha_; }
    bool isTrueColor() const { return trueColor_; }
    bool isRenderTarget() const { return renderTarget_; }
    int textureCount() const { return textureCount_; }
    int tileCount() const { return tileCount_; }

    // Ends every target still open on the stack, innermost first, each with the log line
    // "<prefix>: missing endRenderToTarget".
    static void endOpenTargets(KRenderTargetStack& stack, const char* logPrefix);
    // Sends drawing back to the back buffer and empties the stack, for a change of display that
    // drawing goes on across; returns the targets that were open, outermost first.
    static std::vector<KGraphicBase*> suspendOpenTargets(KRenderTargetStack& stack);
    // Opens the targets again in that order, so that drawing goes on where it was.
    static void resumeTargets(const std::vector<KGraphicBase*>& targets);

protected:
    KGraphicBase() = default;

    // Whether the device takes textures whose sides differ.
    virtual bool nonSquareTextures() const = 0;
    // Fills the textures of the layout from the source, releasing those the picture no longer
    // needs; on failure the back end leaves the picture empty.
    virtual bool uploadTextures(const KTextureLayout& layout, const KPixelSource& source) = 0;
    // Draws corners of one of the picture's textures (texture positions in texels), in destination
    // pixels or, with a transform, in its local frame.
    virtual void drawTextured(int texture, KDrawMode mode, float alpha, KDrawPrimitive primitive,
        const KTexVertex* corners, int count, const KQuadTransform* transform) = 0;
    // The whole of a texture as picture pixels, its width x height of the layout; false when it
    // cannot be read.
    virtual bool readTexture(int texture, std::vector<uint32_t>& pixels) = 0;
    // The back end's log prefix, as "OpenGL".
    virtual const char* logPrefix() const = 0;
    // The back end's stack of open render targets.
    virtual KRenderTargetStack& renderTargetStack() = 0;
    // Makes this render target the drawing surface, clearing it when takeClearRequest says so.
    virtual void enterTarget() = 0;
    // Sends drawing back to the back buffer.
    virtual void leaveTarget() = 0;
    // Holds the blended strip quad of one texture back to be drawn with the draws next to it and
    // opens the run on it; false when the back end draws it at once.
    virtual bool holdQuad(int /*texture*/, const KStripQuad& /*quad*/, KQuadRun& /*run*/) { return false; }
    // Runs before an upload of decoded pixels (a device that may be lost waits here).
    virtual void prepareUpload() { }

    // For the back ends.
    // After the back end released its textures: no textures, no tiles, decoded pixels freed.
    void forgetContents();
    // The picture stops being a render target.
    void dropRenderTarget();
    // The picture becomes an empty render target of width x height in one texture of the size,
    // to be cleared at its next begin.
    void becomeRenderTarget(int width, int height, bool alpha, KTextureSize textureSize);
    // Whether the target must be cleared now; the request is used up.
    bool takeClearRequest();
    // Takes the picture off the render-target stack; when it was the current target, drawing
    // returns to the back buffer or to the target below it.
    void leaveTargetStack();
    // The picture becomes width x height with the flags and is filled from the pixels.
    bool fillFromPixels(const uint32_t* pixels, const uint32_t* mask, float width, float height, bool trueColor,
        bool alpha, bool tiled, const KTileRecord* plan);
    // The size of texture i: its layout size, or 1 x 1 for a record not in use.
    KTextureSize textureSize(int i) const;
    const KTilePlan& tilePlan() const { return tiles_; }
    bool hasTexture(int texture) const { return texture >= 0 && texture < textureCount_; }
    void drawStripQuad(
        int texture, KDrawMode mode, float alpha, const KStripQuad& quad, const KQuadTransform* transform);
    // Whether a clear writes exactly what a fill in this colour leaves: opaque, every channel 0 or 1
    // (a clear may round the colours between otherwise).
    static bool clearsAsFilled(float r, float g, float b, float a);

private:
    // Whether the picture's one tile holds every corner of the source quad; if so, the texture and
    // the move from picture to texel positions.
    bool soleTileHolds(const std::array<float, 8>& source, int& texture, float& offsetX, float& offsetY) const;
    bool loadInPhases(const char* colorName, const unsigned char* colorData, size_t colorSize, const char* maskName,
        const unsigned char* maskData, size_t maskSize, bool trueColor, bool alpha, bool tiled, int phase,
        const KTileRecord* plan);
    bool decodeImages(const char* colorName, const unsigned char* colorData, size_t colorSize, const char* maskName,
        const unsigned char* maskData, size_t maskSize);
    void sweepTiles(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float angle, float scale,
        KDrawMode mode, float alpha, bool flipX, bool flipY, float centerX, float centerY);
    void assembleFromTextures(uint32_t* pixels, int width, int height);

    bool colorKeyOn_ = false;
    uint32_t colorKey_ = 0;
    bool oneBitAlpha_ = false;
    bool mipmaps_ = false;
    KImage colorImage_;
    KImage maskImage_;
    const uint32_t* callerPixels_ = nullptr;
    float width_ = 0.0f;
    float height_ = 0.0f;
    bool trueColor_ = false;
    bool alpha_ = false;
    KBlendFactors blend_;
    KTextureWrap wrap_ = KTextureWrap::ClampToEdge;
    float textureColor_[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    int textureCount_ = 0;
    std::array<KTextureSize, kMaxTiles> textureSizes_{};
    int tileCount_ = 0;
    KTilePlan tiles_{};
    bool renderTarget_ = false;
    bool clearPending_ = false;
};
