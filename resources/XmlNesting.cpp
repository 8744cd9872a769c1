/*
 * Measures how deep a text nests its elements by walking it once, without recursion, the way
 * TinyXML's reader would. Run walks the top-level nodes and reads the encoding from a byte-order
 * mark or an XML declaration. Each top-level element goes to Element, which keeps the names of
 * open elements in a vector and leans on StartTag, Attribute, Text and OtherNode to step over
 * tags, values, text, comments and CDATA. StartTag records the first tag past the limit in
 * excess_, which Run checks after each node. A text the scan cannot follow ends it with npos,
 * leaving TinyXML to report its own error.
 */
#include "resources/XmlNesting.h"

#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace Zuvo {
namespace {

// This is the one "no position" value: every step returns it on failure and passes it on, since
// SkipWhite and More treat it as the end.
constexpr size_t kStop = std::string_view::npos;

// The bytes TinyXML takes as one character in UTF-8: a lead byte carries its continuation bytes
// along, whatever they are (a "<" among them is no tag).
int Utf8Length(unsigned char lead)
{
    // Only leads 0xC2 to 0xF4 start a longer character. 0xC0, 0xC1, bytes above 0xF4 and stray
    // continuation bytes each count as one byte.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 1;
}

bool IsWhite(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) || c == '\n' || c == '\r';
}

// TinyXML takes every byte from 127 up as a letter.
bool IsNameStart(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 127 || std::isalpha(byte) || c == '_';
}

bool IsNameChar(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 127 || std::isalnum(byte) || c == '_' || c == '-' || c == '.' || c == ':';
}

// One walk over a text; positions past its end read as the terminator, as in TinyXML's padded copy.
class NestingScan {
public:
    // TinyXML stops at the first zero byte.
    NestingScan(std::string_view text, TiXmlEncoding encoding, int limit)
        : text_(text.substr(0, text.find('\0'))), encoding_(encoding), limit_(limit)
    {
    }

    size_t Run()
    {
        // A byte-order mark fixes UTF-8 only when the caller left the encoding unknown; an
        // encoding the caller gave is kept.
        if (encoding_ == TIXML_ENCODING_UNKNOWN && StartsWith(0, "\xEF\xBB\xBF"))
            encoding_ = TIXML_ENCODING_UTF8;
        size_t p = SkipWhite(0);
        // Top-level text other than white space stops the walk with npos, and so does a zero byte.
        while (p != kStop && At(p) == '<') {
            if (Kind(p) == kElement) {
                p = Element(p);
            } else if (Kind(p) == kDeclaration) {
                std::string declared;
                p = Declaration(p, declared);
                // "UTF-8" or an absent encoding gives UTF-8. A name such as "ISO-8859-1" gives
                // legacy, after which every byte is one character.
                if (encoding_ == TIXML_ENCODING_UNKNOWN)
                    encoding_ = declared.empty() || StartsWith(declared, "utf-8") || StartsWith(declared, "utf8")
                                    ? TIXML_ENCODING_UTF8
                                    : TIXML_ENCODING_LEGACY;
            } else {
                p = OtherNode(p);
            }
            if (excess_ != kStop)
                return excess_;
            p = SkipWhite(p);
        }
        return kStop;
    }

private:
    enum NodeKind { kDeclaration, kComment, kCdata, kUnknown, kElement };

    // Positions past the end read as the terminator, so look-ahead such as At(p + 2) needs no
    // bounds check.
    char At(size_t p) const { return p < text_.size() ? text_[p] : '\0'; }
    bool More(size_t p) const { return p != kStop && At(p) != '\0'; }

    bool StartsWith(size_t p, std::string_view tag) const
    {
        for (size_t i = 0; i < tag.size(); ++i)
            if (At(p + i) != tag[i] || At(p + i) == '\0')
                return false;
        return true;
    }

