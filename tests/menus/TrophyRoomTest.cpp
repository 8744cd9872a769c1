// The trophy room: trophy looks by the shared record's counts, the tooltip's place and text, the
// lilies of both stories, and the slot that leaving gives back.

#include "app/ProfileVariables.h"
#include "app/UserAccounts.h"
#include "menus/AchievementsScene.h"
#include "menus/achievements/AchievementTable.h"
#include "objects/TextML.h"
#include "resources/Profile.h"
#include "objects/VertexAnimationManager.h"
#include "tests/menus/MenuTestSupport.h"

#include <array>
#include <functional>

namespace {

using Zuvo::AchievementsScene;

// Each test starts with no current user and then adds Ann. Every animation group is loaded so the
// room can find the curtains' animation.
class TrophyRoomTest : public menutest::MenuFixture {
protected:
    TrophyRoomTest()
    {
        Zuvo::CurrentUserIndex = -1;
        EXPECT_TRUE(Zuvo::AddUser(u"Ann"));
        animations.LoadAllGroups();
    }
    ~TrophyRoomTest() override { Zuvo::CurrentUserIndex = -1; }
    // Fails when any entry of Boxes() is left after a test. gtest evaluates the streamed front()
    // only when the check fails, so an empty list is never read.
    void TearDown() override { EXPECT_TRUE(Boxes().empty()) << Boxes().front(); }

    // Runs work with the given save slot selected; InSaveSlot reports whether it managed to.
    void InSlot(int slot, const std::function<void()>& work) { EXPECT_TRUE(Zuvo::InSaveSlot(slot, work)); }
    AchievementsScene* Open()
    {
        auto* room = Show(new AchievementsScene(&app));
        app.steps(5);
        return room;
    }
    // Finds a trophy by achievement id and threshold. On a miss it records a failure but still
    // returns the first trophy, so the test goes on without a null pointer.
    AchievementsScene::AchieveObj* Trophy(AchievementsScene* room, int id, int threshold)
    {
        for (auto* trophy : room->GetTrophies())
            if (trophy->GetAchievementId() == id && trophy->GetThreshold() == threshold)
                return trophy;
        ADD_FAILURE() << "no trophy " << id << "/" << threshold;
        return room->GetTrophies().front();
    }
    // Alpha of the three looks. At rest look 0 shows only when earned. On hover an unearned trophy
    // shows look 1 and an earned one look 2.
    static std::array<int, 3> Alphas(const AchievementsScene::AchieveObj* trophy)
    {
        return {trophy->GetLook(0)->color.alpha, trophy->GetLook(1)->color.alpha, trophy->GetLook(2)->color.alpha};
    }

