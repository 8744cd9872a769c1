/*
 * Checks the ZuvoProperties file forms shared by ZuvoPropertiesWriter and ZuvoPropertiesParser: an
 * XML text form and a binary form that a .bin name selects. Tests build a store, write it through
 * save, and read it back through load, which expects success by default and reports the parser's
 * error text otherwise. Golden tests fix exact bytes, and round-trip tests compare every typed
 * map. Failure tests check that a refused write leaves the old file as it was, and that each parse
 * error logs one line giving message, line and file.
 */
#include "resources/ZuvoProperties.h"
#include "resources/ZuvoPropertiesParser.h"
#include "resources/ZuvoPropertiesWriter.h"

#include "platform/PathResolver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using testsupport::LogCapture;

#include <cmath>
#include <string>

using namespace Zuvo;

namespace {

class PropertiesFilesTest : public ::testing::Test {
protected:
    // Joins the temporary folder and the name in UTF-8, then converts the result to the UTF-16
    // path that writer and parser take.
    std::u16string path(const std::string& name) const { return platform::WideFromPath(dir_.str() + "/" + name); }
    std::string read(const std::string& name) const { return testsupport::ReadFile(dir_.path() / name); }
    void write(const std::string& name, const std::string& contents) const { dir_.write(name, contents); }

    // A new writer for each call, so no error state carries from one save to the next.
    bool save(ZuvoProperties& properties, const std::string& name) const
    {
        ZuvoPropertiesWriter writer(&properties);
        return writer.WritePropertiesFile(path(name));
    }

    // The store is returned even when parsing fails, so tests can inspect entries read before the
    // error. The EXPECT prints the parser's error text when the outcome differs.
    ZuvoProperties load(const std::string& name, bool expectSuccess = true) const
    {
        ZuvoProperties properties;
        ZuvoPropertiesParser parser(&properties);
        EXPECT_EQ(parser.ParsePropertiesFile(path(name)), expectSuccess) << name << ": " << platform::PathFromWide(parser.GetErrorText());
        return properties;
    }

    // One entry of each kind, with "<" included so that escaping shows in the output.
    static ZuvoProperties sample()
    {
        ZuvoProperties properties;
        properties.SetInteger(u"A", 1);
        properties.SetBoolean(u"B", true);
        properties.SetDouble(u"D", 0.5);
        properties.SetString(u"S", u"<");
        properties.SetStringVector(u"V", {u"x"});
        return properties;
    }

