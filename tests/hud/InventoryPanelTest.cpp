// The inventory strip on a scene of its own: items arriving through the pick-up window, paging,
// taking, the shake back, removals with the shift of the rest, cropping at the strip's edges, opening
// on hover, the pin, and the strip kept in the profile across scenes and restarts.

#include "hud/inventory/CongratulationWindow.h"
#include "hud/inventory/InventoryPanelListener.h"
#include "hud/inventory/InventorySpider.h"
#include "hud/inventory/ItemInInventory.h"
#include "objects/Text.h"
#include "tests/hud/HudFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Zuvo::InventoryPanel;
using Item = Zuvo::InventoryPanel::ItemInInventory;

// Records listener callbacks as strings in arrival order.
class RecordingInventoryListener : public Zuvo::InventoryPanelListener {
public:
    void OnItemPresented(std::u16string key) override { events.push_back("presented " + Zuvo::NarrowString(key)); }
    void OnItemAdded(std::u16string key) override { events.push_back("added " + Zuvo::NarrowString(key)); }
    void OnItemRemoved(std::u16string key) override { events.push_back("removed " + Zuvo::NarrowString(key)); }
    // Returns the events and empties the list, so each check sees only what happened since the
    // previous Take.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
    std::vector<std::string> events;
};

class InventoryPanelTest : public hudtest::HudFixture {
protected:
    // A strip rebuilt from the profile, as every scene builds one.
    InventoryPanel& MakeStrip()
    {
        // The strip restores its items from the profile values that SaveStrip wrote. It is handed
        // to the scene so StripScene forwards moves and presses to it.
        strip = new InventoryPanel(scene.get());
        strip->AddListener(&listener);
        scene->strip = strip;
        scene->FlushQueues();
        return *strip;
    }
    // Keys saved in strip order with one piece each.
    void SaveStrip(const std::vector<std::u16string>& keys, int scroll = 0)
    {
        // Writes the profile layout the strip reads: the count, one INVENTORY_POS_i per slot, a
        // COUNTQQ piece count per key, and the scroll index.
        Zuvo::SetGlobalInt(u"INVENTORY_ITEMS_COUNT", static_cast<int>(keys.size()));
        for (size_t i = 0; i < keys.size(); ++i) {
            Zuvo::SetGlobalString(Zuvo::WidenString("INVENTORY_POS_" + std::to_string(i)), keys[i]);
            Zuvo::SetGlobalInt(u"INVENTORY_ITEM_COUNTQQ_" + keys[i], 1);
        }
        Zuvo::SetGlobalInt(u"INVENTORY_SCROLL_POS", scroll);
    }
    // Keys CH1-ITEM0 upward. None has a picture, so they show the EMPTY picture.
    static std::vector<std::u16string> Keys(int count)
    {
        std::vector<std::u16string> keys;
        for (int i = 0; i < count; ++i)
            keys.push_back(Zuvo::WidenString("CH1-ITEM" + std::to_string(i)));
        return keys;
    }
    // Runs until the strip has nothing left to do, at most the given time.
    void RunUntilIdle(float limit = 5.0f)
    {
        // Stops at the first idle check, and after at most limit / 0.01 steps, for example 500
        // steps for the default 5 s.
        for (float t = 0.0f; t < limit && !strip->IsIdle(); t += 0.01f)
            Run(0.01f);
    }
    // Opens the strip by pointing at its band and waiting for the slide.
    void OpenStrip()
    {
        // Points at the closed band near the bottom of the 768-high layout and waits for the slide
        // to finish.
        PointAt(640.0f, 740.0f);
        Run(0.4f);
        // A fatal assertion in a helper ends only the helper. The calling test keeps running.
        ASSERT_TRUE(strip->IsOpen());
    }
    std::vector<float> ItemXs() const
    {
        std::vector<float> xs;
        for (const std::u16string& key : strip->GetItemKeys())
            xs.push_back(strip->GetStripItem(key)->x);
        return xs;
    }
    // The first pick-up window on the HUD layer not yet marked removed, or null once it has gone.
    Zuvo::InventoryPanel::CongratulationWindow* Window() const
    {
        for (Zuvo::BaseGameObj* object : scene->GetGuiLayer(Zuvo::ZuvoScene::kHudLayer))
            if (auto* window = dynamic_cast<Zuvo::InventoryPanel::CongratulationWindow*>(object); window && !window->removed)
                return window;
        return nullptr;
    }

    InventoryPanel* strip = nullptr;
    RecordingInventoryListener listener;
};

