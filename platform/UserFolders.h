#pragma once
// The folders the desktop keeps for the current user, found the freedesktop way: the data folder
// from XDG_DATA_HOME, the documents and desktop folders from the user-dirs file. Every result is a
// UTF-8 path without a trailing separator, empty when the home folder is unknown.

#include <string>

namespace platform {

// $HOME when it is an absolute path, else the home folder of the user database.
std::string HomeFolder();
// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
std::string DataHomeFolder();
// $XDG_CACHE_HOME when it is an absolute path, else ~/.cache.
std::string CacheHomeFolder();
// XDG_DOCUMENTS_DIR of the user-dirs file, else ~/Documents.
std::string DocumentsFolder();
// XDG_DESKTOP_DIR of the user-dirs file, else ~/Desktop.
std::string DesktopFolder();
// XDG_PICTURES_DIR and XDG_MUSIC_DIR of the user-dirs file, else the home folder itself (as the
// desktop's own look-up does for a folder the file does not name).
std::string PicturesFolder();
std::string MusicFolder();
// Where the system keeps its fonts.
std::string FontsFolder();

} // namespace platform
