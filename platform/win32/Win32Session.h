#pragma once
// The state of our windowing layer in this process: the SDL video session, the registered window
// classes, the windows, the thread's message queue with the key state recorded for each message,
// the cursor's display counter and confinement, and the display mode in force.

#include "platform/SleepNotices.h"
#include "platform/win32/Win32Types.h"
#include "platform/win32/Win32Window.h"

#include <SDL.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::win32 {

// Modifier and button state at the moment a message was made.
struct KeySnapshot {
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool leftButton = false;
    bool rightButton = false;
    bool middleButton = false;
};

struct WindowClass {
    UINT style = 0;
    WNDPROC procedure = nullptr;
    HCURSOR cursor = nullptr;
    HICON icon = nullptr;
    HICON smallIcon = nullptr;
};

class Win32Session {
public:
    static Win32Session& instance();

    // Starts SDL's video subsystem on first use; false when there is no display that shows windows.
    bool ensureVideo();
    // Why the last start of the video subsystem failed, for the player; empty after a good start.
    const std::string& videoProblem() const { return videoProblem_; }
    bool videoStarted() const { return videoStarted_; }
    // Lets the display go once no window is left: the stock cursors, the queue and SDL's video,
    // and with it the display connection and the threads the GL driver keeps for it. False while a
    // window is open; the next call that needs the display starts it again.
    bool endVideo();

    std::map<std::u16string, WindowClass>& classes() { return classes_; }
    std::vector<std::unique_ptr<Win32Window>>& windows() { return windows_; }
    Win32Window* find(HWND window) const;
    Win32Window* findSdl(uint32_t sdlWindowId) const;
    // The class a window was made with; null when it is no longer registered.
    WindowClass* classOf(const Win32Window& window);

    // The queue: messages are appended in the order the input arrived.
    void post(HWND window, UINT message, WPARAM wParam, LPARAM lParam, uint32_t time, const KeySnapshot& keys);
    // Puts a message ahead of everything queued, as messages made from the one just taken come
    // before later input.
    void postNext(HWND window, UINT message, WPARAM wParam, LPARAM lParam, uint32_t time, const KeySnapshot& keys);
    // Whether a pump hands the windows the pointer's input (motion, buttons, wheel) or drops it, as
    // windows under a modal box get none of it.
    enum class PointerInput { Taken, Dropped };
    // Moves every pending SDL event and the system's sleep notices into the queue as messages, then
    // lets the foreground window decide on the screensaver when it has changed.
    void pumpEvents(PointerInput pointerInput = PointerInput::Taken);
    // Where the system's sleep and wake-up notices come from: the system bus, opened at the first
    // pump, unless another source was given first (null: none).
    void setSleepNotices(std::unique_ptr<platform::SleepNoticeSource> source);
    // The time the display server gave the input event being translated, in ms; the fallback where
    // the server gives none.
    uint32_t inputTime(uint32_t fallback) const;
    bool take(MSG* out, HWND window, UINT first, UINT last, bool remove);
    void dropMessagesOf(HWND window);
    const KeySnapshot& currentKeys() const { return currentKeys_; }

    // The pointer on the screen as of the input taken from SDL so far; a pointer moved by the
    // program reads at its new place at once.
    POINT cursorPosition();
    void cursorWarped(POINT to);

    // Cursor display counter and confinement.
    int& cursorCounter() { return cursorCounter_; }
    HCURSOR& currentCursor() { return currentCursor_; }
    void applyCursorVisibility();
    bool clipActive() const { return clipActive_; }
    const RECT& clipRect() const { return clipRect_; }
    void setClip(const RECT* rect);
    // Re-applies the confinement to a window after it moved or changed size.
    void applyClip(Win32Window& window);

    // The display mode in force and the desktop's own.
    SDL_DisplayMode currentMode();
    SDL_DisplayMode desktopMode();
    void setCurrentMode(const SDL_DisplayMode* mode);
    bool modeChanged() const { return modeChanged_; }

private:
    struct QueuedMessage {
        MSG message;
        KeySnapshot keys;
    };
    void noteServerEvent(const SDL_Event& event);
    void noteWindowGone(unsigned long serverId);
    void postSleepNotices();
    void askAboutScreenSaver();
    QueuedMessage makeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, uint32_t time,
                              const KeySnapshot& keys);

    bool videoStarted_ = false;
    std::string videoProblem_;
    std::map<std::u16string, WindowClass> classes_;
    std::vector<std::unique_ptr<Win32Window>> windows_;
    std::deque<QueuedMessage> queue_;
    KeySnapshot currentKeys_;
    int cursorCounter_ = 0;
    HCURSOR currentCursor_ = nullptr;
    bool hasInputTime_ = false;
    uint32_t inputTime_ = 0;
    bool warpPending_ = false;
    POINT warpedTo_;
    bool clipActive_ = false;
    RECT clipRect_;
    bool modeChanged_ = false;
    SDL_DisplayMode changedMode_{};
    // The foreground window the screensaver was last decided for (its SDL id, 0 for none) and
    // whether it covered the display then.
    bool screenSaverDecided_ = false;
    uint32_t screenSaverWindow_ = 0;
    bool screenSaverWindowCovered_ = false;
    std::unique_ptr<platform::SleepNoticeSource> sleepNotices_;
    bool sleepNoticesChosen_ = false;
};

// Key state and coordinate helpers shared by the layer's parts.
KeySnapshot LiveKeySnapshot();
// Translates SDL events into window messages (double clicks, key codes, characters, activation,
// the session's suspend and resume, and the process's quit request as a close of every window).
void TranslateSdlEvent(Win32Session& session, const SDL_Event& event);
// Lets go of every button that the windows hold by the messages they were sent and that is not among
// the held ones (SDL_BUTTON masks): the window that last heard of the pointer gets the release, at the
// place where it heard of it, as a window whose capture was cancelled.
void ReleaseButtonsNotHeld(Win32Session& session, uint32_t heldButtons);
// Every window hears the system's power notice (PBT_APMSUSPEND or PBT_APMRESUMESUSPEND).
void PostPowerNotice(Win32Session& session, WPARAM notice, uint32_t time);
// Frees the SDL cursors behind the shared stock shapes; their handles stay valid and load again.
void ReleaseStockCursors();

} // namespace platform::win32
