#include "resources/XMLParser.h"

#include "platform/PathResolver.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Zuvo::XMLElement;
using Zuvo::XMLParser;

namespace {

std::string utf8(const std::u16string& text)
{
    return platform::PathFromWide(text);
}

// One line per item: type, section, value and the attributes in tag order, "|" between them. A
// trailing "!" line holds the error text when the parser stopped on an error.
std::vector<std::string> describe(XMLParser& parser)
{
    std::vector<std::string> lines;
    XMLElement element;
    while (parser.NextElement(element)) {
        std::string line = std::to_string(element.type) + "|" + utf8(element.section) + "|" + utf8(element.value);
        for (const std::u16string& name : element.attributeOrder)
            line += "|" + utf8(name) + "=" + utf8(element.attributes.at(name));
        if (element.type == XMLElement::Instruction)
            line += "|" + utf8(element.instruction);
        lines.push_back(line);
    }
    if (parser.HasFailed())
        lines.push_back("!" + utf8(parser.GetErrorText()));
    return lines;
}

std::vector<std::string> describe(const std::string& bytes)
{
    XMLParser parser;
    parser.OpenBytes(bytes.data(), bytes.size(), u"test.xml");
    return describe(parser);
}

using Lines = std::vector<std::string>;

TEST(XMLParserTest, ReadsTheDialect)
{
    struct Case {
        const char* xml;
        Lines items;
    };
    const Case cases[] = {
        // Sections: a start tag carries its parent, text and end tag the element itself.
        {"<Stringlist><Text id=\"A\">Hi</Text></Stringlist>",
         {"1||Stringlist", "1|Stringlist|Text|id=A", "3|Stringlist/Text|Hi", "2|Stringlist/Text|Text",
          "2|Stringlist|Stringlist"}},
        // Self-closing tags, with or without a blank, after a quoted value or a bare name.
        {"<a/>", {"1||a", "2|a|a"}},
        {"<a />", {"1||a", "2|a|a"}},
        {"<a x=\"1\"/>", {"1||a|x=1", "2|a|a"}},
        {"<a x=\"1\" />", {"1||a|x=1", "2|a|a"}},
        {"<a x=1/>", {"1||a|x=1", "2|a|a"}},
        {"<a x/>", {"1||a|x/="}},
        // A slash inside the quotes is part of the value and closes nothing.
        {"<a x=\"dir/\">t</a>", {"1||a|x=dir/", "3|a|t", "2|a|a"}},
        {"<a x=\"dir/\"/>", {"1||a|x=dir/", "2|a|a"}},
        // Single quotes are ordinary characters; blanks around "="; bare values; bare names.
        {"<a x='1'/>", {"1||a|x='1'", "2|a|a"}},
        {"<a x = \"1\" y=2 z/>", {"1||a|x=1|y=2|z/="}},
        {"<a z y=2></a>", {"1||a|z=|y=2", "2|a|a"}},
        // A repeated name keeps the later value but is listed twice.
        {"<a x=\"1\" x=\"2\"></a>", {"1||a|x=2|x=2", "2|a|a"}},
        // Text: white space collapsed to one blank, quoted parts kept as written.
        {"<a>  one   two  </a>", {"1||a", "3|a|one two", "2|a|a"}},
        {"<a>say \"  <b>  \" now</a>", {"1||a", "3|a|say \"  <b>  \" now", "2|a|a"}},
        // Entities are decoded once; an unknown one leaves the ampersand.
        {"<a v=\"&amp;lt; &quot;&apos;&gt;&nbsp;&cr;\">&amp;lt;&unknown;x</a>",
         {"1||a|v=&lt; \"'> \n", "3|a|&lt;&x", "2|a|a"}},
        // Comments are skipped; one without a blank after "!--" is a start tag that stays open.
        {"<!-- a > comment --><a/>", {"1||a", "2|a|a"}},
        {"<!--x--><a/>", {"1||!--x--", "1|!--x--|a", "2|!--x--/a|a"}},
        // An XML declaration is an instruction.
        {"<?xml version=\"1.0\"?><a/>", {"4||xml| version=\"1.0\"", "1||a", "2|a|a"}},
        // White space alone: no item and no error.
        {" \n\t ", {}},
        // Errors.
        {"<a>text", {"1||a", "!Unexpected End of File"}},
        {"<a><b></a>", {"1||a", "1|a|b", "!End 'a' Doesn't Match Start 'b'"}},
        {"</a>", {"!Unexpected End"}},
        {"<a <b>", {"!Unexpected '<'"}},
        {"<a>1 > 0</a>", {"1||a", "!Unexpected '>'"}},
        {"<a>\x01</a>", {"1||a", "!Illegal Character"}},
        // Open elements at the end are no error.
        {"<a><b>", {"1||a", "1|a|b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(c.xml), c.items) << c.xml;
}

TEST(XMLParserTest, CountsLines)
{
    std::string xml = "<a>\n<b/>\n\n<c/></a>";
    XMLParser parser;
    ASSERT_TRUE(parser.OpenBytes(xml.data(), xml.size(), u"lines.xml"));
    XMLElement element;
    std::vector<int> lines;
    while (parser.NextElement(element))
        lines.push_back(parser.GetLineNumber());
    EXPECT_EQ(lines, (std::vector<int> {1, 2, 2, 4, 4, 4}));
}

TEST(XMLParserTest, EncodingsGiveTheSameItems)
{
    const std::u16string text = u"<a v=\"\u00E9\u4E2D\">x\u00FF\U0001F600</a>";
    const Lines expected = {"1||a|v=\u00E9\u4E2D", "3|a|x\u00FF\U0001F600", "2|a|a"};

    std::string utf8Signed = "\xEF\xBB\xBF" + utf8(text);
    std::string le = "\xFF\xFE", be = "\xFE\xFF";
    for (char16_t unit : text) {
        le += static_cast<char>(unit & 0xFF);
        le += static_cast<char>(unit >> 8);
        be += static_cast<char>(unit >> 8);
        be += static_cast<char>(unit & 0xFF);
    }
    EXPECT_EQ(describe(utf8Signed), expected);
    EXPECT_EQ(describe(le), expected);
    EXPECT_EQ(describe(be), expected);

    // Without a signature every byte is one character, so UTF-8 is read byte by byte.
    EXPECT_EQ(describe("<a>\xC3\xA9</a>"), (Lines {"1||a", "3|a|\u00C3\u00A9", "2|a|a"}));
}

TEST(XMLParserTest, StopsAtTheEndOfTheData)
{
    // A UTF-8 sequence cut short, and an odd byte after UTF-16 units, end the text.
    EXPECT_EQ(describe("\xEF\xBB\xBF<a/>\xE4\xB8"), (Lines {"1||a", "2|a|a"}));
    EXPECT_EQ(describe(std::string("\xFF\xFE<\0a\0/\0>\0<", 11)), (Lines {"1||a", "2|a|a"}));
    // A zero ends the text.
    EXPECT_EQ(describe(std::string("<a/>\0<b/>", 9)), (Lines {"1||a", "2|a|a"}));
    XMLParser parser;
    EXPECT_FALSE(parser.OpenBytes("\0<a/>", 5, u"zero.xml"));
    EXPECT_FALSE(parser.HasFailed());
}

TEST(XMLParserTest, OpensFilesThroughTheResolver)
{
    testsupport::TempDir dir;
    dir.write("Data/Strings.xml", "<a/>");
    XMLParser parser;
    EXPECT_TRUE(parser.OpenFileNarrow(dir.str() + "/data/strings.XML"));
    EXPECT_EQ(describe(parser), (Lines {"1||a", "2|a|a"}));

    std::u16string missing = platform::WideFromPath(dir.str() + "/missing.xml");
    EXPECT_FALSE(parser.OpenFile(missing));
    EXPECT_TRUE(parser.HasFailed());
    EXPECT_EQ(parser.GetErrorText(), u"Unable to open file " + missing);
    EXPECT_EQ(parser.GetLineNumber(), 0);

    dir.write("empty.xml", "");
    EXPECT_FALSE(parser.OpenFileNarrow(dir.str() + "/empty.xml"));
    EXPECT_TRUE(parser.HasFailed());
}

TEST(XMLParserTest, AttributeAccessors)
{
    std::string xml = "<a i=\"0x1F\" n=\"-7\" bad=\"7 \" f=\" 2.5 \" g=\"1e3\" e=\"\"/>";
    XMLParser parser;
    ASSERT_TRUE(parser.OpenBytes(xml.data(), xml.size(), u"a.xml"));
    XMLElement element;
    ASSERT_TRUE(parser.NextElement(element));
    EXPECT_EQ(element.GetAttributeInt(u"i", 0), 31);
    EXPECT_EQ(element.GetAttributeInt(u"n", 0), -7);
    EXPECT_EQ(element.GetAttributeInt(u"bad", 3), 3);
    EXPECT_EQ(element.GetAttributeInt(u"e", 4), 4);
    EXPECT_EQ(element.GetAttributeInt(u"none", 5), 5);
    EXPECT_FLOAT_EQ(element.GetAttributeFloat(u"f", 0), 2.5f);
    EXPECT_FLOAT_EQ(element.GetAttributeFloat(u"g", 9), 9.0f);
    EXPECT_EQ(element.GetAttribute(u"e", u"default"), u"");
    EXPECT_EQ(element.GetAttribute(u"none", u"default"), u"default");
    EXPECT_TRUE(element.HasAttribute(u"e"));
    EXPECT_FALSE(element.HasAttribute(u"none"));
}

} // namespace
