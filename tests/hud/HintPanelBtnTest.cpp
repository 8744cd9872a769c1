// The hint button: the meter's fill times by game mode on the stepped clock, its charge kept in the
// profile per key prefix, the states after a click by the scene's answer, the label and the slide,
// and the pause of a scene under an overlay window.

#include "hud/HardMode.h"
#include "hud/hints/HintPanelBtn.h"
#include "hud/hints/HintPanelBtn_listener.h"
#include "hud/hints/HintParticleEffect.h"
#include "tests/hud/HudFixture.h"

#include <gtest/gtest.h>

namespace {

using Zuvo::HintPanelBtn;

class RecordingHintButtonListener : public Zuvo::HintPanelBtn_listener {
public:
    // Checks that the button passes fly as false and the point as 0,0; the return value says
    // whether the scene gave a hint, and fly and the point are written back regardless.
    bool OnHintButton(bool& fly, float point[2]) override
    {
        ++calls;
        EXPECT_FALSE(fly);
        EXPECT_EQ(point[0], 0.0f);
        EXPECT_EQ(point[1], 0.0f);
        fly = answerFly;
        point[0] = answerPoint.x;
        point[1] = answerPoint.y;
        return answer;
    }
    int calls = 0;
    bool answer = true;
    bool answerFly = true;
    Zuvo::FPoint answerPoint{300.0f, 200.0f};
};

class HintPanelBtnTest : public hudtest::HudFixture {
protected:
    HintPanelBtnTest()
    {
        // Casual mode is the default, and the mode is a global setting, so each test sets it.
        Zuvo::SetHardMode(Zuvo::kCasualMode);
        // A 4x4 sheet gives 16 sphere frames; a full meter shows the last one, frame 15.
        program.write("res/sphere.xml", "<ResourceManifest><Resources id=\"sphere\">\n"
                                        "    <SetDefaults path=\"res\" idprefix=\"\"/>\n"
                                        "    <Image id=\"IMAGE_sphere_f\" path=\"sheet.png\" rows=\"4\" cols=\"4\"/>\n"
                                        "</Resources></ResourceManifest>\n");
        EXPECT_TRUE(app->GetResourceManager()->ParseResourcesFile(u"res/sphere.xml"));
    }
    HintPanelBtn& Make(const std::u16string& prefix = u"", bool hintMode = true)
    {
        // Queues are flushed before the test touches the button.
        button = new HintPanelBtn(scene.get(), prefix, hintMode, &listener);
        scene->FlushQueues();
        return *button;
    }
    // A full meter, as the profile keeps it.
    static void StoreReady(const std::u16string& prefix = u"")
    {
        // Profile keys are prefix + name, so every prefix keeps its own state and charge.
        Zuvo::SetGlobalInt(prefix + u"HINT_PANEL_BTN_STATE", HintPanelBtn::kReady);
        Zuvo::SetGlobalFloat(prefix + u"HINT_PANEL_BTN_FILL", HintPanelBtn::kFull);
    }
    // Seconds of game time until the button is ready, in 10 ms steps; -1 when not within the limit.
    float SecondsUntilReady(float limit)
    {
        // Each step runs 10 ms, so a limit of 125 s allows 12500 steps; the step count divided by
        // 100 gives seconds.
        for (int step = 1; step <= static_cast<int>(limit * 100.0f); ++step) {
            Run(0.01f);
            if (button->GetState() == HintPanelBtn::kReady)
                return static_cast<float>(step) / 100.0f;
        }
        return -1.0f;
    }

