/*
 * Exercises the Direct3D 8 and 9 layer on a private X display. The loader offers its libraries
 * only when told, the adapter answers capability and format questions from a profile that tests
 * can edit, and devices draw into a back buffer that the tests read back pixel by pixel. The
 * fixture makes a window whose client area is kWidth by kHeight, offers both libraries, and
 * restores the Simulation defaults before and after each test, so profile edits do not carry over.
 * createDevice must run before the drawing helpers, which use device_. Lost devices, resets, video
 * memory and queries are driven through Simulation's controls and counters.
 */
#include "platform/d3d/Simulation.h"
#include "platform/d3d8/IDirect3D8.h"
#include "platform/d3d8/IDirect3DDevice8.h"
#include "platform/d3d9/IDirect3D9.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/win32/Win32Api.h"
#include "platform/win32/Win32Modules.h"
#include "platform/win32/Win32Window.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

using namespace platform::win32;
using namespace platform::d3d9;
using platform::d3d::DeviceCounters;
using platform::d3d::Simulation;

namespace {

// The back-buffer size and the window's client size; every pixel index below falls within 160 x
// 120.
constexpr int kWidth = 160;
constexpr int kHeight = 120;
// Pre-transformed vertices with a reciprocal w, one diffuse colour and one texture coordinate
// pair; they are drawn at their screen positions without the matrices.
constexpr DWORD kScreenVertex = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;
constexpr DWORD kWorldVertex = D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1;

// Field order must follow the FVF flags: position and rhw, colour, then u and v. sizeof gives the
// stride passed to the draws.
struct ScreenVertex {
    float x, y, z, rhw;
    D3DCOLOR colour;
    float u, v;
};

// The same layout without rhw, for kWorldVertex; these pass through the view and projection
// matrices.
struct WorldVertex {
    float x, y, z;
    D3DCOLOR colour;
    float u, v;
};

// Position and normal, for the lit draw with D3DFVF_XYZ | D3DFVF_NORMAL.
struct LitVertex {
    float x, y, z;
    float nx, ny, nz;
};

LRESULT plainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

// 0xAARRGGBB of a back-buffer texel.
constexpr uint32_t argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b)
{
    // For example, argb(255, 0, 0, 64) is 0xFF000040, the clear colour most tests look for.
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// A quad of screen pixels [x, x + w) x [y, y + h) as a strip, placed the way the back ends place
// theirs: corners half a pixel up and left of the pixel grid.
std::vector<ScreenVertex> screenQuad(float x, float y, float w, float h, D3DCOLOR colour, float z = 0.0f)
{
    // Pixel centres sit on whole coordinates, so corners at x − 0.5 cover pixels x to x + w − 1
    // exactly; screenQuad(10, 20, 4, 4, ...) covers columns 10 to 13 and rows 20 to 23. Texture
    // coordinates run from 0 to 1 across the quad, so a 4 x 4 texture maps one texel to each
    // pixel.
    return {{x - 0.5f, y - 0.5f, z, 1.0f, colour, 0.0f, 0.0f},
            {x + w - 0.5f, y - 0.5f, z, 1.0f, colour, 1.0f, 0.0f},
            {x - 0.5f, y + h - 0.5f, z, 1.0f, colour, 0.0f, 1.0f},
            {x + w - 0.5f, y + h - 0.5f, z, 1.0f, colour, 1.0f, 1.0f}};
}

D3DMATRIX matrix(std::initializer_list<float> values)
{
    D3DMATRIX out;
    int index = 0;
    for (float value : values) {
        // Values fill the matrix row by row, so values 13 and 14 (indices 12 and 13) land in
        // m[3][0] and m[3][1], the translation row.
        out.m[index / 4][index % 4] = value;
        ++index;
    }
    return out;
}

class Direct3DLayerTest : public testing::Test {
protected:
    void SetUp() override
    {
        testsupport::UsePrivateDisplay();
        // Undoes any profile edit or simulated state that a previous test left behind.
        Simulation::restoreDefaults();
        WNDCLASSEXW windowClass;
        windowClass.lpfnWndProc = &plainProcedure;
        windowClass.lpszClassName = u"direct3d_layer_test";
        ASSERT_TRUE(RegisterClassExW(&windowClass));
        RECT outer{0, 0, kWidth, kHeight};
        const DWORD style = WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
        // The outer rectangle grows by the caption and borders so that the client area is exactly
        // kWidth by kHeight; a device asked for a zero back-buffer size takes this size.
        AdjustWindowRectEx(&outer, style, 0, 0);
        window_ = CreateWindowExW(0, u"direct3d_layer_test", u"layer", style, 100, 100, outer.right - outer.left,
                                  outer.bottom - outer.top, nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(window_);
        // Until they are offered, LoadLibraryA refuses the device libraries.
        SetLibraryOffered("d3d9.dll", true);
        SetLibraryOffered("d3d8.dll", true);
    }

    void TearDown() override
    {
        // The device is released before the Direct3D object that made it.
        if (device_)
            device_->Release();
        if (direct3D_)
            direct3D_->Release();
        DestroyWindow(window_);
        UnregisterClassW(u"direct3d_layer_test", nullptr);
        SetLibraryOffered("d3d9.dll", false);
        SetLibraryOffered("d3d8.dll", false);
        Simulation::restoreDefaults();
    }

    static D3DPRESENT_PARAMETERS windowedParameters(bool depth)
    {
        D3DPRESENT_PARAMETERS parameters;
        parameters.BackBufferWidth = kWidth;
        parameters.BackBufferHeight = kHeight;
        parameters.BackBufferFormat = D3DFMT_X8R8G8B8;
        parameters.BackBufferCount = 1;
        parameters.Windowed = 1;
        parameters.EnableAutoDepthStencil = depth ? 1 : 0;
        // D16, because the adapter accepts it for depth and refuses D32.
        parameters.AutoDepthStencilFormat = D3DFMT_D16;
        parameters.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
        return parameters;
    }

    void createDevice(bool depth = false)
    {
        direct3D_ = Direct3DCreate9(D3D_SDK_VERSION);
        ASSERT_TRUE(direct3D_);
        D3DPRESENT_PARAMETERS parameters = windowedParameters(depth);
        ASSERT_EQ(direct3D_->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window_,
                                          D3DCREATE_HARDWARE_VERTEXPROCESSING, &parameters, &device_),
                  D3D_OK);
        ASSERT_TRUE(device_);
        // With lighting off and no culling, unlit screen quads show their vertex colour whichever
        // way they wind.
        device_->SetRenderState(D3DRS_LIGHTING, 0);
        device_->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    }

    // The back buffer as 0xAARRGGBB texels, read through a system-memory copy.
    std::vector<uint32_t> backBuffer()
    {
        IDirect3DSurface9* surface = nullptr;
        // GetBackBuffer adds a reference, which is released after the copy.
        EXPECT_EQ(device_->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &surface), D3D_OK);
        IDirect3DTexture9* copy = nullptr;
        // A system-memory texture of the same size and format receives the target's contents,
        // because the Direct3D 9 back buffer cannot be locked.
        EXPECT_EQ(device_->CreateTexture(kWidth, kHeight, 1, 0, D3DFMT_X8R8G8B8, D3DPOOL_SYSTEMMEM, &copy, nullptr),
                  D3D_OK);
        IDirect3DSurface9* level = nullptr;
        copy->GetSurfaceLevel(0, &level);
        EXPECT_EQ(device_->GetRenderTargetData(surface, level), D3D_OK);
        std::vector<uint32_t> pixels(kWidth * kHeight);
        D3DLOCKED_RECT locked;
        EXPECT_EQ(level->LockRect(&locked, nullptr, D3DLOCK_READONLY), D3D_OK);
        // Copied row by row because Pitch may be wider than kWidth * 4 bytes.
        for (int row = 0; row < kHeight; ++row)
            std::memcpy(&pixels[row * kWidth], static_cast<uint8_t*>(locked.pBits) + row * locked.Pitch, kWidth * 4);
        level->UnlockRect();
        level->Release();
        copy->Release();
        surface->Release();
        // X8R8G8B8 has no alpha, so the top byte is set to 0xFF for comparison with argb(255,
        // ...).
        for (uint32_t& pixel : pixels)
            pixel |= 0xFF000000u;
        return pixels;
    }

    // Row-major order: pixel (x, y) is at index y * kWidth + x.
    uint32_t pixel(const std::vector<uint32_t>& pixels, int x, int y) { return pixels[y * kWidth + x]; }

    // A managed texture filled from 0xAARRGGBB texels.
    IDirect3DTexture9* texture(int width, int height, const std::vector<uint32_t>& texels,
                               D3DFORMAT format = D3DFMT_A8R8G8B8)
    {
        // Rows are copied as width * 4 bytes, so this helper suits only 32-bit formats; the 16-bit
        // test fills its textures itself.
        IDirect3DTexture9* made = nullptr;
        EXPECT_EQ(device_->CreateTexture(width, height, 1, 0, format, D3DPOOL_MANAGED, &made, nullptr), D3D_OK);
        D3DLOCKED_RECT locked;
        EXPECT_EQ(made->LockRect(0, &locked, nullptr, 0), D3D_OK);
        for (int row = 0; row < height; ++row)
            std::memcpy(static_cast<uint8_t*>(locked.pBits) + row * locked.Pitch, &texels[row * width], width * 4);
        made->UnlockRect(0);
        return made;
    }

    void clear(D3DCOLOR colour)
    {
        ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET, colour, 1.0f, 0), D3D_OK);
    }

    void drawScreen(const std::vector<ScreenVertex>& vertices, D3DPRIMITIVETYPE type = D3DPT_TRIANGLESTRIP)
    {
        device_->SetFVF(kScreenVertex);
        // A strip of n vertices holds n − 2 triangles and a list holds n / 3; the four vertices of
        // screenQuad give two.
        const UINT primitives = type == D3DPT_TRIANGLESTRIP ? static_cast<UINT>(vertices.size()) - 2
                                                            : static_cast<UINT>(vertices.size()) / 3;
        ASSERT_EQ(device_->DrawPrimitiveUP(type, primitives, vertices.data(), sizeof(ScreenVertex)), D3D_OK);
    }

    HWND window_ = nullptr;
    IDirect3D9* direct3D_ = nullptr;
    IDirect3DDevice9* device_ = nullptr;
};

