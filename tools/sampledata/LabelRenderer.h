#pragma once
// Draws readable text into pictures of the sample data with an outline font: labels on placeholder
// images and movie frames, and the glyphs of the sample bitmap font.

#include "gfx/KImage.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace sampledata {

// One rendered glyph: 8-bit coverage rows, its offset from the pen (left, and top above the
// baseline) and its advance, in pixels.
struct GlyphBitmap {
    int width = 0;
    int rows = 0;
    int left = 0;
    int top = 0;
    int advance = 0;
    std::vector<uint8_t> coverage;
};

class LabelRenderer {
public:
    // Ends the program when the font cannot be opened.
    explicit LabelRenderer(const std::string& fontPath);
    ~LabelRenderer();
    LabelRenderer(const LabelRenderer&) = delete;
    LabelRenderer& operator=(const LabelRenderer&) = delete;

    // Rendered once per character and size: the labels of thousands of pictures share a few sizes, and
    // the font's hinting is most of the cost of writing the sample data.
    const GlyphBitmap& glyph(char32_t character, int pixelSize);
    int textWidth(const std::string& text, int pixelSize);
    // Above and below the baseline, in pixels.
    int ascent(int pixelSize);
    int descent(int pixelSize);

    // ASCII text blended over the picture with the colour's alpha scaled by the coverage.
    void drawText(KImage& image, const std::string& text, int x, int baseline, int pixelSize, uint32_t colour);
    // The text centred on the point.
    void drawCentred(KImage& image, const std::string& text, int centreX, int centreY, int pixelSize,
                     uint32_t colour);

private:
    void setSize(int pixelSize);
    // Ascent and descent of the size.
    const std::pair<int, int>& lineMetrics(int pixelSize);

    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    std::map<std::pair<int, char32_t>, GlyphBitmap> glyphs_;
    std::map<int, std::pair<int, int>> lineMetrics_;
};

} // namespace sampledata
