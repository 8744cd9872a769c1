/*
 * Implements the renderer-independent part of the window: class registration, window creation
 * centred on the desktop, the aspect rule's placement of the game area, cursor confinement and
 * visibility, the message loops, and the path from a window message to the engine callback. A
 * message reaches windowProcedure, which finds this object through the user data set by
 * attachToWindow. handleMessage then offers the message to the hook and deliverEvent before its
 * own handling and the default procedure. createWindow needs displayWidth_ and displayHeight_
 * already set, for example by applyAspectRule.
 */
#include "render/KWindowCommon.h"

#include "app/InstanceCheck.h"
#include "app/KInput.h"
#include "app/KWindowEvent.h"
#include "app/Log.h"
#include "app/TextTools.h"
#include "platform/EndRequestSignals.h"
#include "platform/SingleInstance.h"
#include "platform/WindowDressing.h"
#include "platform/win32/Win32Api.h"
#include "render/KAspectRule.h"
#include "render/KStoredPointer.h"
#include "render/KWindowEventMap.h"

#include <algorithm>
#include <cstring>

using namespace platform::win32;

namespace {

// No sizing border and no maximise box.
constexpr DWORD kWindowedStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr size_t kMaxTitleChars = 255;
// Display modes with fewer bits per pixel are not reported.
constexpr int kMinimumModeBits = 15;
// Used only when the single-instance check has not prepared a class name.
constexpr char16_t kDefaultClassName[] = u"__dovuv_default_wclass_";

} // namespace

std::u16string KWindowCommon::widenTitle(const char* title)
{
    std::u16string wide = Zuvo::WidenString(title ? title : "");
    // Cut to 255 UTF-16 units; a null title is widened as an empty string.
    if (wide.size() > kMaxTitleChars)
        wide.resize(kMaxTitleChars);
    return wide;
}

std::u16string KWindowCommon::preparedClassName()
{
    // The single-instance check names the class, so that a second copy of the game finds this window.
    return IsWindowClassNamePrepared() ? GetWindowClassName() : std::u16string(kDefaultClassName);
}

DWORD KWindowCommon::windowedStyle()
{
    return kWindowedStyle;
}

bool KWindowCommon::registerWindowClass(const std::u16string& name)
{
    className_ = name;
    HINSTANCE module = GetModuleHandleW(nullptr);
    WNDCLASSEXW existing;
    // A class still registered under this name is removed first so that the registration below can
    // succeed.
    if (GetClassInfoExW(module, className_.c_str(), &existing))
        UnregisterClassW(className_.c_str(), module);
    WNDCLASSEXW windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = &KWindowCommon::windowProcedure;
    windowClass.hInstance = module;
    windowClass.hIcon = LoadIconW(module, MAKEINTRESOURCEW(platform::kProgramIconResource));
    // No class cursor: the window procedure sets the pointer over the client area itself.
    windowClass.lpszClassName = className_.c_str();
    // On failure className_ is already set but classRegistered_ stays false, so
    // unregisterWindowClass does nothing.
    if (!RegisterClassExW(&windowClass))
        return false;
    classRegistered_ = true;
    // The client-area pointer until setCursor replaces it.
    arrowCursor_ = LoadCursorW(nullptr, IDC_ARROW);
    return true;
}

void KWindowCommon::unregisterWindowClass()
{
    if (!classRegistered_)
        return;
    UnregisterClassW(className_.c_str(), GetModuleHandleW(nullptr));
    classRegistered_ = false;
}

void KWindowCommon::createAccelerators()
{
    // Alt+Enter, turned into kToggleCommand by TranslateAcceleratorW in both message loops.
    const ACCEL toggle{static_cast<BYTE>(FVIRTKEY | FNOINVERT | FALT), static_cast<WORD>(VK_RETURN), kToggleCommand};
    accelerators_ = CreateAcceleratorTableW(&toggle, 1);
}