TEST_F(Direct3DLayerTest, TheLoaderOffersTheDeviceLibrariesOnlyWhenAsked)
{
    SetLibraryOffered("d3d9.dll", false);
    // Until it is offered, the library does not load.
    EXPECT_EQ(LoadLibraryA("d3d9.dll"), nullptr);
    SetLibraryOffered("d3d9.dll", true);
    // The library name matches regardless of case.
    HMODULE library = LoadLibraryA("D3D9.DLL");
    ASSERT_TRUE(library);
    auto create = reinterpret_cast<Direct3DCreate9Function>(GetProcAddress(library, "Direct3DCreate9"));
    ASSERT_TRUE(create);
    // Each library exports only its own entry point.
    EXPECT_EQ(GetProcAddress(library, "Direct3DCreate8"), nullptr);
    // A version other than D3D_SDK_VERSION gets no object.
    EXPECT_EQ(create(31), nullptr);
    IDirect3D9* made = create(D3D_SDK_VERSION);
    ASSERT_TRUE(made);
    made->Release();
    EXPECT_TRUE(FreeLibrary(library));
    // The first FreeLibrary undid the only load, so a second call finds nothing to free.
    EXPECT_FALSE(FreeLibrary(library));
    // ddraw.dll is never offered.
    EXPECT_EQ(LoadLibraryA("ddraw.dll"), nullptr);

    HMODULE user = LoadLibraryA("user32.dll");
    ASSERT_TRUE(user);
    auto flash = reinterpret_cast<FlashWindowExFunction>(GetProcAddress(user, "FlashWindowEx"));
    ASSERT_TRUE(flash);
    FLASHWINFO info;
    info.hwnd = window_;
    info.dwFlags = FLASHW_STOP;
    // FLASHW_STOP calls are counted, so this call must raise the count by exactly one.
    const int before = FlashStopCount();
    EXPECT_TRUE(flash(&info));
    EXPECT_EQ(FlashStopCount(), before + 1);
    FreeLibrary(user);
}

