/*
 * Creates and runs the Direct3D game window for both back ends, with Api picking the Direct3D 9 or
 * Direct3D 8 calls and flags. createGameWindow loads the library and interface, builds the window,
 * fills presentation_ with the back-buffer and depth formats, creates the device, reads its
 * capabilities, clears two frames, attaches the graphics and batch modules, checks the minimum
 * requirements and opens the first scene. Each frame, flipBackBuffer closes any clip, draws the
 * cursor, bars and dimming, and calls presentFrame, which ends the scene and either presents or
 * resets a lost device; it then limits the frame rate and opens the next scene. toggleFullScreen
 * and setMaxFrameRate share one reset sequence: fillPresentation, mark the device lost,
 * releaseForReset, Reset, then restoreAfterReset. inScene_ and deviceLost_ are the shared state:
 * viewport changes are bracketed by endScene and beginScene, and several entry points do nothing
 * while deviceLost_ is set.
 */
#pragma once
// The definitions of KWindowD3DCommon, included by the two back ends that instantiate it.

#include "render/d3d/KWindowD3DCommon.h"

#include "app/InstanceCheck.h"
#include "app/KInput.h"
#include "app/KWindowEvent.h"
#include "app/Log.h"
#include "app/TextTools.h"
#include "gfx/KImage.h"
#include "gfx/text/TextBatch.h"
#include "platform/Clock.h"
#include "platform/PathResolver.h"
#include "platform/win32/Win32Api.h"
#include "platform/win32/Win32Modules.h"
#include "platform/win32/WindowLayerServices.h"
#include "render/KAspectRule.h"
#include "render/KStoredPointer.h"
#include "render/KWindowEventMap.h"
#include "render/VideoMemory.h"
#include "render/d3d/KBatchD3DCommon.h"
#include "render/d3d/KD3DFormats.h"
#include "render/d3d/KD3DLog.h"
#include "render/d3d/KGraphicD3DCommon.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

// Only the back ends' own translation units include these definitions.
using namespace platform::d3d;

