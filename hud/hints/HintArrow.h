#pragma once
// The pulsing walking-cursor arrow shown for a few seconds at a scene's exit when the hint lies in
// another scene. Locations build one only while none is alive.

#include "gfx/FPoint.h"
#include "objects/AnimSprite.h"

namespace Zuvo {

class HintArrow : public AnimSprite {
public:
    static constexpr float kSize = 64.0f;
    static constexpr float kLifeSeconds = 3.6f;

    // Centred at the point, walking in the keypad direction (1 to 9 without 5); any other direction
    // gives an arrow without a picture.
    HintArrow(FPoint point, ZuvoScene* scene, int direction);
    ~HintArrow() override;
    HintArrow(const HintArrow&) = delete;
    HintArrow& operator=(const HintArrow&) = delete;

    // Arrows alive now.
    static int GetCount();

    void Update(float clock) override;

private:
    float phase_ = 0.0f;
};

} // namespace Zuvo
