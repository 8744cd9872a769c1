/*
 * Draws text into KImage pictures with FreeType, opening one face in the constructor and closing
 * it in the destructor. Each character at each pixel size is rendered once by glyph() and kept as
 * a coverage bitmap, and lineMetrics() keeps the ascent and descent of each size. textWidth and
 * drawText both go through that glyph cache, and drawCentred combines the width with the line
 * metrics to place the text. setSize changes the size of the one shared face, so each cached
 * lookup sets the size again before rendering.
 */
#include "tools/sampledata/LabelRenderer.h"

#include "tools/sampledata/SampleImages.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace sampledata {

LabelRenderer::LabelRenderer(const std::string& fontPath)
{
    // FT_New_Face runs only when FreeType started; either failure ends the program instead of
    // leaving a null face.
    if (FT_Init_FreeType(&library_) != 0 || FT_New_Face(library_, fontPath.c_str(), 0, &face_) != 0) {
        std::fprintf(stderr, "make_sample_data: cannot open the font %s\n", fontPath.c_str());
        std::exit(1);
    }
}

LabelRenderer::~LabelRenderer()
{
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

void LabelRenderer::setSize(int pixelSize)
{
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
}

const GlyphBitmap& LabelRenderer::glyph(char32_t character, int pixelSize)
{
    // The entry is inserted before loading, so a character that fails to load stays cached with
    // zero size and zero advance and is not tried again.
    const auto [cached, added] = glyphs_.try_emplace({pixelSize, character});
    GlyphBitmap& out = cached->second;
    if (!added)
        return out;
    setSize(pixelSize);
    if (FT_Load_Char(face_, character, FT_LOAD_RENDER) != 0)
        return out;
    const FT_GlyphSlot slot = face_->glyph;
    out.width = static_cast<int>(slot->bitmap.width);
    out.rows = static_cast<int>(slot->bitmap.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    // The advance is in 26.6 fixed point: 640 shifted right by 6 gives 10 pixels, dropping any
    // fraction.
    out.advance = static_cast<int>(slot->advance.x >> 6);
    out.coverage.resize(static_cast<size_t>(out.width * out.rows));
    // Rows are read by pitch, which can be wider than the width, so only the first width bytes of
    // each row are kept.
    for (int row = 0; row < out.rows; ++row)
        std::copy_n(slot->bitmap.buffer + row * slot->bitmap.pitch, out.width,
                    out.coverage.begin() + row * out.width);
    return out;
}

int LabelRenderer::textWidth(const std::string& text, int pixelSize)
{
    int width = 0;
    for (const char c : text)
        width += glyph(static_cast<unsigned char>(c), pixelSize).advance;
    return width;
}

int LabelRenderer::ascent(int pixelSize)
{
    return lineMetrics(pixelSize).first;
}

int LabelRenderer::descent(int pixelSize)
{
    return lineMetrics(pixelSize).second;
}

const std::pair<int, int>& LabelRenderer::lineMetrics(int pixelSize)
{
    const auto [cached, added] = lineMetrics_.try_emplace(pixelSize);
    if (added) {
        setSize(pixelSize);
        // FreeType's descender is negative, so it is negated: ascender 17 and descender -4 give
        // {17, 4}.
        cached->second = {static_cast<int>(face_->size->metrics.ascender >> 6),
                          static_cast<int>(-(face_->size->metrics.descender >> 6))};
    }
    return cached->second;
}

void LabelRenderer::drawText(KImage& image, const std::string& text, int x, int baseline, int pixelSize,
                             uint32_t colour)
{
    int pen = x;
    for (const char c : text) {
        const GlyphBitmap& bitmap = glyph(static_cast<unsigned char>(c), pixelSize);
        for (int row = 0; row < bitmap.rows; ++row)
            for (int column = 0; column < bitmap.width; ++column) {
                const uint8_t coverage = bitmap.coverage[static_cast<size_t>(row * bitmap.width + column)];
                // Colour alpha 255 at coverage 128 gives alpha 128; the colour's red, green and
                // blue are kept.
                const uint32_t alpha = KImage::alpha(colour) * coverage / 255;
                blendPixel(image, pen + bitmap.left + column, baseline - bitmap.top + row,
                           (colour & 0x00FFFFFFu) | alpha << 24);
            }
        pen += bitmap.advance;
    }
}

void LabelRenderer::drawCentred(KImage& image, const std::string& text, int centreX, int centreY, int pixelSize,
                                uint32_t colour)
{
    const int width = textWidth(text, pixelSize);
    // With ascent 20, descent 6 and centreY 50, the baseline is 57, which centres the
    // ascent-to-descent box on the point.
    const int baseline = centreY + (ascent(pixelSize) - descent(pixelSize)) / 2;
    drawText(image, text, centreX - width / 2, baseline, pixelSize, colour);
}

} // namespace sampledata
