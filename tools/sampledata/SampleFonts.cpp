/*
 * Builds a bitmap font from the outline glyphs that the tree's label renderer supplies.
 * writeBitmapFont packs each character of the spec's ranges onto one 256-pixel-wide page, left to
 * right in rows, and builds the matching "DovuvFont" description with one Char entry per glyph. It
 * writes the page beside the description, under the spec's page name. Utf8 and XmlCode turn each
 * code point into the text of its code attribute.
 */
#include "tools/sampledata/SampleFonts.h"

#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleTree.h"

#include <algorithm>
#include <cstdio>

namespace sampledata {
namespace {

// Every page is this wide, whatever the spec. kPadding keeps two pixels between glyphs and between
// the glyphs and the page's edges, so neighbours never touch.
constexpr int kPageWidth = 256;
constexpr int kPadding = 2;

// Encodes in one to three bytes: below 0x80 as is, below 0x800 in two, anything higher in three.
// For example, 0xE9 becomes 0xC3 0xA9 (0xC0 | 3, then 0x80 | 0x29).
std::string Utf8(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Escapes only the characters that would end or break a double-quoted attribute value; everything
// else goes out as UTF-8.
std::string XmlCode(char32_t c)
{
    switch (c) {
    case '"':
        return "&quot;";
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    default:
        return Utf8(c);
    }
}

} // namespace

void writeBitmapFont(SampleTree& tree, const BitmapFontSpec& spec)
{
    KImage page = makeImage(kPageWidth, spec.pageHeight, 0);
    const int ascent = tree.labels().ascent(spec.pixelSize);
    const int descent = tree.labels().descent(spec.pixelSize);
    // Rows on the page step by the outline font's full line plus padding, whatever lineHeight
    // says, so glyphs keep their whole height on the page even when raise is set.
    const int lineHeight = ascent + descent + kPadding;
    // A line shorter than the outline font's loses the room above its tall letters.
    const int raise = spec.lineHeight > 0 ? ascent + descent - spec.lineHeight : 0;
    std::string table;
    int x = kPadding;
    int y = kPadding;
    for (const auto& [first, last] : spec.characters)
        for (char32_t c = first; c <= last; ++c) {
            const GlyphBitmap glyph = tree.labels().glyph(c, spec.pixelSize);
            // A glyph with no pixels, such as the space, still takes a one-pixel cell, so the next
            // glyph's box starts elsewhere.
            const int cellWidth = std::max(glyph.width, 1);
            if (x + cellWidth + kPadding > kPageWidth) {
                x = kPadding;
                y += lineHeight;
            }
            // Checked after wrapping, so the build stops rather than writing a font whose later
            // glyphs fall below the page's bottom.
            if (y + lineHeight > spec.pageHeight)
                fail(std::string("the bitmap font ") + spec.name + " does not fit its page");
            for (int row = 0; row < glyph.rows; ++row)
                for (int column = 0; column < glyph.width; ++column) {
                    const uint32_t coverage = glyph.coverage[static_cast<size_t>(row * glyph.width + column)];
                    // White, with the glyph's coverage as alpha; the page started fully
                    // transparent, so every pixel outside a glyph stays empty.
                    page.pixels[static_cast<size_t>((y + row) * kPageWidth + x + column)] =
                        KImage::pixel(255, 255, 255, coverage);
                }
            char line[256];
            // sx1 to sy2 is the glyph's box on the page. y_offset is ascent less raise less
            // glyph.top, which places the glyph against the shortened line.
            std::snprintf(line, sizeof line,
                          "    <Char code=\"%s\" graphic_id=\"0\" sx1=\"%d\" sy1=\"%d\" sx2=\"%d\" sy2=\"%d\" "
                          "advance=\"%d\" x_offset=\"%d\" y_offset=\"%d\"/>\n",
                          XmlCode(c).c_str(), x, y, x + glyph.width, y + glyph.rows, glyph.advance, glyph.left,
                          ascent - raise - glyph.top);
            table += line;
            x += cellWidth + kPadding;
        }
    // The page goes into the description's folder, which the Plane entry names by its bare page
    // name.
    writePng(page, tree.at(spec.path).parent_path() / spec.pageName);
    char header[256];
    std::snprintf(header, sizeof header,
                  "<DovuvFont name=\"%s\" style=\"Regular\" size=\"%d\" ascent=\"%d\" descent=\"%d\" "
                  "height=\"%d\" kerning=\"0\">\n",
                  spec.name, spec.pixelSize, ascent - raise - 2, descent, ascent + descent - raise);
    // The signature makes the reader take the description as UTF-8.
    tree.writeText(spec.path, std::string("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n") + header +
                                  "  <ImagePlanes>\n    <Plane id=\"0\" path=\"" + spec.pageName +
                                  "\"/>\n  </ImagePlanes>\n  <FontTable>\n" + table + "  </FontTable>\n</DovuvFont>\n");
}

} // namespace sampledata
