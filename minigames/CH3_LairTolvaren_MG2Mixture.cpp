// The mixture and its three target colours: the colour the bottles give, tested by the mix button,
// and each target's made flag shown by its animation and kept in the profile.

#include "minigames/CH3_LairTolvaren_MG2.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "minigames/CH3_LairTolvaren_MG2Keys.h"
#include "objects/AnimSprite.h"
#include "objects/VertexAnimObj.h"
#include "scene/SceneObjectServices.h"

#include <algorithm>

namespace Zuvo {

namespace {

using LairTolvaren2Game = CH3_LairTolvaren_MG2;

// Target animations draw on layer 20, above the bottles' layer 5 and the curtain's layer 9.
constexpr int kTargetLayer = 20;
// The bottles drain a little faster than the mixture fades.
constexpr float kDrainShare = 0.7f;

} // namespace

// ---- A target ----

void LairTolvaren2Game::MixTarget::SetDone(bool made, bool playing)
{
    done = made;
    if (made && playing)
        PlayVertexAnimationObject(*animation, 0.0f);
    else
        HoldVertexAnimationFrame(*animation, 0.0f, made);
}

void LairTolvaren2Game::MixTarget::Save() const
{
    using namespace colourmix;
    SetSceneBool(StrFormatW(kTargetDoneKey, index), done);
}

void LairTolvaren2Game::MixTarget::Load()
{
    using namespace colourmix;
    // The stored flag defaults to the current one, and a loaded target is held on a frame, never
    // replayed.
    SetDone(GetSceneBool(StrFormatW(kTargetDoneKey, index), done), false);
}

// ---- The mixture ----

LairTolvaren2Game::MixObj::MixObj(CH3_LairTolvaren_MG2* game, AnimSprite* picture) : BaseGameObj(game), game_(game), picture_(picture)
{
    game_->AddToRender(this, 0);
}

void LairTolvaren2Game::MixObj::AddTarget(const Colour& colour, VertexAnimObj* animation)
{
    animation->SetLayer(kTargetLayer);
    // The index is the target's place in targets_, which FindMatchingTarget returns and CheckMix
    // uses to find it again.
    targets_.push_back({static_cast<int>(targets_.size()), colour, animation, false});
}

void LairTolvaren2Game::MixObj::SetChannel(Channel channel, int value)
{
    switch (channel) {
    case kRed:
        colour_.red = value;
        break;
    case kGreen:
        colour_.green = value;
        break;
    case kBlue:
        colour_.blue = value;
        break;
    }
}

void LairTolvaren2Game::MixObj::ApplyColour(float seconds)
{
    if (!picture_)
        return;
    // An empty mixture shows the picture as it is drawn.
    const bool empty = colour_.red == 0 && colour_.green == 0 && colour_.blue == 0;
    const Colour shown = empty ? Colour{255, 255, 255, 255} : colour_;
    picture_->ColorTo(shown.red, shown.green, shown.blue, shown.alpha, seconds);
}

int LairTolvaren2Game::MixObj::FindMatchingTarget() const
{
    for (const MixTarget& target : targets_)
        if (!target.done && target.colour == colour_)
            return target.index;
    return -1;
}

bool LairTolvaren2Game::MixObj::AllDone() const
{
    // True for an empty list of targets.
    return std::all_of(targets_.begin(), targets_.end(), [](const MixTarget& target) { return target.done; });
}

void LairTolvaren2Game::MixObj::Reset(float seconds)
{
    // Only the mixture is cleared; ResetPuzzle empties the bottles separately.
    colour_ = Colour{};
    for (MixTarget& target : targets_)
        target.SetDone(false, false);
    ApplyColour(seconds);
}

void LairTolvaren2Game::MixObj::CompleteAll(float seconds)
{
    // Applies the colour the mixture already has, without clearing it.
    ApplyColour(seconds);
    for (MixTarget& target : targets_)
        target.SetDone(true, true);
}

void LairTolvaren2Game::MixObj::CheckMix(float seconds)
{
    using namespace colourmix;
    const int made = FindMatchingTarget();
    if (made < 0) {
        PlaySfx(kWrongMixSound);
        ShowRemark(kWrongMixRemark, 0.0f);
    } else {
        PlaySfx(kRightMixSound);
        MixTarget& target = targets_[static_cast<size_t>(made)];
        // Input is held for the target animation's length, so nothing is clicked while it plays.
        game_->HoldInput(target.animation->GetDuration());
        target.SetDone(true, true);
        // Checked after this target is marked, so the third target made calls OnAllTargetsMade.
        if (AllDone())
            game_->OnAllTargetsMade();
    }
    // Cleared after the test whether the mix was right or wrong. The bottles drain in 0.7 of the
    // fade time: 0.35 seconds for the 0.5-second mix.
    colour_ = Colour{};
    ApplyColour(seconds);
    game_->EmptyBottles(seconds * kDrainShare);
}

void LairTolvaren2Game::MixObj::SaveTargets() const
{
    for (const MixTarget& target : targets_)
        target.Save();
}

void LairTolvaren2Game::MixObj::LoadTargets()
{
    for (MixTarget& target : targets_)
        target.Load();
}

} // namespace Zuvo
