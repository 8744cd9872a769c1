#pragma once
// The bitmap text face: glyphs are rectangles on up to eight page pictures, described by a glyph
// table that the font object builds and owns.

#include "gfx/text/KGlyphLookup.h"
#include "gfx/text/KGlyphPageFace.h"
#include "gfx/text/KTextGlyph.h"

#include <cstdint>

class KText : public KGlyphPageFace {
public:
    KText() = default;
    ~KText() override = default;
    KText(const KText&) = delete;
    KText& operator=(const KText&) = delete;

    // Class-wide: the encoding used for -1 (8-bit at first), and whether glyphs keep their pages and
    // offsets (off at first: every glyph from page 0, without offsets).
    static void setDefaultEncoding(TextEncoding encoding);
    static void setGlyphMetrics(bool on);
    static bool getGlyphMetrics();

    TextEncoding getDefaultEncoding() override;
    int getLineHeight() override;
    bool hasChar(uint32_t code) override;

    // Replaces the table (not owned; null clears it) and rebuilds the lookup.
    void setGlyphTable(const KTextGlyph* records);
    // Pages 0 to 7 (others are ignored); the picture is not owned and takes the face's colour and
    // blend mode.
    void setPage(int index, KGraphic* picture);
    // Added after every glyph of the page.
    void setPageExtraAdvance(int index, float extra);

protected:
    bool prepareGlyphs() override { return table_ != nullptr; }
    bool findGlyph(uint32_t code, KFaceGlyph& glyph) override;
    bool scalesGlyphQuads() const override { return true; }

private:
    const KTextGlyph* table_ = nullptr;
    KGlyphLookup lookup_;
    float pageExtraAdvance_[kMaxPages] = {};
};