TEST_F(InventoryPanelTest, APickedUpItemIsPresentedThenFliesIntoTheFirstSlot)
{
    InventoryPanel& panel = MakeStrip();
    panel.AddItem(u"inv_CH1-GLASSES_o", 200.0f, 300.0f, 80.0f, 60.0f, false);
    // The profile already lists the item before it is presented or added.
    EXPECT_EQ(Zuvo::GetGlobalInt(u"INVENTORY_ITEMS_COUNT", 0), 1) << "saved at once, as held";
    Run(0.01f);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(panel.GetState(), InventoryPanel::Arriving);
    // The pick-up window and its screen blocker account for the three GUI layers. The count
    // returns to 0 once the item flies off.
    EXPECT_EQ(scene->GetGuiLayerCount(), 3);

    // The first half second ignores clicks; then the item stands in the window.
    Window()->OnMouseDown(Window(), 0, 0, 0, 1);
    EXPECT_FALSE(Window()->IsClickable());
    Run(0.52f);
    ASSERT_TRUE(Window()->IsClickable());
    Item* arriving = panel.GetArrivingItem();
    EXPECT_TRUE(arriving->visible);
    // The window shows the large picture at a width of 154.
    EXPECT_EQ(arriving->GetImageId(), u"IMAGE_CH1-GLASSES128");
    EXPECT_FLOAT_EQ(arriving->width, 154.0f);
    EXPECT_FALSE(panel.HasItem(u"CH1-GLASSES"));

    // Pressing anywhere works, because the blocker covers the screen.
    ClickAt(100.0f, 100.0f); // anywhere: the blocker covers the screen
    // Events come in order: "presented" between 0.28 and 0.30 s after the press, then "added"
    // within the next 0.05 s when the item lands.
    Run(0.28f);
    EXPECT_TRUE(listener.Take().empty());
    Run(0.02f);
    EXPECT_EQ(listener.Take(), std::vector<std::string>{"presented CH1-GLASSES"});
    EXPECT_EQ(scene->GetGuiLayerCount(), 0);
    Run(0.05f);
    EXPECT_EQ(listener.Take(), std::vector<std::string>{"added CH1-GLASSES"});
    ASSERT_TRUE(panel.HasItem(u"CH1-GLASSES"));
    const Item* landed = panel.GetStripItem(u"CH1-GLASSES");
    // The item lands in the first slot at the small size (about 54 wide) with the 64 picture and
    // full alpha.
    EXPECT_FLOAT_EQ(landed->x, InventoryPanel::kFirstSlotX);
    EXPECT_NEAR(landed->width, 54.0f, 0.01f);
    EXPECT_EQ(landed->GetImageId(), u"IMAGE_CH1-GLASSES64");
    EXPECT_EQ(landed->color.alpha, 255);
    EXPECT_EQ(panel.GetItemCount(u"CH1-GLASSES"), 1);
    EXPECT_EQ(panel.GetState(), InventoryPanel::Idle);
}

TEST_F(InventoryPanelTest, TheWindowSendsTheItemByItselfAfterThreeSecondsAndShowsTheEmptyPicture)
{
    InventoryPanel& panel = MakeStrip();
    // A key without a picture shows EMPTY128 in the window and EMPTY64 in the strip.
    panel.AddItem(u"CH3-NO-PICTURE", 0, 0, 10, 10, false);
    Run(0.01f);
    EXPECT_EQ(Window()->GetPicture()->GetImageId(), u"IMAGE_EMPTY128");
    // At 2.91 s the item has not landed yet. By 3.41 s the window has sent it by itself.
    Run(2.9f);
    EXPECT_FALSE(panel.HasItem(u"CH3-NO-PICTURE"));
    Run(0.5f);
    EXPECT_TRUE(panel.HasItem(u"CH3-NO-PICTURE"));
    EXPECT_EQ(panel.GetStripItem(u"CH3-NO-PICTURE")->GetImageId(), u"IMAGE_EMPTY64");
}

TEST_F(InventoryPanelTest, ANewItemOnAFullStripScrollsToTheEndAndLandsInTheLastSlot)
{
    // Ten saved items plus the new one make 11. The highest index is 11 - 8 = 3, which puts the
    // eleventh item in the eighth and last visible slot.
    SaveStrip(Keys(10));
    InventoryPanel& panel = MakeStrip();
    panel.AddItem(u"CH1-KNIFE", 0, 0, 10, 10, true);
    RunUntilIdle();
    EXPECT_EQ(panel.GetScrollIndex(), 3);
    ASSERT_EQ(panel.GetItemKeys().size(), 11u);
    EXPECT_EQ(panel.GetItemKeys().back(), u"CH1-KNIFE");
    EXPECT_NEAR(panel.GetStripItem(u"CH1-KNIFE")->x, InventoryPanel::kLastSlotX, 0.01f);
}

