#pragma once
// The size of the primary display's desktop in pixels, asked before any window exists.

namespace platform {

struct DesktopSize {
    int width;
    int height;
};

// The desktop of the first display; 1024 x 768 when no display can be asked (headless runs). The
// display stays open for the window made next; EndDisplaySession lets it go.
DesktopSize QueryDesktopSize();

} // namespace platform
