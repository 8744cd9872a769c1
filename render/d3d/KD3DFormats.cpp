/*
 * Maps Direct3D pixel formats to list positions, names, depths and texel layouts. It also picks
 * back-buffer, depth-buffer and texture formats by walking fixed candidate orders through a
 * predicate the caller supplies. That predicate is the only contact with a device, so nothing here
 * queries the device itself. kD3DFormatList fixes the order that the name table in d3dFormatName
 * follows, so an entry added to one needs a matching entry at the same position in the other.
 */
#include "render/d3d/KD3DFormats.h"

#include "render/PixelPreparation.h"

#include <algorithm>

using namespace platform::d3d;

const std::array<D3DFORMAT, kD3DFormatCount> kD3DFormatList{D3DFMT_X1R5G5B5, D3DFMT_R5G6B5,   D3DFMT_A1R5G5B5,
                                                      D3DFMT_A4R4G4B4, D3DFMT_R8G8B8,   D3DFMT_X8R8G8B8,
                                                      D3DFMT_A8R8G8B8};

const char* d3dFormatName(D3DFORMAT format)
{
    // The names sit at the same positions as kD3DFormatList, and d3dFormatIndex supplies the
    // position, so reordering one array without the other mislabels formats in the log.
    static constexpr std::array<const char*, kD3DFormatCount> names{"X1R5G5B5", "R5G6B5",   "A1R5G5B5", "A4R4G4B4",
                                                                 "R8G8B8",   "X8R8G8B8", "A8R8G8B8"};
    const int index = d3dFormatIndex(format);
    return index < 0 ? "unknown" : names[static_cast<size_t>(index)];
}

int d3dFormatIndex(D3DFORMAT format)
{
    const auto found = std::find(kD3DFormatList.begin(), kD3DFormatList.end(), format);
    // This is a linear search over the seven entries, and the index is the distance from the
    // start: D3DFMT_R8G8B8 gives 4, and a format outside the list gives -1.
    return found == kD3DFormatList.end() ? -1 : static_cast<int>(found - kD3DFormatList.begin());
}

int d3dColourDepth(D3DFORMAT format)
{
    // Only these two formats give 32; every other format, whether in the list or not, gives 16.
    return format == D3DFMT_R8G8B8 || format == D3DFMT_X8R8G8B8 ? 32 : 16;
}

bool d3dFormatWithoutAlpha(D3DFORMAT format)
{
    return format == D3DFMT_R8G8B8 || format == D3DFMT_X8R8G8B8 || format == D3DFMT_R5G6B5 ||
        format == D3DFMT_X1R5G5B5;
}

namespace {

D3DFORMAT firstAccepted(std::initializer_list<D3DFORMAT> candidates, D3DFORMAT fallback, const D3DFormatTest& accepted)
{
    // Candidates are asked in order and the first one the predicate accepts wins; the fallback is
    // returned without asking the predicate about it.
    for (D3DFORMAT format : candidates)
        if (accepted(format))
            return format;
    return fallback;
}

} // namespace

D3DFORMAT chooseFullScreenFormat(int requestedDepth, const D3DFormatTest& usable)
{
    // Depths 24 and 32 both try X8R8G8B8, then R8G8B8, then R5G6B5; any other depth tries R5G6B5
    // only. For example, depth 32 on a device that refuses both 8-bit formats gets R5G6B5 if that
    // is usable, else X1R5G5B5.
    if (requestedDepth == 24 || requestedDepth == 32)
        return firstAccepted({D3DFMT_X8R8G8B8, D3DFMT_R8G8B8, D3DFMT_R5G6B5}, D3DFMT_X1R5G5B5, usable);
    return firstAccepted({D3DFMT_R5G6B5}, D3DFMT_X1R5G5B5, usable);
}

