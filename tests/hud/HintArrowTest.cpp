// The hint arrow's life and pulse, and the hint flight's start, speed, restart and arrival.

#include "hud/hints/HintArrow.h"
#include "hud/hints/HintPanelBtn.h"
#include "hud/hints/HintParticleEffect.h"
#include "tests/hud/HudFixture.h"

#include <gtest/gtest.h>

namespace {

using Zuvo::HintArrow;
using Zuvo::HintParticleEffect;

class HintArrowTest : public hudtest::HudFixture {
protected:
    // Writes a manifest with walk animations 1 to 9, all on IMAGE_FG_BLACK with frames 0-3 at 8
    // fps, and parses it so that arrows can resolve their animation ids.
    HintArrowTest()
    {
        std::string animations;
        for (int direction = 1; direction <= 9; ++direction)
            animations += "    <Animation id=\"ANIM_CURSOR_WALK_" + std::to_string(direction) +
                          "\" imgname=\"IMAGE_FG_BLACK\" frames=\"0-3\" fps=\"8\"/>\n";
        program.write("res/arrows.xml", "<ResourceManifest><Resources id=\"arrows\">\n"
                                        "    <SetDefaults path=\"res\" idprefix=\"\"/>\n" +
                                            animations + "</Resources></ResourceManifest>\n");
        EXPECT_TRUE(app->GetResourceManager()->ParseResourcesFile(u"res/arrows.xml"));
    }
    bool ArrowAlive() const { return HintArrow::GetCount() > 0; }
    // True only for an object in the HUD layer that is not flagged removed. An object flagged for
    // removal can stay listed until the queues flush.
    bool InScene(const Zuvo::BaseGameObj* object) const
    {
        for (Zuvo::BaseGameObj* each : scene->GetGuiLayer(Zuvo::ZuvoScene::kHudLayer))
            if (each == object && !each->removed)
                return true;
        return false;
    }
};

TEST_F(HintArrowTest, AnArrowFadesInAfterASecondAndIsGoneAfterThreePointSix)
{
    ASSERT_EQ(HintArrow::GetCount(), 0);
    auto* arrow = new HintArrow({500.0f, 300.0f}, scene.get(), 8);
    scene->FlushQueues();
    EXPECT_EQ(HintArrow::GetCount(), 1);
    EXPECT_EQ(arrow->GetAnimationId(), u"ANIM_CURSOR_WALK_8");
    EXPECT_FLOAT_EQ(arrow->x, 500.0f);
    struct Moment {
        float at;
        int alphaLow;
        int alphaHigh;
    };
    float now = 0.0f;
    // The expected alpha: 0 at 0.95 s, partly faded in at 1.3 s, opaque from 1.65 s to 2.95 s,
    // fading again at 3.3 s.
    for (const Moment& m : {Moment{0.95f, 0, 0}, Moment{1.3f, 80, 180}, Moment{1.65f, 255, 255}, Moment{2.95f, 255, 255},
                            Moment{3.3f, 80, 180}}) {
        SCOPED_TRACE(m.at);
        Run(m.at - now);
        now = m.at;
        EXPECT_GE(arrow->color.alpha, m.alphaLow);
        EXPECT_LE(arrow->color.alpha, m.alphaHigh);
        EXPECT_FLOAT_EQ(arrow->x, 500.0f) << "the pulse keeps the centre";
        // The pulse changes the width around 64, by up to 6.5.
        EXPECT_NEAR(arrow->width, 64.0f, 6.5f);
    }
    Run(3.55f - now);
    // The arrow still counts at 3.55 s and is gone by 3.65 s.
    EXPECT_EQ(HintArrow::GetCount(), 1);
    Run(0.1f);
    EXPECT_EQ(HintArrow::GetCount(), 0);
}

TEST_F(HintArrowTest, TheArrowPointsTheWayOfItsDirectionAndDirectionFiveHasNoPicture)
{
    // 0 and 10 lie outside 1 to 9. Like 5, they give an empty animation id, while every other
    // direction gives ANIM_CURSOR_WALK_ plus its digit.
    for (int direction : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 10}) {
        SCOPED_TRACE(direction);
        auto* arrow = new HintArrow({100.0f, 100.0f}, scene.get(), direction);
        const bool pictured = direction >= 1 && direction <= 9 && direction != 5;
        EXPECT_EQ(arrow->GetAnimationId(),
                  pictured ? u"ANIM_CURSOR_WALK_" + std::u16string(1, static_cast<char16_t>(u'0' + direction)) : u"");
    }
    // 3.7 s is past the 3.65 s lifetime, so every arrow built in the loop is gone.
    Run(3.7f);
    EXPECT_EQ(HintArrow::GetCount(), 0);
}

