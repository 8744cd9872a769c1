#include "platform/WindowSystemErrors.h"

#include "platform/LoadedXLibrary.h"

#include <X11/Xlib.h>

#include <atomic>
#include <cstdio>

namespace platform {
namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using IOErrorHandler = int (*)(Display*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);
using SetIOErrorHandler = IOErrorHandler (*)(IOErrorHandler);
using GetErrorText = int (*)(Display*, int, char*, int);

// A window kept at a size the renderer's pictures do not fit is refused every frame: the first
// refusals tell what happens, more would only fill the log.
constexpr int kMostToldRefusals = 10;

WindowSystemErrorReports windowSystemReports;
GetErrorText errorTextOf = nullptr;
std::atomic<bool> connectionLost{false};
std::atomic<int> refusals{0};

int onRefusedRequest(Display* display, XErrorEvent* event)
{
    const int refusal = ++refusals;
    if (refusal > kMostToldRefusals + 1 || !windowSystemReports.refused)
        return 0;
    if (refusal > kMostToldRefusals) {
        windowSystemReports.refused("X error: more requests refused; they go untold, and the game goes on");
        return 0;
    }
    char name[128] = "unknown error";
    if (errorTextOf)
        errorTextOf(display, event->error_code, name, sizeof name);
    char text[256];
    std::snprintf(text, sizeof text, "X error: %s (error %d, request %d.%d, serial %lu); the game goes on", name,
                  static_cast<int>(event->error_code), static_cast<int>(event->request_code),
                  static_cast<int>(event->minor_code), event->serial);
    windowSystemReports.refused(text);
    return 0;
}

// The X library ends the process when this returns.
int onLostConnection(Display*)
{
    if (!connectionLost.exchange(true) && windowSystemReports.lost)
        windowSystemReports.lost();
    return 0;
}

} // namespace

void SetWindowSystemErrorReports(const WindowSystemErrorReports& reports)
{
    windowSystemReports = reports;
    refusals = 0;
}

void ReportMissingWindowSystemPart(const char* text)
{
    if (windowSystemReports.missing)
        windowSystemReports.missing(text);
}

void InstallWindowSystemErrorHandlers()
{
    // The video layer loaded the library; a program on another display server has none loaded.
    auto setError = reinterpret_cast<SetErrorHandler>(LoadedXFunction("XSetErrorHandler"));
    auto setIOError = reinterpret_cast<SetIOErrorHandler>(LoadedXFunction("XSetIOErrorHandler"));
    errorTextOf = reinterpret_cast<GetErrorText>(LoadedXFunction("XGetErrorText"));
    if (setError)
        setError(&onRefusedRequest);
    if (setIOError)
        setIOError(&onLostConnection);
}

} // namespace platform
