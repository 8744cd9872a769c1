/*
 * Loads a game font either from an XML description with image pages or from an outline font file,
 * and answers size, width and glyph questions about it. Load picks the kind by extension; for XML
 * it may switch to a "@2x" variant of the description. ParseXMLFile reads the metrics, loads each
 * page through the image manager, and collects the glyph list. Realise hands the pages, glyph
 * table, kerning and line spacing to the face; GetFace calls it the first time, so settings made
 * before that point reach the face then. When something fails, loadProblem_ holds a short reason
 * phrase.
 */
#include "gfx/ZuvoFont.h"

#include "app/DataFileError.h"
#include "app/Folders.h"
#include "app/Log.h"
#include "app/SaturatingInt.h"
#include "app/TextTools.h"
#include "app/ZuvoAppBase.h"
#include "gfx/ImageManager.h"
#include "gfx/ZuvoImage.h"
#include "gfx/text/KGlyphSet.h"
#include "gfx/text/KText.h"
#include "gfx/text/KTrueText.h"
#include "platform/FileSystem.h"
#include "platform/PathResolver.h"
#include "resources/XMLParser.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>

namespace Zuvo {

namespace {

// A single switch for every font in the process. It is read only when an XML font is loaded, so
// fonts loaded before it changes keep their pages.
bool highResolution = false;

int clampToInt(int64_t value)
{
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

constexpr char16_t kHighResolutionEnding[] = u"@2x.xml";
// The extension a page image's name loses before the image cache is asked for it.
constexpr size_t kImageExtensionChars = 4;

// As "%d" reads it: blanks, a sign and digits; anything else keeps the default. A number beyond
// the int range is held at its end.
int scanInt(const XMLElement& element, const char16_t* name, int defaultValue)
{
    if (!element.HasAttribute(name))
        return defaultValue;
    std::u16string text = element.GetAttribute(name);
    size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r')))
        ++i;
    bool negative = i < text.size() && text[i] == u'-';
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    if (i >= text.size() || text[i] < u'0' || text[i] > u'9')
        return defaultValue;
    // The cap keeps value * 10 within int64 and still lies outside the int range for both signs.
    // For example, "-99999999999" is capped to 2147483649, negated, and held at INT_MIN.
    constexpr int64_t kBeyondInt = int64_t(INT_MAX) + 2;
    int64_t value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = std::min(value * 10 + (text[i] - u'0'), kBeyondInt);
    return clampToInt(negative ? -value : value);
}

float scanNumber(const XMLElement& element, const char16_t* name)
{
    float value = 0;
    // Text that does not parse as a number reads as 0.
    if (!StringToFloatW(element.GetAttribute(name), value))
        value = 0;
    return value;
}

// A glyph's place on its page and its advance: no glyph is wider than a page can be, and widths
// summed over a line must stay far from the float and int ends.
constexpr float kMaxGlyphMetric = 65536.0f;

// The metric, held within +-kMaxGlyphMetric; `held` notes that a value was beyond it.
float scanGlyphMetric(const XMLElement& element, const char16_t* name, bool& held)
{
    const float value = scanNumber(element, name);
    if (std::isfinite(value) && std::fabs(value) <= kMaxGlyphMetric)
        return value;
    // The flag is only ever set, never cleared, so one flag gathers every metric of every glyph in
    // a file.
    held = true;
    // NaN reads as 0 and infinities are held at the limit. For example, 1e6 becomes 65536, and
    // held is set.
    return std::isnan(value) ? 0.0f : std::clamp(value, -kMaxGlyphMetric, kMaxGlyphMetric);
}

std::u16string folderOf(const std::u16string& path)
{
    size_t separator = path.find_last_of(u"/\\");
    // The trailing separator is kept, so "fonts/a.xml" gives "fonts/" and a bare name gives an
    // empty folder.
    return separator == std::u16string::npos ? std::u16string() : path.substr(0, separator + 1);
}

bool fileExists(const std::u16string& path)
{
    return platform::PathExists(platform::ResolvePath(platform::PathFromWide(path)));
}

} // namespace

void ZuvoFont::SetHighResolution(bool on)
{
    highResolution = on;
}

ZuvoFont::ZuvoFont() = default;

ZuvoFont::ZuvoFont(const std::u16string& path)
{
    Load(path);
}

ZuvoFont::ZuvoFont(const ZuvoFont& other)
    : kerning_(other.kerning_), path_(other.path_), name_(other.name_), style_(other.style_), size_(other.size_),
      ascent_(other.ascent_), descent_(other.descent_), lineGap_(other.lineGap_), height_(other.height_),
      lineSpacing_(other.lineSpacing_)
{
    // A bitmap font shares its page handles, which adds one count per page, and copies its glyph
    // list. The new KText face receives them when Realise runs. Any other font opens its file
    // again.
    if (other.IsBitmapFont()) {
        for (int i = 0; i < kPages; ++i)
            pages_[i] = other.pages_[i];
        glyphs_ = other.glyphs_;
        face_ = std::make_unique<KText>();
    } else if (!path_.empty()) {
        Load(path_);
    }
}

ZuvoFont::~ZuvoFont() = default;

void ZuvoFont::Reset()
{
    ascent_ = descent_ = lineGap_ = height_ = lineSpacing_ = kerning_ = 0;
    size_ = kDefaultSize;
    face_.reset();
    glyphTable_.clear();
    realised_ = false;
}

bool ZuvoFont::IsBitmapFont() const
{
    // The kind of face decides: XML fonts get a KText and every other font gets a KTrueText.
    return dynamic_cast<KText*>(face_.get()) != nullptr;
}

void ZuvoFont::ReleasePages()
{
    for (SharedItemRef<ZuvoImage>& page : pages_)
        page.Release();
}

bool ZuvoFont::Load(const std::string& path)
{
    return Load(WidenString(path));
}

bool ZuvoFont::Load(const std::u16string& path)
{
    // Everything from a previous load is dropped first, so a failed load leaves no face and no
    // pages.
    face_.reset();
    ReleasePages();
    glyphs_.clear();
    glyphTable_.clear();
    path_ = path;
    loadProblem_.clear();
    size_t dot = path.find_last_of(u'.');
    std::u16string extension =
        dot == std::u16string::npos ? std::u16string() : StringToLowerCopyW(path.substr(dot + 1));
    // The extension is compared in lower case, so ".XML" also counts.
    if (extension == u"xml") {
        std::u16string chosen = path;
        if (highResolution) {
            size_t separator = path.find_last_of(u"/\\");
            size_t nameStart = separator == std::u16string::npos ? 0 : separator + 1;
            std::u16string variant = path.substr(0, dot > nameStart ? dot : path.size()) + kHighResolutionEnding;
            if (fileExists(variant))
                chosen = variant;
        }
        if (!ParseXMLFile(chosen))
            return false;
        face_ = std::make_unique<KText>();
    } else {
        // An outline font that cannot be opened is still set as the face, and Load returns true.
        // loadProblem_ tells apart an unreadable format from a missing or unreadable file.
        auto outline = std::make_unique<KTrueText>(platform::PathFromWide(path).c_str());
        if (!outline->isOpen())
            loadProblem_ = fileExists(path) ? "is no font the game can read" : "cannot be read";
        face_ = std::move(outline);
    }
    realised_ = false;
    return true;
}

bool ZuvoFont::LoadFromStrings(const std::string&, const std::string&)
{
    return false;
}

bool ZuvoFont::LoadPage(int index, const std::u16string& imagePath, const std::u16string& folder)
{
    ImageManager* images = gApp ? gApp->GetImageManager() : nullptr;
    // With no image manager the page is skipped, and loading goes on.
    if (!images)
        return true;
    // The page is sought from the program folder first: a name that climbs out of it is refused.
    if (!CheckPathInsideProgramFolder("Zuvo::ZuvoFont::ParseXMLFile", imagePath))
        return false;
    // The last four characters are cut and the rest is lower-cased, so "Page0.PNG" is looked up as
    // "page0". The name is tried as it stands first, then inside the description's folder.
    std::u16string name = StringToLowerCopyW(
        imagePath.substr(0, imagePath.size() >= kImageExtensionChars ? imagePath.size() - kImageExtensionChars : 0));
    images->GetImage(name, u"", true, pages_[index]);
    if (!pages_[index].Get())
        images->GetImage(folder + name, u"", true, pages_[index]);
    if (pages_[index].Get())
        return true;
    logMessage("Zuvo::ZuvoFont::ParseXMLFile :XML Font Loading Error: Could not load Glyph Page: %s",
               platform::PathFromWide(imagePath).c_str());
    loadProblem_ = "its glyph page " + platform::PathFromWide(imagePath) + " cannot be loaded";
    // A false result makes ParseXMLFile stop at this page.
    return false;
}

bool ZuvoFont::ParseXMLFile(const std::u16string& path)
{
    XMLParser parser;
    if (!parser.OpenFile(path)) {
        logMessage("Zuvo::ZuvoFont::ParseXMLFile :XML Font Loading Error: Could not open %s", platform::PathFromWide(path).c_str());
        loadProblem_ = "cannot be read";
        return false;
    }
    // Plane and Char tags count only between the matching start and end tags of their sections.
    bool inPlanes = false;
    bool inTable = false;
    bool metricsHeld = false;
    XMLElement element;
    while (parser.NextElement(element)) {
        if (element.type == XMLElement::EndTag) {
            if (element.value == u"ImagePlanes")
                inPlanes = false;
            else if (element.value == u"FontTable")
                inTable = false;
            continue;
        }
        if (element.type != XMLElement::StartTag)
            continue;
        const std::u16string& tag = element.value;
        if (tag == u"DovuvFont") {
            if (element.HasAttribute(u"ascent"))
                ascent_ = clampToInt(int64_t(scanInt(element, u"ascent", 0)) + kAscentExtra);
            descent_ = scanInt(element, u"descent", descent_);
            kerning_ = scanInt(element, u"kerning", kerning_);
            size_ = scanInt(element, u"size", size_);
            style_ = element.GetAttribute(u"style", style_);
            name_ = element.GetAttribute(u"name", name_);
            height_ = scanInt(element, u"height", height_);
            // This is derived after the other attributes, from the values now set. For example,
            // height 40, descent 8 and ascent 28 give a gap of 4.
            lineGap_ = clampToInt(int64_t(height_) - descent_ - ascent_);
        } else if (tag == u"ImagePlanes") {
            inPlanes = true;
        } else if (tag == u"FontTable") {
            inTable = true;
        } else if (tag == u"Plane" && inPlanes) {
            int id = scanInt(element, u"id", 0);
            // A plane with an id outside 0 to kPages - 1, or with no path, is skipped without a
            // message.
            if (id < 0 || id >= kPages || !element.HasAttribute(u"path"))
                continue;
            if (!LoadPage(id, element.GetAttribute(u"path"), folderOf(path)))
                return false;
        } else if (tag == u"Char" && inTable) {
            KTextGlyph glyph;
            std::u16string code = element.GetAttribute(u"code");
            // Only the attribute's first UTF-16 unit becomes the code, and an empty attribute
            // gives 0.
            glyph.code = code.empty() ? 0 : code[0];
            glyph.page = scanInt(element, u"graphic_id", 0);
            glyph.sourceLeft = scanGlyphMetric(element, u"sx1", metricsHeld);
            glyph.sourceTop = scanGlyphMetric(element, u"sy1", metricsHeld);
            glyph.sourceRight = scanGlyphMetric(element, u"sx2", metricsHeld);
            glyph.sourceBottom = scanGlyphMetric(element, u"sy2", metricsHeld);
            glyph.advance = scanGlyphMetric(element, u"advance", metricsHeld);
            glyph.xOffset = scanGlyphMetric(element, u"x_offset", metricsHeld);
            glyph.yOffset = scanGlyphMetric(element, u"y_offset", metricsHeld);
            glyphs_.push_back(glyph);
        }
    }
    if (metricsHeld)
        ReportDataFileError(platform::PathFromWide(path),
                            StrFormat("glyph metrics beyond %.0f are held there", static_cast<double>(kMaxGlyphMetric)));
    // A description cut right after a whole element reads without an error, and lacks glyphs.
    loadProblem_ = parser.DescribeProblem();
    if (loadProblem_.empty())
        return true;
    logMessage("Zuvo::ZuvoFont::ParseXMLFile :XML Font Loading Error: %s in %s", loadProblem_.c_str(),
               platform::PathFromWide(path).c_str());
    return false;
}

bool ZuvoFont::SetSize(int points)
{
    auto* outline = dynamic_cast<KTrueText*>(face_.get());
    if (!outline)
        return false;
    // Bitmap fonts return false, and their size stays unchanged.
    size_ = points;
    outline->setSize(points);
    return true;
}

void ZuvoFont::Realise()
{
    // Set before the kind is checked, so outline fonts also pass through here only once.
    realised_ = true;
    auto* bitmap = dynamic_cast<KText*>(face_.get());
    if (!bitmap)
        return;
    for (int i = 0; i < kPages; ++i)
        if (ZuvoImage* image = pages_[i].Get())
            bitmap->setPage(i, image->GetTexture());
    // The face keeps a raw pointer into glyphTable_, so the table must not change while the face
    // is in use. Load and Reset clear both together. A default glyph is appended after the loaded
    // ones.
    glyphTable_ = glyphs_;
    glyphTable_.push_back(KTextGlyph{});
    bitmap->setGlyphTable(glyphTable_.data());
    for (int i = 0; i < kPages; ++i)
        bitmap->setPageExtraAdvance(i, static_cast<float>(kerning_));
    bitmap->setLineSpacing(static_cast<float>(lineSpacing_));
}

KTextFace* ZuvoFont::GetFace()
{
    if (!realised_)
        Realise();
    return face_.get();
}

int ZuvoFont::GetHeight()
{
    // The larger of the XML height and the face's own line height.
    return face_ ? std::max(height_, face_->getLineHeight()) : height_;
}

void ZuvoFont::SetKerning(int kerning)
{
    kerning_ = kerning;
    // Before realisation, Realise applies the stored kerning instead.
    if (auto* bitmap = dynamic_cast<KText*>(face_.get()); bitmap && realised_)
        for (int i = 0; i < kPages; ++i)
            bitmap->setPageExtraAdvance(i, static_cast<float>(kerning));
}

int ZuvoFont::GetLineSpacing()
{
    if (face_ && !IsBitmapFont())
        return static_cast<int>(std::max(static_cast<float>(lineSpacing_), face_->getLineSpacing()));
    return lineSpacing_;
}

int ZuvoFont::GetLineAdvance()
{
    // For example, height 20 and spacing 2 give 22, unless the face's line height plus its spacing
    // is larger.
    int advance = GetHeight() + lineSpacing_;
    if (!face_)
        return advance;
    return std::max(advance, static_cast<int>(static_cast<float>(face_->getLineHeight()) + face_->getLineSpacing()));
}

int ZuvoFont::StringWidth(const std::u16string& text)
{
    KTextFace* face = GetFace();
    if (!face)
        return -1;
    // The string is passed in machine-order UTF-16, which matches char16_t text.
    return SaturatingInt(face->getStringWidth(text.c_str(), 0, 1, EncodingWide));
}

int ZuvoFont::CharWidth(char16_t character)
{
    KTextFace* face = GetFace();
    if (!face)
        return -1;
    // For a bitmap font, the first glyph with that code gives the advance. A code with no glyph
    // falls back to the face's width, rounded up.
    if (IsBitmapFont())
        for (const KTextGlyph& glyph : glyphs_)
            if (glyph.code == character)
                return SaturatingInt(glyph.advance);
    return SaturatingInt(std::ceil(face->getCharWidth(character, 0)));
}

ZuvoFont* ZuvoFont::Duplicate() const
{
    // The caller owns the new font.
    return new ZuvoFont(*this);
}

bool ZuvoFont::HasChar(char16_t character) const
{
    for (const KTextGlyph& glyph : glyphs_)
        if (glyph.code == character)
            return true;
    return false;
}

bool ZuvoFont::CanDraw(char16_t character)
{
    if (IsBitmapFont())
        return HasChar(character);
    const std::vector<uint32_t>& codes = KGlyphSet::current().codes();
    // The glyph set's codes must be sorted ascending for binary_search. The face's replacement
    // character never counts as drawable.
    return face_ && face_->hasChar(character) && character != KGlyphSet::kReplacementChar &&
           std::binary_search(codes.begin(), codes.end(), static_cast<uint32_t>(character));
}

ZuvoImage* ZuvoFont::GetPageImage(int index) const
{
    // Null both for an index out of range and for a page that was never loaded.
    return index >= 0 && index < kPages ? pages_[index].Get() : nullptr;
}

} // namespace Zuvo
