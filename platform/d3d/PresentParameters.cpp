/*
 * Copies the caller's present parameters into the device's PresentSettings and writes back the
 * values the device settled on. Each interface sets the presentation interval itself.
 */
#include "platform/d3d/PresentParameters.h"

namespace platform::d3d {

PresentSettings SettingsFrom(const PresentParametersBase& parameters)
{
    PresentSettings settings;
    settings.width = parameters.BackBufferWidth;
    settings.height = parameters.BackBufferHeight;
    settings.format = parameters.BackBufferFormat;
    // A count of 0 stands for one back buffer, so the device never sees 0.
    settings.backBufferCount = parameters.BackBufferCount == 0 ? 1 : parameters.BackBufferCount;
    settings.multiSample = parameters.MultiSampleType;
    settings.swapEffect = parameters.SwapEffect;
    settings.deviceWindow = parameters.hDeviceWindow;
    settings.windowed = parameters.Windowed != 0;
    settings.autoDepthStencil = parameters.EnableAutoDepthStencil != 0;
    settings.depthFormat = parameters.AutoDepthStencilFormat;
    settings.flags = parameters.Flags;
    settings.refreshRate = parameters.FullScreen_RefreshRateInHz;
    return settings;
}

void ReportChosen(PresentParametersBase& parameters, const PresentSettings& settings)
{
    // Only size, format and count go back; every other field keeps what the caller passed.
    parameters.BackBufferWidth = settings.width;
    parameters.BackBufferHeight = settings.height;
    parameters.BackBufferFormat = settings.format;
    parameters.BackBufferCount = settings.backBufferCount;
}

} // namespace platform::d3d
