#pragma once
// The engine's abstract window and display: the one top-level window, the graphics device behind
// it, the mapping of the logical screen onto the display, the frame present and the translation of
// window messages into KWindowEvent records. One implementation per renderer back end.

#include "app/KObjectBase.h"
#include "platform/win32/Win32Types.h"

#include "app/KWindowEvent.h"

// Returns false when no engine event is to be made of the message.
using KWindowMessageHook = bool (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

struct KDisplayMode {
    int32_t width;
    int32_t height;
    int32_t bitsPerPixel;
    int32_t refreshRate;
};
// Returns false to stop the enumeration.
using KDisplayModeCallback = bool (*)(const KDisplayMode& mode);

struct KLight {
    int32_t type; // 1 directional, any other value a point light
    float diffuse[4];
    float position[3];
    float direction[3];
    float attenuation[3]; // constant, linear, quadratic
};

class KPixelShader;

class KWindow : public KObjectBase {
public:
    ~KWindow() override = default;

    virtual void setAspectCorrection(bool enable) = 0;
    virtual void setMinimumRequirements(int textureSize, uint32_t videoMemoryBytes, int flags) = 0;
    virtual int getDesktopWidth() = 0;
    virtual int getDesktopHeight() = 0;
    virtual int getDesktopRefreshRate() = 0;
    virtual bool canFitWindow(int width, int height) = 0;
    virtual bool createGameWindow(int width, int height, int depth, bool windowed, const char* title, int unused = 0) = 0;
    virtual bool toggleFullScreen(bool fullScreen) = 0;
    virtual void setTitle(const char* title) = 0;
    virtual void setBrightness(float brightness) = 0;
    // Kept in their places; no back end gives them any effect.
    virtual void reservedA(uint32_t value) = 0;
    virtual void reservedB(uint32_t value) = 0;
    virtual bool isQuitting() = 0;
    virtual void setQuitting(bool quitting) = 0;
    virtual void terminate() = 0;
    virtual bool isForeground() = 0;
    virtual HWND getWindowHandle() = 0;
    virtual bool hasHardwareAcceleration() = 0;
    virtual bool isWidescreenDesktop() = 0;
    virtual void minimize() = 0;
    virtual void restore() = 0;
    virtual int getWidth() = 0;
    virtual int getHeight() = 0;
    virtual int getViewWidth() = 0;
    virtual int getViewHeight() = 0;
    virtual int getDepth() = 0;
    virtual int getVideoMemoryKB() = 0;
    virtual int getDeviceVideoMemoryKB() = 0;
    virtual char* getAdapterName(char* buffer, int length) = 0;
    virtual bool getMaxTextureSize(int& width, int& height) = 0;
    virtual bool supportsNonSquareTextures() = 0;
    virtual void reservedC(uint32_t value) = 0;
    virtual void setMaxFrameRate(int rate) = 0;
    virtual void resetFrameTiming() = 0;
    virtual double getFrameTime() = 0;
    virtual void setClearColor(float r, float g, float b, float a) = 0;
    virtual void setWorldView(float dx, float dy, float angle, float zoom, bool clear) = 0;
    virtual void resetWorldView() = 0;
    virtual void setWorldMatrix(const float matrix[16]) = 0;
    virtual void setClipRect(bool enable, float x1, float y1, float x2, float y2, bool setViewport) = 0;
    virtual void begin3D(bool clearDepth, bool depthWrite, int cullMode) = 0;
    virtual int setTransform(int kind, const float matrix[16]) = 0;
    virtual void enableLighting(float r, float g, float b, float a) = 0;
    virtual void setLight(int index, const KLight* light) = 0;
    virtual void setMaterial(float r, float g, float b, float a) = 0;
    virtual void end3D() = 0;
    virtual void processMessages() = 0;
    virtual void flipBackBuffer(bool waitWhileInactive) = 0;
    virtual void setMessageHook(KWindowMessageHook hook) = 0;
    virtual void setEventCallback(KWindowEventCallback callback) = 0;
    virtual void setSoftwareCursor(bool enable) = 0;
    virtual bool isPointerInside() = 0;
    virtual void setCursor(HCURSOR cursor) = 0;
    virtual bool saveBackBuffer(const char16_t* path, int imageType, int width, int height) = 0;
    virtual bool saveBackBuffer(const char* path, int imageType, int width, int height) = 0;
    virtual void setPixelShader(KPixelShader* shader) = 0;
    virtual void setPixelShaderParameter(int index, const float values[4]) = 0;
    virtual bool enumerateDisplayModes(KDisplayModeCallback callback) = 0;
    virtual bool isStoredPointerMode() = 0;
    virtual void setStoredPointerMode(bool enable) = 0;
    virtual void leaveFullScreen() = 0;
    virtual float getScale() = 0;
    virtual void setAlphaTest(bool enable, uint8_t reference) = 0;
};

// The window created or toggled last, through which the input functions, the message boxes and the
// picture back ends reach it; null when none exists.
KWindow* getCurrentKWindow();
void setCurrentKWindow(KWindow* window);
