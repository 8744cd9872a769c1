// A disk of the hurdy-gurdy's cylinder: its turns, its pictures and the player's click on it.

#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "minigames/Chapter1_Street_HurdyGyrdy_MiniGame.h"
#include "minigames/Chapter1_Street_HurdyGyrdy_MiniGameKeys.h"

namespace Zuvo {

namespace {

constexpr float kDiskY = 381.0f;
constexpr float kDiskWidth = 68.0f;
constexpr float kDiskHeight = 290.0f;
// Every disk shares this y, size and render layer; only x differs, taken from the scene's table.
constexpr int kDiskLayer = 15;

// The still picture of a position in the disk's full animation.
int StillFrame(int position)
{
    // Frames step by four per position: position 0 gives frame 4 and position 3 gives frame 16.
    return 4 * position + 4;
}

} // namespace

using StreetHurdyGyrdyGame = Chapter1_Street_HurdyGyrdy_MiniGame;

// Builds one turn sprite per position and a hidden still sprite in the disk's column. The duration
// -1 shows the start position as a still picture without playing a turn.
StreetHurdyGyrdyGame::DiskObj::DiskObj(StreetHurdyGyrdyGame* game, int index, int startPosition, float x)
    : BaseGameObj(game), index_(index), startPosition_(startPosition), game_(game)
{
    using namespace hurdygurdy;
    // The column pictures of the description lie under the disks; the disk is what a click reaches.
    SetId(StrFormat(kDiskIdFormat, index));
    game->AddToRender(this, 0);
    Place(kDiskLayer, x, kDiskY, kDiskWidth, kDiskHeight);
    // The disk is built by the game, not by the description, so it names itself.
    SetId(StrFormat("CH1-Street-HurdyGyrdyMG_disk-%d", index));
    SetMouseListener(this);
    SetHoverPriority(true);
    for (const char* animation : kTurnAnimations)
        positionSprites_.push_back(
            game->AddAnimSpriteByName(animation, x, kDiskY, kDiskWidth, kDiskHeight, kDiskLayer));
    stillSprite_ = game->AddAnimSpriteByName(kStillAnimation, x, kDiskY, kDiskWidth, kDiskHeight, kDiskLayer);
    stillSprite_->SetAlpha(0);
    SetPosition(startPosition, -1.0f);
    startPosition_ = position_;
}

void StreetHurdyGyrdyGame::DiskObj::SetPosition(int position, float seconds)
{
    using namespace hurdygurdy;
    position_ = position;
    // Only the sprite whose index equals position is shown; a position outside 0 to 3 hides every
    // turn sprite and leaves the still picture as it was.
    for (int i = 0; i < kPositionCount; ++i) {
        AnimSprite* sprite = positionSprites_[static_cast<size_t>(i)];
        if (i != position) {
            sprite->SetAlpha(0);
        } else if (seconds > 0.0f) {
            sprite->SetAlpha(255);
            sprite->PlayAnimationForDuration(WidenString(kTurnAnimations[i]), seconds);
            stillSprite_->SetAlpha(0);
        } else {
            sprite->SetAlpha(0);
            stillSprite_->SetAlpha(255);
            stillSprite_->PlayAnimationFrom(WidenString(kStillAnimation), StillFrame(position));
            // Cleared so the still sprite stays on that frame instead of running on.
            stillSprite_->playing = false;
        }
    }
}

void StreetHurdyGyrdyGame::DiskObj::Turn()
{
    using namespace hurdygurdy;
    // Wraps around: a turn from position 3 goes to 0.
    SetPosition((position_ + 1) % kPositionCount, kTurnSeconds);
}

void StreetHurdyGyrdyGame::DiskObj::ResetPosition(float seconds)
{
    // Disks already at their start are left alone, so they play no turn.
    if (position_ != startPosition_)
        SetPosition(startPosition_, seconds);
}

void StreetHurdyGyrdyGame::DiskObj::ShowSolved(float seconds)
{
    SetPosition(kSolvedPosition, seconds);
}

void StreetHurdyGyrdyGame::DiskObj::ShowDisk(bool shown, float seconds)
{
    using namespace hurdygurdy;
    for (int i = 0; i < kPositionCount; ++i)
        positionSprites_[static_cast<size_t>(i)]->FadeTo(shown && i == position_ ? 255 : 0, seconds, kLinear);
    stillSprite_->SetAlpha(shown ? 255 : 0);
}

void StreetHurdyGyrdyGame::DiskObj::Highlight(bool on, float seconds)
{
    // When on, red and blue drop to 192 and 128 against full green; when off, all channels return
    // to 255.
    const int red = on ? 192 : 255;
    const int blue = on ? 128 : 255;
    for (AnimSprite* sprite : positionSprites_)
        sprite->ColorTo(red, 255, blue, 255, seconds);
    stillSprite_->ColorTo(red, 255, blue, 255, seconds);
}

void StreetHurdyGyrdyGame::DiskObj::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    using namespace hurdygurdy;
    // Only a single press of button 0 turns the disk.
    if (button != 0 || clickCount != 1)
        return;
    PlaySfx(kDiskClickSound);
    // Input is held until the scene's click-done timer fires kTurnSeconds later, so no click lands
    // while disks are turning.
    game_->HoldInput();
    Turn();
    // Each linked disk turns one step together with this one.
    for (DiskObj* disk : linked_)
        disk->Turn();
    game_->AddTimer(kClickDoneTimer, kTurnSeconds);
}

void StreetHurdyGyrdyGame::DiskObj::OnMouseEnter(BaseGameObj*)
{
    using namespace hurdygurdy;
    game_->ChangeCursor(u"ANIM_CURSOR_WORK", 28.0f, 29.0f);
    Highlight(true, kHighlightSeconds);
}

void StreetHurdyGyrdyGame::DiskObj::OnMouseLeave(BaseGameObj*)
{
    using namespace hurdygurdy;
    game_->ChangeCursor(u"ANIM_CURSOR_ARROW", 28.0f, 29.0f);
    Highlight(false, kHighlightSeconds);
}

} // namespace Zuvo
