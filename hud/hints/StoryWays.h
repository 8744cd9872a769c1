#pragma once
// The ways of the scene graph that the story opens (a door unlocked, a game won, a guard gone), each
// with the test of the saved story that says whether the player can take it now. The scene that
// holds a way opens and shuts it while it is built and played, but the player reaches other scenes
// without passing through it (a mini-game that leaves by a way of its own, the map, a saved game
// loaded): so before the hint or the map searches the graph, every way is set as the story has it,
// but for the ways out of the scene the player stands in, which that scene holds as they are now.

#include <span>
#include <string>

namespace Zuvo {

struct StoryWay {
    const char16_t* from;
    const char16_t* to;
    // Reads the story as the scene "from" does: its own keys through the scene accessors.
    bool (*open)();
};

// Not owned. The application hands the game's table over; without one (the hint system's tests
// alone) no way is set from the story.
void SetStoryWays(std::span<const StoryWay> ways);
// Every way of the table that leaves another scene than the current one, open or shut as the story
// has it.
void HoldStoryWays(const std::u16string& currentScene);

} // namespace Zuvo
