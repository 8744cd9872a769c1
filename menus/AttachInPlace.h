#pragma once
// Attaching a menu's part to its window where the part already stands, so that it moves, fades
// and goes with the window.

namespace Zuvo {

class BaseGameObj;

// What of the parent's colour the part takes: all of it, only its alpha, or none (a part that
// keeps its own alpha, such as a light shown only under the pointer).
enum class FollowColour { All, AlphaOnly, None };

// Follows the parent's visibility and, as asked, its colour, and is removed with it.
void AttachInPlace(BaseGameObj* child, BaseGameObj* parent, FollowColour colour = FollowColour::All);

} // namespace Zuvo
