#pragma once
// A widget that covers the whole window with black of changing opacity: a fade in from black, a fade
// out to black that ends by closing a scene, the dimmed pause picture shown while the window has
// lost the focus, and a fade out followed by a fade in. It adds itself on top of the widget tree and
// removes and deletes itself when its fade is over; nobody keeps a pointer to it.

#include "app/Widget.h"

namespace Zuvo {

class ZuvoScene;

class ShadowSceneWidget : public Widget {
public:
    using Callback = void (*)();

    static constexpr int kFadeIn = 0;
    static constexpr int kFadeOutAndClose = 1;
    static constexpr int kPauseDimming = 2;
    static constexpr int kFadeOutAndIn = 3;

    // Durations in milliseconds. The scene (kind 1) is closed at the end; the callback runs at the end
    // of kinds 1 and 3.
    ShadowSceneWidget(int overlayKind, ZuvoScene* sceneToClose, Callback endCallback, int durationMs,
                      int delayMs);

    // frame: 1.0 is one 10 ms step.
    void UpdateF(float frame) override;
    void Draw(Graphics* g) override;

    // The black's opacity 0 to 255 for the current progress.
    int OverlayAlpha() const;
    int GetKind() const { return kind_; }
    float GetElapsed() const { return elapsed_; }
    float GetDelay() const { return delay_; }
    bool IsFinished() const { return finished_; }

private:
    void FitToApplication();

    int cachedWidth_ = 0;
    int cachedHeight_ = 0;
    int kind_;
    float duration_;
    float delay_;
    float elapsed_ = 0.0f;
    ZuvoScene* scene_; // not owned
    bool finished_ = false;
    Callback callback_;
};

} // namespace Zuvo
