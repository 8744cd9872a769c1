/*
 * Each dynamic batch writes corners into a system-memory copy at ringStart_ + pending_, and
 * endBatch copies that span into the device buffer and draws it, so the ring moves forward through
 * the frame. Static batches keep no copy: callers lock the device buffer between beginStaticUpdate
 * and endStaticUpdate and draw ranges with drawStatic. All batches of one Api share the window set
 * by attachBatchDevice. The window's release, restore and frame-start calls reach every batch
 * through the registry of Api::Batch.
 */
#pragma once
// The definitions of KBatchD3DCommon, included by the two back ends that instantiate it.

#include "render/d3d/KBatchD3DCommon.h"

#include "app/KObjectBase.h"
#include "render/BatchGeometry.h"
#include "render/d3d/KD3DFormats.h"
#include "render/d3d/KD3DLog.h"
#include "render/d3d/KWindowD3DCommon.h"
#include "render/d3d/KGraphicD3DCommon.h"

#include <cmath>
#include <cstring>

// Only the back ends' own translation units include these definitions.
using namespace platform::d3d;

namespace kd3dbatch {

using namespace platform::d3d;

// A quad takes six corners because the triangle list repeats the two shared corners.
constexpr int kTriangleCorners = 3;
constexpr int kQuadCorners = 6;

// Per kind: the vertex format, the stride in bytes (matching the vertex structs at 28, 24 and 32),
// the buffer usage, and a name for log lines.
struct KindLayout {
    DWORD fvf;
    int stride;
    DWORD usage;
    const char* name;
};

// Any other kind returns false, so createBatchVertexBuffer makes no buffer for it. Dynamic kinds
// get dynamic write-only buffers, the static kind write-only only.
inline bool layoutOf(int kind, KindLayout& out)
{
    switch (kind) {
    case K_BATCH_DYNAMIC_PRETRANSFORMED:
        out = {D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1, 28, D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY, "DYNTL"};
        return true;
    case K_BATCH_DYNAMIC_TRANSFORMED:
        out = {D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1, 24, D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY, "DYNL"};
        return true;
    case K_BATCH_STATIC_3D:
        out = {D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1, 32, D3DUSAGE_WRITEONLY, "STAT3D"};
        return true;
    default:
        return false;
    }
}

} // namespace kd3dbatch

// One window per Api instantiation, shared by every batch of that back end.
template <class Api>
typename KBatchD3DCommon<Api>::Window*& KBatchD3DCommon<Api>::currentWindow()
{
    static Window* window = nullptr;
    return window;
}

template <class Api>
KBatchD3DCommon<Api>::~KBatchD3DCommon()
{
    freeBuffers();
}

template <class Api>
void KBatchD3DCommon<Api>::allocateQuads(int count)
{
    allocateVertices(count * kd3dbatch::kQuadCorners, K_BATCH_DYNAMIC_TRANSFORMED);
}

// The old buffers go first, even for an unknown kind, which returns false with kind and capacity
// untouched. A negative count gives capacity 0 and no device buffer. A refused device buffer still
// returns true; buffer_ then stays null, and beginBatch and drawStatic do nothing.
template <class Api>
bool KBatchD3DCommon<Api>::allocateVertices(int count, int kind)
{
    freeBuffers();
    if (kind == K_BATCH_DYNAMIC_PRETRANSFORMED)
        screenCopy_.assign(static_cast<size_t>(std::max(count, 0)), ScreenVertex{});
    else if (kind == K_BATCH_DYNAMIC_TRANSFORMED)
        worldCopy_.assign(static_cast<size_t>(std::max(count, 0)), WorldVertex{});
    else if (kind != K_BATCH_STATIC_3D)
        return false;
    capacity_ = std::max(count, 0);
    kind_ = kind;
    ringStart_ = pending_ = 0;
    inBatch_ = false;
    createBatchVertexBuffer();
    return true;
}

// A static buffer still locked by beginStaticUpdate is unlocked before it is released.
template <class Api>
void KBatchD3DCommon<Api>::releaseDeviceBuffer()
{
    if (!buffer_)
        return;
    if (lockedStatic_) {
        buffer_->Unlock();
        lockedStatic_ = nullptr;
    }
    buffer_->Release();
    buffer_ = nullptr;
}

// Capacity and kind stay; only the system copies and the device buffer go.
template <class Api>
void KBatchD3DCommon<Api>::freeBuffers()
{
    releaseDeviceBuffer();
    stride_ = 0;
    screenCopy_ = {};
    worldCopy_ = {};
}

