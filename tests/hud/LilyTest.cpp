// Lily collectibles: the state machine with its companions found by id, the windows of the first
// lily, the counter, and the count over the two story save slots kept as real files.

#include "app/TextTools.h"
#include "app/UserAccounts.h"
#include "hud/lilies/Lily.h"
#include "hud/lilies/LilyCongratulationCounter.h"
#include "hud/lilies/LilyCongratulationWindow.h"
#include "hud/lilies/LilyCounterTutorial.h"
#include "hud/lilies/LilyPath.h"
#include "hud/lilies/LilyX.h"
#include "menus/achievements/AchievementTable.h"
#include "objects/Text.h"
#include "scene/MotionCatcher.h"
#include "scene/XmlScene.h"
#include "tests/hud/HudFixture.h"
#include "tests/support/UserFolderSandbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

using Zuvo::BaseGameObj;
using Zuvo::Lily;
using Zuvo::Profile;

// A described scene that builds the collectibles and click zones the way the game scene's loader
// does, without the rest of a game scene.
class LilyScene : public Zuvo::XmlScene {
public:
    using XmlScene::XmlScene;
    // Maps a described type to an object. Only Lily receives its id; CatcherClick becomes a
    // click-zone MotionCatcher that returns early through PlaceCatcher. Any other type gets
    // nullptr here.
    BaseGameObj* CreateObject(const std::string& id, const Zuvo::ObjectDescription& d) override
    {
        Zuvo::AnimSprite* picture = nullptr;
        if (d.type == "Lily")
            picture = new Lily(this, id);
        else if (d.type == "LilyX")
            picture = new Zuvo::LilyX(this);
        else if (d.type == "LilyPath")
            picture = new Zuvo::LilyPath(this);
        else if (d.type == "CatcherClick")
            return PlaceCatcher(new Zuvo::MotionCatcher(this, u"", nullptr, id, Zuvo::MotionCatcher::kClickZone,
                                                        0.0f, false), d);
        // The three picture types share one placement step, with layer, position and size taken
        // from the description.
        if (picture)
            picture->Place(d.layer, d.x, d.y, d.width, d.height);
        return picture;
    }

private:
    // The catcher is placed apart from the pictures, since it is not held in the AnimSprite
    // pointer.
    static BaseGameObj* PlaceCatcher(Zuvo::MotionCatcher* catcher, const Zuvo::ObjectDescription& d)
    {
        catcher->Place(d.layer, d.x, d.y, d.width, d.height);
        return catcher;
    }
};

class LilyTest : public hudtest::HudFixture {
protected:
    // Drops the lily scene before the base fixture is destroyed, since the scene was built on its
    // app.
    ~LilyTest() override { lilyScene.reset(); }

    // Loads (or reloads, as a scene change does) the scene "Lilies" with these elements.
    void LoadScene(const std::string& elements)
    {
        // The old scene is dropped before the new one is written and loaded. Globals are kept,
        // which is how a second load acts as the next visit.
        lilyScene.reset();
        WriteScene("Lilies", elements);
        lilyScene = std::make_unique<LilyScene>(app.get());
        lilyScene->SetGameReferenceSpace(true);
        lilyScene->Load("Lilies");
        lilyScene->FlushQueues();
    }
    template <class T>
    T* Find(const std::string& id) const
    {
        return dynamic_cast<T*>(lilyScene->FindObject(id));
    }
    // Game time on the lily scene in 10 ms steps.
    void RunLilies(float seconds)
    {
        // 100 updates per second of game time, each with UpdateF(1.0f). lround turns 0.31 into 31
        // steps even if the product lands just below a whole number.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 100.0f)); ++i) {
            lilyScene->Update();
            lilyScene->UpdateF(1.0f);
        }
    }
    template <class T>
    std::vector<T*> All() const
    {
        std::vector<T*> found;
        // Index 0 stands for the scene objects and 1 to kGuiLayerCount, inclusive, for the GUI
        // layers. Objects flagged removed but not yet flushed are skipped.
        for (int gui = 0; gui <= Zuvo::ZuvoScene::kGuiLayerCount; ++gui) {
            const auto& list = gui == 0 ? lilyScene->GetSceneObjects() : lilyScene->GetGuiLayer(gui);
            for (BaseGameObj* object : list)
                if (auto* typed = dynamic_cast<T*>(object); typed && !object->removed)
                    found.push_back(typed);
        }
        return found;
    }
    static std::u16string CounterText(const Zuvo::LilyCongratulationCounter& counter)
    {
        // Returns the first Text child's text. The placeholder makes a missing text show up
        // plainly in a failed comparison.
        for (BaseGameObj* child : counter.children)
            if (auto* text = dynamic_cast<Zuvo::Text*>(child))
                return text->GetText();
        return u"(no text)";
    }
    // A left (button 0) single click at (0, 0) on the given object.
    static void LeftClick(Lily& lily, BaseGameObj* on) { lily.OnMouseDown(on, 0.0f, 0.0f, 0, 1); }

    std::unique_ptr<LilyScene> lilyScene;
};

