/*
 * Runs a small state machine over the window's mouse events. translate rewrites an event before
 * the callback sees it, finish sends the plain mouse events after delivery, and repeat, called at
 * each frame flip, ends a released contact once its delay has run out. All three share one
 * process-wide instance, so each event goes through translate, delivery and finish in that order,
 * with repeat between frames.
 */
#include "render/KStoredPointer.h"

#include "platform/Clock.h"

namespace {

constexpr int32_t kLeftButton = 1;

// Sends a fresh event with only kind, position and button set; a null callback drops it.
void pass(KWindowEventCallback callback, int32_t kind, int32_t x, int32_t y, int32_t button)
{
    if (!callback)
        return;
    KWindowEvent event;
    event.type = kind;
    event.mouseX = x;
    event.mouseY = y;
    event.buttonIndex = button;
    callback(&event);
}

// The event's position moves into the pointer fields.
void makePointerEvent(KWindowEvent& event, KPointerPhase phase, int32_t previousX, int32_t previousY)
{
    // The three pointer words are set to the same values for every phase.
    event.type = K_EVENT_POINTER;
    event.pointerPhase = phase;
    event.pointerX = event.mouseX;
    event.pointerY = event.mouseY;
    event.previousPointerX = previousX;
    event.previousPointerY = previousY;
    event.mouseX = 0;
    event.mouseY = 0;
    event.pointerWord1 = 1;
    event.pointerWord2 = 0;
    event.pointerWord4 = 1;
}

} // namespace

KStoredPointer& KStoredPointer::processWide()
{
    static KStoredPointer pointer;
    return pointer;
}

void KStoredPointer::endContact(int32_t x, int32_t y, KWindowEventCallback callback)
{
    pass(callback, K_EVENT_MOUSEUP, x, y, kLeftButton);
    // A release followed by a move to the off-screen position, both marked as the left button.
    pass(callback, K_EVENT_MOUSEMOVE, kGonePosition, kGonePosition, kLeftButton);
}

void KStoredPointer::translate(KWindowEvent& event, KWindowEventCallback callback)
{
    switch (event.type) {
    case K_EVENT_MOUSEDOWN:
    case K_EVENT_DBLCLICK: {
        // Only the left button makes a contact; other presses become kind 0 and are not delivered.
        if (event.buttonIndex != kLeftButton) {
            event.type = K_EVENT_NONE;
            return;
        }
        // Either a contact still down, or one released less than the delay ago that has not yet
        // left the screen.
        if (down_ || releaseCountdownMs_) {
            // A contact whose release never arrived ends where it was last seen.
            const int32_t endX = down_ ? lastX_ : releaseX_;
            const int32_t endY = down_ ? lastY_ : releaseY_;
            releaseCountdownMs_.reset();
            down_ = false;
            lastX_ = lastY_ = -1;
            endContact(endX, endY, callback);
        }
        makePointerEvent(event, K_POINTER_PRESS, -1, -1);
        down_ = true;
        lastX_ = event.pointerX;
        lastY_ = event.pointerY;
        const uint32_t now = platform::CurrentClock().milliseconds();
        // Unsigned subtraction keeps this right across a wrap of the millisecond clock. Presses at
        // 1000 and 1300 make a double press; at 1000 and 1600 the second press only restarts the
        // timing.
        if (lastPressMs_ && now - *lastPressMs_ < kDoublePressMs) {
            if (callback) {
                KWindowEvent repeated;
                repeated.type = K_EVENT_POINTER_REPEAT;
                repeated.pointerX = event.pointerX;
                repeated.pointerY = event.pointerY;
                callback(&repeated);
            }
            ++doublePresses_;
            // Cleared so that a third quick press starts a new pair instead of making a second
            // double press.
            lastPressMs_.reset();
        } else {
            lastPressMs_ = now;
        }
        return;
    }
    case K_EVENT_MOUSEMOVE:
        // Moves with no contact down are dropped.
        if (!down_) {
            event.type = K_EVENT_NONE;
            return;
        }
        makePointerEvent(event, K_POINTER_MOVE, lastX_, lastY_);
        lastX_ = event.pointerX;
        lastY_ = event.pointerY;
        return;
    case K_EVENT_MOUSEUP:
    case K_EVENT_DEACTIVATED: {
        // Losing activation ends a contact whatever the button.
        const bool releases = event.type == K_EVENT_DEACTIVATED || event.buttonIndex == kLeftButton;
        if (down_ && releases) {
            makePointerEvent(event, K_POINTER_RELEASE, lastX_, lastY_);
            down_ = false;
            lastX_ = lastY_ = -1;
        } else if (event.type == K_EVENT_MOUSEUP) {
            event.type = K_EVENT_NONE;
        }
        return;
    }
    default:
        return;
    }
}

void KStoredPointer::finish(const KWindowEvent& event, KWindowEventCallback callback)
{
    // A press yields a mouse-down then a move, and a move yields a move. A release only starts the
    // countdown, because the plain mouse-up comes later from endContact.
    if (event.type == K_EVENT_POINTER) {
        if (event.pointerPhase == K_POINTER_PRESS)
            pass(callback, K_EVENT_MOUSEDOWN, event.pointerX, event.pointerY, kLeftButton);
        if (event.pointerPhase == K_POINTER_PRESS || event.pointerPhase == K_POINTER_MOVE)
            pass(callback, K_EVENT_MOUSEMOVE, event.pointerX, event.pointerY, 0);
        if (event.pointerPhase == K_POINTER_RELEASE) {
            releaseX_ = event.pointerX;
            releaseY_ = event.pointerY;
            releaseCountdownMs_ = kReleaseDelayMs;
        }
    }
    // Each double press counted by translate becomes one double-click here, at this event's
    // pointer position.
    for (; doublePresses_ > 0; --doublePresses_)
        pass(callback, K_EVENT_DBLCLICK, event.pointerX, event.pointerY, kLeftButton);
}

void KStoredPointer::repeat(uint32_t elapsedMs, KWindowEventCallback callback)
{
    if (!releaseCountdownMs_)
        return;
    // With 20 ms left, a 16 ms flip leaves 4; the next 16 ms flip reaches zero and ends the
    // contact.
    if (elapsedMs < uint32_t(*releaseCountdownMs_)) {
        *releaseCountdownMs_ -= int32_t(elapsedMs);
        return;
    }
    releaseCountdownMs_.reset();
    endContact(releaseX_, releaseY_, callback);
}

void translatePointerEvent(KWindowEvent* event, KWindowEventCallback callback)
{
    // A null event is ignored.
    if (event)
        KStoredPointer::processWide().translate(*event, callback);
}

void finishPointerEvent(const KWindowEvent* event, KWindowEventCallback callback)
{
    if (event)
        KStoredPointer::processWide().finish(*event, callback);
}

void repeatPointerEvent(uint32_t elapsedMs, KWindowEventCallback callback)
{
    KStoredPointer::processWide().repeat(elapsedMs, callback);
}
