#include "app/StringManager.h"

#include "platform/MessageBoxService.h"
#include "platform/PathResolver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using Zuvo::StringManager;
using platform::MessageBoxService;
using Boxes = std::vector<std::pair<std::string, std::string>>;

namespace {

class StringManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MessageBoxService::clearRecorded();
    }

    std::u16string write(const std::string& contents) const
    {
        return platform::WideFromPath(dir_.write("strings.xml", contents).string());
    }

    static Boxes boxes()
    {
        Boxes shown;
        for (const platform::RecordedMessageBox& box : MessageBoxService::recorded())
            shown.emplace_back(box.caption, box.text);
        MessageBoxService::clearRecorded();
        return shown;
    }

    testsupport::TempDir dir_;
};

TEST_F(StringManagerTest, LoadsTextsWithEntities)
{
    std::u16string path = write("\xEF\xBB\xBF<Stringlist lang=\"de\">\n"
                                "  <Text id=\"TT_EXIT\">One&cr;Two</Text>\n"
                                "  <Text id=\"SPACES\">a &nbsp;&nbsp;b &lt;c&gt; \xC3\xA9</Text>\n"
                                "  <Text id=\"EMPTY\"></Text>\n"
                                "  <Other><Text id=\"NESTED\">no</Text></Other>\n"
                                "</Stringlist>");
    StringManager strings(path, u"");
    EXPECT_EQ(strings.GetLanguage(), u"de");
    EXPECT_EQ(strings.GetFileLanguage(), u"de");
    EXPECT_EQ(strings.GetString(u"TT_EXIT"), u"One\nTwo");
    EXPECT_EQ(strings.GetString(u"SPACES"), u"a   b <c> \u00E9");
    EXPECT_TRUE(boxes().empty());
    // An element without content, and one outside "Stringlist/Text", store nothing.
    EXPECT_FALSE(strings.HasString(u"EMPTY"));
    EXPECT_FALSE(strings.HasString(u"NESTED"));
    EXPECT_TRUE(boxes().empty());

    StringManager english(path, u"en");
    EXPECT_EQ(english.GetLanguage(), u"en");
    EXPECT_EQ(english.GetFileLanguage(), u"de");
}

TEST_F(StringManagerTest, DuplicatesKeepTheFirstTextAndAreReported)
{
    std::u16string path = write("<Stringlist lang=\"en\"><Text id=\"A\">first</Text><Text id=\"A\">second</Text>"
                                "<Text id=\"A\">third</Text></Stringlist>");
    StringManager strings(path, u"en");
    EXPECT_EQ(boxes(), (Boxes {{"String Manager Error", "string doubling:A"}, {"String Manager Error", "string doubling:A"}}));
    EXPECT_EQ(strings.GetString(u"A"), u"first");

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
    EXPECT_EQ(boxes(), (Boxes {{"TT_NONE", "no string!!!"}, {"TT_NONE", "no string!!!"}}));
}

TEST_F(StringManagerTest, MissingFileLeavesAnEmptyTable)
{
    std::u16string missing = platform::WideFromPath(dir_.str() + "/none.xml");
    testsupport::LogCapture log;
    StringManager strings(missing, u"en");
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(log.texts(), std::vector<std::string>{"Zuvo::StringManager::Load :Error: Could not open " + dir_.str() + "/none.xml"})
        << "no box, but the log tells why every text is missing";
    EXPECT_FALSE(strings.Load(missing, true));
    EXPECT_EQ(strings.GetString(u"A"), u"");
    EXPECT_EQ(boxes(), (Boxes {{"A", "no string!!!"}}));
}

TEST_F(StringManagerTest, ATableCutShortByAnErrorIsLogged)
{
    testsupport::LogCapture log;
    StringManager strings(write("<Stringlist><Text id=\"A\">One</Text>\n<Text id=\"B\">Two</Txet></Stringlist>"), u"en");
    EXPECT_EQ(strings.GetString(u"A"), u"One");
    EXPECT_EQ(log.texts(), std::vector<std::string>{"Zuvo::StringManager::Load :Error: End 'Txet' Doesn't Match Start 'Text' on "
                                                    "Line 2 in " + dir_.str() + "/strings.xml, the texts after it are missing"});
}

} // namespace
