#pragma once
// The window over OpenGL: the one game window with its GL context, the placement of the logical
// screen on the display (windowed, or full screen with letterbox), the window procedure that turns
// messages into engine events, the message pump and the frame flip with its pacing.

#include "render/KFrameTimer.h"
#include "render/KWindow.h"

#include <string>

class KWindowGL : public KWindow {
public:
    explicit KWindowGL(bool depthBufferWanted = true);
    ~KWindowGL() override;

    void setAspectCorrection(bool enable) override;
    void setMinimumRequirements(int textureSize, uint32_t videoMemoryBytes, int flags) override;
    int getDesktopWidth() override;
    int getDesktopHeight() override;
    int getDesktopRefreshRate() override;
    bool canFitWindow(int width, int height) override;
    bool createGameWindow(int width, int height, int depth, bool windowed, const char* title, int unused = 0) override;
    bool toggleFullScreen(bool fullScreen) override;
    void setTitle(const char* title) override;
    void setBrightness(float brightness) override;
    void reservedA(uint32_t) override {}
    void reservedB(uint32_t) override {}
    bool isQuitting() override;
    void setQuitting(bool quitting) override;
    void terminate() override;
    bool isForeground() override;
    HWND getWindowHandle() override;
    bool hasHardwareAcceleration() override;
    bool isWidescreenDesktop() override;
    void minimize() override;
    void restore() override;
    int getWidth() override;
    int getHeight() override;
    int getViewWidth() override;
    int getViewHeight() override;
    int getDepth() override;
    int getVideoMemoryKB() override;
    int getDeviceVideoMemoryKB() override;
    char* getAdapterName(char* buffer, int length) override;
    bool getMaxTextureSize(int& width, int& height) override;
    bool supportsNonSquareTextures() override;
    void reservedC(uint32_t) override {}
    void setMaxFrameRate(int rate) override;
    void resetFrameTiming() override;
    double getFrameTime() override;
    void setClearColor(float r, float g, float b, float a) override;
    void setWorldView(float dx, float dy, float angle, float zoom, bool clear) override;
    void resetWorldView() override;
    void setWorldMatrix(const float matrix[16]) override;
    void setClipRect(bool enable, float x1, float y1, float x2, float y2, bool setViewport) override;
    void begin3D(bool clearDepth, bool depthWrite, int cullMode) override;
    int setTransform(int kind, const float matrix[16]) override;
    void enableLighting(float r, float g, float b, float a) override;
    void setLight(int index, const KLight* light) override;
    void setMaterial(float r, float g, float b, float a) override;
    void end3D() override;
    void processMessages() override;
    void flipBackBuffer(bool waitWhileInactive) override;
    void setMessageHook(KWindowMessageHook hook) override;
    void setEventCallback(KWindowEventCallback callback) override;
    void setSoftwareCursor(bool enable) override;
    bool isPointerInside() override;
    void setCursor(HCURSOR cursor) override;
    bool saveBackBuffer(const char16_t* path, int imageType, int width, int height) override;
    bool saveBackBuffer(const char* path, int imageType, int width, int height) override;
    void setPixelShader(KPixelShader* shader) override;
    void setPixelShaderParameter(int index, const float values[4]) override;
    bool enumerateDisplayModes(KDisplayModeCallback callback) override;
    bool isStoredPointerMode() override;
    void setStoredPointerMode(bool enable) override;
    void leaveFullScreen() override;
    float getScale() override;
    void setAlphaTest(bool enable, uint8_t reference) override;

    // What the OpenGL pictures and batches read of their window.
    int getAreaX() const { return areaX_; }
    // Measured from the bottom of the display, as GL counts rows.
    int getAreaY() const { return areaY_; }
    int getDisplayWidth() const { return displayWidth_; }
    int getDisplayHeight() const { return displayHeight_; }
    bool isFullScreen() const { return fullScreen_; }
    bool isAspectCorrected() const { return corrected_; }
    bool isRenderingToTarget() const { return renderingToTarget_; }
    void setDrawingSize(int width, int height, bool renderingToTarget);
    HDC getDeviceContext() const { return deviceContext_; }
    HGLRC getRenderingContext() const { return renderingContext_; }
    bool hasMultitexturing() const { return multitexturing_; }
    bool hasRenderTargets() const { return renderTargets_; }
    bool hasVertexBuffers() const { return vertexBuffers_; }
    bool hasPixelShaders() const { return pixelShaders_; }
    int getEdgeClamp() const { return edgeClamp_; }
    // The game area of the back buffer as 32-bit pixels, bytes red, green, blue, 255, rows top to
    // bottom.
    bool readGameArea(uint32_t* pixels);
    // A rectangle of the display (rows counted from the top) from the back or the front buffer.
    bool readDisplayPixels(int x, int y, int width, int height, bool frontBuffer, uint32_t* pixels);

