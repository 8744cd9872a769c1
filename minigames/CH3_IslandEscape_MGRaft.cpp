// The raft and its four arrows: the arrows that lead to a cell of the river show and answer the
// pointer, a release on one moves the raft a cell that way, and an obstacle's hit leaves the wreck.

#include "minigames/CH3_IslandEscape_MG.h"

#include "app/Ease.h"
#include "audio/SoundEffectList.h"
#include "minigames/CH3_IslandEscape_MGKeys.h"

namespace Zuvo {
namespace {

constexpr char16_t kRaftImage[] = u"IMAGE_CH3-Island-EscapeMG_raft_f";
constexpr float kRaftWidth = 94.0f;
constexpr float kRaftHeight = 82.0f;
// The raft is on layer 20, the wreck on 19 and the arrows on 18.
constexpr int kRaftLayer = 20;

constexpr char16_t kWreckImage[] = u"IMAGE_CH3-Island-EscapeMG_broken_f";
constexpr float kWreckSide = 88.0f;
constexpr int kWreckLayer = 19;

constexpr char16_t kArrowImage[] = u"IMAGE_CH3-Island-EscapeMG_button_f";
constexpr float kArrowSide = 42.0f;
constexpr float kArrowHoverGrowth = 1.12f;
constexpr float kArrowGrowSeconds = 0.2f;
constexpr float kArrowShrinkSeconds = 0.12f;
constexpr float kArrowReleaseSeconds = 0.02f;
constexpr float kArrowFadeSeconds = 0.12f;
constexpr int kArrowLayer = 18;

struct ArrowDirection {
    int columnStep;
    int rowStep;
    float degrees;
    // Where the arrow hangs, in halves of the raft's width and height.
    float offsetX;
    float offsetY;
    const char* id;
};
// Rows follow kUp, kRight, kDown, kLeft, since each arrow's index in arrows_ is its row here. Per
// the offsets, the right arrow hangs 1.3 × 47 = 61.1 to the right of the raft's centre.
constexpr ArrowDirection kDirections[] = {
    {0, -1, 0.0f, 0.0f, -1.3f, "CH3-Island-EscapeMG_arrow_up"},
    {1, 0, 90.0f, 1.3f, 0.0f, "CH3-Island-EscapeMG_arrow_right"},
    {0, 1, 180.0f, 0.0f, 1.3f, "CH3-Island-EscapeMG_arrow_down"},
    {-1, 0, 270.0f, -1.3f, 0.0f, "CH3-Island-EscapeMG_arrow_left"},
};

constexpr char16_t kIslandEscapeRaftWorkCursor[] = u"ANIM_CURSOR_WORK";
constexpr char16_t kIslandEscapeRaftArrowCursor[] = u"ANIM_CURSOR_ARROW";
constexpr float kIslandEscapeRaftCursorHotSpotX = 28.0f;
constexpr float kIslandEscapeRaftCursorHotSpotY = 29.0f;

constexpr char kIslandEscapeRaftMoveSound[] = "ch3-island/move_boat";
constexpr char kCrashSound[] = "ch3-island/crush_boat";

} // namespace

CH3_IslandEscape_MG::Raft::Raft(CH3_IslandEscape_MG* game) : Sprite(game), game_(game)
{
    SetId("CH3-Island-EscapeMG_raft");
    AddToScene(0);
    SetLayer(kRaftLayer);
    SetImage(kRaftImage, 0);
    SetSize(kRaftWidth, kRaftHeight);

    // The wreck is attached with no offset, so it lies over the raft and follows its moves. It
    // stays transparent until PlayCrash.
    wreck_ = new Sprite(game);
    wreck_->SetId("CH3-Island-EscapeMG_wreck");
    wreck_->AddToScene(0);
    wreck_->SetLayer(kWreckLayer);
    wreck_->SetImage(kWreckImage, 0);
    wreck_->SetSize(kWreckSide, kWreckSide);
    wreck_->SetAlpha(0);
    wreck_->AttachTo(this, false, true, false, true, 0.0f, 0.0f);

    for (const ArrowDirection& direction : kDirections) {
        auto* arrow = new Sprite(game);
        arrow->SetId(direction.id);
        arrow->AddToScene(0);
        arrow->SetLayer(kArrowLayer);
        arrow->SetImage(kArrowImage, 0);
        arrow->SetSize(kArrowSide, kArrowSide);
        arrow->SetRotation(direction.degrees);
        // Attached arrows follow the raft's moves; each one sends its pointer events to this raft.
        arrow->AttachTo(this, false, true, false, true, direction.offsetX, direction.offsetY);
        arrow->SetHoverPriority(true);
        arrow->SetMouseListener(this);
        arrows_.push_back(arrow);
    }
}

int CH3_IslandEscape_MG::Raft::DirectionOf(const BaseGameObj* object) const
{
    // Arrows were pushed in kDirections order, so the index found here is the direction.
    for (size_t i = 0; i < arrows_.size(); ++i)
        if (arrows_[i] == object)
            return static_cast<int>(i);
    return -1;
}

void CH3_IslandEscape_MG::Raft::OnMouseUp(BaseGameObj* object, float, float, int, int)
{
    const int direction = DirectionOf(object);
    if (direction < 0)
        return;
    // The hover look is dropped at once, because the move fades the arrows out.
    Sprite* arrow = arrows_[static_cast<size_t>(direction)];
    arrow->SetGlow(false);
    scene->ChangeCursor(kIslandEscapeRaftArrowCursor, kIslandEscapeRaftCursorHotSpotX, kIslandEscapeRaftCursorHotSpotY);
    arrow->ResizeTo(kArrowReleaseSeconds, EaseLinear, kArrowSide, kArrowSide);
    const ArrowDirection& step = kDirections[direction];
    Cell* target = current_ ? current_->GetNeighbour(step.columnStep, step.rowStep) : nullptr;
    // A hidden arrow takes no pointer, so this only guards against a river that lost its cell.
    if (!target)
        return;
    // MoveToCell sets the previous and current cells before OnRaftMoved, so the game judges the
    // collision from both.
    MoveToCell(target, IslandEscape::kMoveSeconds);
    game_->OnRaftMoved();
}

void CH3_IslandEscape_MG::Raft::OnMouseEnter(BaseGameObj* object)
{
    ShowHover(object, true);
}

void CH3_IslandEscape_MG::Raft::OnMouseLeave(BaseGameObj* object)
{
    ShowHover(object, false);
}

void CH3_IslandEscape_MG::Raft::ShowHover(BaseGameObj* object, bool hovered)
{
    const int direction = DirectionOf(object);
    if (direction < 0)
        return;
    Sprite* arrow = arrows_[static_cast<size_t>(direction)];
    arrow->SetGlow(hovered);
    scene->ChangeCursor(hovered ? kIslandEscapeRaftWorkCursor : kIslandEscapeRaftArrowCursor, kIslandEscapeRaftCursorHotSpotX, kIslandEscapeRaftCursorHotSpotY);
    const float side = hovered ? kArrowSide * kArrowHoverGrowth : kArrowSide;
    arrow->ResizeTo(hovered ? kArrowGrowSeconds : kArrowShrinkSeconds, EaseLinear, side, side);
}

void CH3_IslandEscape_MG::Raft::PlaceOnCell(Cell* cell)
{
    // This jumps without animation and leaves the previous cell unchanged, unlike MoveToCell.
    current_ = cell;
    SetPos(cell->x, cell->y);
}

void CH3_IslandEscape_MG::Raft::MoveToCell(Cell* cell, float seconds)
{
    PlaySfx(kIslandEscapeRaftMoveSound);
    // This needs a current cell already set by PlaceOnCell. The old cell is kept for the collision
    // test.
    previousColumn_ = current_->GetColumn();
    previousRow_ = current_->GetRow();
    current_ = cell;
    for (Sprite* arrow : arrows_)
        arrow->FadeTo(0, kArrowFadeSeconds, EaseLinear);
    MoveTo(EaseLinear, seconds, cell->x, cell->y);
}

void CH3_IslandEscape_MG::Raft::UpdateArrows()
{
    for (size_t i = 0; i < arrows_.size(); ++i) {
        const bool leadsOn = current_->GetNeighbour(kDirections[i].columnStep, kDirections[i].rowStep) != nullptr;
        // A zero-second fade shows or hides the arrow at once. At the start cell (row 7, column
        // 4), the down arrow leads to row 8, so it is hidden and ignores the mouse.
        arrows_[i]->FadeTo(leadsOn ? 255 : 0, 0.0f, EaseLinear);
        arrows_[i]->EnableMouse(leadsOn);
    }
}

void CH3_IslandEscape_MG::Raft::PlayCrash(float seconds)
{
    // Over the first half, the raft and its cell fade out while the wreck fades in. Over the
    // second half the wreck fades out again, so two seconds give one second each.
    const float half = seconds / 2.0f;
    PlaySfx(kCrashSound);
    FadeTo(0, half, EaseLinear);
    wreck_->FadeTo(255, half, EaseLinear);
    wreck_->FadeToDelayed(half, 0, half);
    current_->FadeTo(0, half, EaseLinear);
}

void CH3_IslandEscape_MG::Raft::FadeOutAll(float seconds)
{
    for (Sprite* arrow : arrows_)
        arrow->FadeTo(0, seconds, EaseLinear);
    FadeTo(0, seconds, EaseLinear);
    wreck_->FadeTo(0, seconds, EaseLinear);
}

} // namespace Zuvo
