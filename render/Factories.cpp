#include "render/Factories.h"

#include "render/gl/KWindowGL.h"

namespace {

int currentKind = kRendererNone;

} // namespace

KWindow* createKWindow(int kind)
{
    switch (kind) {
    case kRendererOpenGL:
        currentKind = kind;
        return new KWindowGL(true);
    case kRendererDirect3D9:
    case kRendererDirect3D8:
        currentKind = kind;
        // Direct3D is not part of this build.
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