// One lily with no companions.
constexpr char kBareLily[] = R"(<Lily id="L1_lily_f" image="IMAGE_SHEET" pos="300 300" size="40 40"/>
)";
// A lily that finds its companions by id: for "L2_f" they are L2_x, L2_p, L2_lc and L2_lpc. The
// base id drops "_f", so "L1_lily_f" gives "L1_lily".
constexpr char kCoveredLily[] = R"(<Lily id="L2_f" image="IMAGE_SHEET" pos="500 300" size="40 40"/>
<LilyX id="L2_x" image="IMAGE_SHEET" pos="500 300" size="40 40"/>
<LilyPath id="L2_p" image="IMAGE_SHEET" pos="500 300" size="80 80"/>
<CatcherClick id="L2_lc" pos="500 300" size="60 60"/>
<CatcherClick id="L2_lpc" pos="500 300" size="90 90"/>
)";

TEST_F(LilyTest, ALilyWithoutCompanionsIsTakenWithOneClick)
{
    LoadScene(kBareLily);
    Lily* lily = Find<Lily>("L1_lily_f");
    ASSERT_NE(lily, nullptr);
    EXPECT_EQ(lily->GetBaseId(), "L1_lily");
    EXPECT_EQ(lily->GetState(), Lily::kUncovered);
    EXPECT_TRUE(lily->IsStateChanged());
    EXPECT_TRUE(lily->IsMouseEnabled());
    // The state is stored under the full id plus "lily".
    EXPECT_EQ(Zuvo::GetGlobalInt(u"L1_lily_flily", -1), Lily::kUncovered);

    // A right press and a double click are both ignored.
    lily->OnMouseDown(lily, 0.0f, 0.0f, 1, 1);
    lily->OnMouseDown(lily, 0.0f, 0.0f, 0, 2);
    EXPECT_EQ(lily->GetState(), Lily::kUncovered) << "only a left single click counts";

    LeftClick(*lily, lily);
    EXPECT_EQ(lily->GetState(), Lily::kCollected);
    EXPECT_FALSE(lily->IsMouseEnabled());
    // Collecting adds one to lily_count.
    EXPECT_EQ(Zuvo::GetGlobalInt(u"lily_count", 0), 1);
    // 31 steps take it past the 0.3 s fade.
    RunLilies(0.31f);
    EXPECT_EQ(lily->color.alpha, 0) << "it fades out over 0.3 s";
}

