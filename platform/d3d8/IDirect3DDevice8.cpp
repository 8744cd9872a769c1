/*
 * Maps the Direct3D 8 form of the device calls onto the shared device. Each method checks the
 * arguments that only Direct3D 8 has and refuses the variants the shared device lacks:
 * multisampled depth, stereo back buffers, rectangle copies, other streams and pixel shaders. It
 * forwards the rest. Presentation parameters pass through settingsOf in both start and Reset, and
 * only after success are the device's resulting settings passed to ReportChosen with the caller's
 * record.
 */
#include "platform/d3d8/IDirect3DDevice8.h"

#include "platform/d3d8/IDirect3D8.h"

namespace platform::d3d8 {
namespace {

// Only the interval is derived here, because Direct3D 8 keeps it in two places. A windowed device
// with swap effect COPY_VSYNC gets interval ONE, and any other windowed swap effect presents
// immediately. A full-screen device takes FullScreen_PresentationInterval as given.
PresentSettings settingsOf(const D3DPRESENT_PARAMETERS& parameters)
{
    PresentSettings settings = SettingsFrom(parameters);
    // A windowed Direct3D 8 device waits for the vertical blank only when its swap effect says so.
    if (settings.windowed)
        settings.interval = parameters.SwapEffect == D3DSWAPEFFECT_COPY_VSYNC ? D3DPRESENT_INTERVAL_ONE
                                                                              : D3DPRESENT_INTERVAL_IMMEDIATE;
    else
        settings.interval = parameters.FullScreen_PresentationInterval;
    return settings;
}

} // namespace

IDirect3DDevice8::IDirect3DDevice8(IDirect3D8& owner, D3DDEVTYPE type, HWND focus, DWORD behaviour)
    : Device(owner, type, focus, behaviour)
{
}

HRESULT IDirect3DDevice8::start(D3DPRESENT_PARAMETERS& parameters)
{
    // A windowed device takes its interval from the swap effect, so it must leave the full-screen
    // interval at its default. A record that sets both is refused before anything is initialized.
    if (parameters.Windowed && parameters.FullScreen_PresentationInterval != D3DPRESENT_INTERVAL_DEFAULT)
        return D3DERR_INVALIDCALL;
    const HRESULT result = initialize(settingsOf(parameters));
    if (SUCCEEDED(result))
        ReportChosen(parameters, settings());
    return result;
}

HRESULT IDirect3DDevice8::Reset(D3DPRESENT_PARAMETERS* parameters)
{
    // Reset takes a pointer, so null is refused here, and the same windowed rule as start applies.
    if (!parameters || (parameters->Windowed && parameters->FullScreen_PresentationInterval != 0))
        return D3DERR_INVALIDCALL;
    const HRESULT result = reset(settingsOf(*parameters));
    if (SUCCEEDED(result))
        ReportChosen(*parameters, settings());
    return result;
}

HRESULT IDirect3DDevice8::CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format,
                                        D3DPOOL pool, IDirect3DTexture8** out)
{
    return createTexture(width, height, levels, usage, format, pool, out);
}

HRESULT IDirect3DDevice8::CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool,
                                             IDirect3DVertexBuffer8** out)
{
    return createVertexBuffer(length, usage, fvf, pool, out);
}

HRESULT IDirect3DDevice8::CreateDepthStencilSurface(UINT width, UINT height, D3DFORMAT format,
                                                    D3DMULTISAMPLE_TYPE multiSample, IDirect3DSurface8** out)
{
    // Only D3DMULTISAMPLE_NONE reaches the shared device; any multisampled depth surface is
    // refused.
    if (multiSample != D3DMULTISAMPLE_NONE)
        return D3DERR_INVALIDCALL;
    return createDepthStencilSurface(width, height, format, out);
}

HRESULT IDirect3DDevice8::GetBackBuffer(UINT index, D3DBACKBUFFER_TYPE type, IDirect3DSurface8** out)
{
    // Only mono back buffers exist; any other type is refused before the index is looked at.
    if (type != D3DBACKBUFFER_TYPE_MONO)
        return D3DERR_INVALIDCALL;
    return getBackBuffer(index, out);
}

HRESULT IDirect3DDevice8::SetRenderTarget(IDirect3DSurface8* renderTarget, IDirect3DSurface8* depthStencil)
{
    // Direct3D 8 sets both targets in one call. A null render target skips the first step, but the
    // depth surface is always passed on, null included. If the render target fails, the depth
    // surface is left unchanged.
    if (renderTarget) {
        if (HRESULT result = setRenderTarget(renderTarget); FAILED(result))
            return result;
    }
    return setDepthStencilSurface(depthStencil);
}

HRESULT IDirect3DDevice8::CopyRects(IDirect3DSurface8* source, const RECT* rects, UINT count,
                                    IDirect3DSurface8* destination, const POINT* points)
{
    // Only the whole-surface form is copied: null rectangles, count zero and null points. Anything
    // else is refused.
    if (rects || count != 0 || points)
        return D3DERR_INVALIDCALL;
    return copySurfaceToMemory(source, destination);
}

HRESULT IDirect3DDevice8::SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE state, DWORD value)
{
    // Direct3D 8 keeps addressing and filtering among the texture stage states. These five are
    // routed to the sampler state of the same stage index, and every other state stays a texture
    // stage state.
    switch (state) {
    case D3DTSS_ADDRESSU:
        return setSamplerState(stage, D3DSAMP_ADDRESSU, value);
    case D3DTSS_ADDRESSV:
        return setSamplerState(stage, D3DSAMP_ADDRESSV, value);
    case D3DTSS_MAGFILTER:
        return setSamplerState(stage, D3DSAMP_MAGFILTER, value);
    case D3DTSS_MINFILTER:
        return setSamplerState(stage, D3DSAMP_MINFILTER, value);
    case D3DTSS_MIPFILTER:
        return setSamplerState(stage, D3DSAMP_MIPFILTER, value);
    default:
        return setTextureStageState(stage, state, value);
    }
}

HRESULT IDirect3DDevice8::SetVertexShader(DWORD handle)
{
    // Only fixed-function vertex formats are known; programmable vertex shaders are never made.
    return setVertexFormat(handle);
}

HRESULT IDirect3DDevice8::SetStreamSource(UINT stream, IDirect3DVertexBuffer8* buffer, UINT stride)
{
    // Only stream 0 exists. Direct3D 8 has no stream offset, so the buffer is always bound at
    // offset 0.
    if (stream != 0)
        return D3DERR_INVALIDCALL;
    return setStreamSource(buffer, 0, stride);
}

HRESULT IDirect3DDevice8::SetPixelShader(DWORD handle)
{
    // Only handle 0, meaning no pixel shader, is accepted; any other handle is refused.
    return handle == 0 ? D3D_OK : D3DERR_INVALIDCALL;
}

} // namespace platform::d3d8