namespace kd3dwindow {

using namespace platform::win32;
using namespace platform::d3d;

// createGameWindow cuts the adapter description to this many bytes before createDevice searches
// it.
constexpr size_t kMaxAdapterNameBytes = 255;
// Bit of requirementFlags_ that makes meetsRequirements build a trial render target.
constexpr int kRenderTargetRequired = 1;
// Under Direct3D 9, presentFrame minimises the window each time its lost-frame count reaches this
// value, then counts from zero again.
constexpr int kLostFramesBeforeMinimising = 5;
constexpr int kLostFrameSleepMs = 10;
// Pause between polls while resetForToggle waits for the device to become resettable, and between
// Reset attempts under Direct3D 8.
constexpr int kDeviceWaitSleepMs = 3;
// Direct3D 9 gives up after this many Reset calls in resetForToggle, with kToggleResetSleepMs
// between them: five pauses of 30 ms, about 150 ms of waiting.
constexpr int kToggleResetAttempts = 6;
constexpr int kToggleResetSleepMs = 30;
// Side, in pixels, of the square render target that meetsRequirements creates and discards.
constexpr int kRequirementTargetSize = 256;
// Bytes per megabyte; the logs divide by it rounding up, so 3145729 bytes prints as 4 MB.
constexpr uint32_t kMegabyte = 1048576;
// An adapter whose description contains this text gets software vertex processing, even when its
// caps report hardware support.
constexpr char kSoftwareProcessingAdapter[] = "Mobile Intel(R) 965";
// Used to turn the degrees passed to setWorldView into radians.
constexpr float kPi = 3.1415927f;

inline const char* supported(bool flag)
{
    return flag ? "supported" : "NOT supported";
}

// Packs four 0..1 floats into one ARGB colour for clears and the ambient light.
inline D3DCOLOR packColour(float r, float g, float b, float a)
{
    // Each channel is scaled by 255, truncated and masked to its low byte, so 0.5 gives 127, and
    // values outside 0..1 wrap instead of clamping.
    const auto channel = [](float value) { return static_cast<uint32_t>(static_cast<int>(value * 255.0f)) & 0xFF; };
    // Example: r=1, g=0.5, b=0, a=1 gives alpha 0xFF, red 0xFF, green 0x7F, blue 0x00, so
    // 0xFFFF7F00.
    return D3DCOLOR_ARGB(channel(a), channel(r), channel(g), channel(b));
}

// Copies the 16 floats of a KMatrix4 into a D3DMATRIX in the same order, without transposing.
inline D3DMATRIX toD3D(const KMatrix4& matrix)
{
    D3DMATRIX out;
    std::memcpy(out.m, matrix.data(), sizeof(out.m));
    return out;
}

inline KMatrix4 product(std::initializer_list<KMatrix4> factors)
{
    // Starts from identity and multiplies each factor in turn, so an empty list gives identity;
    // setWorldView uses that for the world transform.
    KMatrix4 out{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    for (const KMatrix4& factor : factors)
        multiplyMatrix(out, out, factor);
    return out;
}

inline KMatrix4 translation(float x, float y, float z)
{
    KMatrix4 out;
    buildTranslationMatrix(out, x, y, z);
    return out;
}

// Only the diffuse colour varies: ambient and specular are white, emission is black and the
// specular power is 0.
inline D3DMATERIAL defaultMaterial(const D3DCOLORVALUE& diffuse)
{
    D3DMATERIAL material;
    material.Diffuse = diffuse;
    material.Ambient = D3DCOLORVALUE{1.0f, 1.0f, 1.0f, 1.0f};
    material.Specular = D3DCOLORVALUE{1.0f, 1.0f, 1.0f, 1.0f};
    material.Emissive = D3DCOLORVALUE{0.0f, 0.0f, 0.0f, 0.0f};
    material.Power = 0.0f;
    return material;
}

// Bytes red, green, blue, 255 from a back-buffer texel of one of the formats the capture reads.
inline uint32_t capturedPixel(D3DFORMAT format, const uint8_t* texel)
{
    // The caller has checked the format with capturedBytes, so only the five 16- and 32-bit
    // formats reach here.
    uint32_t r = 0;
    uint32_t g = 0;
    uint32_t b = 0;
    // In the 32-bit formats the little-endian value holds blue in bits 0-7, green in 8-15 and red
    // in 16-23; 0x00FF8040 reads as red 255, green 128, blue 64.
    if (format == D3DFMT_X8R8G8B8 || format == D3DFMT_A8R8G8B8) {
        uint32_t value;
        std::memcpy(&value, texel, 4);
        r = (value >> 16) & 0xFF;
        g = (value >> 8) & 0xFF;
        b = value & 0xFF;
    } else {
        uint16_t value;
        std::memcpy(&value, texel, 2);
        // Red and blue have 5 bits, shifted up by 3, and green 6 bits, shifted up by 2, with the
        // low bits left zero, so 0xFFFF reads as 248, 252, 248 rather than white.
        if (format == D3DFMT_R5G6B5) {
            r = ((value >> 11) & 0x1F) << 3;
            g = ((value >> 5) & 0x3F) << 2;
        } else {
            // The 1-5-5-5 formats: three 5-bit channels, with the top bit, alpha or unused,
            // ignored.
            r = ((value >> 10) & 0x1F) << 3;
            g = ((value >> 5) & 0x1F) << 3;
        }
        b = (value & 0x1F) << 3;
    }
    // The captured alpha is always 255, whatever the back buffer held.
    return KImage::pixel(r, g, b, 255);
}

// Bytes per texel of the formats the capture reads (16 and 32 bits); 0 for any other.
inline int capturedBytes(D3DFORMAT format)
{
    // A result of 0 makes getBackBufferAsImage refuse the capture.
    switch (format) {
    case D3DFMT_X8R8G8B8:
    case D3DFMT_A8R8G8B8:
        return 4;
    case D3DFMT_R5G6B5:
    case D3DFMT_X1R5G5B5:
    case D3DFMT_A1R5G5B5:
        return 2;
    default:
        return 0;
    }
}

} // namespace kd3dwindow

// Only stores the depth wish in the base class; no library, window or device exists until
// createGameWindow.
template <class Api>
KWindowD3DCommon<Api>::KWindowD3DCommon(bool depthBufferWanted) : KWindowCommon(depthBufferWanted)
{
}

// The hook and callback are dropped before cleanUp tears down the device and destroys the window.
template <class Api>
KWindowD3DCommon<Api>::~KWindowD3DCommon()
{
    messageHook_ = nullptr;
    eventCallback_ = nullptr;
    cleanUp();
    // Clears the current-window pointer only when it is this window, so another window that has
    // become current keeps it.
    if (getCurrentKWindow() == this)
        setCurrentKWindow(nullptr);
}

// The values are only stored; meetsRequirements checks them after the next device creation, with
// 4194304 bytes of video memory as the default minimum.
template <class Api>
void KWindowD3DCommon<Api>::setMinimumRequirements(int textureSize, uint32_t videoMemoryBytes, int flags)
{
    minimumTextureSize_ = textureSize;
    minimumVideoMemory_ = videoMemoryBytes;
    requirementFlags_ = flags;
}

// Logs the line if there is one, tears down everything made so far and returns false, so each step
// can return failCreation(...) directly; nullptr is passed when the failing step has already
// logged.
template <class Api>
bool KWindowD3DCommon<Api>::failCreation(const char* line)
{
    if (line)
        d3dLog<Api>(line);
    cleanUp();
    return false;
}

template <class Api>
void KWindowD3DCommon<Api>::applyAspectRule()
{
    // The shared rule gets the back end's log prefix with a colon added, and whether this is
    // Direct3D 8.
    const std::string prefix = std::string(Api::kPrefix) + ":";
    KWindowCommon::applyAspectRule(prefix.c_str(), Api::kDirect3D8);
}

// Three steps, each of which can fail: open the library, find its creation entry point, create the
// interface; whatever was made is released by the cleanUp in failCreation.
template <class Api>
bool KWindowD3DCommon<Api>::loadInterface()
{
    using namespace kd3dwindow;
    library_ = LoadLibraryA(Api::kLibrary);
    if (!library_) {
        // A system without the library is no fault of the machine: the next back end is tried, and a
        // start that ends up on another one has nothing to report.
        d3dLog<Api>("couldn't open %s, trying the next back end", Api::kLibrary);
        return false;
    }
    const PROC entry = GetProcAddress(library_, Api::kEntryPoint);
    if (!entry) {
        d3dLog<Api>("couldn't map %s, ERROR", Api::kEntryPoint);
        return false;
    }
    // The interface is created through the entry point with the SDK version the Api declares.
    direct3D_ = Api::createInterface(entry, Api::kSdkVersion);
    if (!direct3D_) {
        d3dLog<Api>("failed to initialize %s interface, ERROR", Api::kInterfaceName);
        return false;
    }
    return true;
}

// Fills presentation_ for the current mode, before CreateDevice and before every Reset.
template <class Api>
void KWindowD3DCommon<Api>::fillPresentation()
{
    // The back buffer takes the display size, which is the game size when windowed and the aspect
    // rule's display size in full screen.
    presentation_.BackBufferWidth = static_cast<UINT>(displayWidth_);
    presentation_.BackBufferHeight = static_cast<UINT>(displayHeight_);
    presentation_.Windowed = fullScreen_ ? 0 : 1;
    if (fullScreen_) {
        // Full screen chooses a format for the requested depth; the predicate accepts a format
        // that the HAL device takes as both display and back-buffer format in exclusive mode.
        presentation_.BackBufferFormat = chooseFullScreenFormat(requestedDepth_, [this](D3DFORMAT format) {
            return SUCCEEDED(direct3D_->CheckDeviceType(platform::d3d::D3DADAPTER_DEFAULT,
                                                        platform::d3d::D3DDEVTYPE_HAL, format, format, 0));
        });
    } else {
        // Windowed, the back buffer must take the desktop's format, read in createGameWindow.
        presentation_.BackBufferFormat = desktopFormat_;
    }
    // The Api fills the remaining fields, with maxFrameRate_ deciding the presentation details.
    Api::fillPresentation(presentation_, maxFrameRate_);
    // Without a depth buffer the depth fields keep their zeroes from cleanUp.
    if (!depthBufferWanted_)
        return;
    // A choice made once stays through every toggle; Direct3D 8 chooses again each time.
    if (!presentation_.EnableAutoDepthStencil || Api::kDirect3D8) {
        // cleanUp zeroes EnableAutoDepthStencil, so the first call after each createGameWindow
        // always chooses, on either Api.
        presentation_.EnableAutoDepthStencil = 0;
        const D3DFORMAT backBuffer = presentation_.BackBufferFormat;
        // A depth format must be creatable as a depth-stencil surface with this back-buffer format
        // and match it as a render target.
        const D3DDepthChoice choice = chooseDepthFormat([this, backBuffer](D3DFORMAT format) {
            using namespace platform::d3d;
            return SUCCEEDED(direct3D_->CheckDeviceFormat(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, backBuffer,
                                                          D3DUSAGE_DEPTHSTENCIL, D3DRTYPE_SURFACE, format)) &&
                   SUCCEEDED(direct3D_->CheckDepthStencilMatch(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, backBuffer,
                                                               backBuffer, format));
        });
        depthChoice_.format = choice.format;
        depthChoice_.bits = choice.bits;
        // A choice of 0 bits means no format passed; createGameWindow then stops with an error.
        presentation_.EnableAutoDepthStencil = choice.bits > 0 ? 1 : 0;
        presentation_.AutoDepthStencilFormat = choice.format;
    }
}

// Creates device_ on the default adapter with the filled presentation_, preferring hardware vertex
// processing.
template <class Api>
bool KWindowD3DCommon<Api>::createDevice()
{
    using namespace platform::d3d;
    D3DCAPS caps;
    if (HRESULT result = direct3D_->GetDeviceCaps(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, &caps); FAILED(result)) {
        d3dLog<Api>("GetDeviceCaps returned 0x%X, ERROR", static_cast<unsigned>(result));
        return false;
    }
    // A caps value of zero or a matching adapter name selects software vertex processing from the
    // start.
    const bool softwareAdapter = adapterName_.find(kd3dwindow::kSoftwareProcessingAdapter) != std::string::npos;
    const bool hardware = caps.VertexProcessingCaps != 0 && !softwareAdapter;
    HRESULT result = Api::createDevice(
        direct3D_, window_, hardware ? D3DCREATE_HARDWARE_VERTEXPROCESSING : D3DCREATE_SOFTWARE_VERTEXPROCESSING,
        &presentation_, &device_);
    // A failed hardware attempt is retried once with software vertex processing before creation
    // fails.
    if (FAILED(result) && hardware)
        result = Api::createDevice(direct3D_, window_, D3DCREATE_SOFTWARE_VERTEXPROCESSING, &presentation_, &device_);
    if (FAILED(result)) {
        if constexpr (Api::kDirect3D8)
            d3dLog<Api>("CreateDevice returned 0x%08X for pixel format %d, ERROR", static_cast<unsigned>(result),
                 static_cast<int>(presentation_.BackBufferFormat));
        else
            d3dLog<Api>("CreateDevice returned 0x%08X, ERROR", static_cast<unsigned>(result));
        // Kept null on failure so that cleanUp releases no device.
        device_ = nullptr;
        return false;
    }
    d3dLog<Api>("device created successfully");
    // depth_ is taken from the back-buffer format actually used, which can differ from the
    // requested depth.
    depth_ = d3dColourDepth(presentation_.BackBufferFormat);
    if (fullScreen_)
        d3dLog<Api>("switched to fullscreen mode, %dx%dx%d", displayWidth_, displayHeight_, depth_);
    if (presentation_.EnableAutoDepthStencil)
        d3dLog<Api>("created %d bits depth buffer", depthChoice_.bits);
    // The flags the device reports are logged, since the first creation attempt may have fallen
    // back to software.
    D3DDEVICE_CREATION_PARAMETERS creation;
    if (SUCCEEDED(device_->GetCreationParameters(&creation))) {
        if (creation.BehaviorFlags & D3DCREATE_HARDWARE_VERTEXPROCESSING)
            d3dLog<Api>("display adapter uses hardware vertex processing");
        if (creation.BehaviorFlags & D3DCREATE_SOFTWARE_VERTEXPROCESSING)
            d3dLog<Api>("display adapter uses software vertex processing");
    }
    return true;
}

// Reads the device limits and the format tables once the device exists; when GetDeviceCaps fails,
// the texture limits stay 0 and meetsRequirements skips its texture check.
template <class Api>
void KWindowD3DCommon<Api>::readCapabilities()
{
    using namespace platform::d3d;
    D3DCAPS caps;
    if (HRESULT result = device_->GetDeviceCaps(&caps); FAILED(result)) {
        d3dLog<Api>("GetDeviceCaps returned 0x%X, ERROR", static_cast<unsigned>(result));
    } else {
        // alphaCompare_ gates setAlphaTest and the alpha-test restore in toggleFullScreen.
        alphaCompare_ = (caps.AlphaCmpCaps & D3DPCMPCAPS_GREATEREQUAL) != 0;
        nonSquareTextures_ = (caps.TextureCaps & D3DPTEXTURECAPS_SQUAREONLY) == 0;
        d3dLog<Api>("non-square textures are %s", kd3dwindow::supported(nonSquareTextures_));
        maxTextureWidth_ = static_cast<int>(caps.MaxTextureWidth);
        maxTextureHeight_ = static_cast<int>(caps.MaxTextureHeight);
        d3dLog<Api>("display adapter supports %dx%d textures", maxTextureWidth_, maxTextureHeight_);
    }
    // textureMemory_ feeds getVideoMemoryKB; videoMemory_, from getAvailableVideoMemory, falls
    // back to it when that query gave 0.
    textureMemory_ = device_->GetAvailableTextureMem();
    if (videoMemory_ == 0)
        videoMemory_ = textureMemory_;
    d3dLog<Api>("%u bytes (%u MB) of VRAM available", videoMemory_,
         static_cast<unsigned>((static_cast<uint64_t>(videoMemory_) + kd3dwindow::kMegabyte - 1) / kd3dwindow::kMegabyte));
    const D3DFORMAT backBuffer = presentation_.BackBufferFormat;
    // Pass 0 fills textureFormats_ with plain texture support and pass 1 fills
    // renderTargetFormats_ with render-target support, both against the back-buffer format.
    for (int pass = 0; pass < 2; ++pass) {
        const DWORD usage = pass == 0 ? 0 : D3DUSAGE_RENDERTARGET;
        bool* table = pass == 0 ? textureFormats_ : renderTargetFormats_;
        // Both tables have 7 entries indexed like kD3DFormatList, so kD3DFormatCount must not
        // exceed 7.
        for (int index = 0; index < kD3DFormatCount; ++index) {
            const D3DFORMAT format = kD3DFormatList[static_cast<size_t>(index)];
            table[index] = SUCCEEDED(direct3D_->CheckDeviceFormat(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, backBuffer, usage,
                                                                  D3DRTYPE_TEXTURE, format));
            d3dLog<Api>(pass == 0 ? "%s textures are %s" : "%s render targets are %s", d3dFormatName(format),
                 kd3dwindow::supported(table[index]));
        }
    }
}

template <class Api>
bool KWindowD3DCommon<Api>::acceptsTextureFormat(D3DFORMAT format) const
{
    // d3dFormatIndex gives a negative index for formats outside the list, and those are refused.
    const int index = d3dFormatIndex(format);
    return index >= 0 && textureFormats_[index];
}

template <class Api>
bool KWindowD3DCommon<Api>::acceptsRenderTargetFormat(D3DFORMAT format) const
{
    const int index = d3dFormatIndex(format);
    return index >= 0 && renderTargetFormats_[index];
}

// Checks run after the modules are attached, since the render-target probe draws through the back
// end's picture type.
template <class Api>
bool KWindowD3DCommon<Api>::meetsRequirements()
{
    // Texture limits of 0, when the caps were unreadable, skip this check rather than fail it.
    if (maxTextureWidth_ >= 1 && maxTextureHeight_ >= 1 &&
        (maxTextureWidth_ < minimumTextureSize_ || maxTextureHeight_ < minimumTextureSize_)) {
        d3dLog<Api>("minimum requirement of %dx%d textures not met, ERROR", minimumTextureSize_, minimumTextureSize_);
        return false;
    }
    // A video-memory size of 0 skips the check; the log rounds the minimum up, so 5000000 bytes
    // prints as 5 MB.
    if (videoMemory_ != 0 && videoMemory_ < minimumVideoMemory_) {
        d3dLog<Api>("minimum requirement of %d MB of VRAM not met, ERROR",
             static_cast<int>((static_cast<uint64_t>(minimumVideoMemory_) + kd3dwindow::kMegabyte - 1) /
                              kd3dwindow::kMegabyte));
        return false;
    }
    if (requirementFlags_ & kd3dwindow::kRenderTargetRequired) {
        // The probe target is 256 by 256 and is destroyed at once; only whether it could be made
        // counts.
        auto probe = std::make_unique<typename Api::Picture>();
        const bool made = probe->makeRenderTarget(kd3dwindow::kRequirementTargetSize,
                                                  kd3dwindow::kRequirementTargetSize, true, true, false);
        probe.reset();
        d3dLog<Api>("render targets are %s", kd3dwindow::supported(made));
        if (!made) {
            d3dLog<Api>("minimum requirement of render targets support not met, ERROR");
            return false;
        }
    }
    return true;
}

template <class Api>
void KWindowD3DCommon<Api>::setViewport(int x, int y, int width, int height)
{
    // The viewport always spans the full depth range 0 to 1; a failure is only logged.
    platform::d3d::D3DVIEWPORT viewport{static_cast<DWORD>(x), static_cast<DWORD>(y), static_cast<DWORD>(width),
                                        static_cast<DWORD>(height), 0.0f, 1.0f};
    if (HRESULT result = device_->SetViewport(&viewport); FAILED(result))
        d3dLog<Api>("SetViewport returned 0x%X, ERROR", static_cast<unsigned>(result));
}

// The game area is the part of the back buffer the game draws into, letterboxed in corrected full
// screen.
template <class Api>
void KWindowD3DCommon<Api>::setGameAreaViewport()
{
    setViewport(areaX_, areaY_, areaWidth_, areaHeight_);
}

// Sets the two-dimensional defaults after creation and after every Reset, since a reset device
// returns to its own default state.
template <class Api>
void KWindowD3DCommon<Api>::applyDefaultRenderState()
{
    using namespace platform::d3d;
    // No blending, dithering, specular, lighting, depth test, depth writes or culling until
    // begin3D or the batches ask for them.
    device_->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    device_->SetRenderState(D3DRS_DITHERENABLE, 0);
    device_->SetRenderState(D3DRS_SPECULARENABLE, 0);
    device_->SetRenderState(D3DRS_LIGHTING, 0);
    device_->SetRenderState(D3DRS_COLORVERTEX, 1);
    device_->SetRenderState(D3DRS_ZENABLE, D3DZB_FALSE);
    device_->SetRenderState(D3DRS_ZWRITEENABLE, 0);
    device_->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    // Stage 0 alpha is the texture alpha times the current alpha; stage 1 is switched off.
    device_->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    device_->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    device_->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_CURRENT);
    device_->SetTextureStageState(0, D3DTSS_TEXCOORDINDEX, 0);
    device_->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    device_->SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    device_->SetTextureStageState(1, D3DTSS_TEXCOORDINDEX, 1);
    Api::setNoPixelShader(device_);
    // Under Direct3D 8 the desktop refresh rate is read here too; limiterRate uses it for windows
    // without a set frame rate.
    if constexpr (Api::kDirect3D8) {
        using namespace kd3dwindow;
        DEVMODEW mode;
        if (EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode))
            desktopRefreshRate_ = static_cast<int>(mode.dmDisplayFrequency);
    }
}

