/*
 * Stands in for the renderer's picture and batch objects so that tests can read back what the
 * drawing code asked for. Constructing a RecordingRenderer publishes it through ActiveRecorder and
 * installs two static makers with Zuvo::SetRenderObjectMakers. From then on, each picture or batch
 * the drawing code creates is a recording object that holds a reference to the renderer's journal.
 * Every recorded call appends one formatted line there, and take() hands the lines over. Because
 * the objects write into the renderer's journal, they can record only while that renderer lives.
 */
#pragma once
// A picture and a batch that draw nothing and write every call the drawing code makes into one
// journal, and the scope that makes the drawing code create them in place of the renderer's. Each
// line starts with the object's name ("p1" for the first picture, "b1" for the first batch), so
// that a test can tell which picture was asked for what; numbers are printed with %g.

#include "gfx/KImage.h"
#include "gfx/RenderObjects.h"
#include "render/KBatch.h"
#include "render/KGraphic.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace gfxtest {

class RecordingRenderer;

// The scope in which pictures and batches are recorded; one at a time.
inline RecordingRenderer*& ActiveRecorder()
{
    // A function-local static returned by reference: the constructor and destructor assign it, and
    // the capture-less static makers, which must fit plain function pointers, read it back.
    // Constructing a second renderer replaces the first, and either destructor clears it.
    static RecordingRenderer* active = nullptr;
    return active;
}

class RecordingObject {
public:
    RecordingObject(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    const std::string& name() const { return name_; }

protected:
    // Arguments 2 and 3 in the format attribute count the implicit this as argument 1, so
    // printf-style checking applies to format and the variadic list.
    void record(const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        char text[512];
        va_list args;
        va_start(args, format);
        // vsnprintf always terminates the buffer, so text longer than 511 characters is cut off
        // rather than overrunning.
        std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
        // A line therefore reads like "p1.setBlendMode 2".
        journal_.push_back(name_ + "." + text);
    }

private:
    // A reference into the renderer's journal, shared by every object that renderer made, so calls
    // from different pictures and batches interleave in call order.
    std::vector<std::string>& journal_;
    std::string name_;
};

class RecordingPicture : public KGraphic, public RecordingObject {
public:
    using RecordingObject::RecordingObject;

    float width = 0;
    float height = 0;
    bool tiled = false;
    bool renderTarget = false;
    bool renderTargetLost = false;
    // decodes counts load phases that decoded the colour image. uploads counts phases other than
    // 1, plus each makePictureFromPixels.
    int decodes = 0;
    int uploads = 0;
    // Names of the files that each load was given (colour, then mask when there is one).
    std::vector<std::string> loadedNames;

