/*
 * Implements the picture shared by both Direct3D back ends. KGraphicBase handles loading and tile
 * layout and calls back into uploadTextures, drawTextured, readTexture and the target hooks
 * defined here. One static State per Api holds the window, the device, the back-buffer and depth
 * references, and a cache of the texture, filter, address, blending and blend factors last sent.
 * Each setter that changes a picture's sampling or blend resets the matching cache entry, and
 * target switches, attach, detach and frame end forget the whole cache, so the next bind sends
 * everything again. Render targets are default-pool textures that are freed before a reset and
 * made again through reloadPicture, while pictures with a file path can be freed to make room and
 * then reloaded.
 */
#pragma once
// The definitions of KGraphicD3DCommon, included by the two back ends that instantiate it.

#include "render/d3d/KGraphicD3DCommon.h"

#include "app/KObjectBase.h"
#include "gfx/KImage.h"
#include "render/KMatrix.h"
#include "render/PixelMapping.h"
#include "render/PixelPreparation.h"
#include "render/TextureLayout.h"
#include "render/d3d/KD3DFormats.h"
#include "render/d3d/KD3DLog.h"
#include "render/d3d/KWindowD3DCommon.h"

#include <algorithm>
#include <cstring>
#include <optional>

// Only the back ends' own translation units include these definitions.
using namespace platform::d3d;

namespace kd3dpicture {

using namespace platform::d3d;

// These flags match Vertex field for field: position, diffuse colour and one coordinate pair.
// kMaskedVertexFormat adds the second pair carried by MaskedVertex.
constexpr DWORD kVertexFormat = D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1;
constexpr DWORD kMaskedVertexFormat = D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX2;
constexpr float kPi = 3.1415927f;

// The fields are laid out in the order the flags of kVertexFormat describe; untextured draws leave
// u and v at 0.
struct Vertex {
    float x, y, z;
    D3DCOLOR colour;
    float u, v;
};

// The second coordinate pair samples the mask texture bound to stage 1 by blitMaskedRect.
struct MaskedVertex {
    float x, y, z;
    D3DCOLOR colour;
    float u, v;
    float maskU, maskV;
};

// Depth formats a render target tries for its own depth buffer, in this order.
constexpr D3DFORMAT kTargetDepthFormats[] = {D3DFMT_D16,  D3DFMT_D15S1, D3DFMT_D24X8,
                                             D3DFMT_D32, D3DFMT_D24S8, D3DFMT_D24X4S4};

// Maps a picture's blend factor to the device's constant; a value outside the enum falls through
// to D3DBLEND_ONE.
inline DWORD blendOf(KBlendFactor factor)
{
    switch (factor) {
    case KBlendFactor::Zero:
        return D3DBLEND_ZERO;
    case KBlendFactor::One:
        return D3DBLEND_ONE;
    case KBlendFactor::DestinationColor:
        return D3DBLEND_DESTCOLOR;
    case KBlendFactor::OneMinusDestinationColor:
        return D3DBLEND_INVDESTCOLOR;
    case KBlendFactor::SourceAlpha:
        return D3DBLEND_SRCALPHA;
    case KBlendFactor::OneMinusSourceAlpha:
        return D3DBLEND_INVSRCALPHA;
    case KBlendFactor::DestinationAlpha:
        return D3DBLEND_DESTALPHA;
    case KBlendFactor::OneMinusDestinationAlpha:
        return D3DBLEND_INVDESTALPHA;
    case KBlendFactor::SourceAlphaSaturate:
        return D3DBLEND_SRCALPHASAT;
    case KBlendFactor::SourceColor:
        return D3DBLEND_SRCCOLOR;
    case KBlendFactor::OneMinusSourceColor:
        return D3DBLEND_INVSRCCOLOR;
    }
    return D3DBLEND_ONE;
}

// Repeat and MirroredRepeat have their own device modes; every other wrap clamps.
inline DWORD addressOf(KTextureWrap wrap)
{
    switch (wrap) {
    case KTextureWrap::Repeat:
        return D3DTADDRESS_WRAP;
    case KTextureWrap::MirroredRepeat:
        return D3DTADDRESS_MIRROR;
    default:
        return D3DTADDRESS_CLAMP;
    }
}

// Copies the 16 floats straight across in the same element order, with no transpose; fromD3D does
// the same in reverse.
inline D3DMATRIX toD3D(const KMatrix4& matrix)
{
    D3DMATRIX out;
    std::memcpy(out.m, matrix.data(), sizeof(out.m));
    return out;
}

inline KMatrix4 fromD3D(const D3DMATRIX& matrix)
{
    KMatrix4 out;
    std::memcpy(out.data(), matrix.m, sizeof(matrix.m));
    return out;
}

// A scaling matrix with factors 1, 1, 1 is the identity.
inline D3DMATRIX identityMatrix()
{
    KMatrix4 identity;
    buildScalingMatrix(identity, 1.0f, 1.0f, 1.0f);
    return toD3D(identity);
}

// Where the device puts untextured drawing positions on the pixels of its target, or none when
// it does not tell. The device counts rows from the top and puts pixel centres on whole screen
// positions; after the projection, rows are turned to count upwards in clip space's terms and
// everything is moved on by half a pixel, so that pixel edges fall on whole positions, as
// PixelMapping counts them, with rows still from the top.
template <class Device>
std::optional<PixelMapping> untexturedMapping(Device* device)
{
    D3DMATRIX world;
    D3DMATRIX view;
    D3DMATRIX projection;
    D3DVIEWPORT viewport;
    // A failed query or an empty viewport gives no mapping, and clearInsteadOfFill then leaves the
    // fill to be drawn.
    if (FAILED(device->GetTransform(D3DTS_WORLD, &world)) || FAILED(device->GetTransform(D3DTS_VIEW, &view)) ||
        FAILED(device->GetTransform(D3DTS_PROJECTION, &projection)) || FAILED(device->GetViewport(&viewport)) ||
        viewport.Width == 0 || viewport.Height == 0)
        return std::nullopt;
    KMatrix4 worldView;
    multiplyMatrix(worldView, fromD3D(world), fromD3D(view));
    // One pixel spans 2 / Width of clip space, so 1 / Width is half a pixel; a 640-wide viewport
    // gives a move of 1/640.
    const float halfPixelX = 1.0f / static_cast<float>(viewport.Width);
    const float halfPixelY = 1.0f / static_cast<float>(viewport.Height);
    // Negates y and puts the half-pixel moves in the last row, which is the translation row in the
    // Direct3D row-vector convention.
    const KMatrix4 toPixelEdges = {1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, halfPixelX, halfPixelY, 0, 1};
    KMatrix4 clip;
    multiplyMatrix(clip, fromD3D(projection), toPixelEdges);
    // The viewport as x, y, width and height, in pixels.
    const int box[4] = {static_cast<int>(viewport.X), static_cast<int>(viewport.Y), static_cast<int>(viewport.Width),
                        static_cast<int>(viewport.Height)};
    return PixelMapping(worldView.data(), clip.data(), box);
}

// A copy of the picture's pixels (and mask) shrunk to width x height, for the next mipmap level.
struct ShrunkLevel {
    KImage colour;
    KImage mask;

