/*
 * Keeps one record of the OpenGL state that the picture draws share, in a static object that lives
 * for the whole process. The setters compare each request with the record and call OpenGL only
 * when the value changes. forgetCachedState marks entries as unknown, so the next request sends
 * its value again. Any draw that is not held calls reclaimArrays first; this flushes the held
 * sprites and points the vertex and texture-coordinate arrays back at the shared picture arrays.
 * resetDrawState runs after the window's context is made, and windowDestroyed clears the record
 * while that context is still current.
 */
#include "render/gl/GLDrawState.h"

#include "render/gl/GLDeviceRecord.h"
#include "render/gl/GLSpriteBatch.h"

#include "platform/win32/Wgl.h"
#include "render/KGraphicBase.h"
#include "render/PixelMapping.h"
#include "render/gl/GLBackdropCopies.h"
#include "render/gl/KBatchGL.h"
#include "render/gl/KGraphicGL.h"
#include "render/gl/KWindowGL.h"

#include <algorithm>
#include <iterator>

namespace {

// Equals GLTexture's "none" name. For the blend fields it means not known: no GLenum cast to GLint
// equals -1, so the next enableBlending sends its values.
constexpr int kNone = -1;
// A texture binding the cache has forgotten: a texture target may still be on.
constexpr int kUnknown = -2;

// Mirrors what this code last sent to OpenGL. It stays correct only while every change of these
// values goes through the methods below.
struct SharedState {
    KWindowGL* window = nullptr;
    float flipHeight = 0.0f;
    // After forgetCachedState these hold kUnknown, not kNone. That makes unbindTexture still
    // disable the targets, and makes bindTexture turn the texture-coordinate array back on.
    GLint boundTexture = kNone;
    GLint boundTarget = kNone;
    // 1 for a rectangle texture or for no texture; the texture's width and height for a 2-D
    // texture.
    float textureScaleU = 1.0f;
    float textureScaleV = 1.0f;
    GLint blendSource = kNone;
    GLint blendDestination = kNone;
    // 1 on, 0 off, kNone not known.
    GLint blending = kNone;
    bool colourChanged = false;
    GLint textureEnvironment = kNone;
    // Only recorded here; nothing in this file sends it to OpenGL.
    bool lighting = false;
    // Compared only by address; it is never dereferenced here.
    const void* activeBatch = nullptr;
    // The held corners the arrays point at, or null.
    const KHeldCorner* heldArrays = nullptr;
    // glVertexPointer and glTexCoordPointer are aimed at these arrays, so their addresses must not
    // change; the static storage in shared() keeps them fixed.
    float vertices[8] = {};
    float textureCoordinates[8] = {};
    float maskTextureCoordinates[8] = {};
    KRenderTargetStack renderTargets;
};

// Built on first use and never destroyed, so the array addresses passed to OpenGL stay valid.
SharedState& shared()
{
    static SharedState state;
    return state;
}

// A bound texture may use either target, so both are turned off.
void disableTextureTargets()
{
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_TEXTURE_RECTANGLE_ARB);
}

// A stride of 0 means tightly packed x,y and u,v pairs. Clearing heldArrays makes the next
// pointArraysAtHeld set its pointers again.
void pointArraysAtPictureArrays()
{
    SharedState& state = shared();
    glVertexPointer(2, GL_FLOAT, 0, state.vertices);
    glTexCoordPointer(2, GL_FLOAT, 0, state.textureCoordinates);
    state.heldArrays = nullptr;
}

// Does nothing unless a batch holds the arrays. The colour array goes off because picture draws
// colour through glColor4f instead.
void releaseBatchArrays()
{
    SharedState& state = shared();
    if (!state.activeBatch)
        return;
    state.activeBatch = nullptr;
    glDisableClientState(GL_COLOR_ARRAY);
    pointArraysAtPictureArrays();
}

// Any filter other than the two plain ones counts as mipmapped, for example
// GL_LINEAR_MIPMAP_LINEAR.
bool isMipmapped(GLint filter)
{
    return filter != GL_NEAREST && filter != GL_LINEAR;
}

