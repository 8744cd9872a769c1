// The inventory strip drawn by the real game under a private X server: a location's strip pinned
// open with four saved items, one of them without a picture of its own, compared loosely with the
// sample data's colours (the strip's wood, the item panels, the grey stand-in picture).

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "gfx/KImage.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/inventory/ItemInInventory.h"
#include "objects/Text.h"
#include "scene/KeySceneBase.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ProbeLocation.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

testing::AssertionResult Near(const KImage& image, int x, int y, uint32_t expected, int tolerance)
{
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        return testing::AssertionFailure() << "(" << x << ", " << y << ") lies outside the picture";
    const uint32_t found = image.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)];
    for (int shift : {0, 8, 16}) {
        const int a = static_cast<int>((found >> shift) & 0xFF);
        const int b = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - b) > tolerance)
            return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex << found
                                               << ", expected about " << expected;
    }
    return testing::AssertionSuccess();
}

TEST(InventoryStripScreenTest, ThePinnedStripShowsItsItemsOverTheScene)
{
    testsupport::GameHarness harness(testsupport::TestProgramDir(), 1);
    ASSERT_TRUE(harness.StartError().empty()) << harness.StartError();
    harness.RegisterScene("TEST-Gallery", &testsupport::ProbeLocation::Create);

    const std::u16string keys[] = {u"CH1-GLASSES", u"CH2-COINS", u"CH1-KNIFE", u"CH3-NO-PICTURE"};
    Zuvo::SetGlobalInt(u"INVENTORY_ITEMS_COUNT", 4);
    for (int i = 0; i < 4; ++i)
        Zuvo::SetGlobalString(Zuvo::WidenString("INVENTORY_POS_" + std::to_string(i)), keys[i]);
    Zuvo::SetGlobalInt(u"INVENTORY_ITEM_COUNTQQ_CH2-COINS", 2);
    Zuvo::SetGlobalInt(u"INVENTORY_SPIDER", 1);
    // The location builds its strip from the saved inventory.
    std::string error;
    ASSERT_TRUE(harness.GoToScene("TEST-Gallery", error)) << error;
    auto* location = dynamic_cast<Zuvo::KeySceneBase*>(harness.CurrentScene());
    ASSERT_NE(location, nullptr);
    Zuvo::InventoryPanel* strip = location->GetInventory();
    harness.Advance(1.0);
    ASSERT_TRUE(strip->IsOpen());

    testsupport::TempDir out;
    const std::string path = (out.path() / "strip.png").string();
    ASSERT_TRUE(harness.Screenshot(path, error)) << error;
    const std::string bytes = testsupport::ReadFile(path);
    KImage image;
    ASSERT_TRUE(KImage::decode(K_IMAGE_PNG, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &image));

    constexpr uint32_t kStrip = KImage::pixel(70, 50, 35, 255);
    constexpr uint32_t kItem = KImage::pixel(60, 90, 120, 255);
    constexpr uint32_t kEmptyItem = KImage::pixel(90, 90, 90, 255);
    constexpr int kTolerance = 24;
    // The strip's band between the slots and its lower edge.
    int x = 0;
    int y = 0;
    ASSERT_TRUE(harness.ScreenPointOf(strip, x, y, error)) << error;
    EXPECT_TRUE(Near(image, x + 200, y + 50, kStrip, kTolerance));
    // Each item's panel, off its label; the one without a picture shows the grey stand-in.
    for (const std::u16string& key : keys) {
        SCOPED_TRACE(Zuvo::NarrowString(key));
        ASSERT_TRUE(harness.ScreenPointOf(strip->GetStripItem(key), x, y, error)) << error;
        EXPECT_TRUE(Near(image, x - 16, y + 16, key == u"CH3-NO-PICTURE" ? kEmptyItem : kItem, kTolerance));
    }
    EXPECT_EQ(strip->GetStripItem(u"CH2-COINS")->GetCountText()->GetText(), u"2/3");
    EXPECT_TRUE(harness.MessageBoxes().empty()) << harness.MessageBoxes();
}

} // namespace
