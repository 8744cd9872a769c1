#include "app/SplashList.h"

#include "platform/PathResolver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using Zuvo::ReadSplashList;
using Zuvo::SplashRecord;

namespace {

// The records of a "splashes.xml" that holds the text.
std::vector<SplashRecord> ReadListOf(const testsupport::TempDir& dir, const std::string& contents)
{
    dir.write("splashes.xml", contents);
    return ReadSplashList(platform::WideFromPath(dir.str() + "/splashes.xml"));
}

} // namespace

TEST(SplashListTest, SplashElementsOfTheRootBecomeRecordsInFileOrder)
{
    testsupport::TempDir dir;
    const std::vector<SplashRecord> records = ReadListOf(dir, "<Splashes>\n"
                              "  <Splash fileName=\"a.png\" showingTime=\"1000\" showedTime=\"1500.5ms\"\n"
                              "          additionFileName1=\"a1.png\" additionFileName2=\"a2.png\" additionFileName4=\"a4.png\"/>\n"
                              "  <Logo fileName=\"ignored.png\"/>\n"
                              "  <Splash showingTime=\"soon\"><Splash fileName=\"nested.png\"/></Splash>\n"
                              "</Splashes>\n"
                              "<Splash fileName=\"outside.png\"/>\n");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fileName, u"a.png");
    EXPECT_EQ(records[0].showingTime, 1000.0f);
    EXPECT_EQ(records[0].showedTime, 1500.5f);
    // The versions stop at the first missing number.
    EXPECT_EQ(records[0].additionFileNames, (std::vector<std::u16string>{u"a1.png", u"a2.png"}));
    EXPECT_EQ(records[1].fileName, u"");
    EXPECT_EQ(records[1].showingTime, 0.0f);
    EXPECT_TRUE(records[1].additionFileNames.empty());

    EXPECT_TRUE(ReadSplashList(platform::WideFromPath(dir.str() + "/missing.xml")).empty());
}

// The logos are files of the program: a name that starts at the root or climbs out of the program
// folder is refused with a log line, and the names around it still count.
TEST(SplashListTest, NamesThatLeaveTheProgramFolderAreRefused)
{
    testsupport::TempDir dir;
    testsupport::LogCapture log;
    const std::vector<SplashRecord> records = ReadListOf(dir, "<Splashes>\n"
                              "  <Splash fileName=\"/etc/passwd\" additionFileName1=\"logo/../../x.png\"\n"
                              "          additionFileName2=\"logo/../in.png\" additionFileName3=\"C:\\x.png\"/>\n"
                              "  <Splash fileName=\"..\\..\\up.png\"/>\n"
                              "</Splashes>\n");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fileName, u"");
    EXPECT_EQ(records[0].additionFileNames, std::vector<std::u16string>{u"logo/../in.png"});
    EXPECT_EQ(records[1].fileName, u"");
    const std::string prefix = "Zuvo::ReadSplashList : ERROR : Path leaves the program folder: ";
    EXPECT_EQ(log.texts(), (std::vector<std::string>{prefix + "/etc/passwd", prefix + "logo/../../x.png",
                                                     prefix + "C:\\x.png", prefix + "..\\..\\up.png"}));
}

// A logo whose times are not finite would never end, not even on a click: such a time is no time.
TEST(SplashListTest, TimesThatAreNoFiniteNumberAreNone)
{
    testsupport::TempDir dir;
    const std::vector<SplashRecord> records = ReadListOf(dir, "<Splashes>\n"
                              "  <Splash fileName=\"a.png\" showingTime=\"inf\" showedTime=\"nan\"/>\n"
                              "  <Splash fileName=\"b.png\" showingTime=\"-INFINITY\" showedTime=\"1e39\"/>\n"
                              "  <Splash fileName=\"c.png\" showingTime=\"-250\" showedTime=\"3e38\"/>\n"
                              "</Splashes>\n");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].showingTime, 0.0f);
    EXPECT_EQ(records[0].showedTime, 0.0f);
    EXPECT_EQ(records[1].showingTime, 0.0f);
    EXPECT_EQ(records[1].showedTime, 0.0f);
    EXPECT_EQ(records[2].showingTime, -250.0f);
    EXPECT_EQ(records[2].showedTime, 3e38f);
}
