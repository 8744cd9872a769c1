#pragma once
// The text face of outline fonts: renders the process-wide glyph set at the face's size into up to
// eight glyph pages of its own, then measures and draws like the bitmap face. Characters outside the
// set draw the font's replacement glyph.

#include "gfx/text/FreeTypeFace.h"
#include "gfx/text/KGlyphLookup.h"
#include "gfx/text/KGlyphPageFace.h"
#include "gfx/text/KTextGlyph.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class KTrueText : public KGlyphPageFace {
public:
    // Line heights from here on get pages of 512 pixels, below it 256.
    static constexpr int kLargePageLineHeight = 20;
    static constexpr int kSmallPageSide = 256;
    static constexpr int kLargePageSide = 512;

    // The glyph set of every outline face (start-up gives the printable ASCII characters); false
    // when some characters did not fit.
    static bool buildGlyphSet(const char16_t* characters);

    // path may be null: the face then stays empty until loadFont.
    explicit KTrueText(const char* path = nullptr);
    ~KTrueText() override;
    KTrueText(const KTrueText&) = delete;
    KTrueText& operator=(const KTrueText&) = delete;

    bool loadFont(const char* path);
    // A font file was read and taken by the font library.
    bool isOpen() const;
    // Whole points at 96 dots per inch; the pages are made again at once when the line height
    // changes.
    void setSize(int points);

    TextEncoding getDefaultEncoding() override;
    int getLineHeight() override;
    // Every character but U+FEFF has a glyph: those outside the set take the replacement glyph.
    bool hasChar(uint32_t code) override;

    // What the pages hold, made first when they are out of date.
    const std::vector<KTextGlyph>& getGlyphRecords();
    int getPageCount();
    // The picture of a page, null without a renderer.
    KGraphic* getPage(int index);
    // Side of the square pages in pixels, and a page's pixels (row by row, straight alpha).
    int getPageSide();
    const std::vector<uint32_t>& getPagePixels(int index);
    // How far the tallest glyph rises above the ascender; part of the line height.
    int getOverflow();
    // How often the pages were made.
    int getBuildCount() const { return buildCount_; }
    const std::string& getPath() const { return path_; }

protected:
    bool prepareGlyphs() override;
    bool findGlyph(uint32_t code, KFaceGlyph& glyph) override;
    bool scalesGlyphQuads() const override { return false; }
    // Whole pixels keep the outline glyphs sharp.
    bool floorsRightAlignedFloatPen() const override { return true; }

private:
    int lineHeightAsIs() const;
    void deletePages();
    void buildPages();
    // The first pass: where every glyph goes, its metrics, and the overflow above the ascender.
    int placeGlyphs(int pageSide);
    void renderPages(int textureSide);
    void makePagePictures();

    FreeTypeFace font_;
    bool sizeSet_ = false;
    bool dirty_ = true;
    int overflow_ = 0;
    int pageCount_ = 0;
    int pageSide_ = 0;
    // Each page keeps its pixels: the picture may be filled from them again.
    std::vector<std::vector<uint32_t>> pagePixels_;
    std::vector<KTextGlyph> records_;
    int defaultGlyph_ = -1;
    KGlyphLookup lookup_;
    std::string path_;
    int buildCount_ = 0;
};