    // The mask is shrunk only when the source has one. Both images are resized from the source's
    // full size, and either copy failing fails the level.
    bool make(const KPixelSource& source, int width, int height)
    {
        return copy(source.pixels, source.width, source.height, width, height, colour) &&
               (!source.mask || copy(source.mask, source.width, source.height, width, height, mask));
    }

    // The whole source is copied into a new buffer before resizing, so the pixels the caller
    // passed are never changed; a failed allocation returns false.
    static bool copy(const uint32_t* pixels, int fromWidth, int fromHeight, int width, int height, KImage& out)
    {
        uint32_t* copied = KImage::allocatePixels(fromWidth, fromHeight);
        if (!copied)
            return false;
        // fromWidth is widened to size_t first, so the byte count is computed in size_t.
        std::memcpy(copied, pixels, static_cast<size_t>(fromWidth) * fromHeight * sizeof(uint32_t));
        out.setPixels(fromWidth, fromHeight, true, copied);
        out.resize(width, height);
        return true;
    }
};

} // namespace kd3dpicture

template <class Api>
typename KGraphicD3DCommon<Api>::State& KGraphicD3DCommon<Api>::state()
{
    // A function-local static gives one State per Api instantiation, so D3D9 and D3D8 pictures
    // never share a device or a cache; it is built on first use.
    static State shared;
    return shared;
}

template <class Api>
KGraphicD3DCommon<Api>::~KGraphicD3DCommon()
{
    // Releases the textures, the surfaces and any place on the target stack before the picture
    // goes away.
    freePicture();
}

template <class Api>
bool KGraphicD3DCommon<Api>::loadPicture(
    const char* path, bool trueColor, bool alpha, bool tiled, int phase, const KTileRecord* plan)
{
    // The path is recorded only when the load succeeded and a path was given. reloadPicture and
    // flushForRenderTarget treat a non-empty colourPath_ as meaning the picture can be loaded
    // again.
    const bool loaded = KGraphicBase::loadPicture(path, trueColor, alpha, tiled, phase, plan);
    if (loaded && path)
        colourPath_ = path;
    return loaded;
}

template <class Api>
bool KGraphicD3DCommon<Api>::loadPictureWithMask(
    const char* colorPath, const char* maskPath, bool trueColor, bool tiled, int phase, const KTileRecord* plan)
{
    const bool loaded = KGraphicBase::loadPictureWithMask(colorPath, maskPath, trueColor, tiled, phase, plan);
    // Both paths are needed to reload with the mask; if either is null, the previously recorded
    // paths are left unchanged.
    if (loaded && colorPath && maskPath) {
        colourPath_ = colorPath;
        maskPath_ = maskPath;
    }
    return loaded;
}

template <class Api>
bool KGraphicD3DCommon<Api>::makePictureFromPixels(const uint32_t* pixels, int width, int height, bool trueColor,
                                                   bool alpha, bool tiled, const KTileRecord* plan)
{
    // Pixels from the caller replace what a file gave: the picture can no longer be loaded again
    // from that file, so it is not one to flush for a render target.
    colourPath_.clear();
    maskPath_.clear();
    // Blocks while the device is lost, before KGraphicBase uploads through uploadTextures.
    waitForDevice();
    return KGraphicBase::makePictureFromPixels(pixels, width, height, trueColor, alpha, tiled, plan);
}

template <class Api>
void KGraphicD3DCommon<Api>::releaseTexture(int index)
{
    TextureRecord& record = textures_[static_cast<size_t>(index)];
    if (!record.handle)
        return;
    State& shared = state();
    // The device still holds this texture in stage 0. Unbinding it and clearing the cache stops a
    // later texture at the same address from matching the cache and skipping SetTexture.
    if (shared.boundTexture == record.handle) {
        if (shared.device)
            shared.device->SetTexture(0, nullptr);
        shared.boundTexture = nullptr;
    }
    record.handle->Release();
    // Resetting format and size as well as the handle means createTexture's reuse check can never
    // match a released slot.
    record = TextureRecord{};
}

template <class Api>
void KGraphicD3DCommon<Api>::freePicture()
{
    // A picture still on the target stack leaves it first, while its surfaces still exist.
    if (renderTargetStack().contains(this))
        leaveTargetStack();
    // Only a render target has colourSurface_. Freeing it sets lost_, which isRenderTargetLost
    // reports once; releaseDeviceTargets frees targets this way before a reset. The depth surface
    // is released before the colour surface.
    if (colourSurface_) {
        if (depthSurface_)
            depthSurface_->Release();
        depthSurface_ = nullptr;
        lost_ = true;
        colourSurface_->Release();
        colourSurface_ = nullptr;
    }
    // Every one of the kMaxTiles slots is visited; empty slots return at once.
    for (int index = 0; index < kMaxTiles; ++index)
        releaseTexture(index);
    forgetContents();
}

template <class Api>
bool KGraphicD3DCommon<Api>::nonSquareTextures() const
{
    // Gives false when no window is attached.
    return state().window && state().window->supportsNonSquareTextures();
}

template <class Api>
void KGraphicD3DCommon<Api>::prepareUpload()
{
    waitForDevice();
}

template <class Api>
void KGraphicD3DCommon<Api>::waitForDevice()
{
    State& shared = state();
    // Loops while the window's flag or TestCooperativeLevel reports a lost device, and returns at
    // once when there is no window or device. Each pass logs a line and calls
    // flipBackBuffer(true), and only that call can change either condition.
    while (shared.window && shared.device &&
           (shared.window->isDeviceLost() || FAILED(shared.device->TestCooperativeLevel()))) {
        d3dLog<Api>("device lost, waiting for reset");
        shared.window->flipBackBuffer(true);
    }
}

template <class Api>
bool KGraphicD3DCommon<Api>::deviceReady()
{
    State& shared = state();
    if (!shared.window || !shared.device)
        return false;
    // Unlike waitForDevice, any result other than D3D_OK counts as lost here. The window's flag is
    // set, which waitForDevice and later checks also read, and the caller skips its draw.
    if (shared.window->isDeviceLost() || shared.device->TestCooperativeLevel() != platform::d3d::D3D_OK) {
        shared.window->setDeviceLost(true);
        return false;
    }
    return true;
}