template <class Api>
void KWindowD3DCommon<Api>::clearSurface(D3DCOLOR colour)
{
    using namespace platform::d3d;
    // Clears colour always, depth when the back buffer has a depth surface or an open render
    // target runs while the window has a depth buffer.
    DWORD flags = D3DCLEAR_TARGET;
    if (presentation_.EnableAutoDepthStencil || (renderingToTarget_ && hasDepthBuffer()))
        flags |= D3DCLEAR_ZBUFFER;
    // Stencil is cleared only on the back buffer and only when its depth format carries stencil
    // bits.
    if (presentation_.EnableAutoDepthStencil && HasStencil(presentation_.AutoDepthStencilFormat) && !renderingToTarget_)
        flags |= D3DCLEAR_STENCIL;
    // A render target without a depth surface of its own takes the target clear alone.
    if (FAILED(device_->Clear(0, nullptr, flags, colour, 1.0f, 0)))
        device_->Clear(0, nullptr, D3DCLEAR_TARGET, colour, 1.0f, 0);
}

template <class Api>
void KWindowD3DCommon<Api>::clearAndPresentTwice(D3DCOLOR colour)
{
    // The results of these calls are not checked; callers open their next scene with beginScene.
    for (int i = 0; i < 2; ++i) {
        device_->BeginScene();
        clearSurface(colour);
        device_->EndScene();
        device_->Present(nullptr, nullptr, nullptr, nullptr);
    }
}

// The returned flag lets setClipRect reopen a scene only where one was open.
template <class Api>
bool KWindowD3DCommon<Api>::endScene()
{
    if (!inScene_)
        return false;
    device_->EndScene();
    inScene_ = false;
    return true;
}

template <class Api>
void KWindowD3DCommon<Api>::beginScene()
{
    // inScene_ follows a successful BeginScene only, so a failed one leaves endScene with nothing
    // to end.
    if (!inScene_ && SUCCEEDED(device_->BeginScene()))
        inScene_ = true;
}

// Hands this window to the graphics and batch modules; cleanUp detaches both before releasing the
// device.
template <class Api>
void KWindowD3DCommon<Api>::attachModules()
{
    KGraphicD3DCommon<Api>::attachDevice(this);
    KBatchD3DCommon<Api>::attachBatchDevice(this);
}

// Frees what must go before a Reset: the open scene, the batch buffers and the device targets, the
// last with false where cleanUp passes true.
template <class Api>
void KWindowD3DCommon<Api>::releaseForReset()
{
    endScene();
    KBatchD3DCommon<Api>::releaseBatchBuffers();
    KGraphicD3DCommon<Api>::releaseDeviceTargets(false);
}

