/*
 * Shows and closes the craft quarter's tutorial steps from a one-row table, and ignores any step
 * number missing from it. When a step is shown, the hint button stops taking clicks and the row's
 * pieces are drawn into pieces_. When it closes, the button takes clicks again, those pieces are
 * taken down, and the step is disabled so it is not offered again.
 */
#include "locations/chapter1/CH1_CraftQuarterNewTutorialListener.h"

#include "hud/hints/HintPanelBtn.h"
#include "hud/tutorial/Tutorial.h"
#include "locations/chapter1/LocationTutorialStep.h"

namespace Zuvo {
namespace {

const std::vector<LocationTutorialStep>& CraftQuarterTutorialSteps()
{
    static const std::vector<LocationTutorialStep> steps = {
        {CH1_CraftQuarterNew::kVanTutorialStep, u"TT_TUTORIAL_HIDDEN_SHOW", "CATHCER_HO", "", 416.94f, 300.0f,
         788.382f, 416.863f},
    };
    return steps;
}

} // namespace

CH1_CraftQuarterNew::TutorialListener::TutorialListener(CH1_CraftQuarterNew* owner)
    : TutorialListenerObj(owner), owner_(owner)
{
}

void CH1_CraftQuarterNew::TutorialListener::OnStepShown(int step, std::string)
{
    const LocationTutorialStep* row = FindLocationTutorialStep(CraftQuarterTutorialSteps(), step);
    if (!row)
        return;
    if (HintPanelBtn* hint = owner_->GetHintButton())
        hint->EnableMouse(false);
    LocationTutorialStepShow(*owner_, *row, LocationTutorialStepLayout(*row), pieces_);
}

void CH1_CraftQuarterNew::TutorialListener::OnStepClosed(int step)
{
    const LocationTutorialStep* row = FindLocationTutorialStep(CraftQuarterTutorialSteps(), step);
    if (!row)
        return;
    if (HintPanelBtn* hint = owner_->GetHintButton())
        hint->EnableMouse(true);
    LocationTutorialStepClose(*owner_, *row, pieces_, 0.0f);
    // ShowVanTutorialStep checks IsStepDisabled, so disabling the step here keeps the van step
    // from being shown a second time.
    Tutorial::DisableStep(step);
}

} // namespace Zuvo
