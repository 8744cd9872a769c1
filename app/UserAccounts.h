#pragma once
// The players of one installation: numbered users, each with one profile file per save slot. Counts
// and names the users, adds, selects and deletes them, remembers the last one in the settings
// ("LastUserId", in the application's settings; without an application or settings it reads as -1
// and is not written), resets a user's game, checks every user's main file at start-up, and switches
// the save slot. The files themselves are kept by Profile.

#include <functional>
#include <string>

namespace Zuvo {

// The user the application treats as current; -1 for none.
extern int CurrentUserIndex;

// Users are numbered from 0 without gaps: the count ends at the first index without a main file
// (or values held in its place, Profile::UnwrittenValues). The start closes a gap that a crash or a
// hand left (ValidateUserProfiles), so that no player after it drops off the list.
int GetUserCount();
// The user's main (slot 0) file, whatever the current slot.
std::u16string GetUserFilePath(int user);
// One string entry straight from a profile file, without loading it (from the values held in its
// place when it could not be written); false when the file cannot be read or has no such entry
// (the value is then untouched).
bool ReadProfileFileString(const std::u16string& path, const std::u16string& key, std::u16string& value);
bool ReadUserNameFromFile(const std::u16string& path, std::u16string& name);
// The name a user is known by, from its main file or, where that does not read (a save the game may
// not read, a damaged one), its backup; empty when neither gives one.
std::u16string ReadUserName(int user);
std::u16string GetCurrentUserName();

// Creates the next user with the name and makes it current. Files left at its number by no listed
// user are set aside first, so that the new player starts with none of them (where "users/damaged/"
// cannot take them, beside their place). A folder that takes no file does not stop it: the player
// is held for the run until a save is written. False, told to the player, while a removal cut short
// can be neither finished nor undone, or when those files cannot be moved at all (nothing is
// changed then).
bool AddUser(const std::u16string& name);
// Saves the current user (held for the run when that fails) and loads this one in slot 0. False,
// with nothing changed, when the user has no file, or its main file does not read (told to the
// player): the user chosen before stays, with its values and name.
bool SelectUser(int user);
// Deletes the current user's files and backups and moves every later user down by one. A crash
// at any moment leaves the old or the new set of users, once the next start has finished what was
// cut short (ValidateUserProfiles). A deletion that a folder or a file would refuse at any step, or
// that a file refuses part way, is told to the player with the file and the reason, and changes
// nothing (what was done is undone): the user stays current and plays on.
bool DeleteCurrentUser();
// Clears the current user's state for a new game, keeping "KGC_UserId", and saves.
bool ResetCurrentProfile();
// The start-up check of every user's main file, once a removal of a user that was cut short has
// been carried to its end or undone. A main file missing below a later player's (or beside its own
// sound backup) is restored from its backup, or, with none, its number closed, told. A damaged file
// (cut short, failing its checksum, a folder or a pipe at its name, which is never opened) is kept
// aside and its backup takes its place, and the player is told (where the folder does not let it,
// the backup's values are held in its place, SelectSaveSlot); a user whose file stays damaged
// without a sound backup is set aside whole (logged) and the later users move down. A file the
// game may not read is no damaged one: it is left where it is. A sound backup is never set aside.
// "LastUserId" follows the player played last to its new number. True when a user was set aside.
bool ValidateUserProfiles();
// Selects the user named by "LastUserId" (the last user when that is out of range or -1); where its
// main save does not read (told), the last listed user that reads. False only where none does.
bool SelectStartupUser();
// Saves the current slot (held for the run when that fails), then loads the slot (clamped to 0..4).
// A missing slot starts empty and is saved, or held; a damaged one is kept aside and taken from its
// backup, or, without a sound backup, started empty; either way the player is told. Where the folder
// keeps the damaged file at its name, the backup's values (or the empty slot) are held in its place
// until a save can be written there. One the game may not read is left where it is, told, and
// played from its backup (or empty) for the run, never written over. False without a current user.
bool SelectSaveSlot(int slot);

// Runs the work with the slot current, then makes the slot that was current before current again;
// false, with nothing run, when the slot could not be made current.
bool InSaveSlot(int slot, const std::function<void()>& work);

} // namespace Zuvo
