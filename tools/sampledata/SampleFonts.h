#pragma once
// Bitmap fonts of the sample data: the glyphs of a character set drawn white on transparent pages
// from the outline font, with their description ("DovuvFont" XML).

#include <string>
#include <utility>
#include <vector>

namespace sampledata {

class SampleTree;

struct BitmapFontSpec {
    const char* path;     // the description, below the program folder
    const char* pageName; // the page picture, beside the description
    const char* name;
    int pixelSize;
    int pageHeight; // the page is 256 pixels wide
    // Inclusive ranges of the characters the font has.
    std::vector<std::pair<char32_t, char32_t>> characters;
    // The line the description gives the font, which the game scales a text's size to: 0 for the outline
    // font's own (its ascent and descent, a sixth more than its size); a font whose letters fill its line
    // gives its size, its tall letters reaching the line's top and its descenders its bottom.
    int lineHeight = 0;
};

// The printable ASCII characters.
inline const std::vector<std::pair<char32_t, char32_t>> kAsciiCharacters = {{0x20, 0x7E}};

void writeBitmapFont(SampleTree& tree, const BitmapFontSpec& spec);

} // namespace sampledata