TEST_F(Direct3DLayerTest, TheAdapterAnswersFromItsProfile)
{
    // The profile is edited before the Direct3D object is made and queried.
    auto& profile = Simulation::adapter();
    profile.textureFormats = {D3DFMT_X8R8G8B8, D3DFMT_A8R8G8B8};
    profile.renderTargetFormats = {D3DFMT_A8R8G8B8};
    profile.squareTexturesOnly = true;
    profile.maxTextureWidth = 2048;
    profile.description = "Mobile Intel(R) 965 Express";
    direct3D_ = Direct3DCreate9(D3D_SDK_VERSION);
    D3DDISPLAYMODE mode;
    ASSERT_EQ(direct3D_->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &mode), D3D_OK);
    // The adapter's display mode follows the screen's size.
    EXPECT_EQ(mode.Width, static_cast<UINT>(GetSystemMetrics(SM_CXSCREEN)));
    EXPECT_EQ(mode.Format, D3DFMT_X8R8G8B8);

    struct Case {
        DWORD usage;
        D3DFORMAT format;
        HRESULT expected;
    };
    // Plain textures are checked against textureFormats, render targets against
    // renderTargetFormats, and depth formats accept D16 but not D32.
    for (const Case& c : {Case{0, D3DFMT_X8R8G8B8, D3D_OK}, Case{0, D3DFMT_R8G8B8, D3DERR_NOTAVAILABLE},
                          Case{D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3D_OK},
                          Case{D3DUSAGE_RENDERTARGET, D3DFMT_X8R8G8B8, D3DERR_NOTAVAILABLE},
                          Case{D3DUSAGE_DEPTHSTENCIL, D3DFMT_D16, D3D_OK},
                          Case{D3DUSAGE_DEPTHSTENCIL, D3DFMT_D32, D3DERR_NOTAVAILABLE}})
        EXPECT_EQ(direct3D_->CheckDeviceFormat(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, c.usage,
                                               D3DRTYPE_TEXTURE, c.format),
                  c.expected)
            << c.format;
    EXPECT_EQ(direct3D_->CheckDeviceType(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, D3DFMT_R5G6B5, D3DFMT_R5G6B5, 0),
              D3D_OK);
    // An R5G6B5 display format is accepted and R8G8B8 is not.
    EXPECT_EQ(direct3D_->CheckDeviceType(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, D3DFMT_R8G8B8, D3DFMT_R8G8B8, 0),
              D3DERR_NOTAVAILABLE);
    D3DCAPS9 caps;
    ASSERT_EQ(direct3D_->GetDeviceCaps(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, &caps), D3D_OK);
    // The square-only flag and the width limit come straight from the profile.
    EXPECT_TRUE(caps.TextureCaps & D3DPTEXTURECAPS_SQUAREONLY);
    EXPECT_EQ(caps.MaxTextureWidth, 2048u);
    D3DADAPTER_IDENTIFIER9 identifier;
    ASSERT_EQ(direct3D_->GetAdapterIdentifier(D3DADAPTER_DEFAULT, 0, &identifier), D3D_OK);
    EXPECT_STREQ(identifier.Description, "Mobile Intel(R) 965 Express");
}

TEST_F(Direct3DLayerTest, DeviceCreationFollowsTheAdapter)
{
    direct3D_ = Direct3DCreate9(D3D_SDK_VERSION);
    D3DPRESENT_PARAMETERS parameters = windowedParameters(true);
    IDirect3DDevice9* device = nullptr;
    // With hardware device creation off, hardware vertex processing is refused and the out pointer
    // stays null.
    Simulation::adapter().hardwareDeviceCreation = false;
    EXPECT_EQ(direct3D_->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window_,
                                      D3DCREATE_HARDWARE_VERTEXPROCESSING, &parameters, &device),
              D3DERR_NOTAVAILABLE);
    EXPECT_EQ(device, nullptr);
    parameters.AutoDepthStencilFormat = D3DFMT_D32;
    // A D32 depth buffer is refused as an invalid call.
    EXPECT_EQ(direct3D_->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window_,
                                      D3DCREATE_SOFTWARE_VERTEXPROCESSING, &parameters, &device),
              D3DERR_INVALIDCALL);
    parameters.AutoDepthStencilFormat = D3DFMT_D16;
    // Full screen at a size for which the display has no mode.
    parameters.Windowed = 0;
    parameters.BackBufferWidth = 1000;
    parameters.BackBufferHeight = 700;
    EXPECT_EQ(direct3D_->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window_,
                                      D3DCREATE_SOFTWARE_VERTEXPROCESSING, &parameters, &device),
              D3DERR_NOTAVAILABLE)
        << "the display has no 1000 x 700 mode";
    parameters = windowedParameters(true);
    // In windowed mode, a zero size and an unknown format are filled from the client area and the
    // display format, and written back into parameters.
    parameters.BackBufferWidth = parameters.BackBufferHeight = 0;
    parameters.BackBufferFormat = D3DFMT_UNKNOWN;
    ASSERT_EQ(direct3D_->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window_,
                                      D3DCREATE_SOFTWARE_VERTEXPROCESSING, &parameters, &device_),
              D3D_OK);
    EXPECT_EQ(parameters.BackBufferWidth, static_cast<UINT>(kWidth));
    EXPECT_EQ(parameters.BackBufferHeight, static_cast<UINT>(kHeight));
    EXPECT_EQ(parameters.BackBufferFormat, D3DFMT_X8R8G8B8);
    D3DDEVICE_CREATION_PARAMETERS creation;
    ASSERT_EQ(device_->GetCreationParameters(&creation), D3D_OK);
    // The behaviour flags given at creation are reported back unchanged.
    EXPECT_EQ(creation.BehaviorFlags, D3DCREATE_SOFTWARE_VERTEXPROCESSING);
    EXPECT_EQ(creation.hFocusWindow, window_);
}