TEST_F(HintArrowTest, AFlightStartsAtTheCornerAndTravelsFiveHundredUnitsASecond)
{
    auto* flight = new HintParticleEffect(scene.get());
    scene->FlushQueues();
    EXPECT_TRUE(flight->IsIdle());
    // 1000 units left of the start: two seconds.
    flight->FlyTo(false, 124.0f, 768.0f);
    EXPECT_FALSE(flight->IsIdle());
    EXPECT_FLOAT_EQ(flight->GetFlyEffect()->x, HintParticleEffect::kStart.x);
    Run(1.0f);
    EXPECT_NEAR(flight->GetFlyEffect()->x, 624.0f, 5.0f);
    // A new target restarts from the corner.
    flight->FlyTo(false, 124.0f, 768.0f);
    EXPECT_FLOAT_EQ(flight->GetFlyEffect()->x, HintParticleEffect::kStart.x);
    // Counted from the restart, the flight is still moving at 1.95 s and idle by 2.05 s, landing
    // on the target x.
    Run(1.95f);
    EXPECT_FALSE(flight->IsIdle());
    Run(0.1f);
    EXPECT_TRUE(flight->IsIdle());
    EXPECT_FLOAT_EQ(flight->GetCircleEffect()->x, 124.0f);
    EXPECT_TRUE(InScene(flight)) << "the button's own flight stays for the next hint";
}

TEST_F(HintArrowTest, AOneTimeFlightRemovesItselfOnArrivalAndItsEffectsEightSecondsLater)
{
    auto* button = new Zuvo::HintPanelBtn(scene.get(), u"", true, nullptr);
    scene->FlushQueues();
    // The button is slid out first, to show that a one-time flight still starts from the corner.
    button->SlideOut();
    Run(0.5f);
    // The HUD layer's size before the flight; the last check uses it to show the flight and its
    // effects all left the layer.
    const size_t before = scene->GetGuiLayer(Zuvo::ZuvoScene::kHudLayer).size();
    button->FlyHintTo(1124.0f, 568.0f); // 200 units up: 0.4 s
    scene->FlushQueues();
    HintParticleEffect* flight = nullptr;
    // The button's own flight is excluded, so the loop finds the one-time flight that FlyHintTo
    // added.
    for (Zuvo::BaseGameObj* object : scene->GetGuiLayer(Zuvo::ZuvoScene::kHudLayer))
        if (auto* each = dynamic_cast<HintParticleEffect*>(object); each && each != button->GetFlight())
            flight = each;
    ASSERT_NE(flight, nullptr);
    EXPECT_FLOAT_EQ(flight->GetFlyEffect()->y, 768.0f) << "from the corner, though the button is out of sight";
    Zuvo::BaseGameObj* fly = flight->GetFlyEffect();
    Run(0.45f);
    // At 0.45 s the flight has arrived and removed itself, but its fly effect stays in the scene
    // until 8 s later.
    EXPECT_FALSE(InScene(flight));
    EXPECT_TRUE(InScene(fly));
    Run(8.0f);
    EXPECT_FALSE(InScene(fly));
    EXPECT_EQ(scene->GetGuiLayer(Zuvo::ZuvoScene::kHudLayer).size(), before);
}

TEST_F(HintArrowTest, AFlightWhoseButtonIsRemovedOnTheWayLandsWithoutIt)
{
    auto* button = new Zuvo::HintPanelBtn(scene.get(), u"", true, nullptr);
    scene->FlushQueues();
    HintParticleEffect* flight = button->GetFlight();
    HintParticleEffect::MyPartEffect* fly = flight->GetFlyEffect();
    // Aimed 500 units above 768. After 0.5 s the stream is halfway, and then the button is
    // removed.
    flight->FlyTo(false, 1124.0f, 268.0f);
    Run(0.5f);
    button->Remove();
    Run(0.1f);
    EXPECT_FALSE(InScene(flight)) << "gone with the button";
    Run(1.0f);
    // 1.6 s after the start, well past the 1 s trip, the fly effect has reached the target y.
    EXPECT_FLOAT_EQ(fly->y, 268.0f) << "the stream arrives on its own";
}

} // namespace