    void setColorKey(bool, uint8_t, uint8_t, uint8_t) override {}
    void setOneBitAlpha(bool) override {}
    void setMipmaps(bool) override {}
    bool loadPicture(const char*, bool, bool, bool, int, const KTileRecord*) override { return false; }
    bool loadPictureFromMemory(const char* name, const unsigned char* data, size_t size, bool trueColor, bool alpha,
                               bool isTiled, int phase, const KTileRecord*) override
    {
        // Recorded before loading, so a load that fails still leaves its journal line.
        record("loadPictureFromMemory %s phase %d trueColor %d alpha %d", name, phase, trueColor, alpha);
        return load(name, data, size, nullptr, nullptr, 0, isTiled, phase);
    }
    bool loadPictureWithMask(const char*, const char*, bool, bool, int, const KTileRecord*) override { return false; }
    bool loadPictureWithMaskFromMemory(const char* colorName, const unsigned char* colorData, size_t colorSize,
                                       const char* maskName, const unsigned char* maskData, size_t maskSize,
                                       bool trueColor, bool isTiled, int phase, const KTileRecord*) override
    {
        record("loadPictureWithMaskFromMemory %s %s phase %d trueColor %d", colorName, maskName, phase, trueColor);
        return load(colorName, colorData, colorSize, maskName, maskData, maskSize, isTiled, phase);
    }
    bool makePictureFromPixels(const uint32_t* pixels, int w, int h, bool, bool, bool isTiled,
                               const KTileRecord*) override
    {
        record("makePictureFromPixels %dx%d", w, h);
        // The multiplication is done in size_t, so a large w·h is not computed in int.
        madePixels.assign(pixels, pixels + size_t(w) * size_t(h));
        width = float(w);
        height = float(h);
        tiled = isTiled;
        ++uploads;
        return true;
    }
    // The pixels that the last makePictureFromPixels was given.
    std::vector<uint32_t> madePixels;
    void restorePicture() override {}
    // Zeroing the size lets a test see that the picture was freed. The counters and names are
    // kept.
    void freePicture() override { width = height = 0; }
    bool makeRenderTarget(int w, int h, bool, bool, bool) override
    {
        record("makeRenderTarget %dx%d", w, h);
        width = float(w);
        height = float(h);
        tiled = false;
        renderTarget = true;
        // A test can set renderTargetLost afterwards to make isRenderTargetLost report a lost
        // target. Making the target again clears it.
        renderTargetLost = false;
        return true;
    }
    void clearRenderTarget() override { record("clearRenderTarget"); }
    void beginRenderToTarget() override { record("beginRenderToTarget"); }
    void endRenderToTarget() override { record("endRenderToTarget"); }
    bool isRenderTargetLost() override { return renderTargetLost; }
    bool copyBackBuffer(KGraphicPixelCallback, bool, const KTileRecord*) override { return false; }
    float getWidth() override { return width; }
    float getHeight() override { return height; }
    // Texture size equals picture size, with no padding, which matches the texture scales of 1
    // below.
    float getTextureWidth() override { return width; }
    float getTextureHeight() override { return height; }
    int getTextureMemoryUsed() override { return 0; }
    void setTextureQuality(bool linear) override { record("setTextureQuality %d", linear); }
    void setBlendMode(int mode) override { record("setBlendMode %d", mode); }
    void setBlendFactors(int, int) override {}
    void setTextureWrap(int mode) override { record("setTextureWrap %d", mode); }
    void setTextureColor(float r, float g, float b, float a) override
    {
        record("setTextureColor %g %g %g %g", r, g, b, a);
    }
    void plotPixel(float, float, float, float, float, float) override {}
    void drawLine(float x1, float y1, float x2, float y2, float r, float g, float b, float a) override
    {
        record("drawLine %g,%g %g,%g %g %g %g %g", x1, y1, x2, y2, r, g, b, a);
    }
    void fillRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a) override
    {
        record("fillRect %g,%g %g,%g %g %g %g %g", x1, y1, x2, y2, r, g, b, a);
    }
    void drawQuad(float, float, float, float, float, float, float, float, float, float, float, float) override {}
    void blitRect(float, float, float, float, int, int, bool, bool) override {}
    void blitRectFx(float, float, float, float, int, int, float, float, bool, bool, float, float) override {}
    void blitAlphaRect(float sx1, float sy1, float sx2, float sy2, int dx, int dy, bool flipX, bool flipY) override
    {
        record("blitAlphaRect %g,%g %g,%g at %d,%d flips %d %d", sx1, sy1, sx2, sy2, dx, dy, flipX, flipY);
    }
    void blitAlphaRectFx(float, float, float, float, int, int, float, float, float, bool, bool, float,
                         float) override
    {
    }
    void blitArbitraryQuad(float sx1, float sy1, float sx2, float sy2, float sx3, float sy3, float sx4, float sy4,
                           float dx1, float dy1, float dx2, float dy2, float dx3, float dy3, float dx4,
                           float dy4) override
    {
        record("blitArbitraryQuad %g,%g %g,%g %g,%g %g,%g -> %g,%g %g,%g %g,%g %g,%g", sx1, sy1, sx2, sy2, sx3, sy3,
               sx4, sy4, dx1, dy1, dx2, dy2, dx3, dy3, dx4, dy4);
    }
    void blitRotated(float sx1, float sy1, float sx2, float sy2, float dx1, float dy1, float dx2, float dy2, float alpha,
                     float angle, bool flipX, bool flipY, float, float) override
    {
        record("blitRotated %g,%g %g,%g -> %g,%g %g,%g alpha %g angle %g flip %d %d", sx1, sy1, sx2, sy2, dx1, dy1,
               dx2, dy2, alpha, angle, flipX, flipY);
    }
    void blitRectF(float, float, float, float, float, float, bool, bool) override {}
    void blitRectFxF(float, float, float, float, float, float, float, float, bool, bool, float, float) override {}
    void blitAlphaRectF(float, float, float, float, float, float, bool, bool) override {}
    void blitAlphaRectFxF(float, float, float, float, float, float, float, float, float, bool, bool, float,
                          float) override
    {
    }
    void blitMaskedRect(float, float, float, float, KGraphic*, float, float, float, float, float, float, float,
                        float, bool, bool) override
    {
    }
    bool savePicture(const char*, int) override { return false; }
    float getTextureScaleU() override { return 1; }
    float getTextureScaleV() override { return 1; }
    bool isTiled() override { return tiled; }
    void blitTiledShort(float, float, float, float, int16_t, int16_t, float, float, bool, bool, float,
                        float) override
    {
    }
    void blitTiledAlphaShort(float, float, float, float, int16_t, int16_t, float, float, float, bool, bool, float,
                             float) override
    {
    }
    void blitTiled(float, float, float, float, float, float, float, float, bool, bool, float, float) override {}
    void blitTiledAlpha(float, float, float, float, float, float, float, float, float, bool, bool, float,
                        float) override
    {
    }

private:
    // Decodes as a back end would in phases 0 and 1, to learn the size.
    bool load(const char* name, const unsigned char* data, size_t size, const char* maskName,
              const unsigned char* maskData, size_t maskSize, bool isTiled, int phase)
    {
        // Only phases 0, 1 and 2 are accepted; any other phase fails without touching size or
        // counters. Phase 0 decodes and uploads, 1 only decodes, and 2 only uploads, keeping the
        // size learned earlier.
        if (phase < 0 || phase > 2)
            return false;
        if (phase != 2) {
            KImage color;
            if (!KImage::decode(KImage::typeFromExtension(name), data, size, &color))
                return false;
            // The mask is decoded only to check that it decodes; only the colour image gives the
            // size. A mask that fails stops the load before anything is changed.
            if (maskName) {
                KImage mask;
                if (!KImage::decode(KImage::typeFromExtension(maskName), maskData, maskSize, &mask))
                    return false;
            }
            width = float(color.width);
            height = float(color.height);
            tiled = isTiled;
            ++decodes;
            // assign replaces the names of any earlier load, so loadedNames always describes the
            // last decode.
            loadedNames.assign({name});
            if (maskName)
                loadedNames.push_back(maskName);
        }
        // Phase 0 and phase 2 both count as an upload, so a load done as phase 1 then phase 2 ends
        // with one decode and one upload.
        if (phase != 1)
            ++uploads;
        return true;
    }
};

