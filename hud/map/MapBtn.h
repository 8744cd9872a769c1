#pragma once
// The map button of a game scene's heads-up display: a click shows it pressed and, a moment later,
// opens the map over the scene. It also closes the tutorial's map step for good.

#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"

namespace Zuvo {

class MapBtn : public AnimSprite, public ObjMouseListener {
public:
    static constexpr float kOpenAfter = 0.3f;
    static constexpr int kMapGui = 2;
    static constexpr int kTutorialStep = 16;
    enum : int { kOpenTimer = 0 };

    // Adds itself to the scene's heads-up layer.
    explicit MapBtn(ZuvoScene* scene);
    // The scene's map button, or null.
    static MapBtn* OfScene(const ZuvoScene* scene);

    void OnTimer(int timerId) override;
    void OnMouseEnter(BaseGameObj* object) override;
    void OnMouseLeave(BaseGameObj* object) override;
    void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
};

} // namespace Zuvo
