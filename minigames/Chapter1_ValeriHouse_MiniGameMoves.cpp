// The jigsaw's pieces in the player's hands: the start item given, a small
// piece picked up, the large piece carried and set into a quarter or sent back,
// a set piece taken out again.

#include "minigames/Chapter1_ValeriHouse_MiniGame.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "minigames/Chapter1_ValeriHouse_MiniGameKeys.h"
#include "objects/MouseButtons.h"

namespace Zuvo {

namespace {

constexpr int kQuarterLayer = 3;
constexpr float kArmsFade = 0.34f;
constexpr float kPiecesFade = 0.5f;
constexpr float kSolvedDelay = 0.2f;
constexpr float kValeriHouseMovesCursorHotX = 28.0f;
constexpr float kValeriHouseMovesCursorHotY = 29.0f;
constexpr float kValeriHouseMovesCursorSize = 64.0f;

void ShowCursor(ZuvoScene* scene, const char16_t* cursor)
{
    scene->ChangeCursor(cursor, kValeriHouseMovesCursorHotX, kValeriHouseMovesCursorHotY, kValeriHouseMovesCursorSize, kValeriHouseMovesCursorSize);
}

} // namespace

// ---- The start item ----

Chapter1_ValeriHouse_MiniGame::ApplyObj::ApplyObj(Chapter1_ValeriHouse_MiniGame* game)
    : StartItemDropArea(game, valerijigsaw::kStartItem, valerijigsaw::kMissingItemRemark), game_(game)
{
}

// The arms go in at once; the game itself waits for the clue from the hall's
// letter.
void Chapter1_ValeriHouse_MiniGame::ApplyObj::OnStartItem()
{
    using namespace valerijigsaw;
    game_->CompleteHint(kArmsObjective);
    game_->GetInventory()->ConsumeHeldItem();
    PlaySfx(kInsertArmsSound);
    SetSceneBool(kArmsGiven, true);
    if (BaseGameObj* arms = game_->FindObject(kGivenArms))
        arms->FadeTo(255, kArmsFade, kLinear);
    for (Part* part : game_->parts_)
        part->FadeTo(255, kPiecesFade, kLinear);
    if (GetGlobalInt(kClue, 0) == 1) {
        game_->SetGameState(kPlaying);
        Remove();
    }
}

void Chapter1_ValeriHouse_MiniGame::ApplyObj::OnEmptyHand()
{
    using namespace valerijigsaw;
    if (!GetSceneBool(kArmsGiven, false))
        StartItemDropArea::OnEmptyHand();
    else if (GetGlobalInt(kClue, 0) == 0)
        ShowRemark(kNoClueRemark, 0.0f);
}

// ---- A small piece ----

Chapter1_ValeriHouse_MiniGame::Part::Part(Chapter1_ValeriHouse_MiniGame* game) : AnimSprite(game), game_(game)
{
    SetMouseListener(this);
}

void Chapter1_ValeriHouse_MiniGame::Part::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    using namespace valerijigsaw;
    if (!IsSingleLeftPress(button, clickCount))
        return;
    // One piece in the hand at a time: a press that reaches a small piece past
    // the carried one (the pointer outran it) sends the carried one back rather
    // than leaving it stranded.
    if (MoveObj* held = game_->follower_->held) {
        held->OnMouseDown(held, held->x, held->y, 0, 1);
        return;
    }
    EnableMouse(false);
    FadeTo(0, kPieceFade, kLinear);
    moveObj->FadeTo(255, kPieceFade, kLinear);
    moveObj->EnableMouse(true);
    moveObj->SetPos(x, y);
    game_->follower_->held = moveObj;
    ShowCursor(game_, u"ANIM_CURSOR_WORK");
}

void Chapter1_ValeriHouse_MiniGame::Part::OnMouseEnter(BaseGameObj*)
{
    ShowCursor(game_, u"ANIM_CURSOR_WORK");
}

void Chapter1_ValeriHouse_MiniGame::Part::OnMouseLeave(BaseGameObj*)
{
    ShowCursor(game_, u"ANIM_CURSOR_ARROW");
}

// ---- A large piece ----

Chapter1_ValeriHouse_MiniGame::MoveObj::MoveObj(Chapter1_ValeriHouse_MiniGame* game, Part* smallPiece, int pieceIndex)
    : AnimSprite(game), part(smallPiece), index(pieceIndex), game_(game)
{
    SetMouseListener(this);
}

