#pragma once
// The display server's errors, which the X library by default answers by ending the process at
// once, without the saves a quit makes: a request the server refused (a picture put into a window
// that was just resized) is told and the program goes on; a lost connection cannot be survived,
// but the program keeps what it holds before the process ends.

namespace platform {

struct WindowSystemErrorReports {
    // A request the server refused, in words for the log.
    void (*refused)(const char* text) = nullptr;
    // The connection is gone for good: the last chance to write what a quit writes. The process
    // ends when it returns; the window system must not be used in it.
    void (*lost)() = nullptr;
    // Something the program needs to take the server's answers as it should is missing, in words
    // for the log.
    void (*missing)(const char* text) = nullptr;
};

// Whom the handlers tell from now on, the first refusals afresh; empty reports tell nobody (a
// refused request is still survived).
void SetWindowSystemErrorReports(const WindowSystemErrorReports& reports);

// Tells whoever listens that something the program needs for the server's answers is missing.
void ReportMissingWindowSystemPart(const char* text);

// Puts the handlers in place of the X library's (and of the video layer's, which hands errors on
// to the library's) where the video layer talks to an X server through it; nothing elsewhere.
// Called where the display is opened: before the video layer starts, which keeps the handlers it
// finds and puts them back when it closes the display, and after it has set its own.
void InstallWindowSystemErrorHandlers();

} // namespace platform