// Runs after every Reset; opaqueClear is true only when presentFrame recovers a lost device.
template <class Api>
void KWindowD3DCommon<Api>::restoreAfterReset(bool opaqueClear)
{
    applyDefaultRenderState();
    // The viewport first covers the whole back buffer so the two cleared frames also blank any
    // bars outside the game area.
    setViewport(0, 0, static_cast<int>(presentation_.BackBufferWidth), static_cast<int>(presentation_.BackBufferHeight));
    clearAndPresentTwice(platform::d3d::D3DCOLOR_ARGB(opaqueClear ? 255 : 0, 0, 0, 0));
    setGameAreaViewport();
    resetWorldView();
    // Targets and batch buffers are rebuilt only after the view is back, then the modules are
    // attached again.
    KGraphicD3DCommon<Api>::restoreDeviceTargets();
    KBatchD3DCommon<Api>::restoreBatchBuffers();
    attachModules();
}

template <class Api>
bool KWindowD3DCommon<Api>::createGameWindow(int width, int height, int depth, bool windowed, const char* title, int)
{
    using namespace kd3dwindow;
    // A second call first tears down any earlier window and device, so every creation starts from
    // zeroed state.
    cleanUp();
    d3dLog<Api>("creating %dx%d game window (%s mode)", width, height, windowed ? "windowed" : "fullscreen");
    if (!loadInterface())
        return failCreation(nullptr);
    // Asked only once the library is there: the question opens a display connection and a GL
    // driver of its own, which a machine without the library would pay for nothing.
    videoMemory_ = getAvailableVideoMemory();

    // A failure from here on goes through failCreation, which also frees the library and
    // interface.
    if (!registerWindowClass(preparedClassName()))
        return failCreation("RegisterClassEx ERROR");

    // The game size and mode are set before applyAspectRule, and fillPresentation later sizes the
    // back buffer from the display size.
    gameWidth_ = width;
    gameHeight_ = height;
    fullScreen_ = !windowed;
    fullScreenReturnPending_ = false;
    skipNextInactiveWait_ = false;
    requestedDepth_ = depth_ = depth;
    applyAspectRule();
    // The refresh rate of the current desktop mode is kept; it stays unchanged if the query fails.
    DEVMODEW current;
    if (EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &current))
        refreshRate_ = static_cast<int>(current.dmDisplayFrequency);

    // Full screen uses a borderless popup; windowed uses the base class style.
    if (!createWindow(fullScreen_ ? WS_POPUP : windowedStyle(), title))
        return failCreation("CreateWindowEx ERROR");
    attachToWindow();

    // The desktop format, used for a windowed back buffer, stays X8R8G8B8 if the query fails.
    D3DDISPLAYMODE desktop;
    if (SUCCEEDED(direct3D_->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &desktop)))
        desktopFormat_ = desktop.Format;
    D3DADAPTER_IDENTIFIER identifier;
    if (SUCCEEDED(direct3D_->GetAdapterIdentifier(D3DADAPTER_DEFAULT, 0, &identifier))) {
        d3dLog<Api>("display adapter is '%s': vendor 0x%04X, device 0x%04X, subsystem 0x%08X", identifier.Description,
             identifier.VendorId, identifier.DeviceId, identifier.SubSysId);
        // The name is kept, cut to kMaxAdapterNameBytes, for createDevice's software-processing
        // test.
        adapterName_ = std::string(identifier.Description).substr(0, kMaxAdapterNameBytes);
        d3dLog<Api>("display driver is '%s'", identifier.Driver);
    }
    fillPresentation();
    // A depth buffer was wanted but no format suited the back buffer, so creation stops.
    if (depthBufferWanted_ && !presentation_.EnableAutoDepthStencil) {
        d3dLog<Api>("couldn't find suitable depth buffer format for backbuffer format 0x%X, ERROR",
             static_cast<unsigned>(presentation_.BackBufferFormat));
        return failCreation(nullptr);
    }
    if (!createDevice())
        return failCreation(nullptr);
    readCapabilities();

    // A full-screen window is stretched to the display size before it is shown.
    if (fullScreen_)
        SetWindowPos(window_, nullptr, 0, 0, displayWidth_, displayHeight_, SWP_NOZORDER | SWP_NOREDRAW);
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
    SetFocus(window_);
    // Drawing goes to the back buffer at game size until a render target calls setDrawingSurface.
    setDrawingSurface(gameWidth_, gameHeight_, gameWidth_, gameHeight_, false);
    applyDefaultRenderState();
    clearAndPresentTwice(D3DCOLOR_ARGB(0, 0, 0, 0));
    setGameAreaViewport();
    resetWorldView();
    // The cursor is confined again after KInput::initialize, so the confinement holds after input
    // setup.
    releaseCursorConfinement();
    if (fullScreen_)
        confineCursor();
    attachModules();
    platform::win32::InstallWindowLayerServices();
    KInput::initialize(this);
    if (fullScreen_)
        confineCursor();
    setCurrentKWindow(this);
    // Requirements are checked last, once the modules can serve the render-target probe; failing
    // them tears down the whole window.
    if (!meetsRequirements())
        return failCreation(nullptr);
    d3dLog<Api>("game window successfully created, actual size is %dx%d", areaWidth_, areaHeight_);
    // Timing starts fresh, pending messages are handled, and a scene is opened so drawing can
    // start before the first flip.
    resetFrameTiming();
    processMessages();
    beginScene();
    return true;
}

// Each step checks its own handle, so on a partly built window or none only the fields are reset.
template <class Api>
void KWindowD3DCommon<Api>::cleanUp()
{
    using namespace kd3dwindow;
    releaseCursorConfinement();
    DeleteSharedTextBatch();
    if (window_)
        KInput::shutdown();
    // Batch buffers and device targets are released and the modules detached before the device
    // itself goes.
    if (device_) {
        endScene();
        KBatchD3DCommon<Api>::releaseBatchBuffers();
        KGraphicD3DCommon<Api>::releaseDeviceTargets(true);
        KGraphicD3DCommon<Api>::detachDevice(this);
        KBatchD3DCommon<Api>::detachBatchDevice(this);
        device_->Release();
        device_ = nullptr;
    }
    // The interface is released before FreeLibrary unloads the code it lives in.
    if (direct3D_) {
        direct3D_->Release();
        direct3D_ = nullptr;
    }
    if (library_) {
        FreeLibrary(library_);
        library_ = nullptr;
    }
    if (accelerators_) {
        DestroyAcceleratorTable(accelerators_);
        accelerators_ = nullptr;
    }
    if (window_) {
        // The window's user-data pointer is cleared before DestroyWindow.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
        window_ = nullptr;
        d3dLog<Api>("cleaned up");
    }
    unregisterWindowClass();
    // Zeroing presentation_ also clears EnableAutoDepthStencil, so the next fillPresentation
    // chooses a depth format again.
    presentation_ = typename Api::PresentParameters{};
    depthChoice_ = DepthState{};
    deviceLost_ = inScene_ = false;
    fullScreen_ = false;
    if (getCurrentKWindow() == this)
        setCurrentKWindow(nullptr);
}

template <class Api>
void KWindowD3DCommon<Api>::placeFullScreen()
{
    using namespace kd3dwindow;
    // The popup goes topmost at the origin with the display size; SWP_FRAMECHANGED makes the style
    // set just before take effect.
    SetWindowPos(window_, HWND_TOPMOST, 0, 0, displayWidth_, displayHeight_, SWP_SHOWWINDOW | SWP_FRAMECHANGED);
}

template <class Api>
void KWindowD3DCommon<Api>::placeWindowed()
{
    using namespace kd3dwindow;
    // Direct3D 8 adds WS_VISIBLE to the style, and its frame is measured with no extended style.
    const DWORD style = windowedStyle() | (Api::kDirect3D8 ? WS_VISIBLE : 0);
    // The outer rectangle is grown from a client area of game size; for example, an 800x600 client
    // whose frame measures 816x639 is placed at (552, 220) on a 1920x1080 desktop.
    RECT outer{0, 0, gameWidth_, gameHeight_};
    AdjustWindowRectEx(&outer, style, 0, Api::kDirect3D8 ? 0 : WS_EX_APPWINDOW | WS_EX_WINDOWEDGE);
    const int outerWidth = outer.right - outer.left;
    const int outerHeight = outer.bottom - outer.top;
    SetWindowPos(window_, HWND_NOTOPMOST, (getDesktopWidth() - outerWidth) / 2, (getDesktopHeight() - outerHeight) / 2,
                 outerWidth, outerHeight, SWP_SHOWWINDOW | SWP_FRAMECHANGED);
    SetForegroundWindow(window_);
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
    SetFocus(window_);
}