bool KWindowCommon::createWindow(DWORD style, const char* title)
{
    RECT outer{0, 0, displayWidth_, displayHeight_};
    // Grows the client rectangle to the outer size for this style, so the client area comes out
    // displayWidth_ by displayHeight_.
    AdjustWindowRectEx(&outer, style, 0, 0);
    const int outerWidth = outer.right - outer.left;
    const int outerHeight = outer.bottom - outer.top;
    createAccelerators();
    title_ = widenTitle(title);
    // Centred on the primary desktop: an outer width of 1040 on a desktop 1920 wide starts at x
    // 440.
    window_ = CreateWindowExW(0, className_.c_str(), title_.c_str(), style, (getDesktopWidth() - outerWidth) / 2,
        (getDesktopHeight() - outerHeight) / 2, outerWidth, outerHeight, nullptr, nullptr, GetModuleHandleW(nullptr),
        nullptr);
    return window_ != nullptr;
}

void KWindowCommon::attachToWindow()
{
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void KWindowCommon::applyAspectRule(const char* logPrefix, bool narrowNeedsWideDesktop)
{
    // In full screen the windowed flag is false. The result sets both the display size that
    // createWindow uses and the game area and scale that confineCursor reads.
    const KAspectResult result = KAspectRule::apply(gameWidth_, gameHeight_, getDesktopWidth(), getDesktopHeight(),
        !fullScreen_, aspectCorrection_, narrowNeedsWideDesktop, logPrefix);
    areaX_ = result.areaX;
    areaY_ = result.areaY;
    areaWidth_ = result.areaWidth;
    areaHeight_ = result.areaHeight;
    scale_ = result.scale;
    widescreen_ = result.widescreen;
    corrected_ = result.corrected;
    displayWidth_ = result.displayWidth;
    displayHeight_ = result.displayHeight;
}

void KWindowCommon::setAspectCorrection(bool enable)
{
    aspectCorrection_ = enable;
}

int KWindowCommon::getDesktopWidth()
{
    return GetSystemMetrics(SM_CXSCREEN);
}

int KWindowCommon::getDesktopHeight()
{
    return GetSystemMetrics(SM_CYSCREEN);
}

int KWindowCommon::getDesktopRefreshRate()
{
    // Full screen answers the stored rate; windowed mode asks for the current mode and falls back
    // to the stored rate if that fails.
    if (fullScreen_)
        return refreshRate_;
    DEVMODEW mode;
    return EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode) ? static_cast<int>(mode.dmDisplayFrequency)
                                                                       : refreshRate_;
}

bool KWindowCommon::canFitWindow(int width, int height)
{
    RECT outer{0, 0, width, height};
    AdjustWindowRectEx(&outer, kWindowedStyle, 0, 0);
    // Measured with the windowed style's frame, so a client size that fits the desktop may still
    // be refused once the caption and border are added.
    return outer.right - outer.left <= getDesktopWidth() && outer.bottom - outer.top <= getDesktopHeight();
}

void KWindowCommon::setTitle(const char* title)
{
    if (!window_)
        return;
    title_ = widenTitle(title);
    SetWindowTextW(window_, title_.c_str());
}

void KWindowCommon::setBrightness(float brightness)
{
    brightness_ = brightness;
}

bool KWindowCommon::isQuitting()
{
    return quitting_;
}

void KWindowCommon::setQuitting(bool quitting)
{
    quitting_ = quitting;
}

void KWindowCommon::terminate()
{
    quitting_ = true;
    // The flag is set at once; the posted quit message reaches the loop later.
    PostQuitMessage(0);
}

bool KWindowCommon::isForeground()
{
    return window_ && GetForegroundWindow() == window_;
}

HWND KWindowCommon::getWindowHandle()
{
    return window_;
}

bool KWindowCommon::isWidescreenDesktop()
{
    return widescreen_;
}

void KWindowCommon::minimize()
{
    if (window_)
        ShowWindow(window_, SW_MINIMIZE);
}

int KWindowCommon::getWidth()
{
    return gameWidth_;
}

int KWindowCommon::getHeight()
{
    return gameHeight_;
}

int KWindowCommon::getViewWidth()
{
    return areaWidth_;
}

int KWindowCommon::getViewHeight()
{
    return areaHeight_;
}

int KWindowCommon::getDepth()
{
    return depth_;
}

