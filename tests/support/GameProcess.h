#pragma once
// One run of the real game executable on the private X server, in a home of its own (per-user
// folder, runtime folder, working folder), without sound; killed when it is left running.

#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

class GameProcess {
public:
    // Where the game is started: on the private X server, or where there is no display at all
    // (neither an X nor a Wayland display named), with changes of its own to the environment.
    struct Start {
        bool display = true;
        std::vector<std::pair<std::string, std::optional<std::string>>> environment;
        // Files put into the per-user folder before the game starts: name, contents.
        std::vector<std::pair<std::string, std::string>> userFiles;
        // Run on the per-user folder (its path, ending with '/') after the files are in, for what
        // is no file with contents: a folder or a pipe at a file's name.
        std::function<void(const std::string& userFolder)> prepareUserFolder;
        // The game meets access rights as a player does, also where the test runs as the superuser:
        // for a folder whose rights a test took away.
        bool boundByAccessRights = false;
        // Where not 0, the per-user folder's path (ending with '/') is this many characters long:
        // the data folder lies that deep in the game's home.
        size_t userFolderLength = 0;
    };

    explicit GameProcess(const std::string& program) : GameProcess(program, Start{}) {}
    GameProcess(const std::string& program, const Start& start);
    // A second start of the game by the same user, in the first one's home, while it runs.
    GameProcess(const std::string& program, const GameProcess& first);

    bool started() const { return process_->started(); }
    bool signal(int number) const { return process_->signal(number); }
    pid_t pid() const { return process_->pid(); }

    // The id of the game's window once it is mapped; empty when none came within the time.
    std::string waitForWindow(std::chrono::milliseconds limit);
    // The exit code, or -1 when the game did not end within the time.
    int waitForExit(std::chrono::milliseconds limit) { return process_->waitForExit(limit); }

    std::string userFile(const std::string& name) const;
    // A file in the game's home, beside the per-user folder.
    std::string homeFile(const std::string& name) const { return home_->str() + "/" + name; }
    // What the game wrote to its standard output and error.
    std::string output() const;
    std::string log() const;
    // The log's texts without their time stamps.
    std::vector<std::string> logTexts() const;

private:
    void launch(const std::string& program, const Start& start);

    std::shared_ptr<TempDir> home_;
    // The data folder the per-user folder is made in: the home, or a folder deep in it.
    std::string dataHome_;
    std::shared_ptr<TempDir> runtime_;
    std::string outputFile_;
    std::unique_ptr<ChildProcess> process_;
};

} // namespace testsupport
