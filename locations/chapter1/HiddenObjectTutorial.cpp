/*
 * Walks steps 8, 9 and 10 in order and shows the first the tutorial has not disabled, with empty
 * text.
 */
#include "locations/chapter1/HiddenObjectTutorial.h"

#include "hud/tutorial/Tutorial.h"

namespace Zuvo {
namespace {

constexpr int kHiddenObjectSteps[] = {8, 9, 10};

} // namespace

void ShowNextHiddenObjectTutorialStep()
{
    for (int step : kHiddenObjectSteps) {
        if (!Tutorial::IsStepDisabled(step)) {
            Tutorial::ShowStep(step, "");
            return;
        }
    }
}

} // namespace Zuvo