TEST_F(LilyTest, APathKeepsItsLilyCoveredUntilItIsClickedAway)
{
    LoadScene(kCoveredLily);
    Lily* lily = Find<Lily>("L2_f");
    auto* sign = Find<Zuvo::LilyX>("L2_x");
    auto* path = Find<Zuvo::LilyPath>("L2_p");
    auto* lilyZone = Find<Zuvo::MotionCatcher>("L2_lc");
    auto* pathZone = Find<Zuvo::MotionCatcher>("L2_lpc");
    ASSERT_TRUE(lily && sign && path && lilyZone && pathZone);
    EXPECT_EQ(lily->GetLilyX(), sign);
    EXPECT_EQ(lily->GetPath(), path);
    EXPECT_EQ(lily->GetLilyCatcher(), lilyZone);
    EXPECT_EQ(lily->GetPathCatcher(), pathZone);

    // Covered: only the path's zone answers, for the lily; the sign shows faintly without glow.
    EXPECT_EQ(lily->GetState(), Lily::kCovered);
    EXPECT_FALSE(lily->IsStateChanged()) << "a covered lily writes nothing until clicked";
    EXPECT_FALSE(lily->IsMouseEnabled());
    EXPECT_FALSE(lilyZone->IsMouseEnabled());
    EXPECT_TRUE(pathZone->IsMouseEnabled());
    // Both zones report to the lily, which tells them apart by the object that was clicked.
    EXPECT_EQ(pathZone->mouseListener, lily);
    EXPECT_EQ(lilyZone->mouseListener, lily);
    EXPECT_TRUE(lilyZone->IsDisabled()) << "only a click zone for the lily";
    // While covered, the sign stands at alpha 160.
    EXPECT_EQ(sign->color.alpha, 160);
    EXPECT_FALSE(sign->glow);

    // A click on the path's zone uncovers the lily; from then on only the lily's zone takes
    // clicks.
    LeftClick(*lily, pathZone);
    EXPECT_EQ(lily->GetState(), Lily::kUncovered);
    EXPECT_TRUE(lilyZone->IsMouseEnabled()) << "the lily's zone takes its clicks";
    EXPECT_FALSE(lily->IsMouseEnabled());
    EXPECT_FALSE(pathZone->IsMouseEnabled());
    EXPECT_FALSE(path->IsMouseEnabled());
    // The path is still fading at 0.15 s and fully gone by 0.31 s, together with the sign.
    RunLilies(0.15f);
    EXPECT_GT(path->color.alpha, 0);
    RunLilies(0.16f);
    EXPECT_EQ(path->color.alpha, 0);
    EXPECT_EQ(sign->color.alpha, 0);

    // A click on the lily's zone collects it and switches that zone off.
    LeftClick(*lily, lilyZone);
    EXPECT_EQ(lily->GetState(), Lily::kCollected);
    EXPECT_FALSE(lilyZone->IsMouseEnabled());

    // The next visit shows it gone at once.
    LoadScene(kCoveredLily);
    lily = Find<Lily>("L2_f");
    // The collected state is read back on load, so the lily and path start invisible and every
    // zone off.
    EXPECT_EQ(lily->color.alpha, 0);
    EXPECT_FALSE(lily->IsMouseEnabled());
    EXPECT_FALSE(Find<Zuvo::MotionCatcher>("L2_lc")->IsMouseEnabled());
    EXPECT_FALSE(Find<Zuvo::MotionCatcher>("L2_lpc")->IsMouseEnabled());
    EXPECT_EQ(Find<Zuvo::LilyPath>("L2_p")->color.alpha, 0);
}

TEST_F(LilyTest, WithoutClickZonesThePathAndTheLilyTakeTheirOwnClicks)
{
    // No CatcherClick elements here; the lily's catcher id belongs to a plain picture.
    LoadScene(R"(<Lily id="L3_f" image="IMAGE_SHEET" pos="500 300" size="40 40"/>
                 <LilyPath id="L3_p" image="IMAGE_SHEET" pos="500 300" size="80 80"/>
                 <P id="L3_lc" image="IMAGE_SHEET" pos="10 10" size="5 5"/>)");
    Lily* lily = Find<Lily>("L3_f");
    auto* path = Find<Zuvo::LilyPath>("L3_p");
    EXPECT_EQ(lily->GetLilyCatcher(), nullptr) << "a picture under a zone's id is no zone";
    EXPECT_TRUE(path->IsMouseEnabled());
    EXPECT_EQ(path->mouseListener, lily);
    EXPECT_FALSE(lily->IsMouseEnabled());
    // With no zones, the path forwards its click to the lily, and the lily then takes its own
    // clicks.
    LeftClick(*lily, path);
    EXPECT_TRUE(lily->IsMouseEnabled());
    EXPECT_EQ(lily->mouseListener, lily);
}

