// Scene descriptions read into records: every attribute with its default and with a value, the
// attribute that names what an object shows by element type, malformed numbers, flags, the text
// alignment, the file around the elements, and the conventions of object ids.

#include "platform/MessageBoxService.h"
#include "scene/SceneObjectIds.h"
#include "scene/XmlScene.h"
#include "tests/scene/SceneTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorkingFolder.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <functional>

using Zuvo::ObjectDescription;
using Zuvo::XmlScene;
using scenetest::Num;

namespace {

// The records of a description given as the text inside "SceneContent".
std::vector<ObjectDescription> Parse(const std::string& elements)
{
    // The elements are wrapped in SceneContent, so a test gives only the elements themselves.
    TiXmlDocument document;
    document.Parse(("<SceneContent>" + elements + "</SceneContent>").c_str());
    std::vector<ObjectDescription> records;
    // Records are appended to the vector, one per child element.
    XmlScene::ReadSceneDocument(document, records);
    return records;
}

ObjectDescription ParseOne(const std::string& element)
{
    const std::vector<ObjectDescription> records = Parse(element);
    EXPECT_EQ(records.size(), 1u) << element;
    // On a wrong count the failure is recorded and a default record is returned, so the caller's
    // checks run on and fail plainly instead of reading from an empty vector.
    return records.empty() ? ObjectDescription{} : records.front();
}

std::vector<std::string> Boxes()
{
    std::vector<std::string> out;
    // Each recorded message box becomes "caption: text", so a test compares one string per box.
    for (const auto& box : platform::MessageBoxService::recorded())
        out.push_back(box.caption + ": " + box.text);
    return out;
}

class SceneDescriptionTest : public ::testing::Test {
protected:
    SceneDescriptionTest()
    {
        // Boxes are cleared at both ends, so every test starts and ends with none recorded.
        platform::MessageBoxService::clearRecorded();
    }
    ~SceneDescriptionTest() override { platform::MessageBoxService::clearRecorded(); }
};

std::string Flag(bool value)
{
    // Renders a bool as the text the table compares.
    return value ? "true" : "false";
}

// One attribute of the format: the field it fills, shown as text, its default and what a value of
// the attribute gives.
struct Attribute {
    const char* name;
    // Turns the record's field or fields into text, so numbers, pairs, flags and colours all
    // compare as strings.
    std::function<std::string(const ObjectDescription&)> field;
    std::string fallback;
    // This is the text put in the attribute. An empty value still sets a flag, since a flag is set
    // by its presence.
    const char* value;
    // This is what the field reads after parsing the value; for example, textAlign "right" gives 2
    // and color "10 20 30" gives alpha 255.
    std::string parsed;
};

const std::vector<Attribute>& Attributes()
{
    using D = const ObjectDescription&;
    // The table is built on the first call and kept from then on.
    static const std::vector<Attribute> table = {
        {"id", [](D d) { return d.id; }, "UNKNOWN_ID", "CH1_door_f", "CH1_door_f"},
        {"image", [](D d) { return d.image; }, "UNKNOWN_IMAGE", "IMAGE_DOOR", "IMAGE_DOOR"},
        {"pos", [](D d) { return Num(d.x) + " " + Num(d.y); }, "0 0", "12.5 -40", "12.5 -40"},
        {"size", [](D d) { return Num(d.width) + " " + Num(d.height); }, "0 0", "300 200", "300 200"},
        {"layer", [](D d) { return std::to_string(d.layer); }, "0", "17", "17"},
        {"forcedBlockMouse", [](D d) { return std::to_string(d.forcedBlockMouse); }, "0", "", "1"},
        {"poly", [](D d) { return d.poly; }, "", "-1,-1,1,-1,0,1", "-1,-1,1,-1,0,1"},
        {"glintPoint", [](D d) { return Num(d.glintX) + " " + Num(d.glintY); }, "0 0", "0.5 -0.25", "0.5 -0.25"},
        {"zoom", [](D d) { return Flag(d.zoom); }, "false", "", "true"},
        {"take", [](D d) { return Flag(d.take); }, "false", "", "true"},
        {"goto", [](D d) { return Flag(d.goTo); }, "false", "", "true"},
        {"talk", [](D d) { return Flag(d.talk); }, "false", "", "true"},
        {"hidden", [](D d) { return Flag(d.hidden); }, "false", "", "true"},
        {"noframe", [](D d) { return Flag(d.noframe); }, "false", "", "true"},
        {"teleportDirection", [](D d) { return std::to_string(d.teleportDirection); }, "2", "8", "8"},
        {"sceneId", [](D d) { return d.sceneId; }, "UNKNOWN_SCENE_ID", "CH1-Port", "CH1-Port"},
        {"closeUpId", [](D d) { return d.closeUpId; }, "UNKNOWN_CLOSEUP_ID", "chest", "chest"},
        {"transitToSceneActivator", [](D d) { return Flag(d.transitToSceneActivator); }, "false", "", "true"},
        {"additiveMode", [](D d) { return Flag(d.additiveMode); }, "false", "", "true"},
        {"lmType", [](D d) { return d.lmType; }, "lm2", "lm1", "lm1"},
        {"baseAlpha", [](D d) { return std::to_string(d.baseAlpha); }, "250", "7", "7"},
        {"flickedAlpha", [](D d) { return std::to_string(d.flickedAlpha); }, "20", "90", "90"},
        {"time", [](D d) { return Num(d.time); }, "1.3", "2.25", "2.25"},
        {"tickTime", [](D d) { return Num(d.tickTime); }, "0.5", "0.75", "0.75"},
        {"logic", [](D d) { return Flag(d.logic); }, "false", "", "true"},
        {"locked", [](D d) { return Flag(d.locked); }, "false", "", "true"},
        {"closeupNoBlockMouse", [](D d) { return Flag(d.closeupNoBlockMouse); }, "false", "", "true"},
        {"frameType", [](D d) { return d.frameType; }, "square", "circleBig", "circleBig"},
        {"hoIsInContainer", [](D d) { return Flag(d.hoIsInContainer); }, "false", "", "true"},
        {"isIndoorScene", [](D d) { return Flag(d.isIndoorScene); }, "false", "", "true"},
        {"playAlways", [](D d) { return Flag(d.playAlways); }, "false", "", "true"},
        {"playType", [](D d) { return d.playType; }, "none", "lastframe", "lastframe"},
        {"looped", [](D d) { return Flag(d.looped); }, "false", "", "true"},
        {"changeDefaultPos", [](D d) { return Flag(d.changeDefaultPos); }, "false", "", "true"},
        {"minAlpha1", [](D d) { return Num(d.minAlpha1); }, "20", "50", "50"},
        {"maxAlpha1", [](D d) { return Num(d.maxAlpha1); }, "250", "170", "170"},
        {"minAlpha2", [](D d) { return Num(d.minAlpha2); }, "20", "0", "0"},
        {"maxAlpha2", [](D d) { return Num(d.maxAlpha2); }, "250", "255", "255"},
        {"minTime", [](D d) { return Num(d.minTime); }, "1.3", "3", "3"},
        {"maxTime", [](D d) { return Num(d.maxTime); }, "0.5", "4", "4"},
        {"textID", [](D d) { return d.textID; }, "", "TT_SIGN", "TT_SIGN"},
        {"fontID", [](D d) { return d.fontID; }, "FONT_DEFAULT", "FONT_VANI20", "FONT_VANI20"},
        {"rotateAngle", [](D d) { return Num(d.rotateAngle); }, "0", "-12.5", "-12.5"},
        {"fontSize", [](D d) { return Num(d.fontSize); }, "16", "24", "24"},
        {"kerning", [](D d) { return Num(d.kerning); }, "1", "2", "2"},
        {"ySpacing", [](D d) { return Num(d.ySpacing); }, "1", "1.5", "1.5"},
        {"color",
         [](D d) {
             // Red, green, blue and alpha are separated by blanks; a value with three parts keeps
             // alpha at its default of 255.
             return std::to_string(d.color.red) + " " + std::to_string(d.color.green) + " " +
                    std::to_string(d.color.blue) + " " + std::to_string(d.color.alpha);
         },
         "0 0 0 255", "10 20 30", "10 20 30 255"},
        {"textAlign", [](D d) { return std::to_string(d.textAlign); }, "1", "right", "2"},
        {"scaling", [](D d) { return Num(d.scaling); }, "-1", "0.5", "0.5"},
        {"timeJump", [](D d) { return Num(d.timeJump); }, "0", "10", "10"},
        {"imageParamXml", [](D d) { return d.imageParamXml; }, "UNKNOWN_IMAGE_PARAM_XML", "smoke", "smoke"},
        {"animation", [](D d) { return d.animation; }, "UNKNOWN_ANIMATION", "0-9", "0-9"},
        {"fps", [](D d) { return std::to_string(d.fps); }, "-1", "12", "12"},
    };
    return table;
}

TEST_F(SceneDescriptionTest, EveryAttributeHasItsDefaultAndReadsItsValue)
{
    // A bare Picture gives every default, and its element name becomes the type.
    const ObjectDescription bare = ParseOne("<Picture/>");
    EXPECT_EQ(bare.type, "Picture");
    for (const Attribute& attribute : Attributes()) {
        EXPECT_EQ(attribute.field(bare), attribute.fallback) << attribute.name << " by default";
        const ObjectDescription given =
            ParseOne(std::string("<Picture ") + attribute.name + "=\"" + attribute.value + "\"/>");
        EXPECT_EQ(attribute.field(given), attribute.parsed) << attribute.name << "=\"" << attribute.value << "\"";
    }
    // No attribute, not even a flag with an empty value, raises a message box.
    EXPECT_TRUE(Boxes().empty());
}

// The attribute that names what an object shows depends on the element's type; "image" counts only
// for the types that have no name attribute of their own.
TEST_F(SceneDescriptionTest, TheShownNameComesFromTheAttributeOfTheType)
{
    struct Case {
        const char* type;
        const char* withEveryName;
        // withEveryName is the shown name when every name attribute is given; withImageOnly is the
        // shown name when only image is given.
        const char* withImageOnly;
    };
    // Each special type takes its own attribute and ignores image, falling back to its own UNKNOWN
    // name; CatcherClick and an unknown type read image.
    const Case cases[] = {
        {"VertexAnimObj", "A", "UNKNOWN_ANIM"},       {"VertexAnimObjLm", "A", "UNKNOWN_ANIM"},
        {"MovieObj", "M", "UNKNOWN_MOVIE"},           {"MagicParticleObj", "P", "UNKNOWN_PARTICLE"},
        {"CatcherClick", "IMAGE_X", "IMAGE_X"},       {"Anything", "IMAGE_X", "IMAGE_X"},
    };
    for (const Case& c : cases) {
        const std::string type = c.type;
        EXPECT_EQ(ParseOne("<" + type + " image=\"IMAGE_X\" animName=\"A\" movieName=\"M\" ptcName=\"P\"/>").image,
                  c.withEveryName)
            << type;
        EXPECT_EQ(ParseOne("<" + type + " image=\"IMAGE_X\"/>").image, c.withImageOnly) << type;
    }
}

TEST_F(SceneDescriptionTest, MalformedValuesGiveTheDefaults)
{
    struct Case {
        const char* element;
        std::function<std::string(const ObjectDescription&)> field;
        std::string expected;
    };
    using D = const ObjectDescription&;
    // The cases are, in order: text that is no number keeps the default; a leading number is
    // taken; values beyond the int range fall back, while -2147483648 fits exactly; a trailing
    // unit is dropped; non-finite floats keep their defaults; the comma in "1,5" reads as a
    // decimal point; and a colour of two parts keeps the whole default colour.
    const Case cases[] = {
        {R"(<P layer="abc"/>)", [](D d) { return std::to_string(d.layer); }, "0"},
        {R"(<P teleportDirection="left"/>)", [](D d) { return std::to_string(d.teleportDirection); }, "2"},
        // "%d" takes the number a value starts with, after blanks and a sign.
        {R"(<P layer=" 12xyz"/>)", [](D d) { return std::to_string(d.layer); }, "12"},
        {R"(<P baseAlpha="+7"/>)", [](D d) { return std::to_string(d.baseAlpha); }, "7"},
        {R"(<P fps="-3"/>)", [](D d) { return std::to_string(d.fps); }, "-3"},
        // Numbers the int cannot hold are no numbers.
        {R"(<P layer="99999999999"/>)", [](D d) { return std::to_string(d.layer); }, "0"},
        {R"(<P fps="-2147483648"/>)", [](D d) { return std::to_string(d.fps); }, "-2147483648"},
        {R"(<P time="soon"/>)", [](D d) { return Num(d.time); }, "1.3"},
        {R"(<P time="2.5s"/>)", [](D d) { return Num(d.time); }, "2.5"},
        // A float that is not finite, or beyond the float range, keeps the default.
        {R"(<P time="nan"/>)", [](D d) { return Num(d.time); }, "1.3"},
        {R"(<P tickTime="inf"/>)", [](D d) { return Num(d.tickTime); }, "0.5"},
        {R"(<P fontSize="1e300"/>)", [](D d) { return Num(d.fontSize); }, "16"},
        // A point without its blank stays (0, 0); a part that is no number reads 0.
        {R"(<P pos="15"/>)", [](D d) { return Num(d.x) + " " + Num(d.y); }, "0 0"},
        {R"(<P pos="a 7"/>)", [](D d) { return Num(d.x) + " " + Num(d.y); }, "0 7"},
        {R"(<P size="1,5 2"/>)", [](D d) { return Num(d.width) + " " + Num(d.height); }, "1.5 2"},
        {R"(<P color="10 20"/>)", [](D d) { return std::to_string(d.color.red) + " " + std::to_string(d.color.alpha); },
         "0 255"},
        // A flag is set by its presence, whatever it says.
        {R"(<P hidden="false"/>)", [](D d) { return Flag(d.hidden); }, "true"},
        {R"(<P zoom="0"/>)", [](D d) { return Flag(d.zoom); }, "true"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.field(ParseOne(c.element)), c.expected) << c.element;
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(SceneDescriptionTest, AnUnknownTextAlignmentIsReportedAndTheParseGoesOn)
{
    // "Center" is not accepted, although "left" and "right" are. The record is still completed, so
    // fontSize is read.
    const ObjectDescription record = ParseOne(R"(<TextObj id="CH1_sign_f" textAlign="Center" fontSize="30"/>)");
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Error Xml scene text parser: unknown text align Center by object CH1_sign_f"});
    // After the complaint, the alignment falls back to centre.
    EXPECT_EQ(record.textAlign, ObjectDescription::kAlignCentre);
    EXPECT_FLOAT_EQ(record.fontSize, 30.0f);
    EXPECT_EQ(ParseOne(R"(<TextObj textAlign="left"/>)").textAlign, ObjectDescription::kAlignLeft);
}

// Only child elements count, in document order; comments and text between them are skipped, and
// two elements without an id share "UNKNOWN_ID".
TEST_F(SceneDescriptionTest, ElementsAreReadInOrderPastCommentsAndText)
{
    // Parse wraps this text, so the comment and the stray text sit between A, B and C.
    const std::vector<ObjectDescription> records =
        Parse("<A id=\"first\"/><!-- a comment -->stray text<B/><C/>");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].type + records[1].type + records[2].type, "ABC");
    EXPECT_EQ(records[0].id, "first");
    EXPECT_EQ(records[1].id, "UNKNOWN_ID");
    // Neither B nor C has an id, so both get the same default; ids are not made unique.
    EXPECT_EQ(records[2].id, "UNKNOWN_ID");
}

// program_ is declared before folder_, so it is constructed before the working folder moves into
// it and destroyed after it. The relative scene paths therefore land in this temporary program.
class SceneFileTest : public SceneDescriptionTest {
protected:
    testsupport::TempDir program_;
    testsupport::WorkingFolder folder_{program_.path()};
};

TEST_F(SceneFileTest, TheSceneAndItsCloseUpsHaveTheirFiles)
{
    // A close-up lives under the scene's closeups folder; an empty close-up id names the scene
    // itself.
    EXPECT_EQ(XmlScene::SceneFilePath("CH1-Port", ""), u"Res/Scenes/CH1-Port/scene_base.xml");
    EXPECT_EQ(XmlScene::SceneFilePath("CH1-Port", "chest"), u"Res/Scenes/CH1-Port/closeups/chest/scene_base.xml");
    program_.write("Res/Scenes/CH1-Port/scene_base.xml", "<SceneContent><A/><B/></SceneContent>");
    program_.write("Res/Scenes/CH1-Port/closeups/chest/scene_base.xml", "<SceneContent><C/></SceneContent>");
    std::vector<ObjectDescription> records;
    // Both calls append to one vector, giving two records from the scene and one from the
    // close-up.
    XmlScene::ReadSceneFile("CH1-Port", "", records);
    XmlScene::ReadSceneFile("CH1-Port", "chest", records);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2].type, "C");
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(SceneFileTest, AMissingFileIsReportedAndAddsNothing)
{
    std::vector<ObjectDescription> records;
    // The key has no folder in the temporary program, so its file cannot be opened.
    XmlScene::ReadSceneFile("CH9-Nowhere", "", records);
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Error: can't open \"CH9-Nowhere\" scene file"});
}

