#pragma once
// The record a location keeps of the states its mini-game has been seen in: one scene bool per state
// ("<game>_log_GAME_NOT_STARTED", "_IN_PROCESS", "_WIN_NOT_COMPLETE_WITHOUT_INVENTORY",
// "_WIN_NOT_COMPLETE_WITH_INVENTORY", "_WIN"), each set once per save slot by the first load of the
// location that sees the game in that state. A win is taken over only on that first load.

#include <string>

namespace Zuvo {

// Reads the game's state (the global "<game>_GAME_STATE", 2 when absent) and logs it under the
// current scene; true only when this call logged the win for the first time.
bool LogMiniGameState(const std::u16string& game);
// Whether the game is won and the current scene has not logged the win yet: the next
// LogMiniGameState takes it over.
bool IsWinToLog(const std::u16string& game);

} // namespace Zuvo
