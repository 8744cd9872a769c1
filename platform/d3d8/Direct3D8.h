#pragma once
// Our Direct3D 8 layer: the names, records and entry point that the Direct3D 8 back end calls,
// over the shared device of platform/d3d, which draws through OpenGL. Loaded at run time as
// "d3d8.dll" through the window layer's library loader.

#include "platform/d3d/D3DTypes.h"
#include "platform/d3d/PresentParameters.h"
#include "platform/d3d/Surface.h"
#include "platform/d3d/Texture.h"
#include "platform/d3d/VertexBuffer.h"

namespace platform::d3d8 {

using namespace platform::d3d;

constexpr UINT D3D_SDK_VERSION = 220;

using D3DCAPS8 = D3DCAPS;
using D3DADAPTER_IDENTIFIER8 = D3DADAPTER_IDENTIFIER;
using D3DVIEWPORT8 = D3DVIEWPORT;
using D3DLIGHT8 = D3DLIGHT;
using D3DMATERIAL8 = D3DMATERIAL;
using IDirect3DTexture8 = Texture;
using IDirect3DSurface8 = Surface;
using IDirect3DVertexBuffer8 = VertexBuffer;

struct D3DPRESENT_PARAMETERS : PresentParametersBase {
    UINT FullScreen_PresentationInterval = D3DPRESENT_INTERVAL_DEFAULT;
};

class IDirect3D8;
class IDirect3DDevice8;

// The entry point: a new interface, or null for another SDK version.
IDirect3D8* Direct3DCreate8(UINT sdkVersion);
using Direct3DCreate8Function = IDirect3D8* (*)(UINT sdkVersion);

} // namespace platform::d3d8
