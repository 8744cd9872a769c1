#include "gfx/codecs/KImageHandlerPng.h"

#include "app/Log.h"
#include "gfx/KImage.h"
#include "gfx/codecs/ByteOrder.h"

#include <png.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr size_t kChunkOverhead = 12; // length, type, CRC
constexpr uint32_t kCgbiDataBytes = 4;
// A zlib header for a raw deflate stream: deflate with a 32 KB window, default level.
constexpr unsigned char kZlibHeader[2] = {0x78, 0x9C};
// The library is told not to check the stream's Adler-32, so its place holds zeros.
constexpr unsigned char kZlibTrailer[4] = {0, 0, 0, 0};

bool isType(const unsigned char* chunk, const char* type)
{
    return std::memcmp(chunk + 4, type, 4) == 0;
}

// Whether a whole chunk starts at pos.
bool wholeChunkAt(const unsigned char* data, size_t size, size_t pos)
{
    return size - pos >= kChunkOverhead && loadBE32(data + pos) <= PNG_UINT_31_MAX && loadBE32(data + pos) <= size - pos - kChunkOverhead;
}

uint32_t chunkCrc(const unsigned char* typeAndData, size_t length)
{
    return uint32_t(crc32(crc32(0, nullptr, 0), typeAndData, uInt(length)));
}

void appendChunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& payload)
{
    size_t start = out.size();
    out.resize(start + kChunkOverhead + payload.size());
    unsigned char* p = out.data() + start;
    storeBE32(p, uint32_t(payload.size()));
    std::memcpy(p + 4, type, 4);
    if (!payload.empty())
        std::memcpy(p + 8, payload.data(), payload.size());
    storeBE32(p + 8 + payload.size(), chunkCrc(p + 4, 4 + payload.size()));
}

void onLibraryError(png_structp png, png_const_charp message)
{
    logMessage("PNG: library error: %s", message);
    png_longjmp(png, 1);
}

void onLibraryWarning(png_structp, png_const_charp message)
{
    logMessage("PNG: library warning: %s", message);
}

void flushNothing(png_structp)
{
}

} // namespace

KImageHandlerPng::~KImageHandlerPng()
{
    release();
}

void KImageHandlerPng::release()
{
    if (png_) {
        if (writing_)
            png_destroy_write_struct(&png_, &info_);
        else
            png_destroy_read_struct(&png_, &info_, nullptr);
    }
    png_ = nullptr;
    info_ = nullptr;
    std::free(rowPointers_);
    std::free(rowBlock_);
    std::free(pixels_);
    std::free(output_);
    rowPointers_ = nullptr;
    rowBlock_ = nullptr;
    pixels_ = nullptr;
    output_ = nullptr;
    input_ = nullptr;
    inputSize_ = inputOffset_ = 0;
}

void KImageHandlerPng::readData(png_structp png, png_bytep out, size_t length)
{
    auto* self = static_cast<KImageHandlerPng*>(png_get_io_ptr(png));
    const size_t available = self->inputSize_ - self->inputOffset_;
    const size_t count = length < available ? length : available;
    if (count > 0)
        std::memcpy(out, self->input_ + self->inputOffset_, count);
    self->inputOffset_ += count;
    // A file that ends early is damaged: zeros fed past its end could form chunks the library reads
    // again and again without end.
    if (count < length)
        png_error(png, "the file ends early");
}

void KImageHandlerPng::writeData(png_structp png, png_bytep in, size_t length)
{
    auto* self = static_cast<KImageHandlerPng*>(png_get_io_ptr(png));
    const size_t room = self->outputCapacity_ - self->outputWritten_;
    const size_t count = length < room ? length : room;
    std::memcpy(self->output_ + self->outputWritten_, in, count);
    self->outputWritten_ += count;
}

// Points the input cursor at the data, or at a standard PNG rewritten from it when a CgBI chunk
// comes before the image data. False when a CgBI chunk fails its CRC check.
bool KImageHandlerPng::prepareInput(const unsigned char* data, size_t size)
{
    input_ = data;
    inputSize_ = size;
    inputOffset_ = 0;
    cgbi_ = false;
    if (size < sizeof kSignature || std::memcmp(data, kSignature, sizeof kSignature) != 0)
        return true; // the library reports it
    for (size_t pos = sizeof kSignature; wholeChunkAt(data, size, pos) && !isType(data + pos, "IDAT");
         pos += kChunkOverhead + loadBE32(data + pos)) {
        if (isType(data + pos, "CgBI"))
            return rewriteCgbi(data, size);
    }
    return true;
}

