/*
 * Gives each kind of surface its storage and routes locks to it. Texture levels outside render
 * targets get a zeroed buffer of pitch times height. The back buffer gets an OpenGL texture; it is
 * read into memory on each lock and written back on unlock. Depth buffers get a renderbuffer. A
 * surface must be unlocked before it can be locked again. References to a texture level go to its
 * texture, while those to a device-owned surface are only counted.
 */
#include "platform/d3d/Surface.h"

#include "platform/d3d/Device.h"
#include "platform/d3d/GLFormats.h"
#include "platform/d3d/Simulation.h"
#include "platform/d3d/Texture.h"

#include <GL/glext.h>

#include <algorithm>

namespace platform::d3d {
namespace {

uint64_t standaloneBytes(bool standalone, D3DFORMAT format, int width, int height)
{
    // Only standalone surfaces count against video memory: a 640 x 480 D24S8 buffer is 640 * 480 *
    // 4 = 1,228,800 bytes.
    return standalone ? static_cast<uint64_t>(width) * height * GLFormatOf(format).bytesPerPixel : 0;
}

} // namespace

Surface::Surface(Texture& container, int level, int width, int height)
    : Resource(container.device(), container.pool(), 0, false), kind_(Kind::TextureLevel),
      format_(container.format()), width_(width), height_(height), level_(level), container_(&container)
{
    // A level of a render-target texture keeps no memory and pitch stays 0; its pixels live in the
    // texture's OpenGL object.
    if (container.isRenderTarget())
        return;
    pitch_ = PitchOf(format_, width_);
    memory_.assign(static_cast<size_t>(pitch_) * height_, 0);
}

Surface::Surface(Device& device, Kind kind, D3DFORMAT format, int width, int height, bool standalone, bool lockable)
    : Resource(device, D3DPOOL_DEFAULT, standaloneBytes(standalone, format, width, height), standalone), kind_(kind),
      format_(format), width_(width), height_(height), lockable_(lockable)
{
    device.makeCurrent();
    const GLFormat layout = GLFormatOf(format);
    pitch_ = PitchOf(format, width);
    // Depth surfaces get a renderbuffer only, so glTexture returns 0 for them and LockRect refuses
    // them.
    if (kind == Kind::DepthStencil) {
        const GLFunctions& gl = device.gl();
        gl.genRenderbuffers(1, &renderbuffer_);
        gl.bindRenderbuffer(GL_RENDERBUFFER, renderbuffer_);
        gl.renderbufferStorage(GL_RENDERBUFFER, layout.internalFormat, width, height);
        gl.bindRenderbuffer(GL_RENDERBUFFER, 0);
        return;
    }
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // A single level keeps the texture complete without mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    // Zero bytes make the new image start black, and the unpack alignment of 4 matches the row
    // padding from PitchOf.
    const std::vector<uint8_t> black(static_cast<size_t>(pitch_) * height, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(layout.internalFormat), width, height, 0, layout.format,
                 layout.type, black.data());
    glBindTexture(GL_TEXTURE_2D, 0);
}

Surface::~Surface()
{
    // Only standalone surfaces are unbound from the device here; surfaces that are not standalone
    // skip this step.
    if (standalone())
        device_.unbindSurface(*this);
    if (!texture_ && !renderbuffer_)
        return;
    device_.makeCurrent();
    if (texture_)
        glDeleteTextures(1, &texture_);
    if (renderbuffer_)
        device_.gl().deleteRenderbuffers(1, &renderbuffer_);
}

ULONG Surface::AddRef()
{
    // A level shares its texture's count, so it goes away only with the texture.
    if (container_)
        return container_->AddRef();
    // Surfaces that are not standalone are never deleted through Release; the count only records
    // outside holders, and Release stops at 0.
    if (!standalone())
        return ++outsideReferences_;
    return Resource::AddRef();
}

ULONG Surface::Release()
{
    if (container_)
        return container_->Release();
    if (!standalone())
        return outsideReferences_ > 0 ? --outsideReferences_ : 0;
    return Resource::Release();
}

GLuint Surface::glTexture() const
{
    if (kind_ == Kind::BackBuffer)
        return texture_;
    // Only level 0 of a render-target texture maps to the container's OpenGL texture; other levels
    // and memory levels report 0.
    if (container_ && container_->isRenderTarget() && level_ == 0)
        return container_->glName();
    return 0;
}

bool Surface::isRenderTarget() const
{
    return kind_ == Kind::BackBuffer || (container_ && container_->isRenderTarget());
}

HRESULT Surface::GetDesc(D3DSURFACE_DESC* out)
{
    if (!out)
        return D3DERR_INVALIDCALL;
    out->Format = format_;
    out->Type = D3DRTYPE_SURFACE;
    out->Usage = container_ ? container_->usage()
                 : kind_ == Kind::BackBuffer ? D3DUSAGE_RENDERTARGET
                                             : D3DUSAGE_DEPTHSTENCIL;
    out->Pool = pool();
    out->MultiSampleType = D3DMULTISAMPLE_NONE;
    out->Width = static_cast<UINT>(width_);
    out->Height = static_cast<UINT>(height_);
    return D3D_OK;
}

HRESULT Surface::LockRect(D3DLOCKED_RECT* out, const RECT* rect, DWORD flags)
{
    if (!out || locked_)
        return D3DERR_INVALIDCALL;
    // Lockable are memory levels outside the default pool and a back buffer created lockable;
    // render-target levels and depth buffers have no memory to hand out.
    const bool inMemory = kind_ == Kind::TextureLevel && !memory_.empty() && pool() != D3DPOOL_DEFAULT;
    const bool backBuffer = kind_ == Kind::BackBuffer && lockable_;
    if (!inMemory && !backBuffer)
        return D3DERR_INVALIDCALL;
    RECT area{0, 0, width_, height_};
    if (rect) {
        // Right and bottom are exclusive, and an empty or out-of-bounds rectangle is refused.
        if (rect->left < 0 || rect->top < 0 || rect->right > width_ || rect->bottom > height_ ||
            rect->left >= rect->right || rect->top >= rect->bottom)
            return D3DERR_INVALIDCALL;
        area = *rect;
    }
    if (backBuffer) {
        memory_.resize(static_cast<size_t>(pitch_) * height_);
        // The whole back buffer is read on every lock, whatever the rectangle.
        if (!device_.readSurface(*this, memory_.data(), pitch_))
            return D3DERR_INVALIDCALL;
        ++Simulation::counters().backBufferLocks;
    }
    out->Pitch = pitch_;
    // For a width of 4 in A8R8G8B8 the pitch is 16, so a rectangle with left 1 and top 2 starts at
    // byte 2 * 16 + 1 * 4 = 36.
    out->pBits = memory_.data() + static_cast<size_t>(area.top) * pitch_ +
                 static_cast<size_t>(area.left) * GLFormatOf(format_).bytesPerPixel;
    locked_ = true;
    lockFlags_ = flags;
    return D3D_OK;
}

HRESULT Surface::UnlockRect()
{
    if (!locked_)
        return D3DERR_INVALIDCALL;
    locked_ = false;
    // A read-only lock sends nothing back, so writes made through it never reach the texture or
    // the back buffer.
    if (lockFlags_ & D3DLOCK_READONLY)
        return D3D_OK;
    // A level is only marked dirty and reaches OpenGL when its texture is next prepared for
    // drawing; the back buffer is written at once.
    if (container_)
        container_->levelChanged(level_);
    else if (kind_ == Kind::BackBuffer)
        device_.writeSurface(*this, memory_.data(), pitch_);
    return D3D_OK;
}

} // namespace platform::d3d
