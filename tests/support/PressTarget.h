#pragma once
// Which object a press at a point of the screen reaches, as the scene's own mouse dispatch finds it:
// the topmost of the objects it would hand the press to. Steps that aim at a point rather than at an
// object's centre (a click on a piece beside its centre, the place a hint shows) name the object the
// point must reach; a step that aims at an object must not have its press taken by a window.

#include <string>

namespace Zuvo {
class BaseGameObj;
class ZuvoScene;
} // namespace Zuvo

namespace testsupport {

// Empty when the topmost object a press at the screen point (game pixels) reaches is the object;
// otherwise what the press reaches there instead.
std::string PressMisses(const Zuvo::ZuvoScene& scene, int x, int y, const Zuvo::BaseGameObj& object);

// Empty unless a window holds the input (the scene's top active GUI layer takes every press: a new
// item's window, a smell caught, a list complete, a monologue) and a part of it takes the press at the
// screen point that was meant for an object outside it: then what takes it. A press goes to the
// object when the object lies in the window's layer, or the topmost object taking the press is the
// object, hands its presses to it (its mouse listener) or hangs on it; a press that nothing takes is
// lost whatever it aims at.
std::string WindowTakesPress(const Zuvo::ZuvoScene& scene, int x, int y, const Zuvo::BaseGameObj& object);

} // namespace testsupport