TEST_F(Direct3DLayerTest, ScreenQuadsLandOnTheirPixelsAndSampleTexelsExactly)
{
    createDevice();
    std::vector<uint32_t> texels(16);
    for (int i = 0; i < 16; ++i)
        texels[i] = argb(255, i * 16, 255 - i * 16, i % 2 ? 255 : 0);
    IDirect3DTexture9* picture = texture(4, 4, texels);
    ASSERT_EQ(device_->BeginScene(), D3D_OK);
    // The clear's alpha of 0 does not matter, since backBuffer sets alpha to 255.
    clear(D3DCOLOR_ARGB(0, 0, 0, 64));
    device_->SetTexture(0, picture);
    // A white vertex colour leaves the texel colour unchanged under stage 0's default modulate.
    drawScreen(screenQuad(10, 20, 4, 4, 0xFFFFFFFFu));
    ASSERT_EQ(device_->EndScene(), D3D_OK);
    const std::vector<uint32_t> pixels = backBuffer();
    // An exact match means each pixel took its own texel, with no blending from neighbours.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(pixel(pixels, 10 + x, 20 + y), texels[y * 4 + x]) << x << "," << y;
    // The pixels just left of, right of and below the quad keep the clear colour.
    EXPECT_EQ(pixel(pixels, 9, 20), argb(255, 0, 0, 64));
    EXPECT_EQ(pixel(pixels, 14, 23), argb(255, 0, 0, 64));
    EXPECT_EQ(pixel(pixels, 10, 24), argb(255, 0, 0, 64));
    device_->SetTexture(0, nullptr);
    picture->Release();
}

// A viewport of no area is taken, and nothing is drawn or cleared through it; only one that reaches
// past the target is refused, and leaves the viewport as it was.
TEST_F(Direct3DLayerTest, AViewportOfNoAreaIsTakenAndShowsNothing)
{
    createDevice();
    const D3DCOLOR red = D3DCOLOR_ARGB(255, 255, 0, 0);
    ASSERT_EQ(device_->BeginScene(), D3D_OK);
    clear(D3DCOLOR_ARGB(0, 0, 0, 64));
    // The fields are X, Y, Width, Height, MinZ and MaxZ.
    const D3DVIEWPORT9 noWidth{10, 20, 0, 30, 0.0f, 1.0f};
    const D3DVIEWPORT9 noHeight{10, 20, 30, 0, 0.0f, 1.0f};
    // X of 150 plus a width of 11 ends at 161, one past the 160-pixel target.
    const D3DVIEWPORT9 pastTheRight{kWidth - 10, 0, 11, 10, 0.0f, 1.0f};
    for (const D3DVIEWPORT9& empty : {noWidth, noHeight}) {
        ASSERT_EQ(device_->SetViewport(&empty), D3D_OK);
        // The call is refused, and GetViewport below still returns the empty viewport.
        EXPECT_EQ(device_->SetViewport(&pastTheRight), D3DERR_INVALIDCALL);
        D3DVIEWPORT9 kept;
        ASSERT_EQ(device_->GetViewport(&kept), D3D_OK);
        EXPECT_EQ(kept.Width, empty.Width);
        EXPECT_EQ(kept.Height, empty.Height);
        clear(red);
        // Neither the clear nor this full-target quad reaches any pixel.
        drawScreen(screenQuad(0, 0, kWidth, kHeight, red));
    }
    ASSERT_EQ(device_->EndScene(), D3D_OK);
    const std::vector<uint32_t> pixels = backBuffer();
    // (10, 20) is the viewport's origin and (39, 49) is the far corner that a 30-pixel side would
    // reach.
    for (const auto& [x, y] : {std::pair{10, 20}, std::pair{0, 0}, std::pair{39, 49}, std::pair{kWidth - 1, kHeight - 1}})
        EXPECT_EQ(pixel(pixels, x, y), argb(255, 0, 0, 64)) << x << "," << y;
}

