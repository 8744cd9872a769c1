#pragma once
// A vertex animation drawn additively as a patch of light: it breathes slowly and flickers now and
// then, or, after StartLightEffect, fades between two alphas at random intervals, from the moment
// it is added to a scene until it is removed.

#include "objects/VertexAnimObj.h"

#include <cstdint>

namespace Zuvo {

class VertexAnimObjLightMap : public VertexAnimObj {
public:
    explicit VertexAnimObjLightMap(ZuvoScene* owner);

    void OnAddedToScene() override;
    void OnTimer(int timerId) override;

    // Stops the breathing, takes alpha A at once and fades between A and B from now on, each fade
    // lasting the minimum delay plus up to the delay range (seconds).
    void StartLightEffect(uint8_t newAlphaA, uint8_t newAlphaB, float newMinDelay, float newDelayRange);

    bool toggle = false;
    bool customMode = false;
    // Set: pending timers change nothing.
    bool stopped = false;
    uint8_t alphaA = 30;
    uint8_t alphaB = 8;
    float minDelay = 0.0f;
    float delayRange = 0.0f;
};

} // namespace Zuvo
