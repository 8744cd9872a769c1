/*
 * A test constructs a ScopedRecordingBatch, draws text onto a FakePicture, then reads
 * RecordingBatch::events directly or through quads(), quadXs() or quadXsAt(). Only beginBatch,
 * endBatch, addScaledBlit and note leave events; every other batch or picture call does nothing or
 * returns false or zero. recordCaret collects caret callbacks into a vector passed as the face's
 * user data.
 */
#pragma once
// Stand-ins for a renderer in text tests that run without a display: a picture that only keeps the
// colour and blend mode it is given, and a batch that records what it is asked to draw. The shared
// text batch is swapped for the recorder while a ScopedRecordingBatch lives.

#include "gfx/text/KText.h"
#include "gfx/text/TextBatch.h"
#include "render/KBatch.h"
#include "render/KGraphic.h"

#include <string>
#include <vector>

namespace texttest {

class FakePicture : public KGraphic {
public:
    // Starts as opaque white, so a test can tell whether a colour was set.
    float color[4] = {1, 1, 1, 1};
    // -1 until setBlendMode is called.
    int blendMode = -1;

    void setTextureColor(float r, float g, float b, float a) override
    {
        color[0] = r;
        color[1] = g;
        color[2] = b;
        color[3] = a;
    }
    void setBlendMode(int mode) override { blendMode = mode; }

    void setColorKey(bool enable, uint8_t c1, uint8_t c2, uint8_t c3) override {}
    void setOneBitAlpha(bool enable) override {}
    void setMipmaps(bool enable) override {}
    // Every load, render-target and save method fails, so nothing in this picture ever holds
    // pixels.
    bool loadPicture(const char* path, bool trueColor, bool alpha, bool tiled, int phase,
                     const KTileRecord* plan) override
    {
        return false;
    }
    bool loadPictureFromMemory(const char* name, const unsigned char* data, size_t size, bool trueColor, bool alpha,
                               bool tiled, int phase, const KTileRecord* plan) override
    {
        return false;
    }
    bool loadPictureWithMask(const char* colorPath, const char* maskPath, bool trueColor, bool tiled, int phase,
                             const KTileRecord* plan) override
    {
        return false;
    }
    bool loadPictureWithMaskFromMemory(const char* colorName, const unsigned char* colorData, size_t colorSize,
                                       const char* maskName, const unsigned char* maskData, size_t maskSize,
                                       bool trueColor, bool tiled, int phase, const KTileRecord* plan) override
    {
        return false;
    }
    bool makePictureFromPixels(const uint32_t* pixels, int width, int height, bool trueColor, bool alpha, bool tiled,
                               const KTileRecord* plan) override
    {
        return false;
    }
    void restorePicture() override {}
    void freePicture() override {}
    bool makeRenderTarget(int width, int height, bool trueColor, bool alpha, bool depthBuffer) override
    {
        return false;
    }
    void clearRenderTarget() override {}
    void beginRenderToTarget() override {}
    void endRenderToTarget() override {}
    bool isRenderTargetLost() override { return false; }
    bool copyBackBuffer(KGraphicPixelCallback callback, bool tiled, const KTileRecord* plan) override { return false; }
    // All size, scale and memory getters report 0.
    float getWidth() override { return 0; }
    float getHeight() override { return 0; }
    float getTextureWidth() override { return 0; }
    float getTextureHeight() override { return 0; }
    int getTextureMemoryUsed() override { return 0; }
    void setTextureQuality(bool linear) override {}
    void setBlendFactors(int sourceCode, int destinationCode) override {}
    void setTextureWrap(int mode) override {}
    void plotPixel(float x, float y, float r, float g, float b, float a) override {}
    void drawLine(float x1, float y1, float x2, float y2, float r, float g, float b, float a) override {}
    void fillRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a) override {}
    void drawQuad(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float r, float g,
                  float b, float a) override
    {
    }
    void blitRect(float sx1, float sy1, float sx2, float sy2, int dx, int dy, bool flipX, bool flipY) override {}
    void blitRectFx(float sx1, float sy1, float sx2, float sy2, int dx, int dy, float angle, float scale, bool flipX,
                    bool flipY, float centerX, float centerY) override
    {
    }
    void blitAlphaRect(float sx1, float sy1, float sx2, float sy2, int dx, int dy, bool flipX, bool flipY) override {}
    void blitAlphaRectFx(float sx1, float sy1, float sx2, float sy2, int dx, int dy, float angle, float scale,
                         float alpha, bool flipX, bool flipY, float centerX, float centerY) override
    {
    }
    void blitArbitraryQuad(float sx1, float sy1, float sx2, float sy2, float sx3, float sy3, float sx4, float sy4,
                           float dx1, float dy1, float dx2, float dy2, float dx3, float dy3, float dx4,
                           float dy4) override
    {
    }
    void blitRotated(float sx1, float sy1, float sx2, float sy2, float dx1, float dy1, float dx2, float dy2,
                     float alpha, float angle, bool flipX, bool flipY, float centerX, float centerY) override
    {
    }
    void blitRectF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, bool flipX, bool flipY) override {}
    void blitRectFxF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float angle, float scale,
                     bool flipX, bool flipY, float centerX, float centerY) override
    {
    }
    void blitAlphaRectF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, bool flipX, bool flipY) override
    {
    }
    void blitAlphaRectFxF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float angle, float scale,
                          float alpha, bool flipX, bool flipY, float centerX, float centerY) override
    {
    }
    void blitMaskedRect(float sx1, float sy1, float sx2, float sy2, KGraphic* mask, float mx1, float my1, float mx2,
                        float my2, float dx1, float dy1, float dx2, float dy2, bool flipX, bool flipY) override
    {
    }
    bool savePicture(const char* path, int imageType) override { return false; }
    float getTextureScaleU() override { return 0; }
    float getTextureScaleV() override { return 0; }
    bool isTiled() override { return false; }
    void blitTiledShort(float sx1, float sy1, float sx2, float sy2, int16_t dx, int16_t dy, float angle, float scale,
                        bool flipX, bool flipY, float centerX, float centerY) override
    {
    }
    void blitTiledAlphaShort(float sx1, float sy1, float sx2, float sy2, int16_t dx, int16_t dy, float angle,
                             float scale, float alpha, bool flipX, bool flipY, float centerX, float centerY) override
    {
    }
    void blitTiled(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float angle, float scale, bool flipX,
                   bool flipY, float centerX, float centerY) override
    {
    }
    void blitTiledAlpha(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float angle, float scale,
                        float alpha, bool flipX, bool flipY, float centerX, float centerY) override
    {
    }
};

