#include "render/gl/GLSpriteBatch.h"

#include "render/gl/GLStillRuns.h"
#include "render/gl/GLStillSequence.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace {

// Beyond this many held corners the batch is sent anyway, so that a long run of draws of one
// picture keeps a bounded buffer.
constexpr size_t kMaxCorners = 6 * 4096;
// A still sequence longer than this is sent as it stands: a menu's layers and buttons take a few
// dozen, a picture cut along its cells a run for each value and each box, and each run is compared
// at every flush.
constexpr size_t kMaxRuns = 256;
constexpr GLsizei kStride = sizeof(GLSpriteBatch::Corner);

struct Held {
    GLTexturedBinding binding;
    // Filled from the front; the draw copies the corners out, so the room serves every batch.
    std::unique_ptr<GLSpriteBatch::Corner[]> room = std::make_unique<GLSpriteBatch::Corner[]>(kMaxCorners);
    KHeldCorners corners{room.get(), 0, kMaxCorners, 0};
    uint64_t drawCalls = 0;
    // While a still sequence is held: its runs, the last one open unless the background was just
    // closed, and whether the background is still being held.
    bool holdingRuns = false;
    bool inBackground = false;
    bool runClosed = false;
    std::vector<GLSpriteBatch::Run> runs;
};

Held& held()
{
    static Held state;
    return state;
}

// A draw joins the sequence as a run of its own: a run of quads left open on the last one ends.
GLSpriteBatch::Corner* startRun(Held& state, const GLTexturedBinding& binding, size_t added)
{
    state.runs.push_back({binding, state.corners.count, 0});
    state.binding = binding;
    state.runClosed = false;
    ++state.corners.generation;
    return state.corners.take(added);
}

} // namespace

GLSpriteBatch::Corner* GLSpriteBatch::hold(const GLTexturedBinding& binding, int count)
{
    Held& state = held();
    KHeldCorners& corners = state.corners;
    const size_t added = static_cast<size_t>(count);
    const bool fits = corners.capacity - corners.count >= added;
    if (state.holdingRuns && fits) {
        if (corners.count != 0 && !state.runClosed && state.binding == binding)
            return corners.take(added);
        if (state.inBackground || (stillBinding(binding) && state.runs.size() < kMaxRuns))
            return startRun(state, binding, added);
    }
    if (corners.count != 0 && (!fits || !(state.binding == binding) || state.holdingRuns))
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
    if (state.holdingRuns) {
        // Emptied first, as below; the runs are lent to the sequence and kept for their room.
        state.holdingRuns = false;
        std::vector<Run> runs = std::move(state.runs);
        const size_t count = state.corners.count;
        state.corners.count = 0;
        ++state.corners.generation;
        for (size_t i = 0; i < runs.size(); ++i)
            runs[i].count = (i + 1 < runs.size() ? runs[i + 1].first : count) - runs[i].first;
        GLStillSequence::send(runs, state.corners.corners);
        runs.clear();
        state.runs = std::move(runs);
        return;
    }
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
    const GLClipBox clip(state.binding.clip);
    glDrawArrays(GL_TRIANGLES, 0, count);
    ++state.drawCalls;
}

void GLSpriteBatch::discard()
{
    Held& state = held();
    state.corners.count = 0;
    ++state.corners.generation;
    state.holdingRuns = false;
    state.runs.clear();
}

uint64_t GLSpriteBatch::drawCalls()
{
    return held().drawCalls;
}

void GLSpriteBatch::holdRuns()
{
    flush();
    Held& state = held();
    state.holdingRuns = true;
    state.inBackground = true;
    state.runClosed = false;
    state.runs.clear();
}

void GLSpriteBatch::closeBackground()
{
    Held& state = held();
    state.inBackground = false;
    state.runClosed = true;
}

bool GLSpriteBatch::holdingRuns()
{
    return held().holdingRuns;
}

size_t GLSpriteBatch::runCount()
{
    return held().runs.size();
}

void GLSpriteBatch::drawRuns(std::span<const Run> runs, const Corner* corners)
{
    Held& state = held();
    for (const Run& run : runs) {
        if (run.count == 0)
            continue;
        GLDrawState::pointArraysAtHeld(corners, kStride);
        run.binding.apply();
        const GLAlphaTestPause pause(run.binding.opaqueSamples);
        const GLClipBox clip(run.binding.clip);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
        ++state.drawCalls;
    }
}
