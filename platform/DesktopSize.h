#pragma once
// The size of the primary display's desktop in pixels, asked before any window exists.

namespace platform {

struct DesktopSize {
    int width;
    int height;
};

// The desktop of the first display; 1024 x 768 when no display can be asked (headless runs).
DesktopSize QueryDesktopSize();

} // namespace platform
