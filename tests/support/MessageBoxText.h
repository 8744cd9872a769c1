#pragma once
// What a message box of the box program (platform/MessageBoxProgram.cpp) shows, read from its
// pixels: a text drawn as the box draws it, in the X core font set SDL's box asks for in a UTF-8
// locale, is looked for letter pixel by letter pixel among the window's. The fonts are bitmaps, so
// a text the box shows is found exactly, and a text cut short or drawn in other letters is not.

#include "tests/support/WindowCapture.h"

#include <string>
#include <vector>

namespace testsupport {

// Where a text stands in the window: the start of its baseline, and where its baseline ends.
struct TextSpot {
    int x = 0;
    int baseline = 0;
    int end = 0;
};

// Every spot of the window where the text stands, top to bottom and left to right within a line:
// each pixel of its letters in one colour, and no pixel of that colour between them. The font set
// is made on the display named. Nothing for a text that draws no pixel, or when the display or the
// font set cannot be had.
std::vector<TextSpot> FindBoxText(const std::string& display, const WindowPixels& box, const std::string& text);

// The first of the words that does not stand in the window after the one before it in reading
// order (further along its line or on a line below); empty when every word does.
std::string FirstWordNotRead(const std::string& display, const WindowPixels& box, const std::vector<std::string>& words);

} // namespace testsupport
