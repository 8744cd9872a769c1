#pragma once
// A two-dimensional image of a device of our Direct3D layers: one level of a texture, the device's
// back buffer or a depth-stencil buffer. Levels of textures in managed or system memory live in
// memory and reach OpenGL when the texture is drawn with; render targets and the back buffer live
// in OpenGL textures, depth buffers in OpenGL renderbuffers.

#include "platform/d3d/D3DTypes.h"
#include "platform/d3d/Resource.h"

#include <GL/gl.h>

#include <cstdint>
#include <vector>

namespace platform::d3d {

class Texture;

class Surface : public Resource {
public:
    enum class Kind { TextureLevel, BackBuffer, DepthStencil };

    // A level of a texture: its references are the texture's.
    Surface(Texture& container, int level, int width, int height);
    // The device's back buffer or automatic depth buffer (owned by the device), or a depth buffer
    // created on its own.
    Surface(Device& device, Kind kind, D3DFORMAT format, int width, int height, bool standalone, bool lockable);
    ~Surface() override;

    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT GetDesc(D3DSURFACE_DESC* out);
    HRESULT LockRect(D3DLOCKED_RECT* out, const RECT* rect, DWORD flags);
    HRESULT UnlockRect();

    Kind kind() const { return kind_; }
    D3DFORMAT format() const { return format_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int level() const { return level_; }
    Texture* container() const { return container_; }
    // The OpenGL texture that holds a render target or the back buffer (0 otherwise).
    GLuint glTexture() const;
    GLuint glRenderbuffer() const { return renderbuffer_; }
    bool isRenderTarget() const;
    // Memory of a level held in memory; empty otherwise.
    std::vector<uint8_t>& memory() { return memory_; }
    int pitch() const { return pitch_; }
    // References held by the device's users, for the reset check of the device's own surfaces.
    ULONG outsideReferences() const { return outsideReferences_; }

private:
    Kind kind_;
    D3DFORMAT format_;
    int width_;
    int height_;
    int level_ = 0;
    Texture* container_ = nullptr;
    bool lockable_ = false;
    bool locked_ = false;
    DWORD lockFlags_ = 0;
    int pitch_ = 0;
    std::vector<uint8_t> memory_;
    GLuint texture_ = 0;
    GLuint renderbuffer_ = 0;
    ULONG outsideReferences_ = 0;
};

} // namespace platform::d3d
