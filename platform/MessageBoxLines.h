#pragma once
// The lines of a message box's text. The box is as wide as its widest line and breaks lines only
// where the text has a line break, so a long notice (one naming a file deep in the player's home)
// would reach past both edges of the screen; the box program breaks it to fit first.

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// How wide a piece of UTF-8 text is drawn, in pixels.
using TextWidth = std::function<int(std::string_view text)>;

// The text with line breaks put in so that no line is wider than the width: at spaces, and inside a
// word that alone is too wide (a long path) after its separators '/', and inside a part between two
// separators that is still too wide, between characters. The text's own line breaks stay; the spaces
// at a new break go. A width of 0 or less leaves the text as it is.
std::string BreakIntoLines(std::string_view text, int widest, const TextWidth& widthOf);

} // namespace platform