// Rectangle textures take neither mipmapped filters nor repeating wraps; those are left unsent.
void sendFilter(const GLTexture& texture, GLint filter)
{
    // A plain filter goes to both minification and magnification. A mipmapped filter goes only to
    // minification, and only on a 2-D texture.
    if (!isMipmapped(filter)) {
        glTexParameteri(texture.target, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(texture.target, GL_TEXTURE_MAG_FILTER, filter);
    } else if (texture.target == GL_TEXTURE_2D) {
        glTexParameteri(texture.target, GL_TEXTURE_MIN_FILTER, filter);
    }
}

// A rectangle texture takes only GL_CLAMP_TO_EDGE; for example, GL_REPEAT on one returns without
// sending anything.
void sendWrap(const GLTexture& texture, GLint wrap)
{
    if (texture.target != GL_TEXTURE_2D && wrap != GL_CLAMP_TO_EDGE)
        return;
    glTexParameteri(texture.target, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(texture.target, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace

KWindowGL* GLDrawState::currentWindow()
{
    return shared().window;
}

float GLDrawState::flipHeight()
{
    return shared().flipHeight;
}

void GLDrawState::setFlipHeight(float height)
{
    shared().flipHeight = height;
}

void GLDrawState::forgetCachedState()
{
    SharedState& state = shared();
    // A batch that still holds the arrays would otherwise keep them from the next picture draw.
    reclaimArrays();
    state.boundTexture = kUnknown;
    state.boundTarget = kUnknown;
    state.textureScaleU = 1.0f;
    state.textureScaleV = 1.0f;
    state.blendSource = kNone;
    state.blendDestination = kNone;
    state.blending = kNone;
    state.colourChanged = false;
    state.textureEnvironment = kNone;
}

// Leaves the texture-coordinate array off while the bound texture reads as unknown, so the next
// bindTexture turns it back on.
void GLDrawState::applyFixedState()
{
    disableTextureTargets();
    glEnableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    pointArraysAtPictureArrays();
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

// The order matters. The sprite batch is discarded before the context switch. The cache is
// forgotten before applyFixedState. The blend function is sent directly while blendSource stays
// kNone, so the first enableBlending still sends its own values.
void GLDrawState::resetDrawState(KWindowGL* window)
{
    SharedState& state = shared();
    // Whatever was held belonged to a context that is no longer drawn into.
    GLSpriteBatch::discard();
    state.window = window;
    state.flipHeight = static_cast<float>(window->getHeight());
    // Targets still open are closed without drawing into them again: drawing goes back to the
    // window's own context.
    if (platform::win32::wglGetCurrentContext() != window->getRenderingContext())
        platform::win32::wglMakeCurrent(window->getDeviceContext(), window->getRenderingContext());
    state.renderTargets.clear();
    forgetCachedState();
    // The surface's size or pixels may have changed under the copies.
    GLBackdropCopies::dropAll(window);
    GLDeviceRecord::matrixMode(GL_MODELVIEW);
    GLDeviceRecord::loadIdentity();
    glShadeModel(GL_SMOOTH);
    applyFixedState();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// KGraphicBase::endOpenTargets gets the log prefix for its lines. The cache is forgotten
// afterwards, so the next draw sends its state again. The texture targets are then turned off
// directly while the record reads unknown.
void GLDrawState::endFrameTargets()
{
    SharedState& state = shared();
    KGraphicBase::endOpenTargets(state.renderTargets, kOpenGLLogPrefix);
    forgetCachedState();
    state.renderTargets.clear();
    disableTextureTargets();
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

// The test !(a > 0) also returns early on a NaN alpha. Corners go out in triangle-strip order:
// top-left, top-right, bottom-left, bottom-right, with each y flipped. For example, with a flip
// height of 600, y1 = 0 is sent as 600. They are written into the picture arrays that
// reclaimArrays has just put in place.
void GLDrawState::fillScreenRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a)
{
    if (!(a > 0.0f))
        return;
    SharedState& state = shared();
    reclaimArrays();
    unbindTexture();
    enableBlending(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    setColour(r, g, b, a);
    const float h = state.flipHeight;
    const float corners[8] = {x1, h - y1, x2, h - y1, x1, h - y2, x2, h - y2};
    std::copy(std::begin(corners), std::end(corners), state.vertices);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

// Only the current window is handled; a call for any other window returns without change. The
// batch and held arrays are forgotten without any GL calls.
void GLDrawState::windowDestroyed(KWindowGL* window)
{
    SharedState& state = shared();
    if (state.window != window)
        return;
    GLSpriteBatch::discard();
    GLBackdropCopies::dropAll(window);
    KList<KBatchGL>::instance().forEach([](KBatchGL* batch) { batch->freeBuffers(); });
    KList<KGraphicGL>::instance().forEach([](KGraphicGL* picture) { picture->freePicture(); });
    state.renderTargets.clear();
    state.activeBatch = nullptr;
    state.heldArrays = nullptr;
    state.window = nullptr;
}

float* GLDrawState::vertices()
{
    return shared().vertices;
}

float* GLDrawState::textureCoordinates()
{
    return shared().textureCoordinates;
}

float* GLDrawState::maskTextureCoordinates()
{
    return shared().maskTextureCoordinates;
}

const void* GLDrawState::activeBatch()
{
    return shared().activeBatch;
}

// Clearing heldArrays makes a later pointArraysAtHeld set its pointers again instead of trusting
// the batch's pointers.
void GLDrawState::setActiveBatch(const void* batch)
{
    SharedState& state = shared();
    state.activeBatch = batch;
    // The batch points the arrays at its own data.
    state.heldArrays = nullptr;
}

// The flush comes first so that held draws reach OpenGL before the array pointers move away from
// them.
void GLDrawState::reclaimArrays()
{
    // Every draw that is not held goes through here first; what is held comes before it.
    GLSpriteBatch::flush();
    SharedState& state = shared();
    if (state.heldArrays)
        pointArraysAtPictureArrays();
    releaseBatchArrays();
}

// releaseBatchArrays repoints the arrays at the picture arrays and clears heldArrays, so after a
// batch the held pointers are set again. stride is the byte distance between consecutive corners.
void GLDrawState::pointArraysAtHeld(const KHeldCorner* corners, GLsizei stride)
{
    releaseBatchArrays();
    SharedState& state = shared();
    if (state.heldArrays == corners)
        return;
    glVertexPointer(2, GL_FLOAT, stride, &corners[0].x);
    glTexCoordPointer(2, GL_FLOAT, stride, &corners[0].u);
    state.heldArrays = corners;
}

// Pauses the test only when it was on, so the destructor turns back on only what this object
// turned off.
GLAlphaTestPause::GLAlphaTestPause(bool samplesOpaque)
    : paused_(samplesOpaque && GLDeviceRecord::enabled(GL_ALPHA_TEST))
{
    if (paused_)
        GLDeviceRecord::disable(GL_ALPHA_TEST);
}

GLAlphaTestPause::~GLAlphaTestPause()
{
    if (paused_)
        GLDeviceRecord::enable(GL_ALPHA_TEST);
}

// The recorded scissor box is x, y, width, height, and it is turned into corners before
// intersecting. For example, a box of {10,20,100,50} becomes {10,20,110,70}; a box of {0,0,50,50}
// within it becomes {10,20,50,50}, which gives scissor(10,20,40,30). A negative size is clamped to
// 0, so the draw touches nothing.
GLClipBox::GLClipBox(const PixelBox& box) : clipped_(!box.empty())
{
    if (!clipped_)
        return;
    wasOn_ = GLDeviceRecord::enabled(GL_SCISSOR_TEST);
    was_ = GLDeviceRecord::scissorBox();
    PixelBox within = box;
    if (wasOn_)
        within = within.intersection({was_[0], was_[1], was_[0] + was_[2], was_[1] + was_[3]});
    GLDeviceRecord::scissor(within.x1, within.y1, std::max(0, within.x2 - within.x1), std::max(0, within.y2 - within.y1));
    if (!wasOn_)
        GLDeviceRecord::enable(GL_SCISSOR_TEST);
}

GLClipBox::~GLClipBox()
{
    if (!clipped_)
        return;
    GLDeviceRecord::scissor(was_[0], was_[1], was_[2], was_[3]);
    if (!wasOn_)
        GLDeviceRecord::disable(GL_SCISSOR_TEST);
}

// An empty texture unbinds instead of binding. The nearest swap is checked before the dirty
// filter, so a dirty filter is sent as nearest while the swap holds. For example, GL_LINEAR with
// atTexelCentres set sends GL_NEAREST once, and the next call without atTexelCentres sends
// GL_LINEAR again. A mipmapped filter never swaps.
void GLDrawState::bindTexture(GLTexture& texture, GLint filter, GLint wrap, bool atTexelCentres)
{
    SharedState& state = shared();
    if (texture.name != state.boundTexture) {
        if (texture.name == kNone) {
            unbindTexture();
            return;
        }
        if (state.boundTexture == kNone || state.boundTexture == kUnknown)
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        if (static_cast<GLint>(texture.target) != state.boundTarget) {
            disableTextureTargets();
            glEnable(texture.target);
            state.boundTarget = static_cast<GLint>(texture.target);
        }
        glBindTexture(texture.target, static_cast<GLuint>(texture.name));
        state.boundTexture = texture.name;
        const bool texels = texture.target != GL_TEXTURE_2D;
        state.textureScaleU = texels ? 1.0f : texture.width;
        state.textureScaleV = texels ? 1.0f : texture.height;
    }
    const bool nearest = atTexelCentres && filter == GL_LINEAR;
    if (nearest != texture.sampledNearest) {
        // The swap is only ever made from the linear filter: both ways the filter sent is whole.
        sendFilter(texture, nearest ? GL_NEAREST : GL_LINEAR);
        texture.sampledNearest = nearest;
    }
    if (texture.filterDirty) {
        sendFilter(texture, nearest ? GL_NEAREST : filter);
        texture.filterDirty = false;
    }
    if (texture.wrapDirty) {
        sendWrap(texture, wrap);
        texture.wrapDirty = false;
    }
}

void GLDrawState::unbindTexture()
{
    SharedState& state = shared();
    if (state.boundTexture == kNone && state.boundTarget == kNone)
        return;
    disableTextureTargets();
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    state.boundTexture = kNone;
    state.boundTarget = kNone;
    state.textureScaleU = 1.0f;
    state.textureScaleV = 1.0f;
}

// Without the kNone check, an empty texture would read as bound while nothing is bound.
bool GLDrawState::isBound(const GLTexture& texture)
{
    return texture.name != kNone && texture.name == shared().boundTexture;
}

float GLDrawState::textureScaleU()
{
    return shared().textureScaleU;
}

float GLDrawState::textureScaleV()
{
    return shared().textureScaleV;
}

// Held draws may still sample this texture, so they are flushed before it is deleted. Resetting to
// a default GLTexture leaves its name at -1.
void GLDrawState::deleteTexture(GLTexture& texture)
{
    if (texture.name == kNone)
        return;
    GLSpriteBatch::flush();
    if (isBound(texture))
        unbindTexture();
    const GLuint name = static_cast<GLuint>(texture.name);
    glDeleteTextures(1, &name);
    texture = GLTexture();
}

// glClear follows the scissor test, so the scissor box is used to limit the clear. The box and
// clear colour are saved from the record and put back afterwards. An empty intersection returns
// before any state changes.
void GLDrawState::clearPixels(const PixelBox& box, float r, float g, float b, float a)
{
    GLSpriteBatch::flush();
    const std::array<GLint, 4> scissor = GLDeviceRecord::scissorBox();
    const bool scissored = GLDeviceRecord::enabled(GL_SCISSOR_TEST);
    PixelBox cleared = box;
    if (scissored)
        cleared = cleared.intersection({scissor[0], scissor[1], scissor[0] + scissor[2], scissor[1] + scissor[3]});
    if (cleared.empty())
        return;
    const std::array<GLfloat, 4> colour = GLDeviceRecord::clearColour();
    GLDeviceRecord::scissor(cleared.x1, cleared.y1, cleared.x2 - cleared.x1, cleared.y2 - cleared.y1);
    if (!scissored)
        GLDeviceRecord::enable(GL_SCISSOR_TEST);
    GLDeviceRecord::clearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT);
    GLDeviceRecord::clearColor(colour[0], colour[1], colour[2], colour[3]);
    GLDeviceRecord::scissor(scissor[0], scissor[1], scissor[2], scissor[3]);
    if (!scissored)
        GLDeviceRecord::disable(GL_SCISSOR_TEST);
}

void GLDrawState::enableBlending(GLenum source, GLenum destination)
{
    SharedState& state = shared();
    if (state.blending != 1) {
        glEnable(GL_BLEND);
        state.blending = 1;
    }
    if (state.blendSource != static_cast<GLint>(source) || state.blendDestination != static_cast<GLint>(destination)) {
        glBlendFunc(source, destination);
        state.blendSource = static_cast<GLint>(source);
        state.blendDestination = static_cast<GLint>(destination);
    }
}

void GLDrawState::disableBlending()
{
    SharedState& state = shared();
    if (state.blending != 0) {
        glDisable(GL_BLEND);
        state.blending = 0;
    }
}

// colourChanged lets resetColour skip glColor4f while the colour is already white.
void GLDrawState::setColour(float r, float g, float b, float a)
{
    glColor4f(r, g, b, a);
    shared().colourChanged = true;
}

void GLDrawState::resetColour()
{
    SharedState& state = shared();
    if (!state.colourChanged)
        return;
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    state.colourChanged = false;
}

// For colour changes made outside setColour, so that resetColour still sends white afterwards.
void GLDrawState::markColourChanged()
{
    shared().colourChanged = true;
}

// The mode is sent only when it differs from the recorded one; kNone after forgetCachedState
// forces it to be sent.
void GLDrawState::setTexelsReplaceColour(bool replace)
{
    SharedState& state = shared();
    const GLint mode = replace ? GL_REPLACE : GL_MODULATE;
    if (state.textureEnvironment == mode)
        return;
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode);
    state.textureEnvironment = mode;
}

void GLDrawState::setLighting(bool on)
{
    shared().lighting = on;
}

bool GLDrawState::lighting()
{
    return shared().lighting;
}

KRenderTargetStack& GLDrawState::renderTargets()
{
    return shared().renderTargets;
}
