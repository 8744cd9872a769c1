#pragma once
// The pixel formats of the Direct3D back ends and the choices made among them: the fixed list the
// device's format tables follow, the back-buffer format of a full screen, the depth-buffer format
// and the format of a picture's textures. Pure; the device is asked through the predicates given.

#include "platform/d3d/D3DTypes.h"

#include <array>
#include <functional>

using platform::d3d::D3DFORMAT;

// The order of the texture and render-target tables and of the format names in the log.
constexpr int kD3DFormatCount = 7;
extern const std::array<D3DFORMAT, kD3DFormatCount> kD3DFormatList;
// "X1R5G5B5" and so on; "unknown" for a format outside the list.
const char* d3dFormatName(D3DFORMAT format);
// Index in kD3DFormatList, -1 for a format outside it.
int d3dFormatIndex(D3DFORMAT format);
// 32 for R8G8B8 and X8R8G8B8, else 16.
int d3dColourDepth(D3DFORMAT format);
// Whether the format's texels are sampled with alpha 1 (R8G8B8, X8R8G8B8, R5G6B5, X1R5G5B5).
bool d3dFormatWithoutAlpha(D3DFORMAT format);

using D3DFormatTest = std::function<bool(D3DFORMAT)>;

// The back buffer of a full screen: X8R8G8B8 then R8G8B8 for a requested depth of 24 or 32, then
// R5G6B5; X1R5G5B5 when none is usable.
D3DFORMAT chooseFullScreenFormat(int requestedDepth, const D3DFormatTest& usable);

struct D3DDepthChoice {
    D3DFORMAT format = platform::d3d::D3DFMT_UNKNOWN;
    int bits = 0; // 0 when no candidate fits
};
// The first of D16, D15S1, D24X8, D32, D24S8, D24X4S4 that fits.
D3DDepthChoice chooseDepthFormat(const D3DFormatTest& fits);

// The texture format of a picture from the formats the device accepts (for textures or for render
// targets); the last candidate of each case is taken without asking.
D3DFORMAT chooseTextureFormat(bool trueColour, bool alpha, bool oneBitAlpha, const D3DFormatTest& accepted);

enum class KTexelFormat;
// The texel layout the shared pixel preparation uses for a format; false for a format outside the
// list of kD3DFormatList.
bool d3dTexelFormat(D3DFORMAT format, KTexelFormat& out);
// Mipmap levels of a square texture of that side: down to 64 texels, one level at 64 or less.
int d3dMipLevels(int side);
// A device colour: alpha << 24 | red << 16 | green << 8 | blue, each channel times 255 truncated
// toward zero, its low 8 bits.
platform::d3d::D3DCOLOR d3dColour(float r, float g, float b, float a);
