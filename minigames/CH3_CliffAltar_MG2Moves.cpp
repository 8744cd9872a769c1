// The altar game in the player's hands: the key placed, a gem chosen and swapped, the lines burst,
// the gold head's steps along its path, the gems falling into the gaps, and the reset button.

#include "minigames/CH3_CliffAltar_MG2.h"

#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "minigames/CH3_CliffAltar_MG2Keys.h"
#include "minigames/common/MiniGameBlocks.h"
#include "minigames/common/MiniGameRandom.h"

#include <algorithm>

namespace Zuvo {

namespace {

// The width and height a gem takes once it shows a colour.
struct GemLook {
    float width;
    float height;
};
// Indexed by gem colour 0..3. SetType applies the entry right after setting that colour's picture.
constexpr GemLook kGemLooks[altargems::kColourCount] = {{60.0f, 60.0f}, {78.0f, 76.0f}, {70.0f, 66.0f}, {76.0f, 64.0f}};
// A size every gem gets before its colour is set. A gem given a non-colour keeps this size.
constexpr float kNewGemSize = 60.0f;
constexpr float kGoldHeadWidth = 76.0f;
constexpr float kGoldHeadHeight = 78.0f;
constexpr int kGemLayer = 18;

// Seconds the key-less altar picture takes to fade out once the key is placed.
constexpr float kKeyAltarFade = 0.25f;
constexpr float kCliffAltar2MovesLidDelay = 1.0f;
// The swap takes 0.3 s and Resolve waits 0.4 s after it, so both gems have arrived before lines
// are searched.
constexpr float kSwapSeconds = 0.3f;
constexpr float kResolveDelay = 0.4f;
constexpr float kSwapBackHold = 0.3f;
constexpr float kBurstFade = 0.25f;
// Speeds passed to MoveWithSpeed for the gold head's steps and for falling gems.
constexpr float kGoldHeadSpeed = 2.0f;
constexpr float kFallSpeed = 6.0f;
// New gems for row 0 start at this y, above the board, and fall into place.
constexpr float kDropInY = -27.1f;
constexpr float kCliffAltar2MovesResetFade = 0.25f;
// Passed to every MoveTo and FadeTo here as their move or fade mode.
constexpr int kCliffAltar2MovesLinear = 0;

} // namespace

// ---- The key ----

CH3_CliffAltar_MG2::ApplyObj::ApplyObj(CH3_CliffAltar_MG2* game)
    : StartItemDropArea(game, altargems::kAltarKeyItem, altargems::kMissingItemRemark), game_(game)
{
}

void CH3_CliffAltar_MG2::ApplyObj::OnStartItem()
{
    using namespace altargems;
    // The key leaves the player's hand before the game turns to playing.
    game_->GetInventory()->ConsumeHeldItem();
    game_->SetGameState(kPlaying);
    // Input is locked while the lid delay runs, before the board is dealt.
    game_->LockInput();
    game_->HideObject(kAltarWithoutKeyId, kKeyAltarFade, 0.0f);
    game_->AddTimer(kLidTimer, kCliffAltar2MovesLidDelay);
    PlaySfx(kInsertSound);
    game_->DealPlayableBoard();
    // The drop area takes itself off the scene once the key has been placed.
    Remove();
    game_->CompleteHint(kKeyPlacedObjective);
}

void CH3_CliffAltar_MG2::ApplyObj::OnOtherItem(const std::u16string&)
{
    using namespace altargems;
    // Any item other than the key only brings a varied remark. The game stays unstarted.
    ShowWrongItemRemarkVaried(kOtherItemRemark, 0.0f);
}

// ---- A gem ----

CH3_CliffAltar_MG2::Gem::Gem(CH3_CliffAltar_MG2* game, int colour) : Sprite(game), game_(game), colour_(altargems::kUncoloured)
{
    SetSize(kNewGemSize, kNewGemSize);
    SetLayer(kGemLayer);
    // colour_ starts as kUncoloured, so the equality check in SetType can't skip the first colour.
    // For example, colour 0 differs from −1, so its picture and size are set.
    SetType(colour);
    game->AddToRender(this, 0);
    SetMouseListener(this);
}

// A repeat of the same value does nothing. A non-colour value, such as the gold head mark, the
// empty mark or uncoloured, is stored but keeps the current picture and size.
void CH3_CliffAltar_MG2::Gem::SetType(int newColour)
{
    using namespace altargems;
    if (newColour == colour_)
        return;
    colour_ = newColour;
    if (!IsGemColour(colour_))
        return;
    SetImage(kGemImages[colour_], 0);
    SetSize(kGemLooks[colour_].width, kGemLooks[colour_].height);
}

void CH3_CliffAltar_MG2::Gem::OnMoveFinished()
{
    // The end of both a swap move and a fall move comes here. OnGemLanded tells them apart through
    // swapMoves_.
    game_->OnGemLanded(this);
}

void CH3_CliffAltar_MG2::Gem::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    // Only a single press of button 0 counts. A double click does nothing.
    if (button == 0 && clickCount == 1)
        game_->PressGem(this);
}

