#pragma once
// Where the hint on the screen leads, for `expect hint`: the ring that a hint's flight leaves where it
// lands (HINT_CIRCLE), or, for a hint that leads out of the scene, the walking arrow (HINT_ARROW) at
// the way out (a teleport, a close-up opener). A hint leads to what a player's click at its place
// reaches.

#include <string>

namespace Zuvo {
class BaseGameObj;
class ZuvoScene;
} // namespace Zuvo

namespace testsupport {

// Empty when the hint on the scene leads to the object: a press at the walking arrow's centre, while
// one is shown, or else at the ring of the last flight that landed, reaches the object first, as the
// scene's mouse dispatch finds it (PressTarget.h); a way out that is shut, moved away or covered is
// not led to. Otherwise where the hint points: at the screen centre, the place a hint without a
// point of its own falls back to, at what a press there reaches instead, on its way still, or
// nowhere.
std::string HintMisses(const Zuvo::ZuvoScene& scene, const Zuvo::BaseGameObj& object);

} // namespace testsupport
