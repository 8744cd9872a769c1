// The mini-game frame: its state machine kept under "GAME_STATE" (a stored 3 comes back as 4), the
// hint button that is the game's skip button while the puzzle is played, the inventory out of play
// under the panel, and the rules dialog that takes all input until it is clicked away. (The count of
// games solved without a skip needs a player's shared record: the mini-game walkthrough checks it.)

#include "hud/hints/HintPanelBtn.h"
#include "hud/inventory/InventoryPanel.h"
#include "objects/TextML.h"
#include "resources/Profile.h"
#include "scene/MiniGameSceneBase.h"
#include "tests/scene/LocationFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Zuvo::MiniGameSceneBase;

class MiniGameSceneBaseTest : public scenetest::LocationFixture {
protected:
    MiniGameSceneBaseTest() { WriteScene("TEST-Lock", ""); }
    ~MiniGameSceneBaseTest() override { game.reset(); }

    MiniGameSceneBase& Enter(bool keepOpen)
    {
        game.reset();
        game = std::make_unique<MiniGameSceneBase>(app.get(), "TEST-Hall", keepOpen);
        game->SetSceneName("TEST-Lock");
        game->Load("TEST-Lock");
        game->FlushQueues();
        return *game;
    }
    int StoredState() const { return Zuvo::GetSceneInt(u"GAME_STATE", -1); }
    void GameFrames(int count)
    {
        for (int i = 0; i < count; ++i)
            game->UpdateF(1.0f);
    }
    bool Skipped() const { return Zuvo::GetSceneBool(u"Is_Skip_This_MG___ACHIEVE", false); }

    std::unique_ptr<MiniGameSceneBase> game;
};

TEST_F(MiniGameSceneBaseTest, AGameIsStartedAndSolved)
{
    MiniGameSceneBase& lock = Enter(false);
    EXPECT_EQ(lock.GetGameState(), MiniGameSceneBase::kNotStarted);
    ASSERT_NE(lock.GetHintButton(), nullptr);
    EXPECT_TRUE(lock.GetHintButton()->IsHintMode());
    EXPECT_TRUE(lock.GetInventory()->IsEnabled());

    lock.SetGameState(MiniGameSceneBase::kPlaying);
    EXPECT_EQ(StoredState(), 0);
    EXPECT_FALSE(lock.GetHintButton()->IsHintMode()) << "in play the button skips";
    EXPECT_FALSE(lock.GetInventory()->IsEnabled());
    EXPECT_EQ(lock.GetPanel()->GetImageId(), u"IMAGE_GAME_SCENE_HIDDEN_PANEL");

    lock.SetGameState(MiniGameSceneBase::kSolved);
    EXPECT_EQ(StoredState(), 1);
    EXPECT_FALSE(lock.GetHintButton()->IsChargingEnabled());
    EXPECT_FALSE(lock.GetHintButton()->IsMouseEnabled());
    EXPECT_FALSE(lock.GetInventory()->IsEnabled());

    // Entered again, the game is solved as it was.
    MiniGameSceneBase& again = Enter(false);
    EXPECT_EQ(again.GetGameState(), MiniGameSceneBase::kSolved);
}

TEST_F(MiniGameSceneBaseTest, TheSkipButtonSkipsAndAStoredThreeComesBackAsFour)
{
    MiniGameSceneBase& lock = Enter(true);
    lock.SetGameState(MiniGameSceneBase::kPlaying);
    Zuvo::HintPanelBtn* skip = lock.GetHintButton();
    ASSERT_FALSE(skip->IsHintMode());

    bool handled = true;
    float point[2] = {0.0f, 0.0f};
    EXPECT_TRUE(lock.OnHintButton(handled, point));
    EXPECT_FALSE(handled);
    EXPECT_EQ(lock.GetGameState(), MiniGameSceneBase::kSkippedOpen);
    EXPECT_EQ(StoredState(), 3);
    EXPECT_TRUE(Skipped());
    EXPECT_FALSE(skip->IsChargingEnabled());

    MiniGameSceneBase& again = Enter(true);
    EXPECT_EQ(again.GetGameState(), MiniGameSceneBase::kFinishedOpen);
    EXPECT_EQ(StoredState(), 4);
    EXPECT_TRUE(again.GetHintButton()->IsHintMode());
    EXPECT_TRUE(again.GetInventory()->IsEnabled());
}

TEST_F(MiniGameSceneBaseTest, ThePanelSlidesInOncePerVisit)
{
    MiniGameSceneBase& lock = Enter(false);
    lock.SetGameState(MiniGameSceneBase::kPlaying);
    GameFrames(40);
    EXPECT_FLOAT_EQ(lock.GetPanel()->y, 702.0f);
    lock.GetPanel()->SetPos(640.0f, 650.0f);
    lock.SetGameState(MiniGameSceneBase::kPlaying);
    GameFrames(40);
    EXPECT_FLOAT_EQ(lock.GetPanel()->y, 650.0f) << "a later state 0 leaves the panel where it is";
}

