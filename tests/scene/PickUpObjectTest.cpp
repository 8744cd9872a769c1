// Pick-up objects: a press with an empty hand puts the item into the inventory, keeps it taken in
// the profile and tells the location once; with an item in the hand nothing happens; built again,
// a taken item and its companion stay hidden.

#include "hud/inventory/InventoryPanel.h"
#include "scene/PickUpObject.h"
#include "tests/scene/LocationFixture.h"

namespace {

using scenetest::Journal;

class PickUpObjectTest : public scenetest::LocationFixture {
protected:
    PickUpObjectTest()
    {
        WriteScene("TEST-Attic", "<PickUpObj id=\"inv_rope_o\" pos=\"300 300\" size=\"80 40\"/>\n"
                                 "<Picture id=\"inv_rope_s\" pos=\"300 330\" size=\"80 20\"/>\n"
                                 "<PickUpObj id=\"TEST_lamp\" pos=\"600 300\" size=\"80 40\"/>\n");
        Load("TEST-Attic");
    }
    Zuvo::PickUpObject* Item(const std::string& id) { return dynamic_cast<Zuvo::PickUpObject*>(location->FindObject(id)); }
};

TEST_F(PickUpObjectTest, APressTakesTheItemIntoTheInventoryAndTheProfile)
{
    Zuvo::PickUpObject* rope = Item("inv_rope_o");
    ASSERT_NE(rope, nullptr);
    Press(rope);
    SettleInventory();
    EXPECT_TRUE(location->GetInventory()->HasItem(u"rope"));
    EXPECT_TRUE(Zuvo::GetSceneBool(u"Inventory_inv_rope_o", false));
    EXPECT_TRUE(Zuvo::GetGlobalBool(u"TEST-Attic_Inventory_inv_rope_o", false));
    EXPECT_EQ(heard, (Journal{"taken rope"}));
    EXPECT_FALSE(rope->IsMouseEnabled());
    Frames(30);
    EXPECT_EQ(rope->color.alpha, 0);
    EXPECT_EQ(location->FindObject("inv_rope_s")->color.alpha, 0) << "the companion fades with it";

    // Built again, the taken item and its companion are hidden from the next update on.
    Load("TEST-Attic");
    rope = Item("inv_rope_o");
    EXPECT_TRUE(rope->visible);
    Steps(1);
    EXPECT_FALSE(rope->visible);
    EXPECT_FALSE(rope->IsMouseEnabled());
    EXPECT_FALSE(location->FindObject("inv_rope_s")->visible);
    EXPECT_TRUE(Item("TEST_lamp")->visible);
}

TEST_F(PickUpObjectTest, WithAnItemInTheHandAPressDoesNothing)
{
    Zuvo::InventoryPanel* inventory = location->GetInventory();
    HoldItem(u"knife");
    Press(Item("TEST_lamp"));
    EXPECT_FALSE(inventory->HasItem(u"TEST_lamp"));
    EXPECT_FALSE(Zuvo::GetSceneBool(u"Inventory_TEST_lamp", false));
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(Item("TEST_lamp")->IsMouseEnabled());
}

} // namespace
