#pragma once
// The game's ways that the story opens (hud/hints/StoryWays.h): the forward ways of the scene graph
// that have a transition but no base edge, each with the test its scene makes of the story when it
// enables the way's exit.

#include "hud/hints/StoryWays.h"

#include <span>

namespace Zuvo {

std::span<const StoryWay> StoryWayTable();

} // namespace Zuvo