void CH3_CliffAltar_MG2::Gem::OnMouseEnter(BaseGameObj*)
{
    game_->ChangeCursor(u"ANIM_CURSOR_WORK", 28.0f, 29.0f);
}

void CH3_CliffAltar_MG2::Gem::OnMouseLeave(BaseGameObj*)
{
    game_->ChangeCursor(u"ANIM_CURSOR_ARROW", 28.0f, 29.0f);
}

// ---- The gold head ----

CH3_CliffAltar_MG2::GoldHead::GoldHead(CH3_CliffAltar_MG2* game) : Gem(game, altargems::kGoldHeadMark)
{
    using namespace altargems;
    // The base constructor stored the gold head mark, which sets no picture, so the head's own
    // picture and size are set here.
    SetImage(kGoldHeadImage, 0);
    SetSize(kGoldHeadWidth, kGoldHeadHeight);
    SetPos(kStartX, kStartY);
    SetId(kGoldHeadId);
    // It never stands in the way of a click on a gem.
    EnableMouse(false);
}

// This override sends the head's arrivals to OnGoldHeadArrived, never to OnGemLanded.
void CH3_CliffAltar_MG2::GoldHead::OnMoveFinished()
{
    game_->OnGoldHeadArrived();
}

int CH3_CliffAltar_MG2::GoldHead::PathIndexOf(altargems::CellIndex cell)
{
    const auto found = std::find(kPath.begin(), kPath.end(), cell);
    // The search is linear. A cell not on the path gives −1, and the path's first cell gives 0.
    return found == kPath.end() ? -1 : static_cast<int>(found - kPath.begin());
}

// ---- Choosing and swapping ----

void CH3_CliffAltar_MG2::SelectGem(Gem* gem)
{
    selected_ = gem;
    gem->SetGlow(true);
}

void CH3_CliffAltar_MG2::PressGem(Gem* gem)
{
    // A first press selects. A press on the selected gem does nothing. A neighbour starts a swap.
    // Any other gem takes over the glow.
    if (!selected_) {
        SelectGem(gem);
    } else if (gem == selected_) {
        return;
    } else if (AreNeighbours(selected_, gem)) {
        // selected_ stays set through the swap, and Resolve uses it to tell the player's swap from
        // a cascade.
        LockInput();
        SwapGems(selected_, gem);
        AddTimer(kResolveTimer, kResolveDelay);
    } else {
        selected_->SetGlow(false);
        SelectGem(gem);
    }
}

void CH3_CliffAltar_MG2::SwapGems(Gem* first, Gem* second)
{
    using namespace altargems;
    CellIndex a{};
    CellIndex b{};
    // If either gem isn't found on the board, nothing moves.
    if (!FindCell(first, a) || !FindCell(second, b))
        return;
    Cell& firstCell = board_[a.row][a.column];
    Cell& secondCell = board_[b.row][b.column];
    first->MoveTo(kCliffAltar2MovesLinear, kSwapSeconds, secondCell.x, secondCell.y);
    second->MoveTo(kCliffAltar2MovesLinear, kSwapSeconds, firstCell.x, firstCell.y);
    // Both arrivals of this swap are counted, so OnGemLanded skips them. The board is already
    // updated on the next line.
    swapMoves_ += 2;
    // The board swaps at once, so Resolve sees the new layout even before the moves end.
    std::swap(firstCell.gem, secondCell.gem);
    if (selected_)
        selected_->SetGlow(false);
    // The swap back calls SwapGems(selected_, partner_), which reuses this pair.
    partner_ = second;
    PlaySfx(kSwapSound);
}

