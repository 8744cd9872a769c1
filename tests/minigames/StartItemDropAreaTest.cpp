// The start-item drop area over a mini-game that has not started: it keeps the pieces beneath it
// from the player, answers the hand's item, and on the start item starts the game and leaves.

#include "minigames/common/StartItemDropArea.h"

#include "hud/HardMode.h"
#include "scene/MotionCatcherTeleport.h"
#include "tests/minigames/MiniGameFixture.h"

namespace start_item_drop_area_test {

namespace {

using Zuvo::MiniGameSceneBase;

constexpr char kPiece[] = "TEST_piece_c";

class HeartGame : public MiniGameSceneBase {
public:
    class ApplyObj : public Zuvo::StartItemDropArea {
    public:
        explicit ApplyObj(HeartGame* game) : StartItemDropArea(game, u"CE-HEART", u"bb_there_is_an_item_missing_here") {}

    protected:
        void OnStartItem() override { StartGame("test/heart_in", 7); }
    };

    HeartGame(Zuvo::ZuvoAppBase* app, std::string parent) : MiniGameSceneBase(app, std::move(parent), false) {}
    void OnSceneLoaded() override
    {
        MiniGameSceneBase::OnSceneLoaded();
        if (GetGameState() == kNotStarted)
            dropArea = new ApplyObj(this);
    }
    void OnCatcherAction(const std::string& id, bool) override { pressed.push_back(id); }

    ApplyObj* dropArea = nullptr; // owned by the scene; kept for the test's eyes only
    std::vector<std::string> pressed;
};

class StartItemDropAreaTest : public scenetest::MiniGameFixture<HeartGame> {
protected:
    StartItemDropAreaTest() : MiniGameFixture("TEST-Dummy", "TEST-Tent")
    {
        WriteGame({{"CatcherClick", kPiece, 640.0f, 300.0f, 80.0f, 80.0f}});
    }
    ~StartItemDropAreaTest() override { Zuvo::SetHardMode(Zuvo::kCasualMode); }

    bool AreaInScene() const { return game->dropArea && !game->dropArea->removed; }
};

TEST_F(StartItemDropAreaTest, TheAreaCoversThePlayFieldBelowTheWayBack)
{
    Enter();
    ASSERT_TRUE(AreaInScene());
    const HeartGame::ApplyObj& area = *game->dropArea;
    EXPECT_FLOAT_EQ(area.x, 640.0f);
    EXPECT_FLOAT_EQ(area.y, 300.0f);
    EXPECT_FLOAT_EQ(area.width, 1280.0f);
    EXPECT_FLOAT_EQ(area.height, 645.0f);
    EXPECT_EQ(area.layer, 0);
    EXPECT_TRUE(area.hoverPriority);
    ASSERT_NE(game->GetBackCatcher(), nullptr);
    const Zuvo::BaseGameObj& back = *game->GetBackCatcher();
    EXPECT_LT(area.y + area.halfHeight, back.y - back.halfHeight) << "the way back stays usable";
    ClickAt(back.x, back.y - back.halfHeight + 2.0f);
    EXPECT_EQ(Remark(), u"") << "a click on the way back is not the area's";

    // A started or solved game makes none.
    for (int state : {MiniGameSceneBase::kPlaying, MiniGameSceneBase::kSolved}) {
        Zuvo::SetSceneInt(u"GAME_STATE", state);
        Enter();
        EXPECT_EQ(game->dropArea, nullptr) << state;
    }
}

TEST_F(StartItemDropAreaTest, ThePointerOverTheAreaShowsTheWorkCursor)
{
    Enter();
    MoveTo(300.0f, 200.0f);
    MoveTo(310.0f, 200.0f);
    EXPECT_EQ(game->GetCursorId(), u"ANIM_CURSOR_WORK");
    // Below the area lies the way back, which the game's unseen info button leaves to the back zone.
    MoveTo(640.0f, 700.0f);
    MoveTo(650.0f, 700.0f);
    EXPECT_EQ(game->GetCursorId(), u"ANIM_CURSOR_BACK");
}

TEST_F(StartItemDropAreaTest, OnlyASingleLeftPressIsAnsweredAndThePiecesBelowGetNone)
{
    Enter();
    HoldItem(u"CH1-KNIFE");
    ClickAt(640.0f, 300.0f, 0, 2);
    ClickAt(640.0f, 300.0f, 1, 1); // which also sends the knife back to the strip
    EXPECT_EQ(Remark(), u"");
    EXPECT_TRUE(game->pressed.empty());
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kNotStarted);

    HoldItem(u"CH1-KNIFE");
    ClickAt(640.0f, 300.0f);
    EXPECT_EQ(Remark(), u"bb_you_must_try_something_else");
    EXPECT_TRUE(game->pressed.empty()) << "the area takes the click from the piece";
    EXPECT_EQ(HeldItem(), u"CH1-KNIFE") << "a wrong item stays in the hand";
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kNotStarted);
    EXPECT_TRUE(AreaInScene());
}

TEST_F(StartItemDropAreaTest, AnEmptyHandHearsTheGamesTextInCasualModeAndAGenericOneOtherwise)
{
    Enter();
    ClickAt(300.0f, 200.0f);
    EXPECT_EQ(Remark(), u"bb_there_is_an_item_missing_here");

    Zuvo::SetHardMode(Zuvo::kAdvancedMode);
    Enter();
    ClickAt(300.0f, 200.0f);
    const std::u16string generic = Remark();
    EXPECT_TRUE(generic == u"NO_CASUAL_WRONG_ITEM2" || generic == u"CLICK_HINT_WRONG_ITEM3" ||
                generic == u"NO_CASUAL_WRONG_ITEM4")
        << Zuvo::NarrowString(generic);
    EXPECT_TRUE(AreaInScene());
}

TEST_F(StartItemDropAreaTest, TheStartItemStartsTheGameAndTheAreaLeavesThePiecesToThePlayer)
{
    Enter();
    HoldItem(u"CE-HEART");
    ClickAt(300.0f, 200.0f);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(HeldItem(), u"NOTHING");
    for (int i = 0; i < 400 && !game->GetInventory()->IsIdle(); ++i)
        Tick(1);
    EXPECT_EQ(game->GetInventory()->GetItemCount(u"CE-HEART"), 0) << "the item is used up";
    game->dropArea = nullptr; // deleted by the scene

    ClickAt(640.0f, 300.0f);
    EXPECT_EQ(game->pressed, (std::vector<std::string>{kPiece}));

    // Entered again, the game goes on without an area.
    Enter();
    EXPECT_EQ(game->dropArea, nullptr);
}

} // namespace

} // namespace start_item_drop_area_test
