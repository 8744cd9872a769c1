/*
 * Fakes every KWindow call in memory for application tests. Most getters answer fixed sizes or
 * public flags, and many setters append their argument to a vector so a test can check the whole
 * history. When journal points at a shared vector, the calls that matter for ordering (message
 * pumps, flips, world view, termination and the 3-D calls) append a text line to it. This lets
 * several fakes, or the test itself, record one combined order. Hooks such as onFlip,
 * onProcessMessages and onDestroy run test code at that moment in the call.
 */
#pragma once
// A window with no display behind it: records what the application asks of it and, when it pumps
// its messages, hands a scripted list of events to the installed event callback.

#include "app/KWindowEvent.h"
#include "render/KWindow.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace apptest {

class FakeWindow : public KWindow {
public:
    // Events delivered by the next processMessages, through the callback as a back end would.
    std::vector<KWindowEvent> pendingEvents;
    // Runs after the pending events have been delivered, so it can queue events for the next pump.
    std::function<void()> onProcessMessages;
    // Not owned; it must outlive the window while set, and null means no call is journalled.
    std::vector<std::string>* journal = nullptr; // shared call log, when a test wants the order

    HWND handle = nullptr; // what getWindowHandle answers
    // What isForeground answers.
    bool foreground = true;
    bool quitting = false;
    // What toggleFullScreen returns; each request is recorded either way.
    bool toggleSucceeds = true;
    std::vector<bool> toggleRequests;
    std::vector<float> brightness;
    std::vector<std::string> titles; // every title set after the window was made
    // Copied from the 16 floats behind the pointer, so a caller must pass a full matrix.
    std::array<float, 16> worldMatrix{}; // the last world matrix handed over
    int worldMatrixCount = 0;
    int flips = 0;
    std::function<void()> onFlip;
    int worldViewResets = 0;
    bool terminated = false;
    KWindowEventCallback eventCallback = nullptr;
    KWindowMessageHook messageHook = nullptr;
    std::vector<HCURSOR> cursors; // every cursor the window was given
    // What start-up asked of the window.
    bool fits = true;
    bool createSucceeds = true;
    struct GameWindowRequest {
        int width, height, depth;
        bool windowed;
        std::string title;
    };
    std::vector<GameWindowRequest> createRequests;
    std::vector<bool> aspectCorrections;
    std::vector<int> maxFrameRates;
    std::vector<std::pair<bool, uint8_t>> alphaTests;
    std::function<void()> onDestroy;
    std::function<void()> onTerminate;
    int fullScreenLeaves = 0;
    std::function<void()> onLeaveFullScreen;

    // onDestroy runs while the fake is being destroyed, so a test can see when the application
    // releases its window.
    ~FakeWindow() override
    {
        if (onDestroy)
            onDestroy();
    }

