#include "render/gl/GLBackdropCopies.h"

#include "render/gl/GLDeviceRecord.h"
#include "render/gl/GLSpriteBatch.h"

#include <algorithm>

namespace {

// Two copies of a full window (4 MB each at 1360 x 768) cover a scene's background and a close-up's
// drawn over it; more would only hold memory for pictures that left.
constexpr size_t kCopies = 2;
// Draws seen once, waiting for a second sighting before a copy is taken: a draw made once (a
// transition, a screen shown for one frame) never pays for one.
constexpr size_t kNotes = 4;
// Still sequences seen once, one per background: a menu's and a close-up's over the scene.
constexpr size_t kRunNotes = 2;
// A copy of runs that is never drawn (they changed before the next flush) cost a read-back for
// nothing, as a scene that animates in steps of two or three frames would cause at every step: each
// such copy doubles the flushes that runs must stand through before the next copy is taken, up to
// this power of two (about a second of frames), for as long as the sequence is noted.
constexpr uint32_t kMostWastedCopies = 6;
constexpr size_t kStandingFlushes = size_t{1} << kMostWastedCopies;

struct Copy {
    GLBackdropCopies::Key key;
    // Empty for a copy of the key's draw alone.
    GLStillSurround surround;
    std::vector<GLStillRun> runs;
    GLFrameCopy pixels;
    // Whether the copy holds pixels of a picture still drawn.
    bool holds = false;
    uint64_t lastUse = 0;
    uint64_t draws = 0;
};

struct RunNote {
    GLBackdropCopies::Key key;
    GLStillSurround surround;
    std::vector<GLStillRun> runs;
    uint64_t lastUse = 0;
    // The first runs each of the last flushes shared with the one before, in turn.
    std::array<size_t, kStandingFlushes> shared{};
    size_t flushes = 0;
    uint32_t wasted = 0;
};

struct Store {
    // The window in whose context the copies' textures were made.
    const KWindowGL* window = nullptr;
    std::array<Copy, kCopies> copies;
    std::array<GLBackdropCopies::Key, kNotes> notes{};
    size_t nextNote = 0;
    std::array<RunNote, kRunNotes> runNotes;
    uint64_t clock = 0;
    uint64_t taken = 0;
    uint64_t drawn = 0;
    uint64_t runsTaken = 0;
    uint64_t runsDrawn = 0;
};

Store& store()
{
    static Store state;
    return state;
}

// Forgets what the copy holds but keeps its texture for the next copy, first in line: a window-sized
// texture made anew at every scene change would take megabytes from the heap each time, between
// the pictures the scene loads, and leave holes there when it goes.
void vacate(Copy& copy)
{
    copy.key = GLBackdropCopies::Key();
    copy.surround = GLStillSurround();
    copy.runs.clear();
    copy.holds = false;
    copy.lastUse = 0;
    copy.draws = 0;
}

bool sameSequence(const GLBackdropCopies::Key& key, const GLStillSurround& surround,
    const GLBackdropCopies::Sequence& sequence)
{
    return key == *sequence.key && surround == sequence.surround;
}

RunNote* noteOf(const GLBackdropCopies::Sequence& sequence)
{
    for (RunNote& note : store().runNotes)
        if (note.lastUse != 0 && sameSequence(note.key, note.surround, sequence))
            return &note;
    return nullptr;
}

bool usesContents(const std::vector<GLStillRun>& runs, uint64_t contents)
{
    return std::any_of(
        runs.begin(), runs.end(), [contents](const GLStillRun& run) { return run.binding.contents == contents; });
}

// Copies, into the copy used least recently (into its storage when that has the box's size), the
// pixels of the box (the window's own, rows upwards); what is held is sent first. Null where the
// device could not take the copy.
Copy* copyBox(const PixelBox& box)
{
    Store& state = store();
    Copy& copy = *std::min_element(state.copies.begin(), state.copies.end(),
        [](const Copy& a, const Copy& b) { return a.lastUse < b.lastUse; });
    // The draw's own pixels are read back: whatever it still holds goes out first.
    GLSpriteBatch::flush();
    vacate(copy);
    state.window = GLDrawState::currentWindow();
    if (!copy.pixels.take(box))
        return nullptr;
    copy.holds = true;
    copy.lastUse = ++state.clock;
    return &copy;
}

} // namespace

void GLBackdropCopies::readMapping(Key& key)
{
    const GLDeviceRecord::Matrix& modelView = GLDeviceRecord::modelView();
    const GLDeviceRecord::Matrix& projection = GLDeviceRecord::projection();
    std::copy(modelView.begin(), modelView.end(), key.modelView.begin());
    std::copy(projection.begin(), projection.end(), key.projection.begin());
    const std::array<GLint, 4>& viewport = GLDeviceRecord::viewportBox();
    std::copy(viewport.begin(), viewport.end(), key.viewport.begin());
    key.flipHeight = GLDrawState::flipHeight();
}

