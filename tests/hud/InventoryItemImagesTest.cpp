// Item keys and the start-up scan of the item picture folder: which files register which image ids,
// what size suffixes and held-item size the folder teaches, and the key rules built on them.

#include "hud/inventory/InventoryItemImages.h"
#include "hud/inventory/InventoryItemKeys.h"
#include "platform/MessageBoxService.h"
#include "resources/ResourceManager.h"
#include "tests/hud/HudFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Zuvo::ResourceManager;

// One folder layout for the scan, with the keys, resource records, suffixes and held-item size the
// scan should produce.
struct FolderCase {
    const char* name;
    // Paths are relative to the scanned folder "Inv/".
    std::vector<std::string> files;       // below the folder; a trailing '/' makes a folder
    std::vector<std::u16string> keys;     // in any order
    // Ids are "IMAGE_" plus the upper-cased file name without extension. Paths keep the file name
    // as listed.
    std::vector<std::pair<std::u16string, std::u16string>> ids; // registered id and path, in any order
    // The suffixes are expected from GetSmallImageSuffix and GetLargeImageSuffix after the scan.
    std::u16string smallSuffix;
    std::u16string largeSuffix;
    // The expected x and y of GetItemLargeSize, which is the same for any key.
    float largeSize;
};

// Traced from the expectations. A folder holding only the 64 size makes both suffixes "64" and the
// large size 64. "KEY.png" has no digits, so the key is the whole name, the size is 0, and the
// suffixes stay "64" and "128". For "CH1-KEY.png" the digit "1" is gathered, and dropping that
// many characters from the end gives the key "CH1-KE". An over-long size clamps to 2147483647.
const FolderCase kFolderCases[] = {
    {"both sizes and the empty picture",
     {"CH1-GLASSES64.png", "CH1-GLASSES128.png", "EMPTY64.png"},
     {u"CH1-GLASSES", u"EMPTY"},
     {{u"IMAGE_CH1-GLASSES64", u"Inv/CH1-GLASSES64.png"},
      {u"IMAGE_CH1-GLASSES128", u"Inv/CH1-GLASSES128.png"},
      {u"IMAGE_EMPTY64", u"Inv/EMPTY64.png"}},
     u"64", u"128", 128.0f},
    {"names match in upper case, the path keeps the listed name",
     {"ch1-glasses64.PNG"},
     {u"CH1-GLASSES"},
     {{u"IMAGE_CH1-GLASSES64", u"Inv/ch1-glasses64.PNG"}},
     u"64", u"64", 64.0f},
    {"sub-folders, other extensions and extension-less files are skipped",
     {"KEY64.png", "old/", "old/KEY128.png", "notes.txt", "KEY128"},
     {u"KEY"},
     {{u"IMAGE_KEY64", u"Inv/KEY64.png"}},
     u"64", u"64", 64.0f},
    {"a name without size digits is its own key, of size 0",
     {"KEY.png"},
     {u"KEY"},
     {{u"IMAGE_KEY", u"Inv/KEY.png"}},
     u"64", u"128", 0.0f},
    {"digits are gathered from the whole name when it ends in neither size",
     {"CH1-KEY.png"},
     {u"CH1-KE"},
     {{u"IMAGE_CH1-KEY", u"Inv/CH1-KEY.png"}},
     u"1", u"1", 1.0f},
    {"other sizes become the suffixes",
     {"CE-MERMAID48.png", "CE-MERMAID96.png"},
     {u"CE-MERMAID"},
     {{u"IMAGE_CE-MERMAID48", u"Inv/CE-MERMAID48.png"}, {u"IMAGE_CE-MERMAID96", u"Inv/CE-MERMAID96.png"}},
     u"48", u"96", 96.0f},
    {"an empty folder keeps the shipped suffixes", {}, {}, {}, u"64", u"128", 0.0f},
    {"a size beyond any number is read as the largest",
     {"KEY99999999999999.png"},
     {u"KEY"},
     {{u"IMAGE_KEY99999999999999", u"Inv/KEY99999999999999.png"}},
     u"2147483647", u"2147483647", 2147483647.0f},
};