// Capacity 0 counts as success with no buffer. An unknown kind or a missing window or device fails
// silently; only a refusal by the device is logged. For example, 600 screen corners take 600 * 28
// = 16800 bytes.
template <class Api>
bool KBatchD3DCommon<Api>::createBatchVertexBuffer()
{
    stride_ = 0;
    if (capacity_ == 0)
        return true;
    releaseDeviceBuffer();
    kd3dbatch::KindLayout layout{};
    Window* window = currentWindow();
    if (!kd3dbatch::layoutOf(kind_, layout) || !window || !window->device())
        return false;
    const platform::d3d::HRESULT result =
        Api::createVertexBuffer(window->device(), static_cast<UINT>(capacity_ * layout.stride), layout.usage,
                                layout.fvf, &buffer_);
    if (FAILED(result)) {
        d3dLog<Api>("CreateVertexBuffer returned 0x%X for %d %s vertices, error", static_cast<unsigned>(result),
                    capacity_, layout.name);
        buffer_ = nullptr;
        return false;
    }
    stride_ = layout.stride;
    return true;
}

// Starting needs a picture of this back end, a device buffer and a dynamic kind; otherwise nothing
// changes and the add calls are ignored. ringStart_ is kept, so a later batch in the same frame
// writes after the earlier corners.
template <class Api>
void KBatchD3DCommon<Api>::beginBatch(KGraphic* picture)
{
    auto* ours = dynamic_cast<KGraphicD3DCommon<Api>*>(picture);
    if (!ours || !buffer_ || (kind_ != K_BATCH_DYNAMIC_PRETRANSFORMED && kind_ != K_BATCH_DYNAMIC_TRANSFORMED))
        return;
    picture_ = ours;
    textureWidth_ = ours->getTextureWidth();
    textureHeight_ = ours->getTextureHeight();
    pending_ = 0;
    inBatch_ = true;
}

// If the corners cannot fit after those already in the ring, the pending run is drawn and the ring
// restarts at 0 so that the next lock discards. The batch then begins again on the same picture.
// The result is false when that restart fails or the request alone exceeds capacity. Example:
// capacity 600, ringStart_ 594, pending_ 6, need 6: 600 < 606, so the 6 are drawn and the new
// corners go to 0.
template <class Api>
bool KBatchD3DCommon<Api>::makeRoom(int needed)
{
    if (capacity_ >= ringStart_ + pending_ + needed)
        return true;
    KGraphicD3DCommon<Api>* picture = picture_;
    endBatch();
    ringStart_ = 0;
    beginBatch(picture);
    return inBatch_ && capacity_ >= needed;
}

// Needs picture_, which only beginBatch sets.
template <class Api>
platform::d3d::D3DCOLOR KBatchD3DCommon<Api>::pictureColour(float alpha, float r, float g, float b) const
{
    const float* colour = picture_->textureColor();
    return d3dColour(colour[0] * r, colour[1] * g, colour[2] * b, colour[3] * alpha);
}

// Texel coordinates become 0..1 through the texture size cached at beginBatch. Both kinds shift by
// half a pixel; world corners also negate y, and screen corners move into the letterbox when it is
// on.
template <class Api>
void KBatchD3DCommon<Api>::addCorner(const Corner& corner, platform::d3d::D3DCOLOR colour)
{
    const size_t at = static_cast<size_t>(ringStart_ + pending_++);
    const float u = corner.u / textureWidth_;
    const float v = corner.v / textureHeight_;
    if (kind_ == K_BATCH_DYNAMIC_TRANSFORMED) {
        worldCopy_[at] = {corner.x - 0.5f, -(corner.y - 0.5f), 0.0f, colour, u, v};
        return;
    }
    float x = corner.x - 0.5f;
    float y = corner.y - 0.5f;
    const auto& letterbox = KGraphicD3DCommon<Api>::letterbox();
    if (letterbox.on) {
        x = x * letterbox.scale + letterbox.x;
        y = y * letterbox.scale + letterbox.y;
    }
    screenCopy_[at] = {x, y, corner.z, corner.rhw, colour, u, v};
}

// Room for all six corners is made before any is written, so a quad never splits across two draws.
// Without room the quad is dropped.
template <class Api>
void KBatchD3DCommon<Api>::addQuadCorners(const float (&positions)[8], const float (&texels)[8],
                                          platform::d3d::D3DCOLOR colour)
{
    if (!makeRoom(kd3dbatch::kQuadCorners))
        return;
    for (int corner : {0, 1, 3, 1, 2, 3})
        addCorner(Corner{positions[2 * corner], positions[2 * corner + 1], 0.0f, 1.0f, texels[2 * corner],
                         texels[2 * corner + 1]},
                  colour);
}

