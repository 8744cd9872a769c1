// Carried items: picked up with a press, carried by the cover, dropped on the target (the scene
// decides what follows) or flown home after a wobble; blocked while the hand holds an inventory item
// in a location, and the inventory strip out of play while the item is carried there.

#include "hiddenobject/HidenSceneBase.h"
#include "hud/inventory/InventoryPanel.h"
#include "scene/DreamInteractiveObjExt.h"
#include "scene/DreamInteractiveObjListener.h"
#include "tests/scene/LocationFixture.h"

#include <algorithm>

namespace {

using scenetest::Journal;
using Zuvo::DreamInteractiveObj;

class RecordingItemListener : public Zuvo::DreamInteractiveObjListener {
public:
    void OnPickedUp(DreamInteractiveObj*) override { heard.push_back("picked up"); }
    void OnUsedOnTarget(DreamInteractiveObj*) override { heard.push_back("used"); }
    void OnReturnedHome(DreamInteractiveObj*) override { heard.push_back("home"); }
    void OnReturnStarted(DreamInteractiveObj*) override { heard.push_back("return"); }
    void OnHoverEnter(DreamInteractiveObj*) override { heard.push_back("enter"); }
    void OnHoverLeave(DreamInteractiveObj*) override { heard.push_back("leave"); }
    Journal heard;
};

constexpr int kLeft = 0;
constexpr int kRight = 1;

class DreamInteractiveObjTest : public scenetest::LocationFixture {
protected:
    DreamInteractiveObjTest()
    {
        WriteScene("TEST-Lab", "<Picture id=\"TEST_vial_f\" pos=\"300 300\" size=\"60 80\" image=\"IMAGE_SHEET\" layer=\"6\"/>\n"
                               "<Picture id=\"TEST_vial_s\" pos=\"300 350\" size=\"60 20\" layer=\"7\"/>\n"
                               "<Picture id=\"TEST_flask_f\" pos=\"900 300\" size=\"200 200\" layer=\"8\"/>\n"
                               "<Picture id=\"TEST_glass_f\" pos=\"100 100\" size=\"30 30\" image=\"IMAGE_ARROW\"/>\n");
        Load("TEST-Lab");
        Zuvo::BaseGameObj* source = location->FindObject("TEST_vial_f");
        source->depthKey = 42;
        item = new Zuvo::DreamInteractiveObjExt(source, location.get(), location->FindObject("TEST_flask_f"), &listener);
        location->FlushQueues();
    }
    void Down(float px, float py, int button = kLeft)
    {
        item->OnMouseDown(item, px, py, button, 1);
        location->FlushQueues();
    }
    // Until the item is idle again, in fixed steps and drawn frames together.
    void FlyHome()
    {
        for (int i = 0; i < 600 && item->GetState() != DreamInteractiveObj::kIdle; ++i) {
            Steps(1);
            Frames(1);
        }
    }

