/*
 * A full-window black overlay that counts a delay down, then advances its elapsed time by 10 ms
 * per frame unit, and tears itself down once the elapsed time reaches the duration. Draw fills the
 * window at OverlayAlpha and, for the pause dimming, adds a pause or play sign. The widget's size
 * follows the application's width and height and is refitted whenever they change.
 */
#include "scene/ShadowSceneWidget.h"

#include "app/WidgetManager.h"
#include "app/ZuvoAppBase.h"
#include "gfx/Graphics.h"
#include "scene/ZuvoScene.h"

#include <algorithm>
#include <cmath>

namespace Zuvo {

namespace {

constexpr float kMsPerStep = 10.0f;
constexpr int kDimmedAlpha = 200;
// The overlay a fade out and in hands over to.
constexpr int kFollowingFadeInMs = 600;
constexpr int kFollowingFadeInDelayMs = 200;

} // namespace

ShadowSceneWidget::ShadowSceneWidget(int overlayKind, ZuvoScene* sceneToClose, Callback endCallback,
                                     int durationMs, int delayMs)
    : kind_(overlayKind), duration_(static_cast<float>(durationMs)), delay_(static_cast<float>(delayMs)),
      scene_(sceneToClose), callback_(endCallback)
{
    FitToApplication();
    // The widget registers itself, so its creator need not keep the pointer.
    gApp->GetWidgetManager()->AddWidget(this);
}

void ShadowSceneWidget::FitToApplication()
{
    cachedWidth_ = gApp->GetWidth();
    cachedHeight_ = gApp->GetHeight();
    Resize(0, 0, cachedWidth_, cachedHeight_);
}

void ShadowSceneWidget::UpdateF(float frame)
{
    if (gApp->GetWidth() != cachedWidth_ || gApp->GetHeight() != cachedHeight_)
        FitToApplication();
    // The elapsed time is truncated before the test, so with a duration of 600 and 599.5 ms
    // elapsed it is not yet over. finished_ makes the teardown run once.
    if (!finished_ && duration_ <= std::trunc(elapsed_)) {
        finished_ = true;
        if (kind_ == kFadeOutAndIn) {
            // The follow-up fade-in registers itself, and the callback runs before this widget is
            // removed.
            new ShadowSceneWidget(kFadeIn, nullptr, nullptr, kFollowingFadeInMs, kFollowingFadeInDelayMs);
            if (callback_)
                callback_();
        }
        if (WidgetContainer* owner = GetParent())
            owner->RemoveWidget(this);
        // Deletion is deferred because the rest of this call still reads kind_, scene_ and the
        // timing fields.
        gApp->DeferDelete(this);
        if (kind_ == kFadeOutAndClose) {
            if (scene_)
                scene_->SetClosing(true);
            if (callback_)
                callback_();
        }
    }
    // The delay is used up first: a delay of 200 at frame 1.0 takes 20 calls before the fade
    // advances.
    if (delay_ > 0.0f)
        delay_ -= kMsPerStep * frame;
    else
        elapsed_ += kMsPerStep * frame;
    MarkDirty();
}

int ShadowSceneWidget::OverlayAlpha() const
{
    // A fade without length is over at once.
    const float progress = duration_ > 0.0f ? std::min(elapsed_ / duration_, 1.0f) : 1.0f;
    // A fade out uses v directly, a fade in uses 255 - v, and the pause uses 200 - v clamped. At
    // progress 0.5, v is 127 and the pause alpha is 73.
    const int v = static_cast<int>(progress * 255.0f);
    int alpha = v;
    if (kind_ == kFadeIn)
        alpha = 255 - v;
    else if (kind_ == kPauseDimming)
        alpha = kDimmedAlpha - v;
    return std::clamp(alpha, 0, 255);
}

void ShadowSceneWidget::Draw(Graphics* g)
{
    g->PushState();
    const int alpha = OverlayAlpha();
    g->SetColor(Color{0, 0, 0, alpha});
    g->FillRect(0, 0, width, height);
    if (kind_ == kPauseDimming) {
        const int cx = width / 2;
        const int cy = height / 2;
        // This is true only while v is still 0, before the fade has advanced one 255th of its
        // duration.
        if (alpha > kDimmedAlpha - 1) {
            // The pause sign: two bars.
            g->SetColor(Color{200, 200, 200, 100});
            g->FillRect(cx - 60, cy - 75, 50, 150);
            g->FillRect(cx + 10, cy - 75, 50, 150);
        } else {
            // The play sign, growing from 100 to 200 as the dimming fades.
            const int size = static_cast<int>((2.0f - static_cast<float>(alpha) / 200.0f) * 100.0f);
            const IntPoint triangle[3] = {{cx - size / 2 - 10, cy - size / 2},
                                          {cx + size / 2 + 20, cy},
                                          {cx - size / 2 - 10, cy + size / 2}};
            g->SetColor(Color{255, 255, 255, alpha});
            g->FillPolygon(triangle, 3);
        }
    }
    g->PopState();
}

} // namespace Zuvo