// ---- Resolving ----

void CH3_CliffAltar_MG2::Resolve()
{
    // The matched cells become the gaps that the burst, the head and Refill work through.
    emptyCells_ = FindMatches();
    if (!emptyCells_.empty()) {
        BurstLines();
    } else if (selected_) {
        // The swap just made lines nothing up: it goes back.
        SwapGems(selected_, partner_);
        // The input comes back after the swap back has had time to finish.
        AddTimer(kInputBackTimer, kSwapBackHold);
        selected_ = nullptr;
    } else {
        // The cascade has ended.
        SaveState();
        // After the cascade, a board with no line-making swap left is dealt anew instead of being
        // unlocked.
        if (HasPossibleMove())
            UnlockInput();
        else
            RestartBoard();
    }
}

void CH3_CliffAltar_MG2::BurstLines()
{
    using namespace altargems;
    // Clearing the selection here makes every later Resolve of this cascade skip the swap back.
    selected_ = nullptr;
    for (const CellIndex& index : emptyCells_) {
        Cell& cell = board_[index.row][index.column];
        // Burst gems are kept in spareGems_ and reused as new gems dropping into row 0.
        spareGems_.push_back(cell.gem);
        cell.gem->FadeTo(0, kBurstFade, kCliffAltar2MovesLinear);
        cell.gem = nullptr;
    }
    PlaySfx(kBurstSound);
    // The head takes its next step once the burst fade has ended.
    AddTimer(kGoldHeadStepTimer, kBurstFade);
}

// ---- The gold head's walk ----

void CH3_CliffAltar_MG2::StepGoldHead()
{
    using namespace altargems;
    // The faded spare gems are moved off the board until Refill drops them in again.
    for (Gem* gem : spareGems_)
        gem->SetPos(kOffBoard, kOffBoard);
    const int index = goldHead_->pathIndex;
    // From the last path cell, the head walks to its end point. The arrival then raises pathIndex
    // to kPathLength, which starts the win.
    if (index == kPathLength - 1) {
        goldHead_->MoveWithSpeed(kGoldHeadSpeed, true, GoldHead::kEndX, GoldHead::kEndY);
        PlaySfx(kMoveSound);
        return;
    }
    const CellIndex next = GoldHead::kPath[index + 1];
    const Cell& ahead = board_[next.row][next.column];
    // A gem ahead blocks the head, so the gaps are filled instead.
    if (ahead.gem) {
        AddTimer(kRefillTimer, 0.0f);
        return;
    }
    goldHead_->MoveWithSpeed(kGoldHeadSpeed, true, ahead.x, ahead.y);
    PlaySfx(kMoveSound);
    goldHead_->target = next;
    // Index −1 means the head still stands at its start, off the board, so it leaves no cell
    // behind.
    if (index >= 0)
        LeaveBoard(GoldHead::kPath[index]);
}

// The gold head's cell behind it is a gap for the gems to fill.
void CH3_CliffAltar_MG2::LeaveBoard(altargems::CellIndex cell)
{
    board_[cell.row][cell.column].gem = nullptr;
    // Appended cells are handled later in the same Refill pass, so the gem above can fall into
    // them.
    emptyCells_.push_back(cell);
}

void CH3_CliffAltar_MG2::OnGoldHeadArrived()
{
    using namespace altargems;
    // An arrival after the game is finished changes nothing.
    if (finished_)
        return;
    ++goldHead_->pathIndex;
    const CellIndex cell = goldHead_->target;
    board_[cell.row][cell.column].gem = goldHead_;
    // The cell the head now holds is no longer a gap to fill.
    emptyCells_.erase(std::remove(emptyCells_.begin(), emptyCells_.end(), cell), emptyCells_.end());
    if (goldHead_->pathIndex < kPathLength)
        AddTimer(kGoldHeadStepTimer, 0.0f);
    else
        StartWin();
}

// ---- Falling ----

