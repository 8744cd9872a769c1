/*
 * A mini-game without a puzzle. The start catcher moves any state but playing to playing, the
 * solve catcher moves a playing game to solved, and other ids are ignored.
 */
#include "tests/support/TestPuzzle.h"

#include "objects/TextML.h"

namespace testsupport {

TestPuzzle::TestPuzzle(Zuvo::ZuvoAppBase* app, bool keepOpen) : MiniGameSceneBase(app, "TEST-Study", keepOpen)
{
    GetRulesText()->SetTextByKey(u"TT_TEST_PUZZLE_RULES");
}

void TestPuzzle::OnCatcherAction(const std::string& id, bool)
{
    if (id == "TEST_start_c" && GetGameState() != kPlaying)
        SetGameState(kPlaying);
    else if (id == "TEST_solve_c" && GetGameState() == kPlaying)
        SetGameState(kSolved);
}

} // namespace testsupport
