/*
 * Chooses the renderer back end through shared state. createKWindow records the kind it built in a
 * file-level variable. createKGraphic and createKBatch later read that variable to build the
 * matching graphic and batch types, so a window must be created first or they return null.
 * isRendererOffered checks the Direct3D libraries by name and always offers OpenGL.
 */
#include "render/Factories.h"

#include "platform/win32/Win32Modules.h"
#include "render/d3d8/D3D8Api.h"
#include "render/d3d8/KBatchD3D.h"
#include "render/d3d8/KGraphicD3D.h"
#include "render/d3d8/KWindowD3D.h"
#include "render/d3d9/D3D9Api.h"
#include "render/d3d9/KBatchD3D9.h"
#include "render/d3d9/KGraphicD3D9.h"
#include "render/d3d9/KWindowD3D9.h"
#include "render/gl/KBatchGL.h"
#include "render/gl/KGraphicGL.h"
#include "render/gl/KWindowGL.h"

namespace {

// Shared by every factory below. It stays kRendererNone until a known kind is created, and an
// unknown kind passed to createKWindow leaves the previous value.
int currentKind = kRendererNone;

} // namespace

KWindow* createKWindow(int kind)
{
    switch (kind) {
    case kRendererOpenGL:
        currentKind = kind;
        // The kind is recorded only for the three known back ends, each built with true, and the
        // caller receives the new object.
        return new KWindowGL(true);
    case kRendererDirect3D9:
        currentKind = kind;
        return new KWindowD3D9(true);
    case kRendererDirect3D8:
        currentKind = kind;
        return new KWindowD3D(true);
    default:
        return nullptr;
    }
}

bool isRendererOffered(int kind)
{
    switch (kind) {
    case kRendererDirect3D9:
        return platform::win32::IsLibraryOffered(D3D9Api::kLibrary);
    case kRendererDirect3D8:
        return platform::win32::IsLibraryOffered(D3D8Api::kLibrary);
    default:
        // Any kind other than the two Direct3D ones is offered only if it is OpenGL, which has no
        // library check here.
        return kind == kRendererOpenGL;
    }
}

KGraphic* createKGraphic()
{
    switch (currentKind) {
    case kRendererDirect3D9:
        return new KGraphicD3D9;
    case kRendererDirect3D8:
        return new KGraphicD3D;
    case kRendererOpenGL:
        return new KGraphicGL;
    default:
        return nullptr;
    }
}

KBatch* createKBatch()
{
    switch (currentKind) {
    case kRendererDirect3D9:
        return new KBatchD3D9;
    case kRendererDirect3D8:
        return new KBatchD3D;
    case kRendererOpenGL:
        return new KBatchGL;
    default:
        return nullptr;
    }
}

int CurrentRendererKind()
{
    return currentKind;
}

namespace renderdetail {

void ResetRendererKindForTests()
{
    // Returns the factories to their unset state, so createKGraphic and createKBatch give null
    // until a new window is created.
    currentKind = kRendererNone;
}

} // namespace renderdetail