// Reset on the toggle path; its result tells toggleFullScreen whether the device can be restored
// now.
template <class Api>
bool KWindowD3DCommon<Api>::resetForToggle()
{
    using namespace kd3dwindow;
    bool reported = false;
    // Polls while the device reports any failure except "not reset", handling messages between
    // polls and logging only the first wait.
    for (HRESULT state = device_->TestCooperativeLevel(); FAILED(state) && state != D3DERR_DEVICENOTRESET;
         state = device_->TestCooperativeLevel()) {
        if (!reported)
            d3dLog<Api>("waiting for device in toggleFullScreen, TestCooperativeLevel returned 0x%X",
                 static_cast<unsigned>(state));
        reported = true;
        processMessages();
        platform::CurrentClock().sleep(kDeviceWaitSleepMs);
    }
    // depth_ follows the back-buffer format fillPresentation has just chosen for the new mode.
    depth_ = d3dColourDepth(presentation_.BackBufferFormat);
    d3dLog<Api>("toggling display mode to %s, depth %d", fullScreen_ ? "fullscreen" : "windowed", depth_);
    reported = false;
    // Direct3D 8 retries Reset for as long as it fails; Direct3D 9 stops at attempt
    // kToggleResetAttempts.
    for (int attempt = 1;; ++attempt) {
        const HRESULT result = device_->Reset(&presentation_);
        if (SUCCEEDED(result))
            return true;
        if (!Api::kDirect3D8 && attempt == kToggleResetAttempts) {
            // The device stays lost and the next flip tries the reset again.
            d3dLog<Api>("Reset returned 0x%X for toggleFullScreen, ERROR", static_cast<unsigned>(result));
            return false;
        }
        if (!reported)
            d3dLog<Api>("waiting for device in toggleFullScreen, Reset returned 0x%X", static_cast<unsigned>(result));
        reported = true;
        processMessages();
        platform::CurrentClock().sleep(Api::kDirect3D8 ? kDeviceWaitSleepMs : kToggleResetSleepMs);
    }
}

template <class Api>
bool KWindowD3DCommon<Api>::toggleFullScreen(bool fullScreen)
{
    using namespace kd3dwindow;
    // Asking for the current mode returns true at once, with no reset.
    if (fullScreen == fullScreen_)
        return true;
    // Without a window or device there is nothing to toggle.
    if (!window_ || !device_)
        return false;
    const DWORD style = fullScreen ? WS_POPUP : windowedStyle() | (Api::kDirect3D8 ? WS_VISIBLE : 0);
    // The pointer position is read before the reset and put back afterwards.
    const int pointerX = KInput::getMouseX();
    const int pointerY = KInput::getMouseY();
    releaseCursorConfinement();
    fullScreen_ = fullScreen;
    if (fullScreen_) {
        applyAspectRule();
        DEVMODEW current;
        if (EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &current))
            refreshRate_ = static_cast<int>(current.dmDisplayFrequency);
    } else {
        // Windowed mode drops the letterbox: scale 1 and a game area covering the whole game-sized
        // back buffer.
        scale_ = 1.0f;
        corrected_ = false;
        areaX_ = areaY_ = 0;
        areaWidth_ = displayWidth_ = gameWidth_;
        areaHeight_ = displayHeight_ = gameHeight_;
    }
    // fillPresentation runs after the mode fields change, so the back buffer takes the new size
    // and format.
    fillPresentation();
    // deviceLost_ stays set during the reset so that setClipRect and flipBackBuffer's tail leave
    // the device alone.
    deviceLost_ = true;
    releaseForReset();
    SetWindowLongPtrW(window_, GWL_STYLE, static_cast<LONG_PTR>(style));
    // The window is placed whatever the reset's result; if it failed, deviceLost_ stays set and no
    // scene is opened here.
    const bool reset = resetForToggle();
    if (fullScreen_) {
        d3dLog<Api>("toggled to fullscreen mode, %dx%d", displayWidth_, displayHeight_);
        placeFullScreen();
    } else {
        placeWindowed();
    }
    // The back buffer is the drawing surface again, so any open render target no longer is.
    setDrawingSurface(gameWidth_, gameHeight_, gameWidth_, gameHeight_, false);
    if (reset) {
        deviceLost_ = false;
        restoreAfterReset(false);
    }
    setCurrentKWindow(this);
    KInput::initialize(this);
    // The mouse scale is game height over area height; for example, a 600-row game shown in 1200
    // rows maps by 0.5.
    if (!fullScreen_ || !corrected_)
        KInput::setMouseTransform(areaX_, areaY_, static_cast<float>(gameHeight_) / static_cast<float>(areaHeight_));
    KInput::setMousePosition(pointerX, pointerY);
    // pointerOverFrame_ is cleared, hiding the system cursor again when input has it hidden.
    if (pointerOverFrame_) {
        if (KInput::isCursorHidden())
            hideSystemCursor();
        pointerOverFrame_ = false;
    }
    resetFrameTiming();
    processMessages();
    if (reset)
        beginScene();
    // The reset cleared the alpha test, so an alpha test that setAlphaTest left enabled is set
    // again.
    if (alphaCompare_ && alphaTestEnabled_) {
        device_->SetRenderState(D3DRS_ALPHATESTENABLE, 1);
        device_->SetRenderState(D3DRS_ALPHAREF, alphaReference_);
        device_->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
    }
    return true;
}

// Also called by render targets; renderingToTarget_ changes what clearSurface clears and how
// setClipRect maps its rectangle.
template <class Api>
void KWindowD3DCommon<Api>::setDrawingSurface(int drawingWidth, int drawingHeight, int surfaceWidth,
                                              int surfaceHeight, bool renderingToTarget)
{
    drawingWidth_ = drawingWidth;
    drawingHeight_ = drawingHeight;
    surfaceWidth_ = surfaceWidth;
    surfaceHeight_ = surfaceHeight;
    renderingToTarget_ = renderingToTarget;
}

template <class Api>
bool KWindowD3DCommon<Api>::hasHardwareAcceleration()
{
    // Both back ends report hardware acceleration unconditionally.
    return true;
}

template <class Api>
void KWindowD3DCommon<Api>::restore()
{
    // Direct3D 9 restores a minimised window; Direct3D 8 shows it normally.
    if (window_)
        kd3dwindow::ShowWindow(window_, Api::kDirect3D8 ? kd3dwindow::SW_SHOWNORMAL : kd3dwindow::SW_RESTORE);
}

template <class Api>
int KWindowD3DCommon<Api>::getVideoMemoryKB()
{
    // The texture memory read at creation, in kilobytes rounded up, so 1025 bytes gives 2.
    return static_cast<int>((static_cast<uint64_t>(textureMemory_) + 1023) / 1024);
}

template <class Api>
int KWindowD3DCommon<Api>::getDeviceVideoMemoryKB()
{
    if (!device_)
        return 0;
    // Asks the device again on every call; 0 when no device exists.
    return static_cast<int>((static_cast<uint64_t>(device_->GetAvailableTextureMem()) + 1023) / 1024);
}

template <class Api>
bool KWindowD3DCommon<Api>::getMaxTextureSize(int& width, int& height)
{
    // Both are 0 until a device has been created or when its caps were unreadable; the result is
    // always true.
    width = maxTextureWidth_;
    height = maxTextureHeight_;
    return true;
}

template <class Api>
void KWindowD3DCommon<Api>::setMaxFrameRate(int rate)
{
    // Only a change of sign needs a device reset, for example 0 to -1; 60 to 30 only changes the
    // limiter in flipBackBuffer.
    const bool syncChanges = (rate < 0) != (maxFrameRate_ < 0);
    maxFrameRate_ = rate;
    if (!syncChanges || !device_)
        return;
    // Same sequence as a toggle, with fillPresentation passing the new rate to the Api.
    fillPresentation();
    deviceLost_ = true;
    releaseForReset();
    if (HRESULT result = device_->Reset(&presentation_); FAILED(result))
        d3dLog<Api>("Reset returned 0x%X for setMaxFrameRate, ERROR", static_cast<unsigned>(result));
    restoreAfterReset(false);
    deviceLost_ = false;
    setCurrentKWindow(this);
    beginScene();
}

template <class Api>
int KWindowD3DCommon<Api>::limiterRate()
{
    // A window presents without waiting for the vertical blank under Direct3D 8; the limiter then
    // holds it to the desktop's rate.
    if (Api::kDirect3D8 && !fullScreen_ && maxFrameRate_ == 0)
        return desktopRefreshRate_;
    return maxFrameRate_;
}

template <class Api>
void KWindowD3DCommon<Api>::setClearColor(float r, float g, float b, float a)
{
    // The packed colour is what setWorldView clears to when asked.
    clearColour_ = kd3dwindow::packColour(r, g, b, a);
}

// Sets the projection and view for the current view_, either over the whole drawing surface or
// over the clip rectangle.
template <class Api>
void KWindowD3DCommon<Api>::applyView()
{
    using namespace kd3dwindow;
    // Integer halves: an odd game width of 801 gives 400.
    const float halfGameWidth = static_cast<float>(gameWidth_ / 2);
    const float halfGameHeight = static_cast<float>(gameHeight_ / 2);
    KMatrix4 projection;
    KMatrix4 shifted;
    // With a clip the projection spans the clip size, and the view moves the clip's corner to the
    // viewport's centre.
    if (clipActive_) {
        const float width = clip_[2] - clip_[0];
        const float height = clip_[3] - clip_[1];
        buildOrthoMatrix(projection, width, height, 0.0f, 1.0f);
        // Example: game 800x600 and clip (100,50)-(300,250) translate by (-100, 50) and then by
        // (300, -200), (200, -150) in all.
        shifted = product({view_, translation(-clip_[0], clip_[1], 0.0f),
                           translation(halfGameWidth - width / 2.0f, height / 2.0f - halfGameHeight, 0.0f)});
    } else {
        // Without a clip, the shift moves the game centre to the drawing surface's centre; for a
        // 256x256 target in an 800x600 game it is (272, -172), and 0 when the two sizes match.
        buildOrthoMatrix(projection, static_cast<float>(drawingWidth_), static_cast<float>(drawingHeight_), 0.0f, 1.0f);
        shifted = product({view_, translation(halfGameWidth - static_cast<float>(drawingWidth_ / 2),
                                              static_cast<float>(drawingHeight_ / 2) - halfGameHeight, 0.0f)});
    }
    const D3DMATRIX projectionMatrix = toD3D(projection);
    const D3DMATRIX viewMatrix = toD3D(shifted);
    device_->SetTransform(D3DTS_PROJECTION, &projectionMatrix);
    device_->SetTransform(D3DTS_VIEW, &viewMatrix);
}

