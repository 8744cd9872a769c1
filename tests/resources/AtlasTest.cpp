/*
 * Tests the atlas cell readers against fixture files under res/atlas and res/masks. AtlasParser
 * reads cells from XML or, with its flag set, from the BTL file of the same name. BTLParser is
 * also driven directly, through calls in the wrong order and through damaged files, and
 * ReadCollisionMask reads mask files. ResourceManager ties a manifest's cells to their owner image
 * and group. Every error shows up as a recorded message box taken with resourcetest::TakeBoxes, so
 * each test checks both the data returned and the boxes raised, and each runs inside a
 * resourcetest::FixtureFolder.
 */
#include "platform/PathResolver.h"
#include "resources/AtlasParser.h"
#include "resources/BTLParser.h"
#include "resources/CollisionMask.h"
#include "resources/ResourceManager.h"
#include "tests/resources/ResourceTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Zuvo::AtlasCell;

// One expected cell, with the same fields as AtlasCell; the id, collision image and polygon are
// literals compared to the cell's strings by content.
struct ExpectedCell {
    const char16_t* id;
    float left, top, width, height;
    const char16_t* collisionImage;
    const char16_t* polygon;
};

// Compares cell by cell in order, so a cell out of place fails just as a wrong value does. The
// size check comes first because an ASSERT in a void function returns, which stops the loop from
// indexing past either list.
void expectCells(const std::vector<AtlasCell>& cells, const std::vector<ExpectedCell>& expected)
{
    ASSERT_EQ(cells.size(), expected.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        // Tags every failure below with the index of the cell it belongs to.
        SCOPED_TRACE(i);
        EXPECT_EQ(cells[i].id, expected[i].id);
        // Each float compares within a few units in the last place, so a value read from text such
        // as 0.5 matches its literal.
        EXPECT_FLOAT_EQ(cells[i].left, expected[i].left);
        EXPECT_FLOAT_EQ(cells[i].top, expected[i].top);
        EXPECT_FLOAT_EQ(cells[i].width, expected[i].width);
        EXPECT_FLOAT_EQ(cells[i].height, expected[i].height);
        EXPECT_EQ(cells[i].collisionImage, expected[i].collisionImage);
        EXPECT_EQ(cells[i].polygon, expected[i].polygon);
    }
}

// The fixture holds only the folder; each test makes its own parser or manager.
class AtlasTest : public ::testing::Test {
protected:
    resourcetest::FixtureFolder folder_;
};

TEST_F(AtlasTest, XmlCellsWithTheirDefaults)
{
    std::vector<AtlasCell> cells;
    // With the flag false the XML file itself is read.
    ASSERT_TRUE(Zuvo::AtlasParser(u"res/atlas/ui.xml", false, cells));
    // Other elements are skipped, a comment ends the list; a point without a blank keeps its
    // default and a third number turns the second into 0.
    expectCells(cells, {{u"BTN_OK", 10, 20, 30, 40, u"", u"0,0,30,0,30,40"},
                        {u"BTN_CANCEL", 40, 20, 10, 10, u"", u""},
                        {u"ICON", 0.5f, 1, 10, 10, u"", u""},
                        {u"DOOR_CELL", 1, 0, 10, 10, u"masks/door.msk", u"1,2,3,4,5,6"}});
    // DOOR_CELL keeps both its collision image and its polygon, and raises the one box naming it.
    const auto boxes = resourcetest::TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "AtlasParser::Error");
    EXPECT_EQ(boxes[0].text, "colizion poly and colizion image same time using [file=res/atlas/ui.xml :: Id=DOOR_CELL]");
}

