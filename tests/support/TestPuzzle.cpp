#include "tests/support/TestPuzzle.h"

#include "hud/HintPanelBtn.h"
#include "objects/TextML.h"

namespace testsupport {

TestPuzzle::TestPuzzle(Zuvo::ZuvoAppBase* app, bool keepOpen) : MiniGameSceneBase(app, "TEST-Study", keepOpen)
{
    GetRulesText()->SetTextByKey(u"TT_TEST_PUZZLE_RULES");
    GetInfoButton()->SetId("MG_INFO_BUTTON");
}

void TestPuzzle::OnCatcherAction(const std::string& id, bool)
{
    if (id == "TEST_start_c" && GetGameState() != kPlaying)
        SetGameState(kPlaying);
    else if (id == "TEST_solve_c" && GetGameState() == kPlaying)
        SetGameState(kSolved);
}

void TestPuzzle::OnTick(double gameClock)
{
    MiniGameSceneBase::OnTick(gameClock);
    if (Zuvo::HintPanelBtn* button = GetHintButton())
        button->SetId("HINT_BUTTON");
}

} // namespace testsupport
