/*
 * Tests the text helpers through tables of inputs and expected results. They cover byte-for-byte
 * conversion between narrow and UTF-16 strings, ASCII-only case changes, trimming, strict number
 * parsing, the program's XML entity encoding and decoding, and printf-style formatting with a cap
 * on output length.
 */
#include "app/TextTools.h"

#include <gtest/gtest.h>

#include <string>

using namespace Zuvo;

TEST(TextTools, NarrowingAndWideningAreByteForByte)
{
    // Narrowing keeps each unit below 0x100 as one byte. Any larger unit, such as the euro sign,
    // empties the whole result, and an embedded NUL ends it.
    EXPECT_EQ(NarrowString(u"caf\u00E9"), "caf\xE9");
    EXPECT_EQ(NarrowString(u"price \u20AC5"), "");
    EXPECT_EQ(NarrowString(std::u16string(u"ab\0cd", 5)), "ab");
    EXPECT_EQ(WidenString("\xE9\xFF"), u"\u00E9\u00FF");
    // Widening maps each byte to the unit of the same value and, unlike narrowing, keeps embedded
    // NULs.
    EXPECT_EQ(WidenString(std::string("a\0b", 3)), std::u16string(u"a\0b", 3));

    std::string narrow = "stale";
    // The overloads that write to an output replace its old contents, and a failed narrowing
    // leaves the output empty rather than stale.
    NarrowString(u"\u00C4x", narrow);
    EXPECT_EQ(narrow, "\xC4x");
    NarrowString(u"x\u0100", narrow);
    EXPECT_EQ(narrow, "");
    std::u16string wide = u"stale";
    WidenString("\x80z", wide);
    EXPECT_EQ(wide, u"\u0080z");
}

TEST(TextTools, CaseChangesTouchAsciiLettersOnly)
{
    EXPECT_EQ(StringToUpper("abc xyz \xE9 09"), "ABC XYZ \xE9 09");
    // The characters @, [, ` and { sit next to the ASCII letter ranges and must stay unchanged.
    EXPECT_EQ(StringToUpperW(u"az\u00E9AZ@[`{"), u"AZ\u00E9AZ@[`{");
    EXPECT_EQ(StringToLowerW(u"ABC\u00C4z"), u"abc\u00C4z");
    EXPECT_EQ(StringToUpperCopyW(u"inv_key"), u"INV_KEY");
    EXPECT_EQ(StringToLowerCopyW(u"CH1-KEY"), u"ch1-key");
}