template <class Api>
bool KGraphicD3DCommon<Api>::createTexture(int index, int width, int height, bool renderTarget, int levels,
                                           bool trueColor, bool alpha)
{
    using namespace platform::d3d;
    State& shared = state();
    if (!shared.device || !shared.window)
        return false;
    Window* window = shared.window;
    // The window is asked whether it accepts each candidate as a render target or as a texture,
    // depending on the use; prefersOneBitAlpha picks the 16-bit alpha choice.
    const D3DFORMAT format = chooseTextureFormat(trueColor, alpha, prefersOneBitAlpha(), [&](D3DFORMAT candidate) {
        return renderTarget ? window->acceptsRenderTargetFormat(candidate) : window->acceptsTextureFormat(candidate);
    });
    TextureRecord& record = textures_[static_cast<size_t>(index)];
    // A plain texture with the same format, size and level count is kept, so uploading a picture
    // of the same shape only refills it. Render targets are always made anew.
    if (!renderTarget && record.handle && record.format == format && record.width == width &&
        record.height == height && record.handle->GetLevelCount() == static_cast<DWORD>(levels))
        return true;
    releaseTexture(index);
    Texture* made = nullptr;
    // Render targets go in the default pool, which a reset discards; plain textures are managed
    // and survive a reset.
    HRESULT result =
        Api::createTexture(shared.device, static_cast<UINT>(width), static_cast<UINT>(height), static_cast<UINT>(levels),
                           renderTarget ? D3DUSAGE_RENDERTARGET : 0, format,
                           renderTarget ? D3DPOOL_DEFAULT : D3DPOOL_MANAGED, &made);
    // Only running out of video memory is retried, by flushing file pictures. Any other
    // render-target failure is logged and fails, and a failed plain texture fails without a log
    // line.
    if (FAILED(result) && renderTarget) {
        if (result != D3DERR_OUTOFVIDEOMEMORY) {
            d3dLog<Api>("CreateSurface returned 0x%08X for a render target, size %dx%d, pixel format %d, ERROR",
                        static_cast<unsigned>(result), width, height, static_cast<int>(format));
            return false;
        }
        result = flushForRenderTarget(width, height, format, &made);
    }
    if (FAILED(result) || !made)
        return false;
    // A new plain texture has its top level zeroed, Pitch bytes per row over height rows, so any
    // texels no tile covers read as zero. If the lock fails, the texture is kept as created.
    if (!renderTarget) {
        D3DLOCKED_RECT locked;
        if (SUCCEEDED(made->LockRect(0, &locked, nullptr, D3DLOCK_DISCARD))) {
            std::memset(locked.pBits, 0, static_cast<size_t>(locked.Pitch) * static_cast<size_t>(height));
            made->UnlockRect(0);
        }
    }
    record = TextureRecord{made, format, width, height};
    return true;
}

template <class Api>
platform::d3d::HRESULT KGraphicD3DCommon<Api>::flushForRenderTarget(int width, int height, D3DFORMAT format,
                                                                    Texture** made)
{
    using namespace platform::d3d;
    d3dLog<Api>("out of VRAM for render target, size %dx%d, pixel format %d, flushing", width, height,
                static_cast<int>(format));
    // Only other pictures that are not render targets and have a file path are freed, because only
    // those can be rebuilt by reloadPicture.
    const auto flushable = [this](KGraphicD3DCommon* picture) {
        return picture != this && !picture->isRenderTarget() && !picture->colourPath_.empty();
    };
    // The oldest pictures loaded from files give up their textures until the target fits; they
    // are loaded again afterwards, and find room of their own as managed textures.
    HRESULT result = D3DERR_OUTOFVIDEOMEMORY;
    int flushed = 0;
    std::vector<KGraphicD3DCommon*> visited;
    auto& pictures = KList<typename Api::Picture>::instance();
    // Walks from the oldest picture, freeing each flushable one and retrying the creation after
    // each free. It stops when the result is anything other than out of memory or when the list
    // ends; if the third flushable picture frees enough room, exactly three are freed.
    for (typename Api::Picture* picture = pictures.oldest(); picture && result == D3DERR_OUTOFVIDEOMEMORY;
         picture = KList<typename Api::Picture>::newerThan(picture)) {
        // Every visited picture is remembered. freePicture leaves colourPath_ set, so the same
        // flushable test picks out exactly the freed pictures afterwards.
        visited.push_back(picture);
        if (!flushable(picture))
            continue;
        picture->freePicture();
        ++flushed;
        result = Api::createTexture(state().device, static_cast<UINT>(width), static_cast<UINT>(height), 1,
                                    D3DUSAGE_RENDERTARGET, format, D3DPOOL_DEFAULT, made);
    }
    // Freed pictures are reloaded whether or not the target was made, and they go back as managed
    // textures.
    for (KGraphicD3DCommon* picture : visited)
        if (flushable(picture))
            picture->reloadPicture();
    if (FAILED(result)) {
        d3dLog<Api>("CreateSurface (render target) returned 0x%X after flushing managed textures, size %dx%d, pixel "
                    "format %d, ERROR",
                    static_cast<unsigned>(result), width, height, static_cast<int>(format));
        return result;
    }
    // A success needs at least one flush, because with nothing flushable the result stays out of
    // memory, so flushed is 1 or more here.
    d3dLog<Api>("render target created after flushing %d texture%s", flushed, flushed > 1 ? "s" : "");
    return result;
}

template <class Api>
bool KGraphicD3DCommon<Api>::fillLevel(Texture* texture, int level, const KPixelSource& source, int x1, int y1, int x2,
                                       int y2, int tx, int ty)
{
    using namespace platform::d3d;
    // Used only to name the operation in the log lines.
    const char* operation = source.mask ? "preparePixelsWithMask" : "preparePixels";
    D3DSURFACE_DESC description;
    if (HRESULT result = texture->GetLevelDesc(static_cast<UINT>(level), &description); FAILED(result)) {
        d3dLog<Api>("GetLevelDesc returned 0x%X for %s, ERROR", static_cast<unsigned>(result), operation);
        return false;
    }
    D3DLOCKED_RECT locked;
    if (HRESULT result = texture->LockRect(static_cast<UINT>(level), &locked, nullptr, D3DLOCK_DISCARD); FAILED(result)) {
        d3dLog<Api>("LockRect returned 0x%X for %s, ERROR", static_cast<unsigned>(result), operation);
        return false;
    }
    KTexelFormat texelFormat;
    // A level format outside kD3DFormatList and a failed copy both produce the same
    // unsupported-format log line.
    bool written = d3dTexelFormat(description.Format, texelFormat);
    if (written) {
        const KTexelTarget target{static_cast<uint8_t*>(locked.pBits), static_cast<int>(description.Width),
                                  static_cast<int>(description.Height), static_cast<size_t>(locked.Pitch), texelFormat};
        written = copyPixelRect(source, x1, y1, x2, y2, target, tx, ty);
    }
    if (!written)
        d3dLog<Api>("unsupported texture format %d for %s, ERROR", static_cast<int>(description.Format), operation);
    // Reached on every path after a successful lock, including a failed copy.
    texture->UnlockRect(static_cast<UINT>(level));
    return written;
}