// Drops the CgBI chunks ahead of the image data and joins the raw-deflate image data into one
// chunk with a zlib header, which a stock libpng reads; later chunks are copied as they stand.
bool KImageHandlerPng::rewriteCgbi(const unsigned char* data, size_t size)
{
    rewritten_.assign(data, data + sizeof kSignature);
    size_t pos = sizeof kSignature;
    for (; wholeChunkAt(data, size, pos) && !isType(data + pos, "IDAT"); pos += kChunkOverhead + loadBE32(data + pos)) {
        const uint32_t length = loadBE32(data + pos);
        if (!isType(data + pos, "CgBI")) {
            rewritten_.insert(rewritten_.end(), data + pos, data + pos + kChunkOverhead + length);
            continue;
        }
        if (length != kCgbiDataBytes)
            logMessage("PNG: library warning: %s", "Incorrect CgBI chunk length");
        if (chunkCrc(data + pos + 4, 4 + length) != loadBE32(data + pos + 8 + length)) {
            logMessage("PNG: library error: %s", "CgBI: CRC error");
            return false;
        }
        if (length == kCgbiDataBytes)
            cgbi_ = true;
    }
    if (cgbi_ && size - pos >= 8 && isType(data + pos, "IDAT")) {
        std::vector<unsigned char> joined(kZlibHeader, kZlibHeader + sizeof kZlibHeader);
        // A cut-off last chunk gives what it has; the library then finds the stream short.
        while (size - pos >= 8 && isType(data + pos, "IDAT")) {
            const size_t length = loadBE32(data + pos);
            const size_t available = size - pos - 8;
            joined.insert(joined.end(), data + pos + 8, data + pos + 8 + (length < available ? length : available));
            if (!wholeChunkAt(data, size, pos)) {
                pos = size;
                break;
            }
            pos += kChunkOverhead + length;
        }
        joined.insert(joined.end(), kZlibTrailer, kZlibTrailer + sizeof kZlibTrailer);
        appendChunk(rewritten_, "IDAT", joined);
    }
    rewritten_.insert(rewritten_.end(), data + pos, data + size);
    input_ = rewritten_.data();
    inputSize_ = rewritten_.size();
    return true;
}

