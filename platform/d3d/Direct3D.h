#pragma once
// The adapter side of our Direct3D 9 and Direct3D 8 interfaces: the one display adapter, its
// display mode, its identity and capabilities, and which formats it accepts for which use, as the
// adapter simulation describes them (Simulation). Each interface adds its own device creation.

#include "platform/d3d/D3DTypes.h"

namespace platform::d3d {

class Direct3D {
public:
    Direct3D(const Direct3D&) = delete;
    Direct3D& operator=(const Direct3D&) = delete;

    ULONG AddRef();
    ULONG Release();

    UINT GetAdapterCount();
    HRESULT GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* out);
    HRESULT GetAdapterIdentifier(UINT adapter, DWORD flags, D3DADAPTER_IDENTIFIER* out);
    HRESULT CheckDeviceType(UINT adapter, D3DDEVTYPE type, D3DFORMAT displayFormat, D3DFORMAT backBufferFormat,
                            BOOL windowed);
    HRESULT CheckDeviceFormat(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat, DWORD usage,
                              D3DRESOURCETYPE resourceType, D3DFORMAT format);
    HRESULT CheckDepthStencilMatch(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat,
                                   D3DFORMAT renderTargetFormat, D3DFORMAT depthStencilFormat);
    HRESULT GetDeviceCaps(UINT adapter, D3DDEVTYPE type, D3DCAPS* out);

    // The desktop's format: 32 and 24 bits per pixel are X8R8G8B8, 16 R5G6B5, 15 X1R5G5B5.
    static D3DFORMAT desktopFormat();

protected:
    Direct3D() = default;
    virtual ~Direct3D() = default;

    static bool validAdapter(UINT adapter, D3DDEVTYPE type);

private:
    ULONG references_ = 1;
};

} // namespace platform::d3d
