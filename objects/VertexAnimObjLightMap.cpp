/*
 * Runs the light patch's timing. When added to a scene, it starts either the breathing or, in
 * custom mode, a first timer; each timer passes the fade step to StepLightFlicker unless stopped
 * is set.
 */
#include "objects/VertexAnimObjLightMap.h"

#include "app/Ease.h"
#include "objects/LightFlicker.h"

namespace Zuvo {

VertexAnimObjLightMap::VertexAnimObjLightMap(ZuvoScene* owner) : VertexAnimObj(owner)
{
    additive = true;
    SetColor(color.red, color.green, color.blue, kLightRestingAlpha);
}

void VertexAnimObjLightMap::StartLightEffect(uint8_t newAlphaA, uint8_t newAlphaB, float newMinDelay,
                                             float newDelayRange)
{
    // Clearing pulsing ends the breathing, and the new alpha A shows at once.
    pulsing = false;
    SetColor(color.red, color.green, color.blue, newAlphaA);
    alphaA = newAlphaA;
    alphaB = newAlphaB;
    minDelay = newMinDelay;
    delayRange = newDelayRange;
    customMode = true;
}

void VertexAnimObjLightMap::OnAddedToScene()
{
    stopped = false;
    if (customMode) {
        // The first fade waits minDelay plus up to one second.
        SetTimer(minDelay + RandomFloat(0.0f, 1.0f), 0);
        return;
    }
    SetColor(color.red, color.green, color.blue, kLightRestingAlpha);
    StartLightBreathing(*this, alphaA);
}

void VertexAnimObjLightMap::OnTimer(int)
{
    if (!stopped)
        StepLightFlicker(*this, toggle, customMode, alphaA, alphaB, minDelay, delayRange);
}

} // namespace Zuvo
