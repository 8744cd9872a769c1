#include "render/Factories.h"

namespace {

int currentKind = kRendererNone;

} // namespace

KWindow* createKWindow(int kind)
{
    switch (kind) {
    case kRendererDirect3D9:
    case kRendererDirect3D8:
    case kRendererOpenGL:
        currentKind = kind;
        // The back ends come with the window layer; until then no kind has a window object.
        return nullptr;
    default:
        return nullptr;
    }
}

KGraphic* createKGraphic()
{
    // No back end provides pictures yet, whatever the current kind.
    return nullptr;
}

KBatch* createKBatch()
{
    return nullptr;
}

int CurrentRendererKind()
{
    return currentKind;
}

namespace renderdetail {

void ResetRendererKindForTests()
{
    currentKind = kRendererNone;
}

} // namespace renderdetail