// Builds view_ from an offset, an angle in degrees and a zoom, and resets the world transform to
// identity.
template <class Api>
void KWindowD3DCommon<Api>::setWorldView(float dx, float dy, float angle, float zoom, bool clear)
{
    using namespace kd3dwindow;
    if (!device_)
        return;
    // A clip is dropped first, which restores the full viewport.
    if (clipActive_)
        setClipRect(false, 0, 0, 0, 0, false);
    KMatrix4 rotation;
    KMatrix4 scaling;
    buildRotationZMatrixD3D9(rotation, angle * kPi / 180.0f);
    buildScalingMatrix(scaling, zoom, zoom, 1.0f);
    // The game centre is moved to the origin, then the rotation, the uniform zoom and the offset
    // (dx, dy) follow in that order.
    view_ = product({translation(-static_cast<float>(gameWidth_ / 2), static_cast<float>(gameHeight_ / 2), 0.0f),
                     rotation, scaling, translation(dx, dy, 0.0f)});
    applyView();
    // product with no factors is identity.
    const D3DMATRIX identity = toD3D(product({}));
    device_->SetTransform(D3DTS_WORLD, &identity);
    if (clear)
        clearSurface(clearColour_);
}

template <class Api>
void KWindowD3DCommon<Api>::resetWorldView()
{
    // Identity view with no clear; flipBackBuffer calls it before drawing the bars and dimming.
    setWorldView(0.0f, 0.0f, 0.0f, 1.0f, false);
}

// Takes the caller's matrix as the view, followed by the centring shift; the projection stays as
// it was.
template <class Api>
void KWindowD3DCommon<Api>::setWorldMatrix(const float matrix[16])
{
    if (!device_ || !matrix)
        return;
    KMatrix4 caller;
    std::copy(matrix, matrix + 16, caller.begin());
    view_ = kd3dwindow::product(
        {caller, kd3dwindow::translation(-static_cast<float>(gameWidth_ / 2), static_cast<float>(gameHeight_ / 2), 0.0f)});
    // With a clip, the shift uses the clip's centre; the example of applyView, clip
    // (100,50)-(300,250) in 800x600, gives the same (200, -150).
    const float halfGameWidth = static_cast<float>(gameWidth_ / 2);
    const float halfGameHeight = static_cast<float>(gameHeight_ / 2);
    KMatrix4 shifted;
    if (clipActive_)
        shifted = kd3dwindow::product({view_, kd3dwindow::translation(halfGameWidth - (clip_[0] + clip_[2]) / 2.0f,
                                                                      (clip_[1] + clip_[3]) / 2.0f - halfGameHeight, 0.0f)});
    else
        shifted = kd3dwindow::product(
            {view_, kd3dwindow::translation(halfGameWidth - static_cast<float>(drawingWidth_ / 2),
                                            static_cast<float>(drawingHeight_ / 2) - halfGameHeight, 0.0f)});
    const platform::d3d::D3DMATRIX viewMatrix = kd3dwindow::toD3D(shifted);
    device_->SetTransform(platform::d3d::D3DTS_VIEW, &viewMatrix);
}

// The last parameter is ignored; nothing happens without a device or while it is lost.
template <class Api>
void KWindowD3DCommon<Api>::setClipRect(bool enable, float x1, float y1, float x2, float y2, bool)
{
    if (!device_ || deviceLost_)
        return;
    // Disabling restores the full viewport, the target's own size inside a render target, and the
    // view without clip.
    if (!enable) {
        if (!clipActive_)
            return;
        // The viewport changes outside a scene, which is reopened only if one was open.
        const bool wasInScene = endScene();
        // Inside a render target the whole target is drawn again, not a rectangle of the game
        // area's size that may not fit it.
        if (renderingToTarget_)
            setViewport(0, 0, drawingWidth_, drawingHeight_);
        else
            setGameAreaViewport();
        if (wasInScene)
            beginScene();
        clipActive_ = false;
        applyView();
        return;
    }
    // Coordinates are in drawing units, clamped to the drawing surface and truncated to whole
    // pixels.
    const float width = static_cast<float>(drawingWidth_);
    const float height = static_cast<float>(drawingHeight_);
    const float left = std::clamp(x1, 0.0f, width);
    const float top = std::clamp(y1, 0.0f, height);
    const float right = std::clamp(x2, 0.0f, width);
    const float bottom = std::clamp(y2, 0.0f, height);
    int px1 = static_cast<int>(left);
    int py1 = static_cast<int>(top);
    int px2 = static_cast<int>(right);
    int py2 = static_cast<int>(bottom);
    // On the back buffer they are scaled into the game area; for example, drawing 800x600 shown at
    // x 240 with width 1440 and height 1080 maps (100, 50) to (420, 90).
    if (!renderingToTarget_) {
        px1 = areaX_ + areaWidth_ * px1 / drawingWidth_;
        px2 = areaX_ + areaWidth_ * px2 / drawingWidth_;
        py1 = areaY_ + areaHeight_ * py1 / drawingHeight_;
        py2 = areaY_ + areaHeight_ * py2 / drawingHeight_;
    }
    const bool wasInScene = endScene();
    setViewport(px1, py1, px2 - px1, py2 - py1);
    if (wasInScene)
        beginScene();
    // The clamped float rectangle is kept for applyView and setWorldMatrix.
    clip_[0] = left;
    clip_[1] = top;
    clip_[2] = right;
    clip_[3] = bottom;
    clipActive_ = true;
    applyView();
}

template <class Api>
void KWindowD3DCommon<Api>::begin3D(bool clearDepth, bool depthWrite, int cullMode)
{
    using namespace platform::d3d;
    if (!device_)
        return;
    // Depth testing is always switched on; writing is the caller's choice.
    device_->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
    device_->SetRenderState(D3DRS_ZWRITEENABLE, depthWrite ? 1 : 0);
    // cullMode 1 culls clockwise, 2 counter-clockwise, and any other value nothing.
    device_->SetRenderState(D3DRS_CULLMODE, cullMode == 1 ? D3DCULL_CW : cullMode == 2 ? D3DCULL_CCW : D3DCULL_NONE);
    // The depth clear is skipped when no depth buffer was chosen.
    if (clearDepth && hasDepthBuffer())
        device_->Clear(0, nullptr, D3DCLEAR_ZBUFFER, 0, 1.0f, 0);
}

// Returns the device's HRESULT as an int; 0 for no device, no matrix or a kind other than 0, 1 or
// 2.
template <class Api>
int KWindowD3DCommon<Api>::setTransform(int kind, const float matrix[16])
{
    using namespace platform::d3d;
    if (!device_ || !matrix)
        return 0;
    KMatrix4 given;
    std::copy(matrix, matrix + 16, given.begin());
    // Kind 0 is the projection, 1 the view and 2 the world transform.
    switch (kind) {
    case 0: {
        // Half a pixel up and left, so that texel centres meet pixel centres.
        const D3DMATRIX projection = kd3dwindow::toD3D(kd3dwindow::product({kd3dwindow::translation(-0.5f, 0.5f, 0.0f), given}));
        return device_->SetTransform(D3DTS_PROJECTION, &projection);
    }
    case 1: {
        const D3DMATRIX view = kd3dwindow::toD3D(given);
        return device_->SetTransform(D3DTS_VIEW, &view);
    }
    case 2: {
        const D3DMATRIX world = kd3dwindow::toD3D(given);
        return device_->SetTransform(D3DTS_WORLD, &world);
    }
    default:
        return 0;
    }
}

template <class Api>
void KWindowD3DCommon<Api>::enableLighting(float r, float g, float b, float a)
{
    using namespace platform::d3d;
    if (!device_)
        return;
    // Lighting uses the packed ambient colour and a white material.
    device_->SetRenderState(D3DRS_LIGHTING, 1);
    device_->SetRenderState(D3DRS_AMBIENT, kd3dwindow::packColour(r, g, b, a));
    const D3DMATERIAL material = kd3dwindow::defaultMaterial(D3DCOLORVALUE{1.0f, 1.0f, 1.0f, 1.0f});
    device_->SetMaterial(&material);
}