void Chapter1_ValeriHouse_MiniGame::MoveObj::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    using namespace valerijigsaw;
    if (!IsSingleLeftPress(button, clickCount))
        return;
    game_->follower_->held = nullptr;
    MoveTo(kLinear, kPieceFlight, part->x, part->y);
    // Nothing may be picked up or set while the piece flies home.
    game_->LockInput();
    ShowCursor(game_, u"ANIM_CURSOR_ARROW");
}

void Chapter1_ValeriHouse_MiniGame::MoveObj::OnMoveFinished()
{
    using namespace valerijigsaw;
    if (!game_->ended_)
        game_->UnlockInput();
    EnableMouse(false);
    FadeTo(0, kPieceFade, kLinear);
    part->FadeTo(255, kPieceFade, kLinear);
    part->EnableMouse(true);
}

// ---- A quarter ----

Chapter1_ValeriHouse_MiniGame::MouseCatchObj::MouseCatchObj(Chapter1_ValeriHouse_MiniGame* game, int quarterIndex)
    : BaseGameObj(game), quarter(quarterIndex), game_(game)
{
    game->AddToRender(this, 0);
    SetLayer(kQuarterLayer);
    SetMouseListener(this);
    SetHoverPriority(true);
}

void Chapter1_ValeriHouse_MiniGame::MouseCatchObj::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    if (!IsSingleLeftPress(button, clickCount))
        return;
    if (MoveObj* held = game_->follower_->held)
        SetHeldPiece(held);
    else if (placedIndex != kEmpty)
        TakePieceOut();
    else
        game_->SavePlacements();
}

void Chapter1_ValeriHouse_MiniGame::MouseCatchObj::SetHeldPiece(MoveObj* held)
{
    using namespace valerijigsaw;
    const int piece = held->index;
    if (QuarterOf(piece) == quarter && placedIndex == kEmpty) {
        held->FadeTo(0, kPieceFade, kLinear);
        held->EnableMouse(false);
        held->part->setSprite->FadeTo(255, kPieceFade, kLinear);
        placedIndex = piece;
        game_->placed_[quarter] = piece;
        PlaySfx(kPieceSetSound);
    } else {
        held->OnMouseDown(held, held->x, held->y, 0, 1);
        held->EnableMouse(false);
    }
    game_->follower_->held = nullptr;

    if (game_->IsSolved() && !game_->ended_) {
        // Solved: no piece may be taken out again before the win shows.
        game_->LockInput();
        game_->AddTimer(kWinTimer, kSolvedDelay);
        game_->SetGameState(kSolved);
    } else if (game_->AllQuartersFilled()) {
        // Full but wrong: every piece goes back.
        for (MouseCatchObj* area : game_->quarters_)
            area->OnMouseDown(area, area->x, area->y, 0, 1);
    }
    game_->SavePlacements();
}

void Chapter1_ValeriHouse_MiniGame::MouseCatchObj::TakePieceOut()
{
    using namespace valerijigsaw;
    Part* part = game_->parts_[placedIndex];
    part->setSprite->FadeTo(0, kPieceFade, kLinear);
    MoveObj* piece = part->moveObj;
    piece->SetPos(x, y);
    piece->FadeTo(255, kPieceFade, kLinear);
    piece->OnMouseDown(piece, piece->x, piece->y, 0, 1);
    placedIndex = kEmpty;
    game_->placed_[quarter] = kEmpty;
    game_->SavePlacements();
}

void Chapter1_ValeriHouse_MiniGame::MouseCatchObj::OnMouseEnter(BaseGameObj*)
{
    if (placedIndex != kEmpty)
        ShowCursor(game_, u"ANIM_CURSOR_WORK");
}

void Chapter1_ValeriHouse_MiniGame::MouseCatchObj::OnMouseLeave(BaseGameObj*)
{
    if (!game_->follower_->held)
        ShowCursor(game_, u"ANIM_CURSOR_ARROW");
}

// ---- The follower ----

Chapter1_ValeriHouse_MiniGame::BigObj::BigObj(Chapter1_ValeriHouse_MiniGame* game) : BaseGameObj(game)
{
    game->AddToRender(this, 0);
    SetPos(640.0f, 300.0f);
    SetSize(1280.0f, 645.0f);
    SetLayer(0);
    SetMouseListener(this);
}

void Chapter1_ValeriHouse_MiniGame::BigObj::OnMouseMove(BaseGameObj*, float x, float y)
{
    if (held)
        held->SetPos(x, y);
}

void Chapter1_ValeriHouse_MiniGame::BigObj::OnMouseDrag(BaseGameObj* object, float x, float y)
{
    OnMouseMove(object, x, y);
}

} // namespace Zuvo
