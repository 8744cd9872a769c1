#pragma once
// An animated sprite drawn additively over a scene that makes a patch of light breathe slowly and
// flicker now and then, or, in fade mode, swing between two alphas at random intervals.

#include "objects/AnimSprite.h"

namespace Zuvo {

class SceneLightMap : public AnimSprite {
public:
    explicit SceneLightMap(ZuvoScene* owner);

    // Fade mode: starts the first swing at once. Otherwise: starts the slow breathing and the first
    // flicker's timer.
    void OnAddedToScene() override;
    void OnTimer(int timerId) override;

    // Switches to fade mode between the two alphas, each swing lasting time plus up to tickTime.
    void SetFlicker(uint8_t base, uint8_t flicked, float shortest, float extra);
    void SetAlphas(uint8_t base, uint8_t flicked, bool stop);
    void StartFlicker();
    // The pulse stops at once; a running fade finishes and pending timers change nothing.
    void StopFlicker();

    bool phase = false;
    bool fadeMode = false;
    bool stopped = false;
    uint8_t baseAlpha = 30;
    uint8_t flickedAlpha = 8;
    float time = 0.0f;
    float tickTime = 0.0f;
};

// A flickering light in fade mode (128 to 250, every 0.9 to 1.6 seconds) from frame 0 of the image,
// put into the scene's drawing layers and started.
SceneLightMap* AddFlickerLightMap(ZuvoScene* scene, const std::string& imageId, float x, float y, float width,
                                  float height, int layer);

} // namespace Zuvo
