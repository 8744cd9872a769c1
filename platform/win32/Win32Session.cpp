#include "platform/win32/Win32Session.h"

#include "platform/LoadedLibraries.h"
#include "platform/RefusedGeometry.h"
#include "platform/WindowSystemErrors.h"
#include "platform/win32/Win32Api.h"
#include "platform/win32/Win32Constants.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace platform::win32 {
namespace {

// Video drivers that show nothing: a window there can never be seen, clicked or brought to the
// front, and the game would wait for it forever.
constexpr const char* kInvisibleVideoDrivers[] = {"offscreen", "dummy", "evdev"};
constexpr char kX11VideoDriver[] = "x11";

bool isInvisible(const char* driver)
{
    for (const char* invisible : kInvisibleVideoDrivers)
        if (driver && std::strcmp(driver, invisible) == 0)
            return true;
    return false;
}

// Why no window can be shown, for the player: no display named, or the one named cannot be opened
// (with SDL's reason when it gave one).
std::string describeMissingDisplay(const std::string& reason)
{
    std::string named;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            named += std::string(named.empty() ? "" : " and ") + variable + "=" + value;
    }
    if (named.empty())
        return "no display is set (neither DISPLAY nor WAYLAND_DISPLAY)";
    return "the display " + named + " cannot be opened" + (reason.empty() ? "" : " (" + reason + ")");
}

// An invisible driver that the user named on purpose is the reason; otherwise SDL fell back on it.
std::string describeInvisibleDriver(const char* driver)
{
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked && std::strstr(asked, driver))
        return std::string("the video driver \"") + driver + "\" named by SDL_VIDEODRIVER shows no window";
    return describeMissingDisplay("");
}

bool isPointerInput(const SDL_Event& event)
{
    return event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
           event.type == SDL_MOUSEWHEEL;
}

} // namespace

Win32Session& Win32Session::instance()
{
    static Win32Session session;
    return session;
}

bool Win32Session::ensureVideo()
{
    if (videoStarted_)
        return true;
    // SDL would keep the screensaver off for as long as video runs; here the foreground window
    // decides (askAboutScreenSaver).
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Ours before the video layer starts too: it keeps the handlers it finds and puts them back
    // before it closes the display, where refusals not yet read come in (of its wake-up messages to
    // a window that another program destroyed, sent on a connection that nothing else reads).
    InstallWindowSystemErrorHandlers();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        videoProblem_ = describeMissingDisplay(SDL_GetError());
        return false;
    }
    // Where no display can be opened SDL falls back on a driver that draws into memory.
    if (const char* driver = SDL_GetCurrentVideoDriver(); isInvisible(driver)) {
        videoProblem_ = describeInvisibleDriver(driver);
        KeepLoadedLibraries();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    videoProblem_.clear();
    // The video layer's own handlers end the process on a display server's error.
    InstallWindowSystemErrorHandlers();
    // The GL driver reads the size of its window through ours (a window that is gone at its last
    // size), which asks the X library's, loaded by now where the display is an X server's.
    if (std::strcmp(SDL_GetCurrentVideoDriver(), kX11VideoDriver) == 0 && !KeepRefusedGeometryDefined())
        ReportMissingWindowSystemPart("the X library's XGetGeometry is not found: every read of a window's size is "
                                      "taken as refused, and the GL driver may draw nothing");
    // A click that activates the window is still a click, as on the system the engine expects.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // Closing a window is its close message alone; the quit request comes only from the process
    // being asked to end (SIGINT, SIGTERM).
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // The display server's own event times, for double clicks that do not depend on when we pump.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    videoStarted_ = true;
    return true;
}

bool Win32Session::endVideo()
{
    if (!videoStarted_)
        return true;
    if (!windows_.empty())
        return false;
    ReleaseStockCursors();
    currentCursor_ = nullptr;
    queue_.clear();
    hasInputTime_ = false;
    warpPending_ = false;
    screenSaverDecided_ = false;
    KeepLoadedLibraries();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
    return true;
}

Win32Window* Win32Session::find(HWND window) const
{
    if (!window)
        return nullptr;
    for (const auto& candidate : windows_)
        if (candidate.get() == window)
            return candidate.get();
    return nullptr;
}

Win32Window* Win32Session::findSdl(uint32_t sdlWindowId) const
{
    for (const auto& candidate : windows_)
        if (candidate->sdlId() == sdlWindowId)
            return candidate.get();
    return nullptr;
}