TEST_F(Direct3DLayerTest, TransformedVerticesFollowTheMatricesWithTheBackEndsHalfPixel)
{
    createDevice();
    // The two-dimensional view the back ends set: y negated, origin at the top-left corner.
    const D3DMATRIX ortho = matrix({2.0f / kWidth, 0, 0, 0, 0, 2.0f / kHeight, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    // The view shifts by (−80, +60) and the projection scales by 2/160 and 2/120, so world (x −
    // 0.5, 0.5 − y) lands on screen at (x − 0.5, y − 0.5), the same half-pixel placement
    // screenQuad uses.
    const D3DMATRIX view = matrix({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -kWidth / 2.0f, kHeight / 2.0f, 0, 1});
    device_->SetTransform(D3DTS_PROJECTION, &ortho);
    device_->SetTransform(D3DTS_VIEW, &view);
    const D3DCOLOR red = D3DCOLOR_ARGB(255, 255, 0, 0);
    // at(30, 40) is world (29.5, −39.5), then view (−50.5, 20.5), then clip (−0.63125, 0.34167),
    // then screen (29.5, 39.5), so the quad fills columns 30 to 49 and rows 40 to 44.
    const auto at = [&](float x, float y) { return WorldVertex{x - 0.5f, 0.5f - y, 0.0f, red, 0.0f, 0.0f}; };
    const std::vector<WorldVertex> quad{at(30, 40), at(50, 40), at(30, 45), at(50, 45)};
    ASSERT_EQ(device_->BeginScene(), D3D_OK);
    clear(0);
    device_->SetFVF(kWorldVertex);
    ASSERT_EQ(device_->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad.data(), sizeof(WorldVertex)), D3D_OK);
    device_->EndScene();
    const std::vector<uint32_t> pixels = backBuffer();
    EXPECT_EQ(pixel(pixels, 30, 40), argb(255, 255, 0, 0));
    EXPECT_EQ(pixel(pixels, 49, 44), argb(255, 255, 0, 0));
    // The pixel one past each edge stays black.
    EXPECT_EQ(pixel(pixels, 29, 40), argb(255, 0, 0, 0));
    EXPECT_EQ(pixel(pixels, 50, 44), argb(255, 0, 0, 0));
    EXPECT_EQ(pixel(pixels, 30, 39), argb(255, 0, 0, 0));
    EXPECT_EQ(pixel(pixels, 30, 45), argb(255, 0, 0, 0));
}

TEST_F(Direct3DLayerTest, StagesBlendingAndSixteenBitTexturesCombineAsSet)
{
    createDevice();
    // One texel per 16-bit format: opaque red (R5G6B5), blue (A4R4G4B4), and a transparent texel
    // (A1R5G5B5 with its alpha bit clear).
    struct Case {
        D3DFORMAT format;
        uint16_t texel;
        uint32_t expected;
    };
    ASSERT_EQ(device_->BeginScene(), D3D_OK);
    clear(D3DCOLOR_ARGB(255, 0, 255, 0));
    // Alpha blending: source × alpha + destination × (1 − alpha).
    device_->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    device_->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device_->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    // The alpha is the texel's alpha times the vertex's alpha.
    device_->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    std::vector<IDirect3DTexture9*> made;
    // 0xF800 sets all five red bits; 0xF00F sets the four alpha and four blue bits; 0x7C00 sets
    // all the red bits but clears the alpha bit, so the green clear shows through.
    const Case cases[] = {{D3DFMT_R5G6B5, 0xF800, argb(255, 255, 0, 0)},
                          {D3DFMT_A4R4G4B4, 0xF00F, argb(255, 0, 0, 255)},
                          {D3DFMT_A1R5G5B5, 0x7C00, argb(255, 0, 255, 0)}};
    for (int index = 0; index < 3; ++index) {
        IDirect3DTexture9* picture = nullptr;
        ASSERT_EQ(device_->CreateTexture(1, 1, 1, 0, cases[index].format, D3DPOOL_MANAGED, &picture, nullptr),
                  D3D_OK);
        D3DLOCKED_RECT locked;
        picture->LockRect(0, &locked, nullptr, 0);
        // Two bytes, because these formats are 16-bit and the texture helper copies four bytes per
        // texel.
        std::memcpy(locked.pBits, &cases[index].texel, 2);
        picture->UnlockRect(0);
        device_->SetTexture(0, picture);
        // The quads start at x 10, 20 and 30, and the checks sample (11, 11), (21, 11) and (31,
        // 11) inside them.
        drawScreen(screenQuad(10.0f + 10.0f * index, 10, 4, 4, 0xFFFFFFFFu));
        made.push_back(picture);
    }
    // Vertex alpha halves an opaque white texel over the green clear.
    IDirect3DTexture9* white = texture(1, 1, {0xFFFFFFFFu});
    device_->SetTexture(0, white);
    // Colour (255, 0, 255) at alpha 128 over green gives about 128 red, 127 green and 128 blue,
    // each checked to within 2.
    drawScreen(screenQuad(50, 10, 4, 4, D3DCOLOR_ARGB(128, 255, 0, 255)));
    // Without a texture the stage passes the vertex colour on.
    device_->SetTexture(0, nullptr);
    drawScreen(screenQuad(60, 10, 4, 4, D3DCOLOR_ARGB(255, 10, 20, 30)));
    device_->EndScene();
    const std::vector<uint32_t> pixels = backBuffer();
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(pixel(pixels, 11 + 10 * index, 11), cases[index].expected) << cases[index].format;
    const uint32_t mixed = pixel(pixels, 51, 11);
    EXPECT_NEAR(static_cast<int>((mixed >> 16) & 0xFF), 128, 2);
    EXPECT_NEAR(static_cast<int>((mixed >> 8) & 0xFF), 127, 2);
    EXPECT_NEAR(static_cast<int>(mixed & 0xFF), 128, 2);
    // The untextured quad keeps the vertex colour exactly.
    EXPECT_EQ(pixel(pixels, 61, 11), argb(255, 10, 20, 30));
    for (IDirect3DTexture9* picture : made)
        picture->Release();
    white->Release();
}

TEST_F(Direct3DLayerTest, DepthCullingAndLightingWork)
{
    createDevice(true);
    ASSERT_EQ(device_->BeginScene(), D3D_OK);
    // Depth is cleared to 1.0 so that the first quad passes the depth test.
    ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0, 1.0f, 0), D3D_OK);
    // D16 has no stencil, so clearing stencil is refused.
    EXPECT_EQ(device_->Clear(0, nullptr, D3DCLEAR_STENCIL, 0, 1.0f, 0), D3DERR_INVALIDCALL) << "D16 has no stencil";
    device_->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
    // Depths 0.8, 0.2 and 0.9 are drawn in that order; (5, 5) must end green, the nearest, so the
    // later blue quad at 0.9 fails the depth test.
    drawScreen(screenQuad(0, 0, 20, 20, D3DCOLOR_ARGB(255, 255, 0, 0), 0.8f));
    drawScreen(screenQuad(0, 0, 20, 20, D3DCOLOR_ARGB(255, 0, 255, 0), 0.2f));
    drawScreen(screenQuad(0, 0, 20, 20, D3DCOLOR_ARGB(255, 0, 0, 255), 0.9f));

    // Counter-clockwise triangles on the screen are culled by default.
    device_->SetRenderState(D3DRS_ZENABLE, D3DZB_FALSE);
    // Depth testing is off from here on.
    device_->SetRenderState(D3DRS_CULLMODE, D3DCULL_CCW);
    const D3DCOLOR white = 0xFFFFFFFFu;
    // (30,0), (40,0), (30,10) turn clockwise with y pointing down, so this triangle is kept;
    // (50,0), (50,10), (60,0) below turn the other way and are culled.
    drawScreen({{30, 0, 0, 1, white, 0, 0}, {40, 0, 0, 1, white, 0, 0}, {30, 10, 0, 1, white, 0, 0}},
               D3DPT_TRIANGLELIST);
    drawScreen({{50, 0, 0, 1, white, 0, 0}, {50, 10, 0, 1, white, 0, 0}, {60, 0, 0, 1, white, 0, 0}},
               D3DPT_TRIANGLELIST);

    // A directional light shining along +z lights faces whose normals point back at it.
    device_->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    device_->SetRenderState(D3DRS_LIGHTING, 1);
    const D3DMATRIX ortho = matrix({2.0f / kWidth, 0, 0, 0, 0, 2.0f / kHeight, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    // The same view as before with z moved by 0.5; world y from −10 to −20 lands on screen rows 10
    // to 20, and x from 70 to 80 and from 90 to 100 stays on those columns.
    const D3DMATRIX view = matrix({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -kWidth / 2.0f, kHeight / 2.0f, 0.5f, 1});
    device_->SetTransform(D3DTS_PROJECTION, &ortho);
    device_->SetTransform(D3DTS_VIEW, &view);
    D3DMATERIAL9 material;
    material.Diffuse = D3DCOLORVALUE{1.0f, 0.0f, 0.0f, 1.0f};
    device_->SetMaterial(&material);
    D3DLIGHT9 light;
    light.Type = D3DLIGHT_DIRECTIONAL;
    light.Diffuse = D3DCOLORVALUE{1.0f, 1.0f, 1.0f, 1.0f};
    // For a normal of −z the dot product with the reversed light direction is 1, giving the full
    // red of the material; for +z it is 0, and the quad stays black.
    light.Direction = D3DVECTOR{0.0f, 0.0f, 1.0f};
    device_->SetLight(0, &light);
    device_->LightEnable(0, 1);
    device_->SetFVF(D3DFVF_XYZ | D3DFVF_NORMAL);
    for (float normalZ : {-1.0f, 1.0f}) {
        const float left = normalZ < 0 ? 70.0f : 90.0f;
        const std::vector<LitVertex> quad{{left, -10, 0, 0, 0, normalZ},
                                          {left + 10, -10, 0, 0, 0, normalZ},
                                          {left, -20, 0, 0, 0, normalZ},
                                          {left + 10, -20, 0, 0, 0, normalZ}};
        ASSERT_EQ(device_->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad.data(), sizeof(LitVertex)), D3D_OK);
    }
    device_->EndScene();
    const std::vector<uint32_t> pixels = backBuffer();
    EXPECT_EQ(pixel(pixels, 5, 5), argb(255, 0, 255, 0));
    EXPECT_EQ(pixel(pixels, 32, 2), argb(255, 255, 255, 255)) << "clockwise on the screen";
    EXPECT_EQ(pixel(pixels, 52, 2), argb(255, 0, 0, 0)) << "counter-clockwise on the screen";
    EXPECT_EQ(pixel(pixels, 75, 15), argb(255, 255, 0, 0));
    EXPECT_EQ(pixel(pixels, 95, 15), argb(255, 0, 0, 0));
}

