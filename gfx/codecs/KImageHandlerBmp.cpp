/*
 * Decodes BMP data held in memory into a KImage and encodes a KImage back into an uncompressed BMP
 * buffer. decode first parses and checks the header, then checks the compression method against
 * the bit depth before any memory is taken. It then reads the colour table for depths of 8 or less
 * and fills the picture through one of three paths: fixed-size rows through a RowReader, RLE4/RLE8
 * runs, or bit-field masks that choose a RowReader. Every path writes through pictureRow, so
 * bottom-up and top-down files come out in the same row order. encode always writes a bottom-up
 * file with a 54-byte header.
 */
#include "gfx/codecs/KImageHandlerBmp.h"

#include "app/Log.h"
#include "gfx/KImage.h"
#include "gfx/codecs/ByteOrder.h"

#include <cstdlib>

namespace {

// The file header holds the 'BM' tag, the file size, reserved bytes and, at offset 10, the offset
// of the pixel data.
constexpr size_t kFileHeaderBytes = 14;
constexpr uint32_t kCoreHeaderBytes = 12;
constexpr uint32_t kInfoHeaderBytes = 40;
// The three bit-field masks sit right after a 40-byte info header: 14 + 40 = 54.
constexpr size_t kMaskOffset = 54;
constexpr size_t kMaskBytes = 12;
constexpr size_t kEncodedHeaderBytes = 54;
constexpr uint32_t kPixelsPerMetre = 2835; // 72 dots per inch
constexpr int kTableEntries = 256;

enum Compression : uint32_t { kUncompressed = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

// Width and height are widened to int64_t, so negating any 32-bit height stays in range;
// tableEntryBytes is 3 for the 12-byte header and 4 for the larger ones.
struct Header {
    size_t pixelOffset;
    int64_t width;
    int64_t height; // negative: rows stored top to bottom
    int depth;
    uint32_t compression;
    size_t tableOffset;
    size_t tableEntryBytes;
};

// Turns one stored row into pixels.
using RowReader = void (*)(const unsigned char* src, uint32_t* dst, int width, const uint32_t* table);

// Each field is shifted up to 8 bits without filling the low bits, so 0xFFFF gives red 248, green
// 252, blue 248.
uint32_t pixelFrom565(uint16_t v)
{
    return KImage::pixel(((v >> 11) & 0x1F) << 3, ((v >> 5) & 0x3F) << 2, (v & 0x1F) << 3, 255);
}

// Bits are taken most significant first: pixel 10 is bit 5 of byte 1.
void readRow1(const unsigned char* src, uint32_t* dst, int width, const uint32_t* table)
{
    for (int x = 0; x < width; ++x)
        dst[x] = table[(src[x / 8] >> (7 - x % 8)) & 1];
}

// Even pixels take the high nibble and odd pixels the low one, so byte 0x3A gives table entries 3
// and 10.
void readRow4(const unsigned char* src, uint32_t* dst, int width, const uint32_t* table)
{
    for (int x = 0; x < width; ++x)
        dst[x] = table[(x % 2 == 0) ? src[x / 2] >> 4 : src[x / 2] & 0x0F];
}

void readRow8(const unsigned char* src, uint32_t* dst, int width, const uint32_t* table)
{
    for (int x = 0; x < width; ++x)
        dst[x] = table[src[x]];
}

void readRow555(const unsigned char* src, uint32_t* dst, int width, const uint32_t*)
{
    for (int x = 0; x < width; ++x)
        dst[x] = KImage::pixelFrom555(loadLE16(src + 2 * x));
}

void readRow565(const unsigned char* src, uint32_t* dst, int width, const uint32_t*)
{
    for (int x = 0; x < width; ++x)
        dst[x] = pixelFrom565(loadLE16(src + 2 * x));
}

// Stored order is blue, green, red.
void readRow24(const unsigned char* src, uint32_t* dst, int width, const uint32_t*)
{
    for (int x = 0; x < width; ++x, src += 3)
        dst[x] = KImage::pixel(src[2], src[1], src[0], 255);
}

void readRow32(const unsigned char* src, uint32_t* dst, int width, const uint32_t*)
{
    for (int x = 0; x < width; ++x, src += 4)
        dst[x] = KImage::pixel(src[2], src[1], src[0], src[3]);
}

// Masks 0xFF000000, 0xFF0000, 0xFF00: red, green and blue in the pixel's upper three bytes.
void readRowHigh32(const unsigned char* src, uint32_t* dst, int width, const uint32_t*)
{
    for (int x = 0; x < width; ++x, src += 4)
        dst[x] = KImage::pixel(src[3], src[2], src[1], 255);
}

// Positive heights store the bottom row first: with 100 rows, stored row 0 is picture row 99,
// while a negative height maps stored row n to row n.
size_t pictureRow(const Header& header, int64_t storedRow)
{
    int64_t rows = header.height < 0 ? -header.height : header.height;
    return size_t(header.height < 0 ? storedRow : rows - 1 - storedRow);
}

// Fills header from either the 12-byte core header, with 16-bit sizes, or a header of 40 bytes or
// more, with 32-bit sizes; it fails with a log message on a bad tag, short data, a header size of
// 13 to 39 or an undecodable size.
bool readHeader(const unsigned char* data, size_t size, Header* header)
{
    if (size < kFileHeaderBytes || data[0] != 'B' || data[1] != 'M') {
        logMessage("BMP: not a BMP file");
        return false;
    }
    // The header size field at offset 14 must be readable before its value can pick the layout.
    if (size < kFileHeaderBytes + 4) {
        logMessage("BMP: file is too short");
        return false;
    }
    const uint32_t headerSize = loadLE32(data + 14);
    if (headerSize != kCoreHeaderBytes && headerSize < kInfoHeaderBytes) {
        logMessage("BMP: unsupported header size of %u bytes", headerSize);
        return false;
    }
    const bool core = headerSize == kCoreHeaderBytes;
    if (size < kFileHeaderBytes + (core ? kCoreHeaderBytes : kInfoHeaderBytes)) {
        logMessage("BMP: file is too short");
        return false;
    }
    header->pixelOffset = loadLE32(data + 10);
    if (core) {
        header->width = int16_t(loadLE16(data + 18));
        header->height = int16_t(loadLE16(data + 20));
        header->depth = loadLE16(data + 24);
        header->compression = kUncompressed;
        header->tableEntryBytes = 3;
    } else {
        header->width = int32_t(loadLE32(data + 18));
        header->height = int32_t(loadLE32(data + 22));
        header->depth = loadLE16(data + 28);
        header->compression = loadLE32(data + 30);
        header->tableEntryBytes = 4;
    }
    // The colour table follows the header at whatever length it declares, so headers longer than
    // 40 bytes are skipped over unread.
    header->tableOffset = kFileHeaderBytes + headerSize;
    const int64_t rows = header->height < 0 ? -header->height : header->height;
    if (!KImage::isDecodableSize(header->width, rows)) {
        logMessage("BMP: unsupported picture size of %lld x %lld", (long long)header->width, (long long)header->height);
        return false;
    }
    return true;
}

// Entries that lie past the end of the data read as opaque black.
void readColorTable(const unsigned char* data, size_t size, const Header& header, int entries, uint32_t* table)
{
    // The table always has 256 slots, so 1 << depth for depths up to 8 fits.
    for (int i = 0; i < kTableEntries; ++i)
        table[i] = KImage::pixel(0, 0, 0, 255);
    for (int i = 0; i < entries; ++i) {
        size_t offset = header.tableOffset + size_t(i) * header.tableEntryBytes;
        // Testing offset > size first keeps size - offset from wrapping; each entry needs its
        // blue, green and red bytes.
        if (offset > size || size - offset < 3)
            break;
        table[i] = KImage::pixel(data[offset + 2], data[offset + 1], data[offset], 255);
    }
}

bool readRows(const unsigned char* data, size_t size, const Header& header, RowReader reader, const uint32_t* table, uint32_t* pixels)
{
    const int width = int(header.width);
    const int64_t rows = header.height < 0 ? -header.height : header.height;
    // Rows are padded to a multiple of 4 bytes: 10 pixels at 24 bits is 30 bytes, (240 + 31) / 32
    // * 4 = 32.
    const size_t rowBytes = (size_t(width) * size_t(header.depth) + 31) / 32 * 4;
    // Dividing the remaining bytes by rowBytes instead of multiplying rowBytes by rows avoids
    // overflow.
    if (header.pixelOffset > size || (size - header.pixelOffset) / rowBytes < size_t(rows)) {
        logMessage("BMP: file is too short");
        return false;
    }
    for (int64_t row = 0; row < rows; ++row)
        reader(data + header.pixelOffset + size_t(row) * rowBytes, pixels + pictureRow(header, row) * size_t(width), width, table);
    return true;
}

// Decodes RLE8 or RLE4 runs, which are read as byte pairs: a count followed by a value, or a zero
// followed by an escape code.
bool readRunLength(const unsigned char* data, size_t size, const Header& header, bool rle8, const uint32_t* table, uint32_t* pixels)
{
    const int64_t width = header.width;
    const int64_t rows = header.height < 0 ? -header.height : header.height;
    // Pixels that the runs skip show the colour table's first four bytes as they stand.
    unsigned char raw[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < 4 && header.tableOffset + i < size; ++i)
        raw[i] = data[header.tableOffset + i];
    const uint32_t skipped = KImage::pixel(raw[0], raw[1], raw[2], raw[3]);
    for (int64_t i = 0; i < width * rows; ++i)
        pixels[i] = skipped;

    if (header.pixelOffset > size) {
        logMessage("BMP: file is too short");
        return false;
    }
    // pos starts at the checked pixel offset and is kept at or below size, so size - pos cannot
    // wrap.
    size_t pos = header.pixelOffset;
    int64_t x = 0, row = 0;
    // Pixels that would fall past the last row are dropped.
    auto put = [&](uint32_t value) {
        // A run that crosses the right edge goes on at the start of the next row.
        if (x >= width) {
            x = 0;
            ++row;
        }
        if (row < rows)
            pixels[pictureRow(header, row) * size_t(width) + size_t(x)] = value;
        ++x;
    };
    auto nibble = [](uint8_t byte, int i) { return (i % 2 == 0) ? byte >> 4 : byte & 0x0F; };
    // Decoding also ends once every row is reached, even with no end-of-bitmap code.
    while (row < rows) {
        if (size - pos < 2) {
            logMessage("BMP: end of file met while decompressing");
            return false;
        }
        const uint8_t count = data[pos], value = data[pos + 1];
        pos += 2;
        // An encoded run repeats one index, or in RLE4 alternates two nibbles: count 3, value 0x12
        // gives indices 1, 2, 1.
        if (count > 0) {
            for (int i = 0; i < count; ++i)
                put(table[rle8 ? value : nibble(value, i)]);
        } else if (value == 0) {
            // Escape 0 ends the line; the next pixel goes to column 0 of the next row.
            x = 0;
            ++row;
        } else if (value == 1) {
            // Escape 1 ends the bitmap.
            break;
        } else if (value == 2) {
            if (size - pos < 2) {
                logMessage("BMP: end of file met while decompressing");
                return false;
            }
            // Escape 2 moves the position right by the first byte and down by the second.
            x += data[pos];
            row += data[pos + 1];
            pos += 2;
        } else {
            // Any other escape is an absolute run of value pixels: RLE4 with 5 pixels takes (5 +
            // 1) / 2 = 3 bytes, padded to 4.
            const size_t bytes = rle8 ? value : (value + 1) / 2;
            if (size - pos < bytes) {
                logMessage("BMP: end of file met while decompressing");
                return false;
            }
            for (int i = 0; i < value; ++i)
                put(table[rle8 ? data[pos + i] : nibble(data[pos + i / 2], i)]);
            // Absolute runs are padded to an even number of bytes; a missing pad at the very end is forgiven.
            pos += bytes + (bytes & 1);
            if (pos > size)
                pos = size;
        }
    }
    return true;
}

// Accepts only the 16-bit 5-5-5 and 5-6-5 masks and two 32-bit layouts; any other mask set is
// refused.
bool readBitFields(const unsigned char* data, size_t size, const Header& header, uint32_t* pixels, bool* hasAlpha)
{
    if (header.depth != 16 && header.depth != 32) {
        logMessage("BMP: unsupported bit depth of %d for bitfields method", header.depth);
        return false;
    }
    if (size < kMaskOffset + kMaskBytes) {
        logMessage("BMP: file is too short");
        return false;
    }
    const uint32_t red = loadLE32(data + kMaskOffset), green = loadLE32(data + kMaskOffset + 4), blue = loadLE32(data + kMaskOffset + 8);
    RowReader reader = nullptr;
    if (header.depth == 16 && red == 0x7C00 && green == 0x3E0 && blue == 0x1F)
        reader = readRow555;
    else if (header.depth == 16 && red == 0xF800 && green == 0x7E0 && blue == 0x1F)
        reader = readRow565;
    else if (header.depth == 32 && red == 0xFF000000 && green == 0xFF0000 && blue == 0xFF00)
        reader = readRowHigh32;
    else if (header.depth == 32 && red == 0xFF0000 && green == 0xFF00 && blue == 0xFF) {
        reader = readRow32;
        *hasAlpha = true;
    }
    if (!reader) {
        logMessage("BMP: unsupported bit field masks 0x%X, 0x%X, 0x%X", red, green, blue);
        return false;
    }
    // The bit-field readers never touch the table, so none is passed.
    return readRows(data, size, header, reader, nullptr, pixels);
}

// Uncompressed 16-bit data is read as 5-5-5; a depth without a reader returns nullptr, which
// checkMethod reports.
RowReader uncompressedReader(int depth)
{
    switch (depth) {
    case 1:
        return readRow1;
    case 4:
        return readRow4;
    case 8:
        return readRow8;
    case 16:
        return readRow555;
    case 24:
        return readRow24;
    case 32:
        return readRow32;
    default:
        return nullptr;
    }
}

// Checks the compression against the depth before anything is allocated.
bool checkMethod(const Header& header)
{
    // Bit fields pass here for any depth; readBitFields checks the depth itself.
    switch (header.compression) {
    case kUncompressed:
        if (uncompressedReader(header.depth))
            return true;
        logMessage("BMP: unsupported bit depth of %d for uncompressed data", header.depth);
        return false;
    case kRle8:
        if (header.depth == 8)
            return true;
        logMessage("BMP: unsupported bit depth of %d for RLE8 method", header.depth);
        return false;
    case kRle4:
        if (header.depth == 4)
            return true;
        logMessage("BMP: unsupported bit depth of %d for RLE4 method", header.depth);
        return false;
    case kBitFields:
        return true;
    default:
        logMessage("BMP: unsupported compression method %u", header.compression);
        return false;
    }
}

} // namespace

// Parses and checks, reads the palette, allocates, decodes by method and on success hands the
// pixels to image; on any failure it logs, frees what it allocated and leaves image untouched.
bool KImageHandlerBmp::decode(const unsigned char* data, size_t size, KImage* image)
{
    Header header {};
    if (!readHeader(data, size, &header) || !checkMethod(header))
        return false;
    uint32_t table[kTableEntries];
    // Only depths 1, 4 and 8 reach this with a palette, so 2, 16 or 256 entries are read; higher
    // depths leave table unfilled, and their readers ignore it.
    if (header.depth <= 8)
        readColorTable(data, size, header, 1 << header.depth, table);
    uint32_t* pixels = KImage::allocatePixels(header.width, header.height < 0 ? -header.height : header.height);
    if (!pixels) {
        logMessage("BMP: out of memory for a picture of %lld x %lld", (long long)header.width, (long long)header.height);
        return false;
    }
    bool hasAlpha = false;
    bool ok = false;
    switch (header.compression) {
    case kUncompressed:
        // Uncompressed 32-bit rows carry alpha in their fourth byte.
        hasAlpha = header.depth == 32;
        ok = readRows(data, size, header, uncompressedReader(header.depth), table, pixels);
        break;
    case kRle8:
    case kRle4:
        ok = readRunLength(data, size, header, header.compression == kRle8, table, pixels);
        break;
    default:
        ok = readBitFields(data, size, header, pixels, &hasAlpha);
        break;
    }
    if (!ok) {
        // The pixels were never handed to image, so they are released here with std::free.
        std::free(pixels);
        return false;
    }
    image->setPixels(int32_t(header.width), int32_t(header.height < 0 ? -header.height : header.height), hasAlpha, pixels);
    return true;
}

// Writes 32-bit pixels when the image has alpha and 24-bit pixels otherwise; the caller receives a
// buffer from std::calloc in data and its length in size.
bool KImageHandlerBmp::encode(unsigned char** data, size_t* size, const KImage& image, int quality)
{
    if (!image.hasPixels()) {
        logMessage("BMP: no picture to encode");
        return false;
    }
    // Only 24-bit rows need padding: 5 pixels take 15 bytes, rounded to 16.
    const size_t rowBytes = image.hasAlpha ? size_t(image.width) * 4 : (size_t(image.width) * 3 + 3) / 4 * 4;
    const size_t length = kEncodedHeaderBytes + rowBytes * size_t(image.height);
    // Zeroed, so that the padding of 24-bit rows is zero.
    auto* out = static_cast<unsigned char*>(std::calloc(length, 1));
    if (!out) {
        logMessage("BMP: out of memory for encoding");
        return false;
    }
    // Fields not stored stay zero from calloc, which includes compression 0 for uncompressed data.
    out[0] = 'B';
    out[1] = 'M';
    storeLE32(out + 2, uint32_t(length));
    storeLE32(out + 10, kEncodedHeaderBytes);
    storeLE32(out + 14, kInfoHeaderBytes);
    storeLE32(out + 18, uint32_t(image.width) & 0xFFFF);
    // A positive height marks the file as bottom-up, which matches the order of the loop below.
    storeLE32(out + 22, uint32_t(image.height) & 0xFFFF);
    storeLE16(out + 26, 1);
    storeLE16(out + 28, image.hasAlpha ? 32 : 24);
    storeLE32(out + 38, kPixelsPerMetre);
    storeLE32(out + 42, kPixelsPerMetre);
    unsigned char* rowStart = out + kEncodedHeaderBytes;
    // The picture's last row is written first, as bottom-up storage needs.
    for (int y = image.height - 1; y >= 0; --y, rowStart += rowBytes) {
        const uint32_t* row = image.pixels + size_t(y) * size_t(image.width);
        unsigned char* p = rowStart;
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