template <class Api>
bool KGraphicD3DCommon<Api>::uploadTextures(const KTextureLayout& layout, const KPixelSource& source)
{
    // Slots the new layout no longer uses are released first, so a picture that now needs fewer
    // textures gives up the rest.
    for (int index = layout.textureCount; index < kMaxTiles; ++index)
        releaseTexture(index);
    // Any creation failure releases every slot, so the picture never keeps a partial set of
    // textures.
    const auto fail = [this] {
        for (int index = 0; index < kMaxTiles; ++index)
            releaseTexture(index);
        return false;
    };
    // Only an untiled picture held in a single texture gets mipmaps; tiled layouts use one level
    // per texture.
    if (layout.tileCount == 0 && layout.textureCount == 1) {
        const KTextureSize size = layout.sizes[0];
        // The level count follows the larger side: a 256x64 texture gets d3dMipLevels(256), which
        // is 3.
        const int levels = layout.mipmapped ? d3dMipLevels(std::max(size.width, size.height)) : 1;
        if (!createTexture(0, size.width, size.height, false, levels, isTrueColor(), hasAlpha()))
            return fail();
        Texture* texture = textures_[0].handle;
        fillLevel(texture, 0, source, 0, 0, source.width, source.height, 0, 0);
        // Each further level halves the picture and the texture.
        KPixelSource level = source;
        kd3dpicture::ShrunkLevel shrunk;
        // Each level halves the previous shrunk copy rather than the original, with a floor of 1:
        // from a 200x100 picture the levels are 100x50, then 50x25.
        for (int index = 1; index < levels; ++index) {
            const int width = std::max(1, level.width / 2);
            const int height = std::max(1, level.height / 2);
            kd3dpicture::ShrunkLevel next;
            // An allocation failure stops the chain; the remaining levels are left as the texture
            // holds them, and the upload still counts as done.
            if (!next.make(level, width, height))
                break;
            // next is built from level, which still points into shrunk, and only then replaces
            // shrunk. This keeps the pixels being read alive until the new copy exists.
            shrunk = std::move(next);
            level.pixels = shrunk.colour.pixels;
            // The mask pointer is set only when the source had a mask, so a level never carries a
            // stale mask.
            level.mask = source.mask ? shrunk.mask.pixels : nullptr;
            level.width = width;
            level.height = height;
            fillLevel(texture, index, level, 0, 0, width, height, 0, 0);
        }
        return true;
    }
    // In a tiled layout, each texture is made at its own size and then filled with every tile
    // assigned to it. Each tile is copied from its rectangle in the picture to its position in the
    // texture.
    for (int index = 0; index < layout.textureCount; ++index) {
        const KTextureSize size = layout.sizes[static_cast<size_t>(index)];
        if (!createTexture(index, size.width, size.height, false, 1, isTrueColor(), hasAlpha()))
            return fail();
        for (int tile = 0; tile < layout.tileCount; ++tile) {
            const KTileRecord& record = layout.tiles[static_cast<size_t>(tile)];
            // Tiles the layout marks as having no texture are skipped.
            if (!layout.tileHasTexture(tile) || record.texture != index)
                continue;
            fillLevel(textures_[static_cast<size_t>(index)].handle, 0, source, static_cast<int>(record.x1),
                      static_cast<int>(record.y1), static_cast<int>(record.x2), static_cast<int>(record.y2),
                      static_cast<int>(record.textureX), static_cast<int>(record.textureY));
        }
    }
    return true;
}

template <class Api>
bool KGraphicD3DCommon<Api>::makeRenderTarget(int width, int height, bool trueColor, bool alpha, bool depthBuffer)
{
    // Blocks while the device is lost, before any texture is made.
    waitForDevice();
    return createRenderTarget(width, height, trueColor, alpha, depthBuffer);
}

template <class Api>
bool KGraphicD3DCommon<Api>::createRenderTarget(int width, int height, bool trueColor, bool alpha, bool depthBuffer)
{
    using namespace platform::d3d;
    State& shared = state();
    // No window, or a width or height of zero or less, fails before anything the picture holds is
    // freed.
    if (!shared.window || width <= 0 || height <= 0)
        return false;
    // Everything the picture held is released before the target is made, so on any later failure
    // the picture is left empty.
    freePicture();
    // Stored so that reloadPicture can make the same target again after a reset.
    targetTrueColor_ = trueColor;
    targetDepth_ = depthBuffer;
    // The texture may be larger than the requested size, and becomeRenderTarget receives both
    // sizes.
    const KTextureSize size = tiledTextureSize(width, height, nonSquareTextures());
    if (!createTexture(0, size.width, size.height, true, 1, trueColor, alpha))
        return false;
    // Takes a reference on level 0's surface; freePicture releases it.
    textures_[0].handle->GetSurfaceLevel(0, &colourSurface_);
    // A depth buffer is made only when it was asked for and the window has one. The six formats
    // are tried in the same order as chooseDepthFormat's list, and the first one created is kept.
    if (depthBuffer && shared.window->hasDepthBuffer()) {
        HRESULT result = D3DERR_NOTAVAILABLE;
        for (D3DFORMAT format : kd3dpicture::kTargetDepthFormats) {
            result = Api::createDepthSurface(shared.device, static_cast<UINT>(size.width),
                                             static_cast<UINT>(size.height), format, &depthSurface_);
            if (SUCCEEDED(result))
                break;
        }
        // Only the last format's result is logged, and the half-made target is freed.
        if (FAILED(result)) {
            d3dLog<Api>("CreateDepthStencilSurface returned 0x%X while creating render target depth buffer, ERROR",
                        static_cast<unsigned>(result));
            freePicture();
            return false;
        }
    }
    becomeRenderTarget(width, height, alpha, size);
    return true;
}

template <class Api>
bool KGraphicD3DCommon<Api>::isRenderTargetLost()
{
    if (!isRenderTarget())
        return false;
    // A loss is reported once, because the flag is cleared as it is read.
    const bool lost = lost_;
    lost_ = false;
    return lost;
}

template <class Api>
void KGraphicD3DCommon<Api>::reloadPicture()
{
    // A render target is made again at its picture size, colour depth, alpha and depth choice, but
    // empty: its former contents are not restored.
    if (isRenderTarget()) {
        createRenderTarget(static_cast<int>(getWidth()), static_cast<int>(getHeight()), targetTrueColor_, hasAlpha(),
                           targetDepth_);
    } else if (!colourPath_.empty()) {
        // The tile plan is copied out before freePicture, so the reload gets the same tiles; an
        // untiled picture passes no plan.
        std::array<KTileRecord, kMaxTiles + 1> plan{};
        std::copy_n(tilePlan().begin(), tileCount(), plan.begin());
        const bool tiled = tileCount() != 0;
        const KTileRecord* callerPlan = tiled ? plan.data() : nullptr;
        // The paths are copied because the load calls assign colourPath_ and maskPath_; passing
        // their own c_str() would assign each string from its own buffer.
        const std::string colour = colourPath_;
        const std::string mask = maskPath_;
        freePicture();
        // A picture recorded with a mask reloads with it, and every reload starts at phase 0.
        if (!mask.empty())
            loadPictureWithMask(colour.c_str(), mask.c_str(), isTrueColor(), tiled, 0, callerPlan);
        else
            loadPicture(colour.c_str(), isTrueColor(), hasAlpha(), tiled, 0, callerPlan);
    }
    // Stage 0 is unbound and the cache cleared, because the reload may have released the texture
    // the cache records.
    if (State& shared = state(); shared.device) {
        shared.device->SetTexture(0, nullptr);
        shared.boundTexture = nullptr;
    }
}

template <class Api>
bool KGraphicD3DCommon<Api>::copyBackBuffer(KGraphicPixelCallback, bool tiled, const KTileRecord* plan)
{
    State& shared = state();
    KImage image;
    // Reads the window's back buffer at the window's full size; on failure the picture is left as
    // it was.
    if (!shared.window || !shared.window->getBackBufferAsImage(shared.window->getWidth(), shared.window->getHeight(), image))
        return false;
    waitForDevice();
    // The picture now holds screen pixels, with no file to reload from, so it is no longer
    // flushable.
    colourPath_.clear();
    maskPath_.clear();
    // The pixels are taken as true colour, with no alpha and no mask.
    return fillFromPixels(image.pixels, nullptr, static_cast<float>(image.width), static_cast<float>(image.height),
                          true, false, tiled, plan);
}

template <class Api>
void KGraphicD3DCommon<Api>::setTextureQuality(bool linear)
{
    filter_ = linear ? platform::d3d::D3DTEXF_LINEAR : platform::d3d::D3DTEXF_POINT;
    // Only the shared cache entry is reset, so the next bindTexture of any picture sends that
    // picture's own filter.
    state().filter = -1;
}

