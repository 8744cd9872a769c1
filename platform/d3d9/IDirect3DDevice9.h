/*
 * Declares the Direct3D 9 device, whose public calls keep Direct3D 9's signatures and forward to
 * the shared base Device. The constructor and start are private, so a device can only come from
 * IDirect3D9, which builds it and starts it with the caller's presentation parameters before
 * handing it out.
 */
#pragma once
// The Direct3D 9 device of our layer: the calls whose form is Direct3D 9's own, over the shared
// device of platform/d3d.

#include "platform/d3d/Device.h"
#include "platform/d3d9/Direct3D9.h"

namespace platform::d3d9 {

class IDirect3DDevice9 : public Device {
public:
    HRESULT Reset(D3DPRESENT_PARAMETERS* parameters);
    // A non-null shared pointer makes this call and the other creation calls fail.
    HRESULT CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                          IDirect3DTexture9** out, HANDLE* shared);
    HRESULT CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool, IDirect3DVertexBuffer9** out,
                               HANDLE* shared);
    // Quality and discard are taken only to match the signature; the implementation ignores them.
    HRESULT CreateDepthStencilSurface(UINT width, UINT height, D3DFORMAT format, D3DMULTISAMPLE_TYPE multiSample,
                                      DWORD quality, BOOL discard, IDirect3DSurface9** out, HANDLE* shared);
    HRESULT GetBackBuffer(UINT swapChain, UINT index, D3DBACKBUFFER_TYPE type, IDirect3DSurface9** out);
    HRESULT SetRenderTarget(DWORD index, IDirect3DSurface9* surface);
    HRESULT SetDepthStencilSurface(IDirect3DSurface9* surface);
    HRESULT GetRenderTargetData(IDirect3DSurface9* renderTarget, IDirect3DSurface9* destination);
    HRESULT CreateQuery(D3DQUERYTYPE type, IDirect3DQuery9** out);
    HRESULT SetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE state, DWORD value);
    HRESULT SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE state, DWORD value);
    HRESULT SetFVF(DWORD fvf);
    HRESULT SetStreamSource(UINT stream, IDirect3DVertexBuffer9* buffer, UINT offset, UINT stride);
    HRESULT SetPixelShader(IDirect3DPixelShader9* shader);
    HRESULT SetPixelShaderConstantF(UINT startRegister, const float* values, UINT count);

private:
    // CreateDevice needs the private constructor and start, so IDirect3D9 is the only place that
    // makes a device.
    friend class IDirect3D9;
    IDirect3DDevice9(IDirect3D9& owner, D3DDEVTYPE type, HWND focus, DWORD behaviour);
    // Runs once, right after construction and before the device reaches the caller. If it fails,
    // CreateDevice releases the device.
    HRESULT start(D3DPRESENT_PARAMETERS& parameters);
};

} // namespace platform::d3d9
