/*
 * Renders the process-wide glyph set for one outline font at one size into texture pages. The
 * pages are built lazily: loadFont and any size change that alters the line height set dirty_, and
 * prepareGlyphs, which every getter here calls first, then runs buildPages. buildPages places the
 * glyphs with a packer and writes their coverage into white pixel buffers. It then wraps each
 * buffer in a picture and indexes the records. findGlyph hands the replacement glyph to any code
 * it cannot find.
 */
#include "gfx/text/KTrueText.h"

#include "app/Log.h"
#include "gfx/RenderObjects.h"
#include "gfx/text/KGlyphPacker.h"
#include "gfx/text/KGlyphSet.h"
#include "gfx/text/TextBatch.h"
#include "render/KGraphic.h"

#include <algorithm>

namespace {

// A glyph pixel: white, its coverage as alpha.
constexpr uint32_t kWhite = 0x00FFFFFFu;

} // namespace

bool KTrueText::buildGlyphSet(const char16_t* characters)
{
    return KGlyphSet::build(characters);
}

KTrueText::KTrueText(const char* path)
{
    SharedTextBatch();
    // Makes the default set when none was built yet. A later build replaces that set, but pages
    // already made keep their codes until they are built again.
    KGlyphSet::current();
    if (path)
        loadFont(path);
}

KTrueText::~KTrueText()
{
    deletePages();
}

bool KTrueText::loadFont(const char* path)
{
    // Closing first means a failed open leaves the face without a font, so prepareGlyphs returns
    // false.
    font_.close();
    if (!font_.open(path))
        return false;
    path_ = path;
    // A new face has no size yet.
    sizeSet_ = false;
    dirty_ = true;
    return true;
}

bool KTrueText::isOpen() const
{
    return font_.isOpen();
}

void KTrueText::setSize(int points)
{
    if (!font_.isOpen())
        return;
    // The line height includes the overflow of the last build. The pages are rebuilt at once only
    // when the height differs after the new size.
    int before = lineHeightAsIs();
    if (!font_.setCharSize(points))
        return;
    sizeSet_ = true;
    if (lineHeightAsIs() != before) {
        dirty_ = true;
        buildPages();
    }
}

TextEncoding KTrueText::getDefaultEncoding()
{
    return KGlyphSet::current().defaultEncoding();
}

int KTrueText::lineHeightAsIs() const
{
    // The overflow is added so that the line covers glyphs rising above the ascender.
    return font_.isOpen() ? font_.height() + overflow_ : 0;
}

int KTrueText::getLineHeight()
{
    // Builds pending pages first so that the overflow is current.
    prepareGlyphs();
    return lineHeightAsIs();
}

bool KTrueText::hasChar(uint32_t code)
{
    // Needs no lookup, since findGlyph falls back to the replacement glyph.
    return font_.isOpen() && code != kByteOrderMark;
}

bool KTrueText::prepareGlyphs()
{
    if (!font_.isOpen())
        return false;
    if (dirty_)
        buildPages();
    return true;
}

bool KTrueText::findGlyph(uint32_t code, KFaceGlyph& glyph)
{
    if (code == kByteOrderMark)
        return false;
    // Falls back to the replacement record; the index stays -1 only when that glyph was not
    // placed.
    int index = lookup_.find(code);
    if (index < 0)
        index = defaultGlyph_;
    if (index < 0)
        return false;
    const KTextGlyph& record = records_[index];
    glyph = KFaceGlyph::quadOf(record);
    glyph.drawOffsetX = record.xOffset;
    glyph.drawOffsetY = record.yOffset;
    return true;
}

void KTrueText::deletePages()
{
    for (KGraphic*& page : pages_) {
        delete page;
        page = nullptr;
    }
    pagePixels_.clear();
    pageCount_ = 0;
}

void KTrueText::buildPages()
{
    // Cleared before the font check, so a closed font does not retry the build on every call.
    dirty_ = false;
    ++buildCount_;
    deletePages();
    records_.clear();
    lookup_.clear();
    defaultGlyph_ = -1;
    if (!font_.isOpen())
        return;
    // Without setSize, the default size is applied but sizeSet_ stays false.
    if (!sizeSet_)
        font_.setCharSize(FreeTypeFace::kDefaultPoints);
    overflow_ = 0;
    // For example, a line height of 19 gives 256-pixel pages and 20 gives 512.
    int pageSide = lineHeightAsIs() < kLargePageLineHeight ? kSmallPageSide : kLargePageSide;
    // The pages and pictures use the side the packer reports, not the side requested.
    int textureSide = placeGlyphs(pageSide);
    renderPages(textureSide);
    makePagePictures();

    std::vector<uint32_t> codes;
    for (const KTextGlyph& record : records_)
        codes.push_back(record.code);
    lookup_.build(codes);
    // This stays -1 when the font has no replacement glyph or it did not fit.
    defaultGlyph_ = lookup_.find(KGlyphSet::kReplacementChar);
}