TEST_F(AtlasTest, BtlCellsFromTheFileOfTheSameName)
{
    std::vector<AtlasCell> cells;
    // With the flag true the same call reads the BTL file beside the XML one, although the path
    // passed still ends in .xml.
    ASSERT_TRUE(Zuvo::AtlasParser(u"res/atlas/ui.xml", true, cells));
    // Entries of unknown types are skipped by their size; a repeated key names its later entry; a
    // corner stored as text is the wrong type; an empty record is a cell of defaults.
    expectCells(cells, {{u"BTN_OK", 10, 20, 30, 40, u"", u"0,0,30,0,30,40"},
                        {u"BTN_CANCEL", 40, 20, 10, 10, u"", u""},
                        {u"ICON", 0, 0, 5, 6, u"", u""},
                        {u"DOOR_CELL", 1, 2, 10, 10, u"masks/door.msk", u"1,2,3,4,5,6"},
                        {u"UNKNOWN_ID", 0, 0, 10, 10, u"", u""}});
    // Two boxes: the corner stored as text, from the BTL reader, then one from AtlasParser itself,
    // whose text is not checked here.
    const auto boxes = resourcetest::TakeBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, "BTLParser::GetAtributeSV2");
    EXPECT_EQ(boxes[0].text, "IncorectType");
    EXPECT_EQ(boxes[1].caption, "AtlasParser::Error");
}

TEST_F(AtlasTest, AMissingAtlasIsOneBoxAndNoCells)
{
    // Both readers are tried; the BTL message names the path without its .xml ending, as the
    // expected texts show.
    for (bool btl : {false, true}) {
        std::vector<AtlasCell> cells;
        EXPECT_FALSE(Zuvo::AtlasParser(u"res/atlas/none.xml", btl, cells));
        // A failed read adds no cells.
        EXPECT_TRUE(cells.empty());
        const auto boxes = resourcetest::TakeBoxes();
        // Only the last box, the one from AtlasParser, is checked; any before it are not counted.
        ASSERT_GE(boxes.size(), 1u);
        EXPECT_EQ(boxes.back().caption, "Err");
        EXPECT_EQ(boxes.back().text, btl ? "Can't open atlas res/atlas/none" : "Can't open atlas res/atlas/none.xml");
    }
}

TEST_F(AtlasTest, ManifestTurnsCellsIntoRecordsThatGoWithTheirImage)
{
    Zuvo::ResourceManager manager;
    // Parsing alone registers the cells and reads their masks: no group is loaded before
    // GetAtlasCell.
    ASSERT_TRUE(manager.ParseResourcesFile(u"manifests/main.xml"));
    const Zuvo::ResourceManager::AtlasCellRes* door = manager.GetAtlasCell(u"DOOR_CELL");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->ownerImageId, u"IMAGE_UI");
    EXPECT_EQ(door->group, u"images");
    EXPECT_EQ(door->polygon, u"1,2,3,4,5,6");
    ASSERT_TRUE(door->mask) << "the mask path is taken below the manifest's path prefix";
    // The same mask data as res/masks/door.msk read directly in CollisionMasks: width 2 and the
    // six bytes 1 to 6.
    EXPECT_EQ(door->mask->width, 2);
    EXPECT_EQ(door->mask->bytes, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
    // Four cell records, the same count as the XML read above.
    EXPECT_EQ(manager.GetResourceMap(Zuvo::ResourceManager::kAtlasCellType).size(), 4u);

    // Unloading keeps the cells, so the group can be loaded again; deleting the group takes them.
    manager.UnloadGroup(u"images");
    // After the unload, the count of cell records is still four.
    EXPECT_EQ(manager.GetResourceMap(Zuvo::ResourceManager::kAtlasCellType).size(), 4u);
    manager.DeleteGroup(u"images");
    EXPECT_TRUE(manager.GetResourceMap(Zuvo::ResourceManager::kAtlasCellType).empty());
}

