#pragma once
// A player's file that could not be written (profile, its backup, settings, best times) is told
// to the player once a run, in the data-error box captioned "Error" and on standard error, naming
// the file and the system's reason for it (platform/WriteFailureCause.h): a full or read-only
// per-user folder otherwise loses every save in silence, as the log that would say so lives in the
// same folder. Every failure is logged; the game goes on, and the files on disk stay as their last
// good write left them. A game that is ending (its shut-down under way, or the process asked to end,
// platform/EndRequestSignals.h) tells it on standard error alone. A per-user folder that cannot be
// read at all is told the same way, once, in place of every failure that follows from it.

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

    // "The saved players in <folder> cannot be read: <reason>. ..." for a folder of the player's
    // that could not be listed or entered, with the error number; the rest names the per-user
    // folder that is kept unchanged for it (the same folder or the one that holds it) and what is
    // not kept: the game played now and the settings.
    static std::string DescribeUnreadableFolder(const std::string& folder, const std::string& keptFolder, int error);
    // Tells that the folder cannot be read; a write that fails later is only logged.
    void TellUnreadableFolder(const std::string& folder, const std::string& keptFolder, int error);

    // The game is ending from now on: a failure waits for no click.
    void GameEnds() { ending_ = true; }

private:
    void Tell(const std::string& path, int error);
    // Tells the text once a run, on standard error and in the box unless the game is ending.
    void tellOnce(const std::string& text);

    std::atomic<bool> told_{false};
    std::atomic<bool> ending_{false};
};

} // namespace Zuvo
