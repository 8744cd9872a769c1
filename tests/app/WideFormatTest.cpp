/*
 * Checks StrFormatW against the C library's narrow snprintf: for numbers the format is widened,
 * the value is formatted, and the wide result is narrowed and compared with what snprintf prints.
 * Strings, characters, null pointers, precision-bounded reads, the count directive and very long
 * results are compared with wide literals directly. The last test checks formatWide, which writes
 * into a caller's buffer of a given capacity and returns the character count, or -1 when the text
 * plus its terminator does not fit.
 */
#include "app/TextTools.h"
#include "app/WideFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

using Zuvo::NarrowString;
using Zuvo::StrFormatW;
using Zuvo::WidenString;

namespace {

// The C library's narrow printf is the reference for numbers.
template <typename T>
std::string narrowReference(const char* format, T value)
{
    // 512 characters hold every reference result these tests ask for, the longest being a few
    // dozen characters for 1e20 under %f.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

template <typename T>
void expectLikePrintf(const char* format, T value)
{
    // Numbers print only ASCII, so the narrowed wide result can be compared byte for byte with the
    // narrow reference.
    EXPECT_EQ(NarrowString(StrFormatW(WidenString(format).c_str(), value)), narrowReference(format, value))
        << format;
}

} // namespace

TEST(WideFormat, IntegersMatchPrintf)
{
    // The flag, width and precision mixes hit C's special rules, e.g. "%08.3d" ignores the 0 flag
    // because a precision is given, so 42 prints as five spaces then "042". "%.0d" prints nothing
    // for 0, and "%#.0o" still prints "0".
    const char* formats[] = {"%d", "%5d", "%-5d|", "%05d", "%+d", "% d", "%.3d", "%8.3d", "%-8.3d|", "%08.3d",
                             "%+05d", "% 05d", "%.0d", "%5.0d", "%i", "%u", "%x", "%X", "%#x", "%#X", "%#o",
                             "%o", "%#.0o", "%#08x", "%-#8x|", "%.10x"};
    // INT_MIN and -1 under %u, %x and %o show the same bits read as unsigned.
    const int values[] = {0, 1, -1, 42, -42, 123456, INT_MAX, INT_MIN, 255};
    for (const char* format : formats)
        for (int value : values)
            expectLikePrintf(format, value);
}

TEST(WideFormat, LengthModifiersMatchPrintf)
{
    // The value is cut to the modifier's width, so 300 as %hhd becomes 300 - 256 = 44, and 70000
    // as %hd becomes 70000 - 65536 = 4464.
    expectLikePrintf("%hhd", 300);
    expectLikePrintf("%hhu", -1);
    expectLikePrintf("%hd", 70000);
    expectLikePrintf("%hx", -1);
    expectLikePrintf("%ld", -1234567890123L);
    expectLikePrintf("%lu", ULONG_MAX);
    expectLikePrintf("%lld", LLONG_MIN);
    expectLikePrintf("%llx", 0x123456789abcdefULL);
    expectLikePrintf("%jd", INTMAX_MIN);
    expectLikePrintf("%zu", SIZE_MAX);
    expectLikePrintf("%zd", static_cast<ssize_t>(-5));
    expectLikePrintf("%td", static_cast<ptrdiff_t>(-77));
}

TEST(WideFormat, FloatsMatchPrintf)
{
    const char* formats[] = {"%f", "%.2f", "%10.3f", "%-10.3f|", "%010.3f", "%+f", "% f", "%#.0f", "%F", "%e",
                             "%E", "%.3e", "%012.3e", "%g", "%G", "%.10g", "%#g", "%a", "%015a", "%+010.1f"};
    const double values[] = {0.0, -0.0, 1.5, -2.25, 3.14159265, 1e20, 1.25e-7, -123456.789};
    for (const char* format : formats)
        for (double value : values)
            expectLikePrintf(format, value);
    // Infinity and NaN take the reference's handling of padding, sign and case, which differs from
    // that of finite numbers.
    for (const char* format : {"%010f", "%-8f|", "%+f", "%5F"}) {
        expectLikePrintf(format, HUGE_VAL);
        expectLikePrintf(format, -HUGE_VAL);
        expectLikePrintf(format, NAN);
    }
    expectLikePrintf("%Lf", 2.5L);
    expectLikePrintf("%.3Le", -1e300L);
}

TEST(WideFormat, StringsAndCharacters)
{
    // These results hold non-ASCII text, so they are compared as wide strings, not through the
    // narrow reference.
    struct Case {
        std::u16string got, expected;
    } cases[] = {
        {StrFormatW(u"%s", u"wide \u20AC"), u"wide \u20AC"},
        {StrFormatW(u"%ls|%ws", u"l", u"w"), u"l|w"},
        {StrFormatW(u"%S|%hs", "narrow", "h"), u"narrow|h"},
        {StrFormatW(u"%S", "\xE9\xFF"), u"\u00E9\u00FF"},
        {StrFormatW(u"[%6s]", u"ab"), u"[    ab]"},
        {StrFormatW(u"[%-6s]", u"ab"), u"[ab    ]"},
        {StrFormatW(u"[%.2s]", u"abcdef"), u"[ab]"},
        {StrFormatW(u"[%5.1S]", "xyz"), u"[    x]"},
        {StrFormatW(u"[%*s]", -4, u"a"), u"[a   ]"},
        {StrFormatW(u"[%.*s]", 3, u"abcdef"), u"[abc]"},
        {StrFormatW(u"[%.*s]", -1, u"abcdef"), u"[abcdef]"},
        {StrFormatW(u"%s", static_cast<const char16_t*>(nullptr)), u"(null)"},
        {StrFormatW(u"%S", static_cast<const char*>(nullptr)), u"(null)"},
        {StrFormatW(u"%c%c", u'\u00E9', u'\u4E2D'), u"\u00E9\u4E2D"},
        {StrFormatW(u"%lc|%C|%hc", u'\u20AC', 0xE9, 'z'), u"\u20AC|\u00E9|z"},
        {StrFormatW(u"[%3c][%-3c]", u'x', u'y'), u"[  x][y  ]"},
        {StrFormatW(u"100%%"), u"100%"},
        {StrFormatW(u"__dovuv_wclass_%ws__", u"Game-88d106b0-1fc6-11df"), u"__dovuv_wclass_Game-88d106b0-1fc6-11df__"},
        {StrFormatW(u"%s %d %S %.1f", u"a", -3, "b", 0.25), u"a -3 b 0.2"},
        {StrFormatW(u"odd %y here"), u"odd %y here"},
        {StrFormatW(u"trailing %"), u"trailing %"},
        {StrFormatW(u"%-5% end"), u"% end"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected) << NarrowString(c.expected);

    // The precision bounds how far a string is read: no terminator is needed within it.
    const char16_t unterminated[3] = {u'a', u'b', u'c'};
    // Three characters with no terminator after them: under "%.3s" the formatter must stop after
    // three reads.
    EXPECT_EQ(StrFormatW(u"%.3s", unterminated), u"abc");
}

TEST(WideFormat, PointersAndCountDirective)
{
    int target = 1234;
    // The reference gets a void pointer, because that is what printf's %p takes.
    EXPECT_EQ(NarrowString(StrFormatW(u"%p", &target)), narrowReference("%p", static_cast<void*>(&target)));
    EXPECT_EQ(NarrowString(StrFormatW(u"%20p|", &target)), narrowReference("%20p|", static_cast<void*>(&target)));
    // %n consumes its pointer argument and stores nothing: the output skips it, target keeps 1234,
    // and the following %d still reads 5.
    EXPECT_EQ(StrFormatW(u"ab%n%d", &target, 5), u"ab5");
    EXPECT_EQ(target, 1234);
}

TEST(WideFormat, LongOutputsComeBackWhole)
{
    std::u16string piece(1000, u'\u00E9');
    std::u16string expected;
    for (int i = 0; i < 5; ++i)
        expected += piece + u'|';
    // Five pieces of 1000 characters plus five separators make 5005 characters, all of which must
    // come back.
    EXPECT_EQ(StrFormatW(u"%s|%s|%s|%s|%s|", piece.c_str(), piece.c_str(), piece.c_str(), piece.c_str(),
                         piece.c_str()),
              expected);
    // A width of 300 gives 299 spaces before the 7, so the last two characters are " 7".
    std::u16string padded = StrFormatW(u"%300d", 7);
    ASSERT_EQ(padded.size(), 300u);
    EXPECT_EQ(padded.substr(298), u" 7");
}

TEST(WideFormat, FormatWideIsBoundedByTheCapacity)
{
    char16_t buffer[8];
    std::fill(std::begin(buffer), std::end(buffer), u'#');

    // The count excludes the terminator: "12-ab" is 5 characters in a buffer of 8.
    EXPECT_EQ(formatWide(buffer, 8, u"%d-%s", 12, u"ab"), 5);
    EXPECT_EQ(std::u16string(buffer), u"12-ab");

    // Seven characters plus the terminator exactly fill the capacity of 8.
    EXPECT_EQ(formatWide(buffer, 8, u"%s", u"1234567"), 7);
    EXPECT_EQ(std::u16string(buffer), u"1234567");

    // One more character leaves no room for the terminator.
    EXPECT_EQ(formatWide(buffer, 8, u"%s", u"12345678"), -1);
    // The failed call still leaves the first 7 characters and a terminator.
    EXPECT_EQ(std::u16string(buffer), u"1234567");
    // Only "000" and the terminator fit in 4; buffer[4] keeps the '5' from "1234567".
    EXPECT_EQ(formatWide(buffer, 4, u"%05d", 42), -1);
    EXPECT_EQ(std::u16string(buffer), u"000");
    EXPECT_EQ(buffer[4], u'5'); // nothing written beyond the capacity

    // A capacity of 1 holds only the terminator, so any character fails but the buffer is still
    // terminated.
    EXPECT_EQ(formatWide(buffer, 1, u"x"), -1);
    EXPECT_EQ(buffer[0], 0);
    buffer[0] = u'#';
    // A capacity of 0 writes nothing, not even the terminator.
    EXPECT_EQ(formatWide(buffer, 0, u"x"), -1);
    EXPECT_EQ(buffer[0], u'#');
    // An empty result fits in 1 and returns 0.
    EXPECT_EQ(formatWide(buffer, 1, u""), 0);
    EXPECT_EQ(buffer[0], 0);
}