TEST_F(InventoryPanelTest, FurtherPiecesAreCountedOnTheItemAlreadyInTheStrip)
{
    SaveStrip({u"CH1-KNIFE", u"CH2-COINS"});
    InventoryPanel& panel = MakeStrip();
    Run(0.01f);
    // A three-piece key shows "have/total". A single-piece key shows no count.
    EXPECT_EQ(panel.GetStripItem(u"CH2-COINS")->GetCountText()->GetText(), u"1/3");
    EXPECT_EQ(panel.GetStripItem(u"CH1-KNIFE")->GetCountText()->GetText(), u"");
    panel.AddItem(u"CH2-COINS", 0, 0, 10, 10, false);
    // 0.6 s passes the window's click-blocking half second.
    Run(0.6f);
    ClickAt(10.0f, 10.0f);
    Run(0.52f);
    // 0.52 s after the click the count is still 1. It becomes 2 when the piece lands, and no new
    // strip slot is made.
    EXPECT_EQ(panel.GetItemCount(u"CH2-COINS"), 1);
    Run(0.05f);
    EXPECT_EQ(panel.GetItemCount(u"CH2-COINS"), 2);
    EXPECT_EQ(listener.Take(), (std::vector<std::string>{"presented CH2-COINS", "added CH2-COINS"}));
    EXPECT_EQ(panel.GetItemKeys().size(), 2u);
    EXPECT_FALSE(panel.HasCompleteItem(u"CH2-COINS"));
    // The third piece completes the item, and its count reads "3/3".
    panel.AddItem(u"CH2-COINS", 0, 0, 10, 10, true);
    RunUntilIdle();
    EXPECT_TRUE(panel.HasCompleteItem(u"CH2-COINS"));
    EXPECT_EQ(panel.GetStripItem(u"CH2-COINS")->GetCountText()->GetText(), u"3/3");
}

TEST_F(InventoryPanelTest, ArrowsPageByEightAndStopAtTheEnds)
{
    // The scroll index after one arrow press from start, in the given direction.
    struct Case {
        int items;
        int start;
        bool left;
        int expected;
    };
    // Expected index is start ± 8, clamped to 0 through items - 8. For example, 20 items from 8
    // going right: 16 clamps to 12. 20 items from 3 going left: -5 clamps to 0. With 8 items the
    // only index is 0.
    const Case cases[] = {
        {8, 0, false, 0}, {9, 0, false, 1}, {20, 0, false, 8}, {20, 8, false, 12},
        {20, 12, false, 12}, {20, 12, true, 4}, {20, 3, true, 0}, {9, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.items) + " items from " + std::to_string(c.start));
        // Each case clears the profile and builds a new scene, so earlier saved items do not carry
        // over.
        Zuvo::Profile::GetInstance()->Clear();
        NewScene();
        SaveStrip(Keys(c.items), c.start);
        InventoryPanel& panel = MakeStrip();
        OpenStrip();
        ASSERT_EQ(panel.GetScrollIndex(), c.start);
        Zuvo::AnimSprite* arrow = panel.GetArrow(c.left);
        // The arrow's listener is called directly, not through a pointer press.
        arrow->mouseListener->OnMouseDown(arrow, arrow->x, arrow->y, 0, 1);
        Run(0.35f);
        EXPECT_EQ(panel.GetScrollIndex(), c.expected);
        // The row's x moves by kSlotPitch for each index step from its position at index 0.
        EXPECT_NEAR(panel.GetItemRow()->x, 5308.0f - static_cast<float>(c.expected) * InventoryPanel::kSlotPitch, 0.01f);
        EXPECT_TRUE(panel.IsIdle());
    }
}

