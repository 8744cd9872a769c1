#include "render/Factories.h"

#include "render/gl/KBatchGL.h"
#include "render/gl/KGraphicGL.h"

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
    return currentKind == kRendererOpenGL ? new KGraphicGL : nullptr;
}

KBatch* createKBatch()
{
    return currentKind == kRendererOpenGL ? new KBatchGL : nullptr;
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
