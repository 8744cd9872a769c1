// The grid in the player's hands: a match taken away or put back, the squares the matches still
// close, the level tested after each move, and every match laid back when a level is solved.

#include "minigames/CH3_IslandDoor_MG.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "minigames/CH3_IslandDoor_MGKeys.h"
#include "minigames/common/MiniGameBlocks.h"

#include <algorithm>

namespace Zuvo {

namespace {

constexpr float kToggleSeconds = 0.15f;
constexpr float kLayBackSeconds = 0.5f;
constexpr int kIslandDoorBoardLinear = 0;
constexpr float kIslandDoorBoardCursorHotSpotX = 28.0f;
constexpr float kIslandDoorBoardCursorHotSpotY = 29.0f;

// The id ends in the direction letter and the two digits of the index.
constexpr size_t kIndexDigits = 2;
// The direction letter is third from the end and the index is the last two digits. For example, an
// id ending in "v23" gives index 23 and a vertical match.
constexpr size_t kDirectionFromEnd = 3;

} // namespace

// ---- A match ----

CH3_IslandDoor_MG::Match::Match(CH3_IslandDoor_MG* game, const std::string& id, const ObjectDescription& description)
    : AnimSprite(game), game_(game)
{
    SetId(id);
    ApplySpriteDesc(this, description);
    SetMouseListener(this);
    SetHoverPriority(true);
    // A shorter id keeps index 0 and stays vertical.
    if (id.size() >= kDirectionFromEnd) {
        StringToInt(std::string_view(id).substr(id.size() - kIndexDigits), index);
        horizontal = id[id.size() - kDirectionFromEnd] == 'h';
    }
    // The match is registered before Load so that a saved removal is shown from the start.
    game->matches_.push_back(this);
    Load();
}

void CH3_IslandDoor_MG::Match::SetRemoved(bool isRemoved, float seconds)
{
    removed = isRemoved;
    // The flag changes at once and the fade only shows it. Load passes 0 seconds so the match
    // appears in place without a fade.
    FadeTo(removed ? 0 : 255, seconds, kIslandDoorBoardLinear);
}

void CH3_IslandDoor_MG::Match::Save() const
{
    using namespace islanddoor;
    // For example, horizontal match 12 is saved under direction 1 and index 12.
    SetSceneBool(StrFormatW(kMatchRemovedKey, horizontal ? 1 : 0, index), removed);
}

void CH3_IslandDoor_MG::Match::Load()
{
    using namespace islanddoor;
    SetRemoved(GetSceneBool(StrFormatW(kMatchRemovedKey, horizontal ? 1 : 0, index), false), 0.0f);
}

void CH3_IslandDoor_MG::Match::OnMouseEnter(BaseGameObj*)
{
    SetGlow(true);
    game_->ChangeCursor(u"ANIM_CURSOR_WORK", kIslandDoorBoardCursorHotSpotX, kIslandDoorBoardCursorHotSpotY);
}

void CH3_IslandDoor_MG::Match::OnMouseLeave(BaseGameObj*)
{
    SetGlow(false);
    game_->ChangeCursor(u"ANIM_CURSOR_ARROW", kIslandDoorBoardCursorHotSpotX, kIslandDoorBoardCursorHotSpotY);
}

void CH3_IslandDoor_MG::Match::OnMouseUp(BaseGameObj*, float, float, int, int)
{
    using namespace islanddoor;
    SetGlow(false);
    game_->ChangeCursor(u"ANIM_CURSOR_ARROW", kIslandDoorBoardCursorHotSpotX, kIslandDoorBoardCursorHotSpotY);
    // A blocked match changes nothing: no toggle, no sound, no input hold.
    if (game_->IsRemovalBlocked(*this)) {
        ShowRemark(kLimitRemark, 0.0f);
        return;
    }
    SetRemoved(!removed, kToggleSeconds);
    // Input is held while the match fades, and the timer then hands the move to OnMatchToggled for
    // judging.
    game_->HoldInput();
    PlaySfx(kWoodSound);
    SetTimer(kToggleSeconds, kToggleTimer);
}

void CH3_IslandDoor_MG::Match::OnTimer(int timerId)
{
    if (timerId == kToggleTimer)
        game_->OnMatchToggled(*this);
}

// ---- The grid ----

void CH3_IslandDoor_MG::BuildNodes()
{
    // Node ids are 10 x column + row, but match indices are 10 x row + column. For example, the
    // node at row 2, column 3 has id 32; its up side is vertical 13, right is horizontal 23, down
    // is vertical 23 and left is horizontal 22. A side the grid lacks stays null.
    nodes_.clear();
    for (int row = 1; row <= kGridSide; ++row) {
        for (int column = 1; column <= kGridSide; ++column) {
            MatchNode node;
            node.id = 10 * column + row;
            if (row > 1)
                node.up = FindMatch(10 * (row - 1) + column, false);
            if (column < kGridSide)
                node.right = FindMatch(10 * row + column, true);
            if (row < kGridSide)
                node.down = FindMatch(10 * row + column, false);
            if (column > 1)
                node.left = FindMatch(10 * row + column - 1, true);
            nodes_.push_back(node);
        }
    }
}

CH3_IslandDoor_MG::Match* CH3_IslandDoor_MG::FindMatch(int matchIndex, bool isHorizontal) const
{
    const auto found = std::find_if(matches_.begin(), matches_.end(), [&](const Match* match) {
        return match->index == matchIndex && match->horizontal == isHorizontal;
    });
    // A linear search over all matches; with duplicate keys the earliest registered match wins.
    return found == matches_.end() ? nullptr : *found;
}

const CH3_IslandDoor_MG::MatchNode& CH3_IslandDoor_MG::FindNode(int id) const
{
    const auto found = std::find_if(nodes_.begin(), nodes_.end(), [id](const MatchNode& node) { return node.id == id; });
    // An unknown id falls back to the node with id 11, so nodes_ must not be empty.
    return found == nodes_.end() ? nodes_.front() : *found;
}

int CH3_IslandDoor_MG::CountRemoved() const
{
    return static_cast<int>(std::count_if(matches_.begin(), matches_.end(), [](const Match* m) { return m->removed; }));
}

bool CH3_IslandDoor_MG::IsSquareComplete(const MatchNode& topLeft, const MatchNode& bottomRight) const
{
    // A side the description lacks closes no square.
    const auto present = [](const Match* match) { return match && !match->removed; };
    // A node id splits back into column (tens) and row (units).
    const int left = topLeft.id / 10;
    const int top = topLeft.id % 10;
    const int right = bottomRight.id / 10;
    const int bottom = bottomRight.id % 10;
    // The top and bottom sides are the right-hand matches of the nodes along those rows. For
    // example, square 11 to 22 needs horizontal 11 and 21, plus vertical 11 and 12 from the loop
    // below.
    for (int column = left; column < right; ++column)
        if (!present(FindNode(10 * column + top).right) || !present(FindNode(10 * column + bottom).right))
            return false;
    for (int row = top; row < bottom; ++row)
        if (!present(FindNode(10 * left + row).down) || !present(FindNode(10 * right + row).down))
            return false;
    return true;
}

int CH3_IslandDoor_MG::CountSquares(int size) const
{
    if (nodes_.empty())
        return 0;
    int count = 0;
    // There are kGridSide - size positions per side. Size 1 tests 9 squares, size 2 tests 4 and
    // size 3 tests 1; i steps down the rows and k across the columns.
    for (int i = 0; i <= kGridSide - 1 - size; ++i)
        for (int k = 0; k <= kGridSide - 1 - size; ++k)
            if (IsSquareComplete(FindNode(10 * (1 + k) + 1 + i), FindNode(10 * (1 + k + size) + 1 + i + size)))
                ++count;
    return count;
}

bool CH3_IslandDoor_MG::IsLevelSolved() const
{
    const int removedCount = CountRemoved();
    const std::array<int, kGridSide - 1> squares = {CountSquares(1), CountSquares(2), CountSquares(3)};
    const int total = squares[0] + squares[1] + squares[2];
    switch (GetLevel()) {
    case 0:
        // Level 0 needs exactly three complete squares of any sizes, with exactly its limit of 6
        // matches taken away.
        return total == 3 && removedCount == kRemovalLimits[0];
    case 1:
        // Level 1 needs six squares with exactly 5 taken away.
        return total == 6 && removedCount == kRemovalLimits[1];
    case 2: {
        // Four squares, all of one size.
        const auto sizes = std::count_if(squares.begin(), squares.end(), [](int n) { return n != 0; });
        const bool onlyFours = std::all_of(squares.begin(), squares.end(), [](int n) { return n == 0 || n == 4; });
        // Exactly one size may have squares and that count must be 4, with 8 taken away. Three
        // 1-squares plus one 2-square fail the test.
        return sizes == 1 && onlyFours && removedCount == kRemovalLimits[2];
    }
    default:
        // Level 3, the open door, is never solved again.
        return false;
    }
}

bool CH3_IslandDoor_MG::IsRemovalBlocked(const Match& match) const
{
    const int level = GetLevel();
    // Only taking a match away can be blocked; putting one back always works. For example, at
    // level 0 with 6 removed, every present match is blocked. A level outside 0..2 blocks nothing.
    return !match.removed && level >= 0 && level < kLevelCount && CountRemoved() >= kRemovalLimits[level];
}

// ---- Moves and levels ----

void CH3_IslandDoor_MG::OnMatchToggled(Match& match)
{
    // The flag is saved before the test so it survives a reload. The input is freed at once, which
    // does nothing after a win.
    match.Save();
    ReleaseInputLater(0.0f);
    if (!IsLevelSolved())
        return;
    if (AdvanceLevel())
        Win();
    ResetMatches();
}

bool CH3_IslandDoor_MG::AdvanceLevel()
{
    using namespace islanddoor;
    const int level = GetLevel();
    SetSceneInt(kLevelKey, level + 1);
    // True only when leaving level 2 for 3, the open door.
    return level >= kLevelCount - 1;
}

void CH3_IslandDoor_MG::ResetMatches()
{
    // Every match comes back present and its cleared flag is saved, so a reload starts the new
    // level whole.
    for (Match* match : matches_) {
        match->SetRemoved(false, kLayBackSeconds);
        match->Save();
    }
    // The input is held for the 0.5 s lay-back while the locks and title catch up with the level.
    HoldInput();
    ReleaseInputLater(kLayBackSeconds);
    UpdateLocks(kLayBackSeconds);
    UpdateTitle();
}

} // namespace Zuvo