WindowClass* Win32Session::classOf(const Win32Window& window)
{
    auto found = classes_.find(window.className);
    return found == classes_.end() ? nullptr : &found->second;
}

void Win32Session::post(HWND window, UINT message, WPARAM wParam, LPARAM lParam, uint32_t time,
                        const KeySnapshot& keys)
{
    queue_.push_back(makeMessage(window, message, wParam, lParam, time, keys));
}

void Win32Session::postNext(HWND window, UINT message, WPARAM wParam, LPARAM lParam, uint32_t time,
                            const KeySnapshot& keys)
{
    queue_.push_front(makeMessage(window, message, wParam, lParam, time, keys));
}

Win32Session::QueuedMessage Win32Session::makeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                                      uint32_t time, const KeySnapshot& keys)
{
    QueuedMessage queued;
    queued.message.hwnd = window;
    queued.message.message = message;
    queued.message.wParam = wParam;
    queued.message.lParam = lParam;
    queued.message.time = time;
    queued.message.pt = cursorPosition();
    queued.keys = keys;
    return queued;
}

void Win32Session::pumpEvents(PointerInput pointerInput)
{
    if (!videoStarted_)
        return;
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        if (event.type == SDL_SYSWMEVENT) {
            noteServerEvent(event);
            continue;
        }
        if (pointerInput == PointerInput::Dropped && isPointerInput(event))
            continue;
        if (event.type == SDL_MOUSEMOTION)
            warpPending_ = false;
        TranslateSdlEvent(*this, event);
    }
    postSleepNotices();
    askAboutScreenSaver();
}

void Win32Session::setSleepNotices(std::unique_ptr<platform::SleepNoticeSource> source)
{
    sleepNotices_ = std::move(source);
    sleepNoticesChosen_ = true;
}

// The session manager tells of the machine going to sleep and waking up on the system bus, where
// SDL tells of neither on a desktop; the windows hear it as the system's power notices.
void Win32Session::postSleepNotices()
{
    if (!sleepNoticesChosen_)
        setSleepNotices(platform::OpenSystemSleepNotices());
    if (!sleepNotices_)
        return;
    for (const platform::SleepNotice notice : sleepNotices_->take())
        PostPowerNotice(*this, notice == platform::SleepNotice::GoingToSleep ? PBT_APMSUSPEND : PBT_APMRESUMESUSPEND,
                        SDL_GetTicks());
}

// The system asks the foreground window before it starts the screensaver (WM_SYSCOMMAND with
// SC_SCREENSAVE): default processing lets it start, a window procedure that takes the message keeps
// it off. SDL can only allow or inhibit the screensaver ahead of time, so the foreground window is
// asked again whenever it changes or starts or stops covering the display, and its answer holds
// until then; with no window in the foreground the screensaver may run.
void Win32Session::askAboutScreenSaver()
{
    Win32Window* window = find(GetForegroundWindow());
    const uint32_t id = window ? window->sdlId() : 0;
    const bool covered = window && window->coversDisplay;
    if (screenSaverDecided_ && id == screenSaverWindow_ && covered == screenSaverWindowCovered_)
        return;
    screenSaverDecided_ = true;
    screenSaverWindow_ = id;
    screenSaverWindowCovered_ = covered;
    if (!window) {
        SDL_EnableScreenSaver();
        return;
    }
    SDL_DisableScreenSaver();
    SendMessageW(window, WM_SYSCOMMAND, SC_SCREENSAVE, 0);
}

void Win32Session::noteServerEvent(const SDL_Event& event)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    const SDL_SysWMmsg* message = event.syswm.msg;
    if (!message || message->subsystem != SDL_SYSWM_X11)
        return;
    const XEvent& serverEvent = message->msg.x11.event;
    switch (serverEvent.type) {
    case ButtonPress:
    case ButtonRelease:
        inputTime_ = static_cast<uint32_t>(serverEvent.xbutton.time);
        hasInputTime_ = true;
        break;
    case KeyPress:
    case KeyRelease:
        inputTime_ = static_cast<uint32_t>(serverEvent.xkey.time);
        hasInputTime_ = true;
        break;
    case DestroyNotify:
        noteWindowGone(serverEvent.xdestroywindow.window);
        break;
    default:
        break;
    }
#else
    (void)event;
#endif
}

