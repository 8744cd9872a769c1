#pragma once
// Removing one user and moving every later user down by one number, as one change that a crash at
// any moment cannot leave half done and that a file refusing a step part way undoes. Every step is
// looked at before the first is taken: a folder or a file that would refuse one leaves everything
// untouched. The removed user's files are first renamed beside themselves ("<name>.removed"), so
// that every step can be taken back until the last later user has moved down; only then are they
// deleted (or, for a player set aside as damaged, kept aside). The plan and how far it got, forwards
// or backwards, are kept in a record beside the profiles, written before the first step and after
// each; every step can run again from its start, so the next start carries an interrupted removal,
// or its undoing, to its end.

#include "app/FileRefusal.h"
#include "resources/Profile.h"

#include <optional>
#include <string>

namespace Zuvo {

class UserRemoval {
public:
    // The user's files go (deleted, or set aside as damaged); the users from user + 1 to count - 1
    // take the number below theirs.
    UserRemoval(int user, int count, bool setAside);

    // Carries the removal out once nothing stands in the way of a step, recording the plan first.
    // False when it was refused before anything changed, or a step failed and everything was put
    // back as it was: Refusal tells what stood in the way. False too when even that could not be
    // done (Pending): the record stays, and the next run of FinishInterrupted goes on from there.
    bool Run();
    // What refused the removal (or its undoing, while Pending).
    const std::optional<FileRefusal>& Refusal() const { return refusal_; }
    // Neither carried to its end nor undone: the numbers are half moved until a later run finishes.
    bool Pending() const { return pending_; }
    int User() const { return user_; }
    bool SetsAside() const { return setAside_; }
    // The plan a record holds, when it reads as one whose steps fit together.
    static std::optional<UserRemoval> ReadRecord(const std::u16string& path);

    // Carries a removal that a crash or a failure cut short to its end, or, where a step is refused,
    // undoes it: every user is then listed as before it began. A record that does not read is set
    // aside with a log line, the user files left as they are; one made for other numbers than those
    // there now, before it took its user's main file, is undone and set aside the same way. None when
    // no removal was pending; else the removal as it ended (Pending while it could be neither
    // finished nor undone).
    static std::optional<UserRemoval> FinishInterrupted();
    // A record of a removal stands, finished or undone by no run yet.
    static bool RecordStands();

private:
    // "users/UserRemoval.xml" in the per-user folder.
    static std::u16string recordPath();
    // The system's error number when the record could not be written; 0 once it is.
    int writeRecord() const;
    // The first file that a step still to come would fail on.
    std::optional<FileRefusal> firstRefusal() const;
    // Nothing has been taken from the numbering yet: the user's main file is still at its number.
    bool userStillListed() const;
    // Goes on from the next step to the end; on a step that fails, undoes every step taken. False
    // when it did not end with the removal carried out.
    bool carryOut();
    // The steps forwards: the user's files renamed aside, then each later user moved down. What a
    // step failed on; none once every one is taken.
    std::optional<FileRefusal> goForward();
    // The steps taken, taken back from the last one; the record stays. False, the removal left
    // pending with refusal_ telling why, when one could not be.
    bool undo();
    // Undoes the removal and lets its record go.
    bool giveUp();
    // The user's files renamed aside are deleted, or kept aside as damaged; a file that does not go
    // is kept aside all the same, told. The record goes last.
    void disposeOfUserFiles();
    // Records the step done; false, the removal left pending, when the record could not be written.
    bool recordStep();

    int user_;
    int count_;
    // The step to take next: the user's own number while its files are still to be renamed aside,
    // then the number of the next user to move down; count when all is done. While undoing, the
    // step to take back next, down to the user's own number.
    int next_;
    bool setAside_;
    bool undoing_ = false;
    bool pending_ = false;
    std::optional<FileRefusal> refusal_;
    // The values held in place of the user's files, out of the way of the users moving down until
    // the removal ends or is undone.
    Profile::UnwrittenFiles heldValues_;
};

} // namespace Zuvo
