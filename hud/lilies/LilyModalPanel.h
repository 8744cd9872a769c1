#pragma once
// The shared behaviour of the two lily windows: a panel on GUI layer 2 over an invisible screen-wide
// cover, fading in; half a second later the cover takes the clicks for the panel, and the first
// left single click fades the panel out and hands over to what follows it.

#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"

namespace Zuvo {

class LilyModalPanel : public AnimSprite, public ObjMouseListener {
public:
    static constexpr int kGui = 2;
    static constexpr float kFadeInSeconds = 0.2f;
    static constexpr float kFadeOutSeconds = 0.3f;
    // Clicks before this are ignored, so that the click that opened the panel cannot shut it.
    static constexpr float kClickableAfter = 0.5f;
    enum : int { kClickableTimer = 0 };

    void OnTimer(int timerId) override;
    void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;

    BaseGameObj* GetBlocker() const { return blocker; }

protected:
    // Makes GUI layer 2 the scene's input layer and the panel its picture there, at its place.
    LilyModalPanel(ZuvoScene* scene, const char16_t* image, float x, float y, float w, float h);
    // After the texts are hung on the panel: the fade in, and the clicks a moment later.
    void StartShowing();
    // The panel has begun to leave.
    virtual void OnClosing() = 0;

private:
    BaseGameObj* blocker; // owned by the scene, removed with the panel
};

} // namespace Zuvo
