#pragma once
// Our Direct3D 9 layer: the names, records and entry point that the Direct3D 9 back end calls,
// over the shared device of platform/d3d, which draws through OpenGL. Loaded at run time as
// "d3d9.dll" through the window layer's library loader.

#include "platform/d3d/D3DTypes.h"
#include "platform/d3d/PresentParameters.h"
#include "platform/d3d/Query.h"
#include "platform/d3d/Surface.h"
#include "platform/d3d/Texture.h"
#include "platform/d3d/VertexBuffer.h"

namespace platform::d3d9 {

using namespace platform::d3d;

constexpr UINT D3D_SDK_VERSION = 32;

using HANDLE = void*;
using D3DCAPS9 = D3DCAPS;
using D3DADAPTER_IDENTIFIER9 = D3DADAPTER_IDENTIFIER;
using D3DVIEWPORT9 = D3DVIEWPORT;
using D3DLIGHT9 = D3DLIGHT;
using D3DMATERIAL9 = D3DMATERIAL;
using IDirect3DTexture9 = Texture;
using IDirect3DSurface9 = Surface;
using IDirect3DVertexBuffer9 = VertexBuffer;
using IDirect3DQuery9 = Query;
// Pixel shaders are never made; the type only names what SetPixelShader accepts (null).
struct IDirect3DPixelShader9;

enum D3DQUERYTYPE : int32_t {
    D3DQUERYTYPE_EVENT = 1,
};

struct D3DPRESENT_PARAMETERS : PresentParametersBase {
    DWORD MultiSampleQuality = 0;
    UINT PresentationInterval = D3DPRESENT_INTERVAL_DEFAULT;
};

class IDirect3D9;
class IDirect3DDevice9;

// The entry point: a new interface, or null for another SDK version.
IDirect3D9* Direct3DCreate9(UINT sdkVersion);
using Direct3DCreate9Function = IDirect3D9* (*)(UINT sdkVersion);

} // namespace platform::d3d9
