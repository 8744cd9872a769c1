/*
 * Turns one window message into one engine event. fromMessage switches on the message to set the
 * event's kind and the fields that kind needs, then stamps every event, including one of kind
 * none, with the message, its lParam and the pointer position. A character message below 256 can
 * also become a separate raw-byte event through hasRawCharacter and rawCharacter.
 */
#include "render/KWindowEventMap.h"

#include "app/KInput.h"

#include "platform/win32/Win32Constants.h"

using namespace platform::win32;

namespace {

// Characters below this value also go out as a raw byte.
constexpr WPARAM kRawCharacterLimit = 256;

void setButton(KWindowEvent& event, int32_t kind, int32_t button)
{
    event.type = kind;
    event.buttonIndex = button;
}

} // namespace

KWindowEvent KWindowEventMap::fromMessage(UINT message, WPARAM wParam, LPARAM lParam, int x, int y)
{
    KWindowEvent event;
    event.type = K_EVENT_NONE;
    event.key = K_KEY_NONE;
    switch (message) {
    case WM_MOUSEMOVE: event.type = K_EVENT_MOUSEMOVE; break;
    // Buttons count from 1: left is 1, right 2, middle 3.
    case WM_LBUTTONDOWN: setButton(event, K_EVENT_MOUSEDOWN, 1); break;
    case WM_RBUTTONDOWN: setButton(event, K_EVENT_MOUSEDOWN, 2); break;
    case WM_MBUTTONDOWN: setButton(event, K_EVENT_MOUSEDOWN, 3); break;
    case WM_LBUTTONUP: setButton(event, K_EVENT_MOUSEUP, 1); break;
    case WM_RBUTTONUP: setButton(event, K_EVENT_MOUSEUP, 2); break;
    case WM_MBUTTONUP: setButton(event, K_EVENT_MOUSEUP, 3); break;
    case WM_LBUTTONDBLCLK: setButton(event, K_EVENT_DBLCLICK, 1); break;
    case WM_RBUTTONDBLCLK: setButton(event, K_EVENT_DBLCLICK, 2); break;
    case WM_MBUTTONDBLCLK: setButton(event, K_EVENT_DBLCLICK, 3); break;
    case WM_MOUSEWHEEL:
        event.type = K_EVENT_WHEEL;
        // The high word of wParam, signed: one notch away from the user gives 120, one toward
        // gives -120.
        event.wheel = GET_WHEEL_DELTA_WPARAM(wParam);
        break;
    case WM_KEYDOWN:
        event.type = K_EVENT_KEYDOWN;
        event.virtualKey = static_cast<int32_t>(wParam);
        event.key = KInput::keyIndexFromVirtualKey(static_cast<int>(wParam));
        // On key down the byte is bits 16 to 23 of lParam, the scan code; for example, lParam
        // 0x001E0001 gives 0x1E.
        event.keyByte = static_cast<uint8_t>((static_cast<uintptr_t>(lParam) >> 16) & 0xFF);
        break;
    case WM_KEYUP:
        event.type = K_EVENT_KEYUP;
        event.virtualKey = static_cast<int32_t>(wParam);
        event.key = KInput::keyIndexFromVirtualKey(static_cast<int>(wParam));
        // On key up the byte is the low byte of the virtual key instead.
        event.keyByte = static_cast<uint8_t>(wParam & 0xFF);
        break;
    case WM_CHAR:
        event.type = K_EVENT_UNICHAR;
        event.character = static_cast<int32_t>(wParam);
        break;
    case WM_CONTEXTMENU: event.type = K_EVENT_CONTEXTMENU; break;
    case WM_ACTIVATE: {
        const WORD state = LOWORD(wParam);
        if (state == WA_INACTIVE)
            event.type = K_EVENT_DEACTIVATED;
        else if ((state == WA_ACTIVE || state == WA_CLICKACTIVE) && HIWORD(wParam) == 0)
            event.type = K_EVENT_ACTIVATED;
        break;
    }
    default: break;
    }
    event.message = message;
    // lParam is cut to 32 bits.
    event.messageParam = static_cast<int32_t>(lParam);
    // Positions outside -32768 to 32767 wrap; for example, 40000 becomes -25536.
    event.mouseX = static_cast<int16_t>(x);
    event.mouseY = static_cast<int16_t>(y);
    return event;
}

bool KWindowEventMap::hasRawCharacter(UINT message, WPARAM wParam)
{
    // Characters 0 to 255 qualify: 0x41 does, 0x263A does not.
    return message == WM_CHAR && wParam < kRawCharacterLimit;
}

KWindowEvent KWindowEventMap::rawCharacter(WPARAM wParam)
{
    KWindowEvent raw;
    raw.type = K_EVENT_RAWCHAR;
    raw.keyByte = static_cast<uint8_t>(wParam);
    raw.key = K_KEY_NONE;
    return raw;
}
