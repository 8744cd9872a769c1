/*
 * Checks the bytes the XML writer produces: a UTF-8 byte order mark first, tab-indented nesting,
 * entity-escaped values, warning comments for invalid names, and an error that stops all later
 * writing. Output is stored to a file on Close or destruction, or returned as a string through
 * CloseToBytes. The round-trip test reads that string back with the parser to show that the writer
 * and the parser agree.
 */
#include "resources/XMLWriter.h"

#include "platform/PathResolver.h"
#include "resources/XMLParser.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using Zuvo::XMLWriter;

namespace {

// Expected at the head of every document, even one with no elements.
const std::string kBom = "\xEF\xBB\xBF";

// Closes any open elements and returns the whole document, mark included, as bytes.
std::string closeToBytes(XMLWriter& writer)
{
    std::string document;
    writer.CloseToBytes(document);
    return document;
}

TEST(XMLWriterTest, GoldenDocument)
{
    testsupport::TempDir dir;
    // Neither sub nor folder exists, and the test never creates them, so writing this file needs
    // the writer to create them.
    std::filesystem::path path = dir.path() / "sub" / "folder" / "out.xml";
    {
        XMLWriter writer;
        ASSERT_TRUE(writer.OpenFile(platform::WideFromPath(path.string())));
        writer.StartElement(u"a");
        writer.WriteAttribute(u"x", u"1");
        writer.StartElement(u"b");
        writer.WriteFlagAttribute(u"f");
        writer.StopElement();
        // c is left open here, so Close has to end both c and a, which gives the last two lines.
        writer.StartElement(u"c");
        writer.WriteElementText(u"t");
        EXPECT_TRUE(writer.Close());
        EXPECT_TRUE(writer.Close()); // a second close writes nothing and succeeds
    }
    // b has no children, so it is written self-closing, and its flag attribute is a bare name.
    EXPECT_EQ(testsupport::ReadFile(path), kBom + "<a x=\"1\">\n\t<b f />\n\t<c>t</c>\n</a>\n");
}

TEST(XMLWriterTest, AttributeFormats)
{
    XMLWriter writer;
    writer.StartElement(u"e");
    writer.WriteAttribute(u"s", u"\"&<>'\n  x");
    writer.WriteIntAttribute(u"i", -42);
    writer.WriteFloatAttribute(u"f", 0.5f, 6);
    writer.WriteFloatAttribute(u"g", 0.1f, 6);
    writer.WritePointAttribute(u"p", 1.5f, -2.0f);
    // With alpha 255 the value holds three numbers; with alpha 254 it holds a fourth.
    writer.WriteColorAttribute(u"c3", Zuvo::Color {255, 128, 0, 255});
    writer.WriteColorAttribute(u"c4", Zuvo::Color {1, 2, 3, 254});
    // The newline becomes &cr; and the second blank of the run becomes &nbsp;, so the parser's
    // white-space handling cannot alter the value.
    EXPECT_EQ(closeToBytes(writer), kBom + "<e s=\"&quot;&amp;&lt;&gt;&apos;&cr; &nbsp;x\" i=\"-42\" f=\"0.500000\" "
                                           "g=\"0.100000\" p=\"1.500 -2.000\" c3=\"255 128 0\" c4=\"1 2 3 254\" />\n");
}

TEST(XMLWriterTest, EmptyWriterHoldsOnlyTheByteOrderMark)
{
    testsupport::TempDir dir;
    std::string path = dir.str() + "/empty.xml";
    {
        XMLWriter writer;
        writer.OpenFile(platform::WideFromPath(path));
    } // the destructor closes and stores
    // No element was started, so the stored file holds only the mark, with no trailing newline.
    EXPECT_EQ(testsupport::ReadFile(path), kBom);
}

// An invalid name is written all the same, with a warning. Warnings wait in a queue and come out
// newest first: before the next start tag, or after the next end tag.
TEST(XMLWriterTest, InvalidNamesGetWarningCommentsNewestFirst)
{
    XMLWriter writer;
    writer.StartElement(u"root");
    writer.WriteAttribute(u"a-1", u"1");
    writer.WriteFlagAttribute(u"a 2");
    writer.StartElement(u"child-3");
    writer.WriteAttribute(u"a.4", u"4");
    writer.WriteAttribute(u"a:5", u"5");
    writer.StopElement();
    EXPECT_FALSE(writer.HadError());
    // The queue emptied at child-3's start tag holds root's two attribute warnings and child-3's
    // name warning, newest first. The a.4 and a:5 warnings wait for child-3's end tag.
    EXPECT_EQ(closeToBytes(writer), kBom + "<root a-1=\"1\" a 2>\n"
                                           "<!--  WARNING: child-3 is an Invalid Node Name. -->\n"
                                           "<!--  WARNING: a 2 is an invalid Attribute Name. -->\n"
                                           "<!--  WARNING: a-1 is an invalid Attribute Name. -->\n"
                                           "\t<child-3 a.4=\"4\" a:5=\"5\" />\n"
                                           "<!--  WARNING: a:5 is an invalid Attribute Name. -->\n"
                                           "<!--  WARNING: a.4 is an invalid Attribute Name. -->\n"
                                           "</root>\n");
}

TEST(XMLWriterTest, ErrorsStopTheWriterAndCloseEndsTheDocument)
{
    struct Case {
        void (*misuse)(XMLWriter&);
        const char16_t* error;
        const char* document;
    };
    // Each case misuses the writer once. Its document shows what was written before the error.
    const Case cases[] = {
        {[](XMLWriter& w) {
             w.StartElement(u"a");
             w.StartElement(u"b");
             w.StopElement();
             w.WriteAttribute(u"late", u"1");
         },
         u"Attributes Section already closed for a", "<a>\n\t<b />\n</a>\n"},
        {[](XMLWriter& w) { w.WriteAttribute(u"x", u"1"); }, u"No Element Nodes Open for Writing Attributes.", ""},
        {[](XMLWriter& w) { w.StopElement(); }, u"Stop Element Calls do not match StartElement Calls.", ""},
    };
    testsupport::TempDir dir;
    std::string path = dir.str() + "/error.xml";
    for (const Case& c : cases) {
        XMLWriter writer;
        writer.OpenFile(platform::WideFromPath(path));
        c.misuse(writer);
        EXPECT_TRUE(writer.HadError());
        EXPECT_EQ(writer.GetErrorText(), c.error);
        EXPECT_FALSE(writer.StartElement(u"more"));
        EXPECT_FALSE(writer.StopElement());
        // Close returns (it does not wait for StopElement to succeed), stores what was written and
        // reports the failure.
        EXPECT_FALSE(writer.Close());
        // All cases share one path, so the file read here is the one this case's Close stored.
        EXPECT_EQ(testsupport::ReadFile(path), kBom + c.document);
    }
}

TEST(XMLWriterTest, CloseWithoutFileFails)
{
    XMLWriter writer;
    writer.StartElement(u"a");
    // No file was opened, so Close has nowhere to store the document and reports this text.
    EXPECT_FALSE(writer.Close());
    EXPECT_EQ(writer.GetErrorText(), u"File not Open");
}

TEST(XMLWriterTest, UnwritableFileFails)
{
    testsupport::TempDir dir;
    // A plain file sits where a folder should be, so the output path cannot be created and Close
    // fails.
    dir.write("taken", "a file where a folder should be");
    XMLWriter writer;
    writer.OpenFile(platform::WideFromPath(dir.str() + "/taken/out.xml"));
    writer.StartElement(u"a");
    EXPECT_FALSE(writer.Close());
}

TEST(XMLWriterTest, RoundTripThroughTheParser)
{
    // Each text tests one way a value could change in transit: markup characters, runs of blanks
    // and newlines, entity text that must be escaped rather than decoded, characters beyond the
    // basic plane, and a leading tab with a trailing blank.
    const std::u16string texts[] = {
        u"<>&\"' plain",
        u"two  spaces and\nline\nfeeds",
        u"&lt; &amp; &nbsp; &cr; stay as written",
        u"\u00E9\u4E2D\U0001F600\U0010FFFF",
        u"\tleading tab and trailing blank ",
    };
    for (const std::u16string& text : texts) {
        XMLWriter writer;
        writer.StartElement(u"e");
        writer.WriteAttribute(u"v", text);
        std::string bytes = closeToBytes(writer);
        Zuvo::XMLParser parser;
        ASSERT_TRUE(parser.OpenBytes(bytes.data(), bytes.size(), u"round.xml"));
        Zuvo::XMLElement element;
        ASSERT_TRUE(parser.NextElement(element));
        EXPECT_EQ(element.GetAttribute(u"v"), text) << platform::PathFromWide(text);
    }
}

TEST(XMLWriterTest, SurrogatePairsBecomeOneSequence)
{
    XMLWriter writer;
    writer.StartElement(u"e");
    // One UTF-16 surrogate pair goes in and one four-byte UTF-8 sequence comes out, not two
    // separate encodings of the halves.
    writer.WriteElementText(u"\U0001F600");
    EXPECT_EQ(closeToBytes(writer), kBom + "<e>\xF0\x9F\x98\x80</e>\n");
}

} // namespace
