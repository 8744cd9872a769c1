// Runs one walkthrough script over the real game on the sample data and exits with 0 when every step
// passed; every script under tests/walkthroughs/ is a test of its own.
//
// Usage: run_walkthrough <script> <output folder> [<program folder>]
// The output folder receives the script's screenshots, on a failure the picture of that moment, and
// at the end the game's per-user folder (user/). A script that starts after another one starts on
// the per-user folder which that one left in its output folder, beside this one.

#include "tests/support/GameHarness.h"
#include "tests/support/TempDir.h"
#include "tests/support/UserFolderMount.h"
#include "tests/support/WalkthroughRunner.h"
#include "tests/support/WalkthroughScript.h"
#include "tests/support/TestPaths.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr unsigned kSeed = 1;
constexpr int kUsageError = 2;
// CTest's word for a walkthrough this machine cannot play (SKIP_RETURN_CODE).
constexpr int kSkipped = 77;

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: run_walkthrough <script> <output folder> [<program folder>]\n");
        return kUsageError;
    }
    // Absolute: the game makes its program folder the working folder, and `leave games of` finds the
    // scripts it names beside this one.
    const std::string script = std::filesystem::absolute(argv[1]).string();
    const std::string output = std::filesystem::absolute(argv[2]).string();
    const std::string program = argc == 4 ? argv[3] : testsupport::TestProgramDir();
    if (!std::filesystem::exists(script)) {
        std::fprintf(stderr, "%s: no such script\n", script.c_str());
        return kUsageError;
    }
    std::vector<testsupport::WalkthroughStep> steps;
    std::string error;
    if (!testsupport::ParseWalkthrough(testsupport::ReadFile(script), steps, error)) {
        std::fprintf(stderr, "%s: %s\n", script.c_str(), error.c_str());
        return kUsageError;
    }

    // Before any thread starts, so that the game's threads see the per-user folder as the script
    // makes it.
    if (testsupport::MountsUserFolder(steps) && !testsupport::EnterPrivateMountNamespace(error)) {
        std::fprintf(stderr, "%s: the per-user folder cannot be made unwritable here (%s); skipped\n", script.c_str(),
                     error.c_str());
        return kSkipped;
    }
    const auto start = std::chrono::steady_clock::now();
    // The per-user folder a game starts on: the one the earlier script left, or a fresh one.
    const auto userFolderFrom = [&](const testsupport::GameStart& game, std::string& folder) {
        folder = game.afterScript.empty() ? "" : testsupport::UserFolderLeftBy(game.afterScript, output);
        if (folder.empty() || std::filesystem::is_directory(folder))
            return std::string();
        return game.afterScript + " left no per-user folder in " + folder + ": run it first";
    };
    const testsupport::GameStart first = testsupport::StartOf(steps);
    std::string folder;
    if (const std::string missing = userFolderFrom(first, folder); !missing.empty()) {
        std::fprintf(stderr, "%s: %s\n", script.c_str(), missing.c_str());
        return 1;
    }
    auto harness = std::make_unique<testsupport::GameHarness>(program, kSeed, first.at, folder);
    if (!harness->StartError().empty()) {
        std::fprintf(stderr, "%s: %s\n", script.c_str(), harness->StartError().c_str());
        return 1;
    }
    std::printf("%s\n", script.c_str());
    testsupport::WalkthroughRunner runner(*harness, script, output);
    // `resume <script>` and `leave games of <script>`: one game at a time, so the one before goes first.
    runner.SetRestart([&](const testsupport::GameStart& game, std::string& restartError) -> testsupport::GameHarness& {
        std::string again;
        restartError = userFolderFrom(game, again);
        if (!restartError.empty())
            return *harness;
        harness.reset();
        harness = std::make_unique<testsupport::GameHarness>(program, kSeed, game.at, again);
        restartError = harness->StartError();
        return *harness;
    });
    std::string report;
    const bool passed = runner.Run(steps, report);
    if (!passed)
        std::fprintf(stderr, "walkthrough failed at %s", report.c_str());
    if (!runner.Finish(error)) {
        std::fprintf(stderr, "%s: %s\n", script.c_str(), error.c_str());
        return 1;
    }
    if (!passed)
        return 1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%zu steps passed in %.1f s\n", steps.size(), seconds);
    return 0;
}
