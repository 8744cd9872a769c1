#pragma once
// The Direct3D 8 device of our layer: the calls whose form is Direct3D 8's own, over the shared
// device of platform/d3d.

#include "platform/d3d/Device.h"
#include "platform/d3d8/Direct3D8.h"

namespace platform::d3d8 {

class IDirect3DDevice8 : public Device {
public:
    HRESULT Reset(D3DPRESENT_PARAMETERS* parameters);
    HRESULT CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                          IDirect3DTexture8** out);
    HRESULT CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool, IDirect3DVertexBuffer8** out);
    HRESULT CreateDepthStencilSurface(UINT width, UINT height, D3DFORMAT format, D3DMULTISAMPLE_TYPE multiSample,
                                      IDirect3DSurface8** out);
    HRESULT GetBackBuffer(UINT index, D3DBACKBUFFER_TYPE type, IDirect3DSurface8** out);
    // A null render target keeps the current one; a null depth surface draws without depth.
    HRESULT SetRenderTarget(IDirect3DSurface8* renderTarget, IDirect3DSurface8* depthStencil);
    // Copies whole surfaces only (no rectangles), from a render target into system memory.
    HRESULT CopyRects(IDirect3DSurface8* source, const RECT* rects, UINT count, IDirect3DSurface8* destination,
                      const POINT* points);
    HRESULT SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE state, DWORD value);
    HRESULT SetVertexShader(DWORD handle);
    HRESULT SetStreamSource(UINT stream, IDirect3DVertexBuffer8* buffer, UINT stride);
    HRESULT SetPixelShader(DWORD handle);

private:
    friend class IDirect3D8;
    IDirect3DDevice8(IDirect3D8& owner, D3DDEVTYPE type, HWND focus, DWORD behaviour);
    HRESULT start(D3DPRESENT_PARAMETERS& parameters);
};

} // namespace platform::d3d8
