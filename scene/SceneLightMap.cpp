#include "scene/SceneLightMap.h"

#include "app/CrtRandom.h"
#include "app/Ease.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {

namespace {

constexpr uint8_t kResumeAlpha = 20;
constexpr float kFirstTimerDelay = 0.1f;
constexpr float kFlickerFrequency = 40.0f;

// The C runtime's draw scaled to 0..1.
float UnitRandom()
{
    return static_cast<float>(CrtRand()) / static_cast<float>(kCrtRandMax);
}

} // namespace

SceneLightMap::SceneLightMap(ZuvoScene* owner) : AnimSprite(owner)
{
    typeName = u"LightMap";
    additive = true;
    SetColor(color.red, color.green, color.blue, kResumeAlpha);
}

void SceneLightMap::SetFlicker(uint8_t base, uint8_t flicked, float shortest, float extra)
{
    SetColor(color.red, color.green, color.blue, base);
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
        OnTimer(0);
        return;
    }
    SetColor(color.red, color.green, color.blue, kResumeAlpha);
    StartPulse(baseAlpha, 0, 0.2f + 0.1f * UnitRandom(), 0.0f);
    SetTimer(4.0f + 8.0f * UnitRandom(), 0);
}

void SceneLightMap::OnTimer(int)
{
    if (stopped)
        return;
    if (fadeMode) {
        const float seconds = time + RandomFloat(0.0f, tickTime);
        FadeTo(phase ? flickedAlpha : baseAlpha, seconds, EaseLinear);
        phase = !phase;
        SetTimer(seconds, 0);
        return;
    }
    pulsing = false;
    if (!phase) {
        StartPulse(0, flickedAlpha, kFlickerFrequency, 0.0f);
        SetTimer(RandomFloat(0.4f, 0.2f), 0);
    } else {
        StartPulse(0, baseAlpha, RandomFloat(0.2f, 0.3f), 0.0f);
        SetTimer(RandomFloat(4.0f, 12.0f), 0);
    }
    phase = !phase;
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
    scene->AddToRender(light, 0);
    light->StartFlicker();
    return light;
}

} // namespace Zuvo