void CH3_CliffAltar_MG2::Refill()
{
    using namespace altargems;
    bool fell = false;
    // Cells emptied during the pass are appended and handled in it too.
    for (size_t entry = 0; entry < emptyCells_.size(); ++entry) {
        const CellIndex index = emptyCells_[entry];
        Cell& cell = board_[index.row][index.column];
        // The head's own cell is never filled.
        if (cell.gem == goldHead_)
            continue;
        Gem* gem = nullptr;
        if (index.row == 0) {
            gem = TakeSpareGem();
            // With no spare gem left, the row 0 gap stays empty for this pass.
            if (!gem)
                continue;
            gem->SetPos(cell.x, kDropInY);
            // The gem had faded out when it burst, so it is made fully visible at once.
            gem->FadeTo(255, 0.0f, kCliffAltar2MovesLinear);
            gem->SetType(DrawMiniGameQuarter());
        } else {
            // Neither the gold head nor the gems above it fall through its cell.
            Cell& above = board_[index.row - 1][index.column];
            // A gap whose cell above is still empty is skipped here. The next pass after the falls
            // land lists it again.
            if (!above.gem || above.gem == goldHead_)
                continue;
            gem = above.gem;
            PlaySfx(kMoveSound);
        }
        gem->MoveWithSpeed(kFallSpeed, true, cell.x, cell.y);
        ++falling_;
        // The board slot is written only when the gem lands.
        gem->target = index;
        fell = true;
        if (index.row > 0)
            LeaveBoard({index.row - 1, index.column});
    }
    // When nothing fell, the board is searched for lines again.
    if (!fell)
        AddTimer(kResolveTimer, 0.0f);
}

void CH3_CliffAltar_MG2::OnGemLanded(Gem* gem)
{
    // A swap's arrival only counts down. SwapGems has already placed the gems on the board.
    if (swapMoves_ > 0) {
        --swapMoves_;
        return;
    }
    board_[gem->target.row][gem->target.column].gem = gem;
    // Further passes wait for the last falling gem to land. A stray landing at count zero does
    // nothing more.
    if (falling_ == 0 || --falling_ > 0 || finished_)
        return;
    // The gaps are listed afresh, so the cells skipped in the last pass get another pass.
    ListEmptyCells();
    if (!emptyCells_.empty())
        Refill();
    else
        AddTimer(kResolveTimer, 0.0f);
}

// ---- The reset button ----

CH3_CliffAltar_MG2::ResetBtn::ResetBtn(CH3_CliffAltar_MG2* game, const ObjectDescription& description)
    : AnimSprite(game), game_(game)
{
    ApplySpriteDesc(this, description);
    // Gives the button hover priority, and the next line makes it listen to the mouse.
    SetHoverPriority(true);
    SetMouseListener(this);
}

void CH3_CliffAltar_MG2::ResetBtn::OnTimer(int timerId)
{
    // The board restarts only after the button's fade has ended.
    if (timerId == kRestartTimer)
        game_->RestartBoard();
}

void CH3_CliffAltar_MG2::ResetBtn::OnMouseDown(BaseGameObj*, float, float, int, int)
{
    using namespace altargems;
    // Any mouse button works. Input is locked at once, and SetTimer takes the delay before the id.
    game_->LockInput();
    FadeTo(0, kCliffAltar2MovesResetFade, kCliffAltar2MovesLinear);
    if (highlight)
        highlight->FadeTo(0, kCliffAltar2MovesResetFade, kCliffAltar2MovesLinear);
    SetTimer(kCliffAltar2MovesResetFade, kRestartTimer);
    PlaySfx(kResetSound);
}

void CH3_CliffAltar_MG2::ResetBtn::OnMouseEnter(BaseGameObj*)
{
    game_->ChangeCursor(u"ANIM_CURSOR_WORK", 28.0f, 29.0f);
    // The highlight may be missing, so it is checked before each fade.
    if (highlight)
        highlight->FadeTo(255, kCliffAltar2MovesResetFade, kCliffAltar2MovesLinear);
}

void CH3_CliffAltar_MG2::ResetBtn::OnMouseLeave(BaseGameObj*)
{
    game_->ChangeCursor(u"ANIM_CURSOR_ARROW", 28.0f, 29.0f);
    if (highlight)
        highlight->FadeTo(0, kCliffAltar2MovesResetFade, kCliffAltar2MovesLinear);
}

} // namespace Zuvo
