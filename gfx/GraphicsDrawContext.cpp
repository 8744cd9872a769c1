/*
 * Forwards each widget-tree drawing call to the Graphics context it is given, with the same
 * arguments. A null context makes every call do nothing, so a widget can draw through this class
 * before any context exists.
 */
#include "gfx/GraphicsDrawContext.h"

#include "gfx/Graphics.h"

namespace Zuvo {

void GraphicsDrawContext::PushState(Graphics* g)
{
    if (g)
        g->PushState();
}

void GraphicsDrawContext::PopState(Graphics* g)
{
    if (g)
        g->PopState();
}

void GraphicsDrawContext::Translate(Graphics* g, int x, int y)
{
    if (g)
        g->Translate(x, y);
}

void GraphicsDrawContext::IntersectClip(Graphics* g, int x, int y, int width, int height)
{
    if (g)
        g->IntersectClip(x, y, width, height);
}

void GraphicsDrawContext::SetSmoothImages(Graphics* g, bool smooth)
{
    if (g)
        g->SetSmoothImages(smooth);
}

void GraphicsDrawContext::PrepareTarget(Graphics* g)
{
    if (g)
        g->PrepareTarget();
}

} // namespace Zuvo
