#pragma once
// A file or folder locked in place for as long as this lives, as "chattr +i" or "+a" locks one (a
// player does so to protect a save): immutable, or append-only, it is renamed or deleted by nobody,
// the superuser included, whatever its folder allows. Setting the lock needs the right to
// (CAP_LINUX_IMMUTABLE) and a file system that keeps such flags; where either is missing, Error says
// so and the test skips.

#include <string>

namespace testsupport {

class LockedFile {
public:
    enum class Lock { Immutable, AppendOnly };

    LockedFile(std::string path, Lock lock);
    // Unlocks, so that the test's folder can go.
    ~LockedFile();
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

    // Why no file can be locked here; empty where one can.
    static std::string Refusal();

    // Empty while the file is locked; else why it could not be.
    const std::string& Error() const { return error_; }
    void Unlock();

private:
    std::string path_;
    std::string error_;
    bool locked_ = false;
};

} // namespace testsupport
