/*
 * Keeps the journal's notes in the profile's global integers. Each note id has a state, and there
 * is a count of added notes plus one entry per add position holding a note id, so the add order
 * survives saving. AddNote appends a note to that order and ReAddNote moves one to its end; both
 * mark the note new. Every state write notifies the objects in a process-wide listener set.
 * PlayNotePaper builds a self-removing frame animation of a sheet flying into the book.
 */
#include "hud/journal/JournalSystem.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "objects/ImagePlayer.h"
#include "scene/ZuvoScene.h"

#include <set>

namespace Zuvo {
namespace {

constexpr char kNoteAddSound[] = "misc/note_add";
constexpr float kPaperFps = 12.0f;
constexpr int kPaperDepth = 10000;

struct PaperFrame {
    const char16_t* image;
    float x;
    float y;
    float width;
    float height;
};

// The sheet's way from the page into the book; the artwork has no eleventh picture.
constexpr PaperFrame kPaperFrames[] = {
    {u"IMAGE_infopeper_01", 203, 507, 108, 170}, {u"IMAGE_infopeper_02", 198, 508, 98, 168},
    {u"IMAGE_infopeper_03", 193, 513, 90, 158},  {u"IMAGE_infopeper_04", 192, 516, 86, 152},
    {u"IMAGE_infopeper_05", 192, 518, 86, 148},  {u"IMAGE_infopeper_06", 192, 518, 86, 148},
    {u"IMAGE_infopeper_07", 196, 517, 94, 150},  {u"IMAGE_infopeper_08", 199, 514, 102, 156},
    {u"IMAGE_infopeper_09", 201, 513, 104, 158}, {u"IMAGE_infopeper_11", 202, 509, 108, 166},
    {u"IMAGE_infopeper_12", 202, 511, 108, 162}, {u"IMAGE_infopeper_13", 205, 511, 112, 162},
    {u"IMAGE_infopeper_14", 210, 513, 110, 168}, {u"IMAGE_infopeper_15", 217, 513, 116, 174},
    {u"IMAGE_infopeper_16", 224, 510, 116, 188}, {u"IMAGE_infopeper_17", 230, 513, 116, 198},
    {u"IMAGE_infopeper_18", 239, 517, 114, 218}, {u"IMAGE_infopeper_19", 222, 587, 66, 92},
    {u"IMAGE_infopeper_20", 224, 596, 66, 90},   {u"IMAGE_infopeper_21", 225, 604, 62, 88},
    {u"IMAGE_infopeper_22", 223, 612, 62, 88},   {u"IMAGE_infopeper_23", 223, 625, 68, 90},
    {u"IMAGE_infopeper_24", 224, 634, 70, 92},   {u"IMAGE_infopeper_25", 224, 639, 72, 90},
};

std::set<JournalSystem::JournalSystemListener*>& Listeners()
{
    // A function-local static is built on first use, so the set exists whenever AddListener is
    // first called.
    static std::set<JournalSystem::JournalSystemListener*> listeners;
    return listeners;
}

std::u16string StateKey(int noteId)
{
    // For example, note 7 keeps its state under "JOURNAL_NOTE_7".
    return StrFormatW(u"JOURNAL_NOTE_%d", noteId);
}

std::u16string OrderKey(int position)
{
    return StrFormatW(u"JOURNAL_NOTE_BY_ADD_INDEX_%d", position);
}

constexpr char16_t kNotesCountKey[] = u"JOURNAL_ADDED_NOTES_COUNT";

} // namespace

void JournalSystem::AddNote(int noteId, ZuvoScene* scene, bool animate)
{
    // A duplicate add is ignored, so a note keeps its first place in the order.
    if (GetNoteState(noteId) != kNotFound)
        return;
    PlaySfx(kNoteAddSound);
    // The old count is the next free position. With 3 notes added, the new one goes to position 3
    // and the count becomes 4.
    const int count = GetAddedNotesCount();
    SetNoteByAddIndex(count, noteId);
    SetGlobalInt(kNotesCountKey, count + 1);
    SetNoteState(noteId, kNew);
    if (animate)
        PlayNotePaper(scene);
}

void JournalSystem::ReAddNote(int noteId, ZuvoScene* scene)
{
    if (GetNoteState(noteId) == kNotFound)
        return;
    PlaySfx(kNoteAddSound);
    const int count = GetAddedNotesCount();
    int position = 0;
    // Searches the order linearly for the note. The count is read once, so the loop bounds stay
    // fixed while entries are rewritten.
    while (position < count && GetNoteByAddIndex(position) != noteId)
        ++position;
    if (position == count) {
        // A found note missing from the order (a damaged profile) is appended rather than written
        // over the last note.
        SetNoteByAddIndex(count, noteId);
        SetGlobalInt(kNotesCountKey, count + 1);
    } else {
        // Shifts every later note back by one and puts this one last. For example, with order 5,
        // 7, 9, re-adding 7 gives 5, 9, 7 and the count stays the same.
        for (; position + 1 < count; ++position)
            SetNoteByAddIndex(position, GetNoteByAddIndex(position + 1));
        SetNoteByAddIndex(count - 1, noteId);
    }
    SetNoteState(noteId, kNew);
    PlayNotePaper(scene);
}

int JournalSystem::GetNoteState(int noteId)
{
    // A note that was never written reads as kNotFound, since that is the default.
    return GetGlobalInt(StateKey(noteId), kNotFound);
}

void JournalSystem::SetNoteState(int noteId, int state)
{
    SetGlobalInt(StateKey(noteId), state);
    // Listeners are notified on every write, even when the state is unchanged.
    for (JournalSystemListener* listener : Listeners())
        listener->OnNotesChanged();
}

int JournalSystem::GetAddedNotesCount()
{
    return GetGlobalInt(kNotesCountKey, 0);
}

int JournalSystem::GetNoteByAddIndex(int position)
{
    // A position that was never written reads as 0.
    return GetGlobalInt(OrderKey(position), 0);
}

void JournalSystem::SetNoteByAddIndex(int position, int noteId)
{
    SetGlobalInt(OrderKey(position), noteId);
}

void JournalSystem::AddListener(JournalSystemListener* listener)
{
    Listeners().insert(listener);
}

void JournalSystem::RemoveListener(JournalSystemListener* listener)
{
    Listeners().erase(listener);
}

void JournalSystem::PlayNotePaper(ZuvoScene* scene)
{
    auto* paper = new ImagePlayer(scene);
    scene->AddToRender(paper, ZuvoScene::kHudLayer);
    // Each frame carries its own screen rectangle, because the sheet moves and shrinks between
    // frames. All frames use depth kPaperDepth.
    for (const PaperFrame& frame : kPaperFrames)
        paper->AddImage(frame.image, frame.x, frame.y, frame.width, frame.height, 0, kPaperDepth);
    paper->AddAnimationByIndex(u"0-24");
    paper->SetFps(kPaperFps);
    paper->Play(0);
    // The player removes itself once its animation's duration has passed, so no caller has to hold
    // or delete it.
    paper->RemoveAfter(paper->GetDuration());
}

} // namespace Zuvo
