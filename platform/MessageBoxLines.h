#pragma once
// The lines of a message box's text. The box is as wide as its widest line and breaks lines only
// where the text has a line break, so a long notice (one naming a file deep in the player's home)
// would reach past both edges of the screen; the box program breaks it to fit first.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// How wide a piece of UTF-8 text is drawn, in pixels.
using TextWidth = std::function<int(std::string_view text)>;

// What stands where a part of a text was left out to fit the box (platform/MessageBoxShortening.h):
// ASCII, which the box shows in any locale, and never broken across lines.
inline constexpr std::string_view kLeftOutMark = "...";

// The pieces of the text between the separators, empty ones too: one more than the separators.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);

// The text with line breaks put in so that no line is wider than the width: at spaces, and inside a
// word that alone is too wide (a long path) after its separators '/', and inside a part between two
// separators that is still too wide, between characters (never inside kLeftOutMark). The text's own
// line breaks stay; the spaces at a new break go. A width of 0 or less leaves the text as it is.
std::string BreakIntoLines(std::string_view text, int widest, const TextWidth& widthOf);

} // namespace platform
