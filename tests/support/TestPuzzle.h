#pragma once
// The test mini-game of the sample data: pressing "TEST_start_c" starts it (state 0), pressing
// "TEST_solve_c" while it runs solves it (state 1). The rules text is "TT_TEST_PUZZLE_RULES".
// "TEST-PuzzleOpen" is the same game kept open after it is solved. Both return to "TEST-Study".
// Test code only.

#include "scene/MiniGameSceneBase.h"

namespace testsupport {

class TestPuzzle : public Zuvo::MiniGameSceneBase {
public:
    TestPuzzle(Zuvo::ZuvoAppBase* app, bool keepOpen);
    // The scene manager's factories.
    static Zuvo::HoGameScene* Create(Zuvo::ZuvoAppBase* app) { return new TestPuzzle(app, false); }
    static Zuvo::HoGameScene* CreateKeptOpen(Zuvo::ZuvoAppBase* app) { return new TestPuzzle(app, true); }

    void OnCatcherAction(const std::string& id, bool success) override;
};

} // namespace testsupport