TEST_F(InventoryPanelTest, AnUnclaimedPressShakesTheHeldItemBackAndARightPressSendsItWithoutTheShake)
{
    SaveStrip({u"CH1-GLASSES", u"CH1-KNIFE"});
    InventoryPanel& panel = MakeStrip();
    OpenStrip();
    const float knifeX = panel.GetStripItem(u"CH1-KNIFE")->x;
    ClickAt(knifeX, panel.GetStripItem(u"CH1-KNIFE")->y);
    EXPECT_EQ(panel.GetHeldItem(), u"CH1-KNIFE");
    Run(0.52f);
    // While held, the strip copy dims to alpha 100 and the hand sprite shows at full alpha at the
    // large size of 128.
    EXPECT_EQ(panel.GetStripItem(u"CH1-KNIFE")->color.alpha, 100);
    EXPECT_EQ(panel.GetHeldSprite()->color.alpha, 255);
    EXPECT_FLOAT_EQ(panel.GetHeldItemSize().x, 128.0f);

    // A press on the scene that nobody claims.
    ClickAt(600.0f, 300.0f);
    Run(0.02f);
    // An unclaimed press starts the return, and the hand is cleared to "NOTHING" at once.
    EXPECT_EQ(panel.GetState(), InventoryPanel::Returning);
    EXPECT_EQ(panel.GetHeldItem(), u"NOTHING");
    // The shake (-15, 15, 0 degrees, 0.15 s each), then the flight of 0.3 s.
    float least = 0.0f;
    float most = 0.0f;
    float seconds = 0.0f;
    for (; seconds < 2.0f && !panel.IsIdle(); seconds += 0.01f) {
        Run(0.01f);
        least = std::min(least, panel.GetHeldSprite()->rotation);
        most = std::max(most, panel.GetHeldSprite()->rotation);
    }
    EXPECT_NEAR(least, -15.0f, 0.5f);
    EXPECT_NEAR(most, 15.0f, 0.5f);
    EXPECT_FLOAT_EQ(panel.GetHeldSprite()->rotation, 0.0f);
    // Three turns of 0.15 s plus the 0.3 s flight give 0.75 s.
    EXPECT_NEAR(seconds, 0.75f, 0.04f);
    // The sprite ends over the knife's slot, invisible, and the strip copy is back at full alpha.
    EXPECT_NEAR(panel.GetHeldSprite()->x, knifeX, 0.01f);
    EXPECT_EQ(panel.GetHeldSprite()->color.alpha, 0);
    EXPECT_EQ(panel.GetStripItem(u"CH1-KNIFE")->color.alpha, 255);
    EXPECT_TRUE(panel.IsIdle());

    // Again, with the right button: back in 0.3 s without turning.
    ClickAt(knifeX, panel.GetStripItem(u"CH1-KNIFE")->y);
    Run(0.5f);
    // Button 1 skips the shake, so rotation stays 0 through the whole 0.3 s return.
    ClickAt(600.0f, 300.0f, 1);
    Run(0.02f);
    ASSERT_EQ(panel.GetState(), InventoryPanel::Returning);
    for (seconds = 0.0f; seconds < 2.0f && !panel.IsIdle(); seconds += 0.01f) {
        Run(0.01f);
        EXPECT_FLOAT_EQ(panel.GetHeldSprite()->rotation, 0.0f);
    }
    EXPECT_NEAR(seconds, 0.3f, 0.03f);
    EXPECT_EQ(panel.GetStripItem(u"CH1-KNIFE")->color.alpha, 255);
}

TEST_F(InventoryPanelTest, AClaimedPressKeepsTheItemAndConsumingItRemovesItFromTheStrip)
{
    SaveStrip({u"CH1-GLASSES", u"CH1-KNIFE"});
    InventoryPanel& panel = MakeStrip();
    OpenStrip();
    ClickAt(panel.GetStripItem(u"CH1-GLASSES")->x, panel.GetStripItem(u"CH1-GLASSES")->y);
    Run(0.5f);
    // The scene takes the press (a close-up opening, say).
    PointAt(600.0f, 300.0f);
    const Zuvo::FPoint s = scene->SceneToScreen(600.0f, 300.0f, true);
    scene->MouseDown(static_cast<int>(s.x), static_cast<int>(s.y), 0, 1);
    panel.ClaimClick();
    Run(0.5f);
    EXPECT_EQ(panel.GetHeldItem(), u"CH1-GLASSES");
    // Clicking another strip item meanwhile does nothing.
    ClickAt(panel.GetStripItem(u"CH1-KNIFE")->x, panel.GetStripItem(u"CH1-KNIFE")->y);
    panel.ClaimClick();
    EXPECT_EQ(panel.GetHeldItem(), u"CH1-GLASSES");

    // The profile is rewritten at once without the consumed item. The strip's own removal plays
    // out afterwards.
    panel.ConsumeHeldItem();
    EXPECT_EQ(panel.GetHeldItem(), u"NOTHING");
    EXPECT_EQ(Zuvo::GetGlobalInt(u"INVENTORY_ITEMS_COUNT", 0), 1) << "saved without it at once";
    EXPECT_EQ(Zuvo::GetGlobalString(u"INVENTORY_POS_0", u""), u"CH1-KNIFE");
    RunUntilIdle();
    EXPECT_EQ(listener.Take(), std::vector<std::string>{"removed CH1-GLASSES"});
    EXPECT_EQ(panel.GetItemKeys(), std::vector<std::u16string>{u"CH1-KNIFE"});
    EXPECT_NEAR(panel.GetStripItem(u"CH1-KNIFE")->x, InventoryPanel::kFirstSlotX, 0.01f);
    // Removing a key that is not in the strip returns false.
    EXPECT_FALSE(panel.RemoveItem(u"CH1-GLASSES"));
}

