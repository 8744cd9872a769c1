#pragma once
// A texture of a device of our Direct3D layers, with its chain of levels. Managed and system-memory
// textures keep their levels in memory and send changed levels to OpenGL when they are next drawn
// with; render-target textures (default pool) live in OpenGL only.

#include "platform/d3d/D3DTypes.h"
#include "platform/d3d/Resource.h"

#include <GL/gl.h>

#include <memory>
#include <vector>

namespace platform::d3d {

class Surface;

class Texture : public Resource {
public:
    Texture(Device& device, int width, int height, int levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
            uint64_t bytes);
    ~Texture() override;

    // levels 0 asks for the whole chain down to 1 x 1.
    static int levelCount(int width, int height, int levels);
    // Bytes the texture takes, all levels together.
    static uint64_t bytesFor(int width, int height, int levels, D3DFORMAT format);

    DWORD GetLevelCount();
    HRESULT GetLevelDesc(UINT level, D3DSURFACE_DESC* out);
    HRESULT GetSurfaceLevel(UINT level, Surface** out);
    HRESULT LockRect(UINT level, D3DLOCKED_RECT* out, const RECT* rect, DWORD flags);
    HRESULT UnlockRect(UINT level);

    D3DFORMAT format() const { return format_; }
    DWORD usage() const { return usage_; }
    bool isRenderTarget() const { return (usage_ & D3DUSAGE_RENDERTARGET) != 0; }
    // Creates the OpenGL texture when needed and sends the levels changed since; the texture is left
    // bound to the active unit.
    GLuint prepareForDrawing();
    GLuint glName() const { return name_; }
    void levelChanged(int level);

private:
    void createGLTexture();

    DWORD usage_;
    D3DFORMAT format_;
    std::vector<std::unique_ptr<Surface>> levels_;
    std::vector<bool> dirty_;
    GLuint name_ = 0;
};

} // namespace platform::d3d
