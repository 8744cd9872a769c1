#pragma once
// How the letters a player reads stand on the screen, measured on pixels read back from it: which
// pixels are the letters' ink, how tall a line of them is, how far they stand out from what lies
// under them.

#include <cstdint>
#include <vector>

namespace testsupport {

// Pixels read back from the screen: one word per pixel, red in the low byte, rows top first.
struct PixelArea {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

struct TextInk {
    // How many pixels are ink, and their bounds (inclusive) in the area's pixels.
    int pixels = 0;
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    // The most rows of a run of rows that all hold ink: the height of a line of letters.
    int tallestLine = 0;
    // The contrast ratio of the letters with what lies under them, as the strongest tenth of the ink
    // has it (the rest is the letters' smoothed edges).
    double contrast = 1.0;
    // Which pixels of the area are ink.
    std::vector<bool> mask;

    bool found() const { return pixels > 0; }
};

// Whether a colour channel moved more than the smoothing of a neighbour's edge moves one.
bool InkChanged(uint32_t a, uint32_t b);

// The contrast ratio of two colours by their relative luminance: 1 for the same lightness, 21 for
// black on white.
double ContrastRatio(uint32_t a, uint32_t b);

// A text's ink: the pixels that drawing it changes, each against the pixel under it.
TextInk InkOfText(const PixelArea& drawn, const PixelArea& without);

// The letters painted into a picture: within its extent (the bounds of the pixels it changes), the
// pixels it changes that stand out from its plate, the extent's most common colour. Rows and columns
// that such pixels fill nearly across the extent are the lines of a frame, not letters, and are left
// out.
TextInk LettersOfPicture(const PixelArea& drawn, const PixelArea& without);

// The letter pixels of one reading of an area that lie more than a pixel away from every letter pixel
// of another reading of it: the letters a picture shows over what lies under it that it does not show
// over nothing are another's, showing through its plate.
TextInk LettersBeyond(const TextInk& seen, const TextInk& own, int width, int height);

// The letter pixels whose ground, the pixel under the letter where the text is left out, differs from
// the ground that most letters stand on by more than a light's shading does (kGroundChange): the text
// runs off the plate it is written on, or over something else.
TextInk OffGround(const PixelArea& without, const TextInk& letters);

} // namespace testsupport