    RecordingItemListener listener;
    DreamInteractiveObj* item = nullptr;
};

// A description that lacks the source gives an item that never shows, and a press on it does nothing.
TEST_F(DreamInteractiveObjTest, WithoutItsSourceTheItemStaysHiddenAndIdle)
{
    auto* orphan = new Zuvo::DreamInteractiveObjExt(location->FindObject("TEST_missing_f"), location.get(),
                                                    location->FindObject("TEST_flask_f"), &listener);
    location->FlushQueues();
    EXPECT_FALSE(orphan->visible);
    EXPECT_FALSE(orphan->GetSource()->visible);
    Steps(10);
    EXPECT_EQ(orphan->GetState(), DreamInteractiveObj::kIdle);
}

TEST_F(DreamInteractiveObjTest, TheItemTakesTheSourcesPlaceWhichIsHidden)
{
    Zuvo::BaseGameObj* source = item->GetSource();
    EXPECT_FALSE(source->visible);
    EXPECT_FALSE(source->IsMouseEnabled());
    // Out of render: shown again by its id, it still draws nothing.
    location->ShowObject("TEST_vial_f", 0.0f, 0.0f);
    location->FlushQueues();
    const auto& drawn = location->GetLayer(source->layer);
    EXPECT_EQ(std::find(drawn.begin(), drawn.end(), source), drawn.end());
    EXPECT_EQ(location->FindObject("TEST_vial_f"), source) << "the scene still knows it by its id";
    EXPECT_EQ(item->GetImageId(), u"IMAGE_SHEET");
    EXPECT_EQ(item->id, u"TEST_vial_f");
    EXPECT_EQ(item->GetHome().x, 300.0f);
    EXPECT_EQ(item->layer, 6);
    EXPECT_EQ(item->depthKey, 42);
    EXPECT_TRUE(item->inRender);
    EXPECT_TRUE(item->GetCover()->inRender);
    EXPECT_FALSE(item->GetCover()->IsMouseEnabled());
    EXPECT_EQ(location->layerSortModes[0], 5);
}

// Released over the target: one report, the cover off, the item stays carried where it was let go.
TEST_F(DreamInteractiveObjTest, ADropOnTheTargetIsReportedOnceAndLeavesTheItemThere)
{
    item->SetCompanionObject(location->FindObject("TEST_vial_s"));
    item->SetGrabOffset(5.0f, -5.0f);
    Down(300, 300);
    EXPECT_EQ(listener.heard, (Journal{"leave", "picked up"}));
    EXPECT_EQ(item->GetState(), DreamInteractiveObj::kCarried);
    EXPECT_TRUE(item->GetCover()->IsMouseEnabled());
    EXPECT_FALSE(location->FindObject("TEST_vial_s")->visible) << "the shadow hides while carried";
    EXPECT_EQ(item->depthKey, -1000);

    item->OnMouseMove(item->GetCover(), 880, 310);
    EXPECT_EQ(item->x, 885.0f);
    EXPECT_EQ(item->y, 305.0f);
    listener.heard.clear();
    item->OnMouseDown(item->GetCover(), 880, 310, kLeft, 1);
    location->FlushQueues();
    EXPECT_EQ(listener.heard, (Journal{"leave", "used"}));
    EXPECT_EQ(item->GetState(), DreamInteractiveObj::kCarried);
    EXPECT_FALSE(item->GetCover()->IsMouseEnabled());
    Steps(100);
    Frames(100);
    EXPECT_EQ(item->x, 885.0f) << "the scene decides what follows";
}

// Released elsewhere: the return starts at once, the item turns to -15, +15 and 0 degrees and flies
// home, back on the source's layer with its depth and picture.
TEST_F(DreamInteractiveObjTest, ADropElsewhereWobblesAndFliesHome)
{
    item->AttachHiddenObject(location->FindObject("TEST_glass_f"));
    EXPECT_FALSE(location->FindObject("TEST_glass_f")->visible);
    Down(300, 300);
    EXPECT_EQ(item->GetImageId(), u"IMAGE_ARROW") << "carried, it shows the attached picture";
    item->OnMouseMove(item->GetCover(), 600, 600);
    listener.heard.clear();
    item->OnMouseDown(item->GetCover(), 600, 600, kLeft, 1);
    EXPECT_EQ(item->GetState(), DreamInteractiveObj::kReturning);
    Steps(1);
    EXPECT_EQ(listener.heard, (Journal{"leave", "return"}));
    EXPECT_EQ(item->GetImageId(), u"IMAGE_SHEET");
    Frames(12);
    EXPECT_NEAR(item->rotation, -15.0f, 0.01f);
    Steps(16);
    Frames(12);
    EXPECT_NEAR(item->rotation, 15.0f, 0.01f);

    // A press during the return only says the pointer left.
    listener.heard.clear();
    Down(item->x, item->y);
    EXPECT_EQ(listener.heard, Journal{"leave"});

    FlyHome();
    EXPECT_EQ(item->GetState(), DreamInteractiveObj::kIdle);
    EXPECT_NEAR(item->x, 300.0f, 0.5f);
    EXPECT_NEAR(item->y, 300.0f, 0.5f);
    EXPECT_NEAR(item->rotation, 0.0f, 0.01f);
    EXPECT_EQ(item->layer, 6);
    EXPECT_EQ(item->depthKey, 42);
    EXPECT_EQ(listener.heard, (Journal{"leave", "home"}));
    EXPECT_FALSE(item->GetCover()->IsMouseEnabled());
}

// A description without the tool's target: a drop anywhere sends the tool home, never "used".
TEST_F(DreamInteractiveObjTest, WithoutItsTargetADropSendsTheItemHome)
{
    auto* orphan = new Zuvo::DreamInteractiveObjExt(location->FindObject("TEST_glass_f"), location.get(), nullptr,
                                                    &listener);
    location->FlushQueues();
    orphan->OnMouseDown(orphan, 100, 100, kLeft, 1);
    listener.heard.clear();
    orphan->OnMouseDown(orphan->GetCover(), 100, 100, kLeft, 1);
    EXPECT_EQ(orphan->GetState(), DreamInteractiveObj::kReturning);
    Steps(1);
    EXPECT_EQ(listener.heard, (Journal{"leave", "return"}));
}

TEST_F(DreamInteractiveObjTest, ARightPressOnlyReturnsACarriedItem)
{
    Down(300, 300, kRight);
    EXPECT_EQ(listener.heard, Journal{"leave"});
    EXPECT_EQ(item->GetState(), DreamInteractiveObj::kIdle);

    Down(300, 300);
    listener.heard.clear();
    item->OnMouseDown(item->GetCover(), 900, 300, kRight, 1);
    EXPECT_EQ(item->GetState(), DreamInteractiveObj::kReturning) << "even over the target";
    FlyHome();
    EXPECT_EQ(listener.heard, (Journal{"leave", "return", "home"}));
}

TEST_F(DreamInteractiveObjTest, HoverReportsOnlyWhileIdle)
{
    item->OnMouseEnter(item);
    EXPECT_EQ(location->GetCursorId(), u"ANIM_CURSOR_WORK");
    item->OnMouseLeave(item);
    EXPECT_EQ(location->GetCursorId(), u"ANIM_CURSOR_ARROW");
    Down(300, 300);
    item->OnMouseEnter(item->GetCover());
    item->OnMouseLeave(item->GetCover());
    EXPECT_EQ(location->GetCursorId(), u"ANIM_CURSOR_WORK") << "the cover keeps the working cursor";
    EXPECT_EQ(listener.heard, (Journal{"enter", "leave", "leave", "picked up", "leave"}));
}

// In a location the item waits for an empty hand, and the strip is out of play while it is carried.
TEST_F(DreamInteractiveObjTest, InALocationTheHandMustBeEmptyAndTheStripRests)
{
    Zuvo::InventoryPanel* inventory = location->GetInventory();
    HoldItem(u"rope");
    Down(300, 300);
    EXPECT_TRUE(listener.heard.empty()) << "not even the pointer's leaving";
    EXPECT_EQ(item->GetState(), DreamInteractiveObj::kIdle);
    inventory->ConsumeHeldItem();
    ASSERT_TRUE(location->IsHandEmpty());

    Down(300, 300);
    EXPECT_FALSE(inventory->IsEnabled());
    item->OnMouseDown(item->GetCover(), 900, 300, kLeft, 1);
    EXPECT_TRUE(inventory->IsEnabled()) << "used";

    item->ReturnHome();
    FlyHome();
    Down(300, 300);
    EXPECT_FALSE(inventory->IsEnabled());
    item->OnMouseDown(item->GetCover(), 600, 600, kLeft, 1);
    EXPECT_FALSE(inventory->IsEnabled()) << "still on its way";
    FlyHome();
    EXPECT_TRUE(inventory->IsEnabled()) << "home";
}

// A hidden-object scene has no hand to wait for.
TEST_F(DreamInteractiveObjTest, InAHiddenObjectSceneAPressPicksTheItemUp)
{
    WriteScene("TEST-Search", "<Picture id=\"TEST_coin_f\" pos=\"300 300\" size=\"40 40\"/>\n"
                              "<Picture id=\"TEST_purse_f\" pos=\"600 300\" size=\"100 100\"/>\n");
    Zuvo::HidenSceneBase search(app.get(), "TEST-Lab");
    search.SetSceneName("TEST-Search");
    search.Load("TEST-Search");
    search.FlushQueues();
    RecordingItemListener heard;
    auto* coin = new Zuvo::DreamInteractiveObjExt(search.FindObject("TEST_coin_f"), &search,
                                                  search.FindObject("TEST_purse_f"), &heard);
    search.FlushQueues();
    coin->OnMouseDown(coin, 300, 300, kLeft, 1);
    EXPECT_EQ(coin->GetState(), DreamInteractiveObj::kCarried);
    EXPECT_EQ(heard.heard, (Journal{"leave", "picked up"}));
}

} // namespace