D3DDepthChoice chooseDepthFormat(const D3DFormatTest& fits)
{
    // Candidates are tried in this order, so D16 wins whenever it fits, even if deeper formats
    // also fit; bits counts only the depth part, so D24S8 reports 24.
    static constexpr std::array<D3DDepthChoice, 6> candidates{
        D3DDepthChoice{D3DFMT_D16, 16},   D3DDepthChoice{D3DFMT_D15S1, 15}, D3DDepthChoice{D3DFMT_D24X8, 24},
        D3DDepthChoice{D3DFMT_D32, 32},   D3DDepthChoice{D3DFMT_D24S8, 24}, D3DDepthChoice{D3DFMT_D24X4S4, 24}};
    for (const D3DDepthChoice& candidate : candidates)
        if (fits(candidate.format))
            return candidate;
    return {};
}

D3DFORMAT chooseTextureFormat(bool trueColour, bool alpha, bool oneBitAlpha, const D3DFormatTest& accepted)
{
    // True colour without alpha tries R8G8B8 before X8R8G8B8, the reverse of the full-screen
    // order.
    if (trueColour && !alpha)
        return firstAccepted({D3DFMT_R8G8B8, D3DFMT_X8R8G8B8, D3DFMT_R5G6B5}, D3DFMT_X1R5G5B5, accepted);
    if (!alpha)
        return firstAccepted({D3DFMT_R5G6B5}, D3DFMT_X1R5G5B5, accepted);
    // With alpha, the 16-bit choice is A1R5G5B5 only when one-bit alpha is preferred and accepted;
    // otherwise A4R4G4B4 is returned without being asked. For example, trueColour and oneBitAlpha
    // with A8R8G8B8 refused and A1R5G5B5 accepted gives A1R5G5B5.
    if (trueColour) {
        if (accepted(D3DFMT_A8R8G8B8))
            return D3DFMT_A8R8G8B8;
        return oneBitAlpha && accepted(D3DFMT_A1R5G5B5) ? D3DFMT_A1R5G5B5 : D3DFMT_A4R4G4B4;
    }
    return oneBitAlpha && accepted(D3DFMT_A1R5G5B5) ? D3DFMT_A1R5G5B5 : D3DFMT_A4R4G4B4;
}

bool d3dTexelFormat(D3DFORMAT format, KTexelFormat& out)
{
    // Each of the seven formats in kD3DFormatList has a layout; on false, out is left unwritten.
    switch (format) {
    case D3DFMT_A8R8G8B8:
        out = KTexelFormat::A8R8G8B8;
        return true;
    case D3DFMT_X8R8G8B8:
        out = KTexelFormat::X8R8G8B8;
        return true;
    case D3DFMT_R8G8B8:
        out = KTexelFormat::R8G8B8;
        return true;
    case D3DFMT_R5G6B5:
        out = KTexelFormat::R5G6B5;
        return true;
    case D3DFMT_X1R5G5B5:
        out = KTexelFormat::X1R5G5B5;
        return true;
    case D3DFMT_A1R5G5B5:
        out = KTexelFormat::A1R5G5B5;
        return true;
    case D3DFMT_A4R4G4B4:
        out = KTexelFormat::A4R4G4B4;
        return true;
    default:
        return false;
    }
}

int d3dMipLevels(int side)
{
    constexpr int kSmallestMipmapSide = 64;
    int levels = 1;
    // Each halving while the side is above 64 adds a level, using integer division: 256 goes to
    // 128 and then 64, giving 3 levels; 100 and 129 each give 2.
    for (; side > kSmallestMipmapSide; side /= 2)
        ++levels;
    return levels;
}

D3DCOLOR d3dColour(float r, float g, float b, float a)
{
    // Each channel is scaled by 255 and truncated through int, and the mask keeps the low 8 bits:
    // 0.5 gives 127, 1.0 gives 255, and 2.0 gives 510, whose low byte is 254.
    const auto channel = [](float value) { return static_cast<uint32_t>(static_cast<int>(value * 255.0f)) & 0xFF; };
    return D3DCOLOR_ARGB(channel(a), channel(r), channel(g), channel(b));
}
