// Display devices, display modes, mode changes and system metrics of our windowing layer. The
// desktop's own mode plays the part of the stored ("registry") mode; a full-screen change picks one
// of the modes SDL lists for the first display.

#include "platform/win32/Win32Api.h"
#include "platform/win32/Win32Session.h"

namespace platform::win32 {
namespace {

// SDL reports a refresh rate of 0 where the display does not say; the usual rate stands in.
constexpr DWORD kDefaultRefreshRate = 60;
constexpr char16_t kDeviceName[] = u"\\\\.\\DISPLAY1";

DWORD bitsPerPixelOf(const SDL_DisplayMode& mode)
{
    return SDL_BYTESPERPIXEL(mode.format) * 8;
}

void fillMode(const SDL_DisplayMode& mode, DEVMODEW* out)
{
    for (size_t i = 0; i < sizeof(kDeviceName) / sizeof(kDeviceName[0]); ++i)
        out->dmDeviceName[i] = kDeviceName[i];
    out->dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;
    out->dmBitsPerPel = bitsPerPixelOf(mode);
    out->dmPelsWidth = static_cast<DWORD>(mode.w);
    out->dmPelsHeight = static_cast<DWORD>(mode.h);
    out->dmDisplayFrequency = mode.refresh_rate > 0 ? static_cast<DWORD>(mode.refresh_rate) : kDefaultRefreshRate;
}

} // namespace

int GetSystemMetrics(int index)
{
    Win32Session& session = Win32Session::instance();
    switch (index) {
    case SM_CXSCREEN: return session.currentMode().w;
    case SM_CYSCREEN: return session.currentMode().h;
    case SM_CYCAPTION: return Win32Window::frameOf(WS_CAPTION).top - Win32Window::frameOf(WS_CAPTION).bottom;
    case SM_CXFIXEDFRAME: return Win32Window::frameOf(WS_CAPTION).left;
    case SM_CYFIXEDFRAME: return Win32Window::frameOf(WS_CAPTION).bottom;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    default: return 0;
    }
}

BOOL EnumDisplayDevicesW(const char16_t* device, DWORD index, DISPLAY_DEVICEW* out, DWORD)
{
    if (device || index != 0 || !out || !Win32Session::instance().ensureVideo())
        return 0;
    for (size_t i = 0; i < sizeof(kDeviceName) / sizeof(kDeviceName[0]); ++i)
        out->DeviceName[i] = kDeviceName[i];
    const char* name = SDL_GetDisplayName(0);
    size_t length = 0;
    for (; name && name[length] && length + 1 < sizeof(out->DeviceString) / sizeof(out->DeviceString[0]); ++length)
        out->DeviceString[length] = static_cast<unsigned char>(name[length]);
    out->DeviceString[length] = 0;
    out->StateFlags = DISPLAY_DEVICE_ATTACHED_TO_DESKTOP | DISPLAY_DEVICE_PRIMARY_DEVICE;
    return 1;
}

BOOL EnumDisplaySettingsW(const char16_t*, DWORD modeIndex, DEVMODEW* out)
{
    Win32Session& session = Win32Session::instance();
    if (!out || !session.ensureVideo())
        return 0;
    if (modeIndex == ENUM_CURRENT_SETTINGS) {
        fillMode(session.currentMode(), out);
        return 1;
    }
    if (modeIndex == ENUM_REGISTRY_SETTINGS) {
        fillMode(session.desktopMode(), out);
        return 1;
    }
    SDL_DisplayMode mode;
    if (static_cast<int>(modeIndex) >= SDL_GetNumDisplayModes(0) || SDL_GetDisplayMode(0, static_cast<int>(modeIndex), &mode) != 0)
        return 0;
    fillMode(mode, out);
    return 1;
}

LONG ChangeDisplaySettingsW(DEVMODEW* mode, DWORD)
{
    Win32Session& session = Win32Session::instance();
    if (!session.ensureVideo())
        return DISP_CHANGE_BADMODE;
    if (!mode) {
        session.setCurrentMode(nullptr);
        return DISP_CHANGE_SUCCESSFUL;
    }
    const SDL_DisplayMode current = session.currentMode();
    const int width = (mode->dmFields & DM_PELSWIDTH) ? static_cast<int>(mode->dmPelsWidth) : current.w;
    const int height = (mode->dmFields & DM_PELSHEIGHT) ? static_cast<int>(mode->dmPelsHeight) : current.h;
    const int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode candidate;
        if (SDL_GetDisplayMode(0, i, &candidate) != 0 || candidate.w != width || candidate.h != height)
            continue;
        // Depths up to the mode's own are served by the same mode.
        if ((mode->dmFields & DM_BITSPERPEL) && mode->dmBitsPerPel > bitsPerPixelOf(candidate))
            continue;
        // Asking for the desktop's own size brings back the desktop mode.
        const SDL_DisplayMode desktop = session.desktopMode();
        const bool isDesktop = candidate.w == desktop.w && candidate.h == desktop.h;
        session.setCurrentMode(isDesktop ? nullptr : &candidate);
        return DISP_CHANGE_SUCCESSFUL;
    }
    return DISP_CHANGE_BADMODE;
}

} // namespace platform::win32
