#pragma once
// Which object a press at a point of the screen reaches, as the scene's own mouse dispatch finds it:
// the topmost of the objects it would hand the press to. Steps that aim at a point rather than at an
// object's centre (a click on a piece beside its centre, the place a hint shows) name the object the
// point must reach.

#include <string>

namespace Zuvo {
class BaseGameObj;
class ZuvoScene;
} // namespace Zuvo

namespace testsupport {

// Empty when the topmost object a press at the screen point (game pixels) reaches is the object;
// otherwise what the press reaches there instead.
std::string PressMisses(const Zuvo::ZuvoScene& scene, int x, int y, const Zuvo::BaseGameObj& object);

} // namespace testsupport