// No object with a destructor may live in decode or encode: a library error longjmps over them.
bool KImageHandlerPng::decode(const unsigned char* data, size_t size, KImage* image)
{
    writing_ = false;
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, onLibraryError, onLibraryWarning);
    if (!png_) {
        logMessage("PNG: k_png_create_read_struct failed to initialize for decoding");
        return false;
    }
    info_ = png_create_info_struct(png_);
    if (!info_) {
        logMessage("PNG: k_png_create_info_struct failed to initialize for decoding");
        release();
        return false;
    }
    if (setjmp(png_jmpbuf(png_))) {
        release();
        return false;
    }
    if (!prepareInput(data, size)) {
        release();
        return false;
    }
    png_set_read_fn(png_, this, readData);
    if (cgbi_)
        png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png_, info_);

    const png_uint_32 width = png_get_image_width(png_, info_);
    const png_uint_32 height = png_get_image_height(png_, info_);
    if (!KImage::isDecodableSize(width, height)) {
        logMessage("PNG: unsupported picture size of %u x %u", unsigned(width), unsigned(height));
        png_longjmp(png_, 1);
    }
    const int colorType = png_get_color_type(png_, info_);
    const int fileDepth = png_get_bit_depth(png_, info_);
    const bool transparency = png_get_valid(png_, info_, PNG_INFO_tRNS) != 0;
    png_set_strip_16(png_);
    png_set_packing(png_);
    if (colorType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png_);
    if (colorType == PNG_COLOR_TYPE_GRAY && fileDepth < 8)
        png_set_expand_gray_1_2_4_to_8(png_);
    if (colorType == PNG_COLOR_TYPE_GRAY)
        png_set_gray_to_rgb(png_);
    if (transparency)
        png_set_tRNS_to_alpha(png_);
    // Greyscale with alpha stays two channels, which the pixel layout has no place for.
    const int channels = colorType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2 : ((colorType & PNG_COLOR_MASK_ALPHA) || transparency ? 4 : 3);
    if (channels == 2) {
        logMessage("PNG: unsupported number of channels (%d)", channels);
        png_longjmp(png_, 1);
    }
    // Three channels get opaque alpha from the library, so that every row lands in the pixel layout.
    if (channels == 3)
        png_set_filler(png_, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png_);
    png_read_update_info(png_, info_);
    const int depth = png_get_bit_depth(png_, info_);
    if (depth != 8) {
        logMessage("PNG: unsupported bit depth (%d)", depth);
        png_longjmp(png_, 1);
    }
    if (png_get_rowbytes(png_, info_) != size_t(width) * 4) {
        logMessage("PNG: unsupported number of channels (%d)", int(png_get_channels(png_, info_)));
        png_longjmp(png_, 1);
    }

    pixels_ = KImage::allocatePixels(width, height);
    rowPointers_ = static_cast<unsigned char**>(std::malloc(size_t(height) * sizeof(unsigned char*)));
    if (!pixels_ || !rowPointers_) {
        logMessage("PNG: out of memory for a picture of %u x %u", unsigned(width), unsigned(height));
        png_longjmp(png_, 1);
    }
    for (png_uint_32 y = 0; y < height; ++y)
        rowPointers_[y] = reinterpret_cast<unsigned char*>(pixels_ + size_t(y) * width);
    png_read_image(png_, rowPointers_);
    png_read_end(png_, nullptr);

    if (cgbi_) {
        // Blue-green-red back to red-green-blue and, with alpha, premultiplied colour back to
        // straight: a colour above its alpha keeps only the low eight bits of the quotient, and
        // alpha 0 keeps the colour as stored.
        unsigned char* p = reinterpret_cast<unsigned char*>(pixels_);
        for (size_t i = 0, count = size_t(width) * height; i < count; ++i, p += 4) {
            const uint8_t blue = p[0];
            p[0] = p[2];
            p[2] = blue;
            const unsigned alpha = p[3];
            if (channels == 4 && alpha != 0) {
                for (int c = 0; c < 3; ++c)
                    p[c] = uint8_t(p[c] * 255u / alpha);
            }
        }
    }
    image->setPixels(int32_t(width), int32_t(height), channels == 4, pixels_);
    pixels_ = nullptr;
    release();
    return true;
}

bool KImageHandlerPng::encode(unsigned char** data, size_t* size, const KImage& image, int quality)
{
    if (!image.hasPixels()) {
        logMessage("PNG: no picture to encode");
        return false;
    }
    writing_ = true;
    png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png_) {
        logMessage("PNG: k_png_create_write_struct failed to initialize for encoding");
        return false;
    }
    info_ = png_create_info_struct(png_);
    if (!info_) {
        logMessage("PNG: k_png_create_info_struct failed to initialize for encoding");
        release();
        return false;
    }
    if (setjmp(png_jmpbuf(png_))) {
        release();
        return false;
    }
    const size_t width = size_t(image.width), height = size_t(image.height);
    const size_t channels = image.hasAlpha ? 4 : 3;
    outputCapacity_ = width * height * 6 + 4096;
    outputWritten_ = 0;
    output_ = static_cast<unsigned char*>(std::malloc(outputCapacity_));
    rowBlock_ = static_cast<unsigned char*>(std::malloc(width * height * channels));
    rowPointers_ = static_cast<unsigned char**>(std::malloc(height * sizeof(unsigned char*)));
    if (!output_ || !rowBlock_ || !rowPointers_) {
        logMessage("PNG: out of memory for encoding");
        png_longjmp(png_, 1);
    }
    std::memset(output_, 0xFF, outputCapacity_);
    png_set_write_fn(png_, this, writeData, flushNothing);
    png_set_IHDR(png_, info_, png_uint_32(width), png_uint_32(height), 8, image.hasAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
        PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png_, info_);
    const uint32_t* in = image.pixels;
    unsigned char* out = rowBlock_;
    for (size_t y = 0; y < height; ++y) {
        rowPointers_[y] = out;
        for (size_t x = 0; x < width; ++x, ++in) {
            *out++ = KImage::red(*in);
            *out++ = KImage::green(*in);
            *out++ = KImage::blue(*in);
            if (image.hasAlpha)
                *out++ = KImage::alpha(*in);
        }
    }
    png_write_image(png_, rowPointers_);
    png_write_end(png_, nullptr);
    *data = output_;
    *size = outputWritten_;
    output_ = nullptr;
    release();
    return true;
}