TEST_F(Direct3DLayerTest, RenderTargetTexturesKeepTheirTopRowFirst)
{
    createDevice();
    IDirect3DTexture9* target = nullptr;
    ASSERT_EQ(device_->CreateTexture(64, 64, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &target,
                                     nullptr),
              D3D_OK);
    D3DLOCKED_RECT locked;
    // Default-pool textures cannot be locked, so their contents come back only by drawing them.
    EXPECT_EQ(target->LockRect(0, &locked, nullptr, 0), D3DERR_INVALIDCALL) << "default-pool textures do not lock";
    IDirect3DSurface9* targetSurface = nullptr;
    IDirect3DSurface9* backSurface = nullptr;
    target->GetSurfaceLevel(0, &targetSurface);
    device_->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backSurface);
    ASSERT_EQ(device_->BeginScene(), D3D_OK);
    // Setting a target resets the viewport to the whole 64 x 64 target.
    ASSERT_EQ(device_->SetRenderTarget(0, targetSurface), D3D_OK);
    D3DVIEWPORT9 viewport;
    device_->GetViewport(&viewport);
    EXPECT_EQ(viewport.Width, 64u) << "a new target is drawn whole";
    clear(D3DCOLOR_ARGB(255, 255, 0, 0));
    // Green over the top-left 32 x 16 of the red target.
    drawScreen(screenQuad(0, 0, 32, 16, D3DCOLOR_ARGB(255, 0, 255, 0)));
    ASSERT_EQ(device_->SetRenderTarget(0, backSurface), D3D_OK);
    clear(0);
    device_->SetTexture(0, target);
    // The target is drawn 1:1 at the back buffer's top-left, so green at (2, 2) shows its top row
    // was not flipped.
    drawScreen(screenQuad(0, 0, 64, 64, 0xFFFFFFFFu));
    device_->SetTexture(0, nullptr);
    device_->EndScene();
    const std::vector<uint32_t> pixels = backBuffer();
    EXPECT_EQ(pixel(pixels, 2, 2), argb(255, 0, 255, 0));
    // (2, 40) lies below the green band, (40, 2) right of it, and (70, 2) outside the 64-pixel
    // quad on the black clear.
    EXPECT_EQ(pixel(pixels, 2, 40), argb(255, 255, 0, 0));
    EXPECT_EQ(pixel(pixels, 40, 2), argb(255, 255, 0, 0));
    EXPECT_EQ(pixel(pixels, 70, 2), argb(255, 0, 0, 0));
    targetSurface->Release();
    backSurface->Release();
    target->Release();
}

TEST_F(Direct3DLayerTest, ALostDeviceRefusesToPresentAndResetsOnlyWhenAllowedAndReleased)
{
    createDevice(true);
    IDirect3DTexture9* target = nullptr;
    // This default-pool render target is kept alive so that it can block the reset below.
    ASSERT_EQ(device_->CreateTexture(64, 64, 1, D3DUSAGE_RENDERTARGET, D3DFMT_X8R8G8B8, D3DPOOL_DEFAULT, &target,
                                     nullptr),
              D3D_OK);
    IDirect3DTexture9* managed = texture(1, 1, {0xFFFFFFFFu});
    EXPECT_EQ(device_->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);

    Simulation::loseDevices();
    // Once the device is lost, presents and resets both report device lost.
    EXPECT_EQ(device_->TestCooperativeLevel(), D3DERR_DEVICELOST);
    EXPECT_EQ(device_->Present(nullptr, nullptr, nullptr, nullptr), D3DERR_DEVICELOST);
    D3DPRESENT_PARAMETERS parameters = windowedParameters(true);
    EXPECT_EQ(device_->Reset(&parameters), D3DERR_DEVICELOST);
    ASSERT_EQ(device_->BeginScene(), D3D_OK);
    // Draw calls still succeed, but nothing is drawn.
    EXPECT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1.0f, 0), D3D_OK) << "draws are dropped, not refused";
    device_->EndScene();
    D3DLOCKED_RECT locked;
    EXPECT_EQ(managed->LockRect(0, &locked, nullptr, 0), D3D_OK) << "managed textures stay usable";
    managed->UnlockRect(0);

    // A reset is now allowed but has not yet happened.
    Simulation::allowReset();
    EXPECT_EQ(device_->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);
    // A default-pool render target that is still alive blocks the reset.
    EXPECT_EQ(device_->Reset(&parameters), D3DERR_INVALIDCALL) << "a render target is still alive";
    IDirect3DSurface9* back = nullptr;
    // GetBackBuffer adds a reference, and holding that surface blocks the reset as well.
    device_->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back);
    target->Release();
    EXPECT_EQ(device_->Reset(&parameters), D3DERR_INVALIDCALL) << "the old back buffer is still held";
    back->Release();
    // The next reset fails even with nothing held, and the device keeps waiting for a reset.
    Simulation::failResets(1);
    EXPECT_EQ(device_->Reset(&parameters), D3DERR_INVALIDCALL);
    EXPECT_EQ(device_->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);
    EXPECT_EQ(device_->Reset(&parameters), D3D_OK);
    EXPECT_EQ(device_->TestCooperativeLevel(), D3D_OK);
    EXPECT_EQ(device_->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    DWORD lighting = 0;
    device_->GetRenderState(D3DRS_LIGHTING, &lighting);
    // createDevice turned lighting off; after the reset it is back at its default of 1.
    EXPECT_EQ(lighting, 1u) << "a reset brings the default states back";
    const DeviceCounters& counters = Simulation::counters();
    // Five reset calls were made: one while lost, two blocked by held resources, one made to fail
    // and one that succeeded. The refused present while lost is not counted.
    EXPECT_EQ(counters.resetsAttempted, 5);
    EXPECT_EQ(counters.resetsSucceeded, 1);
    EXPECT_EQ(counters.presents, 2);
    managed->Release();
}

