/*
 * Gathers primitives of one picture into client arrays between beginBatch and endBatch, and keeps
 * static 3-D triangles in a separate interleaved array, uploaded to a vertex buffer where the
 * window and extension allow. allocateVertices sizes the arrays for one kind, beginBatch needs the
 * dynamic arrays and a GL picture, each add reserves room through makeRoom, and endBatch points GL
 * at the arrays and draws one run. Quads and triangles share one position array at different
 * strides, so only one kind is pending at a time and switching kinds draws what is pending first.
 */
#include "render/gl/KBatchGL.h"

#include "render/BatchGeometry.h"
#include "render/gl/GLDrawState.h"
#include "render/gl/GLExtensions.h"
#include "render/gl/GLSpriteBatch.h"
#include "render/gl/KGraphicGL.h"
#include "render/gl/KWindowGL.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int kQuadCorners = 4;
constexpr int kTriangleCorners = 3;
constexpr int kQuadPositionFloats = 2;
// Triangle corners carry x, y, z, w so GL does the perspective division; quad corners need only x,
// y.
constexpr int kTrianglePositionFloats = 4;
// Interleaved static vertex: position 3, normal 3, texture 2, a stride of 32 bytes.
constexpr int kStaticFloats = 8;
constexpr GLsizei kStaticStride = kStaticFloats * sizeof(float);

// Vertex buffers need a current window that reports them and the ARB entry point loaded; otherwise
// static vertices are drawn from client memory.
bool hasVertexBuffers()
{
    KWindowGL* window = GLDrawState::currentWindow();
    return window && window->hasVertexBuffers() && GLExtensions::instance().genBuffersARB;
}

} // namespace

KBatchGL::KBatchGL()
{
    KList<KBatchGL>::instance().link(this);
}

KBatchGL::~KBatchGL()
{
    freeBuffers();
    KList<KBatchGL>::instance().unlink(this);
}

void KBatchGL::allocateQuads(int count)
{
    // Six vertices a quad, as two triangles would take; quad runs use only four of them.
    allocateVertices(count * 6, K_BATCH_DYNAMIC_TRANSFORMED);
}

bool KBatchGL::allocateVertices(int count, int kind)
{
    // Earlier arrays and buffer go first, even when the kind is rejected, which leaves the batch
    // empty.
    freeBuffers();
    if (kind < K_BATCH_DYNAMIC_PRETRANSFORMED || kind > K_BATCH_STATIC_3D)
        return false;
    // A negative count gives capacity 0, with which makeRoom refuses every primitive.
    capacity_ = std::max(count, 0);
    pendingQuadVertices_ = 0;
    pendingTriangleVertices_ = 0;
    const auto vertices = static_cast<size_t>(capacity_);
    // The static kind gets no dynamic arrays, so beginBatch refuses it.
    if (kind == K_BATCH_STATIC_3D) {
        staticVertices_.assign(vertices * kStaticFloats, 0.0f);
        // Without vertex buffers the name stays -1; endStaticUpdate then uploads nothing and
        // drawStatic reads staticVertices_ directly.
        if (hasVertexBuffers()) {
            GLuint name = 0;
            GLExtensions::instance().genBuffersARB(1, &name);
            bufferName_ = static_cast<GLint>(name);
        }
        return true;
    }
    // Four floats a vertex for the triangle layout; quad corners pack at two floats and use half.
    positions_.assign(vertices * kTrianglePositionFloats, 0.0f);
    textureCoordinates_.assign(vertices * 2, 0.0f);
    colours_.assign(vertices * 4, 0.0f);
    return true;
}

void KBatchGL::freeBuffers()
{
    // The arrays are about to go; GL must not keep pointing at them.
    if (GLDrawState::activeBatch() == this)
        GLDrawState::reclaimArrays();
    // -1 marks no buffer; the name is dropped even when the delete entry point is missing.
    if (bufferName_ != -1) {
        const GLuint name = static_cast<GLuint>(bufferName_);
        if (const auto deleteBuffers = GLExtensions::instance().deleteBuffersARB)
            deleteBuffers(1, &name);
        bufferName_ = -1;
    }
    positions_ = {};
    textureCoordinates_ = {};
    colours_ = {};
    staticVertices_ = {};
    capacity_ = 0;
    // Any open batch or static update ends here without drawing its pending vertices.
    inBatch_ = false;
    staticUpdate_ = false;
    pendingQuadVertices_ = 0;
    pendingTriangleVertices_ = 0;
}

