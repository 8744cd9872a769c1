#pragma once
// The engine's abstract picture: one image held by the graphics device as one texture or as tiles
// over up to 32 textures, with its filter, wrap, blend and colour state, optionally a render target.
// One implementation per renderer back end.

#include "app/KObjectBase.h"
#include "render/KQuadRun.h"
#include "render/TilePlan.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The modes setBlendMode takes: the picture's colour added to what lies below, or mixed by its alpha.
constexpr int kBlendAdditive = 0;
constexpr int kBlendAlpha = 1;

// Called for each pixel of a back-buffer copy; may change the colour.
using KGraphicPixelCallback = void (*)(int x, int y, uint8_t* red, uint8_t* green, uint8_t* blue);

class KGraphic : public KObjectListable {
public:
    ~KGraphic() override = default;

    virtual void setColorKey(bool enable, uint8_t c1, uint8_t c2, uint8_t c3) = 0;
    virtual void setOneBitAlpha(bool enable) = 0;
    virtual void setMipmaps(bool enable) = 0;

    // phase: 0 decode and upload, 1 decode only, 2 upload only. plan: null for the built plan.
    virtual bool loadPicture(const char* path, bool trueColor, bool alpha, bool tiled, int phase,
                             const KTileRecord* plan) = 0;
    virtual bool loadPictureFromMemory(const char* name, const unsigned char* data, size_t size, bool trueColor,
                                       bool alpha, bool tiled, int phase, const KTileRecord* plan) = 0;
    virtual bool loadPictureWithMask(const char* colorPath, const char* maskPath, bool trueColor, bool tiled,
                                     int phase, const KTileRecord* plan) = 0;
    virtual bool loadPictureWithMaskFromMemory(const char* colorName, const unsigned char* colorData,
                                               size_t colorSize, const char* maskName,
                                               const unsigned char* maskData, size_t maskSize, bool trueColor,
                                               bool tiled, int phase, const KTileRecord* plan) = 0;
    virtual bool makePictureFromPixels(const uint32_t* pixels, int width, int height, bool trueColor, bool alpha,
                                       bool tiled, const KTileRecord* plan) = 0;
    virtual void restorePicture() = 0;
    virtual void freePicture() = 0;

    virtual bool makeRenderTarget(int width, int height, bool trueColor, bool alpha, bool depthBuffer) = 0;
    virtual void clearRenderTarget() = 0;
    virtual void beginRenderToTarget() = 0;
    virtual void endRenderToTarget() = 0;
    virtual bool isRenderTargetLost() = 0;
    virtual bool copyBackBuffer(KGraphicPixelCallback callback, bool tiled, const KTileRecord* plan) = 0;

    virtual float getWidth() = 0;
    virtual float getHeight() = 0;
    virtual float getTextureWidth() = 0;
    virtual float getTextureHeight() = 0;
    virtual int getTextureMemoryUsed() = 0;

    virtual void setTextureQuality(bool linear) = 0;
    virtual void setBlendMode(int mode) = 0;
    virtual void setBlendFactors(int sourceCode, int destinationCode) = 0;
    virtual void setTextureWrap(int mode) = 0;
    virtual void setTextureColor(float r, float g, float b, float a) = 0;

    virtual void plotPixel(float x, float y, float r, float g, float b, float a) = 0;
    virtual void drawLine(float x1, float y1, float x2, float y2, float r, float g, float b, float a) = 0;
    virtual void fillRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a) = 0;
    virtual void drawQuad(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float r,
                          float g, float b, float a) = 0;

    // dx, dy of the integer forms count only with their low 16 bits, read as a signed number.
    virtual void blitRect(float sx1, float sy1, float sx2, float sy2, int dx, int dy, bool flipX, bool flipY) = 0;
    virtual void blitRectFx(float sx1, float sy1, float sx2, float sy2, int dx, int dy, float angle, float scale,
                            bool flipX, bool flipY, float centerX, float centerY) = 0;
    virtual void blitAlphaRect(float sx1, float sy1, float sx2, float sy2, int dx, int dy, bool flipX,
                               bool flipY) = 0;
    virtual void blitAlphaRectFx(float sx1, float sy1, float sx2, float sy2, int dx, int dy, float angle,
                                 float scale, float alpha, bool flipX, bool flipY, float centerX,
                                 float centerY) = 0;
    virtual void blitArbitraryQuad(float sx1, float sy1, float sx2, float sy2, float sx3, float sy3, float sx4,
                                   float sy4, float dx1, float dy1, float dx2, float dy2, float dx3, float dy3,
                                   float dx4, float dy4) = 0;
    // As blitArbitraryQuad, the corners as x, y pairs. Where the back end holds the quad back to be
    // drawn with others, the run is opened on it, so that the caller can add the same source quad at
    // other places while nothing else happens; otherwise the run is closed.
    virtual void blitArbitraryQuadInRun(const std::array<float, 8>& source, const std::array<float, 8>& destination,
                                        KQuadRun& run)
    {
        run.close();
        blitArbitraryQuad(source[0], source[1], source[2], source[3], source[4], source[5], source[6], source[7],
                          destination[0], destination[1], destination[2], destination[3], destination[4],
                          destination[5], destination[6], destination[7]);
    }
    virtual void blitRotated(float sx1, float sy1, float sx2, float sy2, float dx1, float dy1, float dx2,
                             float dy2, float alpha, float angle, bool flipX, bool flipY, float centerX,
                             float centerY) = 0;
    virtual void blitRectF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, bool flipX,
                           bool flipY) = 0;
    virtual void blitRectFxF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float angle,
                             float scale, bool flipX, bool flipY, float centerX, float centerY) = 0;
    virtual void blitAlphaRectF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, bool flipX,
                                bool flipY) = 0;
    virtual void blitAlphaRectFxF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float angle,
                                  float scale, float alpha, bool flipX, bool flipY, float centerX,
                                  float centerY) = 0;
    virtual void blitMaskedRect(float sx1, float sy1, float sx2, float sy2, KGraphic* mask, float mx1, float my1,
                                float mx2, float my2, float dx1, float dy1, float dx2, float dy2, bool flipX,
                                bool flipY) = 0;

    virtual bool savePicture(const char* path, int imageType) = 0;
    virtual float getTextureScaleU() = 0;
    virtual float getTextureScaleV() = 0;
    virtual bool isTiled() = 0;

    virtual void blitTiledShort(float sx1, float sy1, float sx2, float sy2, int16_t dx, int16_t dy, float angle,
                                float scale, bool flipX, bool flipY, float centerX, float centerY) = 0;
    virtual void blitTiledAlphaShort(float sx1, float sy1, float sx2, float sy2, int16_t dx, int16_t dy,
                                     float angle, float scale, float alpha, bool flipX, bool flipY, float centerX,
                                     float centerY) = 0;
    virtual void blitTiled(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float angle,
                           float scale, bool flipX, bool flipY, float centerX, float centerY) = 0;
    virtual void blitTiledAlpha(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float angle,
                                float scale, float alpha, bool flipX, bool flipY, float centerX,
                                float centerY) = 0;
};
