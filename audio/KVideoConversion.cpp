/*
 * Converts a decoded picture's luma and chroma planes to packed 32-bit pixels: colour from four
 * integer tables built at compile time, or an alpha level from a float formula placed in the top
 * byte through an alpha table. Both converters walk the visible area with forEachPixel, which maps
 * each output pixel to its luma sample and to the chroma sample picked by the subsampling shifts,
 * and packs output rows at the area's width.
 */
#include "audio/KVideoConversion.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Table = std::array<int, 256>;

// Steps of the colour tables in units of 1/65536.
constexpr int kRedFromVStep = 113443;
constexpr int kGreenFromVStep = 45744;
constexpr int kGreenFromUStep = 22020;
constexpr int kBlueFromUStep = 113508;

// (i - 128) x step / 65536, rounded half up.
constexpr Table makeColourTable(int step)
{
    Table table{};
    for (int i = 0; i < 256; ++i)
        table[i] = (32768 + (i - 128) * step) >> 16;
    return table;
}

constexpr Table kRedFromV = makeColourTable(kRedFromVStep);
constexpr Table kGreenFromV = makeColourTable(kGreenFromVStep);
constexpr Table kGreenFromU = makeColourTable(kGreenFromUStep);
constexpr Table kBlueFromU = makeColourTable(kBlueFromUStep);

// A companion's alpha levels pass through unchanged: scale 1, offset 0.
constexpr double kAlphaScale = 1.0;
constexpr int kAlphaOffset = 0;

constexpr std::array<uint32_t, 256> makeAlphaTable()
{
    std::array<uint32_t, 256> table{};
    for (int i = 0; i < 256; ++i) {
        // With scale 1 and offset 0 the level equals i, so entry 200 is 200 << 24.
        int level = std::clamp(static_cast<int>((i - 128) * kAlphaScale + 128 + kAlphaOffset), 0, 255);
        table[i] = static_cast<uint32_t>(level) << 24;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kAlphaTable = makeAlphaTable();

uint32_t clampByte(int value)
{
    return static_cast<uint32_t>(std::clamp(value, 0, 255));
}

// Calls visit(luma, U, V, pixel) for every pixel of the visible area, rows one after the other.
template <class Visit>
void forEachPixel(const KVideoPlanes& planes, const KVideoPictureArea& area, uint32_t* pixels, Visit&& visit)
{
    for (int r = 0; r < area.height; ++r) {
        int lumaRow = area.offsetY + r;
        // With a shift of 1, luma rows 10 and 11 both read chroma row 5; columns pair up the same
        // way.
        int chromaRow = lumaRow >> planes.chromaShiftY;
        // Row offsets are widened to long before multiplying by the stride.
        const uint8_t* luma = planes.luma + static_cast<long>(lumaRow) * planes.lumaStride;
        const uint8_t* u = planes.blueDifference + static_cast<long>(chromaRow) * planes.chromaStride;
        const uint8_t* v = planes.redDifference + static_cast<long>(chromaRow) * planes.chromaStride;
        uint32_t* out = pixels + static_cast<long>(r) * area.width;
        for (int c = 0; c < area.width; ++c) {
            int lumaColumn = area.offsetX + c;
            int chromaColumn = lumaColumn >> planes.chromaShiftX;
            out[c] = visit(luma[lumaColumn], u[chromaColumn], v[chromaColumn]);
        }
    }
}

} // namespace

int KVideoColourTableEntry(KVideoColourTable table, int index)
{
    switch (table) {
    case KVideoColourTable::RedFromV:
        return kRedFromV[index];
    case KVideoColourTable::GreenFromV:
        return kGreenFromV[index];
    case KVideoColourTable::GreenFromU:
        return kGreenFromU[index];
    case KVideoColourTable::BlueFromU:
        return kBlueFromU[index];
    }
    // Reached only for a value outside the four enumerators; index itself must be 0..255.
    return 0;
}

uint32_t KVideoAlphaTableEntry(int level)
{
    return kAlphaTable[static_cast<size_t>(level)];
}

void KVideoConvertColour(const KVideoPlanes& planes, const KVideoPictureArea& area, uint32_t* pixels)
{
    forEachPixel(planes, area, pixels, [](int y, int u, int v) {
        uint32_t red = clampByte(y + kRedFromV[v]);
        // Neutral chroma (u = v = 128) reads 0 from every table, so y = 100 gives grey 100, 100,
        // 100 with alpha 0.
        uint32_t green = clampByte(y - kGreenFromU[u] - kGreenFromV[v]);
        uint32_t blue = clampByte(y + kBlueFromU[u]);
        return red | (green << 8) | (blue << 16);
    });
}

void KVideoConvertAlpha(const KVideoPlanes& planes, const KVideoPictureArea& area, uint32_t* pixels)
{
    forEachPixel(planes, area, pixels, [](int y, int u, int v) {
        float redDifference = (static_cast<float>(v) - 128.0f) / 224.0f;
        float luma = (static_cast<float>(y) - 16.0f) / 219.0f;
        // U is not used. Example: y = 235, v = 128 gives (1 + 0) x 255 = 255; y = 16 gives 0;
        // negative results truncate, then clamp to 0.
        int level = static_cast<int>(std::trunc((luma + redDifference * 1.402f) * 255.0f));
        return kAlphaTable[static_cast<size_t>(std::clamp(level, 0, 255))];
    });
}
