#pragma once
// A save of the player's that could not be read (a file cut short, one that fails its checksum or
// that the game may not read, a folder or a pipe at its name) is told to the player at once, in the
// box captioned "Warning", and logged: what was found, what the game did about it, and where the
// damaged file now lies, so that nothing of it is lost and the player knows why the game stands one
// save back, or why a player is gone from the list.

#include <string>

namespace Zuvo {

// "The last save could not be read: <path> <reason>. The save before it is restored; the damaged
// one is kept as <kept>."
void TellSaveRestored(const std::u16string& path, const std::string& reason, const std::u16string& keptAs);
// "A save could not be read: <path> <reason>, and there is no earlier save of it. That part of
// the game starts anew; the damaged one is kept as <kept>."
void TellSaveStartedAnew(const std::u16string& path, const std::string& reason, const std::u16string& keptAs);

// The same two where the folder would not let the damaged file be replaced: it stays at its name
// until the first save that can be written keeps it in "users/damaged/".
// "The last save could not be read: <path> <reason>. The game goes on from the save before it, which
// is written in its place once the folder takes files again; the damaged one is then kept in
// <folder>."
void TellSavePlayedFromBackup(const std::u16string& path, const std::string& reason);
// "A save could not be read: <path> <reason>, and there is no earlier save of it. That part of the
// game starts anew and is written in its place once the folder takes files again; the damaged one
// is then kept in <folder>."
void TellSaveStartedAnewInPlace(const std::u16string& path, const std::string& reason);

// A player chosen whose main save does not read: "The saves of the player "<name>" (or: of a player)
// could not be read: <path> <reason>. The player is not chosen; nothing is changed."
void TellPlayerNotChosen(const std::u16string& name, const std::u16string& path, const std::string& reason);

// A player taken off the list whole: neither its main save nor the backup of it could be read.
struct PlayerSetAside {
    // Empty when neither file gives it.
    std::u16string name;
    std::u16string path;
    std::string reason;
    std::u16string backup;
    // Empty when there is no backup.
    std::string backupReason;
    // The folder its files went to.
    std::u16string keptIn;
};
// "The saves of the player "<name>" could not be read: <path> <reason>, and its backup <backup>
// <reason> (or: and there is no earlier save of it). The player is taken off the list of players;
// the files are kept in <folder>."
void TellPlayerSetAside(const PlayerSetAside& player);

} // namespace Zuvo
