#pragma once
// The colours and rectangles the Ogg movie writer paints with.

namespace oggwriter {

struct Rgb {
    int r, g, b;
};

// A rectangle of a coded frame: its size and its top-left corner.
struct Area {
    int width, height, x, y;
};

} // namespace oggwriter
