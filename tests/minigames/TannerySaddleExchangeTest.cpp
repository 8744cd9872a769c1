// The tannery's saddle exchange: the leather seat given for the saddle, the scene leaving a while
// later, and at once when entered again.

#include "minigames/CH3_TannerySaddle_MG.h"

#include "scene/MotionCatcherTeleport.h"
#include "tests/minigames/MiniGameFixture.h"

namespace tannery_saddle_exchange_test {

namespace {

using Zuvo::MiniGameSceneBase;
using Game = Zuvo::CH3_TannerySaddle_MG;
using scenetest::LeaveRecorder;

class TannerySaddleExchangeTest : public scenetest::MiniGameFixture<Game> {
protected:
    TannerySaddleExchangeTest() : MiniGameFixture(Game::kSceneKey, Game::kParentKey)
    {
        WriteGame({{"Picture", "CH3-Tannery-SaddleMG_background_f", 640.0f, 384.0f, 1280.0f, 768.0f, 31}});
    }
    bool InputHeld() const { return game->GetGuiLayerCount() != 0; }
};

TEST_F(TannerySaddleExchangeTest, TheSeatIsExchangedForTheSaddleAndTheSceneLeaves)
{
    Enter();
    const LeaveRecorder& leave = RecordLeaving();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kNotStarted);

    ClickAt(600.0f, 300.0f);
    EXPECT_EQ(Remark(), u"bb_there_is_an_item_missing_here");
    HoldItem(u"CH3-COVER");
    ClickAt(600.0f, 300.0f);
    EXPECT_EQ(Remark(), u"bb_you_must_try_something_else");
    EXPECT_EQ(HeldItem(), u"CH3-COVER");
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kNotStarted);
    game->GetInventory()->ReturnHeldItemNow();

    HoldItem(u"CH3-LEATHER-SEAT");
    ClickAt(600.0f, 300.0f);
    EXPECT_EQ(HeldItem(), u"NOTHING");
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kSolved);
    EXPECT_TRUE(InputHeld());
    ExpectLeavesAfter(leave, 140, 20);

    // The next scene's strip: the seat gone, the saddle in, the other item kept.
    Enter();
    EXPECT_FALSE(game->GetInventory()->HasItem(u"CH3-LEATHER-SEAT"));
    EXPECT_TRUE(game->GetInventory()->HasItem(u"CH3-SADDLE"));
    EXPECT_TRUE(game->GetInventory()->HasItem(u"CH3-COVER"));
}

TEST_F(TannerySaddleExchangeTest, AnExchangedSaddleSendsThePlayerStraightBack)
{
    Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kSolved);
    Enter();
    const LeaveRecorder& leave = RecordLeaving();
    EXPECT_TRUE(InputHeld());
    ExpectLeavesAfter(leave, 15, 10);
}

} // namespace

} // namespace tannery_saddle_exchange_test
