// The journal button: its light while a note is new, continued from scene to scene; the click that
// opens the journal after the book's animation; the slides for the monologues.

#include "hud/journal/Journal.h"
#include "hud/journal/JournalBtn.h"
#include "tests/hud/JournalFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Zuvo::JournalBtn;
using Zuvo::JournalSystem;

class JournalBtnTest : public hudtest::JournalFixture {
protected:
    // Makes a button on the fixture's scene, then flushes the scene's queues before handing the
    // button back to the test.
    JournalBtn* Make()
    {
        auto* button = new JournalBtn(scene.get());
        scene->FlushQueues();
        return button;
    }
    // Sends a mouse-down at the button's own position; these tests treat mouseButton 0 as the left
    // button, and clicks is the click count.
    void Press(JournalBtn* button, int mouseButton, int clicks)
    {
        button->OnMouseDown(button, button->x, button->y, mouseButton, clicks);
    }
};

TEST_F(JournalBtnTest, WithoutNotesTheLightIsOffAndClicksDoNothing)
{
    JournalBtn* button = Make();
    Run(0.5f);
    EXPECT_TRUE(button->GetLight()->IsStopped());
    EXPECT_EQ(button->GetLight()->color.alpha, 0);
    Press(button, 0, 1);
    Run(1.0f);
    EXPECT_EQ(scene->GetGuiLayerCount(), 0);
    EXPECT_TRUE(Find<Zuvo::Journal>(1).empty());
}

TEST_F(JournalBtnTest, TheLightPulsesWhileANoteIsNewAndGoesOnInTheNextScene)
{
    JournalBtn* button = Make();
    JournalSystem::AddNote(3, scene.get(), false);
    EXPECT_FALSE(button->GetLight()->IsStopped()) << "told by the registry";
    Run(0.5f);
    // After 0.5 s at two radians a second the phase is 2 × 0.5 = 1.0, so the alpha is 255 · |sin
    // 1| ≈ 214.
    const float phase = button->GetLight()->GetPhase();
    EXPECT_NEAR(phase, 1.0f, 0.05f) << "two radians a second";
    EXPECT_EQ(button->GetLight()->color.alpha, static_cast<int>(255 * std::fabs(std::sin(phase))));
    // The global float holds the same phase; -1 is only the default returned when it is unset.
    EXPECT_FLOAT_EQ(Zuvo::GetGlobalFloat(u"JOURNALLM1_SIN_ALPHA", -1), phase);

    NewScene();
    JournalBtn* next = Make();
    EXPECT_FALSE(next->GetLight()->IsStopped());
    EXPECT_FLOAT_EQ(next->GetLight()->GetPhase(), phase) << "the pulse continues where it was";
}

TEST_F(JournalBtnTest, OnlyASingleLeftClickOpensTheJournalAfterTheBookOpens)
{
    JournalSystem::AddNote(0, scene.get(), false);
    JournalBtn* button = Make();
    // A right click and a double left click must both be ignored: no GUI layer and no playing
    // animation.
    Press(button, 1, 1);
    Press(button, 0, 2);
    Run(0.1f);
    EXPECT_EQ(scene->GetGuiLayerCount(), 0);
    EXPECT_FALSE(button->playing);

    Press(button, 0, 1);
    EXPECT_TRUE(button->GetLight()->IsStopped());
    EXPECT_EQ(scene->GetGuiLayerCount(), 1) << "the scene is frozen while the book opens";
    EXPECT_TRUE(button->playing);
    // At 0.55 s the 0.6 s animation has not yet finished, so no journal exists; 0.1 s more passes
    // its end, and the flush then lets the journal appear on layer 1.
    Run(0.55f);
    EXPECT_TRUE(Find<Zuvo::Journal>(1).empty());
    Run(0.1f);
    scene->FlushQueues();
    ASSERT_EQ(Find<Zuvo::Journal>(1).size(), 1u) << "after the animation's 0.6 s";
    EXPECT_EQ(scene->GetGuiLayerCount(), 1) << "the journal's layer";
    EXPECT_EQ(JournalSystem::GetNoteState(0), JournalSystem::kRead);
    EXPECT_TRUE(button->GetLight()->IsStopped());
}

TEST_F(JournalBtnTest, AMonologueSlidesItDownAndBackWithItsParts)
{
    JournalBtn* button = Make();
    // Offsets of the book back and the light from the button, kept to check that the slide moves
    // them along with it.
    const float backDy = button->GetBookBack()->y - button->y;
    const float lightDy = button->GetLight()->y - button->y;
    button->SlideOut();
    Run(0.45f);
    // After 0.45 s the slide-out has finished at y 939, 300 below the rest position 639 that
    // SlideIn returns to.
    EXPECT_FLOAT_EQ(button->x, 225.0f);
    EXPECT_FLOAT_EQ(button->y, 939.0f);
    EXPECT_FLOAT_EQ(button->GetBookBack()->y - button->y, backDy);
    EXPECT_FLOAT_EQ(button->GetLight()->y - button->y, lightDy);
    button->SlideIn();
    Run(0.2f);
    // At 0.2 s the slide-in is still under way, and it reaches 639 by 0.45 s.
    EXPECT_GT(button->y, 639.0f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(button->y, 639.0f);
}

} // namespace