TEST_F(LilyTest, TheSignsGlowFollowsItsSource)
{
    // A sign on its own gets a hidden glow source and glows from the start.
    LoadScene(R"(<LilyX id="L4_x" image="IMAGE_SHEET" pos="500 300" size="40 40"/>)");
    auto* sign = Find<Zuvo::LilyX>("L4_x");
    ASSERT_NE(sign->GetGlowSource(), nullptr);
    EXPECT_TRUE(sign->glow);
    EXPECT_FALSE(sign->GetGlowSource()->visible);
    sign->GetGlowSource()->SetAlpha(77);
    // One 10 ms step copies the source's alpha into glowAlpha.
    RunLilies(0.01f);
    EXPECT_EQ(sign->glowAlpha, 77);
}

// The first lily's window and its explanation: clicks count only after 0.5 s, and only left single
// clicks; the counter of the first lily waits for the explanation to close.
TEST_F(LilyTest, TheFirstLilysWindowsTakeTheirTurns)
{
    LoadScene(kBareLily);
    // The profile is fresh, so this is the first lily: a window opens and no counter appears yet.
    LeftClick(*Find<Lily>("L1_lily_f"), Find<Lily>("L1_lily_f"));
    lilyScene->FlushQueues();
    const auto windows = All<Zuvo::LilyCongratulationWindow>();
    ASSERT_EQ(windows.size(), 1u);
    Zuvo::LilyCongratulationWindow* window = windows.front();
    EXPECT_TRUE(All<Zuvo::LilyCongratulationCounter>().empty());
    // The window takes two GUI layers. Its blocker has hover priority but only listens to the
    // window from 0.5 s on.
    EXPECT_EQ(lilyScene->GetGuiLayerCount(), 2);
    EXPECT_TRUE(window->GetBlocker()->hoverPriority);
    EXPECT_NE(window->GetBlocker()->mouseListener, window) << "not clickable yet";
    RunLilies(0.5f);
    EXPECT_EQ(window->GetBlocker()->mouseListener, window);

    // A right press and a double click on the blocker leave the window up.
    window->OnMouseDown(window->GetBlocker(), 0, 0, 1, 1);
    window->OnMouseDown(window->GetBlocker(), 0, 0, 0, 2);
    lilyScene->FlushQueues();
    EXPECT_TRUE(All<Zuvo::LilyCounterTutorial>().empty());
    // A left single click opens the explanation and a counter showing 1/35.
    window->OnMouseDown(window->GetBlocker(), 0, 0, 0, 1);
    lilyScene->FlushQueues();
    const auto tutorials = All<Zuvo::LilyCounterTutorial>();
    const auto counters = All<Zuvo::LilyCongratulationCounter>();
    ASSERT_EQ(tutorials.size(), 1u);
    ASSERT_EQ(counters.size(), 1u);
    Zuvo::LilyCongratulationCounter* counter = counters.front();
    // The first lily's counter does not hide itself; it stays at y 59 for 5 s while the
    // explanation is open.
    EXPECT_FALSE(counter->HidesItself());
    EXPECT_EQ(CounterText(*counter), u"1/35");
    RunLilies(0.31f);
    EXPECT_TRUE(All<Zuvo::LilyCongratulationWindow>().empty()) << "the window leaves after its fade";

    RunLilies(5.0f);
    EXPECT_FLOAT_EQ(counter->y, 59.0f) << "the first counter stays while its explanation is open";
    Zuvo::LilyCounterTutorial* tutorial = tutorials.front();
    // Closing the explanation clears every GUI layer within 0.41 s, and the counter leaves with
    // it.
    tutorial->OnMouseDown(tutorial->GetBlocker(), 0, 0, 0, 1);
    RunLilies(0.41f);
    EXPECT_EQ(lilyScene->GetGuiLayerCount(), 0);
    lilyScene->FlushQueues();
    EXPECT_TRUE(All<Zuvo::LilyCounterTutorial>().empty());
    EXPECT_TRUE(All<Zuvo::LilyCongratulationCounter>().empty()) << "the counter slid away with it";
}

