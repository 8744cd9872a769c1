// Teleports: each goes to its own target (all have the id "CATHER_NONE"), not while an item is in
// the hand; the back zone of a location leads to its back scene with the back cursor. Close-up
// openers keep the held item in the hand.

#include "hud/inventory/InventoryPanel.h"
#include "scene/MotionCatcherCloseUpper.h"
#include "scene/MotionCatcherTeleport.h"
#include "scene/SceneManager.h"
#include "tests/scene/LocationFixture.h"

namespace {

class MotionCatcherTeleportTest : public scenetest::LocationFixture {
protected:
    MotionCatcherTeleportTest()
    {
        WriteScene("TEST-Road", "<CatcherTeleport id=\"TEST_north_t\" pos=\"600 100\" size=\"100 100\" "
                                "sceneId=\"TEST-Forest\" teleportDirection=\"8\"/>\n"
                                "<CatcherTeleport id=\"TEST_west_t\" pos=\"100 400\" size=\"100 100\" "
                                "sceneId=\"TEST-Mill\" zoom=\"\"/>\n"
                                "<CatcherCloseUp id=\"CATCHER_sign\" pos=\"400 400\" size=\"100 100\" "
                                "closeUpId=\"sign\"/>\n");
        Load("TEST-Road", "TEST-Village");
    }
    Zuvo::MotionCatcherTeleport* Teleport(const std::string& id)
    {
        return dynamic_cast<Zuvo::MotionCatcherTeleport*>(location->FindObject(id));
    }

    Zuvo::SceneManager manager;
};

TEST_F(MotionCatcherTeleportTest, EachTeleportGoesToItsTarget)
{
    const std::pair<const char*, std::string> teleports[] = {{"TEST_north_t", "TEST-Forest"}, {"TEST_west_t", "TEST-Mill"}};
    for (const auto& [id, target] : teleports) {
        Zuvo::MotionCatcherTeleport* teleport = Teleport(id);
        ASSERT_NE(teleport, nullptr) << id;
        EXPECT_EQ(teleport->GetCatcherId(), "CATHER_NONE");
        Press(teleport);
        EXPECT_EQ(manager.GetNextSceneName(), target) << id;
    }
    EXPECT_EQ(Teleport("TEST_north_t")->GetCursorName(), "ANIM_CURSOR_WALK_8");
    EXPECT_EQ(Teleport("TEST_west_t")->GetCursorName(), "ANIM_CURSOR_ZOOM");

    Zuvo::MotionCatcherTeleport* back = location->GetBackCatcher();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetTargetScene(), u"TEST-Village");
    EXPECT_EQ(back->GetCursorName(), "ANIM_CURSOR_BACK");
    back->OnLeftButtonDown(back, back->x, back->y);
    EXPECT_EQ(manager.GetNextSceneName(), "TEST-Village");
}

TEST_F(MotionCatcherTeleportTest, WithAnItemInTheHandNoTeleportWorksButACloseUpOpens)
{
    Zuvo::InventoryPanel* inventory = location->GetInventory();
    HoldItem(u"rope");
    Press(Teleport("TEST_north_t"));
    EXPECT_EQ(manager.GetNextSceneName(), "");

    Press(location->FindObject("CATCHER_sign"));
    EXPECT_EQ(location->GetOpenCloseUpId(), "sign");
    // The press was the close-up's: the hand keeps the rope.
    inventory->OnMouseDown(400.0f, 400.0f, 0, 1);
    EXPECT_EQ(inventory->GetHeldItem(), u"rope");
}

TEST_F(MotionCatcherTeleportTest, ALocationWithoutBackSceneHasNoBackZone)
{
    for (const char* backScene : {"", "SCENE_NONE"}) {
        Load("TEST-Road", backScene);
        EXPECT_EQ(location->GetBackCatcher(), nullptr) << backScene;
    }
}

} // namespace
