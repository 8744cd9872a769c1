#pragma once
// What the code both Direct3D back ends share needs to know of Direct3D 9: its library and entry
// point, its log prefix, its classes, and the calls whose form differs from Direct3D 8's.

#include "platform/d3d9/IDirect3D9.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/win32/Win32Types.h"

class KWindowD3D9;
class KGraphicD3D9;
class KBatchD3D9;

struct D3D9Api {
    using Interface = platform::d3d9::IDirect3D9;
    using Device = platform::d3d9::IDirect3DDevice9;
    using Texture = platform::d3d9::IDirect3DTexture9;
    using Surface = platform::d3d9::IDirect3DSurface9;
    using VertexBuffer = platform::d3d9::IDirect3DVertexBuffer9;
    using PresentParameters = platform::d3d9::D3DPRESENT_PARAMETERS;
    using Window = KWindowD3D9;
    using Picture = KGraphicD3D9;
    using Batch = KBatchD3D9;
    using HRESULT = platform::d3d::HRESULT;
    using D3DFORMAT = platform::d3d::D3DFORMAT;
    using D3DPOOL = platform::d3d::D3DPOOL;

    static constexpr bool kDirect3D8 = false;
    // Begins every log line of the back end, without its colon.
    static constexpr const char* kPrefix = "D3D9";
    static constexpr const char* kLibrary = "d3d9.dll";
    static constexpr const char* kEntryPoint = "Direct3DCreate9";
    static constexpr const char* kInterfaceName = "Direct3D9";
    static constexpr UINT kSdkVersion = platform::d3d9::D3D_SDK_VERSION;

    static Interface* createInterface(PROC entryPoint, UINT sdkVersion)
    {
        return reinterpret_cast<platform::d3d9::Direct3DCreate9Function>(entryPoint)(sdkVersion);
    }
    static HRESULT createDevice(Interface* direct3D, HWND window, DWORD behaviour, PresentParameters* parameters,
                                Device** out)
    {
        return direct3D->CreateDevice(platform::d3d::D3DADAPTER_DEFAULT, platform::d3d::D3DDEVTYPE_HAL, window,
                                      behaviour, parameters, out);
    }
    // The presentation parameters of a display size and mode; a negative frame rate presents at once,
    // any other waits for the vertical blank.
    static void fillPresentation(PresentParameters& parameters, int maxFrameRate)
    {
        parameters.BackBufferCount = 1;
        parameters.MultiSampleType = platform::d3d::D3DMULTISAMPLE_NONE;
        parameters.SwapEffect = platform::d3d::D3DSWAPEFFECT_DISCARD;
        parameters.hDeviceWindow = nullptr;
        parameters.Flags = 0;
        parameters.FullScreen_RefreshRateInHz = 0;
        parameters.PresentationInterval =
            maxFrameRate < 0 ? platform::d3d::D3DPRESENT_INTERVAL_IMMEDIATE : platform::d3d::D3DPRESENT_INTERVAL_ONE;
    }
    static HRESULT createTexture(Device* device, UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format,
                                 D3DPOOL pool, Texture** out)
    {
        return device->CreateTexture(width, height, levels, usage, format, pool, out, nullptr);
    }
    static HRESULT createDepthSurface(Device* device, UINT width, UINT height, D3DFORMAT format, Surface** out)
    {
        return device->CreateDepthStencilSurface(width, height, format, platform::d3d::D3DMULTISAMPLE_NONE, 0, 1, out,
                                                 nullptr);
    }
    static HRESULT createVertexBuffer(Device* device, UINT length, DWORD usage, DWORD fvf, VertexBuffer** out)
    {
        return device->CreateVertexBuffer(length, usage, fvf, platform::d3d::D3DPOOL_DEFAULT, out, nullptr);
    }
    static HRESULT getBackBuffer(Device* device, Surface** out)
    {
        return device->GetBackBuffer(0, 0, platform::d3d::D3DBACKBUFFER_TYPE_MONO, out);
    }
    // Direct3D 9 keeps the depth surface bound when the new target brings none.
    static void setRenderTarget(Device* device, Surface* colour, Surface* depth)
    {
        device->SetRenderTarget(0, colour);
        if (depth)
            device->SetDepthStencilSurface(depth);
    }
    static HRESULT copyToSystemMemory(Device* device, Surface* renderTarget, Surface* destination)
    {
        return device->GetRenderTargetData(renderTarget, destination);
    }
    static constexpr const char* kCopyCallName = "GetRenderTargetData";
    static void setSampler(Device* device, DWORD stage, platform::d3d::D3DSAMPLERSTATETYPE state, DWORD value)
    {
        device->SetSamplerState(stage, state, value);
    }
    static void setVertexFormat(Device* device, DWORD fvf) { device->SetFVF(fvf); }
    static void setStreamSource(Device* device, VertexBuffer* buffer, UINT stride)
    {
        device->SetStreamSource(0, buffer, 0, stride);
    }
    static void setNoPixelShader(Device* device) { device->SetPixelShader(nullptr); }
    // Keeps the processor from running frames ahead of the graphics processor: an event query at
    // the end of the frame, polled until it is passed (nothing when the device has no queries).
    static void drainGraphicsProcessor(Device* device)
    {
        platform::d3d9::IDirect3DQuery9* query = nullptr;
        if (platform::d3d::FAILED(device->CreateQuery(platform::d3d9::D3DQUERYTYPE_EVENT, &query)) || !query)
            return;
        query->Issue(platform::d3d::D3DISSUE_END);
        while (query->GetData(nullptr, 0, platform::d3d::D3DGETDATA_FLUSH) == platform::d3d::S_FALSE) {
        }
        query->Release();
    }
};
