/*
 * Loads the altar gem scene, routes its timers, opens the lid and runs the win. The pieces are
 * built on load, then the saved state picks the path: unstarted waits for the key, playing
 * restores or deals a board, solved parks the gold head at its end and leaves. Once finished_ is
 * set, only the win, leave and gold-head-home timers still act. StartWin sets finished_ once and
 * locks input; the win timer then marks the game solved, completes the hint and schedules the
 * leave.
 */
#include "minigames/CH3_CliffAltar_MG2.h"

#include "app/KMiscTools.h"
#include "minigames/CH3_CliffAltar_MG2Keys.h"
#include "minigames/common/BackCatcherPress.h"
#include "minigames/common/MiniGameRandom.h"
#include "objects/TextML.h"
#include "scene/AmbientSound.h"

namespace Zuvo {

namespace {

constexpr float kCliffAltar2LeaveAtOnceDelay = 0.2f;
constexpr float kCliffAltar2WinLeaveDelay = 1.5f;
constexpr float kLidOpenSeconds = 3.0f;
constexpr float kLidOpenY = -340.0f;
constexpr float kGoldHeadFade = 0.25f;
constexpr int kCliffAltar2Linear = 0;

} // namespace

CH3_CliffAltar_MG2::CH3_CliffAltar_MG2(ZuvoAppBase* app, std::string parent)
    : MiniGameSceneBase(app, std::move(parent), false)
{
}

BaseGameObj* CH3_CliffAltar_MG2::CreateObject(const std::string& id, const ObjectDescription& description)
{
    using namespace altargems;
    if (id.find(kResetButtonFragment) != std::string::npos) {
        // The reset button is kept; its highlight is linked in OnSceneLoaded, once the scene's
        // objects exist.
        resetButton_ = new ResetBtn(this, description);
        return resetButton_;
    }
    return MiniGameSceneBase::CreateObject(id, description);
}

void CH3_CliffAltar_MG2::OnSceneLoaded()
{
    using namespace altargems;
    MiniGameSceneBase::OnSceneLoaded();
    PlayAmbient(this, kAmbient, true);
    GetRulesText()->SetTextByKey(kPanelTitle);
    SeedMiniGameRandom(KMiscTools::getMilliseconds());
    if (resetButton_) {
        resetButton_->highlight = FindObject(kResetLightId);
        // The highlight starts fully transparent.
        if (resetButton_->highlight)
            resetButton_->highlight->SetAlpha(0);
    }
    // The cells and gold head must exist before LoadState or DealPlayableBoard, which fill them.
    CreatePieces();

    const int state = GetGameState();
    if (state != kNotStarted) {
        // Any started game has had its key placed, so the lid and the bare altar go at once.
        HideObject(kLidId, 0.0f, 0.0f);
        HideObject(kAltarWithoutKeyId, 0.0f, 0.0f);
    }
    switch (state) {
    case kNotStarted:
        // The lid and the board without colours stay until the key is placed.
        new ApplyObj(this);
        break;
    case kPlaying:
        // A board that the profile does not hold whole would play with gems of no colour.
        if (!LoadState())
            DealPlayableBoard();
        break;
    case kSolved:
        LoadState();
        // A solved game shows the gold head already at its end point, past the board.
        goldHead_->SetPos(GoldHead::kEndX, GoldHead::kEndY);
        LockInput();
        AddTimer(kLeaveTimer, kCliffAltar2LeaveAtOnceDelay);
        break;
    default:
        break;
    }
}

void CH3_CliffAltar_MG2::OnTimer(int timerId)
{
    using namespace altargems;
    // A won or skipped game lets no cascade or new board run on under its win.
    if (finished_ && timerId != kWinTimer && timerId != kLeaveTimer && timerId != kGoldHeadHomeTimer)
        return;
    switch (timerId) {
    case kWinTimer:
        SetGameState(kSolved);
        CompleteHint(kSolvedObjective);
        AddTimer(kLeaveTimer, kCliffAltar2WinLeaveDelay);
        break;
    case kLeaveTimer:
        PressBackCatcher(*this);
        break;
    case kLidTimer:
        OpenLid();
        break;
    case kInputBackTimer:
        UnlockInput();
        break;
    case kResolveTimer:
        Resolve();
        break;
    case kGoldHeadStepTimer:
        StepGoldHead();
        break;
    case kNewBoardTimer:
        ShowNewBoard();
        break;
    case kRefillTimer:
        Refill();
        break;
    case kGoldHeadHomeTimer:
        goldHead_->SetPos(GoldHead::kEndX, GoldHead::kEndY);
        goldHead_->FadeTo(255, kGoldHeadFade, kCliffAltar2Linear);
        break;
    default:
        break;
    }
}

// The altar without its key rides up with the lid as one piece.
void CH3_CliffAltar_MG2::OpenLid()
{
    using namespace altargems;
    if (BaseGameObj* lid = FindObject(kLidId)) {
        if (BaseGameObj* altar = FindObject(kAltarWithoutKeyId)) {
            // The altar's position is turned into the lid's local frame so it keeps its place when
            // attached and rises with the lid.
            const FPoint local = lid->WorldToLocal(altar->x, altar->y);
            altar->AttachTo(lid, false, true, false, false, local.x, local.y);
        }
        lid->MoveTo(kCliffAltar2Linear, kLidOpenSeconds, lid->x, kLidOpenY);
    }
    // Input is freed only when the lid has finished its three-second rise.
    SetGuiLayerCountLater(0, kLidOpenSeconds);
}

void CH3_CliffAltar_MG2::StartWin()
{
    // The walk's end and a skip may both ask; the game is won once.
    if (finished_)
        return;
    finished_ = true;
    LockInput();
    // The win runs from a zero-delay timer rather than inside this call.
    AddTimer(kWinTimer, 0.0f);
}

void CH3_CliffAltar_MG2::Skip()
{
    MiniGameSceneBase::Skip();
    // The gold head fades out; the home timer then puts it at its end point and fades it back in.
    // StartWin comes after, and finished_ still lets that timer through.
    goldHead_->FadeTo(0, kGoldHeadFade, kCliffAltar2Linear);
    AddTimer(kGoldHeadHomeTimer, kGoldHeadFade);
    StartWin();
}

} // namespace Zuvo
