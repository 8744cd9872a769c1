#pragma once
// What the screen checks of the walkthroughs share: the shown objects of a scene in the order it
// draws them, leaving objects out of the drawing for a while, and naming the objects at a place.

#include "gfx/Rect.h"

#include <string>
#include <vector>

namespace Zuvo {
class BaseGameObj;
class ZuvoScene;
} // namespace Zuvo

namespace testsupport {

// The shown objects of the scene in the order it draws them: the drawing layers from the back (the
// highest number) to the front, the heads-up layer, then the GUI layers from 1 up to the active ones.
std::vector<Zuvo::BaseGameObj*> DrawingOrder(const Zuvo::ZuvoScene& scene);
// The objects of the object's scene drawn after it, and those drawn before it.
std::vector<Zuvo::BaseGameObj*> DrawnAbove(const Zuvo::BaseGameObj& object);
std::vector<Zuvo::BaseGameObj*> DrawnBelow(const Zuvo::BaseGameObj& object);

// The object's screen rectangle cut to the screen; empty when none of it is on the screen.
Zuvo::Rect ScreenRectOf(const Zuvo::BaseGameObj& object);
// Where the object's pixels may lie: a text may lay its lines out past its box, so the whole screen;
// anything else draws inside its screen rectangle.
Zuvo::Rect DrawingArea(const Zuvo::BaseGameObj& object);
// The ids of the shown objects whose screen rectangles hold the rectangle's centre, topmost first.
std::string IdsOver(const std::vector<Zuvo::BaseGameObj*>& objects, const Zuvo::Rect& rect);

// Objects left out of the drawing while it lives; no game time passes meanwhile.
class LeftOut {
public:
    explicit LeftOut(std::vector<Zuvo::BaseGameObj*> objects);
    ~LeftOut();
    LeftOut(const LeftOut&) = delete;
    LeftOut& operator=(const LeftOut&) = delete;

private:
    std::vector<Zuvo::BaseGameObj*> objects_;
};

} // namespace testsupport
