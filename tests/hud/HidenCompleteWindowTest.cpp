// The hidden-object completion window: click mode in the hidden-object scene (locked for a second,
// one scene change), and delivery mode in the location built next, across a restart of the game.

#include "hud/inventory/InventoryPanelListener.h"
#include "hud/windows/HidenCompleteWindow.h"
#include "objects/Text.h"
#include "scene/KeySceneBase.h"
#include "tests/hud/HudFixture.h"

#include <gtest/gtest.h>

namespace {

using Zuvo::HidenCompleteWindow;

class HidenCompleteWindowTest : public hudtest::HudFixture {
protected:
    // Collects the window's Text children in child order; the tests expect the headline first and
    // the item line second.
    std::vector<Zuvo::Text*> Lines(const HidenCompleteWindow& window) const
    {
        std::vector<Zuvo::Text*> lines;
        for (Zuvo::BaseGameObj* child : window.children)
            if (auto* text = dynamic_cast<Zuvo::Text*>(child))
                lines.push_back(text);
        return lines;
    }
};

TEST_F(HidenCompleteWindowTest, NothingPendingBuildsNoWindow)
{
    // Without a pending window in the globals, RestoreIfOpen builds nothing for either flag value.
    EXPECT_EQ(HidenCompleteWindow::RestoreIfOpen(scene.get(), true), nullptr);
    EXPECT_EQ(HidenCompleteWindow::RestoreIfOpen(scene.get(), false), nullptr);
}

TEST_F(HidenCompleteWindowTest, InClickModeTheCoverTakesEveryClickAfterTheFirstSecond)
{
    HidenCompleteWindow* window = HidenCompleteWindow::Open(scene.get(), u"CH1-KNIFE");
    scene->FlushQueues();
    // Open stores the pending state in two globals: the flag and the item key. The window is
    // restored from these after a restart.
    EXPECT_EQ(Zuvo::GetGlobalInt(u"HIDEN_COMPLETE_WINDOW", 0), 1);
    EXPECT_EQ(Zuvo::GetGlobalString(u"HIDEN_COMPLETE_WINDOW_ITEM", u""), u"CH1-KNIFE");
    EXPECT_EQ(scene->GetGuiLayerCount(), 2);
    // The window starts fully transparent and fades in.
    EXPECT_EQ(window->color.alpha, 0);
    const std::vector<Zuvo::Text*> lines = Lines(*window);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->GetText(), u"Well done!");
    EXPECT_EQ(lines[1]->GetText(), u"You got: Not txt CH1-KNIFE");
    EXPECT_EQ(window->GetItemPicture()->GetImageId(), u"IMAGE_CH1-KNIFE128");

    // At 0.5 s clicks are still locked. By 1.05 s the lock is off and the window is fully opaque.
    Run(0.5f);
    ClickAt(100.0f, 100.0f);
    EXPECT_TRUE(window->AreClicksLocked());
    Run(0.55f);
    EXPECT_FALSE(window->AreClicksLocked());
    EXPECT_EQ(window->color.alpha, 255);
    ClickAt(300.0f, 600.0f);
    EXPECT_TRUE(window->AreClicksLocked()) << "one click starts the way out";
    // A click starts the window's exit but does not clear the pending flag; the next location
    // clears it when it delivers the item.
    EXPECT_EQ(Zuvo::GetGlobalInt(u"HIDEN_COMPLETE_WINDOW", 0), 1) << "still pending until delivered";
}

TEST_F(HidenCompleteWindowTest, AnItemWithoutPictureKeepsItsOwnMissingId)
{
    HidenCompleteWindow* window = HidenCompleteWindow::Open(scene.get(), u"CH2-COINS");
    EXPECT_EQ(Lines(*window)[1]->GetText(), u"You got: Coins");
    // Recorded message boxes are cleared before the second Open. The check only requires that this
    // item does not fall back to IMAGE_EMPTY128.
    platform::MessageBoxService::clearRecorded();
    HidenCompleteWindow* other = HidenCompleteWindow::Open(scene.get(), u"CH3-NONE");
    EXPECT_NE(other->GetItemPicture()->GetImageId(), u"IMAGE_EMPTY128");
}

