/*
 * Tests the TinyXML attribute helpers and document loading. Each typed getter returns XmlAttrRead,
 * XmlAttrMalformed or XmlAttrMissing; a malformed or missing attribute leaves the outputs
 * untouched, and the value getters fall back to their default. Loading goes through the path
 * resolver, so a name with different case or backslashes still finds the file. The last test loads
 * documents cut inside a multi-byte character, then reruns itself in a child process under
 * valgrind.
 */
#include "resources/XmlAttributes.h"

#include "platform/PathResolver.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestShard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

using namespace Zuvo;

namespace {

// An element "e" holding the one attribute name="value".
class Element {
public:
    // TiXmlElement owns its attributes, so the element is a member and get() returns a pointer
    // that stays valid as long as this object.
    Element(const char* name, const char* value) : element_("e") { element_.SetAttribute(name, value); }
    const TiXmlElement* get() const { return &element_; }

private:
    TiXmlElement element_;
};

TEST(XmlAttributesTest, Points)
{
    struct Case {
        const char* text;
        int result;
        float x, y;
    };
    const Case cases[] = {
        {"12 34", XmlAttrRead, 12, 34},
        {"12,5 3", XmlAttrRead, 12.5f, 3},
        {"12", XmlAttrMalformed, -1, -1},
        {"1 2 3", XmlAttrRead, 1, 0},
        {"a 2", XmlAttrRead, 0, 2},
    };
    for (const Case& c : cases) {
        Element element("pos", c.text);
        // Both outputs start at -1, so the cases that must not write them can show it.
        float x = -1, y = -1;
        EXPECT_EQ(GetXmlAttrPoint(element.get(), "pos", x, y), c.result) << c.text;
        EXPECT_FLOAT_EQ(x, c.x) << c.text;
        EXPECT_FLOAT_EQ(y, c.y) << c.text;
    }
    Element element("other", "1 2");
    float x = -1, y = -1;
    EXPECT_EQ(GetXmlAttrPoint(element.get(), "pos", x, y), XmlAttrMissing);
    EXPECT_EQ(x, -1);
}

TEST(XmlAttributesTest, Colors)
{
    Color color {1, 2, 3, 77};
    // Components may be hexadecimal (0x80 is 128). Only three numbers are given, so the alpha of
    // 77 is kept.
    Element full("color", "255 0x80 0");
    EXPECT_EQ(GetXmlAttrColor(full.get(), color), XmlAttrRead);
    EXPECT_EQ(color, (Color {255, 128, 0, 77}));

    Element shortColor("color", "255 128");
    EXPECT_EQ(GetXmlAttrColor(shortColor.get(), color), XmlAttrMalformed);
    // A malformed color leaves every component as it was.
    EXPECT_EQ(color, (Color {255, 128, 0, 77}));

    Element none("colour", "1 2 3");
    EXPECT_EQ(GetXmlAttrColor(none.get(), color), XmlAttrMissing);
}

TEST(XmlAttributesTest, NumbersAndStrings)
{
    // A number followed by other text reads as its leading part. Text with no leading number gives
    // the default.
    Element px("w", "3.5px");
    EXPECT_DOUBLE_EQ(GetXmlAttrDouble(px.get(), "w", 9), 3.5);
    Element word("w", "px");
    EXPECT_DOUBLE_EQ(GetXmlAttrDouble(word.get(), "w", 9), 9);
    EXPECT_DOUBLE_EQ(GetXmlAttrDouble(word.get(), "missing", 7), 7);

    Element empty("s", "");
    // An empty value is still present and is returned as is; only a missing attribute gives the
    // default.
    EXPECT_EQ(GetXmlAttrString(empty.get(), "s", "default"), "");
    EXPECT_EQ(GetXmlAttrString(empty.get(), "t", "default"), "default");
}

TEST(XmlAttributesTest, LoadsThroughTheResolver)
{
    testsupport::TempDir dir;
    dir.write("Scenes/Base.xml", "<Scene name=\"x\"><Object id=\"1\"/></Scene>");
    TiXmlDocument document;
    // The file is stored as Scenes/Base.xml but requested in lower case with backslashes, and the
    // resolver still finds it.
    ASSERT_TRUE(LoadXmlDocument(document, platform::WideFromPath(dir.str() + "\\scenes\\base.xml"), TIXML_ENCODING_UTF8));
    ASSERT_NE(document.RootElement(), nullptr);
    EXPECT_EQ(GetXmlAttrString(document.RootElement(), "name", ""), "x");

    TiXmlDocument missing;
    EXPECT_FALSE(LoadXmlDocument(missing, platform::WideFromPath(dir.str() + "/none.xml"), TIXML_ENCODING_UTF8));
    EXPECT_EQ(missing.ErrorId(), TiXmlBase::TIXML_ERROR_OPENING_FILE);

    // A zero byte ends the text, as in TinyXML's own load.
    const char zeroText[] = "<a>one</a>\0<b/>";
    // sizeof also counts the array's closing zero, so the -1 keeps only the embedded one.
    dir.write("zero.xml", std::string(zeroText, sizeof zeroText - 1));
    TiXmlDocument zero;
    ASSERT_TRUE(LoadXmlDocument(zero, platform::WideFromPath(dir.str() + "/zero.xml"), TIXML_ENCODING_UTF8));
    // Only <a> is read; the <b/> after the zero is never seen.
    EXPECT_EQ(zero.RootElement()->NextSiblingElement(), nullptr);
}

bool builtWithAddressSanitizer()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
    return __has_feature(address_sanitizer);
#else
    return false;
#endif
}