// Another program may destroy the device's window on the X server: a present then shows nothing and
// the driver draws nothing into the window that is gone, while the program goes on until it lets the
// window go.
TEST_F(Direct3DLayerTest, APresentIntoAWindowThatAnotherProgramDestroyedShowsNothing)
{
    createDevice();
    clear(0xFF00FF00u);
    EXPECT_EQ(device_->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    // xdotool closes the window from another process, using its X server id.
    ASSERT_TRUE(testsupport::RunXdotool("windowclose " + std::to_string(window_->serverId())));
    // The layer learns of it from the server's events; the close waits in the queue.
    ASSERT_TRUE(testsupport::WaitUntil(std::chrono::seconds(10), [this] {
        MSG closing;
        return PeekMessageW(&closing, window_, WM_CLOSE, WM_CLOSE, PM_NOREMOVE) != 0;
    }));
    clear(0xFF0000FFu);
    EXPECT_EQ(device_->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    // The second present returns D3D_OK but is not counted, since its window is gone.
    EXPECT_EQ(Simulation::counters().presents, 1) << "a frame went to a window that is gone";
}

TEST_F(Direct3DLayerTest, DefaultPoolResourcesRunOutOfVideoMemoryWhileManagedOnesAlwaysFit)
{
    createDevice();
    // 1,048,576 bytes: one 512 x 512 texture at four bytes per texel.
    const uint32_t oneMegabyte = 512 * 512 * 4;
    const UINT left = device_->GetAvailableTextureMem();
    // Leave room for one 512 x 512 texture and a little more.
    Simulation::adapter().videoMemoryBytes -= left - oneMegabyte - 1000;
    EXPECT_EQ(device_->GetAvailableTextureMem(), oneMegabyte + 1000);
    IDirect3DTexture9* managed = nullptr;
    ASSERT_EQ(device_->CreateTexture(512, 512, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &managed, nullptr), D3D_OK);
    // The managed texture still counts against the available memory, leaving 1000 bytes.
    EXPECT_EQ(device_->GetAvailableTextureMem(), 1000u);
    IDirect3DTexture9* target = nullptr;
    // Default-pool allocations that do not fit fail and leave the out pointer null.
    EXPECT_EQ(device_->CreateTexture(512, 512, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &target,
                                     nullptr),
              D3DERR_OUTOFVIDEOMEMORY);
    EXPECT_EQ(target, nullptr);
    IDirect3DVertexBuffer9* buffer = nullptr;
    // A 2000-byte vertex buffer is more than the 1000 bytes left.
    EXPECT_EQ(device_->CreateVertexBuffer(2000, D3DUSAGE_WRITEONLY, kScreenVertex, D3DPOOL_DEFAULT, &buffer, nullptr),
              D3DERR_OUTOFVIDEOMEMORY);
    // Releasing the managed texture returns its megabyte, so the target now fits.
    managed->Release();
    ASSERT_EQ(device_->CreateTexture(512, 512, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &target,
                                     nullptr),
              D3D_OK);
    target->Release();
}

TEST_F(Direct3DLayerTest, VertexBuffersAndEventQueriesWork)
{
    createDevice();
    IDirect3DVertexBuffer9* buffer = nullptr;
    // Room for eight vertices.
    ASSERT_EQ(device_->CreateVertexBuffer(8 * sizeof(ScreenVertex), D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY,
                                          kScreenVertex, D3DPOOL_DEFAULT, &buffer, nullptr),
              D3D_OK);
    void* bytes = nullptr;
    // Locks the second half, vertices 4 to 7, which receives the quad.
    ASSERT_EQ(buffer->Lock(4 * sizeof(ScreenVertex), 4 * sizeof(ScreenVertex), &bytes, D3DLOCK_NOOVERWRITE), D3D_OK);
    const std::vector<ScreenVertex> quad = screenQuad(5, 5, 3, 3, D3DCOLOR_ARGB(255, 0, 0, 255));
    std::memcpy(bytes, quad.data(), 4 * sizeof(ScreenVertex));
    // Refused while no stream is set.
    ASSERT_EQ(device_->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2), D3DERR_INVALIDCALL) << "no stream set";
    buffer->Unlock();
    device_->SetStreamSource(0, buffer, 0, sizeof(ScreenVertex));
    device_->SetFVF(kScreenVertex);
    // Refused outside BeginScene and EndScene.
    EXPECT_EQ(device_->DrawPrimitive(D3DPT_TRIANGLESTRIP, 4, 2), D3DERR_INVALIDCALL) << "outside a scene";
    ASSERT_EQ(device_->BeginScene(), D3D_OK);
    clear(0);
    // Two strip triangles starting at vertex 6 need vertices 6 to 9, past the buffer's eight.
    EXPECT_EQ(device_->DrawPrimitive(D3DPT_TRIANGLESTRIP, 6, 2), D3DERR_INVALIDCALL) << "past the end";
    // Vertices 4 to 7 hold the quad.
    ASSERT_EQ(device_->DrawPrimitive(D3DPT_TRIANGLESTRIP, 4, 2), D3D_OK);
    device_->EndScene();

    IDirect3DQuery9* query = nullptr;
    ASSERT_EQ(device_->CreateQuery(D3DQUERYTYPE_EVENT, &query), D3D_OK);
    ASSERT_EQ(query->Issue(D3DISSUE_END), D3D_OK);
    HRESULT state = S_FALSE;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Polls with a flush until the event signals or five seconds pass.
    while (state == S_FALSE && std::chrono::steady_clock::now() < deadline)
        state = query->GetData(nullptr, 0, D3DGETDATA_FLUSH);
    EXPECT_EQ(state, S_OK);
    query->Release();
    // With event queries off in the profile, creating one is refused.
    Simulation::adapter().eventQueries = false;
    EXPECT_EQ(device_->CreateQuery(D3DQUERYTYPE_EVENT, &query), D3DERR_NOTAVAILABLE);

    const std::vector<uint32_t> pixels = backBuffer();
    // The quad covers pixels 5 to 7, so (8, 6) lies outside it.
    EXPECT_EQ(pixel(pixels, 6, 6), argb(255, 0, 0, 255));
    EXPECT_EQ(pixel(pixels, 8, 6), argb(255, 0, 0, 0));
    buffer->Release();
}

TEST_F(Direct3DLayerTest, Direct3D8LocksItsBackBufferAndCopiesWholeSurfaces)
{
    using namespace platform::d3d8;
    HMODULE library = LoadLibraryA("d3d8.dll");
    ASSERT_TRUE(library);
    auto create = reinterpret_cast<Direct3DCreate8Function>(GetProcAddress(library, "Direct3DCreate8"));
    ASSERT_TRUE(create);
    // 32 is not the Direct3D 8 SDK version.
    EXPECT_EQ(create(32), nullptr);
    IDirect3D8* direct3D = create(platform::d3d8::D3D_SDK_VERSION);
    ASSERT_TRUE(direct3D);
    platform::d3d8::D3DPRESENT_PARAMETERS parameters;
    parameters.BackBufferWidth = kWidth;
    parameters.BackBufferHeight = kHeight;
    parameters.BackBufferFormat = D3DFMT_X8R8G8B8;
    parameters.Windowed = 1;
    parameters.EnableAutoDepthStencil = 1;
    parameters.AutoDepthStencilFormat = D3DFMT_D16;
    // Asking for a lockable back buffer lets the Direct3D 8 device lock it below.
    parameters.Flags = D3DPRESENTFLAG_LOCKABLE_BACKBUFFER;
    IDirect3DDevice8* device = nullptr;
    ASSERT_EQ(direct3D->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window_, D3DCREATE_SOFTWARE_VERTEXPROCESSING,
                                     &parameters, &device),
              D3D_OK);
    ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, D3DCOLOR_ARGB(255, 1, 2, 3), 1.0f, 0), D3D_OK);
    IDirect3DSurface8* back = nullptr;
    ASSERT_EQ(device->GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &back), D3D_OK);
    D3DLOCKED_RECT locked;
    const RECT corner{0, 0, 32, 32};
    ASSERT_EQ(back->LockRect(&locked, &corner, D3DLOCK_READONLY | D3DLOCK_NO_DIRTY_UPDATE), D3D_OK);
    uint32_t first = 0;
    std::memcpy(&first, locked.pBits, 4);
    // The clear colour (1, 2, 3) sits in the low 24 bits.
    EXPECT_EQ(first & 0xFFFFFFu, 0x010203u);
    back->UnlockRect();
    // Each lock of the back buffer is counted.
    EXPECT_EQ(Simulation::counters().backBufferLocks, 1);

    // A render target made without a depth buffer is drawn with none.
    IDirect3DTexture8* target = nullptr;
    ASSERT_EQ(device->CreateTexture(64, 64, 1, D3DUSAGE_RENDERTARGET, D3DFMT_X8R8G8B8, D3DPOOL_DEFAULT, &target),
              D3D_OK);
    IDirect3DSurface8* targetSurface = nullptr;
    target->GetSurfaceLevel(0, &targetSurface);
    // The target is set with no depth surface.
    ASSERT_EQ(device->SetRenderTarget(targetSurface, nullptr), D3D_OK);
    IDirect3DSurface8* depth = nullptr;
    // So GetDepthStencilSurface finds none, and a depth clear is refused.
    EXPECT_EQ(device->GetDepthStencilSurface(&depth), D3DERR_NOTFOUND);
    EXPECT_EQ(device->Clear(0, nullptr, D3DCLEAR_ZBUFFER, 0, 1.0f, 0), D3DERR_INVALIDCALL);
    // (40, 50, 60) is 0x28323C.
    ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, D3DCOLOR_ARGB(255, 40, 50, 60), 1.0f, 0), D3D_OK);
    IDirect3DTexture8* copy = nullptr;
    ASSERT_EQ(device->CreateTexture(64, 64, 1, 0, D3DFMT_X8R8G8B8, D3DPOOL_SYSTEMMEM, &copy), D3D_OK);
    IDirect3DSurface8* copySurface = nullptr;
    copy->GetSurfaceLevel(0, &copySurface);
    const RECT part{0, 0, 8, 8};
    // CopyRects copies only whole surfaces: a list of rectangles is refused, while none with a
    // count of 0 copies everything.
    EXPECT_EQ(device->CopyRects(targetSurface, &part, 1, copySurface, nullptr), D3DERR_INVALIDCALL);
    ASSERT_EQ(device->CopyRects(targetSurface, nullptr, 0, copySurface, nullptr), D3D_OK);
    ASSERT_EQ(copySurface->LockRect(&locked, nullptr, D3DLOCK_READONLY), D3D_OK);
    // Reads texel (63, 63), the last one, to show the whole surface came over.
    std::memcpy(&first, static_cast<uint8_t*>(locked.pBits) + 63 * locked.Pitch + 63 * 4, 4);
    EXPECT_EQ(first & 0xFFFFFFu, 0x28323Cu);
    copySurface->UnlockRect();
    EXPECT_EQ(device->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTEXF_LINEAR), D3D_OK);
    EXPECT_EQ(device->SetPixelShader(0), D3D_OK);
    // The back buffer is made the target again before the surfaces are released.
    device->SetRenderTarget(back, nullptr);

    copySurface->Release();
    copy->Release();
    targetSurface->Release();
    target->Release();
    back->Release();
    device->Release();
    direct3D->Release();
    FreeLibrary(library);

    // The Direct3D 9 back buffer is not lockable.
    createDevice();
    IDirect3DSurface9* back9 = nullptr;
    device_->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back9);
    EXPECT_EQ(back9->LockRect(&locked, nullptr, D3DLOCK_READONLY), D3DERR_INVALIDCALL);
    back9->Release();
}

} // namespace
