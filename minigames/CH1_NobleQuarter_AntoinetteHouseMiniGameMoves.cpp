// The lock's parts in the player's hands: the figure given, a part clicked with the parts linked to
// it, and the looks a part shows.

#include "minigames/CH1_NobleQuarter_AntoinetteHouseMiniGame.h"

#include "audio/SoundEffectList.h"
#include "minigames/CH1_NobleQuarter_AntoinetteHouseMiniGameKeys.h"

namespace Zuvo {

namespace {

using NobleQuarterAntoinetteHouseGame = CH1_NobleQuarter_AntoinetteHouseMiniGame;

// Seconds the figure's arrival takes: the reset patch fades over 0.4 s, the figure appears over
// 0.7 s, and its patch fades over 0.5 s.
constexpr float kResetPatchFade = 0.4f;
constexpr float kFigureShow = 0.7f;
constexpr float kFigurePatchFade = 0.5f;
// Hover tint time; the cursor hot spot below is passed for both the work cursor and the arrow
// cursor.
constexpr float kHover = 0.4f;
constexpr float kNobleQuarterAntoinetteHouseMovesCursorHotX = 28.0f;
constexpr float kNobleQuarterAntoinetteHouseMovesCursorHotY = 29.0f;

} // namespace

// ---- The figure given ----

CH1_NobleQuarter_AntoinetteHouseMiniGame::ApplyObj::ApplyObj(CH1_NobleQuarter_AntoinetteHouseMiniGame* game) : StartItemDropArea(game, antoinettelock::kStartItem, antoinettelock::kMissingItemRemark), game_(game)
{
}

void NobleQuarterAntoinetteHouseGame::ApplyObj::OnStartItem()
{
    using namespace antoinettelock;
    // Missing patches are skipped. SetState with the figure's own state undoes Hide: it fades the
    // shown look back in and turns the mouse on again unless the part is kLocked.
    if (BaseGameObj* patch = game_->FindObject(kResetPatch))
        patch->FadeTo(0, kResetPatchFade, kLinear);
    PuzzlePart* figure = game_->parts_[kFigure];
    figure->SetState(figure->state, kFigureShow);
    if (BaseGameObj* patch = game_->FindObject(kFigurePatch))
        patch->FadeTo(0, kFigurePatchFade, kLinear);
    StartGame(kInsertFigureSound, kFigureObjective);
}

// ---- A part ----

CH1_NobleQuarter_AntoinetteHouseMiniGame::PuzzlePart::PuzzlePart(CH1_NobleQuarter_AntoinetteHouseMiniGame* game, int partIndex)
    : AnimSprite(game), index(partIndex), correct(new AnimSprite(game)), game_(game)
{
    // The part and its correct sprite are both rendered; SetState crossfades between them.
    game->AddToRender(this, 0);
    SetHoverPriority(true);
    SetMouseListener(this);
    game->AddToRender(correct, 0);
}

void NobleQuarterAntoinetteHouseGame::PuzzlePart::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    using namespace antoinettelock;
    // Parts move only while the game is played: after a win or a skip their looks stay.
    if (button != 0 || clickCount != 1 || game_->GetGameState() != kPlaying)
        return;
    // Input stays locked until kClickTimer fires at the end of the 0.5 s flip; linked parts flip
    // over 0.3 s and finish first. For example, clicking part 0 flips parts 0, 4 and 1.
    game_->LockInput();
    Flip(kClickFlip);
    game_->AddTimer(kClickTimer, kClickFlip);
    PlaySfx(kMoveSound);
    for (PuzzlePart* linked : links)
        linked->Flip(kLinkedFlip);
}

void NobleQuarterAntoinetteHouseGame::PuzzlePart::OnMouseEnter(BaseGameObj*)
{
    game_->ChangeCursor(u"ANIM_CURSOR_WORK", kNobleQuarterAntoinetteHouseMovesCursorHotX, kNobleQuarterAntoinetteHouseMovesCursorHotY);
    Highlight(true, kHover);
}

void NobleQuarterAntoinetteHouseGame::PuzzlePart::OnMouseLeave(BaseGameObj*)
{
    game_->ChangeCursor(u"ANIM_CURSOR_ARROW", kNobleQuarterAntoinetteHouseMovesCursorHotX, kNobleQuarterAntoinetteHouseMovesCursorHotY);
    Highlight(false, kHover);
}

// Any state but kWrongLook shows the correct sprite, so kLocked looks right and also turns the
// mouse off; with 0 seconds the change is instant.
void NobleQuarterAntoinetteHouseGame::PuzzlePart::SetState(int newState, float seconds)
{
    using namespace antoinettelock;
    state = newState;
    const bool right = state != kWrongLook;
    correct->FadeTo(right ? 255 : 0, seconds, kLinear);
    FadeTo(right ? 0 : 255, seconds, kLinear);
    EnableMouse(state != kLocked);
}

void NobleQuarterAntoinetteHouseGame::PuzzlePart::Highlight(bool on, float seconds)
{
    // When on, the blue channel drops to 128 on both sprites, giving a yellow tint; when off, it
    // returns to full white.
    const int blue = on ? 128 : 255;
    for (BaseGameObj* sprite : {static_cast<BaseGameObj*>(this), static_cast<BaseGameObj*>(correct)})
        sprite->ColorTo(255, 255, blue, 255, seconds);
}

void NobleQuarterAntoinetteHouseGame::PuzzlePart::Hide()
{
    // Instant, with no fade; OnStartItem later brings the figure back through SetState.
    EnableMouse(false);
    SetAlpha(0);
    correct->SetAlpha(0);
}

} // namespace Zuvo
