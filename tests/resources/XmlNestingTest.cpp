/*
 * Checks the nesting limit that stands between deeply nested documents and TinyXML or the pull
 * parser. FindXmlNestingExcess is compared with the depth TinyXML actually builds, using texts
 * crafted to hide tags. ParseXmlDocument must refuse a document that is too deep before any
 * element is built, and report its line. XMLParser must fail at the same depth.
 */
#include "resources/XmlNesting.h"

#include "resources/XMLParser.h"
#include "resources/XmlAttributes.h"
#include "tests/resources/TinyXmlDepth.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace Zuvo;

namespace {

// Nested(2) gives "<a><a></a></a>": depth elements, each one inside the last.
std::string Nested(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<a>";
    for (int i = 0; i < depth; ++i)
        text += "</a>";
    return text;
}

// The scan must see every element TinyXML opens, however the text hides its tags from a simpler
// reading: end tags inside values, comments and CDATA, numeric references that run to a later ";",
// UTF-8 lead bytes that carry a "<" along, the encoding a declaration names, and a text that ends
// inside a reference in that name.
TEST(XmlNestingTest, TheScanFindsTheDepthTinyXmlReaches)
{
    // Three levels of a; after "<r>" the document reaches depth 4, and the final </r> closes r.
    const std::string deep = "<a><a><a/></a></a></r>";
    const std::vector<std::pair<std::string, TiXmlEncoding>> texts = {
        {"<r>" + deep, TIXML_DEFAULT_ENCODING},
        {"<r><a x=\"</a>\">" + deep.substr(3) + "</r>", TIXML_DEFAULT_ENCODING},
        {"<r><a x='</a>' y=1><a><a/></a></a></r>", TIXML_DEFAULT_ENCODING},
        {"<r><!-- </r> -->" + deep, TIXML_DEFAULT_ENCODING},
        {"<r><![CDATA[</r>]]>" + deep, TIXML_DEFAULT_ENCODING},
        {"<r><a>&#x</a>x1;<a><a></a></a></a></r>", TIXML_DEFAULT_ENCODING},
        {"<r><a>&#</a>#12;<a><a></a></a></a></r>", TIXML_DEFAULT_ENCODING},
        {"<r><a>&#x</a>q1;<a><a></a></a></a></r>", TIXML_DEFAULT_ENCODING},
        {"\xEF\xBB\xBF<r><a>\xC3</a><a><a></a></a></a></r>", TIXML_DEFAULT_ENCODING},
        {"<r><a>\xE3</a><a><a></a></a></a></r>", TIXML_ENCODING_UTF8},
        {"<?xml version=\"1.0\"?><r><a>\xF0</a><a><a></a></a></a></r>", TIXML_DEFAULT_ENCODING},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><a>\xC3</a><a><a></a></a></a></r>", TIXML_DEFAULT_ENCODING},
        {"<?xml version=\"1>0\"?><r>" + deep, TIXML_DEFAULT_ENCODING},
        {"<!DOCTYPE r><r>" + deep, TIXML_DEFAULT_ENCODING},
        {"<r><a></b><a><a/></a></a></r>", TIXML_DEFAULT_ENCODING},
        {"<r><a x=\"1\" x=\"2\"><a><a/></a></a></r>", TIXML_DEFAULT_ENCODING},
        {"<r>text < more<a><a><a/></a></a></r>", TIXML_DEFAULT_ENCODING},
        {"<r><a></a ><a><a><a/></a></a></a></r>", TIXML_DEFAULT_ENCODING},
        {"<r/><r>" + deep, TIXML_DEFAULT_ENCODING},
        {"<?xml version=\"1.0\" encoding=\"&#", TIXML_DEFAULT_ENCODING},
    };
    for (const auto& [text, encoding] : texts) {
        TiXmlDocument document;
        // The zero padding lets TinyXML read a few bytes past the text without leaving the buffer.
        // The scan itself gets the unpadded text.
        std::string padded = text;
        padded.append(8, '\0');
        document.Parse(padded.c_str(), nullptr, encoding);
        const int reached = xmltest::TreeDepth(document);
        // For each limit, the scan must report an excess exactly when TinyXML's depth passes that
        // limit. This way a shallow document is never refused and a deep one is never missed.
        for (int limit = 1; limit <= 5; ++limit) {
            SCOPED_TRACE(text + " limit " + std::to_string(limit));
            if (reached > limit)
                EXPECT_NE(FindXmlNestingExcess(text, encoding, limit), std::string::npos);
            else
                EXPECT_EQ(FindXmlNestingExcess(text, encoding, limit), std::string::npos);
        }
    }
}

TEST(XmlNestingTest, DocumentsDeeperThanTheLimitAreRefusedUnreadWithTheirLine)
{
    struct Case {
        std::string text;
        bool read;
        const char* problem;
    };
    const Case cases[] = {
        {Nested(kMaxXmlNesting), true, ""},
        {Nested(kMaxXmlNesting + 1), false, "line 1: elements nested deeper than 256"},
        // The reviewed crash: 40,000 nested elements, 280 KB, overflowed the stack.
        {"<SceneContent>\n\n" + Nested(40000) + "</SceneContent>", false, "line 3: elements nested deeper than 256"},
    };
    for (const Case& c : cases) {
        TiXmlDocument document;
        // The problem starts as "not set" to show that a readable document also writes it, as an
        // empty string.
        std::string problem = "not set";
        EXPECT_EQ(ParseXmlDocument(document, c.text, TIXML_DEFAULT_ENCODING, &problem), c.read);
        EXPECT_EQ(problem, c.problem);
        // A refused document is left without any element, so nothing was built from it.
        EXPECT_EQ(document.FirstChildElement() != nullptr, c.read);
    }
}

TEST(XmlNestingTest, ThePullParserFailsAtTheSameDepth)
{
    for (const auto& [depth, fails] : {std::pair{kMaxXmlNesting, false}, std::pair{kMaxXmlNesting + 1, true},
                                       std::pair{40000, true}}) {
        const std::string text = Nested(depth);
        XMLParser parser;
        ASSERT_TRUE(parser.OpenBytes(text.data(), text.size(), u"deep.xml"));
        XMLElement element;
        int items = 0;
        while (parser.NextElement(element))
            ++items;
        EXPECT_EQ(parser.HasFailed(), fails) << depth;
        if (fails)
            EXPECT_EQ(parser.GetErrorText(), u"Elements Nested Deeper Than 256");
        else
            EXPECT_EQ(items, 2 * depth);
    }
}

} // namespace