    testsupport::TempDir dir_;
};

// Integers, booleans, doubles, strings and arrays each form a group, with keys sorted inside it.
// Doubles get six decimals, "<" becomes an entity, and an empty array is a self-closed element.
TEST_F(PropertiesFilesTest, GoldenXml)
{
    ZuvoProperties properties = sample();
    properties.SetInteger(u"MusicVolume", 85);
    properties.SetStringVector(u"Empty", {});
    ASSERT_TRUE(save(properties, "settings.xml"));
    EXPECT_EQ(read("settings.xml"), "\xEF\xBB\xBF"
                                    "<Properties>\n"
                                    "\t<Integer id=\"A\">1</Integer>\n"
                                    "\t<Integer id=\"MusicVolume\">85</Integer>\n"
                                    "\t<Boolean id=\"B\">true</Boolean>\n"
                                    "\t<Double id=\"D\">0.500000</Double>\n"
                                    "\t<String id=\"S\">&lt;</String>\n"
                                    "\t<StringArray id=\"Empty\" />\n"
                                    "\t<StringArray id=\"V\">\n"
                                    "\t\t<String>x</String>\n"
                                    "\t</StringArray>\n"
                                    "</Properties>\n");
}

TEST_F(PropertiesFilesTest, GoldenBinary)
{
    ZuvoProperties properties = sample();
    ASSERT_TRUE(save(properties, "settings.bin"));
    // The strings block holds the value in its escaped form, so both file forms escape text the
    // same way.
    const unsigned char expected[] = {
        's', 'k', 'b', 'p',                                                 // magic
        2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 'A', 1, 0, 0, 0,                      // integers
        1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 'B', 1,                               // booleans
        3, 0, 0, 0, 1, 0, 0, 0, 1, 0, 'D', 0, 0, 0, 0, 0, 0, 0xE0, 0x3F,    // doubles
        0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 'S', 4, 0, '&', 'l', 't', ';',        // strings, escaped
        4, 0, 0, 0, 1, 0, 0, 0, 1, 0, 'V', 1, 0, 0, 0, 1, 0, 'x',           // string vectors
    };
    EXPECT_EQ(read("settings.bin"), std::string(reinterpret_cast<const char*>(expected), sizeof expected));
}

TEST_F(PropertiesFilesTest, RoundTripsInBothForms)
{
    // Every entity, a line feed, a run of blanks, and characters beyond U+FFFF.
    const std::u16string texts[] = {
        u"<>&\"' &lt;&amp;&nbsp;&cr;&unknown;",
        u"two  blanks, three   blanks\nand\nline feeds",
        u"\u00E9\u4E2D \U0001F600\U0010FFFF",
    };
    ZuvoProperties properties;
    for (size_t i = 0; i < std::size(texts); ++i)
        properties.SetString(u"S" + std::u16string(1, u'0' + i), texts[i]);
    properties.SetStringVector(u"V", {texts[0], texts[2], u""});
    properties.SetInteger(u"Min", INT32_MIN);
    properties.SetInteger(u"Hex", 0x7FFFFFFF);
    properties.SetBoolean(u"F", false);
    properties.SetDouble(u"Neg", -2.5);

    // Both names go through the same save and load, and each of the five maps must come back
    // equal.
    for (const char* name : {"round.xml", "round.dat"}) {
        ASSERT_TRUE(save(properties, name));
        ZuvoProperties read = load(name);
        EXPECT_EQ(read.Strings(), properties.Strings()) << name;
        EXPECT_EQ(read.StringVectors(), properties.StringVectors()) << name;
        EXPECT_EQ(read.Integers(), properties.Integers()) << name;
        EXPECT_EQ(read.Booleans(), properties.Booleans()) << name;
        EXPECT_EQ(read.Doubles(), properties.Doubles()) << name;
    }
}

// Text that already looks like entities must be neither decoded nor escaped one time too many.
// Three save-load cycles end with the same string in both forms.
TEST_F(PropertiesFilesTest, EntityTextSurvivesRepeatedCycles)
{
    for (const char* name : {"cycle.xml", "cycle.bin"}) {
        ZuvoProperties properties;
        properties.SetString(u"Text", u"&lt;b&gt; &amp;amp;");
        for (int cycle = 0; cycle < 3; ++cycle) {
            ASSERT_TRUE(save(properties, name));
            properties = load(name);
        }
        EXPECT_EQ(properties.GetString(u"Text", u""), u"&lt;b&gt; &amp;amp;") << name;
    }
}

// What element text would lose (blanks at either end, tabs and other white space, control
// characters the reader refuses) and keys ending in a slash come back as they were stored, in
// strings and in string vectors; plain text is still written as text.
TEST_F(PropertiesFilesTest, XmlKeepsEveryCharacterOfKeysAndValues)
{
    // Each text serves as a string value and as an integer key, and the whole list is stored as a
    // vector under a key ending in a slash.
    const std::u16string texts[] = {
        u" lead", u"trail ", u" ", u"tab\there", u"\t", u"ctrl\u0001char", u"cr\r\nlf", u"\x1F\v\f",
        u"ends in slash/", u"/", u"\"quoted  \"", u"  &nbsp; \n ",
    };
    ZuvoProperties properties;
    for (size_t i = 0; i < std::size(texts); ++i) {
        properties.SetString(u"S" + std::u16string(1, u'a' + i), texts[i]);
        properties.SetInteger(texts[i], static_cast<int>(i));
    }
    properties.SetStringVector(u"dir/", std::vector<std::u16string>(std::begin(texts), std::end(texts)));
    properties.SetString(u"Plain", u"one two");
    ASSERT_TRUE(save(properties, "keep.xml"));
    // "one two" must still appear as plain element text, which shows the special handling is kept
    // for the odd cases only.
    EXPECT_NE(read("keep.xml").find("<String id=\"Plain\">one two</String>"), std::string::npos) << read("keep.xml");

    ZuvoProperties back = load("keep.xml");
    EXPECT_EQ(back.Strings(), properties.Strings());
    EXPECT_EQ(back.Integers(), properties.Integers());
    EXPECT_EQ(back.StringVectors(), properties.StringVectors());
}

// A character that no XML file can hold (the reader ends the text at U+0000 and drops every
// U+FEFF), or a number the reader cannot read back, refuses the write: the old file stays whole.
TEST_F(PropertiesFilesTest, XmlRefusesWhatItCannotHold)
{
    struct Case {
        const char* what;
        void (*set)(ZuvoProperties&);
    };
    const Case cases[] = {
        {"zero in a string", [](ZuvoProperties& p) { p.SetString(u"Z", std::u16string(u"a\0b", 3)); }},
        {"byte-order mark in a key", [](ZuvoProperties& p) { p.SetBoolean(u"\uFEFFkey", true); }},
        {"zero in a vector", [](ZuvoProperties& p) { p.SetStringVector(u"V", {std::u16string(1, u'\0')}); }},
        {"infinite double", [](ZuvoProperties& p) { p.SetDouble(u"D", HUGE_VAL); }},
        {"not a number", [](ZuvoProperties& p) { p.SetDouble(u"D", std::nan("")); }},
    };
    for (const Case& c : cases) {
        ZuvoProperties properties = sample();
        // Each case starts from a freshly saved sample, so the old bytes to compare against are
        // always a whole file.
        ASSERT_TRUE(save(properties, "refuse.xml"));
        const std::string before = read("refuse.xml");
        c.set(properties);
        LogCapture log;
        ZuvoPropertiesWriter writer(&properties);
        EXPECT_FALSE(writer.WritePropertiesFile(path("refuse.xml"))) << c.what;
        EXPECT_EQ(read("refuse.xml"), before) << c.what;
        ASSERT_EQ(log.texts().size(), 1u) << c.what;
        // The log line must begin with the writer's Fail prefix.
        EXPECT_EQ(log.texts()[0].rfind("Zuvo::ZuvoPropertiesWriter::Fail :Error: ", 0), 0u) << log.texts()[0];
    }
}

TEST_F(PropertiesFilesTest, ReadsXmlValues)
{
    // The reader skips the declaration and the comment. It takes "on" as true and "No" as false,
    // reads a hex integer and a leading blank, stores a String without id under the empty key,
    // keeps an empty array as present, and reads a second Properties element too.
    write("values.xml", "<?xml version=\"1.0\"?>\n"
                        "<!-- settings -->\n"
                        "<Properties>\n"
                        "  <Boolean id=\"On\">on</Boolean>\n"
                        "  <Boolean id=\"No\">No</Boolean>\n"
                        "  <Integer id=\"Hex\">0x1F</Integer>\n"
                        "  <Integer id=\"Blank\"> 5</Integer>\n"
                        "  <Double id=\"Small\">0.000000</Double>\n"
                        "  <String>no id</String>\n"
                        "  <StringArray id=\"Empty\"/>\n"
                        "</Properties>\n"
                        "<Properties><Integer id=\"Second\">2</Integer></Properties>\n");
    ZuvoProperties properties = load("values.xml");
    EXPECT_TRUE(properties.GetBoolean(u"On", false));
    EXPECT_FALSE(properties.GetBoolean(u"No", true));
    EXPECT_EQ(properties.GetInteger(u"Hex", 0), 31);
    EXPECT_EQ(properties.GetInteger(u"Blank", 0), 5);
    EXPECT_EQ(properties.GetDouble(u"Small", 1), 0.0);
    EXPECT_EQ(properties.GetString(u"", u"x"), u"no id");
    EXPECT_TRUE(properties.HasStringVector(u"Empty"));
    EXPECT_TRUE(properties.GetStringVector(u"Empty").empty());
    EXPECT_EQ(properties.GetInteger(u"Second", 0), 2);
}

TEST_F(PropertiesFilesTest, XmlFailures)
{
    struct Case {
        const char* xml;
        const char* error; // the message, before " on Line" and the file
        int line;
    };
    const Case cases[] = {
        {"<Properties>\n<Boolean id=\"b\">maybe</Boolean></Properties>", "Invalid Boolean Value: 'MAYBE'", 2},
        {"<Properties><Integer id=\"i\">12a</Integer></Properties>", "Invalid Integer Value: '12a'", 1},
        {"<Properties><Double id=\"d\">1e-7</Double></Properties>", "Invalid Double Value: '1e-7'", 1},
        {"<Properties><Float id=\"f\">1</Float></Properties>", "Invalid Section 'Float'", 1},
        {"<Properties><String id=\"s\"><b/></String></Properties>", "Unexpected Section: 'b'", 1},
        {"<Properties>loose</Properties>", "Element Not Expected 'loose'", 1},
        {"<Properties><StringArray id=\"v\"><Integer/></StringArray></Properties>", "Invalid Section 'Integer'", 1},
        {"<Properties><Integer id=\"kept\">1</Integer></Properties>\n<Other/>", "Invalid Section 'Other'", 2},
        {"<Properties><Integer id=\"kept\">1</Integer></Properties>\n</Properties>", "Unexpected End", 2},
    };
    for (const Case& c : cases) {
        write("bad.xml", c.xml);
        LogCapture log;
        ZuvoProperties properties;
        ZuvoPropertiesParser parser(&properties);
        EXPECT_FALSE(parser.ParsePropertiesFile(path("bad.xml"))) << c.xml;
        // The message is followed by " on Line ", the line, the quoted file and a trailing blank.
        // The same text is logged once with the parser's Fail prefix.
        std::string expected = std::string(c.error) + " on Line " + std::to_string(c.line) + " in File '" +
                               dir_.str() + "/bad.xml' ";
        EXPECT_EQ(platform::PathFromWide(parser.GetErrorText()), expected) << c.xml;
        EXPECT_EQ(log.texts(), std::vector<std::string> {"Zuvo::ZuvoPropertiesParser::Fail :Error: " + expected});
    }
    // Entries stored before the failure stay.
    write("bad.xml", cases[7].xml);
    EXPECT_EQ(load("bad.xml", false).GetInteger(u"kept", 0), 1);
}

TEST_F(PropertiesFilesTest, MissingFileAndMissingStore)
{
    LogCapture log;
    ZuvoProperties properties;
    ZuvoPropertiesParser parser(&properties);
    // A missing file fails with a warning. A parser without a store reads a present file
    // successfully, with a second warning.
    EXPECT_FALSE(parser.ParsePropertiesFile(path("none.xml")));
    write("some.xml", "<Properties><Integer id=\"i\">1</Integer></Properties>");
    ZuvoPropertiesParser noStore(nullptr);
    EXPECT_TRUE(noStore.ParsePropertiesFile(path("some.xml")));
    std::string folder = dir_.str();
    EXPECT_EQ(log.texts(), (std::vector<std::string> {
        "Zuvo::ZuvoPropertiesParser::ParsePropertiesFile :Warning: Properties File not found: \"" + folder + "/none.xml\".",
        "Zuvo::ZuvoPropertiesParser::ParsePropertiesFile :Warning: Attempting to Parse Properties File \"" + folder +
            "/some.xml\" with NULL Properties Pointer.",
    }));

    // A writer without a store fails and records its error text.
    ZuvoPropertiesWriter writer(nullptr);
    EXPECT_FALSE(writer.WritePropertiesFile(path("out.xml")));
    EXPECT_TRUE(writer.HadError());
    EXPECT_EQ(writer.GetErrorText(), u"Error: Cannot write NULL Properties Pointer.");
}

TEST_F(PropertiesFilesTest, BinaryEdges)
{
    using Bytes = std::string;
    const Bytes magic = "skbp";
    // One integer entry for key A with value 5, as the load below reads it.
    const Bytes intEntry = Bytes("\x01\x00" "A" "\x05\x00\x00\x00", 7);
    // Two integers announced, the file ends after the first: the first is kept.
    write("cut.bin", magic + Bytes("\x02\0\0\0\x02\0\0\0", 8) + intEntry);
    // The count announces two integers but the file ends after one, and the load still succeeds
    // with that one kept.
    EXPECT_EQ(load("cut.bin").GetInteger(u"A", 0), 5);
    // An unknown block type has no count; the block after it is read.
    write("seven.bin", magic + Bytes("\x07\0\0\0\x02\0\0\0\x01\0\0\0", 12) + intEntry);
    EXPECT_EQ(load("seven.bin").GetInteger(u"A", 0), 5);

    LogCapture log;
    // A wrong header fails with one logged error naming the file. A missing binary file fails too.
    write("bad.bin", "kbsp");
    load("bad.bin", false);
    EXPECT_EQ(log.texts(), std::vector<std::string> {
        "Zuvo::ZuvoPropertiesParser::ParsePropertiesFileBinary :Error: Failed to Parse Binary Properties File \"" +
        dir_.str() + "/bad.bin\" with Bad Header."});
    load("absent.bin", false);
}

TEST_F(PropertiesFilesTest, BinaryRefusesStringsItCannotHold)
{
    ZuvoProperties properties = sample();
    ASSERT_TRUE(save(properties, "long.bin"));
    std::string before = read("long.bin");
    // A string of 40000 units cannot be held in the binary form. The write fails, sets the error,
    // and leaves the old bytes in place.
    properties.SetString(u"Long", std::u16string(40000, u'x'));
    LogCapture log;
    ZuvoPropertiesWriter writer(&properties);
    EXPECT_FALSE(writer.WritePropertiesFileBinary(path("long.bin")));
    EXPECT_TRUE(writer.HadError());
    EXPECT_EQ(read("long.bin"), before);
}

} // namespace
