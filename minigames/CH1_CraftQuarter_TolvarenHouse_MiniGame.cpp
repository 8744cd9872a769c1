/*
 * Runs the scene's letter-board stage and the hand-over to the flask stage. An ApplyObj drop area
 * takes the three letter tiles from the inventory and records each one in a scene flag. Once all
 * three flags are set, it puts the game into the playing state. The scene builds the letter Board
 * and then either restores its cells or saves them, depending on the game state. When the board
 * reports a solve, a chain of the scene's own timers locks input, saves that stage one is over,
 * starts the smoke, swaps the board for the flask stage and reopens input. On reload, the saved
 * flags choose between the board, the flask stage and the solved ending.
 */
#include "minigames/CH1_CraftQuarter_TolvarenHouse_MiniGame.h"
#include "minigames/CH1_CraftQuarter_TolvarenHouse_MiniGameFlasks.h"
#include "minigames/CH1_CraftQuarter_TolvarenHouse_MiniGameKeys.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/hints/HintPanelBtn.h"
#include "hud/inventory/InventoryPanel.h"
#include "objects/MagicParticleEffect_ext.h"
#include "objects/TextML.h"
#include "minigames/common/BackCatcherPress.h"

namespace Zuvo {
namespace {

using HouseGame = CH1_CraftQuarter_TolvarenHouse_MiniGame;

constexpr char kLetterSound[] = "ch1_craft_quarter/insert_metal_detail";

// The pictures of the layout that the game's own objects stand for.
std::vector<std::string> LayoutPictures()
{
    using namespace crafthouse;
    std::vector<std::string> ids;
    for (const char* lever : kLeverPictures)
        ids.push_back(crafthouse::ElementId(lever));
    // Seven letters in two colours and two looks give 28 sequence picture ids, besides the lever
    // pictures.
    for (const char* letter : {"A", "C", "E", "H", "I", "L", "M"})
        for (const char* colour : {"BLUE", "RED"})
            for (const char* look : {"F", "S"})
                ids.push_back(crafthouse::ElementId(letter) + "_" + colour + "_SEQ_" + look);
    return ids;
}

} // namespace

// ---- The letters given ----

CH1_CraftQuarter_TolvarenHouse_MiniGame::ApplyObj::ApplyObj(HouseGame* game)
    : StartItemDropArea(game, crafthouse::kLetterM, u"bb_there_is_an_item_missing_here"), game_(game)
{
}

bool HouseGame::ApplyObj::IsStartItem(const std::u16string& held) const
{
    using namespace crafthouse;
    // Any of the three tiles is accepted, so they can arrive in any order.
    return held == kLetterM || held == kLetterL || held == kLetterE;
}

void HouseGame::ApplyObj::OnStartItem()
{
    using namespace crafthouse;
    const std::u16string held = game_->GetInventory()->GetHeldItem();
    Board* board = game_->GetBoard();
    // The held item is read before ConsumeHeldItem runs at the end. Any held item other than M or
    // L takes the E branch.
    if (held == kLetterM) {
        SetSceneBool(kLetterMGiven, true);
        game_->CompleteHint(kLetterMObjective);
        board->ShowLetterM();
    } else if (held == kLetterL) {
        SetSceneBool(kLetterLGiven, true);
        game_->CompleteHint(kLetterLObjective);
        board->ShowLetterL();
    } else {
        SetSceneBool(kLetterEGiven, true);
        game_->CompleteHint(kLetterEObjective);
        board->ShowLetterE();
    }
    game_->GetInventory()->ConsumeHeldItem();
    PlaySfx(kLetterSound);
}

void HouseGame::ApplyObj::OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount)
{
    using namespace crafthouse;
    // Only single left clicks reach the base handling and the check of the three flags.
    if (button != 0 || clickCount != 1)
        return;
    StartItemDropArea::OnMouseDown(object, x, y, button, clickCount);
    if (!GetSceneBool(kLetterMGiven, false) || !GetSceneBool(kLetterLGiven, false) ||
        !GetSceneBool(kLetterEGiven, false))
        return;
    // With all three tiles in, the drop area takes itself out and the state becomes playing. On
    // reload, that state makes LoadBoardStage restore the saved cells instead of creating a new
    // drop area.
    Remove();
    game_->SetGameState(kPlaying);
    // Every press still pending ends; input stays open.
    game_->LockInput();
    game_->UnlockInput();
    game_->ShowObject(kResetLabel, 0.0f, 0.0f);
}

// ---- Scene ----

CH1_CraftQuarter_TolvarenHouse_MiniGame::CH1_CraftQuarter_TolvarenHouse_MiniGame(ZuvoAppBase* app, std::string parentLocation)
    : MiniGameSceneBase(app, std::move(parentLocation), false)
{
}

// The flasks, the tube and the reset button go; their pictures go with the scene.
CH1_CraftQuarter_TolvarenHouse_MiniGame::~CH1_CraftQuarter_TolvarenHouse_MiniGame() = default;

void HouseGame::OnSceneLoaded()
{
    using namespace crafthouse;
    MiniGameSceneBase::OnSceneLoaded();
    // The stage-one flag is set only in the kStageOneOverTimer step of OnTimer, so a reload before
    // that step rebuilds the letter board.
    if (!GetSceneBool(kStageOneOver, false)) {
        LoadBoardStage();
        return;
    }
    if (GetGameState() == kPlaying) {
        StartFlaskStage(0.5f);
    } else if (GetGameState() == kSolved) {
        // A solved game replays the win timers: input stays locked, the state is set again and the
        // scene leaves.
        LockInput();
        AddTimer(kWinTimer, 1.0f);
    }
}