void KBatchGL::beginBatch(KGraphic* picture)
{
    auto* glPicture = dynamic_cast<KGraphicGL*>(picture);
    // Only a GL picture with dynamic arrays starts a batch; otherwise nothing changes.
    if (!glPicture || positions_.empty())
        return;
    picture_ = glPicture;
    // Kept for the whole batch: every texel coordinate added is divided by these.
    divisorU_ = glPicture->getTextureScaleU();
    divisorV_ = glPicture->getTextureScaleV();
    pendingQuadVertices_ = 0;
    pendingTriangleVertices_ = 0;
    inBatch_ = true;
}

void KBatchGL::endBatch()
{
    if (!inBatch_)
        return;
    inBatch_ = false;
    if (pendingQuadVertices_ == 0 && pendingTriangleVertices_ == 0)
        return;
    // Without a current window the pending vertices are discarded undrawn.
    if (GLDrawState::currentWindow()) {
        // The batch's arrays take the place of the held draws', which come first.
        GLSpriteBatch::flush();
        // Pointers are set only when another batch was active; freeBuffers reclaims them before
        // these arrays go.
        if (GLDrawState::activeBatch() != this) {
            GLDrawState::setActiveBatch(this);
            glEnableClientState(GL_COLOR_ARRAY);
            glTexCoordPointer(2, GL_FLOAT, 0, textureCoordinates_.data());
            glColorPointer(4, GL_FLOAT, 0, colours_.data());
        }
        KGraphicGL::bindForBlendedDraw(picture_, 0, 1.0f);
        // After a draw with a colour array enabled GL leaves the current colour undefined, so the
        // cache must set it again.
        GLDrawState::markColourChanged();
        // makeRoom keeps only one kind pending, so one of the two runs is drawn.
        if (pendingQuadVertices_ > 0) {
            glVertexPointer(kQuadPositionFloats, GL_FLOAT, 0, positions_.data());
            glDrawArrays(GL_QUADS, 0, pendingQuadVertices_);
        } else {
            glVertexPointer(kTrianglePositionFloats, GL_FLOAT, 0, positions_.data());
            glDrawArrays(GL_TRIANGLES, 0, pendingTriangleVertices_);
        }
    }
    pendingQuadVertices_ = 0;
    pendingTriangleVertices_ = 0;
}

bool KBatchGL::makeRoom(bool quad, int needed)
{
    // Outside a batch, or when the primitive alone exceeds capacity, nothing can ever be added.
    if (!inBatch_ || capacity_ < needed)
        return false;
    const int pending = quad ? pendingQuadVertices_ : pendingTriangleVertices_;
    const int otherPending = quad ? pendingTriangleVertices_ : pendingQuadVertices_;
    // Capacity 12 with 10 quad vertices pending and 4 needed: 14 > 12, so the 10 are drawn and the
    // quad starts a fresh run; any pending triangles also force a draw before a quad.
    if (otherPending > 0 || capacity_ < pending + needed) {
        KGraphicGL* picture = picture_;
        endBatch();
        beginBatch(picture);
    }
    return inBatch_;
}

KBatchGL::Colour KBatchGL::pictureColour(float alpha) const
{
    const float* colour = picture_->textureColor();
    return {colour[0], colour[1], colour[2], colour[3] * alpha};
}

void KBatchGL::addQuadCorners(const float (&positions)[8], const float (&texels)[8], const Colour& colour)
{
    if (!makeRoom(true, kQuadCorners))
        return;
    // GL's y grows upward: with flipHeight 600, y 100 becomes 500.
    const float flipHeight = GLDrawState::flipHeight();
    for (int corner = 0; corner < kQuadCorners; ++corner) {
        const auto vertex = static_cast<size_t>(pendingQuadVertices_++);
        positions_[vertex * kQuadPositionFloats] = positions[2 * corner];
        positions_[vertex * kQuadPositionFloats + 1] = flipHeight - positions[2 * corner + 1];
        // Texels become texture coordinates through the divisors taken at beginBatch.
        textureCoordinates_[vertex * 2] = texels[2 * corner] / divisorU_;
        textureCoordinates_[vertex * 2 + 1] = texels[2 * corner + 1] / divisorV_;
        std::copy_n(&colour.r, 4, colours_.begin() + static_cast<std::ptrdiff_t>(vertex * 4));
    }
}

void KBatchGL::addTriangleCorner(float x, float y, float z, float w, float u, float v, const Colour& colour)
{
    // No room check of its own: every caller reserves three corners through makeRoom first.
    const auto vertex = static_cast<size_t>(pendingTriangleVertices_++);
    const float position[] = {x, y, z, w};
    std::copy_n(position, kTrianglePositionFloats,
        positions_.begin() + static_cast<std::ptrdiff_t>(vertex * kTrianglePositionFloats));
    textureCoordinates_[vertex * 2] = u;
    textureCoordinates_[vertex * 2 + 1] = v;
    std::copy_n(&colour.r, 4, colours_.begin() + static_cast<std::ptrdiff_t>(vertex * 4));
}

