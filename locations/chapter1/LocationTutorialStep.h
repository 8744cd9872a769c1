#pragma once
// One tutorial step of a location as the location's hook draws it: the text, the object the step
// raises above its cover (a scene object, or an object of one close-up that must be open), where
// the text box stands and where its arrow points. The hooks of the locations keep a table of these
// and put a step up and take it down through LocationTutorialStepShow / LocationTutorialStepClose.

#include "hud/tutorial/TutorialStepPieces.h"

#include <vector>

namespace Zuvo {

class BaseGameObj;
class KeySceneBase;

struct LocationTutorialStep {
    int step;
    const char16_t* textKey;
    // "" for a step without a target.
    const char* targetId;
    // "" when the target is a scene object; else the close-up the target belongs to.
    const char* closeUpId;
    float boxX;
    float boxY;
    float pointX;
    float pointY;
};

// The step's row of the table; null for a step the table does not hold.
const LocationTutorialStep* FindLocationTutorialStep(const std::vector<LocationTutorialStep>& table, int step);
// The step's target now: the scene object, or the object of its close-up while that close-up is the
// open one; null otherwise.
BaseGameObj* LocationTutorialStepTarget(const KeySceneBase& scene, const LocationTutorialStep& step);
// The step's pieces in the scene's drawing layers: the cover on layer 1, an arrow from the text box
// to the point and the text box, the target raised to layer 0 above the cover; more arrows may be
// added to the layout.
TutorialStepLayout LocationTutorialStepLayout(const LocationTutorialStep& step);
// Puts the step up around its target.
void LocationTutorialStepShow(KeySceneBase& scene, const LocationTutorialStep& step, const TutorialStepLayout& layout,
                              TutorialStepPieces& pieces);
// Takes the step down; a target of a close-up that has gone meanwhile is left alone.
void LocationTutorialStepClose(const KeySceneBase& scene, const LocationTutorialStep& step, TutorialStepPieces& pieces,
                               float fadeSeconds);

} // namespace Zuvo
