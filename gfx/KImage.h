#pragma once
// The engine's plain picture in memory: a size, a has-alpha flag and 32-bit pixels. Every image
// decoder fills one, every encoder reads one, and the back ends fill their textures from one.

#include "app/KObjectBase.h"

#include <bit>
#include <cstddef>
#include <cstdint>

// The pixel word below is assembled with shifts and stored as a word; its bytes land in memory as
// red, green, blue, alpha only on a little-endian machine.
static_assert(std::endian::native == std::endian::little, "pixel layout assumes a little-endian machine");

// Codec type codes, as chosen by file extension.
enum KImageType : int {
    K_IMAGE_BMP = 0,
    K_IMAGE_JPG = 1,
    K_IMAGE_TGA = 2,
    K_IMAGE_PNG = 3,
    K_IMAGE_GIF = 4,
};

class KImage : public KObjectBase {
public:
    // No decoder accepts a picture of more pixels than this (8192 x 8192, 256 MB of pixels): a
    // header that claims more is damaged or hostile, and no game picture comes near it.
    static constexpr int64_t kMaxDecodedPixels = int64_t(8192) * 8192;
    // JPEG encodes at this quality (0 to 100); the other codecs ignore it.
    static constexpr int kEncodeQuality = 94;

    KImage() = default;
    ~KImage() override;
    KImage(const KImage&) = delete;
    KImage& operator=(const KImage&) = delete;
    KImage(KImage&& other) noexcept;
    KImage& operator=(KImage&& other) noexcept;

    // Type code of a file name's extension (".bmp", ".jpg", ".tga", ".png", ".gif"; any letter
    // case), or -1.
    static int typeFromExtension(const char* name);
    // Decodes with the codec of the type; on failure the picture is left as it was.
    static bool decode(int type, const unsigned char* data, size_t size, KImage* image);
    // Encodes into a block from the C allocator, which the caller frees.
    static bool encode(int type, unsigned char** data, size_t* size, const KImage& image);

    // Resamples in place with a 2 x 2 box whose samples sit half a source pixel up and to the left
    // of the output pixel's centre; declines empty pictures, a size of 0 and the current size.
    void resize(int newWidth, int newHeight);
    // Frees the pixels; the size stays.
    void freePixels();
    // Takes ownership of a block from the C allocator, freeing the pixels held before.
    void setPixels(int32_t newWidth, int32_t newHeight, bool withAlpha, uint32_t* newPixels);

    // Whether there is something to encode: a positive size and pixels.
    bool hasPixels() const { return width > 0 && height > 0 && pixels; }

    // Whether a decoder may allocate a picture of this size: both sides positive and no more than
    // kMaxDecodedPixels pixels.
    static bool isDecodableSize(int64_t width, int64_t height);
    // Width x height pixels from the C allocator, uninitialised; null when that fails.
    static uint32_t* allocatePixels(int64_t width, int64_t height);

    static constexpr uint32_t pixel(uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha)
    {
        return red | green << 8 | blue << 16 | alpha << 24;
    }
    // Five bits per channel (red in bits 10 to 14), each in the top bits of its byte; opaque.
    static constexpr uint32_t pixelFrom555(uint32_t value)
    {
        return pixel(((value >> 10) & 0x1F) << 3, ((value >> 5) & 0x1F) << 3, (value & 0x1F) << 3, 255);
    }
    static constexpr uint8_t red(uint32_t pixel) { return uint8_t(pixel); }
    static constexpr uint8_t green(uint32_t pixel) { return uint8_t(pixel >> 8); }
    static constexpr uint8_t blue(uint32_t pixel) { return uint8_t(pixel >> 16); }
    static constexpr uint8_t alpha(uint32_t pixel) { return uint8_t(pixel >> 24); }

    int32_t width = 0;
    int32_t height = 0;
    bool hasAlpha = false;
    // Rows top to bottom, no padding; bytes red, green, blue, alpha (straight alpha).
    uint32_t* pixels = nullptr;
};