// TinyXML steps up to four bytes on from the last character of a text cut inside a multi-byte
// sequence, past the end of the text. The documents load all the same; the reads beyond the buffer
// would happen inside the system library, out of the sanitizers' sight, so the loads run once more
// under valgrind, which sees them.
TEST(XmlAttributesTest, ADocumentCutInsideACharacterIsReadNoFurtherThanItsEnd)
{
    testsupport::TempDir dir;
    const std::string start = "<?xml version=\"1.0\"?><Atlas><Cell id=\"A\"/>";
    // Each tail ends the text on a lead byte that promises more bytes than follow, either in text
    // or inside an unclosed attribute value.
    for (const char* tail : {"\xC3", "\xE3", "\xF3", "<Cell poly=\"\xF3", "<Cell id=\"\xDF"}) {
        SCOPED_TRACE(tail);
        dir.write("cut.xml", start + tail);
        TiXmlDocument document;
        LoadXmlDocument(document, platform::WideFromPath(dir.str() + "/cut.xml"), TIXML_DEFAULT_ENCODING);
        const TiXmlElement* first = TiXmlHandle(&document).FirstChild("Atlas").Child(0).ToElement();
        ASSERT_NE(first, nullptr);
        EXPECT_STREQ(first->Attribute("id"), "A");
    }
    // The child already runs under valgrind and must not fork again. valgrind cannot run an
    // AddressSanitizer build.
    if (std::getenv("ZUVO_UNDER_VALGRIND") || builtWithAddressSanitizer())
        return;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::setenv("ZUVO_UNDER_VALGRIND", "1", 1);
        testsupport::LeaveTestShard();
        // The child reruns only this test, selected by its suite and test name.
        const std::string filter = "--gtest_filter=" + std::string(testing::UnitTest::GetInstance()->current_test_suite()->name()) +
                                   "." + testing::UnitTest::GetInstance()->current_test_info()->name();
        // valgrind exits with 99 when it sees an error. execlp returns only on failure, which
        // leaves exit code 127.
        execlp("valgrind", "valgrind", "-q", "--error-exitcode=99", "--leak-check=no", self.c_str(), filter.c_str(),
               static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // Exit code 127 is taken to mean valgrind is missing, so the test is skipped rather than
    // failed.
    if (WEXITSTATUS(status) == 127)
        GTEST_SKIP() << "valgrind is not installed";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "valgrind saw a read beyond a document's buffer (exit code 99) or the loads failed";
}

} // namespace
