#include "render/gl/GLDrawState.h"

#include "render/gl/KWindowGL.h"

#include <GL/gl.h>
#include <GL/glext.h>

namespace {

constexpr int kNone = -1;

struct SharedState {
    KWindowGL* window = nullptr;
    float flipHeight = 0.0f;
    int boundTexture = kNone;
    int boundTarget = kNone;
    int blendSource = kNone;
    int blendDestination = kNone;
    bool colourChanged = false;
    float vertices[8] = {};
    float textureCoordinates[8] = {};
};

SharedState& shared()
{
    static SharedState state;
    return state;
}

void disableTextureTargets()
{
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_TEXTURE_RECTANGLE_ARB);
}

void applyFixedState()
{
    SharedState& state = shared();
    disableTextureTargets();
    glEnableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, state.vertices);
    glTexCoordPointer(2, GL_FLOAT, 0, state.textureCoordinates);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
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
    state.boundTexture = kNone;
    state.boundTarget = kNone;
    state.blendSource = kNone;
    state.blendDestination = kNone;
    state.colourChanged = false;
}

void GLDrawState::resetDrawState(KWindowGL* window)
{
    SharedState& state = shared();
    state.window = window;
    state.flipHeight = static_cast<float>(window->getHeight());
    forgetCachedState();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glShadeModel(GL_SMOOTH);
    applyFixedState();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void GLDrawState::endFrameTargets()
{
    forgetCachedState();
    disableTextureTargets();
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

void GLDrawState::fillScreenRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a)
{
    if (!(a > 0.0f))
        return;
    SharedState& state = shared();
    if (state.boundTexture != kNone) {
        disableTextureTargets();
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        state.boundTexture = kNone;
        state.boundTarget = kNone;
    }
    glEnable(GL_BLEND);
    if (state.blendSource != GL_SRC_ALPHA || state.blendDestination != GL_ONE_MINUS_SRC_ALPHA) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        state.blendSource = GL_SRC_ALPHA;
        state.blendDestination = GL_ONE_MINUS_SRC_ALPHA;
    }
    glColor4f(r, g, b, a);
    state.colourChanged = true;
    const float h = state.flipHeight;
    const float corners[8] = {x1, h - y1, x2, h - y1, x1, h - y2, x2, h - y2};
    for (int i = 0; i < 8; ++i)
        state.vertices[i] = corners[i];
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void GLDrawState::windowDestroyed(KWindowGL* window)
{
    if (shared().window == window)
        shared().window = nullptr;
}