// Combines the HUD fixture with the case parameter.
class InventoryFolderScan : public hudtest::HudFixture, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(InventoryFolderScan, RegistersThePicturesAndLearnsTheSizes)
{
    const FolderCase& c = GetParam();
    // The folder exists even for the empty case, so that case scans an empty folder rather than a
    // missing one.
    std::filesystem::create_directories(program.path() / "Inv");
    for (const std::string& file : c.files) {
        // A trailing '/' creates a sub-folder, which the scan must skip.
        if (file.back() == '/')
            std::filesystem::create_directories(program.path() / "Inv" / file);
        else
            program.write("Inv/" + file, "picture");
    }
    // A fresh resource manager, so the fixture's own item pictures are not in the "InvItems"
    // group.
    ResourceManager resources;
    // No string manager is passed, which the scan accepts.
    ASSERT_TRUE(Zuvo::LoadInventoryItemImages(&resources, u"Inv/", nullptr));

    // Item keys are global. Expecting only this case's keys means each scan replaces the list left
    // by the fixture's scan.
    std::vector<std::u16string> keys = Zuvo::GetItemImageKeys();
    std::vector<std::u16string> expectedKeys = c.keys;
    // Both sides are sorted because the scan order is not fixed.
    std::sort(keys.begin(), keys.end());
    std::sort(expectedKeys.begin(), expectedKeys.end());
    EXPECT_EQ(keys, expectedKeys);

    std::vector<std::pair<std::u16string, std::u16string>> ids;
    // An empty folder may create no group at all. A null group then counts as no records.
    if (const ResourceManager::ResourceList* group = resources.GetGroup(u"InvItems"))
        for (const ResourceManager::BaseRes* record : *group)
            ids.emplace_back(record->id, record->path);
    std::vector<std::pair<std::u16string, std::u16string>> expectedIds = c.ids;
    std::sort(ids.begin(), ids.end());
    std::sort(expectedIds.begin(), expectedIds.end());
    EXPECT_EQ(ids, expectedIds);

    EXPECT_EQ(Zuvo::GetSmallImageSuffix(), c.smallSuffix);
    EXPECT_EQ(Zuvo::GetLargeImageSuffix(), c.largeSuffix);
    EXPECT_FLOAT_EQ(Zuvo::GetItemLargeSize(u"ANY").x, c.largeSize);
    EXPECT_FLOAT_EQ(Zuvo::GetItemLargeSize(u"ANY").y, c.largeSize);
}

