// Attachment of objects to objects: placement on the parent, what children inherit, and what
// happens to them when their parent is removed.

#include "tests/scene/SceneTestSupport.h"

#include <algorithm>

using scenetest::Journal;
using scenetest::SceneFixture;
using scenetest::TestObject;
using Zuvo::FPoint;

namespace {

// Every test starts from P centred at (200, 100), 100 by 50, and a free C at the origin. Take
// empties the journal, so later checks see only what the test itself causes.
class ObjectAttachmentTest : public SceneFixture {
protected:
    ObjectAttachmentTest()
    {
        parent = Add("P", 200, 100);
        parent->SetSize(100, 50);
        child = Add("C", 0, 0);
        Take();
    }

    TestObject* parent = nullptr;
    TestObject* child = nullptr;
};

TEST_F(ObjectAttachmentTest, AChildSitsAtItsRelativePlaceAndFollowsItsParent)
{
    // Relative places count half sizes from the parent's centre, with y pointing down. So relX 1
    // gives 200 + 1 × 50 = 250 and relY -1 gives 100 - 25 = 75.
    ASSERT_TRUE(child->AttachTo(parent, false, false, false, false, 1.0f, -1.0f));
    EXPECT_EQ(child->x, 250.0f); // right edge
    EXPECT_EQ(child->y, 75.0f);  // top edge
    parent->SetPos(300, 300);
    EXPECT_EQ(child->x, 350.0f);
    EXPECT_EQ(child->y, 275.0f);
    // Doubling the size doubles the half sizes, so the child goes to 300 + 100 = 400 and 300 - 50
    // = 250.
    parent->SetSize(200, 100);
    EXPECT_EQ(child->x, 400.0f);
    EXPECT_EQ(child->y, 250.0f);
    // Mirroring in x flips relX, giving 300 - 100 = 200.
    parent->SetMirror(true, false);
    EXPECT_EQ(child->x, 200.0f);
    EXPECT_FALSE(child->mirrorX); // not inherited
    // The offset (-100, -50) becomes (50, -100) after the quarter turn, so the child lands at
    // (350, 200).
    parent->SetRotation(90); // the mirrored corner (-1, -1) turns a quarter clockwise about the centre
    EXPECT_NEAR(child->x, 350.0f, 1e-3f);
    EXPECT_NEAR(child->y, 200.0f, 1e-3f);
    EXPECT_EQ(child->rotation, 0.0f);
}

TEST_F(ObjectAttachmentTest, InheritedStateIsTakenAtOnceAndPassedOnDownTheTree)
{
    parent->SetRotation(30);
    parent->SetMirror(true, true);
    parent->SetVisible(false);
    parent->SetColor(10, 20, 30, 40);
    // With these flags set, the parent's rotation, mirroring, visibility and colour are copied at
    // the moment of attaching, before any later change.
    ASSERT_TRUE(child->AttachTo(parent, true, true, true, false, 0, 0));
    EXPECT_EQ(child->rotation, 30.0f);
    EXPECT_TRUE(child->mirrorX);
    EXPECT_TRUE(child->mirrorY);
    EXPECT_FALSE(child->visible);
    EXPECT_EQ(child->color, (Zuvo::Color{10, 20, 30, 40}));

    TestObject* grandchild = Add("G", 0, 0);
    ASSERT_TRUE(grandchild->AttachTo(child, true, true, true, false, 0.5f, 0));
    // Each of these calls on P reaches G through C. SetAlpha replaces only the alpha, so G keeps
    // 10, 20, 30 of the colour.
    parent->SetGlow(true);
    parent->SetVisible(true);
    parent->SetRotation(45);
    parent->SetAlpha(99);
    EXPECT_TRUE(grandchild->glow);
    EXPECT_TRUE(grandchild->visible);
    EXPECT_EQ(grandchild->rotation, 45.0f);
    EXPECT_EQ(grandchild->color, (Zuvo::Color{10, 20, 30, 99}));
}

TEST_F(ObjectAttachmentTest, AnAlphaOnlyChildKeepsItsTintButFadesWithItsParent)
{
    child->SetColor(255, 0, 0, 255);
    // With inheritAlphaOnly the child takes the parent's alpha of 200 but keeps its own red.
    child->inheritAlphaOnly = true;
    parent->SetColor(0, 255, 0, 200);
    ASSERT_TRUE(child->AttachTo(parent, false, false, true, false, 0, 0));
    EXPECT_EQ(child->color, (Zuvo::Color{255, 0, 0, 200}));
    parent->secondsPerFrameUnit = 0.5f;
    parent->FadeTo(0, 1.0f, 0);
    // Two updates take the parent's alpha from 200 halfway to 0. The child follows to 100 and
    // stays red.
    parent->UpdateEffects(1);
    parent->UpdateEffects(1);
    EXPECT_EQ(child->color, (Zuvo::Color{255, 0, 0, 100}));
}

TEST_F(ObjectAttachmentTest, AttachingTwiceOrInACircleFails)
{
    TestObject* other = Add("O", 0, 0);
    // A null parent is refused.
    EXPECT_FALSE(child->AttachTo(nullptr, false, false, false, false, 0, 0));
    ASSERT_TRUE(child->AttachTo(parent, false, false, false, false, 0, 0));
    // A child that is already attached refuses a second parent, keeps its first, and P's children
    // list stays as it was.
    EXPECT_FALSE(child->AttachTo(other, false, false, false, false, 0, 0));
    EXPECT_EQ(child->parent, parent);
    EXPECT_EQ(parent->children, (std::vector<Zuvo::BaseGameObj*>{child}));
    // P attaching under its own child would close a loop, and an object cannot be its own parent,
    // so both calls return false.
    EXPECT_FALSE(parent->AttachTo(child, false, false, false, false, 0, 0));
    EXPECT_FALSE(other->AttachTo(other, false, false, false, false, 0, 0));
    child->Detach();
    EXPECT_EQ(child->parent, nullptr);
    EXPECT_TRUE(parent->children.empty());
    // Detaching an unattached child must do nothing.
    child->Detach();
}

TEST_F(ObjectAttachmentTest, AFollowXOnlyChildKeepsItsOwnHeight)
{
    child->SetPos(0, 42);
    child->followXOnly = true;
    // followXOnly lets the parent set only x. relX -1 gives 200 - 50 = 150, while y keeps its own
    // 42.
    ASSERT_TRUE(child->AttachTo(parent, false, false, false, false, -1, 1));
    EXPECT_EQ(child->x, 150.0f);
    EXPECT_EQ(child->y, 42.0f);
    parent->MoveTo(0, 0.0f, 400, 400);
    parent->UpdateEffects(1);
    parent->UpdateEffects(1);
    // After two updates the parent's centre is at x 400, so the child is at 400 - 50 = 350, and y
    // is still 42.
    EXPECT_EQ(child->x, 350.0f);
    EXPECT_EQ(child->y, 42.0f);
}

TEST_F(ObjectAttachmentTest, SnappedAttachmentLandsOnAWholePixelOfTheParent)
{
    // With an odd width of 101 the left edge is at 200 - 50.5 = 149.5. The centre, 50.5 pixels in,
    // snaps to pixel 50, which is relX 50 / 101 × 2 - 1.
    parent->SetSize(101, 50);
    EXPECT_EQ(parent->SnapToPixel(0, 0).x, 50.0f / 101.0f * 2.0f - 1.0f);
    ASSERT_TRUE(child->AttachToSnapped(parent, 0.0f, 0.5f, false, false, false));
    // A snapped attachment sets removeWithParent, which a plain AttachTo takes as its fourth flag.
    EXPECT_TRUE(child->removeWithParent);
    // relY 0.5 is 12.5 pixels below the centre, 37.5 below the top edge at 75, and snaps to pixel
    // 37. The child then sits at 149.5 + 50 = 199.5 and 75 + 37 = 112.
    EXPECT_FLOAT_EQ(child->relX, 50.0f / 101.0f * 2.0f - 1.0f);
    EXPECT_FLOAT_EQ(child->relY, 37.0f / 50.0f * 2.0f - 1.0f);
    EXPECT_FLOAT_EQ(child->x, 199.5f);
    EXPECT_FLOAT_EQ(child->y, 112.0f);
}

// Logs each call of its Remove override, so the test can show whether removing a parent goes
// through it.
class RemoveCounting : public TestObject {
public:
    RemoveCounting(Zuvo::ZuvoScene* s, std::string n, Journal& j) : TestObject(s, std::move(n), j), log(j) {}
    void Remove() override
    {
        log.push_back(name() + ".Remove");
        TestObject::Remove();
    }
    Journal& log;
};

TEST_F(ObjectAttachmentTest, RemovingAParentTakesItsBoundChildrenAndLeavesTheOthers)
{
    // Both objects are added and flushed into the scene before attaching, B under P and then BG
    // under B.
    auto* bound = new RemoveCounting(scene.get(), "B", journal);
    bound->AddToScene(0);
    auto* boundGrandchild = new RemoveCounting(scene.get(), "BG", journal);
    boundGrandchild->AddToScene(0);
    scene->FlushQueues();
    ASSERT_TRUE(bound->AttachTo(parent, false, false, false, true, 0, 0));
    ASSERT_TRUE(boundGrandchild->AttachTo(bound, false, false, false, true, 0, 0));
    ASSERT_TRUE(child->AttachTo(parent, false, false, false, false, 1, 1));
    Take();
    // Removing P marks B and BG removed and detaches the free C instead of removing it.
    parent->Remove();
    EXPECT_TRUE(bound->removed);
    EXPECT_TRUE(boundGrandchild->removed);
    EXPECT_FALSE(child->removed);
    EXPECT_EQ(child->parent, nullptr);
    scene->FlushQueues();
    const Journal j = Take();
    // No Remove entries means the bound children were removed without their override running. Each
    // destructor runs once, at the flush.
    EXPECT_EQ(std::count(j.begin(), j.end(), "B.Remove"), 0);
    EXPECT_EQ(std::count(j.begin(), j.end(), "BG.Remove"), 0);
    EXPECT_EQ(std::count(j.begin(), j.end(), "B.~"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "BG.~"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "P.~"), 1);
    // The free child stays where it was, in the scene.
    EXPECT_EQ(child->x, 250.0f);
    // relX 1 and relY 1 on P at (200, 100), with half sizes 50 and 25, give (250, 125).
    EXPECT_EQ(child->y, 125.0f);
    // Only C remains once the flush has deleted P, B and BG.
    EXPECT_EQ(scene->GetSceneObjects(), (std::list<Zuvo::BaseGameObj*>{child}));
}

TEST_F(ObjectAttachmentTest, ChildrenAndParentsMayBeDestroyedInEitherOrder)
{
    ASSERT_TRUE(child->AttachTo(parent, false, false, false, false, 0, 0));
    {
        // S hangs under C, which hangs under P, making a chain of three.
        TestObject* second = Add("S", 0, 0);
        ASSERT_TRUE(second->AttachTo(child, false, false, false, false, 0, 0));
    }
    // The scene's destructor deletes all three in its own order; nothing may touch a deleted one.
    scene.reset();
    const Journal j = Take();
    // S's destructor runs exactly once, whichever of the three the scene deletes first.
    EXPECT_EQ(std::count(j.begin(), j.end(), "S.~"), 1);
}

} // namespace
