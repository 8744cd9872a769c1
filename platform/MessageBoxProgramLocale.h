#pragma once
// The locale the box program draws in. SDL's box takes the locale that the environment names and
// draws its UTF-8 text through the X library, which turns it into the character sets of that
// locale's font set and stops at the first character they lack: in the C locale (no LANG, LC_ALL
// or LC_CTYPE set) at the first one beyond ASCII, a player's name with an accent or a home folder
// in another script. The game's texts are UTF-8 whatever the player's locale. Part of the box
// program alone.

namespace platform::messageboxprogram {

// Where the character type the environment names is not UTF-8 (or not one the X library draws),
// names a UTF-8 locale that both the C library and the X library of this machine take in LC_ALL of
// this process's environment, before SDL or the box's font reads it. Where the machine has none,
// the environment stays as it was.
void NameAUtf8Locale();

} // namespace platform::messageboxprogram