// The pointer stays where the item was taken from, but the item under it takes the pointer no more
// (and is soon used up), so nothing would ever send its caption away. The pointer rests inside the
// window, where the scene looks again now and then at what lies under a still pointer.
TEST_F(InventoryPanelTest, AnItemTakenIntoTheHandTakesItsCaptionWithIt)
{
    SaveStrip({u"CH1-GLASSES", u"CH1-KNIFE"});
    InventoryPanel& panel = MakeStrip();
    OpenStrip();
    // The pointer counts as inside the window, so the scene keeps checking what lies under the
    // still pointer.
    scene->MouseEnter();
    const Item* glasses = panel.GetStripItem(u"CH1-GLASSES");
    PointAt(glasses->x, glasses->y);
    // The caption appears within 0.05 s of hovering.
    Run(0.05f);
    ASSERT_TRUE(panel.GetCaption()->visible);
    ASSERT_EQ(panel.GetCaption()->GetText(), u"Glasses");

    ClickAt(glasses->x, glasses->y);
    Run(0.5f);
    EXPECT_EQ(panel.GetHeldItem(), u"CH1-GLASSES");
    // Taking the item hides its caption. The caption stays hidden after the item is consumed, with
    // the pointer left at the same spot.
    EXPECT_FALSE(panel.GetCaption()->visible);
    panel.ConsumeHeldItem();
    RunUntilIdle();
    EXPECT_FALSE(panel.GetCaption()->visible);
    // The next item under the pointer names itself again.
    const Item* knife = panel.GetStripItem(u"CH1-KNIFE");
    PointAt(knife->x, knife->y);
    Run(0.05f);
    EXPECT_TRUE(panel.GetCaption()->visible);
}

TEST_F(InventoryPanelTest, RemovalShiftsTheFollowingItemsLeftOpenSlowlyClosedAtOnce)
{
    // The same removal is run once with the strip open and once closed.
    for (bool open : {true, false}) {
        SCOPED_TRACE(open ? "open" : "closed");
        Zuvo::Profile::GetInstance()->Clear();
        NewScene();
        SaveStrip(Keys(5));
        InventoryPanel& panel = MakeStrip();
        if (open) {
            // Pinning opens the strip. 0.4 s lets it finish the slide.
            panel.SetPinned(true);
            Run(0.4f);
        }
        const std::vector<float> before = ItemXs();
        ASSERT_TRUE(panel.RemoveItem(u"CH1-ITEM2"));
        Run(0.02f);
        EXPECT_EQ(panel.GetState(), InventoryPanel::Removing);
        if (open) {
            // 0.77 s after the removal started, ITEM3 is between its old slot and the freed one,
            // so the open shift is slow. The closed case jumps straight to the end state.
            Run(0.75f);
            // Halfway through the slide.
            EXPECT_LT(panel.GetStripItem(u"CH1-ITEM3")->x, before[3] - 1.0f);
            EXPECT_GT(panel.GetStripItem(u"CH1-ITEM3")->x, before[2] + 1.0f);
        }
        RunUntilIdle();
        // The four remaining items sit exactly at the first four old positions.
        EXPECT_EQ(ItemXs(), (std::vector<float>{before[0], before[1], before[2], before[3]}));
        EXPECT_EQ(listener.Take(), std::vector<std::string>{"removed CH1-ITEM2"});
    }
}

