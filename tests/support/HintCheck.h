#pragma once
// Where the hint on the screen leads, for `expect hint`: the ring that a hint's flight leaves where it
// lands (HINT_CIRCLE), or, for a hint that leads out of the scene, the walking arrow (HINT_ARROW) at
// the way out (a teleport, a close-up opener).

#include <string>

namespace Zuvo {
class BaseGameObj;
class ZuvoScene;
} // namespace Zuvo

namespace testsupport {

// Empty when the hint on the scene leads to the object: the walking arrow, while one is shown,
// stands on the object's screen rectangle (or within half an arrow of it, which it points into), or
// else the ring of the last flight that landed lies on it. Otherwise where the hint points: at the
// screen centre, the place a hint without a point of its own falls back to, elsewhere, on its way
// still, or nowhere.
std::string HintMisses(const Zuvo::ZuvoScene& scene, const Zuvo::BaseGameObj& object);

} // namespace testsupport