    // The curtains' animation, as start-up registers it.
    Zuvo::VertexAnimationManager animations;
};

TEST_F(TrophyRoomTest, TrophiesShowByTheirCountsAndHoverLooks)
{
    // The counts are written into the shared record slot, which the room reads.
    InSlot(Zuvo::kSharedRecordSlot, [] {
        Zuvo::SetGlobalInt(Zuvo::AchievementCountKey(4), 4);
        Zuvo::SetGlobalInt(Zuvo::AchievementCountKey(7), 1);
    });
    AchievementsScene* room = Open();
    EXPECT_EQ(room->GetTrophies().size(), 27u);
    struct Case {
        int id, threshold;
        bool earned;
    } cases[] = {{4, 1, true}, {4, 3, true}, {4, 5, false}, {4, 10, false}, {7, 1, true}, {6, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + "/" + std::to_string(c.threshold));
        auto* trophy = Trophy(room, c.id, c.threshold);
        EXPECT_EQ(trophy->IsEarned(), c.earned);
        EXPECT_EQ(Alphas(trophy), (std::array<int, 3>{c.earned ? 255 : 0, 0, 0}));
        Hover(room, trophy);
        app.steps(30);
        EXPECT_EQ(Alphas(trophy), (std::array<int, 3>{0, c.earned ? 0 : 255, c.earned ? 255 : 0}));
        // Moving to (5, 5) leaves the trophy, which must return to its resting look.
        MoveTo(room, 5, 5, false);
        app.steps(30);
        EXPECT_EQ(Alphas(trophy), (std::array<int, 3>{c.earned ? 255 : 0, 0, 0}));
    }
}

TEST_F(TrophyRoomTest, TheTooltipStandsTowardsTheMiddleAndCountsTheLiliesOfBothStories)
{
    // Each story keeps its own lily_count in slot 0 or 1. The room adds them, 12 + 7 = 19, and
    // leaves the shared record slot current.
    InSlot(0, [] { Zuvo::SetGlobalInt(u"lily_count", 12); });
    InSlot(1, [] { Zuvo::SetGlobalInt(u"lily_count", 7); });
    AchievementsScene* room = Open();
    EXPECT_EQ(room->GetLilyTotal(), 19);
    EXPECT_EQ(Zuvo::Profile::GetInstance()->GetCurrentSlot(), Zuvo::kSharedRecordSlot);

    // The cube (lower right half): the tooltip to its left and above it.
    auto* cube = Trophy(room, 20, 1);
    Hover(room, cube);
    app.steps(40);
    // Over the cube the hint stands 50 to the left and 100 above it.
    EXPECT_FLOAT_EQ(room->GetHint()->x, cube->x - 50);
    EXPECT_FLOAT_EQ(room->GetHint()->y, cube->y - 100);
    const std::u16string text = room->GetHint()->GetText()->GetText();
    // The text must hold the lily total over 35.
    EXPECT_NE(text.find(u" 19 / 35"), std::u16string::npos) << std::string(text.begin(), text.end());
    EXPECT_EQ(room->GetHint()->color.alpha, 255);

    // The hat of the upper right: left and below; a statuette of the upper left: right and below.
    auto* statuette = Trophy(room, 6, 1);
    Hover(room, statuette);
    app.steps(40);
    // Over the statuette the hint moves to the other side: 50 to the right and 100 below.
    EXPECT_FLOAT_EQ(room->GetHint()->x, statuette->x + 50);
    EXPECT_FLOAT_EQ(room->GetHint()->y, statuette->y + 100);
    MoveTo(room, 5, 5, false);
    app.steps(40);
    // Once the pointer leaves, the hint fades to alpha 0.
    EXPECT_EQ(room->GetHint()->color.alpha, 0);
}

class TrophyRoomLeaveTest : public TrophyRoomTest, public ::testing::WithParamInterface<int> {};

TEST_P(TrophyRoomLeaveTest, LeavingGivesBackTheSlotThatWasCurrent)
{
    // A game slot selected before entering must be current again after the exit.
    ASSERT_TRUE(Zuvo::SelectSaveSlot(GetParam()));
    AchievementsScene* room = Open();
    Click(room, room->GetExitButton());
    app.steps(40);
    EXPECT_EQ(Zuvo::Profile::GetInstance()->GetCurrentSlot(), GetParam());
    EXPECT_EQ(app.screenMode, Zuvo::TolvarenApp::kModeMainMenu);
}

// Both game slots, 0 and 1, are run.
INSTANTIATE_TEST_SUITE_P(GameSlots, TrophyRoomLeaveTest, ::testing::Values(0, 1));

// The way out answers the release of any button, not only the left one.
class TrophyRoomExitButtonTest : public TrophyRoomTest, public ::testing::WithParamInterface<int> {};

TEST_P(TrophyRoomExitButtonTest, ReleasingAnyButtonOnTheExitLeavesForTheMainMenu)
{
    AchievementsScene* room = Open();
    // The third argument picks the mouse button whose release is sent.
    Click(room, room->GetExitButton(), GetParam());
    app.steps(40);
    EXPECT_EQ(app.screenMode, Zuvo::TolvarenApp::kModeMainMenu);
}

// Right and middle (the left one is every other test's click).
INSTANTIATE_TEST_SUITE_P(OtherButtons, TrophyRoomExitButtonTest, ::testing::Values(1, 2));

} // namespace
