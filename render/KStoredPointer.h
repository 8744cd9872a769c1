#pragma once
// The stored-pointer mode of the windows: mouse input becomes pointer events (kind 100 with a press,
// move or release phase), each followed by the plain mouse events the widgets understand, and a
// released pointer leaves the screen 20 ms later.

#include "app/KWindowEvent.h"

#include <cstdint>
#include <optional>


enum KPointerPhase : int32_t {
    K_POINTER_PRESS = 0,
    K_POINTER_MOVE = 1,
    K_POINTER_RELEASE = 2,
};

class KStoredPointer {
public:
    // Where a pointer that left the screen is reported.
    static constexpr int32_t kGonePosition = -1000;
    // Two presses closer together than this make a double press.
    static constexpr uint32_t kDoublePressMs = 500;
    // How long a released pointer stays on the screen.
    static constexpr int32_t kReleaseDelayMs = 20;

    // The one state the window procedure and the frame flip share.
    static KStoredPointer& processWide();

    // Before delivery: turns a mouse event into a pointer event, into kind 0 (not to be delivered),
    // or leaves it as it is; may pass extra events to the callback first.
    void translate(KWindowEvent& event, KWindowEventCallback callback);
    // After delivery: passes the plain mouse events that go with a pointer event.
    void finish(const KWindowEvent& event, KWindowEventCallback callback);
    // At every frame flip, with the milliseconds since the previous flip: ends a released contact
    // once its delay has run out.
    void repeat(uint32_t elapsedMs, KWindowEventCallback callback);

private:
    void endContact(int32_t x, int32_t y, KWindowEventCallback callback);

    bool down_ = false;
    int32_t lastX_ = -1;
    int32_t lastY_ = -1;
    std::optional<uint32_t> lastPressMs_;
    int32_t doublePresses_ = 0;
    std::optional<int32_t> releaseCountdownMs_;
    int32_t releaseX_ = 0;
    int32_t releaseY_ = 0;
};

// The process-wide stored pointer, as the window back ends call it.
void translatePointerEvent(KWindowEvent* event, KWindowEventCallback callback);
void finishPointerEvent(const KWindowEvent* event, KWindowEventCallback callback);
void repeatPointerEvent(uint32_t elapsedMs, KWindowEventCallback callback);
