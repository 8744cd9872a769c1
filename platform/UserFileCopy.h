#pragma once
// Copies the game's files into the user's own folders (pictures, music, documents) without ever
// replacing a file of the user's: a file already there with the same content counts as the copy,
// a different one keeps its name and the copy takes the first free "name (2).ext", "name (3).ext"
// and so on. A copy appears whole under its name or not at all.

#include <string>
#include <string_view>

namespace platform {

// The path of the copy (or of the same file already there); empty when the source cannot be read,
// the name is not a plain file name (empty, ".", "..", or holding a "/"), the folder cannot be
// made, or the copy cannot be written.
std::string CopyIntoUserFolder(std::string_view from, std::string_view folder, std::string_view name);

// "name.ext" as "name (n).ext"; a name without an extension gets the number at its end.
std::string NumberedFileName(std::string_view name, int number);

} // namespace platform