TEST_F(InventoryPanelTest, RemovingFromAScrolledStripSlidesTheRowBackOneSlot)
{
    // Nine items at index 1. Removing one leaves eight, whose only index is 0, so the row slides
    // back to its index-0 position.
    SaveStrip(Keys(9), 1);
    InventoryPanel& panel = MakeStrip();
    panel.SetPinned(true);
    Run(0.4f);
    ASSERT_EQ(panel.GetScrollIndex(), 1);
    panel.RemoveItem(u"CH1-ITEM4");
    RunUntilIdle();
    EXPECT_EQ(panel.GetScrollIndex(), 0);
    EXPECT_NEAR(panel.GetItemRow()->x, 5308.0f, 0.01f);
    const std::vector<float> xs = ItemXs();
    for (size_t i = 0; i < xs.size(); ++i)
        EXPECT_NEAR(xs[i], InventoryPanel::kFirstSlotX + static_cast<float>(i) * InventoryPanel::kSlotPitch, 0.01f);
}

TEST_F(InventoryPanelTest, ItemsAreCutAtTheEdgesOfTheItemWindow)
{
    // With ten items, the ninth lies past the eight visible slots. It takes no pointer and hides
    // its count.
    SaveStrip(Keys(10));
    InventoryPanel& panel = MakeStrip();
    Run(0.01f);
    Item* ninth = panel.GetStripItem(u"CH1-ITEM8");
    EXPECT_FALSE(ninth->IsMouseEnabled());
    EXPECT_FALSE(ninth->GetCountText()->visible);
    EXPECT_TRUE(panel.GetStripItem(u"CH1-ITEM0")->IsMouseEnabled());
    // The first item half outside the left edge.
    panel.GetItemRow()->SetPos(panel.GetItemRow()->x + InventoryPanel::kWindowLeft - InventoryPanel::kFirstSlotX,
                               panel.GetItemRow()->y);
    Run(0.01f);
    Item* first = panel.GetStripItem(u"CH1-ITEM0");
    EXPECT_NEAR(first->x, 364.0f, 0.01f);
    EXPECT_FALSE(first->IsMouseEnabled());
    // Half the item lies outside, so about half its width is cut from the left, and it stops
    // taking the pointer.
    EXPECT_NEAR(first->cropU0, 0.5f, 0.05f);
}

TEST_F(InventoryPanelTest, TheStripOpensOnHoverClosesAfterLeavingAndStaysOpenWhenPinned)
{
    InventoryPanel& panel = MakeStrip();
    Run(0.1f);
    EXPECT_TRUE(panel.IsClosed());
    // y 720 is on the closed band. 0.35 s is enough to open it.
    PointAt(640.0f, 720.0f);
    Run(0.35f);
    EXPECT_TRUE(panel.IsOpen());
    // y 640 is above the closed band but still on the open one.
    PointAt(640.0f, 640.0f); // still on the open band
    Run(0.5f);
    EXPECT_TRUE(panel.IsOpen());
    PointAt(640.0f, 400.0f);
    // 0.15 s after leaving the band the strip is still open. By 0.6 s it has closed.
    Run(0.15f);
    EXPECT_TRUE(panel.IsOpen()) << "closes 0.2 s after the pointer left";
    Run(0.45f);
    EXPECT_TRUE(panel.IsClosed());

    // A window above the heads-up display keeps it shut.
    scene->SetGuiLayerCount(2);
    PointAt(640.0f, 760.0f);
    Run(0.4f);
    EXPECT_TRUE(panel.IsClosed());
    scene->SetGuiLayerCount(0);

    // The spider pins it, and the pin is kept.
    panel.GetSpider()->OnMouseDown(panel.GetSpider(), 0, 0, 0, 1);
    Run(0.25f);
    EXPECT_EQ(Zuvo::GetGlobalInt(u"INVENTORY_SPIDER", 0), 1);
    PointAt(640.0f, 100.0f);
    Run(2.0f);
    EXPECT_TRUE(panel.IsOpen());
    panel.GetSpider()->OnMouseDown(panel.GetSpider(), 0, 0, 0, 1);
    Run(0.3f);
    PointAt(640.0f, 100.0f);
    Run(0.6f);
    EXPECT_TRUE(panel.IsClosed());
}

TEST_F(InventoryPanelTest, TheCaptionStaysOnTheScreen)
{
    SaveStrip({u"CH1-GLASSES", u"CH1-KNIFE"});
    InventoryPanel& panel = MakeStrip();
    panel.ShowCaption(u"CH1-KNIFE");
    EXPECT_EQ(panel.GetCaption()->GetText(), u"Not txt CH1-KNIFE");
    panel.ShowCaption(u"CH1-GLASSES");
    EXPECT_EQ(panel.GetCaption()->GetText(), u"Glasses");
    const float half = panel.GetCaption()->GetDrawnWidth() / 2;
    ASSERT_GT(half, 0.0f);
    // The caption is placed 20 above the given y. Its x is clamped so the caption fits between 0
    // and 1024: 1020 becomes 1024 - half, and 2 becomes half.
    panel.PlaceCaption(1020.0f, 700.0f);
    EXPECT_FLOAT_EQ(panel.GetCaption()->x, 1024.0f - half);
    EXPECT_FLOAT_EQ(panel.GetCaption()->y, 680.0f);
    panel.PlaceCaption(2.0f, 700.0f);
    EXPECT_FLOAT_EQ(panel.GetCaption()->x, half);
    Run(0.01f);
    EXPECT_TRUE(panel.GetCaption()->visible);
    panel.HideCaption();
    Run(0.01f);
    EXPECT_FALSE(panel.GetCaption()->visible);
}

