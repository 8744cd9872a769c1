#pragma once
// A player that the per-user folder does not let the game make or delete is told to the player at
// once, in the box captioned "Error", and logged: the file that stood in the way, what was to become
// of it and the system's reason; nothing of the players was changed. So is a file of a deleted
// player that would not go and was kept aside instead, in the box captioned "Warning".

#include "app/FileRefusal.h"

#include <string>

namespace Zuvo {

// "The player "<name>" cannot be deleted: <path> cannot be <action>: <reason>. Nothing is changed."
// (without ": <reason>" where none is known)
void TellPlayerNotDeleted(const std::u16string& name, const FileRefusal& refusal);
// "A new player cannot be made: <path>, which no listed player owns, cannot be <action>: <reason>.
// Nothing is changed."
void TellPlayerNotMade(const FileRefusal& refusal);
// A deletion that could be neither finished nor undone holds the players' numbers: "A player's
// deletion can be neither finished nor undone: <path> cannot be <action>: <reason>. No player can be
// made or deleted until it can; the game tries again at its next start."
void TellRemovalPending(const FileRefusal& refusal);
// A player's main save missing whose number the folder does not let close: "The players after <path>
// cannot be listed: that save is missing, and its number cannot be closed, as <file> cannot be
// <action>: <reason>. They are listed once it can be."
void TellPlayersAfterGapNotListed(const std::u16string& missing, const FileRefusal& refusal);
// "A player's deletion is finished, but <path> could not be deleted: <reason>. It is kept as <kept>."
void TellRemovedPlayersFileKept(const FileRefusal& refusal, const std::u16string& keptAs);

} // namespace Zuvo
