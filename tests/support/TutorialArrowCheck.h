#pragma once
// Where the open tutorial step's arrows point, for `expect tutorial-arrow`: the target point of each
// arrow on the screen (its tip stops its tip offset short of it), where the step's target must be
// what the player sees.

#include <string>

namespace Zuvo {
class BaseGameObj;
} // namespace Zuvo

namespace testsupport {

class GameHarness;

// Empty when an arrow of the tutorial on the screen points at the object: the object is a picture
// seen at the arrow's target point (OnScreenCheck::SeenAt). Otherwise where each arrow points and
// why the object is not seen there, or that no arrow is shown.
std::string TutorialArrowMisses(GameHarness& harness, Zuvo::BaseGameObj& object);

} // namespace testsupport