class Arrivals : public Zuvo::InventoryPanelListener {
public:
    void OnItemAdded(std::u16string key) override { added.push_back(key); }
    std::vector<std::u16string> added;
};

TEST_F(HidenCompleteWindowTest, TheNextLocationAfterARestartDeliversTheItemIntoItsStrip)
{
    Zuvo::Profile& profile = *Zuvo::Profile::GetInstance();
    ASSERT_TRUE(profile.CreateUser(0, u"Tester"));
    // The pending globals are saved with the user 0.2 s into the window's life.
    HidenCompleteWindow::Open(scene.get(), u"CH1-GLASSES");
    Run(0.2f);
    ASSERT_TRUE(profile.Save());

    // The game is left in the hidden-object scene and started again in a location.
    NewScene();
    profile.Clear();
    ASSERT_TRUE(profile.LoadUser(0, false));
    // Building the location restores the window by itself, over the location's own strip.
    auto* location = new Zuvo::KeySceneBase(app.get(), "SCENE_NONE", false);
    scene.reset();
    std::unique_ptr<Zuvo::KeySceneBase> owner(location);
    Zuvo::InventoryPanel* strip = location->GetInventory();
    Arrivals arrivals;
    // The listener is added before the queues flush, so it is in place before the restored window
    // delivers anything.
    strip->AddListener(&arrivals);
    location->FlushQueues();
    HidenCompleteWindow* window = nullptr;
    for (Zuvo::BaseGameObj* object : location->GetGuiLayer(Zuvo::ZuvoScene::kHudLayer))
        if (auto* restored = dynamic_cast<HidenCompleteWindow*>(object))
            window = restored;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->color.alpha, 255);
    EXPECT_TRUE(strip->IsOpen());
    // 100 Update and UpdateF(1.0f) steps per second of the location, rounded to whole steps.
    auto step = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 100.0f + 0.5f); ++i) {
            location->Update();
            location->UpdateF(1.0f);
        }
    };
    // At 0.15 s nothing is delivered yet. By 0.25 s the pending flag is cleared. The default of 1
    // makes a missing global fail the check.
    step(0.15f);
    EXPECT_FALSE(strip->HasItem(u"CH1-GLASSES"));
    step(0.1f);
    EXPECT_EQ(Zuvo::GetGlobalInt(u"HIDEN_COMPLETE_WINDOW", 1), 0);
    // By 0.55 s the window has left the HUD layer.
    step(0.3f);
    bool windowLeft = true;
    for (Zuvo::BaseGameObj* object : location->GetGuiLayer(Zuvo::ZuvoScene::kHudLayer))
        windowLeft = windowLeft && object != window;
    EXPECT_TRUE(windowLeft) << "gone half a second after it was built";
    step(0.3f);
    // By 0.85 s the item is in the strip, announced exactly once, and the location is back to zero
    // GUI layers.
    EXPECT_TRUE(strip->HasItem(u"CH1-GLASSES"));
    EXPECT_EQ(arrivals.added, std::vector<std::u16string>{u"CH1-GLASSES"});
    EXPECT_EQ(location->GetGuiLayerCount(), 0) << "the pick-up window gives the input back";
    EXPECT_EQ(HidenCompleteWindow::RestoreIfOpen(location, false), nullptr);
}

TEST_F(HidenCompleteWindowTest, HandwritingStyle)
{
    // Added to render layer 4 before the style is applied; the test checks only the colour, font
    // and kerning the style sets.
    auto* text = new Zuvo::Text(scene.get());
    scene->AddToRender(text, 4);
    Zuvo::SetHandwritingStyle(text);
    EXPECT_EQ(text->color, (Zuvo::Color{52, 21, 10, 255}));
    EXPECT_EQ(text->fontId, u"FONT_SEGOE_PRINT20");
    EXPECT_FLOAT_EQ(text->kerning, 2.0f);
}

} // namespace
