#pragma once
// The picture over Direct3D, shared by the Direct3D 9 and Direct3D 8 back ends (Api is D3D9Api or
// D3D8Api): managed textures in the formats the device accepts, which survive a lost device;
// render targets in default-pool textures, which the window releases before every reset and makes
// again, empty, after it; the file paths of loaded pictures, so that pictures can make room in
// video memory for a render target and be loaded again; and the drawing state every draw of the
// back end goes through, filtered by a cache of what the device already has.

#include "platform/d3d/D3DTypes.h"
#include "render/KGraphicBase.h"
#include "render/KRenderTargetStack.h"

#include <array>
#include <string>
#include <vector>

template <class Api>
class KWindowD3DCommon;

template <class Api>
class KGraphicD3DCommon : public KGraphicBase {
public:
    // The window of the back end, by its shared part, which is all the pictures and batches use.
    using Window = KWindowD3DCommon<Api>;
    using Device = typename Api::Device;
    using Texture = typename Api::Texture;
    using Surface = typename Api::Surface;
    using D3DFORMAT = platform::d3d::D3DFORMAT;

    ~KGraphicD3DCommon() override;

    bool loadPicture(
        const char* path, bool trueColor, bool alpha, bool tiled, int phase, const KTileRecord* plan) override;
    bool loadPictureWithMask(const char* colorPath, const char* maskPath, bool trueColor, bool tiled, int phase,
        const KTileRecord* plan) override;
    bool makePictureFromPixels(const uint32_t* pixels, int width, int height, bool trueColor, bool alpha, bool tiled,
        const KTileRecord* plan) override;
    void freePicture() override;
    bool makeRenderTarget(int width, int height, bool trueColor, bool alpha, bool depthBuffer) override;
    bool isRenderTargetLost() override;
    bool copyBackBuffer(KGraphicPixelCallback callback, bool tiled, const KTileRecord* plan) override;
    void setTextureQuality(bool linear) override;
    void setBlendMode(int mode) override;
    void setBlendFactors(int sourceCode, int destinationCode) override;
    void setTextureWrap(int mode) override;
    void plotPixel(float x, float y, float r, float g, float b, float a) override;
    void drawLine(float x1, float y1, float x2, float y2, float r, float g, float b, float a) override;
    void fillRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a) override;
    void drawQuad(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float r, float g,
        float b, float a) override;
    void blitMaskedRect(float sx1, float sy1, float sx2, float sy2, KGraphic* mask, float mx1, float my1, float mx2,
        float my2, float dx1, float dy1, float dx2, float dy2, bool flipX, bool flipY) override;
    float getTextureScaleU() override;
    float getTextureScaleV() override;

    // The format of texture i, D3DFMT_UNKNOWN when it has none.
    D3DFORMAT textureFormat(int index) const { return textures_[static_cast<size_t>(index)].format; }
    Texture* texture(int index) const { return textures_[static_cast<size_t>(index)].handle; }
    // The picture makes itself again: a render target empty, a loaded picture from its files.
    void reloadPicture();

    // The window's calls at its own moments (creation, reset, toggle, flip, destruction).
    static void attachDevice(Window* window);
    static void detachDevice(Window* window);
    // Before a reset: the back buffer and depth references, and the render targets (every picture
    // when all is set).
    static void releaseDeviceTargets(bool all);
    static void restoreDeviceTargets();
    static void endFrameTargets();
    // An untextured rectangle blended with source alpha; nothing when a is not above 0.
    static void fillScreenRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a);
    // The binding of the back end's batch: the texture, its sampling and the picture's blend factors.
    static void bindForBlendedDraw(KGraphicD3DCommon* picture, int texture);
    // What the batches of the back end read: whether to place their screen vertices in the game
    // area of a corrected full screen, and whether a rotated draw left the world matrix changed.
    struct Letterbox {
        bool on = false;
        float scale = 1.0f;
        float x = 0.0f;
        float y = 0.0f;
    };
    static const Letterbox& letterbox() { return state().letterbox; }
    // Sets the world matrix back to the identity when a rotated draw left it changed.
    static void resetWorldIfChanged();
    static Window* currentWindow() { return state().window; }

protected:
    KGraphicD3DCommon() = default;

    bool nonSquareTextures() const override;
    bool uploadTextures(const KTextureLayout& layout, const KPixelSource& source) override;
    void drawTextured(int texture, KDrawMode mode, float alpha, KDrawPrimitive primitive, const KTexVertex* corners,
        int count, const KQuadTransform* transform) override;
    bool readTexture(int texture, std::vector<uint32_t>& pixels) override;
    const char* logPrefix() const override;
    KRenderTargetStack& renderTargetStack() override;
    void enterTarget() override;
    void leaveTarget() override;
    void prepareUpload() override;

private:
    struct TextureRecord {
        Texture* handle = nullptr;
        D3DFORMAT format = platform::d3d::D3DFMT_UNKNOWN;
        int width = 0;
        int height = 0;
    };
    // Shared by every picture of the back end.
    struct State {
        Window* window = nullptr;
        Device* device = nullptr;
        Surface* backBuffer = nullptr;
        Surface* depthSurface = nullptr;
        Texture* boundTexture = nullptr;
        int filter = -1;
        int address = -1;
        int blendSource = -1;
        int blendDestination = -1;
        int blending = -1;
        bool worldChanged = false;
        Letterbox letterbox;
        KRenderTargetStack targets;
    };
    static State& state();
    static void forgetCachedState();
    static void releaseSurfaceReferences();
    static void setBlending(bool on);
    // Sends the blend factors the device does not have yet.
    static void sendBlendFactors(int source, int destination);
    // Nothing is drawn while the device is lost; finding it lost marks the window's device lost.
    static bool deviceReady();
    static void waitForDevice();
    static void takeLetterboxFromWindow();

    void bindTexture(int index, bool blended);
    void bindUntextured();
    void drawUntextured(platform::d3d::D3DPRIMITIVETYPE type, const float* corners, int count, float r, float g,
        float b, float a);
    // Clears the pixels an opaque fill would cover, when they are known exactly and the fill would
    // leave its colour in them as it is; false when the fill is to be drawn.
    bool clearInsteadOfFill(float x1, float y1, float x2, float y2, float r, float g, float b, float a);
    // Creates (or keeps, for an unchanged plain texture) texture index; render targets that run
    // out of video memory first make room by freeing pictures loaded from files.
    bool createTexture(int index, int width, int height, bool renderTarget, int levels, bool trueColor, bool alpha);
    platform::d3d::HRESULT flushForRenderTarget(int width, int height, D3DFORMAT format, Texture** made);
    bool createRenderTarget(int width, int height, bool trueColor, bool alpha, bool depthBuffer);
    void releaseTexture(int index);
    bool fillLevel(Texture* texture, int level, const KPixelSource& source, int x1, int y1, int x2, int y2, int tx,
        int ty);

    std::array<TextureRecord, kMaxTiles> textures_{};
    int filter_ = platform::d3d::D3DTEXF_POINT;
    Surface* colourSurface_ = nullptr;
    Surface* depthSurface_ = nullptr;
    bool targetTrueColor_ = false;
    bool targetDepth_ = false;
    bool lost_ = false;
    std::string colourPath_;
    std::string maskPath_;
};
