/*
 * Starts the game executable as a child process in a temporary home of its own. The environment
 * points its data and runtime folders into that home, picks the null sound device and software
 * OpenGL, and names either the private X server or no display at all. The files and preparations
 * of a Start are put into the per-user folder before the child is made. A second GameProcess
 * shares the first one's home and runtime folder through the shared TempDirs, so they last as long
 * as either object. The readers take the output file and the log from disk whenever they are
 * called.
 */
#include "tests/support/GameProcess.h"

#include "tests/support/PrivateDisplay.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace testsupport {
namespace {

using namespace std::chrono_literals;

// The per-user folder below the game's home.
const std::string kUserFolder = "ZuvoGames/Quintarra_Lumbrisk_ce/";

} // namespace

GameProcess::GameProcess(const std::string& program, const Start& start)
    : home_(std::make_shared<TempDir>()), runtime_(std::make_shared<TempDir>()), outputFile_(home_->str() + "/output.txt")
{
    // The per-user folder's path is dataHome_, a '/', then kUserFolder (32 characters), so a path
    // of userFolderLength characters needs a data folder 1 + 32 shorter: for 200, a data folder of
    // 167 characters.
    dataHome_ = start.userFolderLength == 0 ? home_->str()
                                            : DeepFolder(home_->str(), start.userFolderLength - 1 - kUserFolder.size());
    launch(program, start);
}

// Shares the first start's home and runtime folder, but writes to its own output file so that the
// two starts' output stays apart; it launches with a default Start, so on the private display and
// with no files added.
GameProcess::GameProcess(const std::string& program, const GameProcess& first)
    : home_(first.home_), dataHome_(first.dataHome_), runtime_(first.runtime_), outputFile_(home_->str() + "/second-output.txt")
{
    launch(program, Start{});
}

void GameProcess::launch(const std::string& program, const Start& start)
{
    ChildProcess::Options options;
    options.arguments = {program};
    options.environment = {
        {"XDG_DATA_HOME", dataHome_},
        {"XDG_RUNTIME_DIR", runtime_->str()},
        {"ZUVO_AUDIO", "null"},
        {"LIBGL_ALWAYS_SOFTWARE", "1"},
    };
    if (start.display) {
        UsePrivateDisplay();
    } else {
        // Without a display, both variables are listed without a value, so the game is started
        // with neither an X nor a Wayland display named.
        options.environment.push_back({"DISPLAY", std::nullopt});
        options.environment.push_back({"WAYLAND_DISPLAY", std::nullopt});
    }
    // The test's own entries come after the defaults above.
    options.environment.insert(options.environment.end(), start.environment.begin(), start.environment.end());
    for (const auto& [name, contents] : start.userFiles) {
        const std::filesystem::path file = userFile(name);
        std::filesystem::create_directories(file.parent_path());
        // The parent folders are made first, so a name may reach into subfolders of the per-user
        // folder.
        std::ofstream(file, std::ios::binary) << contents;
    }
    // This runs after the files are written, so it can put a folder or a pipe where a file is
    // expected.
    if (start.prepareUserFolder)
        start.prepareUserFolder(userFile(""));
    // Started from elsewhere: the game finds its data by its own folder.
    options.workingFolder = home_->str();
    options.outputFile = outputFile_;
    options.boundByAccessRights = start.boundByAccessRights;
    process_ = std::make_unique<ChildProcess>(options);
}

std::string GameProcess::waitForWindow(std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    // Polls every 20 ms; a game that has already exited makes this return empty at once, without
    // waiting out the limit.
    while (std::chrono::steady_clock::now() < end && !process_->hasExited()) {
        const std::string id = FindGameWindow();
        if (!id.empty())
            return id;
        std::this_thread::sleep_for(20ms);
    }
    return "";
}

std::string GameProcess::userFile(const std::string& name) const
{
    return dataHome_ + "/" + kUserFolder + name;
}

std::string GameProcess::output() const
{
    return ReadFile(outputFile_);
}

std::string GameProcess::log() const
{
    return ReadFile(userFile("log.txt"));
}

std::vector<std::string> GameProcess::logTexts() const
{
    std::istringstream in(log());
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            out.push_back(line.size() > 10 ? line.substr(10) : line);
    return out;
}

} // namespace testsupport