// Untextured: texels are 0 and the colour is the caller's, not the picture's. !(a > 0) also drops
// a NaN alpha.
template <class Api>
void KBatchD3DCommon<Api>::addTriangle(float x1, float y1, float x2, float y2, float x3, float y3, float r, float g,
                                       float b, float a)
{
    if (!inBatch_ || !(a > 0.0f) || !makeRoom(kd3dbatch::kTriangleCorners))
        return;
    const platform::d3d::D3DCOLOR colour = d3dColour(r, g, b, a);
    addCorner(Corner{x1, y1, 0.0f, 1.0f, 0.0f, 0.0f}, colour);
    addCorner(Corner{x2, y2, 0.0f, 1.0f, 0.0f, 0.0f}, colour);
    addCorner(Corner{x3, y3, 0.0f, 1.0f, 0.0f, 0.0f}, colour);
}

// Corners in outline order from (x1, y1), all texels 0.
template <class Api>
void KBatchD3DCommon<Api>::addRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a)
{
    if (!inBatch_ || !(a > 0.0f))
        return;
    addQuadCorners({x1, y1, x2, y1, x2, y2, x1, y2}, {0, 0, 0, 0, 0, 0, 0, 0}, d3dColour(r, g, b, a));
}

template <class Api>
void KBatchD3DCommon<Api>::addBlit(float sx1, float sy1, float sx2, float sy2, float dx, float dy, bool flipX,
                                   bool flipY)
{
    if (!inBatch_)
        return;
    const KBatchQuad quad = batchBlitQuad(sx1, sy1, sx2, sy2, dx, dy, flipX, flipY);
    addQuadCorners(quad.positions, quad.texels, pictureColour(1.0f));
}

// Scale and alpha must be positive (NaN fails too). Alpha only scales the picture colour's alpha.
template <class Api>
void KBatchD3DCommon<Api>::addBlitEx(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float angle,
                                     float scale, float alpha, bool flipX, bool flipY, float centerX, float centerY)
{
    if (!inBatch_ || !(scale > 0.0f) || !(alpha > 0.0f))
        return;
    const KBatchQuad quad = batchBlitQuadEx(sx1, sy1, sx2, sy2, dx, dy, angle, scale, flipX, flipY, centerX, centerY);
    addQuadCorners(quad.positions, quad.texels, pictureColour(alpha));
}

template <class Api>
void KBatchD3DCommon<Api>::addScaledBlit(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float scale,
                                         float alpha, float centerX, float centerY)
{
    addBlitEx(sx1, sy1, sx2, sy2, dx, dy, 0.0f, scale, alpha, false, false, centerX, centerY);
}

// Corners are taken as given, in outline order, with texels in picture pixels.
template <class Api>
void KBatchD3DCommon<Api>::addQuad(float su1, float sv1, float su2, float sv2, float su3, float sv3, float su4,
                                   float sv4, float dx1, float dy1, float dx2, float dy2, float dx3, float dy3,
                                   float dx4, float dy4)
{
    if (!inBatch_)
        return;
    addQuadCorners({dx1, dy1, dx2, dy2, dx3, dy3, dx4, dy4}, {su1, sv1, su2, sv2, su3, sv3, su4, sv4},
                   pictureColour(1.0f));
}

template <class Api>
void KBatchD3DCommon<Api>::addPerspectiveTriangle(const Corner (&corners)[3],
                                                  const platform::d3d::D3DCOLOR (&colours)[3])
{
    // Perspective triangles carry reciprocal w, which only screen vertices have.
    if (!inBatch_ || kind_ != K_BATCH_DYNAMIC_PRETRANSFORMED || !makeRoom(kd3dbatch::kTriangleCorners))
        return;
    for (int i = 0; i < kd3dbatch::kTriangleCorners; ++i)
        addCorner(corners[i], colours[i]);
}

// rhw is the absolute reciprocal of each w, so a negative w still yields a positive rhw.
template <class Api>
void KBatchD3DCommon<Api>::addTexturedTriangle(float su1, float sv1, float su2, float sv2, float su3, float sv3,
                                               float x1, float y1, float z1, float w1, float x2, float y2, float z2,
                                               float w2, float x3, float y3, float z3, float w3)
{
    if (!inBatch_)
        return;
    const platform::d3d::D3DCOLOR colour = pictureColour(1.0f);
    addPerspectiveTriangle({{x1, y1, z1, std::fabs(1.0f / w1), su1, sv1},
                            {x2, y2, z2, std::fabs(1.0f / w2), su2, sv2},
                            {x3, y3, z3, std::fabs(1.0f / w3), su3, sv3}},
                           {colour, colour, colour});
}