TEST_F(LilyTest, ALaterCounterSlidesInStaysAndLeavesByItself)
{
    // Built directly with count 7, and the true argument makes it hide itself. It starts off
    // screen at y −118 and reaches 59 within 0.41 s.
    auto* counter = new Zuvo::LilyCongratulationCounter(scene.get(), 7, true);
    scene->FlushQueues();
    EXPECT_EQ(CounterText(*counter), u"7/35");
    EXPECT_FLOAT_EQ(counter->y, -118.0f);
    Run(0.41f);
    EXPECT_NEAR(counter->y, 59.0f, 0.01f);
    counter->Hide();
    // At 4.31 s in it still stands at 59; at 4.51 s it is rising, and 0.4 s later it is out of the
    // scene list.
    Run(3.9f);
    EXPECT_NEAR(counter->y, 59.0f, 0.01f) << "a counter that leaves by itself ignores Hide";
    Run(0.2f);
    EXPECT_LT(counter->y, 59.0f) << "on its way up after 4 s";
    EXPECT_FALSE(counter->removed);
    Run(0.4f);
    const auto& objects = scene->GetSceneObjects();
    EXPECT_EQ(std::find(objects.begin(), objects.end(), counter), objects.end()) << "gone from the scene";
}

// The count over both story slots, kept as real files in a per-user folder of the test's own.
class LilySlotTest : public LilyTest {
protected:
    LilySlotTest()
    {
        // The user is created inside the sandboxed folder, so profile saves go to real files
        // there.
        EXPECT_TRUE(profile.CreateUser(0, u"Tester"));
    }
    // Writes the slot's count to its file and leaves the slot current.
    void StoreCount(int slot, int count)
    {
        ASSERT_TRUE(Zuvo::SelectSaveSlot(slot));
        Zuvo::SetGlobalInt(u"lily_count", count);
        ASSERT_TRUE(profile.Save());
    }
    // Reads a slot's file without switching to that slot. It gives −1 when the file can't be read
    // and 0 when the key is missing; slot 2 holds the achievement record.
    int StoredInt(int slot, const std::u16string& key)
    {
        Profile::Values values;
        if (!profile.ReadSlotValues(slot, values))
            return -1;
        const auto found = values.integers.find(key);
        return found == values.integers.end() ? 0 : found->second;
    }
    void CollectTheLily()
    {
        LoadScene(kBareLily);
        Lily* lily = Find<Lily>("L1_lily_f");
        LeftClick(*lily, lily);
        lilyScene->FlushQueues();
    }

    testsupport::UserFolderSandbox sandbox;
    Profile& profile = *Profile::GetInstance();
};

