// The game modes: the profile's defaults and the dialog's boxes (radio buttons on the release of a
// single left click, a toggle for the interactive box), the close button on the press, and the
// blocker that keeps the scene beneath from the mouse.

#include "hud/HardMode.h"
#include "hud/HardModeListener.h"
#include "menus/dialogs/ButtonWithText.h"
#include "tests/hud/HudFixture.h"

#include <gtest/gtest.h>

namespace {

using Zuvo::HardMode;

// Counts OnHardModeChosen calls, so a test can tell whether the dialog reported a choice.
class CountingOpener : public Zuvo::HardModeListener {
public:
    void OnHardModeChosen() override { ++chosen; }
    int chosen = 0;
};

class GameModesTest : public hudtest::HudFixture {
protected:
    HardMode& Open()
    {
        dialog = new HardMode(scene.get(), &opener);
        scene->FlushQueues();
        return *dialog;
    }
    // Calls the box's mouse listener directly at the box centre. This skips hit testing, so it
    // tests the box's own handling of button and click count.
    void Release(Zuvo::Sprite* box, int button = 0, int clicks = 1)
    {
        box->mouseListener->OnMouseUp(box, box->x, box->y, button, clicks);
    }
    // Returns 1 or 0 from the frame comparison, for direct use in EXPECT_TRUE and EXPECT_EQ.
    int Ticked(const Zuvo::Sprite* box) const { return box->frame == HardMode::kBoxTicked; }

    CountingOpener opener;
    HardMode* dialog = nullptr;
};

TEST_F(GameModesTest, AFreshProfileIsCasualWithTheInteractiveModeOn)
{
    EXPECT_EQ(Zuvo::GetHardMode(), Zuvo::kCasualMode);
    EXPECT_TRUE(Zuvo::IsInteractiveModeEnabled());
    HardMode& modes = Open();
    EXPECT_TRUE(Ticked(modes.GetModeBox(Zuvo::kCasualMode)));
    EXPECT_FALSE(Ticked(modes.GetModeBox(Zuvo::kHardcoreMode)));
    EXPECT_TRUE(Ticked(modes.GetInteractiveBox()));
    // Opening the dialog sets the scene's GUI layer count to HardMode::kGui.
    EXPECT_EQ(scene->GetGuiLayerCount(), HardMode::kGui);
}

TEST_F(GameModesTest, ModesAreRadioButtonsAndTheInteractiveBoxAToggle)
{
    HardMode& modes = Open();
    struct Press {
        Zuvo::Sprite* box;
        int button;
        int clicks;
        int mode;
        bool interactive;
    };
    // A second release on the ticked hardcore box leaves it ticked, because modes are radio
    // buttons. The right-button and double-click releases on the advanced box change nothing. Two
    // plain releases on the interactive box turn it off, then on.
    const Press presses[] = {
        {modes.GetModeBox(Zuvo::kHardcoreMode), 0, 1, Zuvo::kHardcoreMode, true},
        {modes.GetModeBox(Zuvo::kHardcoreMode), 0, 1, Zuvo::kHardcoreMode, true},
        {modes.GetModeBox(Zuvo::kAdvancedMode), 1, 1, Zuvo::kHardcoreMode, true}, // right button
        {modes.GetModeBox(Zuvo::kAdvancedMode), 0, 2, Zuvo::kHardcoreMode, true}, // double click
        {modes.GetModeBox(Zuvo::kAdvancedMode), 0, 1, Zuvo::kAdvancedMode, true},
        {modes.GetInteractiveBox(), 0, 1, Zuvo::kAdvancedMode, false},
        {modes.GetInteractiveBox(), 0, 1, Zuvo::kAdvancedMode, true},
    };
    for (const Press& p : presses) {
        // A press alone changes nothing: the boxes act on the release.
        p.box->mouseListener->OnMouseDown(p.box, p.box->x, p.box->y, p.button, p.clicks);
        Release(p.box, p.button, p.clicks);
        EXPECT_EQ(Zuvo::GetHardMode(), p.mode);
        EXPECT_EQ(Zuvo::IsInteractiveModeEnabled(), p.interactive);
        // Loops over every mode value from kCasualMode to kHardcoreMode and expects exactly the
        // current mode's box to be ticked.
        for (int mode = Zuvo::kCasualMode; mode <= Zuvo::kHardcoreMode; ++mode)
            EXPECT_EQ(Ticked(modes.GetModeBox(mode)), mode == p.mode);
        EXPECT_EQ(Ticked(modes.GetInteractiveBox()), p.interactive);
    }
    EXPECT_EQ(opener.chosen, 0) << "the boxes never close the dialog";
}

TEST_F(GameModesTest, TheCloseButtonActsOnThePressAndFadesTheDialogOut)
{
    HardMode& modes = Open();
    // 0.25 s is enough for the dialog to fade fully in before close is tested.
    Run(0.25f);
    EXPECT_EQ(modes.color.alpha, 255);
    Zuvo::ButtonWithText* close = modes.GetCloseButton();
    // A right press on the close button is ignored; only a left press reports the choice, and it
    // does so on the press, without a release.
    close->mouseListener->OnMouseDown(close, close->x, close->y, 1, 1);
    EXPECT_EQ(opener.chosen, 0);
    close->mouseListener->OnMouseDown(close, close->x, close->y, 0, 1);
    EXPECT_EQ(opener.chosen, 1);
    // The fade out takes no more than 0.25 s.
    Run(0.25f);
    EXPECT_EQ(modes.color.alpha, 0);
}

TEST_F(GameModesTest, WhileTheDialogIsOpenClicksOutsideItReachNothingBeneath)
{
    auto* beneath = new Zuvo::AnimSprite(scene.get());
    beneath->Place(0, 100.0f, 100.0f, 80.0f, 80.0f);
    scene->AddToRender(beneath, Zuvo::ZuvoScene::kHudLayer);
    // The probe writes every mouse event it gets into the fixture's journal, so any click that
    // reaches the sprite beneath shows up there.
    scenetest::TestListener probe(journal);
    beneath->SetMouseListener(&probe);
    beneath->SetId("beneath");
    Open();
    // Clearing after Open leaves only what the click itself produces.
    journal.clear();
    ClickAt(100.0f, 100.0f);
    EXPECT_TRUE(journal.empty()) << journal.front();
    // The click also changed no mode.
    EXPECT_EQ(Zuvo::GetHardMode(), Zuvo::kCasualMode);
}

TEST_F(GameModesTest, TheModesLiveInTheCurrentSaveSlot)
{
    Zuvo::Profile& profile = *Zuvo::Profile::GetInstance();
    ASSERT_TRUE(profile.CreateUser(0, u"Tester"));
    Zuvo::SetHardMode(Zuvo::kHardcoreMode);
    Zuvo::SetInteractiveModeEnabled(false);
    ASSERT_TRUE(profile.Save());
    // Clear drops the loaded user, so the mode falls back to casual. LoadUser then brings back the
    // saved hardcore mode and the interactive flag turned off.
    profile.Clear();
    EXPECT_EQ(Zuvo::GetHardMode(), Zuvo::kCasualMode);
    ASSERT_TRUE(profile.LoadUser(0, false));
    EXPECT_EQ(Zuvo::GetHardMode(), Zuvo::kHardcoreMode);
    EXPECT_FALSE(Zuvo::IsInteractiveModeEnabled());
}

} // namespace
