/*
 * Builds the open hand as a Windows monochrome cursor from a character picture, and turns that
 * picture into the AND and XOR masks that `platform::CreateMaskCursor` takes. The masks are built
 * once, on the first call, and then reused for every cursor made.
 */
#include "app/OpenHandCursor.h"

#include "platform/StockCursors.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace Zuvo {
namespace {

constexpr int kOpenHandCursorSize = 32;
constexpr int kOpenHandHotX = 15;
constexpr int kOpenHandHotY = 10;
// One bit per pixel: 32 × 32 / 8 = 128 bytes per mask, each row taking 4 bytes.
constexpr size_t kOpenHandMaskBytes = kOpenHandCursorSize * kOpenHandCursorSize / 8;

// The AND bit set with the XOR bit clear leaves the screen as it is; both clear draw black; the
// XOR bit alone draws white.
struct CursorMasks {
    std::array<uint8_t, kOpenHandMaskBytes> andMask;
    std::array<uint8_t, kOpenHandMaskBytes> xorMask;
};

// '.' transparent, '#' black, 'o' white.
constexpr const char* kOpenHand[kOpenHandCursorSize] = {
    "................................",
    "................................",
    "................................",
    "................................",
    "...............#................",
    "..............#o#..#............",
    "..............#o#.#o#...........",
    "...........#..#o#.#o#...........",
    "..........#o#.#o#.#o#..#........",
    "..........#o#.#o#.#o#.#o#.......",
    "..........#o#.#o#.#o#.#o#.......",
    "..........#o#.#o#.#o#.#o#.......",
    "..........#o#.#o#.#o#.#o#.......",
    "..........#o#.#o#.#o#.#o#.......",
    "...####...#o#.#o#.#o#.#o#.......",
    "...#ooo#..#oo#ooo#ooo#oo#.......",
    "...#oooo#.#ooooooooooooo#.......",
    "....#oooo#oooooooooooooo#.......",
    ".....#oooooooooooooooooo#.......",
    "......#ooooooooooooooooo#.......",
    ".......#oooooooooooooooo#.......",
    "........#ooooooooooooooo#.......",
    ".........#oooooooooooooo#.......",
    "..........#ooooooooooooo#.......",
    "..........#ooooooooooooo#.......",
    "..........#ooooooooooooo#.......",
    "..........#oooooooooooo#........",
    "...........#############........",
    "................................",
    "................................",
    "................................",
    "................................",
};

CursorMasks BuildMasks()
{
    CursorMasks masks{};
    // Every row string must hold at least 32 characters, since each one is read up to column 31.
    for (int y = 0; y < kOpenHandCursorSize; ++y)
        for (int x = 0; x < kOpenHandCursorSize; ++x) {
            // Row-major bit index divided by 8. For example, pixel (15, 4) is bit 4 × 32 + 15 =
            // 143, which is byte 17, and its bit is 0x80 >> 7 = 0x01.
            const size_t byte = static_cast<size_t>(y * kOpenHandCursorSize + x) / 8;
            const auto bit = static_cast<uint8_t>(0x80 >> (x % 8));
            const char pixel = kOpenHand[y][x];
            // '#' sets neither bit, so it draws black, as does any character other than '.' or
            // 'o'.
            if (pixel == '.')
                masks.andMask[byte] |= bit;
            else if (pixel == 'o')
                masks.xorMask[byte] |= bit;
        }
    return masks;
}

} // namespace

HCURSOR CreateOpenHandCursor()
{
    // Built on the first call; the later calls reuse the same masks.
    static const CursorMasks masks = BuildMasks();
    return platform::CreateMaskCursor(kOpenHandHotX, kOpenHandHotY, kOpenHandCursorSize, kOpenHandCursorSize,
                                      masks.andMask.data(), masks.xorMask.data());
}

} // namespace Zuvo