template <class Api>
void KWindowD3DCommon<Api>::setLight(int index, const KLight* light)
{
    using namespace platform::d3d;
    // Only light slots 0 to 7 are accepted; a null light switches the slot off.
    if (!device_ || index < 0 || index > 7)
        return;
    if (!light) {
        device_->LightEnable(static_cast<DWORD>(index), 0);
        return;
    }
    D3DLIGHT made;
    // Light type 1 is directional; every other type becomes a point light.
    made.Type = light->type == 1 ? D3DLIGHT_DIRECTIONAL : D3DLIGHT_POINT;
    made.Diffuse = D3DCOLORVALUE{light->diffuse[0], light->diffuse[1], light->diffuse[2], light->diffuse[3]};
    made.Specular = D3DCOLORVALUE{1.0f, 1.0f, 1.0f, 1.0f};
    made.Ambient = D3DCOLORVALUE{0.0f, 0.0f, 0.0f, 0.0f};
    made.Position = D3DVECTOR{light->position[0], light->position[1], light->position[2]};
    // The device receives the negated direction of the KLight.
    made.Direction = D3DVECTOR{-light->direction[0], -light->direction[1], -light->direction[2]};
    // A range of sqrt(FLT_MAX) sets no practical distance limit; only the attenuation terms weaken
    // the light.
    made.Range = std::sqrt(FLT_MAX);
    made.Falloff = 1.0f;
    made.Attenuation0 = light->attenuation[0];
    made.Attenuation1 = light->attenuation[1];
    made.Attenuation2 = light->attenuation[2];
    device_->SetLight(static_cast<DWORD>(index), &made);
    device_->LightEnable(static_cast<DWORD>(index), 1);
    device_->SetRenderState(D3DRS_LIGHTING, 1);
}

template <class Api>
void KWindowD3DCommon<Api>::setMaterial(float r, float g, float b, float a)
{
    if (!device_)
        return;
    // Only the diffuse colour comes from the caller.
    const platform::d3d::D3DMATERIAL material = kd3dwindow::defaultMaterial(platform::d3d::D3DCOLORVALUE{r, g, b, a});
    device_->SetMaterial(&material);
}

template <class Api>
void KWindowD3DCommon<Api>::end3D()
{
    using namespace platform::d3d;
    if (!device_)
        return;
    // Puts back the two-dimensional state of applyDefaultRenderState and a white material.
    device_->SetRenderState(D3DRS_ZENABLE, D3DZB_FALSE);
    device_->SetRenderState(D3DRS_ZWRITEENABLE, 0);
    device_->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    device_->SetRenderState(D3DRS_LIGHTING, 0);
    device_->SetRenderState(D3DRS_AMBIENT, 0);
    const D3DMATERIAL material = kd3dwindow::defaultMaterial(D3DCOLORVALUE{1.0f, 1.0f, 1.0f, 1.0f});
    device_->SetMaterial(&material);
}

template <class Api>
void KWindowD3DCommon<Api>::drawBars()
{
    // Every strip and bar is drawn opaque black.
    const auto black = [](float x1, float y1, float x2, float y2) {
        KGraphicD3DCommon<Api>::fillScreenRect(x1, y1, x2, y2, 0, 0, 0, 1);
    };
    fillEdgeStrips(black);
    // Bars exist only in corrected full screen, in the display area outside the game area.
    if (hasBars()) {
        // The bars lie outside the game area: drawn in display pixels over the whole display.
        setViewport(0, 0, displayWidth_, displayHeight_);
        // The projection spans the display, and the view moves the display's centre to the origin
        // so bar coordinates are display pixels.
        KMatrix4 projection;
        buildOrthoMatrix(projection, static_cast<float>(displayWidth_), static_cast<float>(displayHeight_), 0.0f, 1.0f);
        const platform::d3d::D3DMATRIX projectionMatrix = kd3dwindow::toD3D(projection);
        const platform::d3d::D3DMATRIX viewMatrix = kd3dwindow::toD3D(kd3dwindow::translation(
            -static_cast<float>(displayWidth_) / 2.0f, static_cast<float>(displayHeight_) / 2.0f, 0.0f));
        device_->SetTransform(platform::d3d::D3DTS_PROJECTION, &projectionMatrix);
        device_->SetTransform(platform::d3d::D3DTS_VIEW, &viewMatrix);
        fillBars(black);
        setGameAreaViewport();
    }
    // Puts the game view back after the display-sized projection.
    resetWorldView();
}

template <class Api>
bool KWindowD3DCommon<Api>::presentFrame()
{
    using namespace platform::d3d;
    // The scene closes before Present, and the modules do their end-of-frame work.
    endScene();
    KGraphicD3DCommon<Api>::endFrameTargets();
    KBatchD3DCommon<Api>::startBatchFrame();
    // A failing cooperative level marks the device lost before deciding what to do.
    const HRESULT state = device_->TestCooperativeLevel();
    if (FAILED(state)) {
        deviceLost_ = true;
        // Direct3D 9 sleeps 10 ms per lost frame; Direct3D 8 only sets the flag here.
        if (state == D3DERR_DEVICELOST && !Api::kDirect3D8) {
            logMessage("=========%s: device lost, sleep 10==========", Api::kPrefix);
            platform::CurrentClock().sleep(kd3dwindow::kLostFrameSleepMs);
            // The count returns to 0 only here or on a reset, so it counts lost frames since then.
            if (++lostFrames_ == kd3dwindow::kLostFramesBeforeMinimising) {
                lostFrames_ = 0;
                minimize();
            }
        } else if (state == D3DERR_DEVICENOTRESET) {
            // The device can be reset: resources go, Reset runs, and the state comes back with an
            // opaque clear.
            lostFrames_ = 0;
            d3dLog<Api>("device lost, resetting");
            KGraphicD3DCommon<Api>::releaseDeviceTargets(false);
            KBatchD3DCommon<Api>::releaseBatchBuffers();
            if (HRESULT result = device_->Reset(&presentation_); FAILED(result))
                d3dLog<Api>("Reset returned 0x%X for flipBackBuffer, ERROR", static_cast<unsigned>(result));
            deviceLost_ = false;
            restoreAfterReset(true);
        }
    }
    // A device still lost skips Present, and the caller sees false.
    if (deviceLost_)
        return false;
    const HRESULT presented = device_->Present(nullptr, nullptr, nullptr, nullptr);
    if constexpr (Api::kDirect3D8) {
        // Locking the back buffer makes the driver finish the frame before the next one starts.
        Surface* back = nullptr;
        // Direct3D 8 locks and unlocks the back buffer in full screen, its 32x32 corner or,
        // failing that, the whole surface.
        if (SUCCEEDED(presented) && fullScreen_ && SUCCEEDED(Api::getBackBuffer(device_, &back)) && back) {
            D3DLOCKED_RECT locked;
            const RECT corner{0, 0, 32, 32};
            const DWORD flags = D3DLOCK_READONLY | D3DLOCK_NO_DIRTY_UPDATE;
            if (SUCCEEDED(back->LockRect(&locked, &corner, flags)) || SUCCEEDED(back->LockRect(&locked, nullptr, flags)))
                back->UnlockRect();
            back->Release();
        }
    } else if (maxFrameRate_ >= 0 && fullScreen_) {
        // Direct3D 9 drains the graphics processor in full screen unless the frame rate is
        // negative.
        Api::drainGraphicsProcessor(device_);
    }
    return true;
}

// Under Direct3D 8, gives up an exclusive full screen that has lost the foreground: the device is
// reset, flashing stops and the window is minimised.
template <class Api>
void KWindowD3DCommon<Api>::loseFullScreenFocus()
{
    using namespace kd3dwindow;
    if (!fullScreen_ || !window_ || !IsWindow(window_) || GetForegroundWindow() == window_)
        return;
    // The flag is set even while quitting, but then nothing is reset.
    deviceLost_ = true;
    if (quitting_)
        return;
    releaseForReset();
    // The result is ignored; deviceLost_ stays set.
    device_->Reset(&presentation_);
    // FlashWindowEx is looked up at run time, and the library is freed straight after use.
    if (HINSTANCE user = LoadLibraryA("user32.dll")) {
        if (auto flash = reinterpret_cast<FlashWindowExFunction>(GetProcAddress(user, "FlashWindowEx"))) {
            FLASHWINFO info;
            info.hwnd = window_;
            info.dwFlags = FLASHW_STOP;
            flash(&info);
        }
        FreeLibrary(user);
    }
    minimize();
}