TEST_F(InventoryPanelTest, TheCaptionGoesWhenItsItemIsTakenIntoTheHand)
{
    // The pointer jumps from the taken item straight to where it is used, with no move over the item
    // in between, as a quick hand does.
    SaveStrip({u"CH1-GLASSES", u"CH1-KNIFE"});
    InventoryPanel& panel = MakeStrip();
    OpenStrip();
    const Item* glasses = panel.GetStripItem(u"CH1-GLASSES");
    // The pointer leaves the taken item in one jump, so no move over the item is there to hide the
    // caption.
    ClickAt(glasses->x, glasses->y);
    ASSERT_EQ(panel.GetHeldItem(), u"CH1-GLASSES");
    PointAt(640.0f, 200.0f);
    Run(0.5f);
    EXPECT_FALSE(panel.GetCaption()->visible) << "the taken item's caption must not stay behind";
}

// A saved-scroll case: item count, restored index and the index SaveState must write.
struct SavedScroll {
    int items;
    int index;
    int saved;
};

// A strip scrolled to its end (its last seven items and the free slot, index n - 7) or beyond is saved
// at its last full page; one scrolled short of the end keeps its place.
TEST_F(InventoryPanelTest, TheSavedScrollPositionKeepsTheLastPageFull)
{
    // Traced: with 12 items, index 6 or 5 saves 4 (12 - 8), and 4 stays 4. With 9 items, 2 saves
    // 1. With 15 items, 8 saves 7 and 7 stays 7. Indexes below n - 8 are kept, such as 2 of 12.
    for (const SavedScroll& c : {SavedScroll{12, 6, 4}, SavedScroll{12, 5, 4}, SavedScroll{12, 4, 4},
                                 SavedScroll{12, 2, 2}, SavedScroll{8, 0, 0}, SavedScroll{9, 2, 1},
                                 SavedScroll{9, 1, 1}, SavedScroll{15, 7, 7}, SavedScroll{15, 8, 7}}) {
        Zuvo::Profile::GetInstance()->Clear();
        NewScene();
        SaveStrip(Keys(c.items), c.index);
        InventoryPanel& panel = MakeStrip();
        // SaveState writes the scroll index to the profile at once.
        panel.SaveState();
        EXPECT_EQ(Zuvo::GetGlobalInt(u"INVENTORY_SCROLL_POS", -1), c.saved) << c.items << " items at " << c.index;
    }
}

// An item won just before the scene changes has not landed yet: the next scene's strip holds it and
// opens on the page the strip showed, wherever the item lies: a new one at the end, a further piece
// of the last one or of the first one.
TEST_F(InventoryPanelTest, AnItemWonJustBeforeASceneChangeLeavesTheStripOnItsPage)
{
    // Three cases: a new key that goes at the end, a further piece of the last saved item, and a
    // further piece of the first.
    for (const char16_t* key : {u"CH1-KNIFE", u"CH1-ITEM9", u"CH1-ITEM0"}) {
        Zuvo::Profile::GetInstance()->Clear();
        NewScene();
        SaveStrip(Keys(10), 1);
        // Only one step runs, so the item has not landed before the scene is replaced.
        MakeStrip().AddItem(key, 0, 0, 10, 10, true);
        Run(0.01f);
        NewScene();
        InventoryPanel& next = MakeStrip();
        EXPECT_EQ(next.GetScrollIndex(), 1) << Zuvo::NarrowString(key);
        const auto keys = next.GetItemKeys();
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << Zuvo::NarrowString(key);
    }
}

