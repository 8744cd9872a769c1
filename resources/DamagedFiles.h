#pragma once
// Files of the player's that the game cannot use (damaged saves, files of players set aside, of no
// listed player, records that do not read) are kept aside, never deleted: in "users/damaged/", at
// the place they had below "users/", under a name not yet taken. Where that folder cannot take them
// (a plain file or a link that leads nowhere at its name, a folder the system refuses), they are kept
// beside their own place as "<name>.damaged" instead, so that a folder of the player's never stops a
// player from being made, played or set aside.

#include <string>

namespace Zuvo {

// "users/damaged/" in the per-user folder.
std::u16string DamagedFolder();
// 0 while "users/damaged/" is a folder, or nothing stands at its name yet; else the system's error
// number of what stands there instead (ENOTDIR for a plain file, ENOENT for a link to nowhere).
int DamagedFolderRefusal();
// Where a file set aside now is kept: "users/damaged/", or the file's own folder where that folder
// refuses (DamagedFolderRefusal).
std::u16string SetAsideFolder(const std::u16string& path);

// Moves the file, or whatever else stands at the path, aside and logs it with the reason; a file
// on another file system than "users/damaged/" (a link leads there) is copied there and then
// deleted. keptUnder, when given, is the name it is kept and logged under in place of its own (a
// file renamed while its player was being removed). 0 once it is kept (keptAs, when given, tells
// where), else the system's error number, with the file where it was.
int MoveAside(const std::u16string& path, const char* reason, std::u16string* keptAs = nullptr,
              const std::u16string& keptUnder = {});
// Keeps a copy of the regular file aside, as MoveAside would keep the file, and logs it; the file
// stays where it is. False when no copy could be written.
bool CopyAside(const std::u16string& path, const char* reason, std::u16string& keptAs);

} // namespace Zuvo
