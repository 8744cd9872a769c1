#pragma once
// A player that the per-user folder does not let the game make or delete is told to the player at
// once, in the box captioned "Error", and logged: the file that stood in the way, what was to become
// of it and the system's reason; nothing of the players was changed.

#include "app/FileRefusal.h"

#include <string>

namespace Zuvo {

// "The player "<name>" cannot be deleted: <path> cannot be <action>: <reason>. Nothing is changed."
// (without ": <reason>" where none is known)
void TellPlayerNotDeleted(const std::u16string& name, const FileRefusal& refusal);
// "A new player cannot be made: <path>, which no listed player owns, cannot be <action>: <reason>.
// Nothing is changed."
void TellPlayerNotMade(const FileRefusal& refusal);

} // namespace Zuvo