void HouseGame::LoadBoardStage()
{
    using namespace crafthouse;
    for (const char* id : {kResetLabel, kResetLight, kResetPlate, kResetPressedLabel, kFlaskBackground})
        HideObject(id, 0.0f, 0.0f);
    GetRulesText()->SetTextByKey(u"CH1_CRAFTQUARTER_TOLVARENHOUSE_MG");
    // The board is built from the first layout with the three gaps empty; saved cells are applied
    // below only in the playing state.
    board_ = new Board(this);
    board_->ShowResetLabel(true);
    HideObject(kFinalPicture, 0.0f, 0.0f);
    // The scene's own lever and letter-sequence pictures are hidden because the Board's sprites
    // draw them.
    for (const std::string& id : LayoutPictures())
        HideObject(id, 0.0f, 0.0f);
    HideObject(kResetLight, 0.0f, 0.0f);

    const bool m = GetSceneBool(kLetterMGiven, false);
    const bool e = GetSceneBool(kLetterEGiven, false);
    const bool l = GetSceneBool(kLetterLGiven, false);
    if (m)
        board_->ShowLetterM();
    if (e)
        board_->ShowLetterE();
    if (l)
        board_->ShowLetterL();
    // ShowResetLabel(true) above shows nothing, so the reset label appears only once all three
    // letters are given.
    if (m && e && l)
        board_->ShowResetLabel(false);

    // Playing restores the saved cells. Not started writes the first layout to the profile and
    // waits for the tiles. Any other state keeps the first layout unsaved.
    if (GetGameState() == kPlaying) {
        board_->Restore();
    } else if (GetGameState() == kNotStarted) {
        new ApplyObj(this);
        board_->Save();
    }
}

void HouseGame::LockInput()
{
    // Locking sets the GUI layer count to one and unlocking sets it to zero, so locks do not nest:
    // one UnlockInput undoes any number of LockInput calls.
    SetGuiLayerCount(1);
}

void HouseGame::UnlockInput()
{
    SetGuiLayerCount(0);
}

void HouseGame::FinishBoard()
{
    using namespace crafthouse;
    // The chain runs as follows: the stage flag after 0.25 s, the smoke 1 s later, the stage
    // change 2 s after that, and input back 2.5 s later, about 5.75 s locked in all.
    AddTimer(kStageOneOverTimer, 0.25f);
    LockInput();
}

void HouseGame::OnTimer(int timerId)
{
    using namespace crafthouse;
    switch (timerId) {
    case kStageOneOverTimer:
        LockInput();
        // The flag is saved before the stage change, so a reload from here opens the flask stage.
        SetSceneBool(kStageOneOver, true);
        AddTimer(kSmokeTimer, 1.0f);
        break;
    case kSmokeTimer:
        if (MagicParticleEffect_ext* smoke = FindParticleEffect(kSmoke))
            smoke->Start();
        AddTimer(kChangeStageTimer, 2.0f);
        break;
    case kChangeStageTimer:
        HideBoard();
        StartFlaskStage(1.0f);
        AddTimer(kStageTwoOpenTimer, 2.5f);
        break;
    case kStageTwoOpenTimer:
        UnlockInput();
        break;
    case kFlaskResetTimer:
        UnlockInput();
        ResetFlaskStage();
        break;
    case kWinTimer:
        // The solved state and the objective are set a second before the scene presses its back
        // catcher to leave.
        SetGameState(kSolved);
        CompleteHint(kGameObjective);
        AddTimer(kLeaveTimer, 1.0f);
        break;
    case kLeaveTimer:
        UnlockInput();
        PressBackCatcher(*this);
        break;
    default:
        break;
    }
}

void HouseGame::HideBoard()
{
    using namespace crafthouse;
    if (board_)
        board_->FadeOut();
    if (BaseGameObj* picture = FindObject(kFinalPicture))
        picture->FadeTo(0, 0.5f, 0);
}

void HouseGame::ResetBoard()
{
    // The old levers, cells and board object are removed and a new Board is built, so the cells
    // return to the first layout. The three letters are shown again because the new board starts
    // with the gaps empty.
    board_->RemoveAll();
    board_->Remove();
    board_ = new Board(this);
    board_->ShowLetterE();
    board_->ShowLetterL();
    board_->ShowLetterM();
    PlaySfx("ch1_craft_quarter/mg_metal_button_reset");
}

void HouseGame::Skip()
{
    using namespace crafthouse;
    MiniGameSceneBase::Skip();
    // With stage one already over, the skip goes to the flask stage instead.
    if (GetSceneBool(kStageOneOver, false)) {
        SkipFlaskStage();
        return;
    }
    // Skipping the board follows the same timer chain as a solve, with the solved picture fading
    // in over 0.5 s.
    LockInput();
    ShowObject(kFinalPicture, 0.5f, 0.0f);
    AddTimer(kStageOneOverTimer, 0.25f);
    SetGameState(kPlaying);
    if (HintPanelBtn* button = GetHintButton()) {
        button->SetChargingEnabled(true);
        button->EnableMouse(true);
    }
}

} // namespace Zuvo
