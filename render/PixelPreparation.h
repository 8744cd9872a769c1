#pragma once
// The pixel work done while a picture's textures are filled and read back: the colour key, the
// colour given to fully transparent pixels so that filtered edges do not darken, alpha taken from a
// mask, and the packing into the texel formats of the devices. Pure memory work, shared by the
// back ends.

#include "render/KGraphic.h"

#include <cstddef>
#include <cstdint>

// Texel layouts a texture can have. Rgba32 is the pictures' own order (bytes red, green, blue,
// alpha), which the OpenGL back end hands to its device; the others are the Direct3D formats.
enum class KTexelFormat {
    Rgba32,
    A8R8G8B8,
    X8R8G8B8,
    R8G8B8,
    R5G6B5,
    X1R5G5B5,
    A1R5G5B5,
    A4R4G4B4,
};

int texelBytes(KTexelFormat format);
// Whether the format keeps an alpha channel, so that the colour key and the edge search apply.
bool texelFormatHasAlpha(KTexelFormat format);
// The texel value of a picture pixel; R8G8B8 gives its three bytes blue, green, red as the low
// 24 bits of the value.
uint32_t packTexel(KTexelFormat format, uint32_t pixel);
// The picture pixel of a texel; false for A4R4G4B4, which is never read back.
bool unpackTexel(KTexelFormat format, uint32_t texel, uint32_t& pixel);

// The picture pixels a texture is filled from.
struct KPixelSource {
    const uint32_t* pixels = nullptr; // width x height, rows top to bottom
    int width = 0;
    int height = 0;
    // Optional, the same size: its green byte is the alpha of the colour pixel at the same place.
    const uint32_t* mask = nullptr;
    // The picture has alpha on the device: the key and the edge search apply.
    bool alpha = false;
    bool colorKeyOn = false;
    // Compared with the low 24 bits of a pixel (red in bits 0 to 7).
    uint32_t colorKey = 0;
};

// Where a copy writes: a texture level of width x height texels, pitch bytes per row.
struct KTexelTarget {
    uint8_t* texels = nullptr;
    int width = 0;
    int height = 0;
    size_t pitch = 0;
    KTexelFormat format = KTexelFormat::Rgba32;
};

bool matchesColorKey(const KPixelSource& source, uint32_t pixel);

// Copies the picture rectangle x1 <= x < x2, y1 <= y < y2 with its top-left at (tx, ty) of the
// target: unchanged (packed) without alpha, else with the key applied and every transparent pixel
// given the colour of an opaque neighbour. The rectangle is cut to the picture and the target.
// False, writing nothing, for a mask with a format that keeps no alpha.
bool copyPixelRect(
    const KPixelSource& source, int x1, int y1, int x2, int y2, const KTexelTarget& target, int tx, int ty);

// Reads the texel rectangle x1 <= x < x2, y1 <= y < y2 back into picture pixels, the rectangle's
// top-left going to out, rows outPitch pixels apart. False, leaving out as it was, for A4R4G4B4.
bool readTexelRect(const KTexelTarget& texture, int x1, int y1, int x2, int y2, uint32_t* out, size_t outPitch);

// Hands every pixel of a back-buffer copy (rows top to bottom) to the callback, which may change
// its colour; alpha stays.
void applyPixelCallback(uint32_t* pixels, int width, int height, KGraphicPixelCallback callback);