// Finishes a frame in order: close the clip, cursor, bars, dimming, present, messages, waits,
// frame limiting, next scene.
template <class Api>
void KWindowD3DCommon<Api>::flipBackBuffer(bool waitWhileInactive)
{
    using namespace platform::d3d;
    if (!window_ || !device_)
        return;
    // A clip must end before the full-screen overlays, which need the whole game area.
    if (clipActive_)
        setClipRect(false, 0, 0, 0, 0, false);
    // The software cursor is drawn only while the window is in front and the pointer is not over
    // the frame.
    if (softwareCursor_ && !pointerOverFrame_ && isForeground())
        KInput::drawCursor();
    resetWorldView();
    if (corrected_)
        drawBars();
    // Brightness below 1 lays black over the whole game area, one unit past each edge, with alpha
    // 1 minus brightness; 0.75 gives 0.25.
    if (brightness_ < 1.0f)
        KGraphicD3DCommon<Api>::fillScreenRect(-1.0f, -1.0f, static_cast<float>(gameWidth_ + 1),
                                               static_cast<float>(gameHeight_ + 1), 0, 0, 0, 1.0f - brightness_);
    presentFrame();
    processMessages();
    // Direct3D 8 checks for lost focus after messages are handled.
    if constexpr (Api::kDirect3D8)
        loseFullScreenFocus();
    if (waitWhileInactive)
        this->waitWhileInactive();
    // While lost, the frame ends without limiting or a new scene, so no scene is open until a
    // later flip succeeds.
    if (deviceLost_ || device_->TestCooperativeLevel() != D3D_OK)
        return;
    // Full screen confines the cursor again and, if it was confined, puts the pointer back where
    // input had it.
    if (fullScreen_) {
        const int pointerX = KInput::getMouseX();
        const int pointerY = KInput::getMouseY();
        if (confineCursor())
            KInput::setMousePosition(pointerX, pointerY);
    }
    const uint32_t now = platform::CurrentClock().milliseconds();
    // Stored-pointer mode repeats the last pointer event with the time since the last frame.
    if (storedPointerMode_ && eventCallback_)
        repeatPointerEvent(frameTimer_.millisecondsSinceLastFrame(now), eventCallback_);
    // The limiter rate is refreshed each frame because mode and maxFrameRate_ can change between
    // frames.
    frameTimer_.setMaxFrameRate(limiterRate());
    frameTimer_.endFrame(now);
    setGameAreaViewport();
    // A failed BeginScene leaves inScene_ false.
    if (FAILED(device_->BeginScene()))
        return;
    inScene_ = true;
    // A return to full screen asked for elsewhere runs here, after the new scene is open.
    if (fullScreenReturnPending_) {
        toggleFullScreen(true);
        fullScreenReturnPending_ = false;
    }
}

// Reads the game area of the back buffer into image and resizes it; false on any failing device
// call, unreadable format or failed allocation.
template <class Api>
bool KWindowD3DCommon<Api>::getBackBufferAsImage(int width, int height, KImage& image)
{
    using namespace platform::d3d;
    if (!device_)
        return false;
    Surface* back = nullptr;
    // The back buffer's reference is released on every later exit.
    if (HRESULT result = Api::getBackBuffer(device_, &back); FAILED(result) || !back) {
        d3dLog<Api>("GetBackBuffer returned 0x%X for getBackBufferAsImage, ERROR", static_cast<unsigned>(result));
        return false;
    }
    D3DSURFACE_DESC description;
    if (HRESULT result = back->GetDesc(&description); FAILED(result)) {
        d3dLog<Api>("GetDesc returned 0x%X for getBackBufferAsImage, ERROR", static_cast<unsigned>(result));
        back->Release();
        return false;
    }
    // Direct3D 9 reads a system-memory copy; Direct3D 8's back buffer is lockable itself.
    typename Api::Texture* copy = nullptr;
    // Under Direct3D 8 the back buffer itself is locked.
    Surface* readable = back;
    if constexpr (!Api::kDirect3D8) {
        if (HRESULT result = Api::createTexture(device_, description.Width, description.Height, 1, 0,
                                                description.Format, D3DPOOL_SYSTEMMEM, &copy);
            FAILED(result)) {
            d3dLog<Api>("CreateTexture returned 0x%X for getBackBufferAsImage, ERROR", static_cast<unsigned>(result));
            back->Release();
            return false;
        }
        // readable becomes the copy's top level, which releaseAll releases separately from the
        // texture.
        copy->GetSurfaceLevel(0, &readable);
        if (HRESULT result = Api::copyToSystemMemory(device_, back, readable); FAILED(result)) {
            d3dLog<Api>("GetRenderTargetData returned 0x%X for getBackBufferAsImage, ERROR", static_cast<unsigned>(result));
            readable->Release();
            copy->Release();
            back->Release();
            return false;
        }
    }
    // Releases, once each, whatever of the level surface, the copy texture and the back buffer is
    // held.
    const auto releaseAll = [&] {
        if (readable != back)
            readable->Release();
        if (copy)
            copy->Release();
        back->Release();
    };
    // The whole surface is locked read-only, so dirty regions are not updated.
    D3DLOCKED_RECT locked;
    if (HRESULT result = readable->LockRect(&locked, nullptr, D3DLOCK_READONLY | D3DLOCK_NO_DIRTY_UPDATE);
        FAILED(result)) {
        d3dLog<Api>("LockRect returned 0x%X for getBackBufferAsImage, ERROR", static_cast<unsigned>(result));
        releaseAll();
        return false;
    }
    // The format is checked after locking, so this exit unlocks too.
    const int texelBytes = kd3dwindow::capturedBytes(description.Format);
    if (texelBytes == 0) {
        d3dLog<Api>("unsupported backbuffer format 0x%X in getBackBufferAsImage, ERROR",
             static_cast<unsigned>(description.Format));
        readable->UnlockRect();
        releaseAll();
        return false;
    }
    uint32_t* pixels = KImage::allocatePixels(areaWidth_, areaHeight_);
    if (pixels) {
        for (int row = 0; row < areaHeight_; ++row) {
            // Each row starts areaY_ rows down and areaX_ texels in; with area x 240 at 4 bytes,
            // row 0 starts 960 bytes in.
            const uint8_t* source = static_cast<const uint8_t*>(locked.pBits) +
                                    static_cast<size_t>(row + areaY_) * locked.Pitch +
                                    static_cast<size_t>(areaX_) * texelBytes;
            uint32_t* target = pixels + static_cast<size_t>(row) * areaWidth_;
            for (int column = 0; column < areaWidth_; ++column, source += texelBytes)
                target[column] = kd3dwindow::capturedPixel(description.Format, source);
        }
    }
    readable->UnlockRect();
    releaseAll();
    if (!pixels)
        return false;
    // The pixel block is handed to image at game-area size, then resized to the size asked for.
    image.setPixels(areaWidth_, areaHeight_, false, pixels);
    image.resize(width, height);
    return true;
}

template <class Api>
bool KWindowD3DCommon<Api>::saveBackBuffer(const char16_t* path, int imageType, int width, int height)
{
    // The wide path is converted; a null path stays null.
    return saveBackBuffer(path ? platform::PathFromWide(path).c_str() : nullptr, imageType, width, height);
}

template <class Api>
bool KWindowD3DCommon<Api>::saveBackBuffer(const char* path, int imageType, int width, int height)
{
    KImage image;
    // A width or height of 0 means the game size.
    if (!getBackBufferAsImage(width == 0 ? gameWidth_ : width, height == 0 ? gameHeight_ : height, image))
        return false;
    unsigned char* encoded = nullptr;
    size_t size = 0;
    // The encoder allocates encoded, which is freed with std::free on the success path.
    if (!KImage::encode(imageType, &encoded, &size, image)) {
        d3dLog<Api>("failed to encode image in format %d for saveBackBuffer", imageType);
        return false;
    }
    // A null path or a file that cannot be opened writes nothing, and the result is still true.
    if (FILE* file = path ? platform::OpenFile(path, "wb") : nullptr) {
        std::fwrite(encoded, 1, size, file);
        std::fclose(file);
    }
    std::free(encoded);
    return true;
}

template <class Api>
void KWindowD3DCommon<Api>::setPixelShader(KPixelShader* shader)
{
    // The shader pointer is stored whatever it holds.
    pixelShader_ = shader;
    // No shader object of this program carries a device shader, so only "none" reaches the device.
    if (!shader && device_)
        Api::setNoPixelShader(device_);
}

template <class Api>
void KWindowD3DCommon<Api>::setPixelShaderParameter(int index, const float values[4])
{
    // Direct3D 8 ignores parameters; Direct3D 9 sets one four-float constant register at index.
    if constexpr (!Api::kDirect3D8) {
        if (device_ && values && index >= 0)
            device_->SetPixelShaderConstantF(static_cast<UINT>(index), values, 1);
    }
}

template <class Api>
void KWindowD3DCommon<Api>::setAlphaTest(bool enable, uint8_t reference)
{
    using namespace platform::d3d;
    // Without a GREATEREQUAL compare in the caps, nothing is stored or set.
    if (!alphaCompare_ || !device_)
        return;
    // The stored values let toggleFullScreen set the alpha test again after a reset.
    alphaTestEnabled_ = enable;
    alphaReference_ = reference;
    // Pixels pass when their alpha is at least the reference; reference 128 drops alpha 127 and
    // keeps 128.
    device_->SetRenderState(D3DRS_ALPHATESTENABLE, enable ? 1 : 0);
    if (enable) {
        device_->SetRenderState(D3DRS_ALPHAREF, reference);
        device_->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
    }
}

