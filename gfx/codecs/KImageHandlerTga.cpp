/*
 * Reads TGA data from memory into a KImage and writes a KImage out as uncompressed TGA. decode
 * parses the 18-byte header, skips the ID field, loads an optional 24-bit colour map into a
 * 256-entry table, then pairs a PixelFormat, which turns each stored value into a pixel, with a
 * Placement, which puts it at the row and column the descriptor's orientation bits call for. Raw
 * data is read in one loop and run-length data through decodeRunLength. Lengths are checked
 * against the bytes left before they are read, and a failure after the pixels are allocated frees
 * them and returns false. encode writes a bottom-up, left-to-right header with no colour map,
 * followed by blue-green-red(-alpha) bytes.
 */
#include "gfx/codecs/KImageHandlerTga.h"

#include "app/Log.h"
#include "gfx/KImage.h"
#include "gfx/codecs/ByteOrder.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr size_t kHeaderBytes = 18;
constexpr int kColorMapEntries = 256;
constexpr int kColorMapEntryBits = 24;
// Bit of the image type that marks run-length data; no other bit of the type is tested.
constexpr uint8_t kRunLengthType = 0x08;
// Descriptor orientation bits; with both clear, rows are stored bottom-up and left to right, the
// order encode writes.
constexpr uint8_t kRightToLeft = 0x10;
constexpr uint8_t kTopToBottom = 0x20;
constexpr uint8_t kRunPacket = 0x80;
constexpr uint8_t kTrueColorType = 2;

// Where the decoded values go: rows bottom-up or top-down, columns left-right or right-left.
struct Placement {
    uint32_t* pixels;
    int width;
    int height;
    bool topToBottom;
    bool rightToLeft;

    // rowsRead counts rows in file order, so in a bottom-up file with height 4 the first row read
    // lands at y = 3; right-to-left files mirror the column the same way.
    uint32_t& at(int column, int rowsRead) const
    {
        int y = topToBottom ? rowsRead : height - 1 - rowsRead;
        int x = rightToLeft ? width - 1 - column : column;
        return pixels[size_t(y) * size_t(width) + size_t(x)];
    }
};

struct PixelFormat {
    int depth;
    size_t bytes;
    const uint32_t* colorMap;

    // 8-bit values index the colour map or the grey ramp; 24- and 32-bit values are stored blue,
    // green, red, then alpha; the default case is reached only for 32 bits, because decode turns
    // other depths away first.
    uint32_t read(const unsigned char* p) const
    {
        switch (depth) {
        case 8:
            return colorMap[p[0]];
        case 15:
        case 16:
            return KImage::pixelFrom555(loadLE16(p));
        case 24:
            return KImage::pixel(p[2], p[1], p[0], 255);
        default:
            return KImage::pixel(p[2], p[1], p[0], p[3]);
        }
    }
};

// Bytes per stored value; 0 marks a depth that decode refuses.
size_t bytesForDepth(int depth)
{
    switch (depth) {
    case 8:
        return 1;
    case 15:
    case 16:
        return 2;
    case 24:
        return 3;
    case 32:
        return 4;
    default:
        return 0;
    }
}

// A packet header holds a count minus one (1 to 128) in its low seven bits and a run flag in its
// top bit: 0x83 repeats the next single value four times, 0x03 is followed by four literal values.
// A packet may not run past the end of a scanline.
bool decodeRunLength(const unsigned char* data, size_t size, size_t pos, const PixelFormat& format, const Placement& out)
{
    for (int rowsRead = 0; rowsRead < out.height; ++rowsRead) {
        int column = 0;
        while (column < out.width) {
            if (pos >= size) {
                logMessage("TGA: end of file met while decompressing");
                return false;
            }
            const uint8_t packet = data[pos++];
            const int count = (packet & 0x7F) + 1;
            if (column + count > out.width) {
                logMessage("TGA: decompressing past the end of the current scanline at %d,%d; length was %d", column, rowsRead, count);
                return false;
            }
            const size_t valueCount = (packet & kRunPacket) ? 1 : size_t(count);
            // Dividing the bytes left keeps the check free of overflow; format.bytes is never 0
            // here because decode has already refused that depth.
            if ((size - pos) / format.bytes < valueCount) {
                logMessage("TGA: end of file met while decompressing");
                return false;
            }
            if (packet & kRunPacket) {
                const uint32_t value = format.read(data + pos);
                pos += format.bytes;
                for (int i = 0; i < count; ++i)
                    out.at(column++, rowsRead) = value;
            } else {
                for (int i = 0; i < count; ++i, pos += format.bytes)
                    out.at(column++, rowsRead) = format.read(data + pos);
            }
        }
    }
    return true;
}

} // namespace

