#include "render/gl/GLSpriteBatch.h"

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

} // namespace

void GLSpriteBatch::addTriangles(const GLTexturedBinding& binding, const Corner* corners, int count)
{
    Held& state = held();
    const size_t added = static_cast<size_t>(count - count % 3);
    if (!state.corners.empty() && (!(state.binding == binding) || state.corners.size() + added > kMaxCorners))
        flush();
    if (state.corners.empty())
        state.binding = binding;
    state.corners.insert(state.corners.end(), corners, corners + added);
}

void GLSpriteBatch::addStrip(const GLTexturedBinding& binding, const Corner (&corners)[4])
{
    // A strip's second triangle runs 2, 1, 3, keeping the first one's turning sense.
    const Corner triangles[6] = {corners[0], corners[1], corners[2], corners[2], corners[1], corners[3]};
    addTriangles(binding, triangles, 6);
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
