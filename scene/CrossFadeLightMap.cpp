/*
 * Cross-fades two sprites using two alternating timers. Start can first set the opening alphas,
 * then runs the timer-0 half at once. Each half fades both sprites over one random duration and
 * schedules the other timer after that same duration. Stop kills both timers, so no further half
 * begins. The sprites' alphas are the only state it changes on them.
 */
#include "scene/CrossFadeLightMap.h"

#include "app/Ease.h"
#include "app/Random.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {

namespace {

constexpr float kRandomIntMax = 2147483647.0f;

// Keeps the sprite's colour channels and replaces only its alpha.
void SetAlphaOf(BaseGameObj* sprite, uint8_t alpha)
{
    sprite->SetColor(sprite->color.red, sprite->color.green, sprite->color.blue, alpha);
}

} // namespace

CrossFadeLightMap::CrossFadeLightMap(ZuvoScene* owner) : BaseGameObj(owner)
{
    scene->AddToRender(this, 0);
    // The object's own timers keep firing in the pause.
    updateInPause = true;
}

CrossFadeLightMap::CrossFadeLightMap(ZuvoScene* owner, BaseGameObj* first, BaseGameObj* second,
                                     uint8_t minimumAlpha1, uint8_t maximumAlpha1, uint8_t minimumAlpha2,
                                     uint8_t maximumAlpha2, float shortest, float longest)
    : CrossFadeLightMap(owner)
{
    SetFirstSprite(first);
    SetSecondSprite(second);
    SetFadeParams(minimumAlpha1, maximumAlpha1, minimumAlpha2, maximumAlpha2, shortest, longest);
}

void CrossFadeLightMap::SetFirstSprite(BaseGameObj* sprite)
{
    // The sprite takes spritesRunInPause as it is at this call; changing that flag later does not
    // reach a sprite already set.
    firstSprite = sprite;
    if (sprite)
        sprite->updateInPause = spritesRunInPause;
}

void CrossFadeLightMap::SetSecondSprite(BaseGameObj* sprite)
{
    secondSprite = sprite;
    if (sprite)
        sprite->updateInPause = spritesRunInPause;
}

void CrossFadeLightMap::SetAlphas1(uint8_t minimum, uint8_t maximum)
{
    minAlpha1 = minimum;
    maxAlpha1 = maximum;
}

void CrossFadeLightMap::SetAlphas2(uint8_t minimum, uint8_t maximum)
{
    minAlpha2 = minimum;
    maxAlpha2 = maximum;
}

void CrossFadeLightMap::SetFadeParams(uint8_t minimumAlpha1, uint8_t maximumAlpha1, uint8_t minimumAlpha2,
                                      uint8_t maximumAlpha2, float shortest, float longest)
{
    SetAlphas1(minimumAlpha1, maximumAlpha1);
    SetAlphas2(minimumAlpha2, maximumAlpha2);
    minTime = shortest;
    maxTime = longest;
}

void CrossFadeLightMap::Start(bool reset)
{
    if (!firstSprite || !secondSprite)
        return;
    if (reset) {
        SetAlphaOf(firstSprite, minAlpha1);
        SetAlphaOf(secondSprite, maxAlpha2);
    }
    OnTimer(0);
}

void CrossFadeLightMap::Stop()
{
    KillTimer(0);
    KillTimer(1);
}

void CrossFadeLightMap::SetSineEasing()
{
    easing = EaseSineInOut;
}

float CrossFadeLightMap::RandomDuration() const
{
    // The range between the bounds is scaled by RandomInt() over kRandomIntMax; with minTime 2,
    // maxTime 4 and a draw of half kRandomIntMax, the half lasts 3 s.
    return minTime + (maxTime - minTime) * static_cast<float>(RandomInt()) / kRandomIntMax;
}

void CrossFadeLightMap::OnTimer(int timerId)
{
    if (timerId != 0 && timerId != 1)
        return;
    // A sprite taken away after the start ends the cycle.
    if (!firstSprite || !secondSprite)
        return;
    // One duration serves both fades and the next timer, so the other half begins as these fades
    // end.
    const float seconds = RandomDuration();
    if (timerId == 0) {
        firstSprite->FadeTo(maxAlpha1, seconds, easing);
        secondSprite->FadeTo(minAlpha2, seconds, easing);
        SetTimer(seconds, 1);
    } else {
        secondSprite->FadeTo(maxAlpha2, seconds, easing);
        firstSprite->FadeTo(minAlpha1, seconds, easing);
        SetTimer(seconds, 0);
    }
}

} // namespace Zuvo
