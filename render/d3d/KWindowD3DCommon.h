#pragma once
// The window over Direct3D, shared by the Direct3D 9 and Direct3D 8 back ends (Api is D3D9Api or
// D3D8Api): the game window, the device behind it with its format and depth choices, presenting
// with recovery from a lost device, switching between windowed and exclusive full-screen mode by
// resetting the device, the two-dimensional view and clip rectangle, the three-dimensional state
// and the capture of the back buffer.

#include "platform/d3d/D3DTypes.h"
#include "render/KMatrix.h"
#include "render/KWindowCommon.h"

#include <string>

class KImage;

template <class Api>
class KWindowD3DCommon : public KWindowCommon {
public:
    using Device = typename Api::Device;
    using Interface = typename Api::Interface;
    using Surface = typename Api::Surface;
    using D3DFORMAT = platform::d3d::D3DFORMAT;
    using D3DCOLOR = platform::d3d::D3DCOLOR;
    using HRESULT = platform::d3d::HRESULT;

    explicit KWindowD3DCommon(bool depthBufferWanted = true);
    ~KWindowD3DCommon() override;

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

    // The game area of the back buffer as 32-bit pixels (bytes red, green, blue, 255), resized to
    // width x height.
    bool getBackBufferAsImage(int width, int height, KImage& image);

    // What the pictures and batches of the back end read and set.
    Device* device() const { return device_; }
    bool isDeviceLost() const { return deviceLost_; }
    void setDeviceLost(bool lost) { deviceLost_ = lost; }
    // Display pixels per game unit of the corrected full screen (1 otherwise).
    float letterboxScale() const { return scale_; }
    bool hasDepthBuffer() const { return depthChoice_.bits > 0; }
    bool acceptsTextureFormat(D3DFORMAT format) const;
    bool acceptsRenderTargetFormat(D3DFORMAT format) const;
    // Sets the drawing and surface sizes of an open render target, or of the back buffer.
    void setDrawingSurface(int drawingWidth, int drawingHeight, int surfaceWidth, int surfaceHeight,
                           bool renderingToTarget);
    D3DCOLOR clearColour() const { return clearColour_; }
    void setClearColour(D3DCOLOR colour) { clearColour_ = colour; }
    // Ends an open scene and reports whether one was open; beginScene opens one again.
    bool endScene();
    void beginScene();
    // Whether a scene is open: the device draws nothing outside one.
    bool inScene() const { return inScene_; }
    int lostFrameCount() const { return lostFrames_; }

    void setGameAreaViewport();

protected:
    bool endsProcedureAfterActivation() const override { return !Api::kDirect3D8; }
    bool logsResumeFromSuspend() const override { return !Api::kDirect3D8; }

private:
    void applyAspectRule();
    void placeFullScreen();
    void placeWindowed();
    void fillPresentation();
    bool loadInterface();
    bool createDevice();
    void readCapabilities();
    bool meetsRequirements();
    void setViewport(int x, int y, int width, int height);
    void applyDefaultRenderState();
    // Begins, clears to black and presents twice, leaving no scene open.
    void clearAndPresentTwice(D3DCOLOR colour);
    // The steps after a reset: default state, two cleared frames, the view, rebuilt resources.
    void restoreAfterReset(bool opaqueClear);
    void releaseForReset();
    void attachModules();
    bool presentFrame();
    void drawBars();
    void applyView();
    void clearSurface(D3DCOLOR colour);
    void loseFullScreenFocus();
    bool resetForToggle();
    void cleanUp();
    bool failCreation(const char* line);
    int limiterRate();

    // What the Direct3D windows add to the shared state.
    uint32_t minimumVideoMemory_ = 4194304;
    int desktopRefreshRate_ = 60;
    int maxFrameRate_ = 0;
    float clip_[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    D3DCOLOR clearColour_ = 0;
    int maxTextureWidth_ = 0;
    int maxTextureHeight_ = 0;

    // Direct3D state.
    HINSTANCE library_ = nullptr;
    Interface* direct3D_ = nullptr;
    Device* device_ = nullptr;
    typename Api::PresentParameters presentation_{};
    D3DFORMAT desktopFormat_ = platform::d3d::D3DFMT_X8R8G8B8;
    struct DepthState {
        D3DFORMAT format = platform::d3d::D3DFMT_UNKNOWN;
        int bits = 0;
    } depthChoice_;
    bool deviceLost_ = false;
    bool inScene_ = false;
    bool textureFormats_[7] = {};
    bool renderTargetFormats_[7] = {};
    uint32_t textureMemory_ = 0;
    uint32_t videoMemory_ = 0;
    bool alphaCompare_ = false;
    int lostFrames_ = 0;
    // The current two-dimensional view before its shift to the drawing size.
    KMatrix4 view_{};
};
