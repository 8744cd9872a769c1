// The three bottles: a click pours one step more, the liquid rises to show it, and the mixture
// takes the bottle's colour component.

#include "minigames/CH3_LairTolvaren_MG2.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "minigames/CH3_LairTolvaren_MG2Keys.h"
#include "objects/AnimSprite.h"

#include <array>

namespace Zuvo {

namespace {

using LairTolvaren2Game = CH3_LairTolvaren_MG2;
using Bottle = LairTolvaren2Game::GameObj;

// Each level's colour component, from empty to full: level 2 gives 128, and level 4 gives 255.
constexpr std::array<int, LairTolvaren2Game::kLevelCount> kComponentOfLevel = {0, 64, 128, 192, 255};
// The liquid's y for each level. A higher level gives a smaller y, so the liquid rises on screen.
constexpr std::array<float, LairTolvaren2Game::kLevelCount> kLiquidYOfLevel = {525.0f, 502.0f, 471.0f, 441.0f, 407.0f};

constexpr float kWidth = 113.0f;
constexpr float kHeight = 203.0f;
constexpr int kLayer = 5;
constexpr float kPourSeconds = 0.4f;
constexpr float kPourHoldSeconds = 0.43f;
constexpr float kColourSeconds = 0.4f;

bool IsLevel(int level)
{
    // Guards the levels read from the profile and the table lookups.
    return level >= 0 && level < LairTolvaren2Game::kLevelCount;
}

} // namespace

Bottle::GameObj(CH3_LairTolvaren_MG2* game, int index, Channel channel, AnimSprite* liquid, float atX, float atY)
    : BaseGameObj(game), index_(index), game_(game), channel_(channel), liquid_(liquid)
{
    // Ids count from 1: index 0 is LairBottle-1.
    SetId(StrFormat("LairBottle-%d", index + 1));
    game_->AddToRender(this, 0);
    SetPos(atX, atY);
    SetSize(kWidth, kHeight);
    SetLayer(kLayer);
    SetMouseListener(this);
    SetHoverPriority(true);
    // Every bottle starts empty, its liquid placed at once.
    SetLevel(0, 0.0f);
}

void Bottle::SetLevel(int level, float seconds)
{
    level_ = level;
    if (!liquid_)
        return;
    // The level must be 0 to 4, since it indexes the y table. The level is stored even when there
    // is no liquid picture.
    const float liquidY = kLiquidYOfLevel[level];
    if (seconds > 0.0f)
        liquid_->MoveTo(0, seconds, x, liquidY);
    else
        liquid_->SetPos(x, liquidY);
}

void Bottle::NextLevel(float seconds)
{
    // Levels cycle 0, 1, 2, 3, 4, 0, so a click on a full bottle empties it.
    SetLevel(level_ == LairTolvaren2Game::kFullLevel ? 0 : level_ + 1, seconds);
}

int Bottle::ChannelValue() const
{
    return IsLevel(level_) ? kComponentOfLevel[level_] : 0;
}

void Bottle::Save() const
{
    using namespace colourmix;
    SetSceneInt(StrFormatW(kBottleLevelKey, index_), level_);
}

void Bottle::Load()
{
    using namespace colourmix;
    // A stored number that is no level reads as the level the bottle has.
    const int stored = GetSceneInt(StrFormatW(kBottleLevelKey, index_), level_);
    SetLevel(IsLevel(stored) ? stored : level_, 0.0f);
    // Only the mixture's channel is set here, not its picture; LoadAll applies the colour once for
    // all bottles.
    game_->GetMixture()->SetChannel(channel_, ChannelValue());
}

void Bottle::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    using namespace colourmix;
    // Only a single left click pours; a double click counts as nothing.
    if (button != 0 || clickCount != 1)
        return;
    // Input is held 0.43 seconds, just past the 0.4-second pour, so clicks cannot outrun the
    // liquid.
    game_->HoldInput(kPourHoldSeconds);
    PlaySfx(kPourSound);
    NextLevel(kPourSeconds);
    MixObj* mixture = game_->GetMixture();
    mixture->SetChannel(channel_, ChannelValue());
    mixture->ApplyColour(kColourSeconds);
    // Saved after each pour, so the levels are kept when the scene is left.
    game_->SaveAll();
}

void Bottle::OnMouseEnter(BaseGameObj*)
{
    game_->ChangeCursor(u"ANIM_CURSOR_WORK", 28.0f, 29.0f);
}

void Bottle::OnMouseLeave(BaseGameObj*)
{
    game_->ChangeCursor(u"ANIM_CURSOR_ARROW", 28.0f, 29.0f);
}

} // namespace Zuvo