void KBatchGL::addTriangle(
    float x1, float y1, float x2, float y2, float x3, float y3, float r, float g, float b, float a)
{
    if (!makeRoom(false, kTriangleCorners))
        return;
    const float flipHeight = GLDrawState::flipHeight();
    const Colour colour{r, g, b, a};
    // Untextured corners: texels 0, 0, depth 0 and w 1, so the division changes nothing.
    addTriangleCorner(x1, flipHeight - y1, 0.0f, 1.0f, 0.0f, 0.0f, colour);
    addTriangleCorner(x2, flipHeight - y2, 0.0f, 1.0f, 0.0f, 0.0f, colour);
    addTriangleCorner(x3, flipHeight - y3, 0.0f, 1.0f, 0.0f, 0.0f, colour);
}

void KBatchGL::addRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a)
{
    // Corners top-left, top-right, bottom-right, bottom-left, all texels zero.
    addQuadCorners({x1, y1, x2, y1, x2, y2, x1, y2}, {}, {r, g, b, a});
}

void KBatchGL::addBlit(float sx1, float sy1, float sx2, float sy2, float dx, float dy, bool flipX, bool flipY)
{
    // Checked before pictureColour, which reads picture_, unset until a batch begins.
    if (!inBatch_)
        return;
    const KBatchQuad quad = batchBlitQuad(sx1, sy1, sx2, sy2, dx, dy, flipX, flipY);
    addQuadCorners(quad.positions, quad.texels, pictureColour(1.0f));
}

void KBatchGL::addBlitEx(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float angle, float scale,
    float alpha, bool flipX, bool flipY, float centerX, float centerY)
{
    // Written as negations so NaN is refused too; a zero scale or alpha adds nothing.
    if (!inBatch_ || !(scale > 0.0f) || !(alpha > 0.0f))
        return;
    const KBatchQuad quad = batchBlitQuadEx(sx1, sy1, sx2, sy2, dx, dy, angle, scale, flipX, flipY, centerX, centerY);
    addQuadCorners(quad.positions, quad.texels, pictureColour(alpha));
}

void KBatchGL::addScaledBlit(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float scale, float alpha,
    float centerX, float centerY)
{
    // No rotation and no flips.
    addBlitEx(sx1, sy1, sx2, sy2, dx, dy, 0.0f, scale, alpha, false, false, centerX, centerY);
}

void KBatchGL::addQuad(float su1, float sv1, float su2, float sv2, float su3, float sv3, float su4, float sv4,
    float dx1, float dy1, float dx2, float dy2, float dx3, float dy3, float dx4, float dy4)
{
    if (!inBatch_)
        return;
    addQuadCorners(
        {dx1, dy1, dx2, dy2, dx3, dy3, dx4, dy4}, {su1, sv1, su2, sv2, su3, sv3, su4, sv4}, pictureColour(1.0f));
}

void KBatchGL::addPerspectiveTriangle(const Corner (&corners)[3], const Colour (&colours)[3])
{
    if (!makeRoom(false, kTriangleCorners))
        return;
    const float flipHeight = GLDrawState::flipHeight();
    for (int i = 0; i < kTriangleCorners; ++i) {
        const Corner& corner = corners[i];
        // Position times |w| lands at x, flipped y and 1 - z after GL divides by w; w 2 with x 100
        // sends 200, divided back to 100. A negative w would place the corner outside every clip
        // plane.
        const float w = std::fabs(corner.w);
        addTriangleCorner(w * corner.x, w * (flipHeight - corner.y), w * (1.0f - corner.z), w, corner.u / divisorU_,
            corner.v / divisorV_, colours[i]);
    }
}

void KBatchGL::addTexturedTriangle(float su1, float sv1, float su2, float sv2, float su3, float sv3, float x1, float y1,
    float z1, float w1, float x2, float y2, float z2, float w2, float x3, float y3, float z3, float w3)
{
    if (!inBatch_)
        return;
    const Colour colour = pictureColour(1.0f);
    addPerspectiveTriangle(
        {{su1, sv1, x1, y1, z1, w1}, {su2, sv2, x2, y2, z2, w2}, {su3, sv3, x3, y3, z3, w3}}, {colour, colour, colour});
}

void KBatchGL::addTexturedShadedTriangle(float su1, float sv1, float su2, float sv2, float su3, float sv3, float x1,
    float y1, float z1, float w1, float brightness1, float x2, float y2, float z2, float w2, float brightness2,
    float x3, float y3, float z3, float w3, float brightness3)
{
    // One brightness a corner becomes an equal red, green and blue tint.
    addVertexTriangle(su1, sv1, su2, sv2, su3, sv3, x1, y1, z1, w1, brightness1, brightness1, brightness1, x2, y2, z2,
        w2, brightness2, brightness2, brightness2, x3, y3, z3, w3, brightness3, brightness3, brightness3);
}

