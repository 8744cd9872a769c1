/*
 * Creates a texture's level surfaces, computes its chain length and memory use, and keeps the
 * OpenGL copy in step with the levels. Each level has a dirty flag: unlocking sets it, and
 * prepareForDrawing clears it after the upload. Render-target textures create their OpenGL texture
 * in the constructor. Other textures create it on the first prepareForDrawing, from the levels'
 * memory.
 */
#include "platform/d3d/Texture.h"

#include "platform/d3d/Device.h"
#include "platform/d3d/GLFormats.h"
#include "platform/d3d/Surface.h"

#include <GL/glext.h>

#include <algorithm>

namespace platform::d3d {
namespace {

int levelSide(int side, int level)
{
    // Each level halves both sides but stops at 1: 256 x 64 at level 7 is 2 x 1.
    return std::max(1, side >> level);
}

} // namespace

int Texture::levelCount(int width, int height, int levels)
{
    int full = 1;
    // Counts levels until both sides shift to 0, so the longer side decides: 256 x 64 gives 9
    // levels, from 256 down to 1.
    while ((width >> full) > 0 || (height >> full) > 0)
        ++full;
    // A request longer than the full chain is cut to it; 0 or a negative count asks for the whole
    // chain.
    return levels <= 0 ? full : std::min(levels, full);
}

uint64_t Texture::bytesFor(int width, int height, int levels, D3DFORMAT format)
{
    uint64_t total = 0;
    const int count = levelCount(width, height, levels);
    for (int level = 0; level < count; ++level)
        total += static_cast<uint64_t>(levelSide(width, level)) * levelSide(height, level) *
                 GLFormatOf(format).bytesPerPixel;
    return total;
}

Texture::Texture(Device& device, int width, int height, int levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                 uint64_t bytes)
    : Resource(device, pool, bytes, true), usage_(usage), format_(format)
{
    const int count = levelCount(width, height, levels);
    for (int level = 0; level < count; ++level)
        levels_.push_back(
            std::make_unique<Surface>(*this, level, levelSide(width, level), levelSide(height, level)));
    // Every level starts dirty; createGLTexture clears the flags once it has uploaded everything.
    dirty_.assign(levels_.size(), true);
    if (isRenderTarget())
        createGLTexture();
}

Texture::~Texture()
{
    // The device is told before any level or the OpenGL name goes away.
    device_.unbindTexture(*this);
    levels_.clear();
    if (!name_)
        return;
    device_.makeCurrent();
    glDeleteTextures(1, &name_);
}

void Texture::createGLTexture()
{
    device_.makeCurrent();
    const GLFormat layout = GLFormatOf(format_);
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    // Setting the maximum level to the last level created keeps the texture complete with exactly
    // this chain.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels_.size()) - 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    for (const std::unique_ptr<Surface>& level : levels_) {
        const std::vector<uint8_t> black(static_cast<size_t>(PitchOf(format_, level->width())) * level->height(), 0);
        // Render-target levels have no memory and start black; memory levels upload their current
        // contents.
        const uint8_t* pixels = level->memory().empty() ? black.data() : level->memory().data();
        glTexImage2D(GL_TEXTURE_2D, level->level(), static_cast<GLint>(layout.internalFormat), level->width(),
                     level->height(), 0, layout.format, layout.type, pixels);
    }
    dirty_.assign(levels_.size(), false);
}

GLuint Texture::prepareForDrawing()
{
    // The first call uploads every level at once, so the dirty loop only runs on later calls.
    if (!name_) {
        createGLTexture();
        return name_;
    }
    glBindTexture(GL_TEXTURE_2D, name_);
    const GLFormat layout = GLFormatOf(format_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    for (size_t index = 0; index < levels_.size(); ++index) {
        // Levels without memory, such as render-target levels, are never uploaded here; OpenGL
        // already holds their pixels.
        if (!dirty_[index] || levels_[index]->memory().empty())
            continue;
        const Surface& level = *levels_[index];
        glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(index), 0, 0, level.width(), level.height(), layout.format,
                        layout.type, levels_[index]->memory().data());
        dirty_[index] = false;
    }
    return name_;
}

void Texture::levelChanged(int level)
{
    // A level outside the chain is ignored.
    if (level >= 0 && static_cast<size_t>(level) < dirty_.size())
        dirty_[static_cast<size_t>(level)] = true;
}

DWORD Texture::GetLevelCount()
{
    return static_cast<DWORD>(levels_.size());
}

HRESULT Texture::GetLevelDesc(UINT level, D3DSURFACE_DESC* out)
{
    if (level >= levels_.size())
        return D3DERR_INVALIDCALL;
    return levels_[level]->GetDesc(out);
}

HRESULT Texture::GetSurfaceLevel(UINT level, Surface** out)
{
    if (!out || level >= levels_.size())
        return D3DERR_INVALIDCALL;
    // The returned surface shares the texture's count, so the caller gives this reference back by
    // calling Release on the surface.
    AddRef();
    *out = levels_[level].get();
    return D3D_OK;
}

HRESULT Texture::LockRect(UINT level, D3DLOCKED_RECT* out, const RECT* rect, DWORD flags)
{
    if (level >= levels_.size())
        return D3DERR_INVALIDCALL;
    return levels_[level]->LockRect(out, rect, flags);
}

HRESULT Texture::UnlockRect(UINT level)
{
    if (level >= levels_.size())
        return D3DERR_INVALIDCALL;
    return levels_[level]->UnlockRect();
}

} // namespace platform::d3d