// One call on the batch; a quad keeps the arguments of addScaledBlit.
struct BatchEvent {
    // Defaults to Note; the factory in RecordingBatch always sets it.
    enum Kind { Begin, End, Quad, Note } kind = Note;
    // Set only on Begin events.
    KGraphic* picture = nullptr;
    // Filled only on Quad events, copied argument for argument from addScaledBlit.
    float sx1 = 0, sy1 = 0, sx2 = 0, sy2 = 0, dx = 0, dy = 0, scale = 0, alpha = 0, centerX = 0, centerY = 0;
    std::string note;
};

class RecordingBatch : public KBatch {
public:
    // Every recorded call of any kind, in call order.
    std::vector<BatchEvent> events;

    // Quads only, in the order added.
    std::vector<BatchEvent> quads() const
    {
        std::vector<BatchEvent> out;
        for (const BatchEvent& event : events)
            if (event.kind == BatchEvent::Quad)
                out.push_back(event);
        return out;
    }
    // The x of every quad, or of those at one y.
    std::vector<float> quadXs() const
    {
        std::vector<float> xs;
        for (const BatchEvent& quad : quads())
            xs.push_back(quad.dx);
        return xs;
    }
    // Matches dy with exact float equality, so y has to equal the drawn value bit for bit.
    std::vector<float> quadXsAt(float y) const
    {
        std::vector<float> xs;
        for (const BatchEvent& quad : quads())
            if (quad.dy == y)
                xs.push_back(quad.dx);
        return xs;
    }
    bool inBatch() const { return open_; }
    // Puts a marker in the event list, so that a test sees where an outside call came.
    void note(const std::string& text)
    {
        BatchEvent marker = event(BatchEvent::Note);
        marker.note = text;
        events.push_back(marker);
    }

