#include "resources/XmlAttributes.h"

#include "platform/PathResolver.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace Zuvo;

namespace {

// An element "e" holding the one attribute name="value".
class Element {
public:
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
    Element full("color", "255 0x80 0");
    EXPECT_EQ(GetXmlAttrColor(full.get(), color), XmlAttrRead);
    EXPECT_EQ(color, (Color {255, 128, 0, 77}));

    Element shortColor("color", "255 128");
    EXPECT_EQ(GetXmlAttrColor(shortColor.get(), color), XmlAttrMalformed);
    EXPECT_EQ(color, (Color {255, 128, 0, 77}));

    Element none("colour", "1 2 3");
    EXPECT_EQ(GetXmlAttrColor(none.get(), color), XmlAttrMissing);
}

TEST(XmlAttributesTest, NumbersAndStrings)
{
    Element px("w", "3.5px");
    EXPECT_DOUBLE_EQ(GetXmlAttrDouble(px.get(), "w", 9), 3.5);
    Element word("w", "px");
    EXPECT_DOUBLE_EQ(GetXmlAttrDouble(word.get(), "w", 9), 9);
    EXPECT_DOUBLE_EQ(GetXmlAttrDouble(word.get(), "missing", 7), 7);

    Element empty("s", "");
    EXPECT_EQ(GetXmlAttrString(empty.get(), "s", "default"), "");
    EXPECT_EQ(GetXmlAttrString(empty.get(), "t", "default"), "default");
}

TEST(XmlAttributesTest, LoadsThroughTheResolver)
{
    testsupport::TempDir dir;
    dir.write("Scenes/Base.xml", "<Scene name=\"x\"><Object id=\"1\"/></Scene>");
    TiXmlDocument document;
    ASSERT_TRUE(LoadXmlDocument(document, platform::WideFromPath(dir.str() + "\\scenes\\base.xml"), TIXML_ENCODING_UTF8));
    ASSERT_NE(document.RootElement(), nullptr);
    EXPECT_EQ(GetXmlAttrString(document.RootElement(), "name", ""), "x");

    TiXmlDocument missing;
    EXPECT_FALSE(LoadXmlDocument(missing, platform::WideFromPath(dir.str() + "/none.xml"), TIXML_ENCODING_UTF8));
    EXPECT_EQ(missing.ErrorId(), TiXmlBase::TIXML_ERROR_OPENING_FILE);
}

} // namespace
