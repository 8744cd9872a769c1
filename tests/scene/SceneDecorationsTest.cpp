// The small scene objects that scenes build in code: a door of a vertex animation that follows the
// pointer over its zone until the scene scripts it, a branch that sways about its pivot, and an item
// that glows while the pointer is over it.

#include "objects/VertexAnimationManager.h"
#include "scene/CutSceneDoorListener.h"
#include "scene/FgBranch.h"
#include "scene/GhostItem.h"
#include "scene/VaoDoors.h"
#include "tests/objects/VertexAnimationTestFiles.h"
#include "tests/scene/SceneTestSupport.h"

namespace {

using scenetest::Journal;
using scenetest::Num;

class RecordingDoorListener : public Zuvo::CutSceneDoorListener {
public:
    void OnDoorOpening() override { heard.push_back("opening"); }
    void OnDoorClosing() override { heard.push_back("closing"); }
    void OnDoorOpenTime(float seconds) override { heard.push_back("open time " + Num(seconds)); }
    void OnDoorCloseTime(float seconds) override { heard.push_back("close time " + Num(seconds)); }
    void OnDoorOpened() override { heard.push_back("opened"); }
    void OnDoorClosed() override { heard.push_back("closed"); }
    Journal heard;
};

// A door of 40 frames at 20 frames a second: a step of 10 ms moves it a fifth of a frame.
class VaoDoorsTest : public scenetest::SceneFixture {
protected:
    VaoDoorsTest()
    {
        vaotest::WritePicture(files, "vao/textures/mark.png", 4, 4, KImage::pixel(10, 20, 30, 255));
        vaotest::CompileSource(files, "vao", "gate", vaotest::MarkerSource(40, 20, [](int) { return -1500; }));
        manager.LoadGroup(u"Test", platform::WideFromPath((files.path() / "vao").string() + "/"));
        placeholder = Add("doorway", 500, 300, 7);
    }
    Zuvo::VaoDoors* Make(Zuvo::CutSceneDoorListener* doorListener)
    {
        auto* door = new Zuvo::VaoDoors(scene.get(), u"gate", 4, placeholder, doorListener);
        scene->FlushQueues();
        return door;
    }
    void Until(Zuvo::VaoDoors* door)
    {
        for (int i = 0; i < 1000 && door->playing; ++i)
            scene->Update();
    }

    testsupport::TempDir files;
    Zuvo::VertexAnimationManager manager;
    Zuvo::BaseGameObj* placeholder;
    RecordingDoorListener listener;
};

TEST_F(VaoDoorsTest, ADoorStandsClosedWithItsZoneOverTheDoorwayAndOff)
{
    Zuvo::VaoDoors* door = Make(&listener);
    EXPECT_EQ(door->frame, 0.0f);
    EXPECT_FALSE(door->playing);
    EXPECT_EQ(door->layer, 4);
    EXPECT_EQ(door->width, 10.0f);
    EXPECT_EQ(door->GetId(), "gate") << "named by its animation, as the scene names its door";
    Zuvo::BaseGameObj* zone = door->GetClickZone();
    EXPECT_EQ(zone->x, 500.0f);
    EXPECT_EQ(zone->y, 300.0f);
    EXPECT_EQ(zone->width, 100.0f);
    EXPECT_EQ(zone->layer, 7);
    EXPECT_FALSE(zone->IsMouseEnabled());
    door->SetClickable(true);
    EXPECT_TRUE(zone->IsMouseEnabled());
    EXPECT_TRUE(listener.heard.empty());
}

// A description without the door's catcher: the door still stands, and its zone takes no click.
TEST_F(VaoDoorsTest, WithoutItsCatcherTheDoorStandsAndItsZoneIsNowhere)
{
    auto* door = new Zuvo::VaoDoors(scene.get(), u"gate", 4, nullptr, &listener);
    scene->FlushQueues();
    door->SetClickable(true);
    EXPECT_EQ(door->GetClickZone()->width, 0.0f);
    EXPECT_EQ(door->GetClickZone()->height, 0.0f);
    EXPECT_TRUE(listener.heard.empty());
}

// In and out again half-way: the open time from frame 0, the close time from frame 20, one close.
TEST_F(VaoDoorsTest, ThePointerOpensTheDoorAndLeavingHalfWayClosesItAgain)
{
    Zuvo::VaoDoors* door = Make(&listener);
    door->OnMouseEnter(door->GetClickZone());
    EXPECT_EQ(listener.heard, (Journal{"opening", "open time 2"}));
    Ticks(100);
    EXPECT_FLOAT_EQ(door->frame, 20.0f);
    door->OnMouseLeave(door->GetClickZone());
    Until(door);
    EXPECT_EQ(listener.heard, (Journal{"opening", "open time 2", "closing", "close time 1", "closed"}));
    EXPECT_EQ(door->frame, 0.0f);
}

// Opened by the scene, the door stands on its last frame and ignores the pointer for good; the
// delayed opening and the closing timer play whether scripted or not.
TEST_F(VaoDoorsTest, AScriptedDoorMovesOnlyWhenTheSceneSays)
{
    Zuvo::VaoDoors* door = Make(&listener);
    door->SetOpened();
    EXPECT_EQ(door->frame, 39.0f);
    EXPECT_FALSE(door->playing);
    door->OnMouseEnter(door->GetClickZone());
    door->OnMouseLeave(door->GetClickZone());
    EXPECT_TRUE(listener.heard.empty());

    door->SetClosed();
    door->StartDelayed(0.5f);
    Ticks(49);
    EXPECT_TRUE(listener.heard.empty());
    Ticks(2);
    EXPECT_EQ(listener.heard, (Journal{"opening", "open time 2"}));
    Until(door);
    door->SetTimer(0.0f, 1);
    Ticks(1);
    Until(door);
    EXPECT_EQ(listener.heard,
              (Journal{"opening", "open time 2", "opened", "closing", "close time 1.95", "closed"}));
}

TEST_F(VaoDoorsTest, ADoorWithoutListenerStillPlays)
{
    Zuvo::VaoDoors* door = Make(nullptr);
    door->OnMouseEnter(door->GetClickZone());
    EXPECT_TRUE(door->playing);
    Until(door);
    EXPECT_FLOAT_EQ(door->frame, 39.0f);
}

class BranchAndGhostTest : public scenetest::SceneFixture {
protected:
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            scene->UpdateF(1.0f);
    }
};

