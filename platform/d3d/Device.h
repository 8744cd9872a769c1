#pragma once
// The graphics device behind our Direct3D 9 and Direct3D 8 interfaces: it keeps the fixed-function
// state those interfaces set and draws with it through OpenGL in a context on the focus window,
// which the window layer provides. Surfaces are stored with their top row first, the back buffer is
// an offscreen surface copied to the window at each present, and the device can be lost, need a
// reset and run out of video memory as the adapter simulation decides (Simulation).

#include "platform/d3d/D3DTypes.h"
#include "platform/d3d/GLFunctions.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace platform::d3d {

class Direct3D;
class Resource;
class Surface;
class Texture;
class VertexBuffer;
class Query;

// The presentation parameters of both interfaces in one form.
struct PresentSettings {
    UINT width = 0;
    UINT height = 0;
    D3DFORMAT format = D3DFMT_UNKNOWN;
    UINT backBufferCount = 1;
    D3DMULTISAMPLE_TYPE multiSample = D3DMULTISAMPLE_NONE;
    D3DSWAPEFFECT swapEffect = D3DSWAPEFFECT_DISCARD;
    HWND deviceWindow = nullptr;
    bool windowed = true;
    bool autoDepthStencil = false;
    D3DFORMAT depthFormat = D3DFMT_UNKNOWN;
    DWORD flags = 0;
    UINT refreshRate = 0;
    UINT interval = D3DPRESENT_INTERVAL_DEFAULT;
};

class Device {
public:
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    ULONG AddRef();
    ULONG Release();

    HRESULT TestCooperativeLevel();
    UINT GetAvailableTextureMem();
    HRESULT GetDeviceCaps(D3DCAPS* out);
    HRESULT GetCreationParameters(D3DDEVICE_CREATION_PARAMETERS* out);
    HRESULT Present(const RECT* source, const RECT* destination, HWND window, const void* dirtyRegion);
    HRESULT BeginScene();
    HRESULT EndScene();
    HRESULT Clear(DWORD count, const RECT* rects, DWORD flags, D3DCOLOR colour, float z, DWORD stencil);
    HRESULT SetViewport(const D3DVIEWPORT* viewport);
    HRESULT GetViewport(D3DVIEWPORT* out);
    HRESULT SetTransform(D3DTRANSFORMSTATETYPE kind, const D3DMATRIX* matrix);
    HRESULT GetTransform(D3DTRANSFORMSTATETYPE kind, D3DMATRIX* out);
    HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value);
    HRESULT GetRenderState(D3DRENDERSTATETYPE state, DWORD* out);
    HRESULT SetTexture(DWORD stage, Texture* texture);
    HRESULT SetLight(DWORD index, const D3DLIGHT* light);
    HRESULT LightEnable(DWORD index, BOOL enable);
    HRESULT SetMaterial(const D3DMATERIAL* material);
    HRESULT DrawPrimitive(D3DPRIMITIVETYPE type, UINT startVertex, UINT primitiveCount);
    HRESULT DrawPrimitiveUP(D3DPRIMITIVETYPE type, UINT primitiveCount, const void* vertices, UINT stride);
    HRESULT GetDepthStencilSurface(Surface** out);

    // For the resources and the simulation.
    HWND focusWindow() const { return focus_; }
    const GLFunctions& gl() const { return gl_; }
    void makeCurrent();
    // Whether a resource of that many bytes fits in the video memory left.
    bool memoryFits(D3DPOOL pool, uint64_t bytes) const;
    void resourceCreated(Resource& resource);
    void resourceDestroyed(Resource& resource);
    // Reads a colour surface that lives on the device into memory of its own format.
    bool readSurface(Surface& surface, uint8_t* out, int pitch);
    // Writes memory of the surface's format into a colour surface that lives on the device.
    void writeSurface(Surface& surface, const uint8_t* pixels, int pitch);
    // A resource going away leaves no binding behind.
    void unbindTexture(const Texture& texture);
    void unbindSurface(const Surface& surface);
    void unbindVertexBuffer(const VertexBuffer& buffer);
    void simulateLoss();
    void simulateResetAllowed();
    static const std::set<Device*>& liveDevices();

