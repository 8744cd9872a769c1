#pragma once
// The batch over OpenGL: small textured or coloured primitives of one picture gathered in client
// arrays and drawn with one call per run of quads or of triangles, and static triangles kept in a
// vertex-buffer object where the driver has them.

#include "render/KBatch.h"

#include <GL/gl.h>

#include <vector>

class KGraphicGL;

class KBatchGL : public KBatch {
public:
    KBatchGL();
    ~KBatchGL() override;
    KBatchGL(const KBatchGL&) = delete;
    KBatchGL& operator=(const KBatchGL&) = delete;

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

    int capacity() const { return capacity_; }
    int pendingQuadVertices() const { return pendingQuadVertices_; }
    int pendingTriangleVertices() const { return pendingTriangleVertices_; }
    bool isInBatch() const { return inBatch_; }

private:
    struct Colour {
        float r, g, b, a;
    };
    // One corner of a perspective triangle: texels u, v and the position x, y, z, w.
    struct Corner {
        float u, v, x, y, z, w;
    };

    // Draws what is pending and starts again with the same picture when the primitive does not fit
    // beside it; false when it can never fit.
    bool makeRoom(bool quad, int needed);
    // Corners 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left: x, y pairs and texels u, v.
    void addQuadCorners(const float (&positions)[8], const float (&texels)[8], const Colour& colour);
    void addTriangleCorner(float x, float y, float z, float w, float u, float v, const Colour& colour);
    void addPerspectiveTriangle(const Corner (&corners)[3], const Colour (&colours)[3]);
    // The picture's texture colour with its alpha multiplied by the given one.
    Colour pictureColour(float alpha) const;

    int capacity_ = 0;
    std::vector<float> positions_;          // 2 floats a quad corner, 4 a triangle corner
    std::vector<float> textureCoordinates_; // 2 floats a vertex
    std::vector<float> colours_;            // r, g, b, a a vertex
    std::vector<float> staticVertices_;     // x, y, z, nx, ny, nz, u, v a vertex
    bool inBatch_ = false;
    bool staticUpdate_ = false;
    GLint bufferName_ = -1;
    KGraphicGL* picture_ = nullptr;
    float divisorU_ = 1.0f;
    float divisorV_ = 1.0f;
    int pendingQuadVertices_ = 0;
    int pendingTriangleVertices_ = 0;
};
