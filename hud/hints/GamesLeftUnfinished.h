#pragma once
// Whether a game that the story must win (a mini-game or a hidden-object scene) was begun and left
// before it was won, however the player left it. The objectives that lead back into such a game are
// open only then. The game keeps its state in its own keys, which the scene code reads; the
// application hands that test over, as it hands over the story ways (StoryWays.h), so that the hint
// system knows no game class.

#include <string>

namespace Zuvo {

using GameLeftUnfinishedTest = bool (*)(const std::u16string& game);

// Without a test (the hint system's tests alone) no game counts as left unfinished.
void SetGameLeftUnfinishedTest(GameLeftUnfinishedTest test);
bool IsGameLeftUnfinished(const std::u16string& game);

} // namespace Zuvo
