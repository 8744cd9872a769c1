#pragma once
// The drawing-state operations that the widget tree and the frame loop apply to a Graphics context:
// saved states, translation, clip, image smoothing and the choice of target. The widget code passes
// Graphics through untouched and reaches its state only here, so the drawing context can implement
// this where it lives and a test can record the calls.

namespace Zuvo {

class Graphics;

class WidgetDrawContext {
public:
    virtual ~WidgetDrawContext() = default;
    virtual void PushState(Graphics* g) = 0;
    virtual void PopState(Graphics* g) = 0;
    virtual void Translate(Graphics* g, int x, int y) = 0;
    virtual void IntersectClip(Graphics* g, int x, int y, int width, int height) = 0;
    virtual void SetSmoothImages(Graphics* g, bool smooth) = 0;
    virtual void PrepareTarget(Graphics* g) = 0;
};

} // namespace Zuvo
