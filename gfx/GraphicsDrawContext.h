#pragma once
// The widget tree's drawing seam over the real drawing context: each call goes straight to the
// Graphics it is given.

#include "app/WidgetDrawContext.h"

namespace Zuvo {

class GraphicsDrawContext : public WidgetDrawContext {
public:
    void PushState(Graphics* g) override;
    void PopState(Graphics* g) override;
    void Translate(Graphics* g, int x, int y) override;
    void IntersectClip(Graphics* g, int x, int y, int width, int height) override;
    void SetSmoothImages(Graphics* g, bool smooth) override;
    void PrepareTarget(Graphics* g) override;
};

} // namespace Zuvo
