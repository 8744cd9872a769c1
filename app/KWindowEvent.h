#pragma once
// The fixed-size input and window event record that the window back ends fill and the application
// queues. The window zeroes a record before it sets any field.

#include <cstdint>

// Event kinds as the application understands them.
enum KWindowEventKind : int32_t {
    K_EVENT_NONE = 0,
    K_EVENT_MOUSEMOVE = 1,
    K_EVENT_MOUSEUP = 2,
    K_EVENT_MOUSEDOWN = 3,
    K_EVENT_RAWCHAR = 5,
    K_EVENT_KEYDOWN = 6,
    K_EVENT_KEYUP = 7,
    K_EVENT_DBLCLICK = 8,
    K_EVENT_WHEEL = 11,
    K_EVENT_CONTEXTMENU = 12,
    K_EVENT_ACTIVATED = 13,
    K_EVENT_DEACTIVATED = 14,
    K_EVENT_UNICHAR = 50,
    K_EVENT_POINTER = 100,
    K_EVENT_POINTER_MOVE = 101,
    K_EVENT_POINTER_UP = 102,
    K_EVENT_CLOSE = 103,
    K_EVENT_POINTER_REPEAT = 106,
};

struct KWindowEvent {
    int32_t type = 0;        // a KWindowEventKind
    int32_t mouseX = 0;      // game coordinates, a signed 16-bit value
    int32_t mouseY = 0;
    int32_t buttonIndex = 0; // 1 left, 2 right, 3 middle; 0 none
    int16_t wheel = 0;       // 120 per notch, positive away from the user
    uint8_t keyByte = 0;     // key down: scan code; key up: low byte of the virtual key; kind 5: the character
    int32_t virtualKey = 0;
    uint32_t message = 0;    // the window message that caused the event
    int32_t key = 100;       // engine key index; 100 = none
    int32_t messageParam = 0;
    int32_t character = 0;   // kind 50: one UTF-16 unit
    int32_t pointerPhase = 0;
    int32_t pointerWord1 = 0;
    int32_t pointerWord2 = 0;
    int32_t pointerId = 0;
    int32_t pointerWord4 = 0;
    int32_t pointerX = 0;
    int32_t pointerY = 0;
    int32_t previousPointerX = 0;
    int32_t previousPointerY = 0;
    int32_t closeReason = 0;
};

// The window's event callback; false means the message is consumed.
using KWindowEventCallback = bool (*)(KWindowEvent* event);

// The engine key index that means "no key".
constexpr int32_t K_KEY_NONE = 100;