    void setAspectCorrection(bool enable) override { aspectCorrections.push_back(enable); }
    void setMinimumRequirements(int, uint32_t, int) override {}
    int getDesktopWidth() override { return 1920; }
    int getDesktopHeight() override { return 1080; }
    int getDesktopRefreshRate() override { return 60; }
    bool canFitWindow(int, int) override { return fits; }
    bool createGameWindow(int width, int height, int depth, bool windowed, const char* title, int) override
    {
        // A null title is recorded as an empty string rather than dereferenced; setTitle does the
        // same.
        createRequests.push_back({width, height, depth, windowed, title ? title : ""});
        return createSucceeds;
    }
    bool toggleFullScreen(bool fullScreen) override
    {
        toggleRequests.push_back(fullScreen);
        return toggleSucceeds;
    }
    void setTitle(const char* title) override { titles.push_back(title ? title : ""); }
    void setBrightness(float value) override { brightness.push_back(value); }
    void reservedA(uint32_t) override {}
    void reservedB(uint32_t) override {}
    bool isQuitting() override { return quitting; }
    void setQuitting(bool value) override { quitting = value; }
    void terminate() override
    {
        terminated = true;
        log("terminate");
        if (onTerminate)
            onTerminate();
    }
    bool isForeground() override { return foreground; }
    HWND getWindowHandle() override { return handle; }
    bool hasHardwareAcceleration() override { return true; }
    bool isWidescreenDesktop() override { return true; }
    void minimize() override {}
    void restore() override {}
    int getWidth() override { return 1024; }
    int getHeight() override { return 768; }
    int getViewWidth() override { return 1024; }
    int getViewHeight() override { return 768; }
    int getDepth() override { return 32; }
    int getVideoMemoryKB() override { return 0; }
    int getDeviceVideoMemoryKB() override { return 0; }
    // Hands back the caller's buffer without writing to it.
    char* getAdapterName(char* buffer, int) override { return buffer; }
    bool getMaxTextureSize(int& w, int& h) override
    {
        w = h = 4096;
        return true;
    }
    bool supportsNonSquareTextures() override { return true; }
    void reservedC(uint32_t) override {}
    void setMaxFrameRate(int rate) override { maxFrameRates.push_back(rate); }
    void resetFrameTiming() override {}
    double getFrameTime() override { return 0; }
    void setClearColor(float, float, float, float) override {}
    void setWorldView(float, float, float, float, bool) override
    {
        ++worldViewResets;
        log("setWorldView");
    }
    void resetWorldView() override {}
    void setWorldMatrix(const float* matrix) override
    {
        std::copy_n(matrix, worldMatrix.size(), worldMatrix.begin());
        ++worldMatrixCount;
    }
    void setClipRect(bool, float, float, float, float, bool) override {}
    // The 3-D calls are journalled with their arguments; a matrix as "I" when it is the identity.
    void begin3D(bool clearDepth, bool depthWrite, int cullMode) override
    {
        // Booleans print as 0 or 1, so a line reads, for example, begin3D 1 0 2.
        logf("begin3D %d %d %d", clearDepth, depthWrite, cullMode);
    }
    int setTransform(int kind, const float* matrix) override
    {
        // Compared element by element with exact float equality. Any other matrix prints all 16
        // values with %g, so 0.5 reads 0.5 and 1e8 reads 1e+08.
        static constexpr float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        std::string text = "setTransform " + std::to_string(kind);
        if (std::equal(matrix, matrix + 16, kIdentity)) {
            text += " I";
        } else {
            char number[32];
            for (int i = 0; i < 16; ++i) {
                std::snprintf(number, sizeof number, " %g", matrix[i]);
                text += number;
            }
        }
        log(text.c_str());
        return 0;
    }
    void enableLighting(float r, float g, float b, float a) override { logf("enableLighting %g,%g,%g,%g", r, g, b, a); }
    void setLight(int index, const KLight* light) override { logf("setLight %d %s", index, light ? "on" : "off"); }
    void setMaterial(float r, float g, float b, float a) override { logf("setMaterial %g,%g,%g,%g", r, g, b, a); }
    void end3D() override { log("end3D"); }
    void processMessages() override
    {
        log("processMessages");
        std::vector<KWindowEvent> events;
        // Swapping empties pendingEvents before delivery, so events a callback adds wait for the
        // next pump and none is delivered twice; with no callback the events are simply dropped.
        events.swap(pendingEvents);
        for (KWindowEvent& event : events)
            if (eventCallback)
                eventCallback(&event);
        if (onProcessMessages)
            onProcessMessages();
    }
    void flipBackBuffer(bool) override
    {
        ++flips;
        log("flipBackBuffer");
        if (onFlip)
            onFlip();
    }
    void setMessageHook(KWindowMessageHook hook) override { messageHook = hook; }
    void setEventCallback(KWindowEventCallback callback) override { eventCallback = callback; }
    void setSoftwareCursor(bool) override {}
    bool isPointerInside() override { return true; }
    void setCursor(HCURSOR cursor) override { cursors.push_back(cursor); }
    bool saveBackBuffer(const char16_t*, int, int, int) override { return false; }
    bool saveBackBuffer(const char*, int, int, int) override { return false; }
    void setPixelShader(KPixelShader*) override {}
    void setPixelShaderParameter(int, const float*) override {}
    bool enumerateDisplayModes(KDisplayModeCallback) override { return false; }
    bool isStoredPointerMode() override { return false; }
    void setStoredPointerMode(bool) override {}
    void leaveFullScreen() override
    {
        // Counts the call, and onLeaveFullScreen then runs inside it.
        ++fullScreenLeaves;
        if (onLeaveFullScreen)
            onLeaveFullScreen();
    }
    float getScale() override { return 1; }
    void setAlphaTest(bool enable, uint8_t reference) override { alphaTests.emplace_back(enable, reference); }

private:
    // Each line is copied into a string, so the caller's buffer may be temporary.
    void log(const char* what)
    {
        if (journal)
            journal->push_back(what);
    }
    void logf(const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        // Lines longer than 255 characters are cut short by vsnprintf, which still ends them with
        // a null.
        char text[256];
        va_list args;
        va_start(args, format);
        std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
        log(text);
    }
};

} // namespace apptest
