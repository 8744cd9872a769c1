#pragma once
// A save of the player's that could not be read (a file cut short, one that fails its checksum,
// a folder or a pipe at its name) is told to the player at once, in the box captioned "Warning",
// and logged: what was found, what the game did about it, and where the damaged file now lies, so
// that nothing of it is lost and the player knows why the game stands one save back.

#include <string>

namespace Zuvo {

// "The last save could not be read: <path> <reason>. The save before it is restored; the damaged
// one is kept as <kept>."
void TellSaveRestored(const std::u16string& path, const char* reason, const std::u16string& keptAs);
// "A save could not be read: <path> <reason>, and there is no earlier save of it. That part of
// the game starts anew; the damaged one is kept as <kept>."
void TellSaveStartedAnew(const std::u16string& path, const char* reason, const std::u16string& keptAs);

} // namespace Zuvo
