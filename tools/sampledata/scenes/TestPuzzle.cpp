// The test mini-game of the scene services, twice: "TEST-Puzzle" closes when it is solved,
// "TEST-PuzzleOpen" stays open. A press on the start zone starts it, a press on the solve zone
// solves it (tests/support/TestPuzzle.h).

#include "tools/sampledata/SampleScene.h"

namespace sampledata {
namespace {

std::vector<SceneObject> PuzzleObjects()
{
    return {
        {"Picture", "TEST_puzzle_f", 640, 384, 1280, 768, kPanelPlum, "layer=\"31\""},
        {"Picture", "TEST_start_f", 400, 300, 200, 120, kPanelGreen, "layer=\"6\""},
        {"CatcherClick", "TEST_start_c", 400, 300, 200, 120, 0, "layer=\"5\""},
        {"Picture", "TEST_solve_f", 880, 300, 200, 120, kPanelBlue, "layer=\"6\""},
        {"CatcherClick", "TEST_solve_c", 880, 300, 200, 120, 0, "layer=\"5\""},
    };
}

const SampleScene kPuzzle{"TEST-Puzzle", PuzzleObjects(), {{"TT_TEST_PUZZLE_RULES", "Start, then solve."}}, {}};
const SampleScene kPuzzleOpen{"TEST-PuzzleOpen", PuzzleObjects(), {}, {}};

const SampleTopicRegistration kPuzzleTopic(kSceneRank, "scene TEST-Puzzle", [](SampleTree& tree) {
    writeSampleScene(tree, kPuzzle);
    writeSampleScene(tree, kPuzzleOpen);
});

} // namespace
} // namespace sampledata