// A file that breaks off was once read in part without a word. A description that does not parse
// whole, or has no "SceneContent", adds nothing; the box and the log name the file, the place and
// the reason.
TEST_F(SceneFileTest, BrokenFilesAreReportedAndAddNothing)
{
    struct Case {
        const char* scene;
        const char* text;
        const char* problem;
    };
    // There is one file per reason: XML that breaks off mid-element, a root other than
    // SceneContent, and an empty file.
    const Case cases[] = {
        {"Broken", "<SceneContent><A/><B id=\"x\"/><C id=\"unclosed", "line 1, column 33: Error parsing Element."},
        {"Other", "<Content><A/></Content>", "no SceneContent element"},
        {"Empty", "", "Error document empty."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        program_.write(std::string("Res/Scenes/") + c.scene + "/scene_base.xml", c.text);
        // The boxes are cleared per case, so each case sees only its own box.
        platform::MessageBoxService::clearRecorded();
        testsupport::LogCapture log;
        std::vector<ObjectDescription> records;
        // The file is found but does not parse whole, and records stays empty rather than holding
        // the elements read before the break.
        XmlScene::ReadSceneFile(c.scene, "", records);
        EXPECT_TRUE(records.empty());
        const std::string expected = std::string("Res/Scenes/") + c.scene + "/scene_base.xml: " + c.problem;
        ASSERT_EQ(Boxes().size(), 1u);
        // The caption "Error" and ": " make 7 characters, so the prefix covers "Error: " plus the
        // expected text; whatever follows the reason is only searched for below.
        EXPECT_EQ(Boxes()[0].substr(0, 7 + expected.size()), "Error: " + expected);
        EXPECT_NE(Boxes()[0].find("; the scene is built without it"), std::string::npos) << Boxes()[0];
        // The log carries the same path and reason behind "Data error: ".
        EXPECT_NE(log.text().find("Data error: " + expected), std::string::npos) << log.text();
    }
}

TEST(SceneObjectIdsTest, FieldsOfIds)
{
    struct Case {
        const char* id;
        const char* suffix;
        const char* stem;
        const char* first;
    };
    // An empty id gives empty fields. An id without an underscore is its own stem and first field,
    // with no suffix. In inv_key_o_extra the suffix is the o field, not the trailing extra.
    const Case cases[] = {
        {"CH1_door_f", "f", "CH1_door", "CH1"},
        {"CH1_door_s", "s", "CH1_door", "CH1"},
        {"ship-01_1_o", "o", "ship-01_1", "ship-01"},
        {"inv_key_o_extra", "o", "inv_key", "inv"},
        {"CH1_door", "", "CH1_door", "CH1"},
        {"background", "", "background", "background"},
        {"a__b", "b", "a_", "a"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Zuvo::GetIdSuffix(c.id), c.suffix) << c.id;
        EXPECT_EQ(Zuvo::GetIdStem(c.id), c.stem) << c.id;
        EXPECT_EQ(Zuvo::GetIdFirstField(c.id), c.first) << c.id;
    }
    // The companion of the f id ends in s instead.
    EXPECT_EQ(Zuvo::GetCompanionId("CH1_door_f"), "CH1_door_s");
    EXPECT_TRUE(Zuvo::IsDigitString("0123"));
    // The empty string counts as all digits, and a sign is not a digit.
    EXPECT_TRUE(Zuvo::IsDigitString(""));
    EXPECT_FALSE(Zuvo::IsDigitString("12a"));
    EXPECT_FALSE(Zuvo::IsDigitString("-1"));
}

} // namespace
