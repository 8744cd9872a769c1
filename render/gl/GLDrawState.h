#pragma once
// The drawing state the OpenGL window shares with the OpenGL pictures and batches: the current
// OpenGL window, the flip height (vertices go out as (x, flip height - y)), the cache of the bound
// texture, blend function and colour through which every GL state change is filtered, the small
// vertex arrays of the picture draws and who holds them, the stack of open render targets, and the
// window's three calls at its own moments: the reset after a context is made, the end of the
// frame's render targets, and the untextured fill of the flip.

#include "render/KQuadRun.h"
#include "render/KRenderTargetStack.h"
#include "render/gl/GLTextureCells.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <array>

class KWindowGL;

// What the OpenGL renderer's log lines begin with.
inline constexpr char kOpenGLLogPrefix[] = "OpenGL";

// One texture of a picture as the device holds it.
struct GLTexture {
    GLint name = -1; // -1: none
    GLint internalFormat = 0;
    float width = 1.0f;
    float height = 1.0f;
    GLenum target = GL_TEXTURE_2D; // or GL_TEXTURE_RECTANGLE_ARB, addressed in texels
    bool filterDirty = false;
    bool wrapDirty = false;
    // Its linear filter stands swapped for the nearest one, for draws whose every sample falls on a
    // texel's centre.
    bool sampledNearest = false;
    // The texels from the first row and column up to these that are known opaque (alpha 1); equal
    // to the size when the whole texture is.
    int opaqueWidth = 0;
    int opaqueHeight = 0;
    // Every texel the same: any sample, linear or nearest, reads that value alone, so the cheaper
    // nearest one gives the same pixels.
    bool uniform = false;
    // The texels from the first row and column up to these hold one value (the picture's own, its
    // padding aside); equal to the size when the whole texture does, 0 when they do not.
    int uniformWidth = 0;
    int uniformHeight = 0;
    // That value (alpha 1 where the texture keeps none), as uploaded: red in the lowest byte.
    uint32_t uniformTexel = 0;
    // Where it is transparent, or of one value, enough for draws to leave parts out or draw them flat.
    GLTextureCells cells;

    bool wholeOpaque() const
    {
        return opaqueWidth > 0 && opaqueHeight > 0 && static_cast<float>(opaqueWidth) >= width &&
            static_cast<float>(opaqueHeight) >= height;
    }
};

struct PixelBox;

// Turns the alpha test off for one draw whose samples are all opaque, where it could discard none,
// and a software rasterizer pays for it on every fragment; the test is back on when this goes.
class GLAlphaTestPause {
public:
    explicit GLAlphaTestPause(bool samplesOpaque);
    ~GLAlphaTestPause();
    GLAlphaTestPause(const GLAlphaTestPause&) = delete;
    GLAlphaTestPause& operator=(const GLAlphaTestPause&) = delete;

private:
    bool paused_ = false;
};

// Keeps one draw within a box of surface pixels (and within the scissor box in force), for a quad
// drawn whole over a part of itself; the scissor test is as it was when this goes. No box, no change.
class GLClipBox {
public:
    explicit GLClipBox(const PixelBox& box);
    ~GLClipBox();
    GLClipBox(const GLClipBox&) = delete;
    GLClipBox& operator=(const GLClipBox&) = delete;

private:
    bool clipped_ = false;
    bool wasOn_ = false;
    std::array<GLint, 4> was_{};
};

class GLDrawState {
public:
    static KWindowGL* currentWindow();
    static float flipHeight();
    static void setFlipHeight(float height);

    // After the window makes its context or switches mode: remembers the window, sets the flip
    // height to its game height, forgets the cache, closes every open render target without
    // drawing into it again (the window's context becomes current), and puts the fixed-function
    // state the pictures rely on in place.
    static void resetDrawState(KWindowGL* window);
    // At every flip: ends each render target still open ("OpenGL: missing endRenderToTarget"),
    // forgets the cache and leaves texturing off and the colour white.
    static void endFrameTargets();
    // An untextured rectangle blended with source alpha; nothing when a is not above 0.
    static void fillScreenRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a);
    static void forgetCachedState();
    // Texturing off, the picture arrays in place, the colour white.
    static void applyFixedState();
    // When the window goes away, while its context is still current: every OpenGL batch releases
    // its buffers and every OpenGL picture frees itself, then the window is forgotten.
    static void windowDestroyed(KWindowGL* window);

    // The arrays of the picture draws: four corners of two floats, and the mask's texture
    // coordinates of the masked blit.
    static float* vertices();
    static float* textureCoordinates();
    static float* maskTextureCoordinates();
    // The batch that pointed the arrays at its own data last, or null.
    static const void* activeBatch();
    static void setActiveBatch(const void* batch);
    // Points the arrays back at the picture arrays and turns the colour array off when a batch
    // holds them.
    static void reclaimArrays();
    // For the held draws: takes the arrays from a batch that holds them (without sending what is
    // held), then points them at the corners, strided, unless they point there already; they stay
    // there until reclaimed, so that consecutive sends of the held draws set no pointer again.
    static void pointArraysAtHeld(const KHeldCorner* corners, GLsizei stride);

    // Binds the texture when it is not bound yet, then sends its filter and wrap when they are
    // marked dirty. A linear filter is sent as the nearest one, which reads the same texels at a
    // fraction of the cost, while the draws sample only texel centres (atTexelCentres), and put back
    // for the first draw that does not.
    static void bindTexture(GLTexture& texture, GLint filter, GLint wrap, bool atTexelCentres = false);
    static void unbindTexture();
    static bool isBound(const GLTexture& texture);
    // What a binding divides texel coordinates by: the bound 2-D texture's size, else 1.
    static float textureScaleU();
    static float textureScaleV();
    // Deletes the texture, unbinding it first when it is the bound one.
    static void deleteTexture(GLTexture& texture);

    // Clears the pixels of the surface in the box to the colour, within the scissor box when the
    // scissor test is on; the scissor and the clear colour are left as they were.
    static void clearPixels(const PixelBox& box, float r, float g, float b, float a);

    static void enableBlending(GLenum source, GLenum destination);
    static void disableBlending();
    // Sets the GL colour; the colour may now differ from white.
    static void setColour(float r, float g, float b, float a);
    // Back to white when the colour may differ from it.
    static void resetColour();
    static void markColourChanged();
    // Whether the texels replace the colour instead of being multiplied by it: the same pixels
    // when the colour is white and nothing lights the vertices, from a cheaper fragment program.
    static void setTexelsReplaceColour(bool replace);
    // Lighting colours the vertices, so that a white colour no longer stands for them.
    static void setLighting(bool on);
    static bool lighting();

    static KRenderTargetStack& renderTargets();
};
