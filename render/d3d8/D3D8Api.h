#pragma once
// What the code both Direct3D back ends share needs to know of Direct3D 8: its library and entry
// point, its log prefix, its classes, and the calls whose form differs from Direct3D 9's.

#include "platform/d3d8/IDirect3D8.h"
#include "platform/d3d8/IDirect3DDevice8.h"
#include "platform/win32/Win32Types.h"

class KWindowD3D;
class KGraphicD3D;
class KBatchD3D;

struct D3D8Api {
    using Interface = platform::d3d8::IDirect3D8;
    using Device = platform::d3d8::IDirect3DDevice8;
    using Texture = platform::d3d8::IDirect3DTexture8;
    using Surface = platform::d3d8::IDirect3DSurface8;
    using VertexBuffer = platform::d3d8::IDirect3DVertexBuffer8;
    using PresentParameters = platform::d3d8::D3DPRESENT_PARAMETERS;
    using Window = KWindowD3D;
    using Picture = KGraphicD3D;
    using Batch = KBatchD3D;
    using HRESULT = platform::d3d::HRESULT;
    using D3DFORMAT = platform::d3d::D3DFORMAT;
    using D3DPOOL = platform::d3d::D3DPOOL;

    static constexpr bool kDirect3D8 = true;
    static constexpr const char* kPrefix = "D3D8";
    static constexpr const char* kLibrary = "d3d8.dll";
    static constexpr const char* kEntryPoint = "Direct3DCreate8";
    static constexpr const char* kInterfaceName = "Direct3D8";
    static constexpr UINT kSdkVersion = platform::d3d8::D3D_SDK_VERSION;

    static Interface* createInterface(PROC entryPoint, UINT sdkVersion)
    {
        return reinterpret_cast<platform::d3d8::Direct3DCreate8Function>(entryPoint)(sdkVersion);
    }
    static HRESULT createDevice(Interface* direct3D, HWND window, DWORD behaviour, PresentParameters* parameters,
                                Device** out)
    {
        return direct3D->CreateDevice(platform::d3d::D3DADAPTER_DEFAULT, platform::d3d::D3DDEVTYPE_HAL, window,
                                      behaviour, parameters, out);
    }
    // A full screen copies with vertical sync unless the frame rate is negative; a window presents
    // as it likes (the frame limiter then stands in for the vertical sync). The back buffer stays
    // lockable so that it can be read without a copy.
    static void fillPresentation(PresentParameters& parameters, int maxFrameRate)
    {
        using namespace platform::d3d;
        const bool windowed = parameters.Windowed != 0;
        parameters.BackBufferCount = 1;
        parameters.MultiSampleType = D3DMULTISAMPLE_NONE;
        parameters.SwapEffect = !windowed && maxFrameRate >= 0 ? D3DSWAPEFFECT_COPY_VSYNC : D3DSWAPEFFECT_DISCARD;
        parameters.hDeviceWindow = nullptr;
        parameters.Flags = D3DPRESENTFLAG_LOCKABLE_BACKBUFFER;
        parameters.FullScreen_RefreshRateInHz = 0;
        parameters.FullScreen_PresentationInterval = windowed            ? D3DPRESENT_INTERVAL_DEFAULT
                                                     : maxFrameRate < 0 ? D3DPRESENT_INTERVAL_IMMEDIATE
                                                                        : D3DPRESENT_INTERVAL_ONE;
    }
    static HRESULT createTexture(Device* device, UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format,
                                 D3DPOOL pool, Texture** out)
    {
        return device->CreateTexture(width, height, levels, usage, format, pool, out);
    }
    static HRESULT createDepthSurface(Device* device, UINT width, UINT height, D3DFORMAT format, Surface** out)
    {
        return device->CreateDepthStencilSurface(width, height, format, platform::d3d::D3DMULTISAMPLE_NONE, out);
    }
    static HRESULT createVertexBuffer(Device* device, UINT length, DWORD usage, DWORD fvf, VertexBuffer** out)
    {
        return device->CreateVertexBuffer(length, usage, fvf, platform::d3d::D3DPOOL_DEFAULT, out);
    }
    static HRESULT getBackBuffer(Device* device, Surface** out)
    {
        return device->GetBackBuffer(0, platform::d3d::D3DBACKBUFFER_TYPE_MONO, out);
    }
    // One call sets both; a target without its own depth surface is drawn without one.
    static void setRenderTarget(Device* device, Surface* colour, Surface* depth)
    {
        device->SetRenderTarget(colour, depth);
    }
    static HRESULT copyToSystemMemory(Device* device, Surface* renderTarget, Surface* destination)
    {
        return device->CopyRects(renderTarget, nullptr, 0, destination, nullptr);
    }
    static constexpr const char* kCopyCallName = "CopyRects";
    static void setSampler(Device* device, DWORD stage, platform::d3d::D3DSAMPLERSTATETYPE state, DWORD value)
    {
        using namespace platform::d3d;
        static constexpr D3DTEXTURESTAGESTATETYPE stageState[] = {
            D3DTSS_COUNT_, D3DTSS_ADDRESSU, D3DTSS_ADDRESSV, D3DTSS_MAGFILTER, D3DTSS_MINFILTER, D3DTSS_MIPFILTER};
        device->SetTextureStageState(stage, stageState[state], value);
    }
    static void setVertexFormat(Device* device, DWORD fvf) { device->SetVertexShader(fvf); }
    static void setStreamSource(Device* device, VertexBuffer* buffer, UINT stride)
    {
        device->SetStreamSource(0, buffer, stride);
    }
    static void setNoPixelShader(Device* device) { device->SetPixelShader(0); }
};
