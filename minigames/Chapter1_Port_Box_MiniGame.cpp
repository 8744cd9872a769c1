/*
 * Runs the port box scene: the board of bottles in the box, the lock lights that count solved
 * levels, and the anchor and cover that open at the start. The game state read on load decides
 * what is built: a fresh game makes level 0 and waits for the item, a game in play restores the
 * board, and a solved game restores it and leaves. Progress runs as a chain of timers in OnTimer,
 * from the anchor sliding off and the cover fading, through each level fading out and the next
 * being built and saved, to the locks opening and the exit through the back catcher. One GUI layer
 * holds input during each step and is released later.
 */
#include "minigames/Chapter1_Port_Box_MiniGame.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "minigames/Chapter1_Port_Box_BottleBoard.h"
#include "minigames/Chapter1_Port_Box_MiniGameKeys.h"
#include "minigames/common/MiniGameBlocks.h"
#include "objects/TextML.h"
#include "scene/AmbientSound.h"
#include "scene/MotionCatcherTeleport.h"

#include <string_view>

namespace Zuvo {

namespace {

using Layout = BottleBoard::Layout;

// Each entry: anchor column, anchor row, kind; a bottle's id is its place in its level's list.
const std::array<Layout, BottleBoard::kLevelCount> kLayouts = {{
    {{0, 3, 0}, {0, 1, 2}, {6, 0, 3}, {1, 1, 3}, {3, 2, 2}, {4, 1, 3}, {6, 2, 2}, {8, 4, 2}, {2, 4, 2}, {0, 5, 3},
        {5, 5, 4}},
    {{0, 0, 1}, {2, 1, 4}, {5, 1, 2}, {2, 3, 2}, {4, 1, 1}, {0, 3, 0}, {3, 4, 1}, {1, 5, 3}, {7, 0, 3}, {6, 4, 4},
        {8, 3, 2}, {6, 1, 3}, {4, 5, 3}},
    {{0, 3, 0}, {0, 0, 1}, {1, 0, 3}, {3, 0, 3}, {6, 0, 1}, {2, 2, 2}, {4, 1, 1}, {7, 2, 2}, {0, 2, 3}, {6, 2, 1},
        {8, 3, 1}, {1, 4, 1}, {2, 4, 3}, {5, 4, 3}, {2, 5, 3}, {6, 5, 4}},
}};

// A solved game shown again leaves after 0.2 seconds, while the leave after a win waits three
// seconds.
constexpr float kPortBoxLeaveAtOnceDelay = 0.2f;
constexpr float kLeaveAfterWinDelay = 3.0f;
// The rules title shrinks by 3 and moves down by 30.
constexpr float kTitleSizeDrop = 3.0f;
constexpr float kTitleDrop = 30.0f;
// A reset fades the bottles home over 0.6 seconds and holds input for 1.6 seconds.
constexpr float kPortBoxResetFade = 0.6f;
constexpr float kPortBoxResetHold = 1.6f;
// After a skip the bottles vanish and the win follows 1.1 seconds later.
constexpr float kSkipWinDelay = 1.1f;
// The gold bottle leaves a solved level through the exit, two cells on.
constexpr float kExitSlide = 184.0f;

} // namespace

// The board, the reset button and the drag surface exist before the description is read;
// CreateObject later gives the button its pictures.
Chapter1_Port_Box_MiniGame::Chapter1_Port_Box_MiniGame(ZuvoAppBase* app, std::string parent)
    : MiniGameSceneBase(app, std::move(parent), false), board_(std::make_unique<BottleBoard>(this)),
      resetButton_(new ActionObj(this, &Chapter1_Port_Box_MiniGame::ResetAction)),
      dragSurface_(new FakeDragObj(this, board_.get()))
{
    // The description places them; until then, or without their elements, they are still the scene's.
    Adopt(resetButton_);
    Adopt(dragSurface_);
}

Chapter1_Port_Box_MiniGame::~Chapter1_Port_Box_MiniGame() = default;

BaseGameObj* Chapter1_Port_Box_MiniGame::CreateObject(const std::string& id, const ObjectDescription& description)
{
    // Ids are matched by substring, not by equality.
    const auto has = [&id](std::string_view fragment) { return id.find(fragment) != std::string::npos; };
    // The five template pictures, which only lend the bottles their look.
    if (has("long") || has("shot") || has("gold_f"))
        return HoGameScene::CreateObject(id, description);
    // The pressed picture goes to the button rather than becoming an object of its own.
    if (has("reset-push_f"))
        return resetButton_->SetPressedSprite(description);
    if (has("reset-not-push_f")) {
        // The button is rendered on layer 0 and takes the unpressed picture as its own sprite.
        AddToRender(resetButton_, 0);
        return ApplySpriteDesc(resetButton_, description);
    }
    // The frame builds the rest: the box's pictures and the way back.
    return MiniGameSceneBase::CreateObject(id, description);
}

void Chapter1_Port_Box_MiniGame::OnSceneLoaded()
{
    using namespace portbox;
    MiniGameSceneBase::OnSceneLoaded();
    PlayAmbient(this, kAmbient, true);
    if (TextML* title = GetRulesText()) {
        title->SetTextByKey(kPanelTitle);
        title->SetFontSize(title->sizeY - kTitleSizeDrop);
        title->SetPos(title->x, title->y + kTitleDrop);
    }
    // The template pictures stay hidden; they only supply the bottles' look.
    for (const char* id : kPieceTemplates)
        HideSprite(id);
    HideSprite(kLockLeftUp);
    HideSprite(kLockRightUp);
    BuildLayouts();

    switch (GetGameState()) {
    case kNotStarted:
        // A fresh game builds level 0 with every lock light off and the reset disabled until the
        // cover opens.
        board_->BuildLevel(0);
        UpdateLockLights(0.0f);
        resetButton_->SetEnabled(false);
        new ApplyObj(this);
        // Saved at once, so a later visit in play restores these start cells.
        SaveBoard();
        break;
    case kPlaying:
        // In play the anchor and cover are already gone, so their sprites are hidden.
        for (const char* id : {kResetPatch, kAnchor, kAnchorHolder, kCoverClosed, kAnchorPatch, kCoverOpen})
            HideSprite(id);
        resetButton_->SetEnabled(true);
        // The board first: the lights show the level it restored.
        RestoreBoard();
        UpdateLockLights(0.0f);
        HideSprite(kCoverWithoutAnchor);
        break;
    case kSolved:
        HideSprite(kResetPatch);
        resetButton_->SetEnabled(false);
        FadeSprite(kLockLeftUp, 255, 0.0f);
        FadeSprite(kLockRightUp, 255, 0.0f);
        HideSprite(kLockLeftDown);
        HideSprite(kLockRightDown);
        // The lower lights are set black and opaque on the solved box.
        for (const char* id : {kLightLeftDown, kLightRightDown})
            if (AnimSprite* light = FindAnimSprite(id))
                light->SetColor(0, 0, 0, 255);
        // Input stays held until the leave timer presses the back catcher.
        SetGuiLayerCount(1);
        RestoreBoard();
        AddTimer(kLeaveTimer, kPortBoxLeaveAtOnceDelay);
        break;
    default:
        break;
    }
}

void Chapter1_Port_Box_MiniGame::BuildLayouts()
{
    board_->SetLayouts(kLayouts);
}

void Chapter1_Port_Box_MiniGame::FadeSprite(const char* id, int alpha, float seconds, int easing) const
{
    AnimSprite* sprite = FindAnimSprite(id);
    if (!sprite)
        return;
    if (seconds > 0.0f)
        sprite->FadeTo(alpha, seconds, easing);
    else
        sprite->SetColor(sprite->color.red, sprite->color.green, sprite->color.blue, alpha);
}

void Chapter1_Port_Box_MiniGame::HideSprite(const char* id) const
{
    FadeSprite(id, 0, 0.0f);
}

// The lights beside the locks count the levels done.
void Chapter1_Port_Box_MiniGame::UpdateLockLights(float seconds)
{
    using namespace portbox;
    // The lights follow the saved level rather than the board: at 0 none are lit, at 1 the upper
    // left is lit, and at 2 both upper lights are. Any other value changes nothing.
    switch (GetSceneInt(kLevelKey, 0)) {
    case 0:
        FadeSprite(kLightRightUp, 0, seconds);
        FadeSprite(kLightLeftUp, 0, seconds);
        break;
    case 1:
        FadeSprite(kLightRightUp, 0, seconds);
        FadeSprite(kLightLeftUp, 255, seconds);
        FadeSprite(kLightLeftDown, 0, seconds);
        break;
    case 2:
        FadeSprite(kLightRightDown, 0, seconds);
        FadeSprite(kLightRightUp, 255, seconds);
        FadeSprite(kLightLeftUp, 255, seconds);
        FadeSprite(kLightLeftDown, 0, seconds);
        break;
    default:
        break;
    }
}

void Chapter1_Port_Box_MiniGame::StartGame()
{
    using namespace portbox;
    // Input is held while the cover fades over 0.5 seconds; the anchor timer then starts the chain
    // that ends by releasing input in the cover-open case.
    SetGuiLayerCount(1);
    SetGameState(kPlaying);
    FadeSprite(kCoverWithoutAnchor, 0, 0.5f);
    AddTimer(kAnchorTimer, 0.5f);
}

// The bottles go back to their start cells; nothing is written until the next move.
void Chapter1_Port_Box_MiniGame::ResetAction(ActionObj* button)
{
    using namespace portbox;
    PlaySfx(kResetSound);
    board_->ResetAll(kPortBoxResetFade);
    SetGuiLayerCount(1);
    // The button is raised after the 0.6 second fade, while input returns only at 1.6 seconds.
    SetGuiLayerCountLater(0, kPortBoxResetHold);
    button->SetTimer(kPortBoxResetFade, ActionObj::kRaiseTimer);
}

void Chapter1_Port_Box_MiniGame::SaveBoard()
{
    board_->Save();
}

void Chapter1_Port_Box_MiniGame::RestoreBoard()
{
    board_->Restore();
}

void Chapter1_Port_Box_MiniGame::OnTimer(int timerId)
{
    using namespace portbox;
    switch (timerId) {
    case kWinTimer:
        // The box opens: the upper locks fade in over 0.8 seconds, the lower ones fade out over
        // 0.6, and the leave follows 3 seconds later.
        SetGameState(kSolved);
        PlaySfx(kOpenChestSound);
        CompleteHint(kSolvedObjective);
        FadeSprite(kLockLeftUp, 255, 0.8f);
        FadeSprite(kLockRightUp, 255, 0.8f);
        FadeSprite(kLockLeftDown, 0, 0.6f);
        FadeSprite(kLockRightDown, 0, 0.6f);
        AddTimer(kLeaveTimer, kLeaveAfterWinDelay);
        break;
    case kLeaveTimer:
        // Leaves by sending a left press to the back catcher's listener, and only while the
        // catcher takes the mouse.
        if (MotionCatcherTeleport* back = GetBackCatcher(); back && back->IsMouseEnabled())
            back->mouseListener->OnMouseDown(back, back->x, back->y, 0, 1);
        break;
    case kAfterMoveTimer:
        // The board is saved after each move, and only then does input come back.
        SaveBoard();
        SetGuiLayerCount(0);
        break;
    case kLevelSolvedTimer:
        ShowNextLevelOrWin();
        break;
    case kNextLevelTimer:
        // The new level's bottles are made transparent at once and then fade in over 0.8 seconds.
        // Input returns at 0.9 seconds, and the lights fade over 0.7.
        board_->BuildLevel(board_->GetLevel() + 1);
        board_->SetAllAlpha(false, -1.0f);
        board_->SetAllAlpha(true, 0.8f);
        SetGuiLayerCountLater(0, 0.9f);
        SaveBoard();
        UpdateLockLights(0.7f);
        break;
    case kAnchorTimer:
        // The anchor and its holder slide for 1.5 seconds; their fade follows, and the cover opens
        // 1.2 seconds after that.
        if (AnimSprite* anchor = FindAnimSprite(kAnchor))
            anchor->MoveTo(kEaseOut, 1.5f, 759.0f, 456.0f);
        if (AnimSprite* holder = FindAnimSprite(kAnchorHolder))
            holder->MoveTo(kEaseOut, 1.5f, 763.0f, 457.0f);
        AddTimer(kAnchorGoneTimer, 1.5f);
        break;
    case kAnchorGoneTimer:
        for (const char* id : {kAnchor, kAnchorHolder, kCoverClosed})
            FadeSprite(id, 0, 0.7f);
        FadeSprite(kAnchorPatch, 0, 0.9f);
        AddTimer(kCoverOpenTimer, 1.2f);
        break;
    case kCoverOpenTimer:
        FadeSprite(kCoverOpen, 0, 0.9f);
        SetGuiLayerCountLater(0, 1.0f);
        // The reset is enabled only once the cover is open, and input comes back a second later.
        resetButton_->SetEnabled(true);
        break;
    default:
        break;
    }
}

// A solved level: the last one opens the box, the others let the gold bottle out and bring the next.
void Chapter1_Port_Box_MiniGame::ShowNextLevelOrWin()
{
    using namespace portbox;
    // Level index 2 is the last one, so solving it opens the box instead of bringing a next level.
    if (board_->GetLevel() >= BottleBoard::kLevelCount - 1) {
        UpdateLockLights(0.7f);
        board_->SetAllAlpha(false, 0.6f);
        AddTimer(kWinTimer, 0.6f);
        return;
    }
    PlaySfx(kLevelSolvedSound);
    board_->SetAllAlpha(false, 0.8f);
    if (Bottle* gold = board_->FindGold())
        gold->MoveTo(kLinear, 0.8f, gold->x + kExitSlide, gold->y);
    AddTimer(kNextLevelTimer, 0.8f);
}

void Chapter1_Port_Box_MiniGame::Skip()
{
    MiniGameSceneBase::Skip();
    SetGuiLayerCount(1);
    // The bottles vanish at once and the board is saved before the win timer runs.
    board_->VanishAll();
    SaveBoard();
    AddTimer(kWinTimer, kSkipWinDelay);
}

} // namespace Zuvo
