#pragma once
// The window over OpenGL: the one game window with its GL context, the placement of the logical
// screen on the display (windowed, or full screen with letterbox), the window procedure that turns
// messages into engine events, the message pump and the frame flip with its pacing.

#include "render/KWindowCommon.h"

#include <optional>
#include <string>

class KWindowGL : public KWindowCommon {
public:
    explicit KWindowGL(bool depthBufferWanted = true);
    ~KWindowGL() override;

    void setMinimumRequirements(int textureSize, uint32_t videoMemoryBytes, int flags) override;
    bool createGameWindow(int width, int height, int depth, bool windowed, const char* title, int unused = 0) override;
    bool toggleFullScreen(bool fullScreen) override;
    bool hasHardwareAcceleration() override;
    void restore() override;
    int getVideoMemoryKB() override;
    int getDeviceVideoMemoryKB() override;
    bool getMaxTextureSize(int& width, int& height) override;
    void setMaxFrameRate(int rate) override;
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
    void flipBackBuffer(bool waitWhileInactive) override;
    bool saveBackBuffer(const char16_t* path, int imageType, int width, int height) override;
    bool saveBackBuffer(const char* path, int imageType, int width, int height) override;
    void setPixelShader(KPixelShader* shader) override;
    void setPixelShaderParameter(int index, const float values[4]) override;
    void setAlphaTest(bool enable, uint8_t reference) override;

    // What the OpenGL pictures and batches read of their window.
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

private:
    void useGameSizeAsDisplay();
    bool changeDisplayMode();
    void setGameAreaViewport();
    void placeFullScreen();
    void placeWindowed();
    void clearToBlack();
    void applySwapInterval();
    void drawBars();
    void readCapabilities();
    bool meetsRequirements();
    // Releases the context, the window and the class; the destructor and failed creations end here.
    void cleanUp();
    bool failCreation(const char* line);
    bool saveGameArea(const std::string& path, int imageType, int width, int height);

    // What the OpenGL window adds to the shared state.
    float clearColor_[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    int maxTextureSize_ = 0;

    // OpenGL state.
    bool testWindow_ = false;
    HDC deviceContext_ = nullptr;
    HGLRC renderingContext_ = nullptr;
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

    // What the last setWorldMatrix and setClipRect put in place, so that the same values asked
    // again before every draw cost nothing; forgotten by everything else that sets the model-view
    // matrix, the viewport or the scissor box.
    struct LoadedWorldMatrix {
        float matrix[16];
        float flipHeight;
        float targetHeight; // the drawing height while rendering to a target, else 0
        // Compared bit for bit: the draws of a frame mostly hand over the very matrix the draw
        // before them gave, and a bitwise difference at worst loads an equal matrix once more.
        bool holds(const float wanted[16], float wantedFlipHeight, float wantedTargetHeight) const;
    };
    struct AppliedClip {
        float x1, y1, x2, y2;
        bool setViewport;
        bool operator==(const AppliedClip&) const = default;
    };
    void forgetLoadedState();
    std::optional<LoadedWorldMatrix> loadedWorldMatrix_;
    std::optional<AppliedClip> appliedClip_;
};