// The first swing goes to the positive side within about the branch's amplitude; a branch that
// stands exactly upright when a swing ends swings to the negative side; its size stays within a
// percent of the size it was added with.
TEST_F(BranchAndGhostTest, ABranchSwaysAboutItsPivotAndBreathes)
{
    auto* branch = new Zuvo::FgBranch(scene.get(), 0.0f, 1.0f);
    EXPECT_FALSE(branch->rotateAboutCentre);
    EXPECT_EQ(branch->pivotY, 1.0f);
    branch->Place(0, 400, 300, 200, 100);
    branch->AddToScene(0);
    scene->FlushQueues();
    const float swing = branch->GetSwingAngle();
    EXPECT_GE(swing, 0.25f);
    EXPECT_LE(swing, 0.35f);

    float highest = 0.0f;
    for (int i = 0; i < 125; ++i) {
        Frames(1);
        highest = std::max(highest, branch->rotation);
        EXPECT_NEAR(branch->width, 200.0f, 2.0f);
        EXPECT_NEAR(branch->height, 100.0f, 1.0f);
    }
    EXPECT_GT(highest, swing - 0.05f);
    EXPECT_LT(highest, swing + 0.05f);

    branch->SetRotation(0.0f);
    branch->OnRotateFinished();
    float lowest = 0.0f;
    for (int i = 0; i < 125; ++i) {
        Frames(1);
        lowest = std::min(lowest, branch->rotation);
    }
    EXPECT_LT(lowest, -(swing - 0.05f));
}

// The glow follows the pointer at each drawn frame, and stops once the item is switched off under it.
TEST_F(BranchAndGhostTest, AGhostItemGlowsWhileThePointerIsOverIt)
{
    auto* ghost = new Zuvo::GhostItem(scene.get());
    ghost->Place(0, 200, 200, 50, 50);
    ghost->AddToScene(0);
    scene->FlushQueues();
    EXPECT_EQ(ghost->mouseListener, ghost);
    Frames(1);
    EXPECT_FALSE(ghost->glow);
    ghost->OnMouseEnter(ghost);
    Frames(1);
    EXPECT_TRUE(ghost->glow);
    ghost->OnMouseLeave(ghost);
    Frames(1);
    EXPECT_FALSE(ghost->glow);
    ghost->OnMouseMove(ghost, 200, 200);
    Frames(1);
    EXPECT_TRUE(ghost->glow);
    ghost->EnableMouse(false);
    EXPECT_TRUE(ghost->glow) << "until its next update";
    Frames(1);
    EXPECT_FALSE(ghost->glow);
}

} // namespace
