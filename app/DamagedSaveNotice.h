#pragma once
// A save of the player's that could not be read (a file cut short, one that fails its checksum or
// that the game may not read, a folder or a pipe at its name) is told to the player at once, in the
// box captioned "Warning", and logged: what was found, what the game did about it, and where the
// damaged file now lies, so that nothing of it is lost and the player knows why the game stands one
// save back, or why a player is gone from the list.

#include <string>

namespace Zuvo {

// Where a damaged file is kept in its own folder, as "users/damaged/" cannot take files, the text
// that tells where it is kept says why: "... kept as <kept> (<users/damaged/> cannot take files:
// <reason>)".

// "The last save could not be read: <path> <reason>. The save before it is restored; the damaged
// one is kept as <kept>."
void TellSaveRestored(const std::u16string& path, const std::string& reason, const std::u16string& keptAs);
// "A save could not be read: <path> <reason>, and there is no earlier save of it. That part of
// the game starts anew; the damaged one is kept as <kept>."
void TellSaveStartedAnew(const std::u16string& path, const std::string& reason, const std::u16string& keptAs);

// The same two where the folder would not let the damaged file be replaced: it stays at its name
// until the first save that can be written keeps it aside (in "users/damaged/", or beside itself
// where that cannot take files).
// "The last save could not be read: <path> <reason>. The game goes on from the save before it, which
// is written in its place once the folder takes files again; the damaged one is then kept in
// <folder>."
void TellSavePlayedFromBackup(const std::u16string& path, const std::string& reason);
// "A save could not be read: <path> <reason>, and there is no earlier save of it. That part of the
// game starts anew and is written in its place once the folder takes files again; the damaged one
// is then kept in <folder>."
void TellSaveStartedAnewInPlace(const std::u16string& path, const std::string& reason);

// A player's main save missing (a crash between two renames of an earlier version, a file deleted by
// hand) while its backup is sound:
// "The last save could not be found: <path> is missing. The save before it is restored."
void TellMissingSaveRestored(const std::u16string& path);
// The same where the folder would not let it be written: "... The game goes on from the save before
// it, which is written in its place once the folder takes files again."
void TellMissingSavePlayedFromBackup(const std::u16string& path);

// A save that the system does not let the game read, in a slot switched to: it is left where it is,
// and nothing is written over it. "A save cannot be read: <path> <reason>. It is left where it is,
// and the game goes on from the save before it (or: that part of the game starts anew) for this run
// only: nothing is written over it."
void TellUnreadableSaveLeft(const std::u16string& path, const std::string& reason, bool fromBackup);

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
    // The folder its files went to (resources/DamagedFiles.h).
    std::u16string keptIn;
};
// "The saves of the player "<name>" could not be read: <path> <reason>, and its backup <backup>
// <reason> (or: and there is no earlier save of it). The player is taken off the list of players;
// the files are kept in <folder>."
void TellPlayerSetAside(const PlayerSetAside& player);

} // namespace Zuvo
