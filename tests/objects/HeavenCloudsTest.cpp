// Sky clouds: the initial spread over the view, the cloud entering from the right, the timer
// between clouds, the clouds' journey and removal, and a cloud object without kinds.

#include "objects/Sprite.h"
#include "objects/cHeavenClouds.h"
#include "tests/scene/SceneTestSupport.h"

using scenetest::SceneFixture;
using Zuvo::cHeavenClouds;
using Zuvo::Sprite;

namespace {

class HeavenCloudsTest : public SceneFixture {
protected:
    // Gathers every scene object that is a Sprite, in the scene's order; the tests count these as
    // the clouds, so any other Sprite in the scene would be counted too.
    std::vector<Sprite*> Clouds() const
    {
        std::vector<Sprite*> out;
        for (Zuvo::BaseGameObj* o : scene->GetSceneObjects()) {
            if (auto* s = dynamic_cast<Sprite*>(o))
                out.push_back(s);
        }
        return out;
    }
};

// Two kinds are added so that both the additive and the plain case show up among the eleven
// sprites.
TEST_F(HeavenCloudsTest, StartSpreadsTenCloudsAndSendsOneInFromTheRight)
{
    auto* clouds = new cHeavenClouds(scene.get());
    EXPECT_TRUE(clouds->inRender);
    clouds->AddCloudKind("IMAGE_SHEET", 200, 80, false);
    clouds->AddCloudKind("IMAGE_ARROW", 100, 40, true);
    clouds->Start();
    scene->FlushQueues();

    const Zuvo::SceneCamera& camera = scene->GetCamera(false);
    const float left = camera.centreX - camera.referenceWidth / 2;
    const float right = camera.centreX + camera.referenceWidth / 2;
    const std::vector<Sprite*> sprites = Clouds();
    // Ten clouds from the initial spread plus the one sent in from the right.
    ASSERT_EQ(sprites.size(), 11u);
    for (size_t i = 0; i < sprites.size(); ++i) {
        Sprite* s = sprites[i];
        EXPECT_GE(s->y, 0);
        EXPECT_LE(s->y, 200);
        EXPECT_TRUE(s->pathMoving);
        EXPECT_FLOAT_EQ(s->pathTarget.x, left - s->width / 2); // just beyond the left edge
        // The additive flag follows the kind's last argument, and only IMAGE_ARROW was added with
        // true.
        EXPECT_EQ(s->additive, s->GetImageId() == u"IMAGE_ARROW");
        if (i < 10) {
            EXPECT_GE(s->x, left);
            EXPECT_LE(s->x, right);
        } else {
            // With a 200-wide cloud this puts its centre 100 units past the right edge.
            EXPECT_FLOAT_EQ(s->x, right + s->width / 2);
        }
    }
    // The only timer is id 0, the one that brings the next cloud; its due time must fall between
    // 230 and 300.
    ASSERT_EQ(clouds->timers.size(), 1u);
    EXPECT_EQ(clouds->timers.front().id, 0);
    EXPECT_GE(clouds->timers.front().due, 230);
    EXPECT_LE(clouds->timers.front().due, 300);
}

TEST_F(HeavenCloudsTest, ACloudTravelsItsWayAndRemovesItselfAtItsKillTime)
{
    auto* clouds = new cHeavenClouds(scene.get());
    clouds->AddCloudKind("IMAGE_SHEET", 200, 80, false);
    // Equal ends fix the speed, so the kill time can be computed exactly.
    clouds->SetSpeedRange(0.1f, 0.1f);
    clouds->SetInitialCount(0);
    clouds->Start();
    scene->FlushQueues();
    const std::vector<Sprite*> sprites = Clouds();
    ASSERT_EQ(sprites.size(), 1u);
    // 1024 + 200 units at 0.1 units per hundredth of a second.
    const float travel = scene->GetCamera(false).referenceWidth + 200;
    // The travel is (1024 + 200) / 0.1 = 12240 hundredths, which gives a kill time of 122.4.
    EXPECT_NEAR(sprites[0]->killTime, travel / 0.1f * 0.01f, 0.01f);
    EXPECT_TRUE(sprites[0]->killTimeSet);
}

TEST_F(HeavenCloudsTest, TheNextCloudComesWhenTheTimerFires)
{
    auto* clouds = new cHeavenClouds(scene.get());
    clouds->AddCloudKind("IMAGE_SHEET", 200, 80, false);
    clouds->SetInitialCount(0);
    // With the interval fixed at 1, the timer has not fired after 99 ticks but has fired by 102.
    clouds->SetSpawnInterval(1, 1);
    clouds->Start();
    scene->FlushQueues();
    EXPECT_EQ(Clouds().size(), 1u);
    Ticks(99);
    EXPECT_EQ(Clouds().size(), 1u);
    Ticks(3);
    EXPECT_EQ(Clouds().size(), 2u);
    clouds->OnTimer(5); // other ids do nothing
    scene->FlushQueues();
    EXPECT_EQ(Clouds().size(), 2u);
}

TEST_F(HeavenCloudsTest, WithoutKindsNothingStarts)
{
    auto* clouds = new cHeavenClouds(scene.get());
    clouds->Start();
    scene->FlushQueues();
    // With no kinds, Start adds no cloud and sets no timer.
    EXPECT_TRUE(Clouds().empty());
    EXPECT_TRUE(clouds->timers.empty());
}

} // namespace