TEST(TextTools, TrimRemovesWhiteSpaceAtBothEnds)
{
    // The ideographic space U+3000, the em space U+2003 and the line separator U+2028 are trimmed
    // along with the ASCII white space.
    struct Case {
        std::u16string in, out;
    } cases[] = {
        {u"  a b  ", u"a b"},
        {u"\t\n\v\f\r x \r\n", u"x"},
        {u"\u3000\u2003wide\u2028", u"wide"},
        {u"\u00A0kept\u00A0", u"\u00A0kept\u00A0"}, // a no-break space is not white space
        {u"    ", u""},
        {u"", u""},
        {u"inner  spaces", u"inner  spaces"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrimW(c.in), c.out);
}

TEST(TextTools, StringToIntCases)
{
    // A leading - or 0 before x opens hex digits: "-x10" reads as -16, while "-0x10" fails at its
    // x. A sign or prefix with no digits after it succeeds with 0.
    struct Case {
        const char* text;
        bool ok;
        int value;
    } cases[] = {
        {"0x1F", true, 31},   {"0X1f", true, 31},  {"-12", true, -12},  {"-x10", true, -16},
        {"-0x10", false, 0},  {"12a", false, 0},   {"1x", false, 0},    {"x5", false, 0},
        {"-", true, 0},       {"0x", true, 0},     {"", false, 0},      {"2147483647", true, 2147483647},
        {"4294967295", true, -1}, // wraps
        {"0xffffffff", true, -1},
        {" 1", false, 0},     {"+1", false, 0},    {"0x1x", false, 0},  {"007", true, 7},
    };
    // 4294967295 is 2^32 - 1 and wraps to -1, as 0xffffffff does. A leading space or plus is
    // refused, and "007" reads as decimal 7.
    for (const Case& c : cases) {
        // The value starts at 99, so a case that leaves it untouched fails; every refused text
        // must set it to 0.
        int value = 99;
        EXPECT_EQ(StringToInt(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        value = 99;
        // Every case also runs through the wide parser on the widened text, so both parsers must
        // agree.
        EXPECT_EQ(StringToIntW(WidenString(c.text), value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(TextTools, StringToDoubleCases)
{
    // The double parser takes no exponent, no leading space or plus, and no comma. A lone point or
    // sign reads as 0, and a trailing point reads as the whole part, so "7." is 7.
    struct Case {
        std::u16string text;
        bool ok;
        double value;
    } cases[] = {
        {u"3.25", true, 3.25}, {u"-.5", true, -0.5}, {u"1e3", false, 0.0}, {u" 1", false, 0.0},
        {u"+1", false, 0.0},   {u".", true, 0.0},    {u"", false, 0.0},    {u"12", true, 12.0},
        {u"1.2.3", false, 0.0}, {u"7.", true, 7.0},  {u"-", true, 0.0},    {u"2,5", false, 0.0},
    };
    for (const Case& c : cases) {
        double value = 99;
        EXPECT_EQ(StringToDoubleW(c.text, value), c.ok) << NarrowString(c.text);
        EXPECT_DOUBLE_EQ(value, c.value) << NarrowString(c.text);
    }

    float f = 99;
    // The float parser takes a comma as the decimal point. A second separator fails and sets the
    // value to 0.
    EXPECT_TRUE(StringToFloatW(u"2,5", f));
    EXPECT_EQ(f, 2.5f);
    EXPECT_TRUE(StringToFloatW(u"-0.75", f));
    EXPECT_EQ(f, -0.75f);
    EXPECT_FALSE(StringToFloatW(u"2,5,", f));
    EXPECT_EQ(f, 0.0f);
}

TEST(TextTools, XmlEncodeUsesTheProgramsEntities)
{
    // A run of spaces keeps its first space and writes each one after it as &nbsp;, so " x  "
    // becomes " x &nbsp;".
    EXPECT_EQ(XmlEncode(u"a   b"), u"a &nbsp;&nbsp;b");
    EXPECT_EQ(XmlEncode(u"One\nTwo"), u"One&cr;Two");
    EXPECT_EQ(XmlEncode(u"<a href=\"x\">Tom's & co</a>"),
              u"&lt;a href=&quot;x&quot;&gt;Tom&apos;s &amp; co&lt;/a&gt;");
    EXPECT_EQ(XmlEncode(u" x  "), u" x &nbsp;");
    EXPECT_EQ(XmlEncode(u"\u00E9\u20AC"), u"\u00E9\u20AC");
}

TEST(TextTools, XmlDecodeCases)
{
    struct Case {
        std::u16string in, out;
    } cases[] = {
        {u"&lt;b&gt;", u"<b>"},
        {u"&amp;&quot;&apos;", u"&\"'"},
        {u"One&cr;Two", u"One\nTwo"},
        {u"a &nbsp;&nbsp;b", u"a   b"},
        {u"&unknown;x", u"&x"},
        {u"&#65;", u"&"}, // numeric references are unknown names
        {u"&;", u"&"},
        {u"fish & chips", u"fish & chips"},
        {u"a & b;c", u"a &c"}, // the next ';' closes the name whatever stands between
        {u"end&", u"end&"},
    };
    // An unknown name, numeric ones included, is dropped with its semicolon and leaves the
    // ampersand. Without a later semicolon, the ampersand and the text after it stay as they are.
    for (const Case& c : cases)
        EXPECT_EQ(XmlDecode(c.in), c.out) << NarrowString(c.in);

    std::u16string sample = u"  <x a='1'>\n  & </x>   ";
    // Encoding then decoding must give back leading, trailing and doubled spaces, the newline and
    // the markup characters unchanged.
    EXPECT_EQ(XmlDecode(XmlEncode(sample)), sample);
}

TEST(TextTools, StrFormatNarrow)
{
    // 2.25 to one decimal, zero-padded to width 5, gives 002.2.
    EXPECT_EQ(StrFormat("%s_%d_%05.1f", "scene", 7, 2.25), "scene_7_002.2");
    EXPECT_EQ(StrFormat("%s", ""), "");

    std::string exactly160(160, 'q');
    // Results of 160, 200 and 5000 characters must all come back whole.
    EXPECT_EQ(StrFormat("%s", exactly160.c_str()), exactly160);
    std::string long200(200, 'r');
    EXPECT_EQ(StrFormat("<%s>", long200.c_str()), "<" + long200 + ">");
    EXPECT_EQ(StrFormat("%*d", 5000, 1).size(), 5000u);
}

TEST(TextTools, StrFormatWide)
{
    EXPECT_EQ(StrFormatW(u"%s=%d", u"HINT_OBJ", 12), u"HINT_OBJ=12");
    EXPECT_EQ(StrFormatW(u"User_%i_Slot_%i.xml", 3, 1), u"User_3_Slot_1.xml");
    std::u16string long200(200, u'\u00E9');
    EXPECT_EQ(StrFormatW(u"[%s]", long200.c_str()), u"[" + long200 + u"]");
    std::u16string exactly160(160, u'w');
    EXPECT_EQ(StrFormatW(u"%s", exactly160.c_str()), exactly160);
    // %S takes a narrow string and widens it byte for byte, so byte E9 becomes U+00E9.
    EXPECT_EQ(StrFormatW(u"%S", "narrow \xE9"), u"narrow \u00E9");
}

TEST(TextTools, FormattersCutGiganticOutputAtTheCap)
{
    int over = static_cast<int>(kMaxFormattedChars) + 10;
    std::string narrow = StrFormat("%*d", over, 5);
    ASSERT_EQ(narrow.size(), kMaxFormattedChars);
    // Right-aligned padding puts the digit last, so an output cut at the cap ends in a space: the
    // digit is what is lost.
    EXPECT_EQ(narrow.back(), ' ');
    EXPECT_EQ(StrFormat("%*d", static_cast<int>(kMaxFormattedChars), 5).size(), kMaxFormattedChars);

    std::u16string wide = StrFormatW(u"%-*d", over, 5);
    ASSERT_EQ(wide.size(), kMaxFormattedChars);
    // Left-aligned, the digit comes first and survives the cut.
    EXPECT_EQ(wide.front(), u'5');
    std::u16string whole = StrFormatW(u"%*d", static_cast<int>(kMaxFormattedChars), 5);
    ASSERT_EQ(whole.size(), kMaxFormattedChars);
    // An output of exactly the cap is not cut, so its final digit stays.
    EXPECT_EQ(whole.back(), u'5');
}
