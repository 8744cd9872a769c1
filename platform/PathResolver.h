#pragma once
// Maps the game's Windows-style paths onto the real files of a case-sensitive file system.
// Every file the program opens goes through ResolvePath first.

#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

// Separators become '/', runs of them collapse, and where the exact name is absent each path
// component is matched against its folder without regard to ASCII case. Components that exist in
// no case are kept as written, so a path to a file still to be created resolves too.
std::string ResolvePath(std::string_view path);

// Forgets cached lookups and folder listings.
void ClearPathCache();

// The folder holding this (resolved) path has gained or lost an entry: its listing is read again at
// the next lookup. Every place the program makes, renames or removes files says so; a change made
// by anyone else is seen by the folder's modification time.
void NoteFolderChanged(std::string_view resolvedPath);

// fopen through the resolver.
FILE* OpenFile(std::string_view path, const char* mode);

// Wide (UTF-16) paths become UTF-8 for the file system and back.
std::string PathFromWide(std::u16string_view path);
std::u16string WideFromPath(std::string_view path);

} // namespace platform
