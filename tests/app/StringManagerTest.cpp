/*
 * Tests load a string table from an XML file written into a temporary folder. They check lookups,
 * the language, entity decoding, and the message boxes and log lines StringManager gives for
 * duplicate ids, missing ids and damaged or missing files. Message boxes are recorded rather than
 * shown. Each test reads them through boxes(), which clears the record, so every check sees only
 * the boxes raised since the one before.
 */
#include "app/StringManager.h"

#include "platform/MessageBoxService.h"
#include "platform/PathResolver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

using Zuvo::StringManager;
using platform::MessageBoxService;
using Boxes = std::vector<std::pair<std::string, std::string>>;

namespace {

class StringManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The record belongs to the service, not the fixture, so clearing it here keeps one test's
        // boxes out of the next test's checks.
        MessageBoxService::clearRecorded();
    }

    std::u16string write(const std::string& contents) const
    {
        // The file name is always the same, so a second call in one test replaces the table
        // written before it.
        return platform::WideFromPath(dir_.write("strings.xml", contents).string());
    }

    static Boxes boxes()
    {
        Boxes shown;
        for (const platform::RecordedMessageBox& box : MessageBoxService::recorded())
            shown.emplace_back(box.caption, box.text);
        // Clearing after copying makes two calls in a row return disjoint boxes, and an empty
        // result means nothing new was shown.
        MessageBoxService::clearRecorded();
        return shown;
    }

    testsupport::TempDir dir_;
};

TEST_F(StringManagerTest, LoadsTextsWithEntities)
{
    // The loader must skip the leading UTF-8 byte order mark, and the two UTF-8 bytes in SPACES
    // must come back as the single unit U+00E9.
    std::u16string path = write("\xEF\xBB\xBF<Stringlist lang=\"de\">\n"
                                "  <Text id=\"TT_EXIT\">One&cr;Two</Text>\n"
                                "  <Text id=\"SPACES\">a &nbsp;&nbsp;b &lt;c&gt; \xC3\xA9</Text>\n"
                                "  <Text id=\"EMPTY\"></Text>\n"
                                "  <Other><Text id=\"NESTED\">no</Text></Other>\n"
                                "</Stringlist>");
    // An empty language argument takes the file's lang attribute as the language.
    StringManager strings(path, u"");
    EXPECT_EQ(strings.GetLanguage(), u"de");
    EXPECT_EQ(strings.GetFileLanguage(), u"de");
    EXPECT_EQ(strings.GetString(u"TT_EXIT"), u"One\nTwo");
    // Each &nbsp; decodes to an ordinary space, so "a &nbsp;&nbsp;b" gives three spaces between a
    // and b.
    EXPECT_EQ(strings.GetString(u"SPACES"), u"a   b <c> \u00E9");
    EXPECT_TRUE(boxes().empty());
    // An element without content, and one outside "Stringlist/Text", store nothing.
    EXPECT_FALSE(strings.HasString(u"EMPTY"));
    EXPECT_FALSE(strings.HasString(u"NESTED"));
    // HasString, unlike GetString, shows no box for an absent id.
    EXPECT_TRUE(boxes().empty());

    // A given language overrides the file's only for GetLanguage; GetFileLanguage still reports
    // the attribute.
    StringManager english(path, u"en");
    EXPECT_EQ(english.GetLanguage(), u"en");
    EXPECT_EQ(english.GetFileLanguage(), u"de");
}

TEST_F(StringManagerTest, DuplicatesKeepTheFirstTextAndAreReported)
{
    std::u16string path = write("<Stringlist lang=\"en\"><Text id=\"A\">first</Text><Text id=\"A\">second</Text>"
                                "<Text id=\"A\">third</Text></Stringlist>");
    StringManager strings(path, u"en");
    // Three texts with one id give two boxes, one for each later copy, and each names the id after
    // "string doubling:".
    EXPECT_EQ(boxes(), (Boxes {{"String Manager Error", "string doubling:A"}, {"String Manager Error", "string doubling:A"}}));
    EXPECT_EQ(strings.GetString(u"A"), u"first");

    // Loading the same file again with false returns true, shows no box and does not replace the
    // text already stored.
    EXPECT_TRUE(strings.Load(path, false));
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(strings.GetString(u"A"), u"first");
}

