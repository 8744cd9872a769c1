/*
 * Declares the batch as a pure interface that each back end implements. Its methods fall into four
 * groups: sizing and freeing buffers, adding coloured or textured primitives between beginBatch
 * and endBatch, writing static vertices between beginStaticUpdate and endStaticUpdate and drawing
 * ranges of them with drawStatic, and asking whether the buffers were lost.
 */
#pragma once
// The engine's abstract batch: many small textured or coloured primitives that share one picture,
// sent to the graphics device in one draw call. One implementation per renderer back end.

#include "app/KObjectBase.h"

// Only pointers to pictures appear here, so a declaration is enough.
class KGraphic;

// Vertex kinds of a batch's buffers.
enum KBatchVertexKind : int {
    K_BATCH_DYNAMIC_PRETRANSFORMED = 0, // "DYNTL": screen pixels
    K_BATCH_DYNAMIC_TRANSFORMED = 1,    // "DYNL": through the window's transforms
    K_BATCH_STATIC_3D = 2,              // "STAT3D": static triangles with normals
};

// As a KObjectListable, a batch belongs to the engine's object lists like the pictures do.
class KBatch : public KObjectListable {
public:
    // Deleting through a KBatch pointer runs the back end's destructor.
    ~KBatch() override = default;

    virtual void allocateQuads(int count) = 0;
    // kind is one of the KBatchVertexKind values, passed as an int; the result tells whether the
    // buffer was made.
    virtual bool allocateVertices(int count, int kind) = 0;
    virtual void freeBuffers() = 0;
    virtual void beginBatch(KGraphic* picture) = 0;
    virtual void endBatch() = 0;
    virtual void addTriangle(float x1, float y1, float x2, float y2, float x3, float y3, float r, float g, float b,
                             float a) = 0;
    virtual void addRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a) = 0;
    virtual void addBlit(float sx1, float sy1, float sx2, float sy2, float dx, float dy, bool flipX,
                         bool flipY) = 0;
    virtual void addBlitEx(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float angle, float scale,
                           float alpha, bool flipX, bool flipY, float centerX, float centerY) = 0;
    virtual void addScaledBlit(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float scale,
                               float alpha, float centerX, float centerY) = 0;
    virtual void addQuad(float su1, float sv1, float su2, float sv2, float su3, float sv3, float su4, float sv4,
                         float dx1, float dy1, float dx2, float dy2, float dx3, float dy3, float dx4,
                         float dy4) = 0;
    virtual void addTexturedTriangle(float su1, float sv1, float su2, float sv2, float su3, float sv3, float x1,
                                     float y1, float z1, float w1, float x2, float y2, float z2, float w2, float x3,
                                     float y3, float z3, float w3) = 0;
    virtual void addTexturedShadedTriangle(float su1, float sv1, float su2, float sv2, float su3, float sv3,
                                           float x1, float y1, float z1, float w1, float brightness1, float x2,
                                           float y2, float z2, float w2, float brightness2, float x3, float y3,
                                           float z3, float w3, float brightness3) = 0;
    virtual void addVertexTriangle(float su1, float sv1, float su2, float sv2, float su3, float sv3, float x1,
                                   float y1, float z1, float w1, float r1, float g1, float b1, float x2, float y2,
                                   float z2, float w2, float r2, float g2, float b2, float x3, float y3, float z3,
                                   float w3, float r3, float g3, float b3) = 0;
    virtual void beginStaticUpdate() = 0;
    // A static vertex carries a position, a normal and texture coordinates, matching the STAT3D
    // kind.
    virtual void setStaticVertex(int index, float x, float y, float z, float nx, float ny, float nz, float u,
                                 float v) = 0;
    virtual void endStaticUpdate() = 0;
    // firstVertex and count select a range of the static vertices, drawn with the given picture.
    virtual void drawStatic(int firstVertex, int count, KGraphic* picture) = 0;
    virtual bool wasBufferLost() = 0;
};