// Each brightness scales its corner's three colour channels; alpha stays the picture's.
template <class Api>
void KBatchD3DCommon<Api>::addTexturedShadedTriangle(float su1, float sv1, float su2, float sv2, float su3, float sv3,
                                                     float x1, float y1, float z1, float w1, float brightness1,
                                                     float x2, float y2, float z2, float w2, float brightness2,
                                                     float x3, float y3, float z3, float w3, float brightness3)
{
    if (!inBatch_)
        return;
    addPerspectiveTriangle({{x1, y1, z1, std::fabs(1.0f / w1), su1, sv1},
                            {x2, y2, z2, std::fabs(1.0f / w2), su2, sv2},
                            {x3, y3, z3, std::fabs(1.0f / w3), su3, sv3}},
                           {pictureColour(1.0f, brightness1, brightness1, brightness1),
                            pictureColour(1.0f, brightness2, brightness2, brightness2),
                            pictureColour(1.0f, brightness3, brightness3, brightness3)});
}

// Per corner, r, g and b multiply the picture colour's channels.
template <class Api>
void KBatchD3DCommon<Api>::addVertexTriangle(float su1, float sv1, float su2, float sv2, float su3, float sv3,
                                             float x1, float y1, float z1, float w1, float r1, float g1, float b1,
                                             float x2, float y2, float z2, float w2, float r2, float g2, float b2,
                                             float x3, float y3, float z3, float w3, float r3, float g3, float b3)
{
    if (!inBatch_)
        return;
    addPerspectiveTriangle({{x1, y1, z1, std::fabs(1.0f / w1), su1, sv1},
                            {x2, y2, z2, std::fabs(1.0f / w2), su2, sv2},
                            {x3, y3, z3, std::fabs(1.0f / w3), su3, sv3}},
                           {pictureColour(1.0f, r1, g1, b1), pictureColour(1.0f, r2, g2, b2),
                            pictureColour(1.0f, r3, g3, b3)});
}

// Always leaves the batch closed. World reset and picture binding happen before the buffer and
// device checks. The span is locked with DISCARD when it starts at 0 and with NOOVERWRITE after
// that, leaving earlier runs of the frame alone.
template <class Api>
void KBatchD3DCommon<Api>::endBatch()
{
    using namespace platform::d3d;
    const bool drawing = inBatch_ && pending_ > 0;
    inBatch_ = false;
    Window* window = currentWindow();
    if (!drawing || !window)
        return;
    KGraphicD3DCommon<Api>::resetWorldIfChanged();
    KGraphicD3DCommon<Api>::bindForBlendedDraw(picture_, 0);
    if (!buffer_ || window->isDeviceLost())
        return;
    void* locked = nullptr;
    // Example: ringStart_ 12, pending_ 6, stride 28: bytes 336 to 504 are locked and 2 triangles
    // are drawn from corner 12.
    const UINT offset = static_cast<UINT>(ringStart_ * stride_);
    const UINT size = static_cast<UINT>(pending_ * stride_);
    // A failed lock draws nothing and leaves the ring where it was.
    if (FAILED(buffer_->Lock(offset, size, &locked, ringStart_ > 0 ? D3DLOCK_NOOVERWRITE : D3DLOCK_DISCARD)))
        return;
    const void* source = kind_ == K_BATCH_DYNAMIC_TRANSFORMED ? static_cast<const void*>(&worldCopy_[ringStart_])
                                                              : static_cast<const void*>(&screenCopy_[ringStart_]);
    std::memcpy(locked, source, size);
    buffer_->Unlock();
    if (!window->isDeviceLost()) {
        kd3dbatch::KindLayout layout{};
        kd3dbatch::layoutOf(kind_, layout);
        Api::setVertexFormat(window->device(), layout.fvf);
        Api::setStreamSource(window->device(), buffer_, static_cast<UINT>(stride_));
        window->device()->DrawPrimitive(D3DPT_TRIANGLELIST, static_cast<UINT>(ringStart_),
                                        static_cast<UINT>(pending_ / kd3dbatch::kTriangleCorners));
    }
    // Advances even when the device was lost after the copy; reaching capacity wraps to 0.
    ringStart_ = (ringStart_ + pending_) % capacity_;
    pending_ = 0;
}