TEST_F(StringManagerTest, MissingIdsShowABoxEachTime)
{
    std::u16string path = write("<Stringlist><Text id=\"A\">a</Text></Stringlist>");
    StringManager strings(path, u"");
    EXPECT_EQ(strings.GetLanguage(), u"");
    EXPECT_EQ(strings.GetString(u"A"), u"a");
    EXPECT_EQ(strings.GetString(u"TT_NONE"), u"");
    EXPECT_EQ(strings.GetString(u"TT_NONE"), u"");
    // Missing ids are not remembered. Each lookup returns an empty string and shows its own box,
    // captioned with the id.
    EXPECT_EQ(boxes(), (Boxes {{"TT_NONE", "no string!!!"}, {"TT_NONE", "no string!!!"}}));
}

// A damaged or missing table is told once, naming the file, the line and what is wrong; the texts
// before the damage are kept, and the ids it lost are only logged, once each, instead of a box a
// lookup. A missing table once gave a box for each text the first screens asked for, none naming
// the file.
TEST_F(StringManagerTest, ADamagedOrMissingTableIsToldOnceWithItsFileAndTheLostTextsOnlyLogged)
{
    const std::string path = dir_.str() + "/strings.xml";
    const struct {
        const char* name;
        // None: no file at the path.
        std::optional<std::string> contents;
        std::string problem;
    } rows[] = {
        {"missing", std::nullopt, "cannot be read; every text is missing"},
        {"mismatched end", "<Stringlist><Text id=\"A\">One</Text>\n<Text id=\"B\">Two</Txet></Stringlist>",
         "line 2: End 'Txet' Doesn't Match Start 'Text'; the texts after that are missing"},
        {"cut after a whole element", "<Stringlist lang=\"en\">\n<Text id=\"A\">One</Text>\n<Text id=\"B\">Two</Text>\n",
         "cut short at line 4, inside 'Stringlist'; the texts after that are missing"},
        {"cut inside a tag", "<Stringlist><Text id=\"A\">One</Text><Text id=\"B", "line 1: Unexpected End of File; the texts after that are missing"},
        {"garbage", std::string("A\x01\x93<\xFF\x02 \x7F>", 10), "it holds no Stringlist; every text is missing"},
        {"no list", "<Texts><Text id=\"A\">One</Text></Texts>", "it holds no Stringlist; every text is missing"},
    };
    for (const auto& row : rows) {
        testsupport::LogCapture log;
        std::filesystem::remove(path);
        // The file is removed first, so the "missing" row passes the path of a file that does not
        // exist, while the other rows write fresh contents there.
        StringManager strings(row.contents ? write(*row.contents) : platform::WideFromPath(path), u"en");
        EXPECT_EQ(boxes(), (Boxes{{"Error", path + ": " + row.problem}})) << row.name;
        // Rows whose problem says "every text" keep nothing. The partly read rows keep A because
        // it stands before the damage.
        EXPECT_EQ(strings.HasString(u"A"), row.problem.find("every text") == std::string::npos) << row.name;
        EXPECT_EQ(strings.GetString(u"TT_PLAY"), u"") << row.name;
        // A second lookup of the same lost id must show no box and log nothing more: the expected
        // log holds one GetString line.
        EXPECT_EQ(strings.GetString(u"TT_PLAY"), u"") << row.name;
        EXPECT_TRUE(boxes().empty()) << row.name;
        std::vector<std::string> lines = log.texts();
        // The lines the message box service logs for each box are dropped, so only the loader's
        // own lines are compared.
        std::erase_if(lines, [](const std::string& line) { return line.starts_with("System: message box: "); });
        EXPECT_EQ(lines, (std::vector<std::string>{"Data error: " + path + ": " + row.problem,
                                                   "Zuvo::StringManager::GetString : TT_PLAY: no string (the table is damaged or missing)"}))
            << row.name;
    }
}

} // namespace
