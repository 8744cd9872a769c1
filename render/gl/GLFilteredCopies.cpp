#include "render/gl/GLFilteredCopies.h"

#include "render/gl/GLDrawState.h"
#include "render/gl/GLExtensions.h"

#include <GL/glext.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

// A menu's light maps, glows and logo each take one; a copy is of the surface's size (4 MB at
// 1360 x 768).
constexpr size_t kMostCopies = 6;
// Keys seen once, waiting for a second sighting: a draw made once never pays for a copy.
constexpr size_t kNotes = 16;
// A copy unused for this many frames (a few seconds) goes with the screen that drew it.
constexpr uint64_t kIdleFrames = 240;

struct Kept {
    uint64_t key = 0;
    GLFilteredCopies::Copy made;
    GLuint framebuffer = 0;
    uint64_t lastUse = 0;
};

struct Note {
    uint64_t key = 0;
    uint64_t frame = 0;
    // A copy of it cannot be made: its texels are not eight bits a channel, or the device refused.
    bool refused = false;
};

struct Store {
    const KWindowGL* window = nullptr;
    std::vector<Kept> copies;
    std::array<Note, kNotes> notes{};
    size_t nextNote = 0;
    uint64_t frame = 1;
};

Store& store()
{
    static Store state;
    return state;
}

void release(Kept& copy)
{
    const GLExtensions& functions = GLExtensions::instance();
    if (copy.framebuffer && functions.deleteFramebuffers)
        functions.deleteFramebuffers(1, &copy.framebuffer);
    glDeleteTextures(1, &copy.made.texture);
}

// Whether the picture bound to the target samples as eight-bit channels, which filtering keeps.
bool eightBitTexels(GLenum target)
{
    const GLenum sizes[4] = {GL_TEXTURE_RED_SIZE, GL_TEXTURE_GREEN_SIZE, GL_TEXTURE_BLUE_SIZE, GL_TEXTURE_ALPHA_SIZE};
    for (size_t i = 0; i < 4; ++i) {
        GLint bits = 0;
        glGetTexLevelParameteriv(target, 0, sizes[i], &bits);
        if (bits != 8 && !(i == 3 && bits == 0))
            return false;
    }
    return true;
}

// Whether the framebuffer drawn into stores its top row first; nothing when that cannot be told.
std::optional<bool> drawnFlipped()
{
    const GLExtensions& functions = GLExtensions::instance();
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    // The window's own buffers are stored top row first, as a copy's are only when it can be told to.
    if (bound == 0)
        return functions.framebufferParameteri ? std::optional<bool>(true) : std::nullopt;
    if (!functions.getFramebufferParameteriv)
        return std::nullopt;
    GLint flipped = 0;
    functions.getFramebufferParameteriv(GL_DRAW_FRAMEBUFFER, GL_FRAMEBUFFER_FLIP_Y_MESA, &flipped);
    return flipped != 0;
}

// Draws the samples into a new rectangle texture `width` texels wide and `height` high, over a
// framebuffer object stored as the window is; false, with nothing made, when the device refuses.
bool make(Kept& copy, bool flipped, int width, int height, const std::function<void()>& drawSamples)
{
    const GLExtensions& functions = GLExtensions::instance();
    GLint boundRectangle = 0;
    GLint window = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_RECTANGLE_ARB, &boundRectangle);
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &window);
    glGenTextures(1, &copy.made.texture);
    glBindTexture(GL_TEXTURE_RECTANGLE_ARB, copy.made.texture);
    glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_RECTANGLE_ARB, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_RECTANGLE_ARB, static_cast<GLuint>(boundRectangle));
    functions.genFramebuffers(1, &copy.framebuffer);
    functions.bindFramebuffer(GL_DRAW_FRAMEBUFFER, copy.framebuffer);
    functions.framebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_RECTANGLE_ARB,
                                   copy.made.texture, 0);
    if (flipped)
        functions.framebufferParameteri(GL_DRAW_FRAMEBUFFER, GL_FRAMEBUFFER_FLIP_Y_MESA, GL_TRUE);
    const bool complete = functions.checkFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        // What is sampled, written as it is: no clip, test, fog or blending, the texel replacing the
        // colour. The draw's own triangles cover exactly the pixels it will read back.
        glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT);
        for (const GLenum off : {GL_SCISSOR_TEST, GL_BLEND, GL_ALPHA_TEST, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_FOG,
                                 GL_COLOR_LOGIC_OP})
            glDisable(off);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        if (functions.activeTextureARB)
            functions.activeTextureARB(GL_TEXTURE0_ARB);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        drawSamples();
        glPopAttrib();
    }
    functions.bindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(window));
    copy.made.flipped = flipped;
    if (!complete) {
        release(copy);
        return false;
    }
    return true;
}

} // namespace

GLFilteredCopies::Copy GLFilteredCopies::find(uint64_t key, GLenum target, const PixelBox& surface,
                                              const std::function<void()>& drawSamples)
{
    Store& state = store();
    const GLExtensions& functions = GLExtensions::instance();
    if (!functions.genFramebuffers || !functions.framebufferTexture2D || !functions.checkFramebufferStatus ||
        !functions.bindFramebuffer || surface.empty())
        return {};
    // The window's orientation goes with the window, whose copies go with it: it is read only for
    // a new copy.
    const auto found = std::find_if(state.copies.begin(), state.copies.end(), [&](const Kept& c) { return c.key == key; });
    if (found != state.copies.end()) {
        found->lastUse = state.frame;
        return found->made;
    }
    const auto note = std::find_if(state.notes.begin(), state.notes.end(), [&](const Note& n) { return n.key == key; });
    if (note == state.notes.end()) {
        state.notes[state.nextNote] = {key, state.frame, false};
        state.nextNote = (state.nextNote + 1) % kNotes;
        return {};
    }
    if (note->refused || note->frame == state.frame)
        return {};
    const std::optional<bool> flipped = drawnFlipped();
    if (!flipped || (*flipped && !functions.framebufferParameteri) || !eightBitTexels(target)) {
        note->refused = true;
        return {};
    }
    // A copy used in this frame stays: with more layers than copies none is made, rather than one a
    // frame.
    if (state.copies.size() >= kMostCopies) {
        const auto oldest = std::min_element(state.copies.begin(), state.copies.end(),
                                             [](const Kept& a, const Kept& b) { return a.lastUse < b.lastUse; });
        if (oldest->lastUse == state.frame)
            return {};
        release(*oldest);
        state.copies.erase(oldest);
    }
    Kept copy;
    copy.key = key;
    copy.lastUse = state.frame;
    if (!make(copy, *flipped, surface.x2, surface.y2, drawSamples)) {
        note->refused = true;
        return {};
    }
    state.window = GLDrawState::currentWindow();
    state.copies.push_back(copy);
    return copy.made;
}

void GLFilteredCopies::endFrame()
{
    Store& state = store();
    std::erase_if(state.copies, [&](Kept& copy) {
        if (copy.lastUse + kIdleFrames >= state.frame)
            return false;
        release(copy);
        return true;
    });
    ++state.frame;
}

void GLFilteredCopies::dropAll(const KWindowGL* window)
{
    Store& state = store();
    // Names made in another window's context mean nothing in this one.
    if (state.window == window)
        for (Kept& copy : state.copies)
            release(copy);
    state.copies.clear();
    state.notes.fill(Note());
    state.window = nullptr;
}

int GLFilteredCopies::liveCopies()
{
    return static_cast<int>(store().copies.size());
}
