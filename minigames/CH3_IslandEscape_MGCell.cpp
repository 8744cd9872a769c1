// The river's cells: their obstacles' looks and the drift that carries them on, round past the
// river's edges.

#include "minigames/CH3_IslandEscape_MG.h"

#include "app/Ease.h"
#include "minigames/CH3_IslandEscape_MGKeys.h"
#include "minigames/CH3_IslandEscape_MGRules.h"

#include <algorithm>
#include <cmath>

namespace Zuvo {
namespace {

// The cells sit one layer number above their slide sprites.
constexpr int kIslandEscapeCellCellLayer = 25;
constexpr int kSlideLayer = 24;

// Entry n−1 gives the picture and size of obstacle kind n, since SetType indexes this table with
// newType − 1; any kind outside 1 to 4 has no look and leaves the cell hidden.
struct ObstacleLook {
    const char16_t* image;
    float width;
    float height;
};
constexpr ObstacleLook kLooks[] = {
    {u"IMAGE_CH3-Island-EscapeMG_01_f", 90.0f, 58.0f},
    {u"IMAGE_CH3-Island-EscapeMG_02_f", 88.0f, 50.0f},
    {u"IMAGE_CH3-Island-EscapeMG_03_f", 108.0f, 68.0f},
    {u"IMAGE_CH3-Island-EscapeMG_04_f", 86.0f, 58.0f},
};

// The obstacles rock by this many degrees, this fast.
constexpr float kRockDegrees = 3.0f;
// The angle is 3·cos(2·clock), so every obstacle swings between +3 and −3 degrees and repeats each
// π units of the clock.
constexpr float kRockPace = 2.0f;

// A sliding picture fades out over half a cell beyond the outer cells' centres.
constexpr float kLeftEdge = IslandEscape::kFirstCellX;
// The centre of column 9 lies at 215.71 + 9 × 94.8 = 1068.91, and the fade band is 47.4 wide.
constexpr float kRightEdge = IslandEscape::kFirstCellX + (IslandEscape::kColumns - 1) * IslandEscape::kCellStepX;
constexpr float kFadeBand = IslandEscape::kCellStepX / 2.0f;

// A slide sprite stays hidden until SendSlideSprite gives it a picture; each cell owns two of
// them.
Sprite* NewSlideSprite(ZuvoScene* scene)
{
    auto* sprite = new Sprite(scene);
    sprite->AddToScene(0);
    sprite->SetLayer(kSlideLayer);
    sprite->SetVisible(false);
    return sprite;
}

} // namespace

CH3_IslandEscape_MG::Cell::Cell(CH3_IslandEscape_MG* game)
    : Sprite(game), game_(game), incoming_(NewSlideSprite(game)), outgoing_(NewSlideSprite(game))
{
    AddToScene(0);
    SetLayer(kIslandEscapeCellCellLayer);
    SetVisible(false);
}

void CH3_IslandEscape_MG::Cell::Setup(int index, int column, int row, int rowShift)
{
    using namespace IslandEscape;
    // For example, column 2 of row 3 lies at (215.71 + 189.6, 105 + 192) = (405.31, 297).
    SetPos(kFirstCellX + kCellStepX * static_cast<float>(column), kFirstCellY + kCellStepY * static_cast<float>(row));
    index_ = index;
    column_ = column;
    row_ = row;
    rowShift_ = rowShift;
}

// Hiding both slide sprites ends any picture left over from a drift, so that only the cell itself
// shows its obstacle afterwards.
void CH3_IslandEscape_MG::Cell::SetType(int newType)
{
    type_ = newType;
    incoming_->SetVisible(false);
    outgoing_->SetVisible(false);
    SetVisible(true);
    // Restores full alpha with the present colour, which undoes a fade such as PlayCrash's on the
    // raft's cell.
    SetColor(color.red, color.green, color.blue, 255);
    if (newType < 1 || newType > static_cast<int>(std::size(kLooks))) {
        SetVisible(false);
        return;
    }
    const ObstacleLook& look = kLooks[newType - 1];
    SetImage(look.image, 0);
    SetSize(look.width, look.height);
}

// The picture and size are always this cell's, even when the sprite belongs to the arrival cell.
// Alpha starts at 0 and is set each frame by FadeAtEdges while the owning cell is sliding.
void CH3_IslandEscape_MG::Cell::SendSlideSprite(Sprite* sprite, float fromX, float fromY, float toX, float toY,
                                                float seconds) const
{
    sprite->SetVisible(true);
    sprite->SetAlpha(0);
    sprite->SetPos(fromX, fromY);
    sprite->SetSize(width, height);
    sprite->SetImage(imageId, 0);
    sprite->MoveTo(EaseLinear, seconds, toX, toY);
}

void CH3_IslandEscape_MG::Cell::StartSlide(float seconds)
{
    using namespace IslandEscape;
    if (type_ == 0)
        return;
    // Every cell of a row shares one shift, so no two obstacles of a row aim at the same cell.
    // Example: row 1 (shift −3) column 1 gives −2, which wraps to 8.
    const int target = WrapColumn(column_ + rowShift_);
    const bool wraps = target != column_ + rowShift_;
    Cell* arrival = game_->GetCell(row_, target);
    // The obstacle goes to pendingType_ rather than type_. This keeps an arrival cell that has not
    // yet started its own slide from sending on the obstacle it has just received.
    arrival->pendingType_ = type_;
    type_ = 0;
    SetVisible(false);
    sliding_ = true;
    if (!wraps) {
        SendSlideSprite(outgoing_, x, y, arrival->x, arrival->y, seconds);
        return;
    }
    // Out past one edge, and in again from beyond the other.
    const float across = static_cast<float>(rowShift_) * kCellStepX;
    // With a shift of −3, across is −284.4. The outgoing picture leaves towards where column −2
    // would be, and the incoming one enters column 8 from where column 11 would be.
    SendSlideSprite(outgoing_, x, y, x + across, y, seconds);
    SendSlideSprite(arrival->incoming_, arrival->x - across, arrival->y, arrival->x, arrival->y, seconds);
    arrival->sliding_ = true;
}

// Every cell needs this after the drift. One with no obstacle arriving gets 0 and is hidden.
void CH3_IslandEscape_MG::Cell::ApplyPendingType()
{
    SetType(pendingType_);
    sliding_ = false;
    pendingType_ = 0;
}

CH3_IslandEscape_MG::Cell* CH3_IslandEscape_MG::Cell::GetNeighbour(int columnStep, int rowStep) const
{
    // This does not wrap, so a step past any edge of the river gives null.
    return game_->GetCell(row_ + rowStep, column_ + columnStep);
}

void CH3_IslandEscape_MG::Cell::FadeAtEdges(Sprite* sprite)
{
    float factor = 1.0f;
    // Example: 23.7 left of the left edge gives (47.4 − 23.7) / 47.4 = 0.5, so alpha 127. Past the
    // band alpha is 0, and between the edges it is 255.
    if (sprite->x < kLeftEdge)
        factor = (sprite->x - (kLeftEdge - kFadeBand)) / kFadeBand;
    else if (sprite->x > kRightEdge)
        factor = (kRightEdge + kFadeBand - sprite->x) / kFadeBand;
    factor = std::clamp(factor, 0.0f, 1.0f);
    sprite->SetAlpha(static_cast<uint8_t>(255.0f * factor));
}

void CH3_IslandEscape_MG::Cell::Update(float clock)
{
    Sprite::Update(clock);
    // All three sprites share one angle, so a picture does not jump when it is handed from a slide
    // sprite to a cell.
    const float rock = kRockDegrees * std::cos(kRockPace * clock);
    for (Sprite* sprite : {static_cast<Sprite*>(this), incoming_, outgoing_})
        sprite->SetRotation(rock);
    // The slide sprites' alpha is only driven while their owner slides; otherwise it stays as last
    // set.
    if (!sliding_)
        return;
    for (Sprite* sprite : {incoming_, outgoing_})
        if (sprite->visible)
            FadeAtEdges(sprite);
}

} // namespace Zuvo