// Locks only once, and only for a static batch with a buffer; size 0 locks the whole buffer.
template <class Api>
void KBatchD3DCommon<Api>::beginStaticUpdate()
{
    if (kind_ != K_BATCH_STATIC_3D || !buffer_ || lockedStatic_)
        return;
    void* locked = nullptr;
    if (SUCCEEDED(buffer_->Lock(0, 0, &locked, 0)))
        lockedStatic_ = static_cast<StaticVertex*>(locked);
}

// Each index is mirrored within its triangle: 0, 1, 2 go to 2, 1, 0, and 3 goes to 5. In a last
// triangle cut short by capacity, a position past the end is skipped; for example, capacity 4 and
// index 3 give 5.
template <class Api>
void KBatchD3DCommon<Api>::setStaticVertex(int index, float x, float y, float z, float nx, float ny, float nz, float u,
                                           float v)
{
    if (!lockedStatic_ || index < 0 || index >= capacity_)
        return;
    // The corners of every triangle are stored in the opposite order.
    const int position = 3 * (index / 3) + 2 - index % 3;
    if (position < capacity_)
        lockedStatic_[position] = {x, y, z, nx, ny, nz, u, v};
}

template <class Api>
void KBatchD3DCommon<Api>::endStaticUpdate()
{
    if (!lockedStatic_)
        return;
    buffer_->Unlock();
    lockedStatic_ = nullptr;
}

// Draws count / 3 triangles from firstVertex, with count cut to the corners left: capacity 300,
// firstVertex 290, count 30 gives 10 corners, 3 triangles. Nothing is drawn while the buffer is
// locked.
template <class Api>
void KBatchD3DCommon<Api>::drawStatic(int firstVertex, int count, KGraphic* picture)
{
    using namespace platform::d3d;
    Window* window = currentWindow();
    auto* ours = dynamic_cast<KGraphicD3DCommon<Api>*>(picture);
    if (firstVertex < 0)
        firstVertex = 0;
    if (firstVertex >= capacity_ || !window || !buffer_ || !ours)
        return;
    if (firstVertex + count >= capacity_)
        count = capacity_ - firstVertex;
    if (window->isDeviceLost() || lockedStatic_ || count < 1)
        return;
    KGraphicD3DCommon<Api>::bindForBlendedDraw(ours, 0);
    kd3dbatch::KindLayout layout{};
    kd3dbatch::layoutOf(K_BATCH_STATIC_3D, layout);
    Api::setVertexFormat(window->device(), layout.fvf);
    Api::setStreamSource(window->device(), buffer_, static_cast<UINT>(layout.stride));
    window->device()->DrawPrimitive(D3DPT_TRIANGLELIST, static_cast<UINT>(firstVertex),
                                    static_cast<UINT>(count / kd3dbatch::kTriangleCorners));
}

// Reports once that releaseBatchBuffers has run since the last call.
template <class Api>
bool KBatchD3DCommon<Api>::wasBufferLost()
{
    const bool lost = lost_;
    lost_ = false;
    return lost;
}

template <class Api>
void KBatchD3DCommon<Api>::attachBatchDevice(Window* window)
{
    currentWindow() = window;
}

// Only the attached window detaches; another window's detach leaves it in place.
template <class Api>
void KBatchD3DCommon<Api>::detachBatchDevice(Window* window)
{
    if (currentWindow() == window)
        currentWindow() = nullptr;
}

// Every registered batch drops its device buffer and is marked lost. System copies, capacity and
// kind stay for restoreBatchBuffers.
template <class Api>
void KBatchD3DCommon<Api>::releaseBatchBuffers()
{
    KList<typename Api::Batch>::instance().forEach([](typename Api::Batch* batch) {
        batch->lost_ = true;
        batch->releaseDeviceBuffer();
    });
}

// Each batch rebuilds a buffer of its kept kind and capacity; batches with capacity 0 get none.
template <class Api>
void KBatchD3DCommon<Api>::restoreBatchBuffers()
{
    KList<typename Api::Batch>::instance().forEach([](typename Api::Batch* batch) { batch->createBatchVertexBuffer(); });
}

// Also closes any open batch without drawing it; the next beginBatch resets pending_.
template <class Api>
void KBatchD3DCommon<Api>::startBatchFrame()
{
    KList<typename Api::Batch>::instance().forEach([](typename Api::Batch* batch) {
        batch->ringStart_ = 0;
        batch->inBatch_ = false;
    });
}
