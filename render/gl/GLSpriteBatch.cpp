#include "render/gl/GLSpriteBatch.h"

#include <cstddef>
#include <memory>

namespace {

// Beyond this many held corners the batch is sent anyway, so that a long run of draws of one
// picture keeps a bounded buffer.
constexpr size_t kMaxCorners = 6 * 4096;
constexpr GLsizei kStride = sizeof(GLSpriteBatch::Corner);

struct Held {
    GLTexturedBinding binding;
    // Filled from the front; the draw copies the corners out, so the room serves every batch.
    std::unique_ptr<GLSpriteBatch::Corner[]> room = std::make_unique<GLSpriteBatch::Corner[]>(kMaxCorners);
    KHeldCorners corners{room.get(), 0, kMaxCorners, 0};
    uint64_t drawCalls = 0;
};

Held& held()
{
    static Held state;
    return state;
}

} // namespace

GLSpriteBatch::Corner* GLSpriteBatch::hold(const GLTexturedBinding& binding, int count)
{
    Held& state = held();
    KHeldCorners& corners = state.corners;
    const size_t added = static_cast<size_t>(count);
    if (corners.count != 0 && (corners.capacity - corners.count < added || !(state.binding == binding)))
        flush();
    if (corners.count == 0)
        state.binding = binding;
    return corners.take(added);
}

KHeldCorners& GLSpriteBatch::heldCorners()
{
    return held().corners;
}

void GLSpriteBatch::flush()
{
    Held& state = held();
    if (state.corners.count == 0)
        return;
    // Emptied first: the binding and the array pointers below reach code that flushes.
    const auto count = static_cast<GLsizei>(state.corners.count);
    state.corners.count = 0;
    ++state.corners.generation;
    // The arrays stay on the held corners (always the same room) until another draw reclaims them.
    GLDrawState::pointArraysAtHeld(state.corners.corners, kStride);
    state.binding.apply();
    const GLAlphaTestPause pause(state.binding.opaqueSamples);
    glDrawArrays(GL_TRIANGLES, 0, count);
    ++state.drawCalls;
}

void GLSpriteBatch::discard()
{
    KHeldCorners& corners = held().corners;
    corners.count = 0;
    ++corners.generation;
}

uint64_t GLSpriteBatch::drawCalls()
{
    return held().drawCalls;
}
