#pragma once
// What a window shows, read from the X server as another program would see it: the pixels the
// player is looking at, whatever way the game took to put them there.

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct WindowPixels {
    int width = 0;
    int height = 0;
    // One word per pixel, top row first, bytes red, green, blue, 255 from the lowest up.
    std::vector<uint32_t> pixels;
};

// The window of that decimal id on the display named (empty: the one in use, DISPLAY), its whole
// client area; no pixels when the display cannot be opened or the window not read.
WindowPixels CaptureWindow(const std::string& window, const std::string& display = "");

} // namespace testsupport