// Names are built from the index because the case descriptions contain spaces, which gtest test
// names cannot hold.
INSTANTIATE_TEST_SUITE_P(Folders, InventoryFolderScan, ::testing::ValuesIn(kFolderCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

using InventoryItemImagesTest = hudtest::HudFixture;

TEST_F(InventoryItemImagesTest, AMissingFolderRegistersNothingAndIsReported)
{
    ResourceManager resources;
    // A missing folder makes the scan return false and leaves the group uncreated.
    EXPECT_FALSE(Zuvo::LoadInventoryItemImages(&resources, u"NoSuchFolder/", nullptr));
    EXPECT_EQ(resources.GetGroup(u"InvItems"), nullptr);
}

TEST_F(InventoryItemImagesTest, ADuplicatePictureIdIsRefusedByTheResourceManager)
{
    // Both names upper-case to the same id "IMAGE_KEY64", so the second registration collides.
    program.write("Dup/KEY64.png", "a");
    program.write("Dup/key64.png", "b");
    ResourceManager resources;
    // Recorded boxes are cleared so that only this scan's message boxes are counted.
    platform::MessageBoxService::clearRecorded();
    ASSERT_TRUE(Zuvo::LoadInventoryItemImages(&resources, u"Dup/", nullptr));
    // The manager keeps one record and reports the duplicate once, while the scan still succeeds
    // and lists KEY once.
    EXPECT_EQ(resources.GetGroup(u"InvItems")->size(), 1u);
    EXPECT_EQ(Zuvo::GetItemImageKeys(), std::vector<std::u16string>{u"KEY"});
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes().front().find("Resource already defined."), std::string::npos);
}

TEST_F(InventoryItemImagesTest, PictureIdsFallBackToTheEmptyPictureForKeysWithoutOne)
{
    // The fixture's folder holds both sizes of a few keys.
    EXPECT_EQ(Zuvo::ItemImageId(u"CH1-GLASSES"), "IMAGE_CH1-GLASSES64");
    // The fixture copied both sizes for CH1-GLASSES and EMPTY, so the plain ids resolve to real
    // pictures.
    EXPECT_EQ(Zuvo::ItemLargeImageId(u"CH1-GLASSES"), "IMAGE_CH1-GLASSES128");
    EXPECT_EQ(Zuvo::ItemImageIdOrEmpty(u"CH1-GLASSES"), "IMAGE_CH1-GLASSES64");
    // The OrEmpty forms switch to the EMPTY picture of the same size when the key has no picture.
    EXPECT_EQ(Zuvo::ItemImageIdOrEmpty(u"CH3-UNKNOWN"), "IMAGE_EMPTY64");
    EXPECT_EQ(Zuvo::ItemLargeImageIdOrEmpty(u"CH3-UNKNOWN"), "IMAGE_EMPTY128");
    // Without substitution the missing id stays.
    EXPECT_EQ(Zuvo::ItemLargeImageId(u"CH3-UNKNOWN"), "IMAGE_CH3-UNKNOWN128");
    EXPECT_TRUE(Zuvo::HasItemImage(u"CH2-COINS"));
    // HasItemImage is case-sensitive on keys, even though file names were upper-cased during the
    // scan.
    EXPECT_FALSE(Zuvo::HasItemImage(u"ch2-coins"));
}

TEST_F(InventoryItemImagesTest, KeyRules)
{
    // An "inv_" prefix and an "_o" suffix are stripped when both fit. "inv_o" is too short to hold
    // both and stays as it is, while "inv__o" leaves an empty key.
    const std::pair<const char*, const char16_t*> names[] = {
        {"inv_CH2-COINS_o", u"CH2-COINS"}, {"CH2-COINS", u"CH2-COINS"}, {"door_open", u"door_open"},
        {"inv_o", u"inv_o"},               {"inv__o", u""},
    };
    for (const auto& [object, key] : names)
        EXPECT_EQ(Zuvo::ObjectNameToItemName(object), key) << object;

    // Keys with several pieces are matched case-sensitively. Any other key, lower-case variants
    // included, counts as one piece.
    const std::pair<const char16_t*, int> pieces[] = {
        {u"CH2-COINS", 3}, {u"CH1-JEWEL", 3}, {u"CH1-GLASSES", 2}, {u"CE-CRYSTAL", 2}, {u"ch2-coins", 1}, {u"CH1-KNIFE", 1},
    };
    for (const auto& [key, count] : pieces)
        EXPECT_EQ(Zuvo::GetItemPieceCount(key), count) << Zuvo::NarrowString(key);

    // Hint keys are "INV_HINT_" plus the key.
    EXPECT_EQ(Zuvo::ItemHintTextKey(u"CH1-GLASSES"), u"INV_HINT_CH1-GLASSES");
    EXPECT_EQ(Zuvo::ItemCaptionText(u"CH1-GLASSES"), u"Glasses");
    // A key with no caption string falls back to a "Not txt " text built from the key.
    EXPECT_EQ(Zuvo::ItemCaptionText(u"CH1-KNIFE"), u"Not txt CH1-KNIFE");
    EXPECT_FLOAT_EQ(Zuvo::GetItemSmallSize(u"CH1-KNIFE").x, 54.0f);
}

} // namespace