char* KWindowCommon::getAdapterName(char* buffer, int length)
{
    if (!buffer || length <= 0)
        return buffer;
    // Truncates to length - 1 bytes and always writes the terminator: length 8 copies at most 7
    // characters.
    const size_t count = std::min(adapterName_.size(), static_cast<size_t>(length - 1));
    std::memcpy(buffer, adapterName_.data(), count);
    buffer[count] = 0;
    return buffer;
}

bool KWindowCommon::supportsNonSquareTextures()
{
    return nonSquareTextures_;
}

void KWindowCommon::resetFrameTiming()
{
    frameTimer_.reset();
}

double KWindowCommon::getFrameTime()
{
    return frameTimer_.frameTime();
}

bool KWindowCommon::confineCursor()
{
    // Only full screen confines the pointer; the answer is then whether the pointer transform
    // changed.
    if (!fullScreen_ || !window_)
        return false;
    RECT clip;
    int offsetX = 0;
    int offsetY = 0;
    float pointerScale = 1.0f;
    // Without correction, or with the cursor hidden and a game area at least as tall as the game,
    // the pointer is kept to the game's size with an identity transform. Otherwise it is kept to
    // the game area and mapped back to game pixels.
    if (!corrected_ || (KInput::isCursorHidden() && areaHeight_ >= gameHeight_)) {
        clip = RECT{0, 0, gameWidth_ - 1, gameHeight_ - 1};
    } else {
        clip = RECT{areaX_, areaY_, areaX_ + areaWidth_ - 1, areaY_ + areaHeight_ - 1};
        offsetX = areaX_;
        offsetY = areaY_;
        // With 600 game rows shown in 900, the scale is 0.667, so client x 540 with area x 240
        // reads as (540 - 240) x 0.667 = 200.
        pointerScale = static_cast<float>(gameHeight_) / static_cast<float>(areaHeight_);
    }
    ClipCursor(&clip);
    return KInput::setMouseTransform(offsetX, offsetY, pointerScale);
}

void KWindowCommon::releaseCursorConfinement()
{
    ClipCursor(nullptr);
}

void KWindowCommon::showSystemCursor()
{
    // The system keeps a display counter; the loop steps it until the cursor shows (counter at
    // least 0), however many hides came before.
    while (ShowCursor(1) < 0) {
    }
}

void KWindowCommon::hideSystemCursor()
{
    // Steps the same counter until it is below 0.
    while (ShowCursor(0) >= 0) {
    }
}

