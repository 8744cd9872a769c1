// Checks that the sweeps leave every game that the story chain left the player standing in unwon, and
// exits with 0 when they do: each segment whose run kept such a game (GamesLeftOpen.h) is named by a
// `leave games of <segment>` step of some script in the scripts folder.
//
// Usage: check_games_swept <walkthroughs output folder> <scripts folder> <segment>...
// Each segment's list lies in its output folder below the first folder, as the walkthroughs leave it.

#include "tests/support/GamesLeftOpen.h"
#include "tests/support/TempDir.h"
#include "tests/support/WalkthroughRunner.h"
#include "tests/support/WalkthroughScript.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kUsageError = 2;

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: check_games_swept <walkthroughs output folder> <scripts folder> <segment>...\n");
        return kUsageError;
    }
    const std::filesystem::path outputs = argv[1];
    std::set<std::string> swept;
    for (const auto& entry : std::filesystem::directory_iterator(argv[2])) {
        if (entry.path().extension() != ".walk")
            continue;
        std::vector<testsupport::WalkthroughStep> steps;
        std::string error;
        if (!testsupport::ParseWalkthrough(testsupport::ReadFile(entry.path().string()), steps, error)) {
            std::fprintf(stderr, "%s: %s\n", entry.path().c_str(), error.c_str());
            return kUsageError;
        }
        for (const std::string& script : testsupport::LeavesGamesOf(steps))
            swept.insert(script);
    }
    const std::vector<testsupport::SegmentList> segments =
        testsupport::ReadSegmentLists(outputs, {argv + 3, argv + argc}, &testsupport::GamesLeftOpenFile);
    const size_t sweptSegments = std::count_if(segments.begin(), segments.end(), [&](const testsupport::SegmentList& segment) {
        return swept.count(segment.name) > 0;
    });
    const std::vector<std::string> faults = testsupport::UnsweptOpenGames(segments, swept);
    std::printf("%zu segments, %zu of them swept\n", segments.size(), sweptSegments);
    if (faults.empty()) {
        std::printf("every segment that left a game open is swept\n");
        return 0;
    }
    std::printf("%zu faults:\n", faults.size());
    for (const std::string& fault : faults)
        std::printf("  %s\n", fault.c_str());
    return 1;
}