// Each call made out of order returns false, zero or the default it is given, and raises one box;
// the boxes are checked all together at the end, in call order.
TEST_F(AtlasTest, BtlParserMisuseShowsItsBoxes)
{
    Zuvo::BTLParser parser;
    EXPECT_FALSE(parser.ParseFile());
    EXPECT_EQ(parser.GetNodesCount(), 0);
    // The given defaults come back unchanged: "fallback" and the pair {3, 4}.
    EXPECT_EQ(parser.GetAtributeS(0, 0, "fallback"), "fallback");
    EXPECT_EQ(parser.GetAtributeSV2(0, 1, {3, 4}), (std::pair<float, float>{3, 4}));
    parser.CloseFile();
    EXPECT_FALSE(parser.OpenFile("res/atlas/none.btl"));
    ASSERT_TRUE(parser.OpenFile("res/atlas/ui.btl"));
    // A second OpenFile on an open parser fails with its own box, yet GetHeader still answers for
    // ui.btl afterwards.
    EXPECT_FALSE(parser.OpenFile("res/atlas/ui.btl"));
    EXPECT_EQ(parser.GetHeader(), 0x4C544231u);

    // Boxes are turned into caption and text pairs so the whole sequence, order included, compares
    // in one EXPECT_EQ.
    std::vector<std::pair<std::string, std::string>> boxes;
    for (const auto& box : resourcetest::TakeBoxes())
        boxes.emplace_back(box.caption, box.text);
    EXPECT_EQ(boxes, (std::vector<std::pair<std::string, std::string>>{
                         {"BTLParser::ParseFile()", "File not opened"},
                         {"BTLParser::GetNodesCount()", "File not parsed or not opened"},
                         {"BTLParser::GetAtributeS", "File not parsed or not opened"},
                         {"BTLParser::GetAtributeSV2", "File not parsed or not opened"},
                         {"BTLParser::CloseFile()", "File not opened"},
                         {"BTLParser::OpenFile()", "Can't open file, res/atlas/none.btl"},
                         {"BTLParser::OpenFile()", "File already opened, res/atlas/ui.btl"},
                     }));
}

TEST_F(AtlasTest, DamagedBtlFilesKeepOnlyTheirCompleteRecords)
{
    struct Case {
        const char* file;
        bool sound;
        int records;
    };
    // sound is what ParseFile must return; records is how many complete records the parser must
    // keep.
    const Case cases[] = {
        {"header_only.btl", true, 0}, // a header and no records is a sound file
        {"short.btl", false, 0},      // shorter than its header
        {"cut_string.btl", false, 1}, // a string without its zero byte
        {"cut_value.btl", false, 1},  // a float pair cut after one float
        {"cut_record.btl", false, 1}, // a record without its end byte
        {"cut_type.btl", false, 1},   // a key without its type
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Zuvo::BTLParser parser;
        ASSERT_TRUE(parser.OpenFile(std::string("res/atlas/") + c.file));
        // A damaged file fails ParseFile yet keeps each record read in full before the damage,
        // whose first value is the string KEPT.
        EXPECT_EQ(parser.ParseFile(), c.sound);
        ASSERT_EQ(parser.GetNodesCount(), c.records);
        if (c.records > 0) {
            EXPECT_EQ(parser.GetAtributeS(0, 0, ""), "KEPT");
            EXPECT_EQ(parser.GetAtributeS(1, 0, "none"), "none") << "a record number past the end gives the default";
        }
    }
    // Damage shows only in ParseFile's result: none of these files raises a box.
    EXPECT_TRUE(resourcetest::TakeBoxes().empty());
}

TEST_F(AtlasTest, CollisionMasks)
{
    std::vector<uint8_t> bytes;
    int width = 0;
    int height = 0;
    // door.msk is 2 wide and 3 high, one byte per cell, so 2 * 3 = 6 bytes.
    ASSERT_TRUE(Zuvo::ReadCollisionMask("res/masks/door.msk", bytes, width, height));
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 3);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));

    // A width of 0 with a height of 5 is still a valid mask, of 0 * 5 = 0 bytes.
    ASSERT_TRUE(Zuvo::ReadCollisionMask("res/masks/empty.msk", bytes, width, height));
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 5);

    // Damaged or missing files leave the outputs as they were.
    for (const char* file : {"missing.msk", "truncated.msk", "negative.msk", "huge.msk", "header_cut.msk"}) {
        SCOPED_TRACE(file);
        // Outputs start with values no file here gives, so any write made before the failure would
        // show.
        std::vector<uint8_t> kept{9};
        int keptWidth = 7;
        int keptHeight = 8;
        EXPECT_FALSE(Zuvo::ReadCollisionMask(std::string("res/masks/") + file, kept, keptWidth, keptHeight));
        EXPECT_EQ(kept, std::vector<uint8_t>{9});
        EXPECT_EQ(keptWidth, 7);
        EXPECT_EQ(keptHeight, 8);
    }
}

} // namespace