void KWindowCommon::processMessages()
{
    comeForwardWhenAsked();
    MSG message;
    // Takes only this window's messages. A message turned into an accelerator command is not
    // translated or dispatched again.
    while (window_ && IsWindow(window_) && PeekMessageW(&message, window_, 0, 0, PM_REMOVE)) {
        if (TranslateAcceleratorW(window_, accelerators_, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void KWindowCommon::waitWhileInactive()
{
    // Set when a windowed game loses activation, so the next flip does not block at once.
    if (skipNextInactiveWait_) {
        skipNextInactiveWait_ = false;
        return;
    }
    // A window closed while in the background stops waiting: nobody would bring it back; so does a
    // window whose display went away, and a process asked to end (a logout, a shutdown, a kill),
    // which must not wait for the player to come back first. A later start of the game may bring
    // it back meanwhile.
    while (window_ && IsWindow(window_) && !quitting_ && !platform::EndRequested() &&
           GetForegroundWindow() != window_) {
        comeForwardWhenAsked();
        MSG message;
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (!TranslateAcceleratorW(window_, accelerators_, &message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        } else if (MsgWaitForMultipleObjects(0, nullptr, 0, kRaiseRequestPollMs, QS_ALLINPUT) == WAIT_FAILED) {
            return;
        }
        // Time spent in the background is not counted as one long frame.
        resetFrameTiming();
    }
}

void KWindowCommon::comeForwardWhenAsked()
{
    if (!window_ || !platform::SingleInstance::takeRaiseRequest())
        return;
    // Restored first: a minimised window cannot take the input focus.
    if (IsIconic(window_))
        ShowWindow(window_, SW_RESTORE);
    SetForegroundWindow(window_);
}

void KWindowCommon::setMessageHook(KWindowMessageHook hook)
{
    messageHook_ = hook;
}

void KWindowCommon::setEventCallback(KWindowEventCallback callback)
{
    eventCallback_ = callback;
}

void KWindowCommon::setSoftwareCursor(bool enable)
{
    softwareCursor_ = enable;
}

bool KWindowCommon::isPointerInside()
{
    // A pointer over the frame, or any pointer while the window is in the background, counts as
    // outside.
    return !pointerOverFrame_ && isForeground();
}

void KWindowCommon::setCursor(HCURSOR cursor)
{
    // Also becomes the cursor that WM_SETCURSOR sets over the client area.
    arrowCursor_ = cursor;
    // The system asks for the cursor only when the pointer next moves: a cursor set while the
    // pointer rests over the client area would otherwise show one move late, or not at all after a
    // scene change under a still pointer.
    if (!KInput::isCursorHidden() && isPointerOverClient())
        SetCursor(arrowCursor_);
}

bool KWindowCommon::isPointerOverClient()
{
    POINT pointer;
    RECT client;
    if (!window_ || pointerOverFrame_ || !GetCursorPos(&pointer) || !ScreenToClient(window_, &pointer) ||
        !GetClientRect(window_, &client))
        return false;
    // Right and bottom are exclusive, as in the client rectangle.
    return pointer.x >= client.left && pointer.x < client.right && pointer.y >= client.top && pointer.y < client.bottom;
}

bool KWindowCommon::enumerateDisplayModes(KDisplayModeCallback callback)
{
    DISPLAY_DEVICEW device;
    // Lists the modes of the first display device only.
    if (!callback || !EnumDisplayDevicesW(nullptr, 0, &device, 0))
        return false;
    DEVMODEW mode;
    for (DWORD index = 0; EnumDisplaySettingsW(device.DeviceName, index, &mode); ++index) {
        if (static_cast<int>(mode.dmBitsPerPel) < kMinimumModeBits)
            continue;
        const KDisplayMode record{static_cast<int32_t>(mode.dmPelsWidth), static_cast<int32_t>(mode.dmPelsHeight),
            static_cast<int32_t>(mode.dmBitsPerPel), static_cast<int32_t>(mode.dmDisplayFrequency)};
        if (!callback(record))
            break;
    }
    return false;
}

bool KWindowCommon::isStoredPointerMode()
{
    return storedPointerMode_;
}

void KWindowCommon::setStoredPointerMode(bool enable)
{
    storedPointerMode_ = enable;
    KInput::setStoredPointerMode(enable);
}

void KWindowCommon::leaveFullScreen()
{
    if (!fullScreen_)
        return;
    toggleFullScreen(false);
    // Records that full screen was left through this call.
    fullScreenReturnPending_ = true;
}

float KWindowCommon::getScale()
{
    // Always 1 here, whatever scale_ the aspect rule set.
    return 1.0f;
}

LRESULT KWindowCommon::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages sent before attachToWindow, such as those during window creation, find no object
    // and take the default path.
    auto* self = reinterpret_cast<KWindowCommon*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    return self->handleMessage(window, message, wParam, lParam);
}

void KWindowCommon::applyActivation(WPARAM wParam)
{
    const WORD state = LOWORD(wParam);
    if (state == WA_INACTIVE) {
        releaseCursorConfinement();
        // In full screen the window minimises on losing activation. A windowed game shows the
        // system cursor again so that it is visible over other windows.
        if (fullScreen_) {
            minimize();
        } else {
            if (KInput::isCursorHidden())
                showSystemCursor();
            skipNextInactiveWait_ = true;
        }
        return;
    }
    if (fullScreen_) {
        SetFocus(window_);
        ShowWindow(window_, SW_RESTORE);
    } else if (HIWORD(wParam) == 0 && KInput::isCursorHidden()) {
        hideSystemCursor();
    }
}

bool KWindowCommon::deliverEvent(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Built before the activation handling below, with the cursor position already in game
    // coordinates.
    KWindowEvent event =
        KWindowEventMap::fromMessage(message, wParam, lParam, KInput::getCursorX(), KInput::getCursorY());
    if (message == WM_ACTIVATE)
        applyActivation(wParam);
    // Without a callback no message counts as handled, so every message takes the default path.
    if (!eventCallback_)
        return false;
    // The raw character goes out before the mapped event.
    if (KWindowEventMap::hasRawCharacter(message, wParam)) {
        KWindowEvent raw = KWindowEventMap::rawCharacter(wParam);
        eventCallback_(&raw);
    }
    bool pointerEvent = false;
    if (storedPointerMode_) {
        translatePointerEvent(&event, eventCallback_);
        pointerEvent = event.type == K_EVENT_POINTER;
        // Keeps the input's pointer position in step with the translated event.
        if (pointerEvent)
            KInput::setStoredPointerPosition(event.pointerX, event.pointerY);
    }
    if (!pointerEvent) {
        // Outside pointer translation, a double-click is preceded by a mouse-down, so widgets see
        // the press too.
        if (event.type == K_EVENT_DBLCLICK) {
            KWindowEvent press = event;
            press.type = K_EVENT_MOUSEDOWN;
            eventCallback_(&press);
        }
        if (event.type == K_EVENT_NONE)
            return false;
    }
    // A callback answering false makes the message handled, and handleMessage then returns 0
    // without its own handling or the default procedure.
    if (!eventCallback_(&event))
        return true;
    // For back ends that ask for it, activation changes stop here as handled; applyActivation has
    // already run for them.
    if (endsProcedureAfterActivation() &&
        (event.type == K_EVENT_ACTIVATED || event.type == K_EVENT_DEACTIVATED))
        return true;
    // Only events the callback accepted get their follow-up plain mouse events.
    if (storedPointerMode_)
        finishPointerEvent(&event, eventCallback_);
    return false;
}

LRESULT KWindowCommon::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A hook answering false skips the engine event and leaves the message to the handling below.
    if ((!messageHook_ || messageHook_(window, message, wParam, lParam)) && deliverEvent(message, wParam, lParam))
        return 0;
    switch (message) {
    case WM_DESTROY:
    case WM_CLOSE:
        quitting_ = true;
        PostQuitMessage(0);
        // Answered without the default procedure, so WM_CLOSE does not destroy the window; the
        // game loop is asked to quit instead.
        return 1;
    case WM_SETCURSOR:
        // Only over the client area; over the frame the default procedure picks the cursor.
        if (LOWORD(static_cast<uintptr_t>(lParam)) != HTCLIENT)
            break;
        if (KInput::isCursorHidden()) {
            hideSystemCursor();
        } else {
            showSystemCursor();
            SetCursor(arrowCursor_);
        }
        return 1;
    case WM_NCMOUSEMOVE:
        // Entering the frame of a windowed game shows a hidden cursor so that the caption can be
        // used; the flag limits this to the first move over the frame.
        if (!fullScreen_ && !pointerOverFrame_) {
            if (KInput::isCursorHidden())
                showSystemCursor();
            pointerOverFrame_ = true;
        }
        break;
    case WM_MOUSEMOVE:
        // Back over the client area of the foreground window, the cursor is hidden again if the
        // game hides it.
        if (!fullScreen_ && pointerOverFrame_ && isForeground()) {
            if (KInput::isCursorHidden())
                hideSystemCursor();
            pointerOverFrame_ = false;
        }
        break;
    case WM_SYSCOMMAND: {
        // The system uses the low four bits of a system command, so they are masked off before
        // comparing.
        const WPARAM command = wParam & 0xFFF0;
        // Swallowed so that Alt, as in the Alt+Enter toggle, does not open the window menu.
        if (command == SC_KEYMENU)
            return 0;
        // In full screen neither the screen saver nor display power-off may start.
        if ((command == SC_SCREENSAVE || command == SC_MONITORPOWER) && fullScreen_)
            return 0;
        break;
    }
    case WM_POWERBROADCAST:
        if (wParam == PBT_APMSUSPEND) {
            logMessage("SUSPEND MSG go minimize");
            // Only the game in the foreground minimises before a suspend.
            if (isForeground())
                minimize();
            return 1;
        }
        if (wParam == PBT_APMRESUMESUSPEND) {
            // Logged only for back ends that ask for it.
            if (logsResumeFromSuspend())
                logMessage("RESUME SUSPEND MSG");
            return 1;
        }
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