void KBatchGL::addVertexTriangle(float su1, float sv1, float su2, float sv2, float su3, float sv3, float x1, float y1,
    float z1, float w1, float r1, float g1, float b1, float x2, float y2, float z2, float w2, float r2, float g2,
    float b2, float x3, float y3, float z3, float w3, float r3, float g3, float b3)
{
    if (!inBatch_)
        return;
    const Colour base = pictureColour(1.0f);
    const auto tinted = [&base](float r, float g, float b) {
        // Tints multiply the picture's colour channels; alpha stays the picture's.
        return Colour{base.r * r, base.g * g, base.b * b, base.a};
    };
    addPerspectiveTriangle({{su1, sv1, x1, y1, z1, w1}, {su2, sv2, x2, y2, z2, w2}, {su3, sv3, x3, y3, z3, w3}},
        {tinted(r1, g1, b1), tinted(r2, g2, b2), tinted(r3, g3, b3)});
}

void KBatchGL::beginStaticUpdate()
{
    // Only a batch allocated as static accepts an update.
    if (!staticVertices_.empty())
        staticUpdate_ = true;
}

void KBatchGL::setStaticVertex(int index, float x, float y, float z, float nx, float ny, float nz, float u, float v)
{
    // Writes outside an update or outside capacity are dropped.
    if (!staticUpdate_ || index < 0 || index >= capacity_)
        return;
    const float vertex[kStaticFloats] = {x, y, z, nx, ny, nz, u, v};
    std::copy_n(vertex, kStaticFloats, staticVertices_.begin() + static_cast<std::ptrdiff_t>(index) * kStaticFloats);
}

void KBatchGL::endStaticUpdate()
{
    // The whole array is uploaded each time, capacity times 32 bytes; without a buffer nothing is
    // uploaded and drawing reads the array itself.
    if (bufferName_ != -1 && GLDrawState::currentWindow()) {
        const GLExtensions& functions = GLExtensions::instance();
        functions.bindBufferARB(GL_ARRAY_BUFFER_ARB, static_cast<GLuint>(bufferName_));
        functions.bufferDataARB(GL_ARRAY_BUFFER_ARB, static_cast<GLsizeiptrARB>(capacity_) * kStaticStride,
            staticVertices_.data(), GL_STATIC_DRAW_ARB);
        functions.bindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
    }
    staticUpdate_ = false;
}

void KBatchGL::drawStatic(int firstVertex, int count, KGraphic* picture)
{
    if (staticVertices_.empty() || !GLDrawState::currentWindow())
        return;
    // GL would read past the vertices it was given.
    firstVertex = std::max(firstVertex, 0);
    if (firstVertex >= capacity_)
        return;
    // Capacity 30, first 24, count 12: count becomes 6.
    count = std::min(count, capacity_ - firstVertex);
    if (count < 1)
        return;
    const GLExtensions& functions = GLExtensions::instance();
    const bool buffered = bufferName_ != -1;
    // Held sprite draws go first, while their own pointers still stand.
    GLSpriteBatch::flush();
    // Marked active so endBatch sets its pointers again and freeBuffers reclaims these.
    GLDrawState::setActiveBatch(this);
    if (buffered)
        functions.bindBufferARB(GL_ARRAY_BUFFER_ARB, static_cast<GLuint>(bufferName_));
    // With a buffer object bound the pointers are offsets into it.
    const uintptr_t base = buffered ? 0 : reinterpret_cast<uintptr_t>(staticVertices_.data());
    // at(3) is the normal, 12 bytes in; at(6) the texels, 24 bytes in.
    const auto at = [base](size_t floats) { return reinterpret_cast<const void*>(base + floats * sizeof(float)); };
    glVertexPointer(3, GL_FLOAT, kStaticStride, at(0));
    glNormalPointer(GL_FLOAT, kStaticStride, at(3));
    glTexCoordPointer(2, GL_FLOAT, kStaticStride, at(6));
    glEnableClientState(GL_NORMAL_ARRAY);
    // Static vertices carry no colour; the colour array is re-enabled afterwards, as endBatch
    // expects it.
    glDisableClientState(GL_COLOR_ARRAY);
    if (auto* glPicture = dynamic_cast<KGraphicGL*>(picture))
        KGraphicGL::bindForBlendedDraw(glPicture, 0, 1.0f);
    else
        GLDrawState::unbindTexture();
    glDrawArrays(GL_TRIANGLES, firstVertex, count);
    glDisableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    // Unbound so that later client-array pointers are not read as offsets into the buffer.
    if (buffered)
        functions.bindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
}

bool KBatchGL::wasBufferLost()
{
    // Reports no loss in every case.
    return false;
}
