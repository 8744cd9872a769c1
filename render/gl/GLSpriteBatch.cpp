#include "render/gl/GLSpriteBatch.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

// Beyond this many held corners the batch is sent anyway, so that a long run of draws of one
// picture keeps a bounded buffer.
constexpr size_t kMaxCorners = 6 * 4096;
constexpr GLsizei kStride = sizeof(GLSpriteBatch::Corner);

struct Held {
    GLTexturedBinding binding;
    std::vector<GLSpriteBatch::Corner> corners;
    uint64_t drawCalls = 0;
};

Held& held()
{
    static Held state;
    return state;
}

// Room for the corners at the end of what is held with the binding, after sending what is held
// when its binding differs or the room would pass the bound.
GLSpriteBatch::Corner* room(const GLTexturedBinding& binding, size_t count)
{
    Held& state = held();
    if (!state.corners.empty() && (!(state.binding == binding) || state.corners.size() + count > kMaxCorners))
        GLSpriteBatch::flush();
    if (state.corners.empty())
        state.binding = binding;
    const size_t start = state.corners.size();
    state.corners.resize(start + count);
    return state.corners.data() + start;
}

} // namespace

void GLSpriteBatch::addTriangles(const GLTexturedBinding& binding, const Corner* corners, int count)
{
    const size_t added = static_cast<size_t>(count - count % 3);
    std::copy_n(corners, added, room(binding, added));
}

void GLSpriteBatch::addStrip(const GLTexturedBinding& binding, const Corner (&corners)[4])
{
    // A strip's second triangle runs 2, 1, 3, keeping the first one's turning sense.
    Corner* triangles = room(binding, 6);
    triangles[0] = corners[0];
    triangles[1] = corners[1];
    triangles[2] = corners[2];
    triangles[3] = corners[2];
    triangles[4] = corners[1];
    triangles[5] = corners[3];
}

void GLSpriteBatch::flush()
{
    Held& state = held();
    if (state.corners.empty())
        return;
    // Taken out first: the binding and the array pointers below reach code that flushes.
    std::vector<Corner> corners;
    corners.swap(state.corners);
    GLDrawState::reclaimArrays();
    state.binding.apply();
    glVertexPointer(2, GL_FLOAT, kStride, &corners[0].x);
    glTexCoordPointer(2, GL_FLOAT, kStride, &corners[0].u);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
    glVertexPointer(2, GL_FLOAT, 0, GLDrawState::vertices());
    glTexCoordPointer(2, GL_FLOAT, 0, GLDrawState::textureCoordinates());
    ++state.drawCalls;
    // The buffer is kept for the next batch.
    corners.clear();
    if (state.corners.empty())
        state.corners.swap(corners);
}

void GLSpriteBatch::discard()
{
    held().corners.clear();
}

uint64_t GLSpriteBatch::drawCalls()
{
    return held().drawCalls;
}
