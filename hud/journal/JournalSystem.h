#pragma once
// The registry of the journal's notes: which notes the player has found, in which order they came
// and whether the journal has shown them yet, all kept in the current save slot, and the objects
// told when that changes. Every operation reads the profile afresh, so a change of save slot or
// player changes everything it reports.

namespace Zuvo {

class ZuvoScene;

class JournalSystem {
public:
    static constexpr int kNotFound = 0;
    static constexpr int kNew = 1;
    static constexpr int kRead = 2;

    class JournalSystemListener {
    public:
        virtual ~JournalSystemListener() = default;
        // A note's state was written.
        virtual void OnNotesChanged() {}
    };

    JournalSystem() = delete;

    // A note not found yet becomes new at the end of the add order, with the sheet flying into the
    // journal button when animated; a note already found changes nothing.
    static void AddNote(int noteId, ZuvoScene* scene, bool animate);
    // A found note becomes new again and moves to the end of the add order; an unknown one changes
    // nothing.
    static void ReAddNote(int noteId, ZuvoScene* scene);
    static int GetNoteState(int noteId);
    // Writes the state and tells every listener.
    static void SetNoteState(int noteId, int state);
    static int GetAddedNotesCount();
    static int GetNoteByAddIndex(int position);
    static void SetNoteByAddIndex(int position, int noteId);
    // Each listener is held once; removing one that is not held does nothing. Listeners must not
    // add or remove listeners while they are told.
    static void AddListener(JournalSystemListener* listener);
    static void RemoveListener(JournalSystemListener* listener);
    // The sheet of paper that flies into the journal button, on the scene's heads-up layer.
    static void PlayNotePaper(ZuvoScene* scene);
};

} // namespace Zuvo