template <class Api>
void KGraphicD3DCommon<Api>::setBlendMode(int mode)
{
    KGraphicBase::setBlendMode(mode);
    // Both factor entries are reset, so the next blended bind sends both.
    state().blendSource = state().blendDestination = -1;
}

template <class Api>
void KGraphicD3DCommon<Api>::setBlendFactors(int sourceCode, int destinationCode)
{
    KGraphicBase::setBlendFactors(sourceCode, destinationCode);
    state().blendSource = state().blendDestination = -1;
}

template <class Api>
void KGraphicD3DCommon<Api>::setTextureWrap(int mode)
{
    KGraphicBase::setTextureWrap(mode);
    // The next bindTexture sends the address mode for both U and V.
    state().address = -1;
}

template <class Api>
float KGraphicD3DCommon<Api>::getTextureScaleU()
{
    return getTextureWidth();
}

template <class Api>
float KGraphicD3DCommon<Api>::getTextureScaleV()
{
    return getTextureHeight();
}

template <class Api>
void KGraphicD3DCommon<Api>::forgetCachedState()
{
    State& shared = state();
    shared.boundTexture = nullptr;
    // -1 matches no value that can be sent, so after this every setting is sent again on its next
    // use.
    shared.filter = shared.address = shared.blendSource = shared.blendDestination = shared.blending = -1;
}

template <class Api>
void KGraphicD3DCommon<Api>::setBlending(bool on)
{
    State& shared = state();
    // blending holds -1, 0 or 1; -1 after forgetCachedState never equals 0 or 1, so the next call
    // always sends.
    if (shared.blending == static_cast<int>(on))
        return;
    shared.device->SetRenderState(platform::d3d::D3DRS_ALPHABLENDENABLE, on ? 1 : 0);
    shared.blending = on ? 1 : 0;
}

template <class Api>
void KGraphicD3DCommon<Api>::sendBlendFactors(int source, int destination)
{
    State& shared = state();
    if (shared.blendSource != source) {
        shared.device->SetRenderState(platform::d3d::D3DRS_SRCBLEND, static_cast<DWORD>(source));
        shared.blendSource = source;
    }
    if (shared.blendDestination != destination) {
        shared.device->SetRenderState(platform::d3d::D3DRS_DESTBLEND, static_cast<DWORD>(destination));
        shared.blendDestination = destination;
    }
}

template <class Api>
void KGraphicD3DCommon<Api>::resetWorldIfChanged()
{
    State& shared = state();
    // worldChanged is set by rotated draws and by target switches, attach and frame end, which all
    // force the identity to be sent.
    if (!shared.worldChanged || !shared.device)
        return;
    const platform::d3d::D3DMATRIX identity = kd3dpicture::identityMatrix();
    shared.device->SetTransform(platform::d3d::D3DTS_WORLD, &identity);
    shared.worldChanged = false;
}

template <class Api>
void KGraphicD3DCommon<Api>::bindTexture(int index, bool blended)
{
    using namespace platform::d3d;
    State& shared = state();
    Texture* texture = textures_[static_cast<size_t>(index)].handle;
    if (shared.boundTexture != texture) {
        shared.device->SetTexture(0, texture);
        shared.boundTexture = texture;
    }
    // Each picture carries its own filter, so switching between pictures with different filters
    // sends all three filters again, the mip filter included.
    if (shared.filter != filter_) {
        for (D3DSAMPLERSTATETYPE sampler : {D3DSAMP_MAGFILTER, D3DSAMP_MINFILTER, D3DSAMP_MIPFILTER})
            Api::setSampler(shared.device, 0, sampler, static_cast<DWORD>(filter_));
        shared.filter = filter_;
    }
    const int address = static_cast<int>(kd3dpicture::addressOf(textureWrap()));
    if (shared.address != address) {
        Api::setSampler(shared.device, 0, D3DSAMP_ADDRESSU, static_cast<DWORD>(address));
        Api::setSampler(shared.device, 0, D3DSAMP_ADDRESSV, static_cast<DWORD>(address));
        shared.address = address;
    }
    // An unblended bind leaves the factors as they are, since the device does not use them while
    // blending is off.
    setBlending(blended);
    if (!blended)
        return;
    sendBlendFactors(static_cast<int>(kd3dpicture::blendOf(blendFactors().source)),
                     static_cast<int>(kd3dpicture::blendOf(blendFactors().destination)));
}

template <class Api>
void KGraphicD3DCommon<Api>::bindUntextured()
{
    using namespace platform::d3d;
    State& shared = state();
    if (shared.boundTexture) {
        shared.device->SetTexture(0, nullptr);
        shared.boundTexture = nullptr;
    }
    // Untextured drawing always blends, with this picture's factors.
    setBlending(true);
    sendBlendFactors(static_cast<int>(kd3dpicture::blendOf(blendFactors().source)),
                     static_cast<int>(kd3dpicture::blendOf(blendFactors().destination)));
}

template <class Api>
void KGraphicD3DCommon<Api>::bindForBlendedDraw(KGraphicD3DCommon* picture, int texture)
{
    // Does nothing when there is no picture or no device attached.
    if (picture && state().device)
        picture->bindTexture(texture, true);
}

