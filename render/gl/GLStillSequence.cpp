/*
 * Runs a still sequence through the sprite batch in three calls, begin, endBackground and send,
 * which share one static state, so only one sequence is tracked at a time. At the flush, send
 * either puts back a matching copy in place of the background and its first runs or draws them,
 * then copies any newly shared runs for later frames.
 */
#include "render/gl/GLStillSequence.h"

#include <algorithm>
#include <vector>

namespace {

struct State {
    GLStillSequence::Start start;
    GLStillSurround surround;
    // The background's runs, once all are held; a flush before that ends the sequence early.
    size_t backgroundRuns = 0;
    bool backgroundHeld = false;
    bool sentEarly = false;
    // Kept between flushes for its room.
    std::vector<GLStillRun> runs;
};

State& state()
{
    static State held;
    return held;
}

} // namespace

void GLStillSequence::begin(const Start& start)
{
    GLSpriteBatch::holdRuns();
    State& held = state();
    held.start = start;
    held.surround = GLStillSurround::read();
    held.backgroundRuns = 0;
    held.backgroundHeld = false;
    held.sentEarly = false;
}

void GLStillSequence::endBackground()
{
    State& held = state();
    if (GLSpriteBatch::holdingRuns()) {
        held.backgroundRuns = GLSpriteBatch::runCount();
        held.backgroundHeld = true;
        GLSpriteBatch::closeBackground();
    } else if (held.sentEarly && held.start.copyBackground) {
        // The background's draw went out before it was whole: copied now, as a lone draw is.
        GLBackdropCopies::capture(held.start.key, held.start.box);
    }
}

void GLStillSequence::send(std::span<const GLSpriteBatch::Run> runs, const KHeldCorner* corners)
{
    State& held = state();
    // A flush before endBackground has held the background ends the sequence early: its runs go
    // out as they are, with no copy looked up or taken.
    if (!held.backgroundHeld) {
        held.sentEarly = true;
        GLSpriteBatch::drawRuns(runs, corners);
        return;
    }
    // Cleared here so that a later flush before the next begin draws directly.
    held.backgroundHeld = false;
    const Start& start = held.start;
    // Clamped so that subspan stays within the runs sent.
    const size_t background = std::min(held.backgroundRuns, runs.size());
    const std::span<const GLSpriteBatch::Run> after = runs.subspan(background);
    held.runs.resize(after.size());
    for (size_t i = 0; i < after.size(); ++i) {
        held.runs[i].binding = after[i].binding;
        held.runs[i].corners.assign(corners + after[i].first, corners + after[i].first + after[i].count);
    }
    const GLBackdropCopies::Sequence sequence{&start.key, held.surround, held.runs};
    const GLBackdropCopies::FoundRuns found =
        held.runs.empty() ? GLBackdropCopies::FoundRuns() : GLBackdropCopies::findRuns(sequence);
    if (found.copy) {
        found.copy->putBack(start.box, start.box);
    } else {
        if (start.backgroundCopy)
            start.backgroundCopy->putBack(start.box, start.box);
        else
            GLSpriteBatch::drawRuns(runs.first(background), corners);
        if (start.copyBackground)
            GLBackdropCopies::capture(start.key, start.box);
    }
    size_t next = background + found.runs;
    const size_t shared = held.runs.empty() ? 0 : GLBackdropCopies::noteRuns(sequence);
    // Example: one background run, two runs found and five shared gives next 3, so runs 3 to 5 are
    // drawn, the box is copied, and next becomes 6.
    if (shared > found.runs) {
        GLSpriteBatch::drawRuns(runs.subspan(next, background + shared - next), corners);
        GLBackdropCopies::captureRuns({&start.key, held.surround, sequence.runs.first(shared)}, start.box);
        next = background + shared;
    }
    GLSpriteBatch::drawRuns(runs.subspan(next), corners);
}