class RecordingBatch : public KBatch, public RecordingObject {
public:
    using RecordingObject::RecordingObject;

    void allocateQuads(int count) override { record("allocateQuads %d", count); }
    bool allocateVertices(int count, int kind) override
    {
        record("allocateVertices %d %d", count, kind);
        return true;
    }
    void freeBuffers() override {}
    void beginBatch(KGraphic* picture) override
    {
        // Names the picture the batch draws from. Any picture the recorder did not make, including
        // a null one, is written as "?".
        auto* recorded = dynamic_cast<RecordingPicture*>(picture);
        record("beginBatch %s", recorded ? recorded->name().c_str() : "?");
    }
    void endBatch() override { record("endBatch"); }
    void addTriangle(float, float, float, float, float, float, float, float, float, float) override {}
    void addRect(float, float, float, float, float, float, float, float) override {}
    void addBlit(float, float, float, float, float, float, bool, bool) override {}
    void addBlitEx(float, float, float, float, float, float, float, float, float, bool, bool, float, float) override {}
    void addScaledBlit(float, float, float, float, float, float, float, float, float, float) override {}
    void addQuad(float su1, float sv1, float su2, float sv2, float su3, float sv3, float su4, float sv4, float dx1,
                 float dy1, float dx2, float dy2, float dx3, float dy3, float dx4, float dy4) override
    {
        record("addQuad %g,%g %g,%g %g,%g %g,%g -> %g,%g %g,%g %g,%g %g,%g", su1, sv1, su2, sv2, su3, sv3, su4, sv4, dx1,
               dy1, dx2, dy2, dx3, dy3, dx4, dy4);
    }
    void addTexturedTriangle(float, float, float, float, float, float, float, float, float, float, float, float,
                             float, float, float, float, float, float) override
    {
    }
    void addTexturedShadedTriangle(float, float, float, float, float, float, float, float, float, float, float,
                                   float, float, float, float, float, float, float, float, float, float) override
    {
    }
    void addVertexTriangle(float su1, float sv1, float su2, float sv2, float su3, float sv3, float x1, float y1,
                           float z1, float w1, float r1, float g1, float b1, float x2, float y2, float z2, float w2,
                           float r2, float g2, float b2, float x3, float y3, float z3, float w3, float r3, float g3,
                           float b3) override
    {
        // Prints the four position values of each vertex first, then the three colours of each
        // vertex, rather than following the parameter order.
        record("addVertexTriangle %g,%g %g,%g %g,%g -> %g,%g,%g,%g %g,%g,%g,%g %g,%g,%g,%g rgb %g,%g,%g %g,%g,%g "
               "%g,%g,%g",
               su1, sv1, su2, sv2, su3, sv3, x1, y1, z1, w1, x2, y2, z2, w2, x3, y3, z3, w3, r1, g1, b1, r2, g2, b2,
               r3, g3, b3);
    }
    void beginStaticUpdate() override {}
    void setStaticVertex(int, float, float, float, float, float, float, float, float) override {}
    void endStaticUpdate() override {}
    void drawStatic(int, int, KGraphic*) override {}
    // Always reports the buffers as kept, so code that would rebuild lost buffers is never
    // exercised.
    bool wasBufferLost() override { return false; }
};

