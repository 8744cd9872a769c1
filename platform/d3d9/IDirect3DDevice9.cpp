/*
 * Maps the Direct3D 9 form of the device calls onto the shared device. Each method refuses what
 * the shared device has no counterpart for: shared handles, multisampling, other swap chains,
 * render target indices or streams, pixel shaders, and query types other than events. It forwards
 * the rest. Presentation parameters go through settingsOf in both start and Reset, and the
 * settings are reported back to the caller's record only on success.
 */
#include "platform/d3d9/IDirect3DDevice9.h"

#include "platform/d3d9/IDirect3D9.h"

namespace platform::d3d9 {
namespace {

// Direct3D 9 has a single interval field, so it is copied as given for windowed and full-screen
// devices alike.
PresentSettings settingsOf(const D3DPRESENT_PARAMETERS& parameters)
{
    PresentSettings settings = SettingsFrom(parameters);
    settings.interval = parameters.PresentationInterval;
    return settings;
}

} // namespace

IDirect3DDevice9::IDirect3DDevice9(IDirect3D9& owner, D3DDEVTYPE type, HWND focus, DWORD behaviour)
    : Device(owner, type, focus, behaviour)
{
}

HRESULT IDirect3DDevice9::start(D3DPRESENT_PARAMETERS& parameters)
{
    const HRESULT result = initialize(settingsOf(parameters));
    if (SUCCEEDED(result))
        ReportChosen(parameters, settings());
    return result;
}

HRESULT IDirect3DDevice9::Reset(D3DPRESENT_PARAMETERS* parameters)
{
    // Unlike start, which gets a reference from CreateDevice, Reset takes the caller's pointer, so
    // null is refused here.
    if (!parameters)
        return D3DERR_INVALIDCALL;
    const HRESULT result = reset(settingsOf(*parameters));
    if (SUCCEEDED(result))
        ReportChosen(*parameters, settings());
    return result;
}

HRESULT IDirect3DDevice9::CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format,
                                        D3DPOOL pool, IDirect3DTexture9** out, HANDLE* shared)
{
    // A non-null shared-handle pointer is refused whatever it points at. Only a null pointer
    // creates the texture; the vertex buffer below follows the same rule.
    if (shared)
        return D3DERR_INVALIDCALL;
    return createTexture(width, height, levels, usage, format, pool, out);
}

HRESULT IDirect3DDevice9::CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool,
                                             IDirect3DVertexBuffer9** out, HANDLE* shared)
{
    if (shared)
        return D3DERR_INVALIDCALL;
    return createVertexBuffer(length, usage, fvf, pool, out);
}

HRESULT IDirect3DDevice9::CreateDepthStencilSurface(UINT width, UINT height, D3DFORMAT format,
                                                    D3DMULTISAMPLE_TYPE multiSample, DWORD, BOOL,
                                                    IDirect3DSurface9** out, HANDLE* shared)
{
    // Quality and discard are left unnamed and ignored. Only a non-multisampled depth surface
    // without a shared handle is made.
    if (shared || multiSample != D3DMULTISAMPLE_NONE)
        return D3DERR_INVALIDCALL;
    return createDepthStencilSurface(width, height, format, out);
}

HRESULT IDirect3DDevice9::GetBackBuffer(UINT swapChain, UINT index, D3DBACKBUFFER_TYPE type,
                                        IDirect3DSurface9** out)
{
    // Only swap chain 0 and mono back buffers exist.
    if (swapChain != 0 || type != D3DBACKBUFFER_TYPE_MONO)
        return D3DERR_INVALIDCALL;
    return getBackBuffer(index, out);
}

HRESULT IDirect3DDevice9::SetRenderTarget(DWORD index, IDirect3DSurface9* surface)
{
    // Only render target index 0 exists; other indices are refused before the surface is checked.
    if (index != 0)
        return D3DERR_INVALIDCALL;
    return setRenderTarget(surface);
}

HRESULT IDirect3DDevice9::SetDepthStencilSurface(IDirect3DSurface9* surface)
{
    return setDepthStencilSurface(surface);
}

HRESULT IDirect3DDevice9::GetRenderTargetData(IDirect3DSurface9* renderTarget, IDirect3DSurface9* destination)
{
    // The source must be a render target, so a null or ordinary surface is refused before any copy
    // starts.
    if (!renderTarget || !renderTarget->isRenderTarget())
        return D3DERR_INVALIDCALL;
    return copySurfaceToMemory(renderTarget, destination);
}

HRESULT IDirect3DDevice9::CreateQuery(D3DQUERYTYPE type, IDirect3DQuery9** out)
{
    // Event queries are the only kind. Any other type reports D3DERR_NOTAVAILABLE rather than an
    // invalid call.
    if (type != D3DQUERYTYPE_EVENT)
        return D3DERR_NOTAVAILABLE;
    return createEventQuery(out);
}

HRESULT IDirect3DDevice9::SetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE state, DWORD value)
{
    return setSamplerState(sampler, state, value);
}

HRESULT IDirect3DDevice9::SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE state, DWORD value)
{
    return setTextureStageState(stage, state, value);
}

HRESULT IDirect3DDevice9::SetFVF(DWORD fvf)
{
    return setVertexFormat(fvf);
}

HRESULT IDirect3DDevice9::SetStreamSource(UINT stream, IDirect3DVertexBuffer9* buffer, UINT offset, UINT stride)
{
    if (stream != 0)
        return D3DERR_INVALIDCALL;
    // Only stream 0 exists. Unlike the Direct3D 8 call, the caller's offset is passed through.
    return setStreamSource(buffer, offset, stride);
}

HRESULT IDirect3DDevice9::SetPixelShader(IDirect3DPixelShader9* shader)
{
    // Null unbinds and always succeeds. Since no pixel shader is ever made, any non-null shader is
    // refused.
    return shader ? D3DERR_INVALIDCALL : D3D_OK;
}

// Succeeds for a non-null array with any count, or for a null array with count zero. A null array
// with a count is refused, and nothing is stored either way.
HRESULT IDirect3DDevice9::SetPixelShaderConstantF(UINT, const float* values, UINT count)
{
    // Without shaders a constant has nobody to read it.
    return values || count == 0 ? D3D_OK : D3DERR_INVALIDCALL;
}

} // namespace platform::d3d9
