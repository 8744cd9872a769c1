// Checks that a chain of walkthroughs entered every scene the game registers by play, and exits with 0
// when it did: every registered key (the registration table and the program folder's scene folders)
// in some segment's list of the scenes its game entered, less the keys no player enters.
//
// Usage: check_scene_coverage <walkthroughs output folder> <program folder> <segment>...
// Each segment's list lies in its output folder below the first folder, as the walkthroughs leave it.

#include "tests/support/SceneCoverage.h"
#include "tests/support/WalkthroughRunner.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kUsageError = 2;

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: check_scene_coverage <walkthroughs output folder> <program folder> <segment>...\n");
        return kUsageError;
    }
    const std::filesystem::path outputs = argv[1];
    const std::vector<std::string> registered = testsupport::RegisteredSceneKeys(argv[2]);
    const std::vector<testsupport::SegmentList> segments =
        testsupport::ReadSegmentLists(outputs, {argv + 3, argv + argc}, &testsupport::EnteredScenesFile);
    const auto unplayable = testsupport::ScenesNoPlayerEnters();
    const std::vector<std::string> faults = testsupport::SceneCoverageFaults(registered, segments, unplayable);

    std::printf("%zu keys registered, %zu segments\n", registered.size(), segments.size());
    std::printf("entered by no player:\n");
    for (const testsupport::UnplayableScene& scene : unplayable)
        std::printf("  %s: %s\n", scene.key, scene.reason);
    if (faults.empty()) {
        std::printf("every other key was entered by play\n");
        return 0;
    }
    std::printf("%zu faults:\n", faults.size());
    for (const std::string& fault : faults)
        std::printf("  %s\n", fault.c_str());
    return 1;
}
