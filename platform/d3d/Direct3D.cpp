/*
 * Answers the adapter queries for a single adapter, the default one with the HAL device type.
 * Adapter identity, accepted formats and capabilities come from the profile that
 * Simulation::adapter() returns, and the display mode comes from the current Windows display
 * settings. The object is reference counted and deletes itself when the count drops to zero.
 */
#include "platform/d3d/Direct3D.h"

#include "platform/d3d/Simulation.h"
#include "platform/win32/Win32Api.h"

#include <algorithm>
#include <cstdio>

namespace platform::d3d {

ULONG Direct3D::AddRef()
{
    return ++references_;
}

ULONG Direct3D::Release()
{
    // The count is copied to a local before the delete, so the value can still be returned after
    // the object is gone.
    const ULONG left = --references_;
    if (left == 0)
        delete this;
    return left;
}

bool Direct3D::validAdapter(UINT adapter, D3DDEVTYPE type)
{
    // Any other adapter ordinal or device type makes the callers below return D3DERR_INVALIDCALL.
    return adapter == D3DADAPTER_DEFAULT && type == D3DDEVTYPE_HAL;
}

D3DFORMAT Direct3D::desktopFormat()
{
    DEVMODEW mode;
    // If the display settings cannot be read, the format falls back to X8R8G8B8, the same as for
    // 24 or 32 bits per pixel; only 16 and 15 bits map to the 16-bit formats.
    if (!platform::win32::EnumDisplaySettingsW(nullptr, platform::win32::ENUM_CURRENT_SETTINGS, &mode))
        return D3DFMT_X8R8G8B8;
    if (mode.dmBitsPerPel == 16)
        return D3DFMT_R5G6B5;
    if (mode.dmBitsPerPel == 15)
        return D3DFMT_X1R5G5B5;
    return D3DFMT_X8R8G8B8;
}

UINT Direct3D::GetAdapterCount()
{
    return 1;
}

HRESULT Direct3D::GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* out)
{
    if (adapter != D3DADAPTER_DEFAULT || !out)
        return D3DERR_INVALIDCALL;
    DEVMODEW mode;
    if (!platform::win32::EnumDisplaySettingsW(nullptr, platform::win32::ENUM_CURRENT_SETTINGS, &mode))
        return D3DERR_NOTAVAILABLE;
    out->Width = mode.dmPelsWidth;
    out->Height = mode.dmPelsHeight;
    out->RefreshRate = mode.dmDisplayFrequency;
    // desktopFormat queries the display settings a second time rather than reusing mode.
    out->Format = desktopFormat();
    return D3D_OK;
}

HRESULT Direct3D::GetAdapterIdentifier(UINT adapter, DWORD, D3DADAPTER_IDENTIFIER* out)
{
    if (adapter != D3DADAPTER_DEFAULT || !out)
        return D3DERR_INVALIDCALL;
    const AdapterProfile& profile = Simulation::adapter();
    *out = D3DADAPTER_IDENTIFIER{};
    std::snprintf(out->Description, sizeof(out->Description), "%s", profile.description.c_str());
    std::snprintf(out->Driver, sizeof(out->Driver), "%s", profile.driver.c_str());
    out->VendorId = profile.vendorId;
    out->DeviceId = profile.deviceId;
    out->SubSysId = profile.subSysId;
    return D3D_OK;
}

HRESULT Direct3D::CheckDeviceType(UINT adapter, D3DDEVTYPE type, D3DFORMAT displayFormat, D3DFORMAT backBufferFormat,
                                  BOOL)
{
    if (!validAdapter(adapter, type))
        return D3DERR_INVALIDCALL;
    const bool usable =
        IsListed(Simulation::adapter().displayFormats, displayFormat) && backBufferFormat == displayFormat;
    return usable ? D3D_OK : D3DERR_NOTAVAILABLE;
}

HRESULT Direct3D::CheckDeviceFormat(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat, DWORD usage,
                                    D3DRESOURCETYPE, D3DFORMAT format)
{
    if (!validAdapter(adapter, type))
        return D3DERR_INVALIDCALL;
    const AdapterProfile& profile = Simulation::adapter();
    if (!IsListed(profile.displayFormats, adapterFormat))
        return D3DERR_NOTAVAILABLE;
    // The depth-stencil bit wins over the render-target bit, so usage with both set is checked
    // against depthFormats; the resource type is not looked at.
    const std::vector<D3DFORMAT>& accepted = (usage & D3DUSAGE_DEPTHSTENCIL)   ? profile.depthFormats
                                             : (usage & D3DUSAGE_RENDERTARGET) ? profile.renderTargetFormats
                                                                               : profile.textureFormats;
    return IsListed(accepted, format) ? D3D_OK : D3DERR_NOTAVAILABLE;
}

HRESULT Direct3D::CheckDepthStencilMatch(UINT adapter, D3DDEVTYPE type, D3DFORMAT, D3DFORMAT renderTargetFormat,
                                         D3DFORMAT depthStencilFormat)
{
    if (!validAdapter(adapter, type))
        return D3DERR_INVALIDCALL;
    // The adapter format is ignored; the render target only needs a known, nonzero bit size and
    // must not be a depth format.
    const bool matches = FormatBits(renderTargetFormat) > 0 && !IsDepthFormat(renderTargetFormat) &&
                         IsListed(Simulation::adapter().depthFormats, depthStencilFormat);
    return matches ? D3D_OK : D3DERR_NOTAVAILABLE;
}

HRESULT Direct3D::GetDeviceCaps(UINT adapter, D3DDEVTYPE type, D3DCAPS* out)
{
    if (!validAdapter(adapter, type) || !out)
        return D3DERR_INVALIDCALL;
    const AdapterProfile& profile = Simulation::adapter();
    *out = D3DCAPS{};
    out->DeviceType = type;
    out->AdapterOrdinal = adapter;
    out->TextureCaps = profile.squareTexturesOnly ? D3DPTEXTURECAPS_SQUAREONLY : 0;
    out->AlphaCmpCaps = profile.alphaGreaterEqual ? D3DPCMPCAPS_GREATEREQUAL : 0;
    out->VertexProcessingCaps = profile.reportsHardwareVertexProcessing
                                    ? D3DVTXPCAPS_DIRECTIONALLIGHTS | D3DVTXPCAPS_POSITIONALLIGHTS
                                    : 0;
    // Negative profile sizes are clamped to 0 before the conversion to DWORD.
    out->MaxTextureWidth = static_cast<DWORD>(std::max(0, profile.maxTextureWidth));
    out->MaxTextureHeight = static_cast<DWORD>(std::max(0, profile.maxTextureHeight));
    out->MaxActiveLights = 8;
    // This matches the two drawing stages the device keeps (kStages).
    out->MaxSimultaneousTextures = 2;
    return D3D_OK;
}

} // namespace platform::d3d
