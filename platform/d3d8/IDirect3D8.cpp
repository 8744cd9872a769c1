/*
 * Creates the Direct3D 8 interface object and its devices. Direct3DCreate8 checks only the SDK
 * version, and CreateDevice builds a device and starts it with the caller's presentation
 * parameters.
 */
#include "platform/d3d8/IDirect3D8.h"

#include "platform/d3d8/IDirect3DDevice8.h"

namespace platform::d3d8 {

IDirect3D8* Direct3DCreate8(UINT sdkVersion)
{
    return sdkVersion == D3D_SDK_VERSION ? new IDirect3D8 : nullptr;
}

HRESULT IDirect3D8::CreateDevice(UINT adapter, D3DDEVTYPE type, HWND focusWindow, DWORD behaviourFlags,
                                 D3DPRESENT_PARAMETERS* parameters, IDirect3DDevice8** out)
{
    if (!parameters || !out || !validAdapter(adapter, type))
        return D3DERR_INVALIDCALL;
    *out = nullptr;
    auto* device = new IDirect3DDevice8(*this, type, focusWindow, behaviourFlags);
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

} // namespace platform::d3d8
