#pragma once
// What our Direct3D layers pretend the graphics adapter is, and the hooks through which tests make
// it misbehave: lose every device, refuse resets, run out of video memory. A normal run keeps the
// defaults, which describe a capable adapter that never loses its device by itself except when an
// exclusive full-screen window loses the foreground.

#include "platform/d3d/D3DTypes.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::d3d {

struct AdapterProfile {
    std::string description = "Zuvo OpenGL translation adapter";
    std::string driver = "zuvogl.drv";
    uint32_t vendorId = 0x5A56;
    uint32_t deviceId = 0x0001;
    uint32_t subSysId = 0;
    // Formats the adapter accepts for each use. Those not listed are refused.
    std::vector<D3DFORMAT> displayFormats{D3DFMT_X8R8G8B8, D3DFMT_R5G6B5, D3DFMT_X1R5G5B5};
    std::vector<D3DFORMAT> textureFormats{D3DFMT_X1R5G5B5, D3DFMT_R5G6B5,   D3DFMT_A1R5G5B5,
                                          D3DFMT_A4R4G4B4, D3DFMT_X8R8G8B8, D3DFMT_A8R8G8B8};
    std::vector<D3DFORMAT> renderTargetFormats{D3DFMT_X1R5G5B5, D3DFMT_R5G6B5,   D3DFMT_A1R5G5B5,
                                               D3DFMT_A4R4G4B4, D3DFMT_X8R8G8B8, D3DFMT_A8R8G8B8};
    std::vector<D3DFORMAT> depthFormats{D3DFMT_D16, D3DFMT_D24X8, D3DFMT_D24S8};
    int maxTextureWidth = 4096;
    int maxTextureHeight = 4096;
    bool squareTexturesOnly = false;
    bool alphaGreaterEqual = true;
    // Whether the capabilities report vertex processing in hardware, and whether creating a device
    // with it works.
    bool reportsHardwareVertexProcessing = true;
    bool hardwareDeviceCreation = true;
    // Memory for textures, render targets, depth buffers and vertex buffers together.
    uint64_t videoMemoryBytes = 512ull * 1024 * 1024;
    bool eventQueries = true;
};

// Whether the adapter lists the format among those of one use (one of the lists above).
inline bool IsListed(const std::vector<D3DFORMAT>& formats, D3DFORMAT format)
{
    return std::find(formats.begin(), formats.end(), format) != formats.end();
}

// Calls the layers received, for tests that check how often a back end did something.
struct DeviceCounters {
    int devicesCreated = 0;
    int resetsAttempted = 0;
    int resetsSucceeded = 0;
    int presents = 0;
    int backBufferLocks = 0;
    int queriesIssued = 0;
    // Draw calls that reached the rasterizer, and clears of the render target's colour.
    int draws = 0;
    int targetClears = 0;
};

class Simulation {
public:
    // The adapter that interfaces created from now on describe.
    static AdapterProfile& adapter();
    // Back to the defaults: the default adapter, no pending failures, counters at 0.
    static void restoreDefaults();

    // Every live device reports D3DERR_DEVICELOST and refuses to be reset.
    static void loseDevices();
    // Lost devices may be reset now: they report D3DERR_DEVICENOTRESET until a reset succeeds.
    static void allowReset();
    // The next count resets of any device fail (the device then still needs a reset).
    static void failResets(int count);
    static int pendingResetFailures();
    // For the devices: whether the reset being made is one of those asked to fail.
    static bool consumeResetFailure();

    static DeviceCounters& counters();
};

} // namespace platform::d3d
