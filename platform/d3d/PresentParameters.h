#pragma once
// The presentation parameters both interfaces share, and their translation to and from the device's
// own form. Each interface's record adds its way of naming the presentation interval.

#include "platform/d3d/Device.h"

namespace platform::d3d {

struct PresentParametersBase {
    UINT BackBufferWidth = 0;
    UINT BackBufferHeight = 0;
    D3DFORMAT BackBufferFormat = D3DFMT_UNKNOWN;
    UINT BackBufferCount = 0;
    D3DMULTISAMPLE_TYPE MultiSampleType = D3DMULTISAMPLE_NONE;
    D3DSWAPEFFECT SwapEffect = D3DSWAPEFFECT_DISCARD;
    HWND hDeviceWindow = nullptr;
    BOOL Windowed = 1;
    BOOL EnableAutoDepthStencil = 0;
    D3DFORMAT AutoDepthStencilFormat = D3DFMT_UNKNOWN;
    DWORD Flags = 0;
    UINT FullScreen_RefreshRateInHz = 0;
};

// Everything but the presentation interval, which the caller sets.
PresentSettings SettingsFrom(const PresentParametersBase& parameters);
// The device tells the caller what it chose for what was left open.
void ReportChosen(PresentParametersBase& parameters, const PresentSettings& settings);

} // namespace platform::d3d
