#pragma once
// The framework's font: a bitmap-font description ("DovuvFont" XML naming up to eight glyph-page
// images and a table of glyph rectangles) or an outline font file, with the engine face that does
// the measuring and drawing. A bitmap font gives its face the pages and the glyph table on first use.

#include "gfx/SharedItem.h"
#include "gfx/text/KTextGlyph.h"

#include <memory>
#include <string>
#include <vector>

class KTextFace;

namespace Zuvo {

class ZuvoImage;

class ZuvoFont {
public:
    static constexpr int kPages = 8;
    static constexpr int kDefaultSize = 12;
    // Added to a description's "ascent".
    static constexpr int kAscentExtra = 2;

    // Whether descriptions are first sought with the name ending in "@2x.xml"; off in this game.
    static void SetHighResolution(bool on);

    ZuvoFont();
    explicit ZuvoFont(const std::u16string& path);
    // A bitmap font shares the source's page images and makes a face of its own; an outline font
    // loads its file again, at the default size.
    ZuvoFont(const ZuvoFont& other);
    ZuvoFont& operator=(const ZuvoFont&) = delete;

    // Metrics to 0, the size to 12; the face and the glyph table go.
    virtual void Reset();
    virtual bool ParseXMLFile(const std::u16string& path);
    virtual ~ZuvoFont();
    // The path is widened byte by byte.
    virtual bool Load(const std::string& path);
    // A path ending in "xml" is a bitmap-font description, anything else an outline font. False
    // only for a description that cannot be read (the font then has no face); an outline font
    // that does not open still gives a face, which measures nothing. Either way GetLoadProblem
    // says what is wrong with the file.
    virtual bool Load(const std::u16string& path);
    // Loads nothing: always false.
    virtual bool LoadFromStrings(const std::string& first, const std::string& second);
    // Outline fonts only; false for a bitmap font, whose size stays.
    virtual bool SetSize(int points);
    virtual int GetAscent() const { return ascent_; }
    virtual int GetLineGap() const { return lineGap_; }
    virtual int GetDescent() const { return descent_; }
    // The description's height or the face's line height, whichever is larger.
    virtual int GetHeight();
    virtual int GetKerning() const { return kerning_; }
    // Extra advance after every glyph of a bitmap font.
    virtual void SetKerning(int kerning);
    virtual int GetLineSpacing();
    // From one line's top to the next.
    virtual int GetLineAdvance();
    // -1 without a face.
    virtual int StringWidth(const std::u16string& text);
    virtual int CharWidth(char16_t character);
    virtual int GetKerningPair(char16_t first, char16_t second) const { return kerning_; }
    virtual std::u16string GetName() const { return name_; }
    virtual std::u16string GetStyle() const { return style_; }
    virtual int GetSize() const { return size_; }
    // Stores the size only.
    virtual void SetPointSize(int points) { size_ = points; }
    virtual void NoOperation(int, int, int, int, int, int) {}
    virtual ZuvoFont* Duplicate() const;
    // Null when the font has none.
    virtual KTextFace* GetFace();

    // Whether the description has a glyph for the character; never for an outline font.
    bool HasChar(char16_t character) const;
    // Whether the font draws the character with a glyph of its own: a bitmap font's description
    // has one, or an outline font that opened holds it in the glyph set of every outline face.
    bool CanDraw(char16_t character);
    // Why the last Load left the font unusable, as a message after the file's name says it ("line
    // 3: Illegal Character", "is no font the game can read"); empty when it loaded.
    const std::string& GetLoadProblem() const { return loadProblem_; }
    const std::u16string& GetPath() const { return path_; }
    // The page image of a bitmap font; null when unused.
    ZuvoImage* GetPageImage(int index) const;

private:
    bool IsBitmapFont() const;
    void ReleasePages();
    // Gives a bitmap face its pages, glyph table, kerning and line spacing.
    void Realise();
    bool LoadPage(int index, const std::u16string& imagePath, const std::u16string& folder);

    std::unique_ptr<KTextFace> face_;
    SharedItemRef<ZuvoImage> pages_[kPages];
    bool realised_ = false;
    int kerning_ = 0;
    std::u16string path_;
    std::string loadProblem_;
    std::u16string name_;
    std::u16string style_;
    int size_ = kDefaultSize;
    std::vector<KTextGlyph> glyphs_;
    // The glyph descriptions and a record of code 0, as the bitmap face reads them.
    std::vector<KTextGlyph> glyphTable_;
    int ascent_ = 0;
    int descent_ = 0;
    int lineGap_ = 0;
    int height_ = 0;
    int lineSpacing_ = 0;
};

} // namespace Zuvo