// Any program on an X server may destroy our window there. It closes as its close button would close
// it, so that the program ends as the player would end it, and nothing is shown in it any more: the
// software GL driver draws into a window that is gone at whatever size it then reads for it.
void Win32Session::noteWindowGone(unsigned long serverId)
{
    for (const auto& window : windows_) {
        if (window->goneFromDisplay || window->serverId() != serverId)
            continue;
        window->goneFromDisplay = true;
        post(window.get(), WM_CLOSE, 0, 0, SDL_GetTicks(), currentKeys_);
    }
}

uint32_t Win32Session::inputTime(uint32_t fallback) const
{
    return hasInputTime_ ? inputTime_ : fallback;
}

POINT Win32Session::cursorPosition()
{
    if (warpPending_)
        return warpedTo_;
    POINT point;
    if (!videoStarted_)
        return point;
    int x = 0;
    int y = 0;
    // SDL answers the global position from a cache that may lag behind the events already taken;
    // the position inside the window under the pointer is as new as those events.
    if (SDL_Window* focus = SDL_GetMouseFocus()) {
        int windowX = 0;
        int windowY = 0;
        SDL_GetWindowPosition(focus, &windowX, &windowY);
        SDL_GetMouseState(&x, &y);
        point.x = windowX + x;
        point.y = windowY + y;
    } else {
        SDL_GetGlobalMouseState(&x, &y);
        point.x = x;
        point.y = y;
    }
    return point;
}

void Win32Session::cursorWarped(POINT to)
{
    warpPending_ = true;
    warpedTo_ = to;
}

bool Win32Session::take(MSG* out, HWND window, UINT first, UINT last, bool remove)
{
    const bool anyNumber = first == 0 && last == 0;
    for (auto it = queue_.begin(); it != queue_.end(); ++it) {
        const MSG& message = it->message;
        // A window filter leaves thread messages, WM_QUIT among them, in the queue.
        if (window && message.hwnd != window)
            continue;
        if (!anyNumber && (message.message < first || message.message > last))
            continue;
        *out = message;
        currentKeys_ = it->keys;
        if (remove)
            queue_.erase(it);
        return true;
    }
    return false;
}

void Win32Session::dropMessagesOf(HWND window)
{
    queue_.erase(std::remove_if(queue_.begin(), queue_.end(),
                                [window](const QueuedMessage& queued) { return queued.message.hwnd == window; }),
                 queue_.end());
}

void Win32Session::applyCursorVisibility()
{
    if (videoStarted_)
        SDL_ShowCursor(cursorCounter_ >= 0 ? SDL_ENABLE : SDL_DISABLE);
}

void Win32Session::setClip(const RECT* rect)
{
    clipActive_ = rect != nullptr;
    if (rect)
        clipRect_ = *rect;
    for (const auto& window : windows_)
        applyClip(*window);
}

void Win32Session::applyClip(Win32Window& window)
{
    if (!window.sdl)
        return;
    if (!clipActive_) {
        SDL_SetWindowMouseRect(window.sdl, nullptr);
        return;
    }
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(window.sdl, &x, &y);
    SDL_Rect area;
    area.x = clipRect_.left - x;
    area.y = clipRect_.top - y;
    area.w = std::max(1, static_cast<int>(clipRect_.right - clipRect_.left));
    area.h = std::max(1, static_cast<int>(clipRect_.bottom - clipRect_.top));
    SDL_SetWindowMouseRect(window.sdl, &area);
}

SDL_DisplayMode Win32Session::desktopMode()
{
    SDL_DisplayMode mode{};
    if (ensureVideo())
        SDL_GetDesktopDisplayMode(0, &mode);
    return mode;
}

SDL_DisplayMode Win32Session::currentMode()
{
    return modeChanged_ ? changedMode_ : desktopMode();
}

void Win32Session::setCurrentMode(const SDL_DisplayMode* mode)
{
    modeChanged_ = mode != nullptr;
    if (mode)
        changedMode_ = *mode;
}

KeySnapshot LiveKeySnapshot()
{
    KeySnapshot keys;
    const SDL_Keymod mods = SDL_GetModState();
    keys.shift = (mods & KMOD_SHIFT) != 0;
    keys.control = (mods & KMOD_CTRL) != 0;
    keys.alt = (mods & KMOD_ALT) != 0;
    const uint32_t buttons = SDL_GetMouseState(nullptr, nullptr);
    keys.leftButton = (buttons & SDL_BUTTON_LMASK) != 0;
    keys.rightButton = (buttons & SDL_BUTTON_RMASK) != 0;
    keys.middleButton = (buttons & SDL_BUTTON_MMASK) != 0;
    return keys;
}

} // namespace platform::win32