int KTrueText::placeGlyphs(int pageSide)
{
    // The replacement glyph goes first: when the pages fill up, the characters left out draw it,
    // so it must not be among them.
    std::vector<uint32_t> order{KGlyphSet::kReplacementChar};
    for (uint32_t code : KGlyphSet::current().codes())
        if (code != KGlyphSet::kReplacementChar)
            order.push_back(code);

    KGlyphPacker packer(pageSide);
    int ascender = font_.ascender();
    for (uint32_t code : order) {
        FreeTypeFace::Bitmap bitmap;
        // Glyphs the font cannot load are skipped and later draw the replacement glyph.
        if (!font_.loadGlyph(code, true, bitmap))
            continue;
        KGlyphPacker::Cell cell;
        if (!packer.place(bitmap.width, bitmap.rows, cell)) {
            logMessage("KTrueText: %s: maximum graphics per font reached, some characters will be missing, WARNING.",
                       path_.c_str());
            // Stops at the first glyph that does not fit, so every later code in the order is left
            // out.
            break;
        }
        KTextGlyph record;
        record.code = code;
        record.sourceLeft = static_cast<float>(cell.left);
        record.sourceTop = static_cast<float>(cell.top);
        record.sourceRight = static_cast<float>(cell.left + bitmap.width);
        record.sourceBottom = static_cast<float>(cell.top + bitmap.rows);
        record.advance = static_cast<float>(bitmap.advance);
        record.page = cell.page;
        record.xOffset = static_cast<float>(bitmap.left);
        // yOffset measures down from the ascender to the bitmap's top, while overflow_ keeps the
        // largest rise above the ascender.
        record.yOffset = static_cast<float>(ascender - bitmap.top);
        records_.push_back(record);
        overflow_ = std::max(overflow_, bitmap.top - ascender);
    }
    // Moves every glyph down by the overflow. For example, with ascender 12 and a tallest top of
    // 14, the overflow is 2, so a glyph with top 12 gets yOffset 0 + 2 = 2.
    for (KTextGlyph& record : records_)
        record.yOffset += static_cast<float>(overflow_);
    pageCount_ = packer.pageCount();
    pageSide_ = packer.textureSide();
    return pageSide_;
}

void KTrueText::renderPages(int textureSide)
{
    // Transparent white, so that filtering at a glyph's edge blends towards its own colour.
    pagePixels_.assign(pageCount_, std::vector<uint32_t>(static_cast<size_t>(textureSide) * textureSide, kWhite));
    for (const KTextGlyph& record : records_) {
        FreeTypeFace::Bitmap bitmap;
        if (!font_.loadGlyph(record.code, false, bitmap))
            continue;
        // Drawn with other hinting than it was placed with, a bitmap may come out a pixel larger:
        // it keeps to its quad, which never reaches a neighbour or past the page.
        int left = static_cast<int>(record.sourceLeft);
        int top = static_cast<int>(record.sourceTop);
        // For example, with left 10, sourceRight 20 and a 12-pixel-wide bitmap, min(12, 20 + 1 -
        // 10) writes 11 columns.
        int width = std::min(bitmap.width, static_cast<int>(record.sourceRight) + 1 - left);
        int rows = std::min(bitmap.rows, static_cast<int>(record.sourceBottom) + 1 - top);
        width = std::min(width, textureSide - left);
        rows = std::min(rows, textureSide - top);
        std::vector<uint32_t>& pixels = pagePixels_[record.page];
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < width; ++x)
                pixels[static_cast<size_t>(top + y) * textureSide + left + x] = kWhite | (bitmap.coverage(x, y) << 24);
    }
}

void KTrueText::makePagePictures()
{
    for (int page = 0; page < pageCount_; ++page) {
        // Without a picture the page's slot stays null, but its pixels are kept.
        KGraphic* picture = Zuvo::MakePicture();
        if (!picture)
            continue;
        picture->makePictureFromPixels(pagePixels_[page].data(), pageSide_, pageSide_, true, true, false, nullptr);
        picture->setTextureQuality(true);
        // Gives the page the face's current colour and blend mode, as setPage does for bitmap
        // pages.
        applyDrawingState(picture);
        pages_[page] = picture;
    }
}

const std::vector<KTextGlyph>& KTrueText::getGlyphRecords()
{
    prepareGlyphs();
    return records_;
}

int KTrueText::getPageCount()
{
    prepareGlyphs();
    return pageCount_;
}

KGraphic* KTrueText::getPage(int index)
{
    prepareGlyphs();
    // The index is checked against kMaxPages; slots from pageCount_ up are null after deletePages.
    return index >= 0 && index < kMaxPages ? pages_[index] : nullptr;
}

int KTrueText::getPageSide()
{
    prepareGlyphs();
    return pageSide_;
}

const std::vector<uint32_t>& KTrueText::getPagePixels(int index)
{
    // An index out of range gets this shared empty vector, so the returned reference always refers
    // to a live object.
    static const std::vector<uint32_t> none;
    prepareGlyphs();
    return index >= 0 && index < static_cast<int>(pagePixels_.size()) ? pagePixels_[index] : none;
}

int KTrueText::getOverflow()
{
    prepareGlyphs();
    return overflow_;
}