// While it lives, every picture and batch the drawing code makes is a recording one.
class RecordingRenderer {
public:
    // The pointer is published before the makers are installed, so a maker never runs while
    // ActiveRecorder is still null.
    RecordingRenderer()
    {
        ActiveRecorder() = this;
        Zuvo::SetRenderObjectMakers(&makePicture, &makeBatch);
    }
    ~RecordingRenderer()
    {
        // The makers are removed before the pointer is cleared, the reverse of the constructor's
        // order.
        Zuvo::SetRenderObjectMakers(nullptr, nullptr);
        ActiveRecorder() = nullptr;
    }
    // Copying is barred: every destructor removes the makers and clears ActiveRecorder, so a
    // destroyed copy would end recording for the original as well.
    RecordingRenderer(const RecordingRenderer&) = delete;
    RecordingRenderer& operator=(const RecordingRenderer&) = delete;

    std::vector<std::string> journal;
    // Pictures and batches in the order they were made; owned by the code that made them.
    std::vector<RecordingPicture*> pictures;
    std::vector<RecordingBatch*> batches;

    // The journal from now on.
    std::vector<std::string> take()
    {
        // Swapping leaves journal empty, so the next take returns only lines recorded after this
        // call.
        std::vector<std::string> lines;
        lines.swap(journal);
        return lines;
    }

private:
    static KGraphic* makePicture()
    {
        RecordingRenderer* self = ActiveRecorder();
        // Named by how many pictures came before, so the first is "p1" and the next "p2". The new
        // object writes into this renderer's journal.
        auto* picture = new RecordingPicture(self->journal, "p" + std::to_string(self->pictures.size() + 1));
        self->pictures.push_back(picture);
        return picture;
    }
    static KBatch* makeBatch()
    {
        RecordingRenderer* self = ActiveRecorder();
        // Batches are counted separately from pictures, so "b1" can appear next to "p3".
        auto* batch = new RecordingBatch(self->journal, "b" + std::to_string(self->batches.size() + 1));
        self->batches.push_back(batch);
        return batch;
    }
};

} // namespace gfxtest
