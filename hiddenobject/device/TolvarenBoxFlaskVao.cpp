/*
 * Drives the main flask's level and tint. A pour tweens the vertex-animation frame up one sixth of
 * its frames while blending the colour. A drain, or the success run, tweens the frame back to 0
 * and then calls OnFlaskDrained or OnMixSucceeded on the owning TolvarenBox. Mix asks the owner to
 * MatchRecipe the slots and stores the answer with SetLastMatch before starting either outcome, so
 * the callbacks can read it. The slots fill from index 0 and are saved to and loaded from one
 * scene int per slot. RestoreLook rebuilds the loaded level and colour with no tween.
 */
#include "hiddenobject/device/TolvarenBoxFlaskVao.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "objects/VertexAnimationEntry.h"

#include <cmath>

namespace Zuvo {
namespace {

// Every Update adds this to the elapsed time whatever clock is passed in. A 3 s failure drain
// therefore takes 300 updates.
constexpr float kStep = 0.01f;
constexpr float kFailureDrainSeconds = 3.0f;

std::u16string SlotKey(int slot)
{
    return StrFormatW(u"FLUIDS_IN_MAIN_FLASK_%d", slot);
}

int Blend(float progress, int to, int from)
{
    // Linear blend truncated to int: progress 0.25, to 200 and from 100 give 50 + 75 = 125.
    return static_cast<int>(progress * static_cast<float>(to) + (1.0f - progress) * static_cast<float>(from));
}

} // namespace

TolvarenBox::FlaskVao::FlaskVao(TolvarenBox* owner) : VertexAnimObj(owner), owner_(owner)
{
    slots_.fill(kNoFluid);
}

int TolvarenBox::FlaskVao::GetFrameCount() const
{
    // With no animation attached every level computes to frame 0.
    return animation ? animation->frameCount : 0;
}

bool TolvarenBox::FlaskVao::AddFluid(float seconds, int bottle)
{
    const int filled = FilledSlotCount(slots_);
    if (filled == kFlaskSlotCount)
        return false;
    const int frames = GetFrameCount();
    // Integer arithmetic: with 120 frames and two places filled, the pour runs from frame 40 to
    // frame 60.
    frameFrom_ = static_cast<float>(frames * filled / kFlaskSlotCount);
    frameTo_ = frameFrom_ + static_cast<float>(frames / kFlaskSlotCount);
    const Bottle& poured = owner_->GetBottles()[bottle];
    // The first pour keeps one colour throughout. Later pours blend from the current tint to the
    // new bottle's mix colour.
    if (filled == 0) {
        colourFrom_ = poured.pureColour;
        colourTo_ = poured.pureColour;
    } else {
        colourFrom_ = color;
        colourTo_ = poured.mixColour;
    }
    elapsed_ = 0.0f;
    duration_ = seconds;
    filling_ = true;
    // The place is taken at once, so a save or a mix during the tween already counts this bottle.
    slots_[filled] = bottle;
    return true;
}

void TolvarenBox::FlaskVao::Drain(float seconds, bool quiet)
{
    quiet_ = quiet;
    // The places empty immediately, so IsEmpty is true while the level is still falling.
    slots_.fill(kNoFluid);
    StartTween(seconds, 0.0f);
    draining_ = true;
    owner_->StartParticleEffect("SMOKE_PARTICLE", 0.0f);
}

void TolvarenBox::FlaskVao::StartTween(float seconds, float toFrame)
{
    filling_ = false;
    frameFrom_ = frame;
    frameTo_ = toFrame;
    colourFrom_ = color;
    // Both colour ends are the current tint, so a drain keeps its colour as it falls.
    colourTo_ = color;
    elapsed_ = 0.0f;
    duration_ = seconds;
}

void TolvarenBox::FlaskVao::Mix()
{
    const int result = owner_->MatchRecipe(slots_);
    for (const char* fire : {"FIRE2_0_PARTICLE", "FIRE2_1_PARTICLE", "FIRE2_2_PARTICLE"})
        owner_->StartParticleEffect(fire, 0.0f);
    // Recorded before the outcome starts, because OnFlaskDrained and OnMixSucceeded both read it.
    owner_->SetLastMatch(result);
    if (result == kNoRecipe)
        StartFailure();
    else
        StartSuccess();
}

void TolvarenBox::FlaskVao::StartFailure()
{
    ShowRemark(u"BB_TOLVAREN_BOX_FLASK_FAIL");
    Drain(kFailureDrainSeconds, false);
    PlaySfx("tolvaren_box/mix_mistake");
    owner_->StartParticleEffect("FAIL_PARTICLE", 0.0f);
}

void TolvarenBox::FlaskVao::StartSuccess()
{
    ShowRemark(u"BB_TOLVAREN_BOX_FLASK_WIN");
    owner_->HideModePanel();
    slots_.fill(kNoFluid);
    PlaySfx("tolvaren_box/mix_complete");
    float seconds = 0.0f;
    if (VertexAnimObj* success = owner_->FindVertexAnimObj(kSuccessAnimation)) {
        // The success animation takes the mixture's tint. Its length sets how long the level takes
        // to fall. If the animation is missing, the length is 0 and the fall completes on the next
        // update.
        seconds = owner_->PlayVertexAnimation(kSuccessAnimation, 0.0f);
        success->SetColor(color);
    }
    StartTween(seconds, 0.0f);
    drainingAfterSuccess_ = true;
    owner_->StartParticleEffect("GOOD2_PARTICLE", 0.0f);
}

float TolvarenBox::FlaskVao::Progress() const
{
    // A zero duration counts as finished, which also avoids dividing by zero.
    return duration_ > 0.0f ? elapsed_ / duration_ : 1.0f;
}

void TolvarenBox::FlaskVao::Update(float clock)
{
    VertexAnimObj::Update(clock);
    if (filling_) {
        elapsed_ = std::min(elapsed_ + kStep, duration_);
        const float f = Progress();
        SetColor(Blend(f, colourTo_.red, colourFrom_.red), Blend(f, colourTo_.green, colourFrom_.green),
                 Blend(f, colourTo_.blue, colourFrom_.blue), 255);
        frame = f * frameTo_ + (1.0f - f) * frameFrom_;
        if (elapsed_ >= duration_)
            filling_ = false;
        return;
    }
    if (!draining_ && !drainingAfterSuccess_)
        return;
    elapsed_ += kStep;
    const bool over = elapsed_ >= duration_;
    if (over)
        elapsed_ = duration_;
    const float f = Progress();
    frame = f * frameTo_ + (1.0f - f) * frameFrom_;
    if (!over)
        return;
    // The flags are cleared before the callbacks run, so a run started from a callback is not
    // wiped. A quiet drain ends without any callback.
    const bool drained = draining_ && !quiet_;
    const bool succeeded = drainingAfterSuccess_;
    draining_ = false;
    drainingAfterSuccess_ = false;
    if (drained)
        owner_->OnFlaskDrained();
    if (succeeded)
        owner_->OnMixSucceeded();
}

void TolvarenBox::FlaskVao::LoadState()
{
    for (int slot = 0; slot < kFlaskSlotCount; ++slot) {
        const int smell = GetSceneInt(SlotKey(slot), kNoFluid);
        // Stored values outside 0 to kBottleCount − 1 read as an empty place.
        slots_[slot] = smell >= 0 && smell < kBottleCount ? smell : kNoFluid;
    }
    // Places are filled from the first without gaps; anything after a gap is not in the flask.
    std::fill(slots_.begin() + FilledSlotCount(slots_), slots_.end(), kNoFluid);
}

void TolvarenBox::FlaskVao::SaveState() const
{
    for (int slot = 0; slot < kFlaskSlotCount; ++slot)
        SetSceneInt(SlotKey(slot), slots_[slot]);
}

void TolvarenBox::FlaskVao::RestoreLook()
{
    const int filled = FilledSlotCount(slots_);
    // This gives the same level a finished pour reaches. One component shows its pure colour, more
    // show the last bottle's mix colour, and an empty flask keeps its tint.
    frame = static_cast<float>(GetFrameCount() * filled / kFlaskSlotCount);
    const std::vector<Bottle>& bottles = owner_->GetBottles();
    if (filled == 1)
        SetColor(bottles[slots_[0]].pureColour);
    else if (filled >= 2)
        SetColor(bottles[slots_[filled - 1]].mixColour);
}

} // namespace Zuvo
