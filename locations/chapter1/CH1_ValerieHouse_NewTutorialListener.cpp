/*
 * Draws and removes the hall's one tutorial step, the map step, using a table with a single row.
 * While a step is shown the hint button takes no clicks, and the row's layout is drawn with its
 * first arrow stopping 50 units short of its target. When the step closes, the hint button takes
 * clicks again, the step is disabled so it is not offered again, and its pieces are taken down.
 */
#include "locations/chapter1/CH1_ValerieHouse_NewTutorialListener.h"

#include "hud/hints/HintPanelBtn.h"
#include "locations/chapter1/LocationTutorialStep.h"

namespace Zuvo {
namespace {

// The arrow stops short of the map button.
constexpr float kMapArrowDistance = 50.0f;

const std::vector<LocationTutorialStep>& ValerieHouseTutorialSteps()
{
    static const std::vector<LocationTutorialStep> steps = {
        {CH1_ValerieHouse_New::kMapTutorialStep, u"TT_TUTORIAL_MAP_MAP", "", "", 640.0f, 384.0f, 326.0f, 650.0f},
    };
    return steps;
}

} // namespace

CH1_ValerieHouse_New::TutorialListener::TutorialListener(CH1_ValerieHouse_New* owner)
    : TutorialListenerObj(owner), owner_(owner)
{
}

void CH1_ValerieHouse_New::TutorialListener::OnStepShown(int step, std::string)
{
    if (HintPanelBtn* hint = owner_->GetHintButton())
        hint->EnableMouse(false);
    const LocationTutorialStep* row = FindLocationTutorialStep(ValerieHouseTutorialSteps(), step);
    if (!row)
        return;
    TutorialStepLayout layout = LocationTutorialStepLayout(*row);
    layout.arrows.front().tipOffset = kMapArrowDistance;
    LocationTutorialStepShow(*owner_, *row, layout, pieces_);
}

void CH1_ValerieHouse_New::TutorialListener::OnStepClosed(int step)
{
    if (HintPanelBtn* hint = owner_->GetHintButton())
        hint->EnableMouse(true);
    const LocationTutorialStep* row = FindLocationTutorialStep(ValerieHouseTutorialSteps(), step);
    if (!row)
        return;
    // Only steps found in the table are disabled and removed; any other step just gives the hint
    // button back.
    Tutorial::DisableStep(step);
    LocationTutorialStepClose(*owner_, *row, pieces_, 0.0f);
}

} // namespace Zuvo
