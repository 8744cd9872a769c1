#pragma once
// Changes what an X window shows behind its program's back, as another client's drawing or window
// would: for checks that a present brings over what it must and leaves the rest.

#include "tests/support/WindowPicture.h"

#include <string>

namespace testsupport {

// Fills a rectangle of the window of the title (window pixels, rows from the top) on the server.
bool PaintWindowNamed(const std::string& title, int x, int y, int width, int height, Rgb colour);
// Puts a window of the colour over the whole window of the title and takes it away again, so that
// the window is uncovered and told so.
bool CoverWindowNamed(const std::string& title, Rgb colour);

} // namespace testsupport