// Until the panel shows it, the rules button lies unseen over the middle of the inventory strip and of
// the way back along the bottom: it must not take the pointer there.
TEST_F(MiniGameSceneBaseTest, TheRulesButtonTakesThePointerOnlyWhileItIsShown)
{
    for (bool keepOpen : {false, true}) {
        SCOPED_TRACE(keepOpen ? "kept open" : "closed after the win");
        Zuvo::Profile::GetInstance()->Clear();
        MiniGameSceneBase& lock = Enter(keepOpen);
        MiniGameSceneBase::Button* info = lock.GetInfoButton();
        ASSERT_EQ(lock.GetGameState(), MiniGameSceneBase::kNotStarted);
        EXPECT_EQ(info->color.alpha, 0);
        EXPECT_FALSE(info->IsMouseEnabled());

        lock.SetGameState(MiniGameSceneBase::kPlaying);
        EXPECT_EQ(info->color.alpha, 255);
        EXPECT_TRUE(info->IsMouseEnabled());
    }
    MiniGameSceneBase& solved = Enter(true);
    solved.SetGameState(MiniGameSceneBase::kSolved);
    EXPECT_EQ(solved.GetInfoButton()->color.alpha, 255);
    EXPECT_TRUE(solved.GetInfoButton()->IsMouseEnabled()) << "a game kept open shows its rules after the win";
}

// The panel is drawn over the inner ends of the heads-up map and guide buttons: a press there reaches
// the panel, not a button the player cannot see, while the way back and the rules button on the panel
// still answer. Before the panel comes up the guide button takes its presses.
TEST_F(MiniGameSceneBaseTest, ThePanelTakesThePressesOnWhatItCovers)
{
    MiniGameSceneBase& lock = Enter(false);
    // All that a press reaches, topmost first. Objects take their screen boxes, which presses are
    // tested against, when they are drawn; the points are the heads-up layer's.
    const auto reached = [this, &lock](float x, float y) {
        Draw(lock);
        const Zuvo::FPoint at = lock.SceneToScreen(x, y, true);
        std::string names;
        for (const Zuvo::BaseGameObj* object : lock.ObjectsTakingPressAt(static_cast<int>(at.x), static_cast<int>(at.y)))
            names += (names.empty() ? "" : " ") + Zuvo::NarrowString(object->id);
        return names;
    };
    struct Press {
        float x, y;
        const char* panelUp;
    };
    // Where the panel lies over the map and the guide button, over the way back, over the rules button.
    const Press presses[] = {
        {340, 720, "MG_PANEL"},
        {920, 682, "MG_PANEL"},
        {600, 740, "CATHER_NONE"},
        {900, 740, "MG_INFO_BUTTON"},
    };
    EXPECT_EQ(reached(presses[1].x, presses[1].y), "GUIDE_BUTTON");

    lock.SetGameState(MiniGameSceneBase::kPlaying);
    GameFrames(40); // the panel slides in; these frames leave the queues to the flushes here
    lock.FlushQueues();
    GameFrames(1);
    lock.FlushQueues();
    for (const Press& press : presses)
        EXPECT_EQ(reached(press.x, press.y), press.panelUp) << "panel up, at " << press.x << ", " << press.y;
}

TEST_F(MiniGameSceneBaseTest, TheRulesDialogTakesAllInputUntilClickedAway)
{
    MiniGameSceneBase& lock = Enter(false);
    lock.GetRulesText()->SetText(u"Turn every wheel.");
    lock.SetGameState(MiniGameSceneBase::kPlaying);
    lock.FlushQueues();
    MiniGameSceneBase::Button* info = lock.GetInfoButton();
    info->OnMouseDown(info, info->x, info->y, 0, 1);
    EXPECT_EQ(lock.GetGuiLayerCount(), 1);
    MiniGameSceneBase::Dialog* dialog = nullptr;
    lock.FlushQueues();
    for (Zuvo::BaseGameObj* object : lock.GetGuiLayer(1))
        if (auto* found = dynamic_cast<MiniGameSceneBase::Dialog*>(object))
            dialog = found;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetText()->GetText(), u"Turn every wheel.");

    dialog->OnMouseDown(dialog, dialog->x, dialog->y, 0, 1);
    EXPECT_EQ(lock.GetGuiLayerCount(), 1);
    for (int i = 0; i < 31; ++i)
        lock.Update();
    EXPECT_EQ(lock.GetGuiLayerCount(), 0) << "the scene takes input again 0.3 s after the click";
}

} // namespace
