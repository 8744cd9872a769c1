#pragma once
// One glyph of a text face: a rectangle on one of the face's pages with its metrics. A bitmap font's
// table of them ends with a record whose code is 0.

#include <cstdint>

struct KTextGlyph {
    uint32_t code = 0;
    // On the glyph's page, in pixels; the quad reaches one pixel past right and bottom.
    float sourceLeft = 0;
    float sourceTop = 0;
    float sourceRight = 0;
    float sourceBottom = 0;
    float advance = 0;
    // A bitmap face reads it from its first record only, as its line height.
    float lineHeight = 0;
    int32_t page = 0;
    // The bitmap face adds xOffset to the pen before the glyph (except for the first character of a
    // string); the outline face draws the glyph that far right of the pen.
    float xOffset = 0;
    float yOffset = 0;
};