bool KImageHandlerTga::decode(const unsigned char* data, size_t size, KImage* image)
{
    if (size < kHeaderBytes) {
        logMessage("TGA: file is too short");
        return false;
    }
    // Header fields at their fixed offsets: ID length, colour-map type, image type, colour-map
    // length, entry size, width, height, depth and descriptor.
    const uint8_t idLength = data[0];
    const uint8_t colorMapType = data[1];
    const uint8_t imageType = data[2];
    const int colorMapLength = loadLE16(data + 5);
    const int colorMapEntryBits = data[7];
    // Width and height are read as signed 16-bit, so stored values above 32767 come out negative
    // and are left to isDecodableSize.
    const int width = int16_t(loadLE16(data + 12));
    const int height = int16_t(loadLE16(data + 14));
    const int depth = data[16];
    const uint8_t descriptor = data[17];

    // Skips the image ID field, whose length is the first header byte.
    size_t pos = kHeaderBytes + idLength;
    if (pos > size) {
        logMessage("TGA: file is too short");
        return false;
    }

    // Starts as a grey ramp, so that an 8-bit greyscale picture (no colour map) reads as grey.
    uint32_t colorMap[kColorMapEntries];
    for (int i = 0; i < kColorMapEntries; ++i)
        colorMap[i] = KImage::pixel(i, i, i, 255);
    if (colorMapType != 0) {
        // Any colour map present must use three-byte entries, even when the pixel depth does not
        // index it.
        if (colorMapEntryBits != kColorMapEntryBits) {
            logMessage("TGA: unsupported color map entry size of %d bits", colorMapEntryBits);
            return false;
        }
        // The whole map is skipped; from a 16-bit length, mapBytes stays below 196606 and cannot
        // overflow.
        const size_t mapBytes = size_t(colorMapLength) * 3;
        if (size - pos < mapBytes) {
            logMessage("TGA: file is too short");
            return false;
        }
        // Entries past the 256 that 8-bit pixels can index are skipped, not stored.
        for (int i = 0; i < colorMapLength && i < kColorMapEntries; ++i) {
            const unsigned char* entry = data + pos + size_t(i) * 3;
            colorMap[i] = KImage::pixel(entry[2], entry[1], entry[0], 255);
        }
        pos += mapBytes;
    }

    const PixelFormat format {depth, bytesForDepth(depth), colorMap};
    if (format.bytes == 0) {
        logMessage("TGA: unsupported pixel depth of %d", depth);
        return false;
    }
    if (!KImage::isDecodableSize(width, height)) {
        logMessage("TGA: unsupported picture size of %d x %d", width, height);
        return false;
    }
    const size_t pixelCount = size_t(width) * size_t(height);
    const bool runLength = imageType & kRunLengthType;
    // Raw data must hold every value up front; run-length data is checked packet by packet
    // instead.
    if (!runLength && (size - pos) / format.bytes < pixelCount) {
        logMessage("TGA: file is too short");
        return false;
    }
    uint32_t* pixels = KImage::allocatePixels(width, height);
    if (!pixels) {
        logMessage("TGA: out of memory for a picture of %d x %d", width, height);
        return false;
    }
    const Placement out {pixels, width, height, (descriptor & kTopToBottom) != 0, (descriptor & kRightToLeft) != 0};
    if (runLength) {
        if (!decodeRunLength(data, size, pos, format, out)) {
            std::free(pixels);
            return false;
        }
    } else {
        for (int rowsRead = 0; rowsRead < height; ++rowsRead) {
            for (int column = 0; column < width; ++column, pos += format.bytes)
                out.at(column, rowsRead) = format.read(data + pos);
        }
    }
    // Only 32-bit pictures are marked as having alpha.
    image->setPixels(width, height, depth == 32, pixels);
    return true;
}

bool KImageHandlerTga::encode(unsigned char** data, size_t* size, const KImage& image, int quality)
{
    if (!image.hasPixels()) {
        logMessage("TGA: no picture to encode");
        return false;
    }
    // Output is the header plus width x height x 3 or 4 bytes, for example 18 + 2 x 2 x 4 = 34 for
    // a 2 by 2 picture with alpha.
    const size_t bytesPerPixel = image.hasAlpha ? 4 : 3;
    const size_t length = kHeaderBytes + size_t(image.width) * size_t(image.height) * bytesPerPixel;
    auto* out = static_cast<unsigned char*>(std::malloc(length));
    if (!out) {
        logMessage("TGA: out of memory for encoding");
        return false;
    }
    // An all-zero header means no ID field, no colour map and descriptor 0, so the rows are read
    // back bottom-up and left to right; that is why the loop below writes the last row first.
    std::memset(out, 0, kHeaderBytes);
    out[2] = kTrueColorType;
    storeLE16(out + 12, uint32_t(image.width));
    storeLE16(out + 14, uint32_t(image.height));
    out[16] = image.hasAlpha ? 32 : 24;
    unsigned char* p = out + kHeaderBytes;
    for (int y = image.height - 1; y >= 0; --y) {
        const uint32_t* row = image.pixels + size_t(y) * size_t(image.width);
        for (int x = 0; x < image.width; ++x) {
            *p++ = KImage::blue(row[x]);
            *p++ = KImage::green(row[x]);
            *p++ = KImage::red(row[x]);
            if (image.hasAlpha)
                *p++ = KImage::alpha(row[x]);
        }
    }
    *data = out;
    *size = length;
    return true;
}
