#pragma once
// Removing one user and moving every later user down by one number, as one change that a crash at
// any moment cannot leave half done. Every step is looked at before the first is taken: a folder
// that would refuse one leaves everything as it was. The plan and how far it got are kept in a
// record beside the profiles, written before each step; every step can run again from the start,
// so the next start carries an interrupted removal to its end.

#include "app/FileRefusal.h"

#include <optional>
#include <string>

namespace Zuvo {

class UserRemoval {
public:
    // The user's files go (deleted, or set aside into "users/damaged/" as damaged); the users from
    // user + 1 to count - 1 take the number below theirs.
    UserRemoval(int user, int count, bool setAside);

    // Carries the removal out once nothing stands in the way of a step, recording the plan first.
    // False when it was refused before anything changed (Refusal tells why) or when a file could
    // not be removed or renamed after all: the record stays then, and the next run of
    // FinishInterrupted goes on from that step.
    bool Run();
    // What refused the removal before anything changed; none when it ran or stopped part way.
    const std::optional<FileRefusal>& Refusal() const { return refusal_; }
    // The plan a record holds, when it reads as one whose steps fit together.
    static std::optional<UserRemoval> ReadRecord(const std::u16string& path);
    // Carries a removal that a crash or a failure cut short to its end. True when none is pending
    // any more, or the one pending stopped before its user's main file went, which leaves every
    // user listed: it is given up rather than tried again at every start. False while one that
    // moved numbers could not be finished. A record that does not read, or was made for other
    // numbers than those there now, is set aside with a log line, the user files left as they are.
    static bool FinishInterrupted();

private:
    // "users/UserRemoval.xml" in the per-user folder.
    static std::u16string recordPath();
    // The system's error number when the record could not be written; 0 once it is.
    int writeRecord() const;
    bool carryOut();
    // The first file that a step still to come would fail on.
    std::optional<FileRefusal> firstRefusal() const;
    // Nothing has been taken from the numbering yet: the user's main file is still at its number.
    bool userStillListed() const;

    int user_;
    int count_;
    // The step to take next: the user's own number while its files are still to go, then the
    // number of the next user to move down; count when all is done.
    int next_;
    bool setAside_;
    std::optional<FileRefusal> refusal_;
};

} // namespace Zuvo