TEST_F(InventoryPanelTest, TheSavedStripIsTheStripAfterItsQueuedActionsAndSurvivesARestart)
{
    Zuvo::Profile& profile = *Zuvo::Profile::GetInstance();
    // Slot 0 needs a user so that Save and LoadUser have somewhere to write and read.
    ASSERT_TRUE(profile.CreateUser(0, u"Tester"));
    SaveStrip({u"CH1-GLASSES", u"CH1-KNIFE"});
    InventoryPanel& panel = MakeStrip();
    OpenStrip();
    // The knife is used and fading out, the coins are still in their pick-up window.
    ClickAt(panel.GetStripItem(u"CH1-KNIFE")->x, panel.GetStripItem(u"CH1-KNIFE")->y);
    // The knife is consumed while the coins are still in their window, so both actions are pending
    // when the profile is saved.
    panel.ConsumeHeldItem();
    panel.AddItem(u"CH2-COINS", 0, 0, 10, 10, false);
    Run(0.1f);
    ASSERT_EQ(panel.GetState(), InventoryPanel::Removing);
    ASSERT_FALSE(panel.HasItem(u"CH2-COINS"));
    ASSERT_TRUE(profile.Save());

    // The game ends here and starts again.
    NewScene();
    // Clearing the profile and loading the user back makes the next strip read only what was
    // saved.
    profile.Clear();
    ASSERT_TRUE(profile.LoadUser(0, false));
    InventoryPanel& next = MakeStrip();
    // The knife is gone and the coins follow the glasses, as they will once the pending actions
    // finish.
    EXPECT_EQ(next.GetItemKeys(), (std::vector<std::u16string>{u"CH1-GLASSES", u"CH2-COINS"}));
    EXPECT_EQ(next.GetItemCount(u"CH2-COINS"), 1);
    EXPECT_EQ(next.GetItemCount(u"CH1-GLASSES"), 1);
    // The restored strip starts open and closes on its own within 0.5 s.
    EXPECT_TRUE(next.IsOpen()) << "restored open";
    Run(0.5f);
    EXPECT_TRUE(next.IsClosed()) << "and closing by itself";
    // The used item's count stays behind, unread.
    EXPECT_EQ(Zuvo::GetGlobalInt(u"INVENTORY_ITEM_COUNTQQ_CH1-KNIFE", 0), 1);
}

TEST_F(InventoryPanelTest, TheItemInItsPickUpWindowIsKeptWhenSomethingElseSavesMeanwhile)
{
    SaveStrip({u"CH1-GLASSES"});
    InventoryPanel& panel = MakeStrip();
    panel.AddItem(u"CH2-COINS", 0, 0, 10, 10, false);
    Run(0.1f);
    ASSERT_EQ(panel.GetState(), InventoryPanel::Arriving);
    // A removal that saves while the coins are in their window must still list the coins.
    panel.RemoveItem(u"CH1-GLASSES");
    EXPECT_EQ(Zuvo::GetGlobalInt(u"INVENTORY_ITEMS_COUNT", 0), 1);
    EXPECT_EQ(Zuvo::GetGlobalString(u"INVENTORY_POS_0", u""), u"CH2-COINS");
}

TEST_F(InventoryPanelTest, MissingSavedPositionsAndCountsFallBackToTheirDefaults)
{
    // The count claims two items, but only one position is saved and no piece counts at all.
    Zuvo::SetGlobalInt(u"INVENTORY_ITEMS_COUNT", 2);
    Zuvo::SetGlobalString(u"INVENTORY_POS_0", u"CH1-GLASSES");
    InventoryPanel& panel = MakeStrip();
    // A missing position reads as "NOTHING", which shows the EMPTY picture.
    ASSERT_EQ(panel.GetItemKeys(), (std::vector<std::u16string>{u"CH1-GLASSES", u"NOTHING"}));
    EXPECT_EQ(panel.GetStripItem(u"NOTHING")->GetImageId(), u"IMAGE_EMPTY64");
    // A missing piece count reads as 0, so the item is not complete either.
    EXPECT_EQ(panel.GetItemCount(u"CH1-GLASSES"), 0);
    EXPECT_FALSE(panel.HasCompleteItem(u"CH1-GLASSES"));
    EXPECT_TRUE(panel.IsClosed());
}

TEST_F(InventoryPanelTest, ADisabledStripIgnoresThePointer)
{
    SaveStrip({u"CH1-GLASSES"});
    InventoryPanel& panel = MakeStrip();
    // While disabled, hovering the band does not open the strip. After Enable, the same hover
    // opens it.
    panel.Disable();
    PointAt(640.0f, 760.0f);
    Run(0.4f);
    EXPECT_TRUE(panel.IsClosed());
    panel.Enable();
    PointAt(640.0f, 760.0f);
    Run(0.4f);
    EXPECT_TRUE(panel.IsOpen());
}

} // namespace