    // Only the text is lowercased, so the tag must be given in lower case; "UTF-8" then matches
    // "utf-8".
    static bool StartsWith(const std::string& text, std::string_view lowerTag)
    {
        if (text.size() < lowerTag.size())
            return false;
        for (size_t i = 0; i < lowerTag.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(text[i])) != lowerTag[i])
                return false;
        return true;
    }

    bool StartsWithIgnoringCase(size_t p, std::string_view lowerTag) const
    {
        for (size_t i = 0; i < lowerTag.size(); ++i)
            if (At(p + i) == '\0' || std::tolower(static_cast<unsigned char>(At(p + i))) != lowerTag[i])
                return false;
        return true;
    }

    size_t SkipWhite(size_t p) const
    {
        if (p == kStop)
            return p;
        for (;;) {
            // In UTF-8, the encodings of U+FEFF, U+FFFE and U+FFFF are skipped as if they were
            // white space, wherever they stand.
            if (encoding_ == TIXML_ENCODING_UTF8 &&
                (StartsWith(p, "\xEF\xBB\xBF") || StartsWith(p, "\xEF\xBF\xBE") || StartsWith(p, "\xEF\xBF\xBF"))) {
                p += 3;
                continue;
            }
            if (At(p) == '\0' || !IsWhite(At(p)))
                return p;
            ++p;
        }
    }

    NodeKind Kind(size_t p) const
    {
        // The order of the tests matters: "<?xml" comes first, and "<!--" and "<![CDATA[" must be
        // tested before the bare "<!". An element needs a name start right after "<", so "< a" or
        // "<1" is an unknown node.
        if (StartsWithIgnoringCase(p, "<?xml"))
            return kDeclaration;
        if (StartsWith(p, "<!--"))
            return kComment;
        if (StartsWith(p, "<![CDATA["))
            return kCdata;
        if (StartsWith(p, "<!"))
            return kUnknown;
        return IsNameStart(At(p + 1)) ? kElement : kUnknown;
    }

    // "&#x...;" and "&#...;" run to the next ";" and are checked backwards from it, so digits
    // after any "x" (or "#") make a valid reference of everything between.
    size_t Entity(size_t p) const
    {
        // Worked example: "&#65;" finds ";" four bytes on, checks "5" and "6" back to "#", and
        // returns the position after ";". A text that ends in "&#x", or that lacks a ";", gives
        // kStop.
        if (At(p + 1) != '#' || At(p + 2) == '\0')
            return p + 1;
        const bool hex = At(p + 2) == 'x';
        if (hex && At(p + 3) == '\0')
            return kStop;
        const size_t end = text_.find(';', p + (hex ? 3 : 2));
        if (end == kStop)
            return kStop;
        for (size_t q = end - 1; At(q) != (hex ? 'x' : '#'); --q)
            if (hex ? !std::isxdigit(static_cast<unsigned char>(At(q))) : !std::isdigit(static_cast<unsigned char>(At(q))))
                return kStop;
        return end + 1;
    }

    // The next character; the value of a one-byte character (an entity's own) goes to `value`.
    size_t Char(size_t p, std::string* value) const
    {
        // Only in UTF-8 does a lead byte take its continuation bytes along unchecked, and those
        // bytes add nothing to value.
        const int length = encoding_ == TIXML_ENCODING_UTF8 ? Utf8Length(static_cast<unsigned char>(At(p))) : 1;
        if (length > 1)
            return p + static_cast<size_t>(length);
        if (At(p) == '&') {
            const size_t next = Entity(p);
            if (value && next != kStop)
                *value += EntityValue(p, next);
            return next;
        }
        if (value)
            *value += At(p);
        return p + 1;
    }

    char EntityValue(size_t p, size_t next) const
    {
        constexpr std::pair<std::string_view, char> kNamed[] = {
            {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
        // A "&#" that Entity did not take as a reference ("&#" at the end) is a plain "&".
        if (At(p + 1) != '#' || next == p + 1) {
            for (const auto& [name, character] : kNamed)
                if (StartsWith(p, name))
                    return character;
            return '&';
        }
        // The digits are those after the last marker before the ";", as Entity checked them.
        const char marker = At(p + 2) == 'x' ? 'x' : '#';
        // Worked example: for "&#x41;", with next just after ";", the walk back stops at "x". The
        // digits "4" and "1" then give 4 * 16 + 1 = 65, returned as "A". A code above 255 keeps
        // only its low byte in the char.
        size_t digit = next - 2;
        while (At(digit) != marker)
            --digit;
        unsigned long code = 0;
        for (++digit; digit + 1 < next; ++digit) {
            const auto byte = static_cast<unsigned char>(At(digit));
            code = code * (marker == 'x' ? 16 : 10) +
                   static_cast<unsigned long>(std::isdigit(byte) ? byte - '0' : std::tolower(byte) - 'a' + 10);
        }
        return static_cast<char>(code);
    }

    // Text up to the end tag, which is consumed; kStop when the text ends before or just after it.
    size_t Text(size_t p, std::string_view endTag, bool trimWhite, std::string* value) const
    {
        // With trimWhite, white space bytes are stepped over one at a time without going through
        // Char, so they add nothing to value.
        if (trimWhite)
            p = SkipWhite(p);
        while (More(p) && !StartsWith(p, endTag))
            p = trimWhite && IsWhite(At(p)) ? p + 1 : Char(p, value);
        if (!More(p))
            return kStop;
        p += endTag.size();
        // A value or text that closes at the very end of the text also ends the scan.
        return More(p) ? p : kStop;
    }

    size_t Name(size_t p, std::string* name) const
    {
        if (!IsNameStart(At(p)))
            return kStop;
        const size_t start = p;
        while (IsNameChar(At(p)))
            ++p;
        if (name)
            name->assign(text_.substr(start, p - start));
        return p;
    }

    size_t Attribute(size_t p, std::string* value, std::string* name = nullptr) const
    {
        p = Name(SkipWhite(p), name);
        if (!More(p))
            return kStop;
        p = SkipWhite(p);
        if (At(p) != '=')
            return kStop;
        p = SkipWhite(p + 1);
        if (At(p) == '\'' || At(p) == '"')
            return Text(p + 1, At(p) == '"' ? "\"" : "'", false, value);
        // An unquoted value runs to white space, "/" or ">". A quote inside it, as in a=b"c, ends
        // the scan.
        for (; More(p) && !IsWhite(At(p)) && At(p) != '/' && At(p) != '>'; ++p)
            if (At(p) == '\'' || At(p) == '"')
                return kStop;
        return More(p) ? p : kStop;
    }

    size_t Declaration(size_t p, std::string& encodingName) const
    {
        p = SkipWhite(p) + 5;
        while (More(p)) {
            if (At(p) == '>')
                return p + 1;
            p = SkipWhite(p);
            if (StartsWithIgnoringCase(p, "encoding")) {
                encodingName.clear();
                p = Attribute(p, &encodingName);
            } else if (StartsWithIgnoringCase(p, "version") || StartsWithIgnoringCase(p, "standalone")) {
                p = Attribute(p, nullptr);
            } else {
                // Any other word, the "?" of "?>" included, is skipped up to white space or ">".
                while (More(p) && At(p) != '>' && !IsWhite(At(p)))
                    ++p;
            }
        }
        return kStop;
    }

    size_t Until(size_t p, std::string_view end) const
    {
        while (More(p) && !StartsWith(p, end))
            ++p;
        // A missing end marker leaves the position at the terminator rather than kStop, so an
        // unclosed comment ends the walk without a result.
        return More(p) ? p + end.size() : p;
    }

    // Any node but an element, from its "<".
    size_t OtherNode(size_t p)
    {
        switch (Kind(p)) {
        case kDeclaration: {
            std::string ignored;
            return Declaration(p, ignored);
        }
        case kComment:
            return Until(p + 4, "-->");
        case kCdata: {
            p += 9;
            while (More(p) && !StartsWith(p, "]]>"))
                ++p;
            // The 9 skips "<![CDATA[". A section without "]]>", or one that ends the text, gives
            // kStop.
            return More(p) && More(p + 3) ? p + 3 : kStop;
        }
        default:
            p = SkipWhite(p) + 1;
            while (More(p) && At(p) != '>')
                ++p;
            return At(p) == '>' ? p + 1 : p;
        }
    }

    // A start tag from its "<": after its ">" with the name pushed, after its "/>", or kStop.
    size_t StartTag(size_t p, std::vector<std::string>& open)
    {
        // With limit 256 and 256 names open, the next start tag would sit at depth 257, so its "<"
        // becomes excess_. The check comes before the tag is read, so a tag with bad attributes
        // still counts.
        if (static_cast<int>(open.size()) >= limit_) {
            excess_ = p;
            return kStop;
        }
        std::string name;
        p = Name(SkipWhite(SkipWhite(p) + 1), &name);
        // A second attribute of the same name ends TinyXML's reading.
        std::set<std::string> attributes;
        while (More(p)) {
            p = SkipWhite(p);
            if (At(p) == '/')
                return At(p + 1) == '>' ? p + 2 : kStop;
            if (At(p) == '>') {
                open.push_back(std::move(name));
                return p + 1;
            }
            std::string attribute;
            p = Attribute(p, nullptr, &attribute);
            if (!attributes.insert(attribute).second)
                return kStop;
        }
        return kStop;
    }

    // An element and everything in it, from its "<"; the open elements are a list, not the stack.
    size_t Element(size_t p)
    {
        // The list starts empty for each top-level element, so StartTag checks the first tag at
        // depth 0 and the root itself counts as depth 1.
        std::vector<std::string> open;
        p = StartTag(p, open);
        while (p != kStop && !open.empty()) {
            p = SkipWhite(p);
            if (!More(p))
                return kStop;
            if (At(p) != '<') {
                const size_t after = Text(p, "<", true, nullptr);
                // Text consumed the "<" that ended it; stepping back one byte puts p on that "<"
                // for the next round.
                p = after == kStop ? kStop : after - 1;
            } else if (StartsWith(p, "</")) {
                // The end tag must name the innermost open element. "</ab>" against an open "a"
                // passes this prefix test but fails the ">" check below.
                if (!StartsWith(p, "</" + open.back()))
                    return kStop;
                p = SkipWhite(p + 2 + open.back().size());
                if (At(p) != '>')
                    return kStop;
                ++p;
                open.pop_back();
            } else if (Kind(p) == kElement) {
                p = StartTag(p, open);
            } else {
                p = OtherNode(p);
            }
        }
        // The loop ends either when the root closes, giving the position after it, or with kStop.
        return p;
    }

    std::string_view text_;
    TiXmlEncoding encoding_;
    int limit_;
    size_t excess_ = kStop;
};

} // namespace

size_t FindXmlNestingExcess(std::string_view text, TiXmlEncoding encoding, int limit)
{
    // Each call builds a fresh scanner, so no state carries over between texts.
    return NestingScan(text, encoding, limit).Run();
}

} // namespace Zuvo
