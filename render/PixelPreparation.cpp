/*
 * Fills texture levels from picture pixels and reads them back into picture pixels. copyPixelRect
 * first cuts the rectangle with clipCopy, then works row by row: it copies Rgba32 rows whole where
 * it can, and packs every other pixel with packTexel and writes it with storeTexel. When the
 * picture has alpha and the format keeps it, each pixel first passes through preparedPixel. That
 * step sets alpha from the mask, clears alpha on a key match and gives a transparent pixel the
 * colour of the neighbour findOpaqueNeighbour picks. readTexelRect goes the other way through
 * loadTexel and unpackTexel, and applyPixelCallback edits colours in place.
 */
#include "render/PixelPreparation.h"

#include "gfx/KImage.h"

#include <algorithm>
#include <cstring>

namespace {

// The low three bytes of a pixel hold its colour and the top byte its alpha; preparedPixel and
// matchesColorKey split pixels this way.
constexpr uint32_t kColourBits = 0x00FFFFFFu;
constexpr uint32_t kAlphaBits = 0xFF000000u;

// The alpha a neighbour is judged by: the mask's green byte, or the pixel's own alpha.
uint8_t alphaAt(const KPixelSource& source, size_t index)
{
    return source.mask ? KImage::green(source.mask[index]) : KImage::alpha(source.pixels[index]);
}

// A place outside the picture never qualifies, so the callers may pass x - 1 or x + 1 at the edges
// without checking them.
bool qualifies(const KPixelSource& source, int x, int y)
{
    if (x < 0 || y < 0 || x >= source.width || y >= source.height)
        return false;
    return alphaAt(source, static_cast<size_t>(y) * source.width + x) != 0;
}

// The first of the places that holds an opaque pixel; false when none does.
template <size_t N>
bool firstQualifying(const KPixelSource& source, const int (&places)[N][2], int& foundX, int& foundY)
{
    // The order of places is their priority: the first that qualifies wins, and foundX and foundY
    // are written only on success.
    for (const auto& place : places) {
        if (qualifies(source, place[0], place[1])) {
            foundX = place[0];
            foundY = place[1];
            return true;
        }
    }
    return false;
}

// Where a transparent pixel takes its colour from: the pixel below wins, then one of the row
// above, then the lower corners, then the sides; false when no neighbour is opaque.
bool findOpaqueNeighbour(const KPixelSource& source, int x, int y, int& foundX, int& foundY)
{
    // The row above is searched first but only held as a candidate, because the pixel directly
    // below still beats it. For example, at (5, 5) with (5, 6) transparent, an opaque (4, 4) wins
    // over an opaque (6, 6).
    int candidateX = 0;
    int candidateY = 0;
    bool candidate = false;
    // Without this check, row -1 would simply fail in qualifies; the check just skips the search.
    if (y > 0) {
        const int above[][2] = {{x, y - 1}, {x - 1, y - 1}, {x + 1, y - 1}};
        candidate = firstQualifying(source, above, candidateX, candidateY);
    }
    // On the bottom row there is nothing below, so the row above's candidate is taken directly.
    if (y + 1 < source.height) {
        const int below[][2] = {{x, y + 1}};
        if (firstQualifying(source, below, foundX, foundY))
            return true;
        if (candidate) {
            foundX = candidateX;
            foundY = candidateY;
            return true;
        }
        const int lowerCorners[][2] = {{x - 1, y + 1}, {x + 1, y + 1}};
        if (firstQualifying(source, lowerCorners, foundX, foundY))
            return true;
    } else if (candidate) {
        foundX = candidateX;
        foundY = candidateY;
        return true;
    }
    // Sides come last and are reached only when no pixel above or below qualifies.
    const int sides[][2] = {{x - 1, y}, {x + 1, y}};
    return firstQualifying(source, sides, foundX, foundY);
}

// The pixel as it goes to the device: alpha from the mask, the key applied, and a transparent
// pixel coloured like an opaque neighbour.
uint32_t preparedPixel(const KPixelSource& source, int x, int y)
{
    const size_t index = static_cast<size_t>(y) * source.width + x;
    uint32_t value = source.pixels[index];
    // With a mask, the mask's green byte replaces the pixel's own alpha and the colour bytes stay.
    if (source.mask)
        value = (value & kColourBits) | static_cast<uint32_t>(KImage::green(source.mask[index])) << 24;
    // The key is tested on the original pixel's colour, so a keyed pixel is made transparent
    // whatever alpha it or the mask had.
    if (matchesColorKey(source, source.pixels[index]))
        value &= kColourBits;
    // Any nonzero alpha, even 1, counts as opaque and is kept unchanged.
    if (value & kAlphaBits)
        return value;
    int neighbourX = 0;
    int neighbourY = 0;
    // Only the neighbour's colour is taken and alpha stays zero. The neighbour is judged by
    // alphaAt alone, so one matching the key still counts. With no neighbour found, the pixel
    // keeps its own colour.
    if (findOpaqueNeighbour(source, x, y, neighbourX, neighbourY))
        value = source.pixels[static_cast<size_t>(neighbourY) * source.width + neighbourX] & kColourBits;
    return value;
}

// Writes only the texel's low texelBytes bytes: two bytes in host order, three bytes lowest first,
// so R8G8B8 lands as blue, green, red.
void storeTexel(uint8_t* at, KTexelFormat format, uint32_t texel)
{
    switch (texelBytes(format)) {
    case 2: {
        const uint16_t value = static_cast<uint16_t>(texel);
        std::memcpy(at, &value, sizeof value);
        break;
    }
    case 3:
        at[0] = static_cast<uint8_t>(texel);
        at[1] = static_cast<uint8_t>(texel >> 8);
        at[2] = static_cast<uint8_t>(texel >> 16);
        break;
    default:
        std::memcpy(at, &texel, sizeof texel);
        break;
    }
}

// Mirrors storeTexel byte for byte, leaving the unused high bits zero.
uint32_t loadTexel(const uint8_t* at, KTexelFormat format)
{
    switch (texelBytes(format)) {
    case 2: {
        uint16_t value = 0;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    case 3:
        return at[0] | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16;
    default: {
        uint32_t value = 0;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    }
}

// For example, red 0x11, green 0x22, blue 0x33 and alpha 0x44 give 0x44112233.
uint32_t argb(uint32_t pixel)
{
    return static_cast<uint32_t>(KImage::alpha(pixel)) << 24 | static_cast<uint32_t>(KImage::red(pixel)) << 16 |
        static_cast<uint32_t>(KImage::green(pixel)) << 8 | KImage::blue(pixel);
}

// Keeps the top five bits of each channel, with red at bit 10, so red 255 gives 31 << 10 = 0x7C00.
uint32_t rgb555(uint32_t pixel)
{
    return static_cast<uint32_t>(KImage::red(pixel) >> 3) << 10 |
        static_cast<uint32_t>(KImage::green(pixel) >> 3) << 5 | static_cast<uint32_t>(KImage::blue(pixel) >> 3);
}

// Cuts a copy of w x h from (x, y) to (tx, ty) to what lies inside both areas; false when
// nothing is left.
bool clipCopy(int& x1, int& y1, int& x2, int& y2, int& tx, int& ty, int sourceWidth, int sourceHeight, int targetWidth,
    int targetHeight)
{
    // A negative target position moves the source start right by the same amount: x1 = 0 with tx =
    // -3 becomes x1 = 3 with tx = 0.
    if (tx < 0) {
        x1 -= tx;
        tx = 0;
    }
    if (ty < 0) {
        y1 -= ty;
        ty = 0;
    }
    // A negative source start is handled the same way in reverse, moving the target start.
    if (x1 < 0) {
        tx -= x1;
        x1 = 0;
    }
    if (y1 < 0) {
        ty -= y1;
        y1 = 0;
    }
    // The end is limited by the picture and by the room left in the target: with x1 = 3, tx = 0
    // and a target width of 10, x2 is at most 13.
    x2 = std::min({x2, sourceWidth, x1 + targetWidth - tx});
    y2 = std::min({y2, sourceHeight, y1 + targetHeight - ty});
    return x1 < x2 && y1 < y2;
}

} // namespace

// Rgba32, A8R8G8B8 and X8R8G8B8 fall to the default of four bytes.
int texelBytes(KTexelFormat format)
{
    switch (format) {
    case KTexelFormat::R8G8B8:
        return 3;
    case KTexelFormat::R5G6B5:
    case KTexelFormat::X1R5G5B5:
    case KTexelFormat::A1R5G5B5:
    case KTexelFormat::A4R4G4B4:
        return 2;
    default:
        return 4;
    }
}

bool texelFormatHasAlpha(KTexelFormat format)
{
    return format == KTexelFormat::Rgba32 || format == KTexelFormat::A8R8G8B8 || format == KTexelFormat::A1R5G5B5 ||
        format == KTexelFormat::A4R4G4B4;
}

// For example, white gives 31 << 11 | 63 << 5 | 31 = 0xFFFF in R5G6B5. In A1R5G5B5 the alpha bit
// is set only for alpha 128 or more.
uint32_t packTexel(KTexelFormat format, uint32_t pixel)
{
    const uint32_t r = KImage::red(pixel);
    const uint32_t g = KImage::green(pixel);
    const uint32_t b = KImage::blue(pixel);
    const uint32_t a = KImage::alpha(pixel);
    switch (format) {
    case KTexelFormat::Rgba32:
        return pixel;
    case KTexelFormat::A8R8G8B8:
    case KTexelFormat::X8R8G8B8:
        return argb(pixel);
    case KTexelFormat::R8G8B8:
        return b | g << 8 | r << 16;
    case KTexelFormat::R5G6B5:
        return (r >> 3) << 11 | (g >> 2) << 5 | (b >> 3);
    case KTexelFormat::X1R5G5B5:
        return rgb555(pixel);
    case KTexelFormat::A1R5G5B5:
        return rgb555(pixel) | (a >> 7) << 15;
    case KTexelFormat::A4R4G4B4:
        return (a >> 4) << 12 | (r >> 4) << 8 | (g >> 4) << 4 | (b >> 4);
    }
    // Reached only for a value outside the listed enumerators, which is returned unchanged.
    return pixel;
}

// Shifting back leaves the low bits zero, so R5G6B5 white reads back as 248, 252, 248. Formats
// without alpha read back with alpha 255.
bool unpackTexel(KTexelFormat format, uint32_t texel, uint32_t& pixel)
{
    switch (format) {
    case KTexelFormat::Rgba32:
        pixel = texel;
        return true;
    case KTexelFormat::A8R8G8B8:
        pixel = KImage::pixel((texel >> 16) & 0xFF, (texel >> 8) & 0xFF, texel & 0xFF, texel >> 24);
        return true;
    case KTexelFormat::X8R8G8B8:
    case KTexelFormat::R8G8B8:
        pixel = KImage::pixel((texel >> 16) & 0xFF, (texel >> 8) & 0xFF, texel & 0xFF, 255);
        return true;
    case KTexelFormat::R5G6B5:
        pixel = KImage::pixel(((texel >> 11) & 0x1F) << 3, ((texel >> 5) & 0x3F) << 2, (texel & 0x1F) << 3, 255);
        return true;
    case KTexelFormat::X1R5G5B5:
    case KTexelFormat::A1R5G5B5:
        pixel = KImage::pixelFrom555(texel);
        return true;
    case KTexelFormat::A4R4G4B4:
        return false;
    }
    return false;
}

bool matchesColorKey(const KPixelSource& source, uint32_t pixel)
{
    // Only the colour bytes are compared, so a key match ignores the pixel's alpha.
    return source.colorKeyOn && (pixel & kColourBits) == source.colorKey;
}

bool copyPixelRect(
    const KPixelSource& source, int x1, int y1, int x2, int y2, const KTexelTarget& target, int tx, int ty)
{
    // A mask matters only here: without source.alpha, withAlpha is false and the mask is ignored.
    const bool withAlpha = source.alpha && texelFormatHasAlpha(target.format);
    // This returns before anything is written.
    if (source.alpha && source.mask && !withAlpha)
        return false;
    // Missing buffers or a rectangle clipped to nothing count as done, with nothing written.
    if (!source.pixels || !target.texels ||
        !clipCopy(x1, y1, x2, y2, tx, ty, source.width, source.height, target.width, target.height))
        return true;
    const int bytes = texelBytes(target.format);
    for (int y = y1; y < y2; ++y) {
        const uint32_t* row = source.pixels + static_cast<size_t>(y) * source.width;
        // Each row starts at target row ty plus the offset into the rectangle, at column tx, pitch
        // bytes apart.
        uint8_t* out =
            target.texels + static_cast<size_t>(ty + y - y1) * target.pitch + static_cast<size_t>(tx) * bytes;
        // Picture pixels already are Rgba32, so without alpha the row goes across unchanged, as
        // packTexel would leave it.
        if (!withAlpha && target.format == KTexelFormat::Rgba32) {
            std::memcpy(out, row + x1, static_cast<size_t>(x2 - x1) * sizeof(uint32_t));
            continue;
        }
        // Without a mask or a key a pixel with any alpha goes as it is: the row is copied whole and
        // only its transparent pixels are prepared again.
        if (!source.mask && !source.colorKeyOn && target.format == KTexelFormat::Rgba32) {
            std::memcpy(out, row + x1, static_cast<size_t>(x2 - x1) * sizeof(uint32_t));
            for (int x = x1; x < x2; ++x)
                if ((row[x] & kAlphaBits) == 0) {
                    const uint32_t value = preparedPixel(source, x, y);
                    std::memcpy(out + static_cast<size_t>(x - x1) * sizeof(uint32_t), &value, sizeof value);
                }
            continue;
        }
        for (int x = x1; x < x2; ++x, out += bytes) {
            // Without alpha, the raw pixel is packed, so neither the key nor the mask has any
            // effect.
            const uint32_t value = withAlpha ? preparedPixel(source, x, y) : row[x];
            storeTexel(out, target.format, packTexel(target.format, value));
        }
    }
    return true;
}

bool readTexelRect(const KTexelTarget& texture, int x1, int y1, int x2, int y2, uint32_t* out, size_t outPitch)
{
    // Returns before anything is written, which also means unpackTexel below can only succeed and
    // its result can be ignored.
    if (texture.format == KTexelFormat::A4R4G4B4)
        return false;
    // The rectangle is clamped before the loop, and out's first row and column take the clamped
    // corner: x1 = -2 becomes 0, and texel 0 goes to row[0]. An empty or inverted rectangle reads
    // no rows.
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, texture.width);
    y2 = std::min(y2, texture.height);
    const int bytes = texelBytes(texture.format);
    for (int y = y1; y < y2; ++y) {
        const uint8_t* in = texture.texels + static_cast<size_t>(y) * texture.pitch + static_cast<size_t>(x1) * bytes;
        uint32_t* row = out + static_cast<size_t>(y - y1) * outPitch;
        for (int x = x1; x < x2; ++x, in += bytes)
            unpackTexel(texture.format, loadTexel(in, texture.format), row[x - x1]);
    }
    return true;
}

void applyPixelCallback(uint32_t* pixels, int width, int height, KGraphicPixelCallback callback)
{
    // A null callback leaves the pixels untouched.
    if (!callback)
        return;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint32_t& pixel = pixels[static_cast<size_t>(y) * width + x];
            uint8_t red = KImage::red(pixel);
            uint8_t green = KImage::green(pixel);
            uint8_t blue = KImage::blue(pixel);
            // The callback gets copies of the three channels; whatever it leaves in them is
            // written back with the pixel's original alpha.
            callback(x, y, &red, &green, &blue);
            pixel = KImage::pixel(red, green, blue, KImage::alpha(pixel));
        }
    }
}
