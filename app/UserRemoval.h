#pragma once
// Removing one user and moving every later user down by one number, as one change that a crash at
// any moment cannot leave half done. The plan and how far it got are kept in a record beside the
// profiles, written before each step; every step can run again from the start, so the next start
// carries an interrupted removal to its end.

#include <optional>
#include <string>

namespace Zuvo {

class UserRemoval {
public:
    // The user's files go (deleted, or set aside into "users/damaged/" as damaged); the users from
    // user + 1 to count - 1 take the number below theirs.
    UserRemoval(int user, int count, bool setAside);

    // Records the plan and carries it out. False when a file could not be removed or renamed: the
    // record stays, and the next run of FinishInterrupted goes on from that step.
    bool Run();
    // The plan a record holds, when it reads as one whose steps fit together.
    static std::optional<UserRemoval> ReadRecord(const std::u16string& path);
    // Carries a removal that a crash or a failure cut short to its end. True when none is pending
    // any more; false when one is and could not be finished. A record that does not read is set
    // aside with a log line, the user files left as they are.
    static bool FinishInterrupted();

private:
    // "users/UserRemoval.xml" in the per-user folder.
    static std::u16string recordPath();
    bool writeRecord() const;
    bool carryOut();

    int user_;
    int count_;
    // The step to take next: the user's own number while its files are still to go, then the
    // number of the next user to move down; count when all is done.
    int next_;
    bool setAside_;
};

} // namespace Zuvo
