/*
 * Creates the Direct3D 9 interface object and its devices. Direct3DCreate9 checks only the SDK
 * version, and CreateDevice builds a device and starts it with the caller's presentation
 * parameters.
 */
#include "platform/d3d9/IDirect3D9.h"

#include "platform/d3d9/IDirect3DDevice9.h"

namespace platform::d3d9 {

IDirect3D9* Direct3DCreate9(UINT sdkVersion)
{
    return sdkVersion == D3D_SDK_VERSION ? new IDirect3D9 : nullptr;
}

HRESULT IDirect3D9::CreateDevice(UINT adapter, D3DDEVTYPE type, HWND focusWindow, DWORD behaviourFlags,
                                 D3DPRESENT_PARAMETERS* parameters, IDirect3DDevice9** out)
{
    if (!parameters || !out || !validAdapter(adapter, type))
        return D3DERR_INVALIDCALL;
    *out = nullptr;
    auto* device = new IDirect3DDevice9(*this, type, focusWindow, behaviourFlags);
    const HRESULT result = device->start(*parameters);
    // A failed start hands back no device: *out stays null, as cleared above, and the new device
    // is released before the error is returned.
    if (FAILED(result)) {
        device->Release();
        return result;
    }
    *out = device;
    return D3D_OK;
}

} // namespace platform::d3d9