protected:
    // The interface fills the settings' zero sizes from the window before it creates the device.
    Device(Direct3D& owner, D3DDEVTYPE type, HWND focus, DWORD behaviour);
    virtual ~Device();

    // The steps the two interfaces share; their own calls map onto these.
    HRESULT initialize(const PresentSettings& settings);
    HRESULT reset(const PresentSettings& settings);
    HRESULT createTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                          Texture** out);
    HRESULT createVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool, VertexBuffer** out);
    HRESULT createDepthStencilSurface(UINT width, UINT height, D3DFORMAT format, Surface** out);
    HRESULT getBackBuffer(UINT index, Surface** out);
    HRESULT setRenderTarget(Surface* surface);
    HRESULT setDepthStencilSurface(Surface* surface);
    // Copies a render target (or any surface held in memory) into a system-memory surface of the
    // same size and format.
    HRESULT copySurfaceToMemory(Surface* source, Surface* destination);
    HRESULT createEventQuery(Query** out);
    HRESULT setSamplerState(DWORD stage, D3DSAMPLERSTATETYPE state, DWORD value);
    HRESULT setTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE state, DWORD value);
    HRESULT setVertexFormat(DWORD fvf);
    HRESULT setStreamSource(VertexBuffer* buffer, UINT offset, UINT stride);
    const PresentSettings& settings() const { return settings_; }

private:
    // Stages that draw; the interfaces accept settings for up to kMaxStages and keep the rest.
    static constexpr int kStages = 2;
    static constexpr DWORD kMaxStages = 8;
    static constexpr GLuint kNothingAttached = ~0u;
    enum class State { Operational, Lost, NeedsReset };
    struct LightSlot {
        D3DLIGHT light;
        bool enabled = false;
    };

    bool createContext();
    void destroyContext();
    HRESULT applyDisplayMode(const PresentSettings& settings);
    HRESULT createImplicitSurfaces();
    void destroyImplicitSurfaces();
    void setDefaultState();
    void noticeFocus();
    bool operational() const;
    // Binds the framebuffer with the current render target, and the depth buffer when it is used;
    // false when OpenGL cannot draw into that combination.
    bool bindDrawFramebuffer(bool withDepth);
    void applyRasterState();
    void applyTextureStages(DWORD texCoordSets);
    void applyLighting(bool lit, bool vertexColours);
    HRESULT draw(D3DPRIMITIVETYPE type, UINT primitiveCount, const uint8_t* vertices, UINT stride);
    uint64_t implicitBytes() const;

    Direct3D& owner_;
    ULONG references_ = 1;
    D3DDEVTYPE type_;
    HWND focus_;
    DWORD behaviour_;
    PresentSettings settings_;
    HDC deviceContext_ = nullptr;
    HGLRC context_ = nullptr;
    GLFunctions gl_;
    GLuint drawFramebuffer_ = 0;
    GLuint readFramebuffer_ = 0;
    GLuint attachedColour_ = kNothingAttached;
    GLuint attachedDepth_ = kNothingAttached;
    bool framebufferChecked_ = false;
    bool framebufferComplete_ = false;
    std::array<GLuint, kStages> samplers_{};
    bool displayModeChanged_ = false;
    int swapInterval_ = -1;

    State state_ = State::Operational;
    bool forcedLoss_ = false;
    bool hadForeground_ = false;
    bool inScene_ = false;
    uint64_t memoryUsed_ = 0;
    std::set<Resource*> defaultPoolResources_;

    Surface* backBuffer_ = nullptr;
    Surface* autoDepthStencil_ = nullptr;
    Surface* renderTarget_ = nullptr;
    Surface* depthStencil_ = nullptr;
    std::array<Texture*, kStages> textures_{};
    VertexBuffer* stream_ = nullptr;
    UINT streamOffset_ = 0;
    UINT streamStride_ = 0;
    DWORD fvf_ = 0;
    std::array<DWORD, D3DRS_COUNT_> renderStates_{};
    std::array<std::array<DWORD, D3DTSS_COUNT_>, kStages> stageStates_{};
    std::array<std::array<DWORD, D3DSAMP_COUNT_>, kStages> samplerStates_{};
    D3DMATRIX world_;
    D3DMATRIX view_;
    D3DMATRIX projection_;
    D3DVIEWPORT viewport_;
    std::map<DWORD, LightSlot> lights_;
    D3DMATERIAL material_;

    // Vertices converted for OpenGL, kept between draws to avoid allocating.
    std::vector<float> positions_;
    std::vector<float> normals_;
    std::vector<uint8_t> colours_;
    std::array<std::vector<float>, kStages> texCoords_;
};

} // namespace platform::d3d