    // A null picture records nothing and leaves open_ as it was.
    void beginBatch(KGraphic* picture) override
    {
        if (!picture)
            return;
        open_ = true;
        events.push_back(event(BatchEvent::Begin, picture));
    }
    void endBatch() override
    {
        // An endBatch with no open batch adds no event, so begin and end events always pair up.
        if (open_)
            events.push_back(event(BatchEvent::End));
        open_ = false;
    }
    void addScaledBlit(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float scale, float alpha,
                       float centerX, float centerY) override
    {
        // Blits outside a begin/end pair are dropped, so quads() shows only what landed inside a
        // batch.
        if (open_)
            {
            BatchEvent quad = event(BatchEvent::Quad);
            quad.sx1 = sx1;
            quad.sy1 = sy1;
            quad.sx2 = sx2;
            quad.sy2 = sy2;
            quad.dx = dx;
            quad.dy = dy;
            quad.scale = scale;
            quad.alpha = alpha;
            quad.centerX = centerX;
            quad.centerY = centerY;
            events.push_back(quad);
        }
    }

    // Other batch calls do nothing; allocateVertices reports failure.
    void allocateQuads(int count) override {}
    bool allocateVertices(int count, int kind) override { return false; }
    void freeBuffers() override {}
    void addTriangle(float x1, float y1, float x2, float y2, float x3, float y3, float r, float g, float b,
                     float a) override
    {
    }
    void addRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a) override {}
    void addBlit(float sx1, float sy1, float sx2, float sy2, float dx, float dy, bool flipX, bool flipY) override {}
    void addBlitEx(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float angle, float scale,
                   float alpha, bool flipX, bool flipY, float centerX, float centerY) override
    {
    }
    void addQuad(float su1, float sv1, float su2, float sv2, float su3, float sv3, float su4, float sv4, float dx1,
                 float dy1, float dx2, float dy2, float dx3, float dy3, float dx4, float dy4) override
    {
    }
    void addTexturedTriangle(float su1, float sv1, float su2, float sv2, float su3, float sv3, float x1, float y1,
                             float z1, float w1, float x2, float y2, float z2, float w2, float x3, float y3, float z3,
                             float w3) override
    {
    }
    void addTexturedShadedTriangle(float su1, float sv1, float su2, float sv2, float su3, float sv3, float x1, float y1,
                                   float z1, float w1, float brightness1, float x2, float y2, float z2, float w2,
                                   float brightness2, float x3, float y3, float z3, float w3,
                                   float brightness3) override
    {
    }
    void addVertexTriangle(float su1, float sv1, float su2, float sv2, float su3, float sv3, float x1, float y1,
                           float z1, float w1, float r1, float g1, float b1, float x2, float y2, float z2, float w2,
                           float r2, float g2, float b2, float x3, float y3, float z3, float w3, float r3, float g3,
                           float b3) override
    {
    }
    void beginStaticUpdate() override {}
    void setStaticVertex(int index, float x, float y, float z, float nx, float ny, float nz, float u, float v) override
    {
    }
    void endStaticUpdate() override {}
    void drawStatic(int firstVertex, int count, KGraphic* picture) override {}
    bool wasBufferLost() override { return false; }

private:
    static BatchEvent event(BatchEvent::Kind kind, KGraphic* picture = nullptr)
    {
        BatchEvent made;
        made.kind = kind;
        made.picture = picture;
        return made;
    }

    // True between a beginBatch with a non-null picture and the next endBatch.
    bool open_ = false;
};

// The shared text batch is the recorder while this lives.
class ScopedRecordingBatch {
public:
    // batch_ is declared before previous_, so it is already constructed when its address is handed
    // over. The destructor puts back the batch that was shared before, and copying is deleted so
    // that restore happens only once.
    ScopedRecordingBatch() : previous_(textdetail::ReplaceSharedTextBatchForTests(&batch_)) {}
    ~ScopedRecordingBatch() { textdetail::ReplaceSharedTextBatchForTests(previous_); }
    ScopedRecordingBatch(const ScopedRecordingBatch&) = delete;
    ScopedRecordingBatch& operator=(const ScopedRecordingBatch&) = delete;

    // Access goes to the recorder.
    RecordingBatch& operator*() { return batch_; }
    RecordingBatch* operator->() { return &batch_; }
    const RecordingBatch* operator->() const { return &batch_; }

private:
    RecordingBatch batch_;
    KBatch* previous_;
};

// One call of a face's caret callback: its phase and the caret's line.
struct CaretCall {
    int phase;
    float x1, y1, x2, y2;
};

// A caret callback that appends each call to the std::vector<CaretCall> it is given.
inline void recordCaret(KTextFace*, void* data, int phase, float x1, float y1, float x2, float y2)
{
    // data must point to a std::vector<CaretCall>; the face argument is ignored.
    static_cast<std::vector<CaretCall>*>(data)->push_back({phase, x1, y1, x2, y2});
}

} // namespace texttest
