// The particle kit's file functions: opening through the path resolver, damaged and missing
// files, the folder walk and the search, and the UTF conversions.

#include "particlekit/MagicApi.h"
#include "tests/particlekit/PtcTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MagicFilesTest : public ::testing::Test {
protected:
    // Closes every file the kit still holds, so no open handle carries over into the next test.
    ~MagicFilesTest() override { Magic_CloseAllFiles(); }

    testsupport::TempDir folder;
};

TEST_F(MagicFilesTest, AnOpenFileShowsItsOneEmitterInItsTopFolder)
{
    const std::string path = folder.write("Effects/Small.ptc", ptctest::Bytes(ptctest::SmallEmitter())).string();
    // The resolver finds the file whatever the letter case of its folder.
    std::string asked = path;
    asked.replace(asked.find("Effects"), 7, "effects");
    const HM_FILE file = Magic_OpenFile(asked.c_str());
    ASSERT_NE(file, 0) << Magic_GetLastError();

    // The empty name selects the top folder.
    EXPECT_EQ(Magic_SetCurrentFolder(file, ""), MAGIC_SUCCESS);
    MAGIC_FIND_DATA find;
    // The filter matters: asking for folders alone finds nothing, since the file holds only an
    // emitter.
    EXPECT_EQ(Magic_FindFirst(file, &find, MAGIC_FOLDER), nullptr); // no folders inside
    const char* name = Magic_FindFirst(file, &find, MAGIC_FOLDER | MAGIC_EMITTER);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, "Small");
    EXPECT_EQ(find.type, MAGIC_EMITTER);
    EXPECT_EQ(Magic_FindNext(file, &find), nullptr);
    // There is no sub-folder to enter, while ".." from the top succeeds and stays at the top, as
    // the search after it still finds "Small".
    EXPECT_EQ(Magic_SetCurrentFolder(file, "sub"), MAGIC_ERROR);
    EXPECT_EQ(Magic_SetCurrentFolder(file, ".."), MAGIC_SUCCESS);
    EXPECT_STREQ(Magic_FindFirst(file, &find, MAGIC_EMITTER), "Small");

    EXPECT_EQ(Magic_CloseFile(file), MAGIC_SUCCESS);
    // A second close of the same handle fails, and a closed handle finds nothing.
    EXPECT_EQ(Magic_CloseFile(file), MAGIC_ERROR);
    EXPECT_EQ(Magic_FindFirst(file, &find, MAGIC_EMITTER), nullptr);
}

TEST_F(MagicFilesTest, MissingAndDamagedFilesDoNotOpen)
{
    EXPECT_EQ(Magic_OpenFile((folder.str() + "/none.ptc").c_str()), 0);
    EXPECT_NE(std::string(Magic_GetLastError()).find("cannot read"), std::string::npos);
    EXPECT_EQ(Magic_OpenFile(nullptr), 0);
    // A path naming a directory does not open as a file.
    EXPECT_EQ(Magic_OpenFile(folder.str().c_str()), 0); // a folder

    std::string bytes = ptctest::Bytes(ptctest::SmallEmitter());
    // Flipping one bit inside the file is enough for it to be refused on its checksum.
    bytes[20] ^= 1;
    const std::string damaged = folder.write("damaged.ptc", bytes).string();
    EXPECT_EQ(Magic_OpenFile(damaged.c_str()), 0);
    EXPECT_NE(std::string(Magic_GetLastError()).find("checksum"), std::string::npos);
}

TEST(MagicTextTest, ConversionsBetweenUtf16AndUtf8)
{
    struct Case {
        std::u16string wide;
        std::string narrow;
    };
    // The cases run from empty through one-, two- and three-byte UTF-8 sequences to a four-byte
    // one, which is a surrogate pair in UTF-16.
    const Case cases[] = {
        {u"", ""},
        {u"fire", "fire"},
        {u"Feuer\u00e9", "Feuer\xc3\xa9"},
        {u"\u0416\u20ac", "\xd0\x96\xe2\x82\xac"},
        {u"\U0001F525", "\xf0\x9f\x94\xa5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::string(Magic_UTF16to8(c.wide.c_str())), c.narrow);
        EXPECT_EQ(std::u16string(Magic_UTF8to16(c.narrow.c_str())), c.wide);
    }
    // Null in gives null out rather than an empty string.
    EXPECT_EQ(Magic_UTF16to8(nullptr), nullptr);
}

} // namespace
