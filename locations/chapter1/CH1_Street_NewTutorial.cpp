// The street's side of the game's first tutorial: the question whether the player wants it, the
// order in which its steps open, and the street's operations that close them.

#include "locations/chapter1/CH1_Street_New.h"

#include "app/ProfileVariables.h"
#include "hud/HoMsg.h"
#include "hud/tutorial/Tutorial.h"
#include "locations/chapter1/CH1_Street_NewKeys.h"
#include "menus/dialogs/YesNoDlg.h"
#include "objects/BaseGameObj.h"

namespace Zuvo {
namespace {

constexpr int kQuestionGui = 1;
constexpr int kTeleportStep = 5;
// Steps in the order they are offered, and the close-up each one waits for ("" none).
struct StepTurn {
    int step;
    const char* closeUpId;
};
constexpr StepTurn kTurns[] = {
    {0, ""}, {1, ""}, {2, CH1_Street_New::kHandCloseUp}, {6, ""}, {3, CH1_Street_New::kDoorCloseUp},
    {4, CH1_Street_New::kDoorCloseUp}, {5, ""},
};
// Where the hint arrow goes while the tutorial wants the pin toggle: off the screen.
constexpr float kOffScreenX = 1000.0f;
constexpr float kOffScreenY = 2000.0f;

} // namespace

void CH1_Street_New::AdvanceTutorial()
{
    using namespace street;
    if (!GetSceneBool(kQuestionAnswered, false)) {
        new YesNoDlg(this, kQuestionGui, kQuestionDialog, this, u"TT_TUTORIAL_DLG_CAPTION", u"TT_TUTORIAL_QUERY_DLG_TEXT",
                     u"TT_YES", u"TT_NO");
        return;
    }
    for (const StepTurn& turn : kTurns) {
        if (Tutorial::IsStepDisabled(turn.step))
            continue;
        if (*turn.closeUpId && GetOpenCloseUpId() != turn.closeUpId)
            return;
        Tutorial::ShowStep(turn.step, "");
        return;
    }
}

void CH1_Street_New::OnYesNoAnswered(int dialogId, bool yes)
{
    using namespace street;
    if (dialogId != kQuestionDialog)
        return;
    SetSceneBool(kQuestionAnswered, true);
    if (!yes)
        Tutorial::SkipAll();
    AdvanceTutorial();
}

void CH1_Street_New::OnItemPresented(std::u16string key)
{
    if (key == kHouseKey)
        AdvanceTutorial();
}

void CH1_Street_New::OnItemAdded(std::u16string key)
{
    if (key == kHouseKey)
        AdvanceTutorial();
}

void CH1_Street_New::MouseDown(int mx, int my, int button, int clickCount)
{
    KeySceneBase::MouseDown(mx, my, button, clickCount);
    const BaseGameObj* teleport = FindObject("CATHCER_TELEPORT_VALERY_HAUSE");
    if (teleport && teleport->layer == 0)
        Tutorial::CloseStep(kTeleportStep);
}

bool CH1_Street_New::OnHintButton(bool& fly, float point[2])
{
    const bool result = KeySceneBase::OnHintButton(fly, point);
    if (!tutorialInventoryStepActive_)
        return result;
    ShowRemark(u"BB_C1_STREET_NEW_I_NEED_PASS_THE_TUTORIAL", 0.0f);
    point[0] = kOffScreenX;
    point[1] = kOffScreenY;
    return false;
}

} // namespace Zuvo
