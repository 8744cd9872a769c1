#pragma once
// A player's file that could not be written (profile, its backup, settings, best times) is told
// to the player once a run, in the data-error box captioned "Error" and on standard error, naming
// the file and the system's reason for it (platform/WriteFailureCause.h): a full or read-only
// per-user folder otherwise loses every save in silence, as the log that would say so lives in the
// same folder. Every failure is logged; the game goes on, and the files on disk stay as their last
// good write left them. A game that is ending (its shut-down under way, or the process asked to end,
// platform/EndRequestSignals.h) tells it on standard error alone.

#include <atomic>
#include <string>

namespace Zuvo {

class SaveFailureNotice {
public:
    // Listens to every write of a player's file from now on, until destroyed.
    SaveFailureNotice();
    ~SaveFailureNotice();
    SaveFailureNotice(const SaveFailureNotice&) = delete;
    SaveFailureNotice& operator=(const SaveFailureNotice&) = delete;

    // "Progress cannot be saved to <path>: <reason>. ..." for a write of the path that failed with
    // the error number; the rest says whether the game goes on or is ending.
    static std::string Describe(const std::string& path, int error, bool ending);

    // The game is ending from now on: a failure waits for no click.
    void GameEnds() { ending_ = true; }

private:
    void Tell(const std::string& path, int error);

    std::atomic<bool> told_{false};
    std::atomic<bool> ending_{false};
};

} // namespace Zuvo