    HintPanelBtn* button = nullptr;
    RecordingHintButtonListener listener;
};

TEST_F(HintPanelBtnTest, AnEmptyMeterFillsInTheGameModesTime)
{
    struct Case {
        int mode;
        float seconds; // -1: never
    };
    // The full value is 360, so casual fills at 10 a second (360/36), advanced at 3 (360/120), and
    // hardcore never; the 125 s limit covers the slowest case.
    for (const Case& c : {Case{Zuvo::kCasualMode, 36.0f}, Case{Zuvo::kAdvancedMode, 120.0f}, Case{Zuvo::kHardcoreMode, -1.0f}}) {
        SCOPED_TRACE(c.mode);
        Zuvo::Profile::GetInstance()->Clear();
        NewScene();
        Zuvo::SetHardMode(c.mode);
        Make();
        const float taken = SecondsUntilReady(125.0f);
        if (c.seconds < 0.0f) {
            EXPECT_EQ(taken, -1.0f);
            EXPECT_EQ(button->GetFill(), 0.0f);
        } else {
            EXPECT_NEAR(taken, c.seconds, 0.02f);
            EXPECT_EQ(button->GetFill(), HintPanelBtn::kFull);
            EXPECT_EQ(button->GetSphere()->frame, 15);
            EXPECT_EQ(button->GetEyes()->color.alpha, 255);
            EXPECT_EQ(button->GetLightMap()->color.alpha, 127);
        }
    }
}

TEST_F(HintPanelBtnTest, AFullMeterIsReadyOnlyAfterTheNextIncrement)
{
    // Only the fill is stored, not the state, so the button starts charging with a full meter.
    Zuvo::SetGlobalFloat(u"HINT_PANEL_BTN_FILL", HintPanelBtn::kFull);
    Make();
    EXPECT_EQ(button->GetState(), HintPanelBtn::kCharging);
    button->SetChargingEnabled(false);
    Run(1.0f);
    EXPECT_EQ(button->GetState(), HintPanelBtn::kCharging) << "exactly 360 is not yet full";
    button->SetChargingEnabled(true);
    // With charging on again, one 10 ms step pushes the fill past 360; the button turns ready and
    // writes that state to the profile.
    Run(0.01f);
    EXPECT_EQ(button->GetState(), HintPanelBtn::kReady);
    EXPECT_EQ(Zuvo::GetGlobalInt(u"HINT_PANEL_BTN_STATE", -1), HintPanelBtn::kReady);
}

TEST_F(HintPanelBtnTest, APausedSceneOrASwitchedOffRefillHoldsTheMeterWhereItIs)
{
    Make();
    Run(10.0f);
    const float fill = button->GetFill();
    // At casual's 10 a second, 10 s gives 100.
    EXPECT_NEAR(fill, 100.0f, 0.1f);
    Zuvo::SetGameSceneActive(scene.get(), false);
    EXPECT_TRUE(scene->IsPaused());
    EXPECT_FALSE(button->IsSceneActive());
    Run(5.0f);
    EXPECT_EQ(button->GetFill(), fill);
    Zuvo::SetGameSceneActive(scene.get(), true);
    button->SetChargingEnabled(false);
    Run(5.0f);
    EXPECT_EQ(button->GetFill(), fill);
    button->SetChargingEnabled(true);
    Run(1.0f);
    // One more second adds another 10 once both holds are lifted.
    EXPECT_NEAR(button->GetFill(), fill + 10.0f, 0.1f);
}

TEST_F(HintPanelBtnTest, TheChargeContinuesInTheNextSceneAndSkipButtonsKeepTheirOwn)
{
    Make();
    Run(20.0f);
    const float fill = button->GetFill();
    NewScene();
    Make();
    // The default prefix is shared by every hint button, so the fill carries across scenes.
    EXPECT_EQ(button->GetFill(), fill) << "one charge for every hint button";
    Make(u"CH1-Port-BoxMG_", false);
    EXPECT_EQ(button->GetFill(), 0.0f);
    EXPECT_FALSE(button->IsHintMode());
    Run(5.0f);
    // A skip button fills at the same casual rate: 5 s gives 50 under its own prefix.
    EXPECT_NEAR(Zuvo::GetGlobalFloat(u"CH1-Port-BoxMG_HINT_PANEL_BTN_FILL", -1.0f), 50.0f, 0.1f);
    NewScene();
    Make(u"CH1-Ship-SuspendedWeightMG_", false);
    EXPECT_EQ(button->GetFill(), 0.0f) << "another mini-game's skip charge";
}

TEST_F(HintPanelBtnTest, AClickSpendsTheChargeOnlyWhenTheSceneGaveTheHint)
{
    struct Case {
        bool answer;
        bool fly;
        int stateAfter;
        bool flying;
    };
    // The answer alone decides whether the charge is spent; the flight follows fly even when the
    // answer is false.
    for (const Case& c : {Case{true, true, HintPanelBtn::kUsed, true}, Case{false, true, HintPanelBtn::kReady, true},
                          Case{true, false, HintPanelBtn::kUsed, false}, Case{false, false, HintPanelBtn::kReady, false}}) {
        SCOPED_TRACE(std::to_string(c.answer) + " fly " + std::to_string(c.fly));
        NewScene();
        StoreReady();
        Make();
        // The listener is reset per case, so calls counts only this click.
        listener = RecordingHintButtonListener{};
        listener.answer = c.answer;
        listener.answerFly = c.fly;
        // Hovering turns the glow on first, so the check after the click sees the glow left on or
        // turned off.
        button->OnMouseMove(button, button->x, button->y);
        EXPECT_TRUE(button->glow);
        button->OnLeftButtonDown(button, button->x, button->y);
        EXPECT_EQ(listener.calls, 1);
        EXPECT_EQ(button->GetState(), c.stateAfter);
        EXPECT_EQ(button->glow, !c.answer) << "a spent charge leaves the glow off";
        EXPECT_EQ(!button->GetFlight()->IsIdle(), c.flying);
        if (c.flying) {
            EXPECT_FLOAT_EQ(button->GetFlight()->GetTarget().x, 300.0f);
        }
    }
}

TEST_F(HintPanelBtnTest, OnlyAReadyButtonAnswersAClick)
{
    for (int state : {HintPanelBtn::kCharging, HintPanelBtn::kUsed, HintPanelBtn::kEmptying}) {
        SCOPED_TRACE(state);
        NewScene();
        Zuvo::SetGlobalInt(u"HINT_PANEL_BTN_STATE", state);
        // A stored fill and light alpha make each non-ready state look charged, yet the click is
        // still ignored.
        Zuvo::SetGlobalFloat(u"HINT_PANEL_BTN_FILL", 200.0f);
        Zuvo::SetGlobalFloat(u"HINT_LIGHT_ALPHA", 100.0f);
        Make();
        listener.calls = 0;
        button->OnLeftButtonDown(button, button->x, button->y);
        EXPECT_EQ(listener.calls, 0);
        EXPECT_EQ(button->GetState(), state);
    }
    // A ready button without a listener keeps its charge.
    NewScene();
    StoreReady();
    // With no listener there is nobody to give a hint, so the ready state stays.
    button = new HintPanelBtn(scene.get(), u"", true, nullptr);
    button->OnLeftButtonDown(button, button->x, button->y);
    EXPECT_EQ(button->GetState(), HintPanelBtn::kReady);
}

TEST_F(HintPanelBtnTest, ASpentChargeGlowsOutEmptiesAndChargesAgainFromAlmostNothing)
{
    StoreReady();
    Make();
    Run(1.0f);
    EXPECT_GE(button->GetGlowValue(), 85.0f);
    EXPECT_LE(button->GetGlowValue(), 255.0f);
    // Clicking at kHome sends the click through the scene rather than calling the handler
    // directly.
    ClickAt(HintPanelBtn::kHome.x, HintPanelBtn::kHome.y);
    ASSERT_EQ(listener.calls, 1) << "a real click reaches the button";
    EXPECT_EQ(button->GetState(), HintPanelBtn::kUsed);
    Run(0.3f);
    EXPECT_EQ(button->GetState(), HintPanelBtn::kEmptying) << "the glow counts down at 1000 a second";
    const float left = button->GetFill();
    EXPECT_LT(left, HintPanelBtn::kFull);
    // The next button (a scene change) finishes the emptying at 500 a second.
    NewScene();
    Make();
    EXPECT_EQ(button->GetState(), HintPanelBtn::kEmptying);
    EXPECT_EQ(button->GetFill(), left);
    // At 500 a second each 10 ms step removes 5, so left/5 steps (rounded down) are not yet enough
    // to end the emptying, and one more step is.
    const int steps = static_cast<int>(left / 5.0f);
    Run(0.01f * static_cast<float>(steps));
    EXPECT_EQ(button->GetState(), HintPanelBtn::kEmptying);
    Run(0.01f);
    EXPECT_EQ(button->GetState(), HintPanelBtn::kCharging);
    EXPECT_FLOAT_EQ(button->GetFill(), 0.1f) << "restarts from 0.1, not 0";
    // ResetCharge also writes a fill of 0 to the profile.
    button->ResetCharge();
    EXPECT_EQ(Zuvo::GetGlobalFloat(u"HINT_PANEL_BTN_FILL", -1.0f), 0.0f);
}

TEST_F(HintPanelBtnTest, TheLabelFadesInWhenTheMeterFillsAndShowsAtOnceOnAReadyButton)
{
    // One casual step adds 0.1: 359.95 becomes 360.05, which passes 360 and makes the button
    // ready.
    Zuvo::SetGlobalFloat(u"HINT_PANEL_BTN_FILL", 359.95f);
    Make();
    EXPECT_EQ(button->GetLabel()->color.alpha, 0);
    Run(0.01f);
    ASSERT_EQ(button->GetState(), HintPanelBtn::kReady);
    EXPECT_TRUE(button->AreEffectsOn());
    Run(0.15f);
    // After 0.15 s the label is partway faded in, and it is fully shown by 0.35 s.
    EXPECT_GT(button->GetLabel()->color.alpha, 60);
    EXPECT_LT(button->GetLabel()->color.alpha, 200);
    Run(0.2f);
    EXPECT_EQ(button->GetLabel()->color.alpha, 255);
    EXPECT_GT(button->GetRedLight()->color.alpha, 0) << "the red light pulses while the label shows";

    NewScene();
    Make();
    // The profile still holds the ready state, so the new button shows its label at once.
    EXPECT_EQ(button->GetLabel()->color.alpha, 255) << "no fade on a button built ready";
    EXPECT_TRUE(button->AreEffectsOn());
    // With the listener's default answers the click spends the charge, so the label fades out and
    // the effects stop.
    button->OnLeftButtonDown(button, button->x, button->y);
    Run(0.4f);
    EXPECT_EQ(button->GetLabel()->color.alpha, 0);
    EXPECT_FALSE(button->AreEffectsOn());
}

TEST_F(HintPanelBtnTest, TheButtonSlidesOutOfSightAndBackWithItsParts)
{
    Make();
    // The strip's vertical offset from the button must stay the same through the slide.
    const float plateOffset = button->GetProgressStrip()->y - button->y;
    button->SlideOut();
    Run(0.45f);
    EXPECT_FLOAT_EQ(button->y, HintPanelBtn::kHidden.y);
    EXPECT_FLOAT_EQ(button->GetProgressStrip()->y - button->y, plateOffset);
    button->SlideIn();
    Run(0.45f);
    EXPECT_FLOAT_EQ(button->y, HintPanelBtn::kHome.y);
    // The strip moves right out of its box as the meter fills.
    EXPECT_NEAR(button->GetProgressStrip()->x, 1104.0f + 90.0f * button->GetFill() / 360.0f, 0.01f);
    EXPECT_GT(button->GetProgressStrip()->x, 1104.0f);
}

} // namespace
