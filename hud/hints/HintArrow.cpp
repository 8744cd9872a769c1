/*
 * Counts the live arrows and animates each one: it starts hidden, fades in after 1 second and out
 * after 3, each fade taking 0.6 seconds, and is removed at 3.6, as the fade-out ends.
 */
#include "hud/hints/HintArrow.h"

#include "scene/ZuvoScene.h"

#include <cmath>
#include <string>

namespace Zuvo {
namespace {

int liveArrows = 0;

constexpr float kFadeSeconds = 0.6f;
constexpr float kFadeInDelay = 1.0f;
constexpr float kFadeOutDelay = 3.0f;
constexpr float kPulseStep = 0.01f;
constexpr float kPulseDepth = 0.1f;

} // namespace

HintArrow::HintArrow(FPoint point, ZuvoScene* scene, int direction) : AnimSprite(scene)
{
    ++liveArrows;
    SetId("HINT_ARROW");
    scene->AddToRender(this, ZuvoScene::kHudLayer);
    SetSize(kSize, kSize);
    SetPos(point.x, point.y);
    SetAlpha(0);
    FadeToDelayed(kFadeInDelay, 255, kFadeSeconds);
    FadeToDelayed(kFadeOutDelay, 0, kFadeSeconds);
    if (direction >= 1 && direction <= 9 && direction != 5)
        PlayAnimation(u"ANIM_CURSOR_WALK_" + std::u16string(1, static_cast<char16_t>(u'0' + direction)), true);
    RemoveAfter(kLifeSeconds);
}

HintArrow::~HintArrow()
{
    --liveArrows;
}

int HintArrow::GetCount()
{
    return liveArrows;
}

void HintArrow::Update(float clock)
{
    AnimSprite::Update(clock);
    phase_ += kPulseStep;
    // The side swings between 57.6 and 70.4 around 64, with the phase rising 0.01 per update.
    const float side = kSize * (1.0f + kPulseDepth * std::cos(phase_));
    SetSize(side, side);
}

} // namespace Zuvo
