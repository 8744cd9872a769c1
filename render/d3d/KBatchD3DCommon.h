#pragma once
// The batch over Direct3D, shared by the Direct3D 9 and Direct3D 8 back ends (Api is D3D9Api or
// D3D8Api): primitives of one picture built in system memory and copied into a dynamic device
// vertex buffer used as a ring, drawn with one call per run; static triangles kept in a device
// buffer. Device buffers are lost with the device: the window releases and rebuilds them around
// every reset.

#include "platform/d3d/D3DTypes.h"
#include "render/KBatch.h"

#include <vector>

template <class Api>
class KGraphicD3DCommon;
template <class Api>
class KWindowD3DCommon;

template <class Api>
class KBatchD3DCommon : public KBatch {
public:
    // The window of the back end, by its shared part, which is all the pictures and batches use.
    using Window = KWindowD3DCommon<Api>;
    using VertexBuffer = typename Api::VertexBuffer;

    ~KBatchD3DCommon() override;

    void allocateQuads(int count) override;
    bool allocateVertices(int count, int kind) override;
    void freeBuffers() override;
    void beginBatch(KGraphic* picture) override;
    void endBatch() override;
    void addTriangle(
        float x1, float y1, float x2, float y2, float x3, float y3, float r, float g, float b, float a) override;
    void addRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a) override;
    void addBlit(float sx1, float sy1, float sx2, float sy2, float dx, float dy, bool flipX, bool flipY) override;
    void addBlitEx(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float angle, float scale,
        float alpha, bool flipX, bool flipY, float centerX, float centerY) override;
    void addScaledBlit(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float scale, float alpha,
        float centerX, float centerY) override;
    void addQuad(float su1, float sv1, float su2, float sv2, float su3, float sv3, float su4, float sv4, float dx1,
        float dy1, float dx2, float dy2, float dx3, float dy3, float dx4, float dy4) override;
    void addTexturedTriangle(float su1, float sv1, float su2, float sv2, float su3, float sv3, float x1, float y1,
        float z1, float w1, float x2, float y2, float z2, float w2, float x3, float y3, float z3, float w3) override;
    void addTexturedShadedTriangle(float su1, float sv1, float su2, float sv2, float su3, float sv3, float x1, float y1,
        float z1, float w1, float brightness1, float x2, float y2, float z2, float w2, float brightness2, float x3,
        float y3, float z3, float w3, float brightness3) override;
    void addVertexTriangle(float su1, float sv1, float su2, float sv2, float su3, float sv3, float x1, float y1,
        float z1, float w1, float r1, float g1, float b1, float x2, float y2, float z2, float w2, float r2, float g2,
        float b2, float x3, float y3, float z3, float w3, float r3, float g3, float b3) override;
    void beginStaticUpdate() override;
    void setStaticVertex(int index, float x, float y, float z, float nx, float ny, float nz, float u, float v) override;
    void endStaticUpdate() override;
    void drawStatic(int firstVertex, int count, KGraphic* picture) override;
    bool wasBufferLost() override;

    // Makes the device buffer of the batch's kind and size; false (logged) when the device refuses.
    bool createBatchVertexBuffer();
    int capacity() const { return capacity_; }
    int kind() const { return kind_; }
    int stride() const { return stride_; }
    int ringStart() const { return ringStart_; }
    int pending() const { return pending_; }
    bool isInBatch() const { return inBatch_; }
    bool hasDeviceBuffer() const { return buffer_ != nullptr; }

    // The window's calls at its own moments.
    static void attachBatchDevice(Window* window);
    static void detachBatchDevice(Window* window);
    static void releaseBatchBuffers();
    static void restoreBatchBuffers();
    // At every flip: each ring starts again at 0, so that the frame's first lock discards.
    static void startBatchFrame();

protected:
    KBatchD3DCommon() = default;

private:
    // Kind 0: screen pixels with reciprocal w.
    struct ScreenVertex {
        float x, y, z, rhw;
        platform::d3d::D3DCOLOR colour;
        float u, v;
    };
    // Kind 1: through the window's transforms.
    struct WorldVertex {
        float x, y, z;
        platform::d3d::D3DCOLOR colour;
        float u, v;
    };
    // Kind 2: static triangles with normals.
    struct StaticVertex {
        float x, y, z, nx, ny, nz, u, v;
    };
    struct Corner {
        float x, y, z, rhw, u, v;
    };

    static Window*& currentWindow();
    bool makeRoom(int needed);
    void addCorner(const Corner& corner, platform::d3d::D3DCOLOR colour);
    // Two triangles (0, 1, 3) and (1, 2, 3) of corners in outline order, texels u, v.
    void addQuadCorners(const float (&positions)[8], const float (&texels)[8], platform::d3d::D3DCOLOR colour);
    void addPerspectiveTriangle(const Corner (&corners)[3], const platform::d3d::D3DCOLOR (&colours)[3]);
    // The picture's texture colour with its alpha multiplied by the given one; rgb scaled.
    platform::d3d::D3DCOLOR pictureColour(float alpha, float r = 1.0f, float g = 1.0f, float b = 1.0f) const;
    void releaseDeviceBuffer();

    int stride_ = 0;
    int capacity_ = 0;
    int kind_ = -1;
    VertexBuffer* buffer_ = nullptr;
    std::vector<ScreenVertex> screenCopy_;
    std::vector<WorldVertex> worldCopy_;
    StaticVertex* lockedStatic_ = nullptr;
    bool inBatch_ = false;
    KGraphicD3DCommon<Api>* picture_ = nullptr;
    float textureWidth_ = 1.0f;
    float textureHeight_ = 1.0f;
    int ringStart_ = 0;
    int pending_ = 0;
    bool lost_ = false;
};
