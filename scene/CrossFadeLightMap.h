#pragma once
// An invisible scene object that cross-fades two sprites of its scene against each other, forever,
// each half over a random time: the first sprite brightens while the second dims, then the other
// way round. It runs on the scene's running clock, so the cross-fade goes on in the pause.

#include "objects/BaseGameObj.h"

namespace Zuvo {

class CrossFadeLightMap : public BaseGameObj {
public:
    // Both constructors put the object into the scene's render at once, on the drawing layers.
    explicit CrossFadeLightMap(ZuvoScene* owner);
    CrossFadeLightMap(ZuvoScene* owner, BaseGameObj* first, BaseGameObj* second, uint8_t minimumAlpha1,
                      uint8_t maximumAlpha1, uint8_t minimumAlpha2, uint8_t maximumAlpha2, float shortest,
                      float longest);

    // Timer 0 starts the half that brightens the first sprite, timer 1 the other half.
    void OnTimer(int timerId) override;

    // The sprites are not owned; they run in the pause like the cross-fade itself.
    void SetFirstSprite(BaseGameObj* sprite);
    void SetSecondSprite(BaseGameObj* sprite);
    void SetAlphas1(uint8_t minimum, uint8_t maximum);
    void SetAlphas2(uint8_t minimum, uint8_t maximum);
    void SetFadeParams(uint8_t minimumAlpha1, uint8_t maximumAlpha1, uint8_t minimumAlpha2, uint8_t maximumAlpha2,
                       float shortest, float longest);
    // Nothing unless both sprites are set. reset: the first sprite at its minimum, the second at its
    // maximum, at once.
    void Start(bool reset);
    // Running fades finish; no further half starts.
    void Stop();
    void SetSineEasing();

    BaseGameObj* firstSprite = nullptr;
    BaseGameObj* secondSprite = nullptr;
    bool spritesRunInPause = true;
    uint8_t minAlpha1 = 0;
    uint8_t maxAlpha1 = 0;
    uint8_t minAlpha2 = 0;
    uint8_t maxAlpha2 = 0;
    float minTime = 0.0f;
    float maxTime = 0.0f;
    int32_t easing = 0;

private:
    // A duration between the two bounds, whichever is larger.
    float RandomDuration() const;
};

} // namespace Zuvo
