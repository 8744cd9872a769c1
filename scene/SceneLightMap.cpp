/*
 * Sets up and drives a light sprite. The constructor makes it additive at the resting alpha, and
 * SetFlicker or SetAlphas set its alphas and timings. StartFlicker arms timer 0, and each timer
 * hands the sprite's state to StepLightFlicker unless the light is stopped.
 */
#include "scene/SceneLightMap.h"

#include "objects/LightFlicker.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {

namespace {

constexpr float kFirstTimerDelay = 0.1f;

} // namespace

SceneLightMap::SceneLightMap(ZuvoScene* owner) : AnimSprite(owner)
{
    typeName = u"LightMap";
    additive = true;
    SetColor(color.red, color.green, color.blue, kLightRestingAlpha);
}

void SceneLightMap::SetFlicker(uint8_t base, uint8_t flicked, float shortest, float extra)
{
    SetColor(color.red, color.green, color.blue, base);
    // Fade mode takes over from any running pulse and starts from the base alpha.
    pulsing = false;
    baseAlpha = base;
    flickedAlpha = flicked;
    time = shortest;
    tickTime = extra;
    fadeMode = true;
}

void SceneLightMap::SetAlphas(uint8_t base, uint8_t flicked, bool stop)
{
    baseAlpha = base;
    flickedAlpha = flicked;
    stopped = stop;
}

void SceneLightMap::StartFlicker()
{
    stopped = false;
    // The first step comes 0.1 s after the start; OnTimer does not look at the timer id.
    SetTimer(kFirstTimerDelay, 0);
}

void SceneLightMap::StopFlicker()
{
    stopped = true;
    pulsing = false;
}

void SceneLightMap::OnAddedToScene()
{
    if (fadeMode) {
        // The first fade step runs at once instead of waiting for a timer.
        OnTimer(0);
        return;
    }
    SetColor(color.red, color.green, color.blue, kLightRestingAlpha);
    StartLightBreathing(*this, baseAlpha);
}

void SceneLightMap::OnTimer(int)
{
    // A stopped light lets timers that are still pending fire without effect.
    if (!stopped)
        StepLightFlicker(*this, phase, fadeMode, baseAlpha, flickedAlpha, time, tickTime);
}

SceneLightMap* AddFlickerLightMap(ZuvoScene* scene, const std::string& imageId, float x, float y, float width,
                                  float height, int layer)
{
    auto* light = new SceneLightMap(scene);
    light->SetImage(imageId, 0);
    light->SetFlicker(128, 250, 0.9f, 0.7f);
    light->additive = true;
    light->SetPos(x, y);
    light->SetSize(width, height);
    light->SetLayer(layer);
    // The light is put into the render list before StartFlicker arms its first timer.
    scene->AddToRender(light, 0);
    light->StartFlicker();
    return light;
}

} // namespace Zuvo