TEST_F(LilySlotTest, TheCountAddsBothStorySlots)
{
    struct Case {
        const char* what;
        int mainCount;
        int bonusCount;
        int playedSlot;
        // 0: the first lily's window; otherwise the counter's total.
        int shownTotal;
    };
    // In "a lily of the bonus chapter" the main slot has 10 and the bonus slot 6. Playing slot 1
    // raises 6 to 7, and the counter shows 10 + 7 = 17. In "the very first lily" both are 0, so
    // the window shows instead of a counter. Going from 30 + 4 to 35 reaches kLilyTotal, which
    // gives the award.
    const Case cases[] = {
        {"the very first lily", 0, 0, 0, 0},
        {"a later lily of the main game", 4, 0, 0, 5},
        {"the first lily of the bonus chapter after the main game's", 3, 0, 1, 4},
        {"a lily of the bonus chapter", 10, 6, 1, 17},
        {"the last lily, found in the main game", 30, 4, 0, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The bonus slot is stored first and the main slot last, so slot 0 is current before the
        // played slot is chosen.
        StoreCount(1, c.bonusCount);
        StoreCount(0, c.mainCount);
        ASSERT_TRUE(Zuvo::SelectSaveSlot(c.playedSlot));
        Zuvo::SetGlobalInt(u"L1_lily_flilychanged", 0);
        // Read before collecting, so the award can be counted as a difference; max(0, …) evens out
        // a file that can't be read.
        const int achievementBefore = StoredInt(2, Zuvo::AchievementCountKey(Lily::kLilyAchievement));
        CollectTheLily();

        EXPECT_EQ(profile.GetCurrentSlot(), c.playedSlot);
        const int playedBefore = c.playedSlot == 0 ? c.mainCount : c.bonusCount;
        EXPECT_EQ(Zuvo::GetGlobalInt(u"lily_count", 0), playedBefore + 1);
        // The state and the count reach the played slot's file together.
        EXPECT_EQ(StoredInt(c.playedSlot, u"lily_count"), playedBefore + 1);
        EXPECT_EQ(StoredInt(c.playedSlot, u"L1_lily_flily"), Lily::kCollected);
        EXPECT_EQ(StoredInt(1 - c.playedSlot, u"lily_count"), c.playedSlot == 0 ? c.bonusCount : c.mainCount)
            << "the other slot is only read";

        const auto counters = All<Zuvo::LilyCongratulationCounter>();
        if (c.shownTotal == 0) {
            EXPECT_EQ(All<Zuvo::LilyCongratulationWindow>().size(), 1u);
            EXPECT_TRUE(counters.empty());
        } else {
            EXPECT_TRUE(All<Zuvo::LilyCongratulationWindow>().empty());
            ASSERT_EQ(counters.size(), 1u);
            EXPECT_TRUE(counters.front()->HidesItself());
            EXPECT_EQ(Zuvo::NarrowString(CounterText(*counters.front())), std::to_string(c.shownTotal) + "/35");
        }
        // The award comes only when the shown total equals kLilyTotal.
        const int awards = c.shownTotal == Lily::kLilyTotal ? 1 : 0;
        EXPECT_EQ(std::max(0, StoredInt(2, Zuvo::AchievementCountKey(Lily::kLilyAchievement))),
                  std::max(0, achievementBefore) + awards);
        EXPECT_EQ(profile.GetCurrentSlot(), c.playedSlot) << "the award's record keeps the slot too";
        // Dropped so that the next case's load starts from a fresh scene.
        lilyScene.reset();
    }
}

// A save that fails while the lily is collected costs that save, never the slot the player is in.
TEST_F(LilySlotTest, AFailingSaveLeavesThePlayerInTheirSlot)
{
    StoreCount(0, 5);
    StoreCount(1, 2);
    // Set while slot 1 is current, after the last StoreCount, so it marks the bonus slot's state
    // in play.
    Zuvo::SetGlobalInt(u"bonus_progress", 42);
    // A folder where the bonus slot's file goes: every save of it fails.
    std::filesystem::remove(sandbox.path("users/User_0_Slot_1.xml"));
    std::filesystem::create_directories(sandbox.path("users/User_0_Slot_1.xml/blocked"));

    CollectTheLily();
    EXPECT_EQ(profile.GetCurrentSlot(), 1);
    EXPECT_EQ(Zuvo::GetGlobalInt(u"bonus_progress", 0), 42) << "the bonus chapter's state is still in play";
    // The bonus count 2 becomes 3 in memory, and the counter shows 5 + 3 = 8 although the save
    // failed.
    EXPECT_EQ(Zuvo::GetGlobalInt(u"lily_count", 0), 3);
    EXPECT_EQ(Zuvo::GetGlobalInt(u"L1_lily_flily", 0), Lily::kCollected);
    EXPECT_EQ(StoredInt(0, u"lily_count"), 5) << "the main game's file is untouched";
    const auto counters = All<Zuvo::LilyCongratulationCounter>();
    ASSERT_EQ(counters.size(), 1u);
    EXPECT_EQ(CounterText(*counters.front()), u"8/35");

    // Once the file can be written again, the next save carries the lily.
    std::filesystem::remove_all(sandbox.path("users/User_0_Slot_1.xml"));
    // With the directory gone, saving succeeds and writes the 3.
    ASSERT_TRUE(profile.Save());
    EXPECT_EQ(StoredInt(1, u"lily_count"), 3);
}

TEST_F(LilySlotTest, ADamagedOtherSlotCountsFromItsBackup)
{
    StoreCount(1, 7);
    StoreCount(0, 1); // the switch saves the bonus slot again: its backup now holds 7 as well
    {
        // Truncated and left with the Profile element unclosed; the counter then matches the
        // backup's value, not the 30 written here.
        std::ofstream damaged(sandbox.path("users/User_0_Slot_1.xml"), std::ios::trunc);
        damaged << "<Profile><Integer id=\"lily_count\" value=\"30\"/>";
    }
    CollectTheLily();
    const auto counters = All<Zuvo::LilyCongratulationCounter>();
    ASSERT_EQ(counters.size(), 1u);
    EXPECT_EQ(CounterText(*counters.front()), u"9/35") << "1 + this one + the backup's 7, not the damaged 30";
}

} // namespace