    struct DriverKind {
        bool accelerated;
        bool looksLikeSoftware;
    };
    // What the vendor and renderer strings say of the driver.
    static DriverKind classifyDriver(const char* vendor, const char* renderer);

    // The window procedure registered with the window class.
    static LRESULT windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void deliverEvent(UINT message, WPARAM wParam, LPARAM lParam, bool& consumed);
    void applyActivation(WPARAM wParam);
    void applyAspectRule();
    void useGameSizeAsDisplay();
    bool changeDisplayMode();
    // Confines the cursor in full screen and returns whether the mouse transform changed.
    bool confineCursor();
    void releaseCursorConfinement();
    void setGameAreaViewport();
    void placeFullScreen();
    void placeWindowed();
    void clearToBlack();
    void applySwapInterval();
    void drawBars();
    void waitWhileInactive();
    void readCapabilities();
    bool meetsRequirements();
    // Releases the context, the window and the class; the destructor and failed creations end here.
    void cleanUp();
    bool failCreation(const char* line);
    bool saveGameArea(const std::string& path, int imageType, int width, int height);
    void showSystemCursor();
    void hideSystemCursor();

    // Shared window state.
    bool depthBufferWanted_;
    bool aspectCorrection_ = false;
    int minimumTextureSize_ = 512;
    int requirementFlags_ = 0;
    HWND window_ = nullptr;
    HCURSOR arrowCursor_ = nullptr;
    HACCEL accelerators_ = nullptr;
    int gameWidth_ = 0;
    int gameHeight_ = 0;
    int areaWidth_ = 0;
    int areaHeight_ = 0;
    int areaX_ = 0;
    int areaY_ = 0;
    int drawingWidth_ = 0;
    int drawingHeight_ = 0;
    int surfaceWidth_ = 0;
    int surfaceHeight_ = 0;
    int requestedDepth_ = -1;
    int depth_ = -1;
    int refreshRate_ = 60;
    bool widescreen_ = false;
    bool corrected_ = false;
    float scale_ = 1.0f;
    bool fullScreen_ = false;
    bool fullScreenReturnPending_ = false;
    bool skipNextInactiveWait_ = false;
    KFrameTimer frameTimer_;
    bool renderingToTarget_ = false;
    bool quitting_ = false;
    float brightness_ = 1.0f;
    bool clipActive_ = false;
    float clearColor_[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    KWindowMessageHook messageHook_ = nullptr;
    KWindowEventCallback eventCallback_ = nullptr;
    std::u16string title_;
    std::string adapterName_;
    int maxTextureSize_ = 0;
    bool nonSquareTextures_ = false;
    bool softwareCursor_ = false;
    bool pointerOverFrame_ = false;
    KPixelShader* pixelShader_ = nullptr;
    bool storedPointerMode_ = false;
    bool alphaTestEnabled_ = false;
    uint8_t alphaReference_ = 0;

    // OpenGL state.
    bool testWindow_ = false;
    std::u16string className_;
    bool classRegistered_ = false;
    HDC deviceContext_ = nullptr;
    HGLRC renderingContext_ = nullptr;
    int displayWidth_ = 0;
    int displayHeight_ = 0;
    bool accelerationTested_ = false;
    bool accelerated_ = false;
    bool swapControl_ = false;
    bool multitexturing_ = false;
    int edgeClamp_ = 0;
    bool renderTargets_ = false;
    bool vertexBuffers_ = false;
    bool pixelShaders_ = false;
    bool version11_ = false;
    std::string extensions_;
    std::string windowSystemExtensions_;
    bool windowSystemQueryFound_ = false;
    float projectionMatrix_[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    float viewMatrix_[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};
