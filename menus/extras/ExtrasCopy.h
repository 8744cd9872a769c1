#pragma once
// Copies of the extras (wallpapers, music tracks) into the player's own pictures or music folder,
// under the game's prefix, never over a file of the player's (platform/UserFileCopy.h).

#include <string>

namespace Zuvo {

enum class ExtrasFolder { Pictures, Music };

inline constexpr char16_t kExtrasFilePrefix[] = u"Quintarra_Lumbrisk_";

// The copy's path; empty when the source is not a file of the program folder, cannot be read, or
// the copy cannot be written.
std::u16string CopyExtraToUserFolder(const std::u16string& source, const std::u16string& fileName,
                                     ExtrasFolder folder);

} // namespace Zuvo
