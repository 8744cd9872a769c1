#include "render/Factories.h"

#include "render/gl/KBatchGL.h"
#include "render/gl/KGraphicGL.h"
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