GLBackdropCopies::Found GLBackdropCopies::find(const Key& key)
{
    Store& state = store();
    for (Copy& copy : state.copies)
        if (copy.holds && copy.runs.empty() && copy.key == key) {
            copy.lastUse = ++state.clock;
            ++state.drawn;
            return {&copy.pixels, true};
        }
    const auto noted = std::find(state.notes.begin(), state.notes.end(), key);
    if (noted != state.notes.end()) {
        *noted = Key();
        return {nullptr, true};
    }
    state.notes[state.nextNote] = key;
    state.nextNote = (state.nextNote + 1) % kNotes;
    return {nullptr, false};
}

void GLBackdropCopies::capture(const Key& key, const PixelBox& box)
{
    if (Copy* copy = copyBox(box)) {
        copy->key = key;
        ++store().taken;
    }
}

GLBackdropCopies::FoundRuns GLBackdropCopies::findRuns(const Sequence& sequence)
{
    Store& state = store();
    Copy* best = nullptr;
    for (Copy& copy : state.copies)
        if (copy.holds && !copy.runs.empty() && copy.runs.size() <= sequence.runs.size() &&
            (!best || copy.runs.size() > best->runs.size()) && sameSequence(copy.key, copy.surround, sequence) &&
            sharedRuns(copy.runs, sequence.runs) == copy.runs.size())
            best = &copy;
    if (!best)
        return {};
    best->lastUse = ++state.clock;
    ++best->draws;
    ++state.runsDrawn;
    return {&best->pixels, best->runs.size()};
}

size_t GLBackdropCopies::noteRuns(const Sequence& sequence)
{
    Store& state = store();
    RunNote* note = noteOf(sequence);
    size_t shared = 0;
    if (note) {
        shared = sharedRuns(note->runs, sequence.runs);
    } else {
        note = &*std::min_element(state.runNotes.begin(), state.runNotes.end(),
            [](const RunNote& a, const RunNote& b) { return a.lastUse < b.lastUse; });
        *note = RunNote();
        note->key = *sequence.key;
        note->surround = sequence.surround;
    }
    note->shared[note->flushes % kStandingFlushes] = shared;
    ++note->flushes;
    note->runs.assign(sequence.runs.begin(), sequence.runs.end());
    note->lastUse = ++state.clock;
    // The runs that stood through as many flushes as the copies wasted so far ask for.
    const size_t flushes = size_t{1} << std::min(note->wasted, kMostWastedCopies);
    if (note->flushes < flushes)
        return 0;
    size_t standing = shared;
    for (size_t back = 1; back < flushes; ++back)
        standing = std::min(standing, note->shared[(note->flushes - 1 - back) % kStandingFlushes]);
    return standing;
}

void GLBackdropCopies::captureRuns(const Sequence& sequence, const PixelBox& box)
{
    // A copy of the same sequence's runs that was never drawn: they changed before it could be.
    for (const Copy& copy : store().copies)
        if (copy.holds && !copy.runs.empty() && copy.draws == 0 &&
            sameSequence(copy.key, copy.surround, sequence))
            if (RunNote* note = noteOf(sequence))
                ++note->wasted;
    if (Copy* copy = copyBox(box)) {
        copy->key = *sequence.key;
        copy->surround = sequence.surround;
        copy->runs.assign(sequence.runs.begin(), sequence.runs.end());
        ++store().runsTaken;
    }
}

void GLBackdropCopies::forget(const KGraphicGL* picture, uint64_t contents)
{
    Store& state = store();
    for (Copy& copy : state.copies)
        if (copy.holds && (copy.key.picture == picture || usesContents(copy.runs, contents)))
            vacate(copy);
    for (Key& note : state.notes)
        if (note.picture == picture)
            note = Key();
    for (RunNote& note : state.runNotes)
        if (note.key.picture == picture || usesContents(note.runs, contents))
            note = RunNote();
}

void GLBackdropCopies::dropAll(const KWindowGL* window)
{
    Store& state = store();
    for (Copy& copy : state.copies) {
        if (state.window == window)
            copy.pixels.release();
        copy = Copy();
    }
    state.notes.fill(Key());
    state.runNotes.fill(RunNote());
    state.window = nullptr;
}

int GLBackdropCopies::liveCopies()
{
    const auto& copies = store().copies;
    return static_cast<int>(
        std::count_if(copies.begin(), copies.end(), [](const Copy& copy) { return copy.holds; }));
}

std::vector<GLuint> GLBackdropCopies::liveTextures()
{
    std::vector<GLuint> textures;
    for (const Copy& copy : store().copies)
        if (copy.holds)
            textures.push_back(copy.pixels.texture());
    return textures;
}

uint64_t GLBackdropCopies::copiesTaken()
{
    return store().taken;
}

uint64_t GLBackdropCopies::drawsFromCopies()
{
    return store().drawn;
}

uint64_t GLBackdropCopies::runCopiesTaken()
{
    return store().runsTaken;
}

uint64_t GLBackdropCopies::drawsFromRunCopies()
{
    return store().runsDrawn;
}