template <class Api>
void KGraphicD3DCommon<Api>::drawTextured(int texture, KDrawMode mode, float alpha, KDrawPrimitive primitive,
                                          const KTexVertex* corners, int count, const KQuadTransform* transform)
{
    using namespace platform::d3d;
    const TextureRecord& record = textures_[static_cast<size_t>(texture)];
    // A missing texture, no corners, or a device that is not ready draws nothing.
    if (!record.handle || count <= 0 || !deviceReady())
        return;
    State& shared = state();
    const float* colour = textureColor();
    // Blending by source alpha where every source alpha is 1 leaves the source as it is (s * 1 +
    // d * 0): a texture without alpha at full alpha goes out unblended, as the OpenGL back end sends
    // it, which spares the device reading back every pixel it covers. Lighting may colour the
    // vertices' alpha, so a lit draw always blends.
    DWORD lit = 0;
    // For example, an X8R8G8B8 texture drawn with texture alpha 1, draw alpha 1 and the default
    // factors goes out unblended; at draw alpha 0.5 it blends. If the lighting query fails, the
    // draw blends.
    const bool coversBelow = d3dFormatWithoutAlpha(record.format) && colour[3] * alpha >= 1.0f &&
        blendFactors().source == KBlendFactor::SourceAlpha &&
        blendFactors().destination == KBlendFactor::OneMinusSourceAlpha &&
        SUCCEEDED(shared.device->GetRenderState(D3DRS_LIGHTING, &lit)) && lit == 0;
    const bool blended = mode == KDrawMode::Blended && !coversBelow;
    bindTexture(texture, blended);
    // An unblended draw forces vertex alpha to 1; a blended one multiplies the texture colour's
    // alpha by the draw alpha.
    const D3DCOLOR vertexColour = d3dColour(colour[0], colour[1], colour[2], colour[3] * (blended ? alpha : 1.0f));
    // With a transform, the corners are local positions and the world matrix places them.
    if (transform) {
        // The local frame has y upwards; the pivot carries the half-pixel move of textured draws.
        KMatrix4 scaling;
        KMatrix4 rotation;
        KMatrix4 translation;
        buildScalingMatrix(scaling, transform->scale, transform->scale, 1.0f);
        buildRotationZMatrixD3D9(rotation, transform->angle * kd3dpicture::kPi / 180.0f);
        buildTranslationMatrix(translation, transform->pivotX - 0.5f, 0.5f - transform->pivotY, 0.0f);
        KMatrix4 world;
        multiplyMatrixD3D9(world, scaling, rotation);
        multiplyMatrixD3D9(world, world, translation);
        const D3DMATRIX matrix = kd3dpicture::toD3D(world);
        shared.device->SetTransform(D3DTS_WORLD, &matrix);
        // The flag makes the next untransformed draw put the identity back.
        shared.worldChanged = true;
    } else {
        resetWorldIfChanged();
    }
    std::array<kd3dpicture::Vertex, 4> vertices{};
    // At most four corners are used. A strip of n corners makes n - 2 triangles and a list makes n
    // / 3, so four corners give two strip triangles but only one list triangle.
    const int used = std::min(count, 4);
    const float width = static_cast<float>(record.width);
    const float height = static_cast<float>(record.height);
    for (int i = 0; i < used; ++i) {
        const KTexVertex& corner = corners[i];
        // Untransformed corners move half a pixel up and left in screen terms, the Direct3D offset
        // that lines texels up with pixels. Transformed corners take that move from the pivot
        // instead.
        const float x = transform ? corner.x : corner.x - 0.5f;
        const float y = transform ? -corner.y : 0.5f - corner.y;
        // UVs are texel positions divided by the texture size: u = 32 on a 128-wide texture gives
        // 0.25.
        vertices[static_cast<size_t>(i)] = {x, y, 0.0f, vertexColour, corner.u / width, corner.v / height};
    }
    Api::setVertexFormat(shared.device, kd3dpicture::kVertexFormat);
    if (primitive == KDrawPrimitive::Strip)
        shared.device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, static_cast<UINT>(used - 2), vertices.data(),
                                       sizeof(kd3dpicture::Vertex));
    else
        shared.device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, static_cast<UINT>(used / 3), vertices.data(),
                                       sizeof(kd3dpicture::Vertex));
}

template <class Api>
void KGraphicD3DCommon<Api>::drawUntextured(platform::d3d::D3DPRIMITIVETYPE type, const float* corners, int count,
                                            float r, float g, float b, float a)
{
    using namespace platform::d3d;
    if (!deviceReady())
        return;
    bindUntextured();
    resetWorldIfChanged();
    const D3DCOLOR colour = d3dColour(r, g, b, a);
    std::array<kd3dpicture::Vertex, 4> vertices{};
    // count is 1, 2 or 4 from the callers. y is negated with no half-pixel move, unlike textured
    // draws.
    for (int i = 0; i < count; ++i)
        vertices[static_cast<size_t>(i)] = {corners[2 * i], -corners[2 * i + 1], 0.0f, colour, 0.0f, 0.0f};
    // A strip of four corners gives two triangles; a point list or line list is sent as one
    // primitive.
    const UINT primitives = type == D3DPT_TRIANGLESTRIP ? static_cast<UINT>(count - 2) : 1;
    Api::setVertexFormat(state().device, kd3dpicture::kVertexFormat);
    state().device->DrawPrimitiveUP(type, primitives, vertices.data(), sizeof(kd3dpicture::Vertex));
}

template <class Api>
void KGraphicD3DCommon<Api>::plotPixel(float x, float y, float r, float g, float b, float a)
{
    const float corner[2] = {x, y};
    drawUntextured(platform::d3d::D3DPT_POINTLIST, corner, 1, r, g, b, a);
}

template <class Api>
void KGraphicD3DCommon<Api>::drawLine(float x1, float y1, float x2, float y2, float r, float g, float b, float a)
{
    const float corners[4] = {x1, y1, x2, y2};
    drawUntextured(platform::d3d::D3DPT_LINELIST, corners, 2, r, g, b, a);
}

// A fill in opaque black or white, blended so that it leaves its colour as it is, over pixels known
// exactly, is a clear of those pixels: the same bytes without a fragment each. Colours between
// are drawn, since a clear may round them otherwise; so is any fill whose pixels the state may
// change (depth, culling, an alpha test that can fail, lighting) or that does not reach whole pixels.
template <class Api>
bool KGraphicD3DCommon<Api>::clearInsteadOfFill(float x1, float y1, float x2, float y2, float r, float g, float b,
                                                float a)
{
    using namespace platform::d3d;
    // Also requires a device that is ready and a scene in progress; the colour test is
    // clearsAsFilled's.
    if (!clearsAsFilled(r, g, b, a) || blendFactors().source != KBlendFactor::SourceAlpha ||
        blendFactors().destination != KBlendFactor::OneMinusSourceAlpha || !deviceReady() ||
        !state().window->inScene())
        return false;
    Device* device = state().device;
    const auto renderState = [device](D3DRENDERSTATETYPE name) {
        // A failed query yields ~0u, which matches none of the accepted values, so a state that
        // cannot be read means the fill is drawn.
        DWORD value = ~0u;
        return SUCCEEDED(device->GetRenderState(name, &value)) ? value : ~0u;
    };
    const DWORD alphaFunction = renderState(D3DRS_ALPHAFUNC);
    // At full alpha the source value is 255, which is greater than or equal to any reference, so
    // GREATEREQUAL always passes.
    const bool alphaPasses = renderState(D3DRS_ALPHATESTENABLE) == 0 || alphaFunction == D3DCMP_ALWAYS ||
        alphaFunction == D3DCMP_GREATEREQUAL;
    if (!alphaPasses || renderState(D3DRS_LIGHTING) != 0 || renderState(D3DRS_ZENABLE) != D3DZB_FALSE ||
        renderState(D3DRS_CULLMODE) != D3DCULL_NONE)
        return false;
    // The world matrix is reset first, so the mapping read back from the device is the one
    // drawUntextured would use.
    resetWorldIfChanged();
    const std::optional<PixelMapping> mapping = kd3dpicture::untexturedMapping(device);
    if (!mapping)
        return false;
    // The strip goes out with y turned upwards, as drawUntextured sends it.
    const std::optional<PixelBox> box = mapping->wholePixelsOf(x1, -y1, x2, -y2, CentreOnEdge::TopLeftDrawn);
    if (!box)
        return false;
    // A fill that covers no whole pixel counts as done, with nothing cleared.
    if (box->empty())
        return true;
    const RECT area{box->x1, box->y1, box->x2, box->y2};
    // Only the colour target is cleared, so the depth and stencil arguments have no effect. A
    // failed clear returns false, and the fill is then drawn.
    return SUCCEEDED(device->Clear(1, &area, D3DCLEAR_TARGET, d3dColour(r, g, b, a), 1.0f, 0));
}

template <class Api>
void KGraphicD3DCommon<Api>::fillRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a)
{
    if (clearInsteadOfFill(x1, y1, x2, y2, r, g, b, a))
        return;
    // Corners are in strip order: (x1, y1), (x2, y1), (x1, y2), (x2, y2).
    const float corners[8] = {x1, y1, x2, y1, x1, y2, x2, y2};
    drawUntextured(platform::d3d::D3DPT_TRIANGLESTRIP, corners, 4, r, g, b, a);
}

