#pragma once
// What the game and the program that draws its message boxes (platform/MessageBoxProgram.cpp, built
// beside the game) agree on: the program's name, its exit codes, and the line on standard error that
// tells the text of a box that was not shown, so that it still reaches a person who started the
// program from a terminal.

#include <string>

namespace platform::messageboxprogram {

// In the folder of the program that shows boxes; the build names its target so.
inline constexpr char kName[] = "show-message-box";

// The player closed the box.
inline constexpr int kClosedByThePlayer = 0;
// No box could be shown; the program wrote the unshown box's line.
inline constexpr int kNotShown = 1;
// Not started with a caption and a text.
inline constexpr int kUsage = 2;

inline std::string UnshownLine(const std::string& caption, const std::string& text, const std::string& reason)
{
    return caption + ": " + text + " (no message box could be shown: " + reason + ")";
}

} // namespace platform::messageboxprogram
