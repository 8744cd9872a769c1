/*
 * Implements KImage: moves that hand the pixel block across, file-type lookup by extension, decode
 * and encode through a codec made for the one call, box resampling, and the size check and
 * allocation the codecs use. The destructor, freePixels and setPixels release the block with free,
 * so any block given to setPixels must come from the C allocator. createHandler makes a new codec
 * for a type code and gives null for any other code, which makes decode and encode return false.
 */
#include "gfx/KImage.h"

#include "gfx/KImageHandler.h"
#include "gfx/codecs/KImageHandlerBmp.h"
#include "gfx/codecs/KImageHandlerGif.h"
#include "gfx/codecs/KImageHandlerJpg.h"
#include "gfx/codecs/KImageHandlerPng.h"
#include "gfx/codecs/KImageHandlerTga.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace {

// Names are looked at through a buffer of this many characters, the last one the terminator.
constexpr size_t kExtensionBufferChars = 260;

std::unique_ptr<KImageHandler> createHandler(int type)
{
    switch (type) {
    case K_IMAGE_BMP:
        return std::make_unique<KImageHandlerBmp>();
    case K_IMAGE_JPG:
        return std::make_unique<KImageHandlerJpg>();
    case K_IMAGE_TGA:
        return std::make_unique<KImageHandlerTga>();
    case K_IMAGE_PNG:
        return std::make_unique<KImageHandlerPng>();
    case K_IMAGE_GIF:
        return std::make_unique<KImageHandlerGif>();
    default:
        return nullptr;
    }
}

} // namespace

KImage::~KImage()
{
    std::free(pixels);
}

// The moved-from picture keeps its size but no pixels, so its destructor frees nothing.
KImage::KImage(KImage&& other) noexcept
    : width(other.width), height(other.height), hasAlpha(other.hasAlpha), pixels(std::exchange(other.pixels, nullptr))
{
}

KImage& KImage::operator=(KImage&& other) noexcept
{
    if (this != &other) {
        // setPixels frees this picture's old block before taking over the other's.
        setPixels(other.width, other.height, other.hasAlpha, std::exchange(other.pixels, nullptr));
    }
    return *this;
}

int KImage::typeFromExtension(const char* name)
{
    char lowered[kExtensionBufferChars];
    size_t length = 0;
    // Copies and lowercases at most 259 characters; a null name leaves an empty string, which has
    // no dot and so gives -1.
    for (; name && name[length] && length < kExtensionBufferChars - 1; ++length) {
        char c = name[length];
        lowered[length] = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    }
    lowered[length] = '\0';
    // Only the text from the last dot counts: "a.tar.PNG" gives ".png", while "photo.jpeg" matches
    // nothing.
    const char* dot = std::strrchr(lowered, '.');
    if (!dot)
        return -1;
    static const struct {
        const char* ending;
        int type;
    } endings[] = {{".bmp", K_IMAGE_BMP}, {".tga", K_IMAGE_TGA}, {".png", K_IMAGE_PNG}, {".jpg", K_IMAGE_JPG}, {".gif", K_IMAGE_GIF}};
    for (const auto& entry : endings) {
        if (std::strcmp(dot, entry.ending) == 0)
            return entry.type;
    }
    return -1;
}

bool KImage::decode(int type, const unsigned char* data, size_t size, KImage* image)
{
    std::unique_ptr<KImageHandler> handler = createHandler(type);
    return handler && handler->decode(data, size, image);
}

bool KImage::encode(int type, unsigned char** data, size_t* size, const KImage& image)
{
    std::unique_ptr<KImageHandler> handler = createHandler(type);
    return handler && handler->encode(data, size, image, kEncodeQuality);
}

void KImage::resize(int newWidth, int newHeight)
{
    if (width <= 0 || height <= 0 || !pixels || newWidth <= 0 || newHeight <= 0 || (newWidth == width && newHeight == height))
        return;
    uint32_t* resized = allocatePixels(newWidth, newHeight);
    if (!resized)
        return;
    // 16.16 fixed point; 64-bit so that wide pictures cannot overflow the step.
    const int64_t stepX = (int64_t(width) << 16) / newWidth;
    const int64_t stepY = (int64_t(height) << 16) / newHeight;
    uint32_t* out = resized;
    int64_t fy = 32768;
    for (int j = 0; j < newHeight; ++j, fy += stepY) {
        // yc is the source row under the sample point, y1 the row above it and ya the row half a
        // pixel back. At the first row fy is 0.5, so y1 is -1 (the shift rounds down) and that
        // sample falls outside.
        const int64_t yc = fy >> 16, y1 = (fy - 65536) >> 16, ya = (fy - 32768) >> 16;
        int64_t fx = 32768;
        for (int i = 0; i < newWidth; ++i, fx += stepX) {
            const int64_t xc = fx >> 16, x1 = (fx - 65536) >> 16, xa = (fx - 32768) >> 16;
            // Samples outside the picture take this pixel instead, so the edge rows and columns
            // never read outside the block.
            const uint32_t fallback = pixels[ya * width + xa];
            auto sample = [&](int64_t x, int64_t y) {
                return (x < 0 || y < 0 || x >= width || y >= height) ? fallback : pixels[y * width + x];
            };
            const uint32_t a = sample(x1, y1), b = sample(xc, y1), c = sample(x1, yc), d = sample(xc, yc);
            uint32_t result = 0;
            // Averages each 8-bit channel of the four samples on its own, rounding down: 10, 11,
            // 11, 11 give 10.
            for (int shift = 0; shift < 32; shift += 8) {
                uint32_t sum = ((a >> shift) & 0xFF) + ((b >> shift) & 0xFF) + ((c >> shift) & 0xFF) + ((d >> shift) & 0xFF);
                result |= (sum / 4) << shift;
            }
            *out++ = result;
        }
    }
    setPixels(newWidth, newHeight, hasAlpha, resized);
}

void KImage::freePixels()
{
    std::free(pixels);
    pixels = nullptr;
}

void KImage::setPixels(int32_t newWidth, int32_t newHeight, bool withAlpha, uint32_t* newPixels)
{
    // Passing the current block back in does not free it, so the call then only changes the
    // fields.
    if (newPixels != pixels)
        std::free(pixels);
    width = newWidth;
    height = newHeight;
    hasAlpha = withAlpha;
    pixels = newPixels;
}

bool KImage::isDecodableSize(int64_t pictureWidth, int64_t pictureHeight)
{
    // Each side is checked before the product is taken, so the product is at most 2^26 x 2^26 =
    // 2^52 and stays within int64_t.
    return pictureWidth > 0 && pictureHeight > 0 && pictureWidth <= kMaxDecodedPixels && pictureHeight <= kMaxDecodedPixels
        && pictureWidth * pictureHeight <= kMaxDecodedPixels;
}

uint32_t* KImage::allocatePixels(int64_t pictureWidth, int64_t pictureHeight)
{
    if (pictureWidth <= 0 || pictureHeight <= 0)
        return nullptr;
    return static_cast<uint32_t*>(std::malloc(size_t(pictureWidth) * size_t(pictureHeight) * sizeof(uint32_t)));
}