template <class Api>
void KGraphicD3DCommon<Api>::drawQuad(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                                      float r, float g, float b, float a)
{
    // The outline 1, 2, 3, 4 as a strip runs 1, 2, 4, 3.
    const float corners[8] = {x1, y1, x2, y2, x4, y4, x3, y3};
    drawUntextured(platform::d3d::D3DPT_TRIANGLESTRIP, corners, 4, r, g, b, a);
}

template <class Api>
void KGraphicD3DCommon<Api>::blitMaskedRect(float sx1, float sy1, float sx2, float sy2, KGraphic* mask, float mx1,
                                            float my1, float mx2, float my2, float dx1, float dy1, float dx2, float dy2,
                                            bool flipX, bool flipY)
{
    using namespace platform::d3d;
    auto* maskPicture = dynamic_cast<KGraphicD3DCommon*>(mask);
    // The mask must be a picture of this same back end. A mask of another kind, a missing texture
    // on either picture, or a device that is not ready draws nothing.
    if (!maskPicture || !textures_[0].handle || !maskPicture->textures_[0].handle || !deviceReady())
        return;
    State& shared = state();
    // Stage 0 goes through the cache. Stage 1 is set directly, outside the cache, and disabled
    // again after the draw.
    bindTexture(0, true);
    resetWorldIfChanged();
    Device* device = shared.device;
    device->SetTexture(1, maskPicture->textures_[0].handle);
    Api::setSampler(device, 1, D3DSAMP_MAGFILTER, static_cast<DWORD>(maskPicture->filter_));
    Api::setSampler(device, 1, D3DSAMP_MINFILTER, static_cast<DWORD>(maskPicture->filter_));
    const DWORD maskAddress = kd3dpicture::addressOf(maskPicture->textureWrap());
    Api::setSampler(device, 1, D3DSAMP_ADDRESSU, maskAddress);
    Api::setSampler(device, 1, D3DSAMP_ADDRESSV, maskAddress);
    // Stage 1 passes stage 0's colour through unchanged and multiplies its alpha by the mask
    // texture's alpha.
    device->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    device->SetTextureStageState(1, D3DTSS_COLORARG1, D3DTA_CURRENT);
    device->SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    device->SetTextureStageState(1, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    device->SetTextureStageState(1, D3DTSS_ALPHAARG2, D3DTA_CURRENT);
    const KStripQuad quad = makeBlitQuad(sx1, sy1, sx2, sy2, dx1, dy1, dx2, dy2, flipX, flipY);
    // Both quads use the same destination corners and flips, so the mask lines up with the picture
    // vertex by vertex.
    const KStripQuad maskQuad = makeBlitQuad(mx1, my1, mx2, my2, dx1, dy1, dx2, dy2, flipX, flipY);
    const float* colour = textureColor();
    // The vertex colour takes the texture colour's own alpha, with no separate draw alpha.
    const D3DCOLOR vertexColour = d3dColour(colour[0], colour[1], colour[2], colour[3]);
    const float width = static_cast<float>(textures_[0].width);
    const float height = static_cast<float>(textures_[0].height);
    const float maskWidth = static_cast<float>(maskPicture->textures_[0].width);
    const float maskHeight = static_cast<float>(maskPicture->textures_[0].height);
    std::array<kd3dpicture::MaskedVertex, 4> vertices{};
    // Positions get the same half-pixel move as untransformed textured draws; each texture's UVs
    // are divided by its own size.
    for (size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = {quad[i].x - 0.5f,        0.5f - quad[i].y,         0.0f, vertexColour, quad[i].u / width,
                       quad[i].v / height,      maskQuad[i].u / maskWidth, maskQuad[i].v / maskHeight};
    Api::setVertexFormat(device, kd3dpicture::kMaskedVertexFormat);
    device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, vertices.data(), sizeof(kd3dpicture::MaskedVertex));
    device->SetTexture(1, nullptr);
    device->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    device->SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
}

template <class Api>
bool KGraphicD3DCommon<Api>::readTexture(int index, std::vector<uint32_t>& pixels)
{
    using namespace platform::d3d;
    State& shared = state();
    Texture* texture = textures_[static_cast<size_t>(index)].handle;
    if (!texture || !shared.device)
        return false;
    D3DSURFACE_DESC description;
    if (HRESULT result = texture->GetLevelDesc(0, &description); FAILED(result)) {
        d3dLog<Api>("GetLevelDesc returned 0x%X for getPixels, ERROR", static_cast<unsigned>(result));
        return false;
    }
    // A render target lives on the device only and is read through a copy in system memory.
    Texture* readable = texture;
    Texture* copy = nullptr;
    // A default-pool texture cannot be locked, so it is first copied into a system-memory texture
    // of the same size and format.
    if (description.Pool == D3DPOOL_DEFAULT) {
        if (HRESULT result = Api::createTexture(shared.device, description.Width, description.Height, 1, 0,
                                                description.Format, D3DPOOL_SYSTEMMEM, &copy);
            FAILED(result)) {
            d3dLog<Api>("CreateTexture returned 0x%X for getPixels, ERROR", static_cast<unsigned>(result));
            return false;
        }
        Surface* from = nullptr;
        Surface* to = nullptr;
        texture->GetSurfaceLevel(0, &from);
        copy->GetSurfaceLevel(0, &to);
        const HRESULT result = Api::copyToSystemMemory(shared.device, from, to);
        // Both surface references are released whether or not the copy succeeded.
        from->Release();
        to->Release();
        if (FAILED(result)) {
            d3dLog<Api>("%s returned 0x%X for getPixels, ERROR", Api::kCopyCallName, static_cast<unsigned>(result));
            copy->Release();
            return false;
        }
        readable = copy;
    }
    D3DLOCKED_RECT locked;
    // Read-only locking with no dirty update leaves the texture's contents and dirty state
    // unchanged.
    if (HRESULT result = readable->LockRect(0, &locked, nullptr, D3DLOCK_READONLY | D3DLOCK_NO_DIRTY_UPDATE);
        FAILED(result)) {
        d3dLog<Api>("LockRect returned 0x%X for getPixels, ERROR", static_cast<unsigned>(result));
        if (copy)
            copy->Release();
        return false;
    }
    const int width = static_cast<int>(description.Width);
    const int height = static_cast<int>(description.Height);
    // The output is the texture's size, not the picture's, and is zero-filled first, so a failed
    // read still leaves zeros.
    pixels.assign(static_cast<size_t>(width) * height, 0);
    KTexelFormat texelFormat;
    const bool read =
        d3dTexelFormat(description.Format, texelFormat) &&
        readTexelRect(KTexelTarget{static_cast<uint8_t*>(locked.pBits), width, height, static_cast<size_t>(locked.Pitch),
                                   texelFormat},
                      0, 0, width, height, pixels.data(), static_cast<size_t>(width));
    if (!read)
        d3dLog<Api>("unsupported texture format 0x%X in getPixels, ERROR", static_cast<unsigned>(description.Format));
    readable->UnlockRect(0);
    // The system-memory copy is released on every path after it was made.
    if (copy)
        copy->Release();
    return read;
}

template <class Api>
const char* KGraphicD3DCommon<Api>::logPrefix() const
{
    return Api::kPrefix;
}

template <class Api>
KRenderTargetStack& KGraphicD3DCommon<Api>::renderTargetStack()
{
    return state().targets;
}

template <class Api>
void KGraphicD3DCommon<Api>::enterTarget()
{
    using namespace platform::d3d;
    State& shared = state();
    Window* window = shared.window;
    if (!window || !colourSurface_)
        return;
    // The scene is closed before the target changes and reopened after the viewport is set.
    window->endScene();
    Api::setRenderTarget(shared.device, colourSurface_, depthSurface_);
    // The viewport covers the picture's size, not the possibly larger texture.
    const D3DVIEWPORT viewport{0, 0, static_cast<DWORD>(getWidth()), static_cast<DWORD>(getHeight()), 0.0f, 1.0f};
    shared.device->SetViewport(&viewport);
    window->beginScene();
    // Batches place vertices in the target's own pixels, with no letterbox inside a target.
    shared.letterbox.on = false;
    window->setDrawingSurface(static_cast<int>(getWidth()), static_cast<int>(getHeight()), textures_[0].width,
                              textures_[0].height, true);
    // A target is cleared to transparent black, whatever the window's own clear colour.
    const D3DCOLOR saved = window->clearColour();
    window->setClearColour(0);
    // Clear colour 0 applies only to this call; takeClearRequest decides whether the target is
    // cleared at all.
    window->setWorldView(0.0f, 0.0f, 0.0f, 1.0f, takeClearRequest());
    window->setClearColour(saved);
    forgetCachedState();
    shared.device->SetTexture(0, nullptr);
    setBlending(false);
    // The flag is forced on so resetWorldIfChanged sends the identity unconditionally.
    shared.worldChanged = true;
    resetWorldIfChanged();
}

template <class Api>
void KGraphicD3DCommon<Api>::leaveTarget()
{
    State& shared = state();
    Window* window = shared.window;
    if (!window)
        return;
    window->endScene();
    // Returns to the back-buffer and depth references taken in attachDevice.
    Api::setRenderTarget(shared.device, shared.backBuffer, shared.depthSurface);
    window->setGameAreaViewport();
    window->beginScene();
    forgetCachedState();
    shared.device->SetTexture(0, nullptr);
    setBlending(false);
    shared.worldChanged = true;
    resetWorldIfChanged();
    // The letterbox is taken back from the window, since enterTarget turned it off.
    takeLetterboxFromWindow();
    window->setDrawingSurface(window->getWidth(), window->getHeight(), window->getWidth(), window->getHeight(), false);
    window->setWorldView(0.0f, 0.0f, 0.0f, 1.0f, false);
}

template <class Api>
void KGraphicD3DCommon<Api>::takeLetterboxFromWindow()
{
    State& shared = state();
    shared.letterbox.on = shared.window->isAspectCorrected();
    shared.letterbox.scale = shared.window->letterboxScale();
    shared.letterbox.x = static_cast<float>(shared.window->getAreaX());
    shared.letterbox.y = static_cast<float>(shared.window->getAreaY());
}

template <class Api>
void KGraphicD3DCommon<Api>::releaseSurfaceReferences()
{
    State& shared = state();
    if (shared.backBuffer)
        shared.backBuffer->Release();
    if (shared.depthSurface)
        shared.depthSurface->Release();
    // Both are cleared so that a second release does nothing.
    shared.backBuffer = shared.depthSurface = nullptr;
}

template <class Api>
void KGraphicD3DCommon<Api>::attachDevice(Window* window)
{
    using namespace platform::d3d;
    State& shared = state();
    // Runs for each new or reset device: the caches are forgotten, the target stack is emptied,
    // and fresh surface references replace the old ones.
    shared.window = window;
    shared.device = window->device();
    takeLetterboxFromWindow();
    forgetCachedState();
    shared.targets.clear();
    shared.device->SetTexture(0, nullptr);
    setBlending(false);
    shared.worldChanged = true;
    resetWorldIfChanged();
    // Old references are released before new ones are taken, so neither surface is held twice.
    releaseSurfaceReferences();
    if (HRESULT result = Api::getBackBuffer(shared.device, &shared.backBuffer); FAILED(result))
        d3dLog<Api>("GetBackBuffer returned 0x%X, ERROR", static_cast<unsigned>(result));
    // Without a window depth buffer, depthSurface stays null, and leaveTarget then sets no depth
    // surface.
    if (window->hasDepthBuffer())
        if (HRESULT result = shared.device->GetDepthStencilSurface(&shared.depthSurface); FAILED(result))
            d3dLog<Api>("GetStencilDepthBuffer returned 0x%X, ERROR", static_cast<unsigned>(result));
}

template <class Api>
void KGraphicD3DCommon<Api>::detachDevice(Window* window)
{
    State& shared = state();
    // Only the attached window can detach; a call from any other window does nothing.
    if (shared.window != window)
        return;
    releaseSurfaceReferences();
    forgetCachedState();
    shared.targets.clear();
    shared.window = nullptr;
    shared.device = nullptr;
}

template <class Api>
void KGraphicD3DCommon<Api>::releaseDeviceTargets(bool all)
{
    // Freeing a render target sets its lost_ flag. With all set, every picture is freed, not only
    // targets.
    releaseSurfaceReferences();
    KList<typename Api::Picture>::instance().forEach([all](typename Api::Picture* picture) {
        if (all || picture->isRenderTarget())
            picture->freePicture();
    });
}

template <class Api>
void KGraphicD3DCommon<Api>::restoreDeviceTargets()
{
    // Only pictures that report being render targets are made again, each one empty.
    KList<typename Api::Picture>::instance().forEach([](typename Api::Picture* picture) {
        if (picture->isRenderTarget())
            picture->reloadPicture();
    });
}

template <class Api>
void KGraphicD3DCommon<Api>::endFrameTargets()
{
    State& shared = state();
    // Targets still on the stack are ended, then stage 0, blending and the world matrix are reset
    // as at a target switch.
    endOpenTargets(shared.targets, Api::kPrefix);
    forgetCachedState();
    if (!shared.device)
        return;
    shared.device->SetTexture(0, nullptr);
    setBlending(false);
    shared.worldChanged = true;
    resetWorldIfChanged();
}

template <class Api>
void KGraphicD3DCommon<Api>::fillScreenRect(float x1, float y1, float x2, float y2, float r, float g, float b,
                                            float a)
{
    using namespace platform::d3d;
    // !(a > 0) also rejects NaN.
    if (!(a > 0.0f) || !deviceReady())
        return;
    State& shared = state();
    if (shared.boundTexture) {
        shared.device->SetTexture(0, nullptr);
        shared.boundTexture = nullptr;
    }
    setBlending(true);
    // Always standard source-alpha blending, whatever any picture's factors are.
    sendBlendFactors(D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
    resetWorldIfChanged();
    const D3DCOLOR colour = d3dColour(r, g, b, a);
    // y is negated with no half-pixel move, as drawUntextured sends its corners.
    const kd3dpicture::Vertex vertices[4] = {{x1, -y1, 0.0f, colour, 0.0f, 0.0f},
                                             {x2, -y1, 0.0f, colour, 0.0f, 0.0f},
                                             {x1, -y2, 0.0f, colour, 0.0f, 0.0f},
                                             {x2, -y2, 0.0f, colour, 0.0f, 0.0f}};
    Api::setVertexFormat(shared.device, kd3dpicture::kVertexFormat);
    shared.device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, vertices, sizeof(kd3dpicture::Vertex));
}
