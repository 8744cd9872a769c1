/*
 * Decodes the first image of a GIF held in memory. decode checks the signature, reads the logical
 * screen size, the flags and the background index, then fills a grey-ramp palette and overlays the
 * global colour table. It steps over extension blocks until an image separator and passes that to
 * decodeImage. decodeImage reads the image descriptor and any local table and fills a canvas
 * covering both the screen and the image with the background colour. It then runs decodeLzw, which
 * takes codes from readCode. These methods share state through members: end_ must be set by decode
 * before decodeImage, cursor_ by decodeImage before decodeLzw, and decodeLzw resets the code state
 * before its first readCode.
 */
#include "gfx/codecs/KImageHandlerGif.h"

#include "app/Log.h"
#include "gfx/KImage.h"
#include "gfx/codecs/ByteOrder.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The 6-byte signature plus the 7-byte logical screen descriptor.
constexpr size_t kScreenHeaderBytes = 13;
constexpr size_t kDescriptorBytes = 10;
// Both colour-table checks ask for this many bytes beyond the table itself.
constexpr size_t kTableSlackBytes = 13;
constexpr int kPaletteEntries = 256;
constexpr uint8_t kExtensionIntroducer = 0x21;
constexpr uint8_t kImageSeparator = 0x2C;
constexpr uint8_t kTrailer = 0x3B;
constexpr uint8_t kGraphicControlLabel = 0xF9;
constexpr uint8_t kColorTableFlag = 0x80;
constexpr uint8_t kInterlacedFlag = 0x40;
constexpr int kMaxMinimumCodeSize = KImageHandlerGif::kMaxCodeBits - 1;
constexpr int kStackBytes = KImageHandlerGif::kTableSize;

// Reads n = 2 << (flags & 7) entries into the palette from index 0; false when fewer than
// 3n + 13 bytes remain.
bool readColorTable(const unsigned char* p, size_t left, uint8_t flags, uint32_t* palette, size_t* tableBytes)
{
    // Three flag bits give 2 to 256 entries; bits 111 give 256 entries of 3 bytes, 768 bytes,
    // which fits the 256-entry palette.
    const size_t entries = size_t(2) << (flags & 7);
    if (left < entries * 3 + kTableSlackBytes)
        return false;
    for (size_t i = 0; i < entries; ++i, p += 3)
        palette[i] = KImage::pixel(p[0], p[1], p[2], 255);
    *tableBytes = entries * 3;
    return true;
}

// The image's rows in the order the data fills them.
std::vector<int> rowOrder(int height, bool interlaced)
{
    std::vector<int> rows;
    rows.reserve(size_t(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            rows.push_back(y);
        return rows;
    }
    static const struct {
        int start, step;
    } passes[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
    for (const auto& pass : passes) {
        for (int y = pass.start; y < height; y += pass.step)
            rows.push_back(y);
    }
    return rows;
}

} // namespace

// pixels spans the whole canvas of width columns; left and top place the image's imageWidth by
// imageHeight block inside it.
struct KImageHandlerGif::Canvas {
    uint32_t* pixels;
    int width;
    int left;
    int top;
    int imageWidth;
    int imageHeight;
    bool interlaced;
};

bool KImageHandlerGif::decode(const unsigned char* data, size_t size, KImage* image)
{
    if (size < kScreenHeaderBytes || std::memcmp(data, "GIF", 3) != 0) {
        logMessage("GIF: not a GIF file");
        return false;
    }
    const int screenWidth = loadLE16(data + 6);
    const int screenHeight = loadLE16(data + 8);
    const uint8_t flags = data[10];
    const int background = data[11];

    uint32_t palette[kPaletteEntries];
    // A grey ramp stands in for any entries that no colour table sets.
    for (int i = 0; i < kPaletteEntries; ++i)
        palette[i] = KImage::pixel(i, i, i, 255);
    size_t pos = kScreenHeaderBytes;
    if (flags & kColorTableFlag) {
        size_t tableBytes = 0;
        if (!readColorTable(data + pos, size - kScreenHeaderBytes, flags, palette, &tableBytes)) {
            logMessage("GIF: file is too short");
            return false;
        }
        pos += tableBytes;
    }

    end_ = data + size;
    while (pos < size) {
        const uint8_t introducer = data[pos];
        if (introducer == kImageSeparator)
            return decodeImage(data + pos, palette, screenWidth, screenHeight, background, image);
        if (introducer == kTrailer) {
            logMessage("GIF: no image before the trailer");
            return false;
        }
        if (introducer != kExtensionIntroducer) {
            // Nothing tells how long an unknown block is, so the walk cannot go on past it.
            logMessage("GIF: unknown block 0x%02X at offset %zu", introducer, pos);
            return false;
        }
        if (size - pos < 3) {
            logMessage("GIF: file is too short");
            return false;
        }
        // A graphic control block is skipped by its size byte plus the introducer, the label, the
        // size byte and the terminator: size 4 moves pos by 8.
        if (data[pos + 1] == kGraphicControlLabel) {
            pos += size_t(data[pos + 2]) + 4;
        } else {
            // Other extensions are walked sub-block by sub-block until a zero length; a walk that
            // runs off the end leaves pos past size, which ends the loop.
            size_t sub = pos + 2;
            while (sub < size && data[sub] != 0)
                sub += size_t(data[sub]) + 1;
            pos = sub + 1;
        }
    }
    logMessage("GIF: file is too short");
    return false;
}

bool KImageHandlerGif::decodeImage(const unsigned char* descriptor, uint32_t* palette, int screenWidth, int screenHeight, int background, KImage* image)
{
    const size_t left = size_t(end_ - descriptor);
    if (left < kDescriptorBytes) {
        logMessage("GIF: file is too short");
        return false;
    }
    Canvas canvas {};
    canvas.left = loadLE16(descriptor + 1);
    canvas.top = loadLE16(descriptor + 3);
    canvas.imageWidth = loadLE16(descriptor + 5);
    canvas.imageHeight = loadLE16(descriptor + 7);
    const uint8_t flags = descriptor[9];
    canvas.interlaced = flags & kInterlacedFlag;
    cursor_ = descriptor + kDescriptorBytes;
    if (flags & kColorTableFlag) {
        size_t tableBytes = 0;
        if (!readColorTable(cursor_, left - kDescriptorBytes, flags, palette, &tableBytes)) {
            logMessage("GIF: file is too short");
            return false;
        }
        cursor_ += tableBytes;
    }
    // The canvas grows to hold an image that overhangs the screen: screen width 100, left 90 and
    // width 20 give 110.
    canvas.width = std::max(screenWidth, canvas.left + canvas.imageWidth);
    const int height = std::max(screenHeight, canvas.top + canvas.imageHeight);
    if (!KImage::isDecodableSize(canvas.width, height)) {
        logMessage("GIF: unsupported canvas size of %d x %d", canvas.width, height);
        return false;
    }
    canvas.pixels = KImage::allocatePixels(canvas.width, height);
    if (!canvas.pixels) {
        logMessage("GIF: out of memory for a canvas of %d x %d", canvas.width, height);
        return false;
    }
    // The background index is a byte, so it is always within the 256-entry palette; pixels that
    // decodeLzw never writes keep this colour.
    std::fill_n(canvas.pixels, size_t(canvas.width) * size_t(height), palette[background]);
    decodeLzw(canvas, palette);
    image->setPixels(canvas.width, height, false, canvas.pixels);
    return true;
}

void KImageHandlerGif::decodeLzw(const Canvas& canvas, const uint32_t* palette)
{
    error_ = false;
    if (cursor_ >= end_) {
        logMessage("GIF: end of file met in the image data");
        return;
    }
    // Codes start one bit wider than the minimum code size.
    const int minimumCodeSize = *cursor_++;
    if (minimumCodeSize < 1 || minimumCodeSize > kMaxMinimumCodeSize) {
        logMessage("GIF: invalid LZW code size %d", minimumCodeSize);
        return;
    }
    // A minimum code size of 8 gives clear code 256, end code 257, first free entry 258, 9-bit
    // codes and maxCode_ 511.
    clearCode_ = 1 << minimumCodeSize;
    const int endCode = clearCode_ + 1;
    int nextFree = clearCode_ + 2;
    initialCodeSize_ = minimumCodeSize + 1;
    codeSize_ = initialCodeSize_;
    maxCode_ = (1 << codeSize_) - 1;
    bitCount_ = 0;
    bitBuffer_ = 0;
    subBlockLeft_ = 0;
    readCode(); // the clear code that opens the data
    std::memset(prefix_, 0, sizeof prefix_);
    std::memset(suffix_, 0, sizeof suffix_);

    // The order of rows, interlaced or not, maps each decoded pixel to its row through rowIndex.
    const std::vector<int> rows = rowOrder(canvas.imageHeight, canvas.interlaced);
    const size_t total = size_t(canvas.imageWidth) * size_t(canvas.imageHeight);
    size_t written = 0;
    int column = 0;
    size_t rowIndex = 0;
    // A string may run past the image's last pixel; the excess is dropped.
    auto put = [&](uint8_t index) {
        if (written == total)
            return;
        // The image's row and column are offset by its position on the canvas.
        canvas.pixels[size_t(canvas.top + rows[rowIndex]) * size_t(canvas.width) + size_t(canvas.left + column)] = palette[index];
        ++written;
        if (++column == canvas.imageWidth) {
            column = 0;
            ++rowIndex;
        }
    };

    uint8_t stack[kStackBytes];
    bool afterClear = true;
    int previous = 0;
    uint8_t previousFirst = 0;
    while (written < total) {
        const int code = readCode();
        if (error_ || code == endCode)
            break;
        // The first code after a clear is output as a literal and adds no table entry.
        if (afterClear) {
            put(uint8_t(code));
            previous = code;
            previousFirst = uint8_t(code);
            afterClear = false;
            continue;
        }
        if (code == clearCode_) {
            codeSize_ = initialCodeSize_;
            maxCode_ = (1 << codeSize_) - 1;
            nextFree = clearCode_ + 2;
            afterClear = true;
            continue;
        }
        int depth = 0;
        int walk;
        if (code < clearCode_) {
            walk = code;
        } else if (code < nextFree) {
            walk = code;
        } else if (code == nextFree) {
            stack[depth++] = previousFirst;
            walk = previous;
        } else {
            logMessage("GIF: invalid LZW code");
            error_ = true;
            break;
        }
        // Walking the prefix chain pushes the string's bytes last first; the depth limit stops a
        // chain that never reaches a literal.
        while (walk >= clearCode_ && depth < kStackBytes - 1) {
            stack[depth++] = suffix_[walk];
            walk = prefix_[walk];
        }
        if (walk >= clearCode_) {
            logMessage("GIF: stack overflow");
            error_ = true;
            break;
        }
        stack[depth++] = uint8_t(walk);
        // The literal at the root of the chain is the string's first byte.
        const uint8_t first = uint8_t(walk);
        while (depth > 0)
            put(stack[--depth]);
        // A full table takes no further entries until the next clear code.
        if (nextFree < kTableSize) {
            // The new entry is the previous string extended by this string's first byte.
            prefix_[nextFree] = previous;
            suffix_[nextFree] = first;
            ++nextFree;
            // Codes widen by one bit once the next free entry passes the largest code: 9-bit codes
            // become 10-bit when nextFree reaches 512.
            if (nextFree > maxCode_ && codeSize_ < kMaxCodeBits) {
                ++codeSize_;
                maxCode_ = (1 << codeSize_) - 1;
            }
        }
        previous = code;
        previousFirst = first;
    }
}

// Collects bytes from the data's length-prefixed sub-blocks into bitBuffer_ least significant bit
// first and returns the low codeSize_ bits; at the end of the data it sets error_ and returns 0.
int KImageHandlerGif::readCode()
{
    while (bitCount_ < codeSize_) {
        if (subBlockLeft_ == 0 && cursor_ < end_) {
            subBlockLeft_ = *cursor_++;
            if (subBlockLeft_ == 0)
                subBlockLeft_ = 256;
        }
        if (cursor_ >= end_) {
            if (!error_)
                logMessage("GIF: end of file met in the image data");
            error_ = true;
            return 0;
        }
        // New bytes go above the bits already held: a 9-bit code from an empty buffer takes two
        // bytes, leaving 7 bits for the next code.
        bitBuffer_ |= uint32_t(*cursor_++) << bitCount_;
        bitCount_ += 8;
        --subBlockLeft_;
    }
    const int code = int(bitBuffer_ & ((1u << codeSize_) - 1));
    bitBuffer_ >>= codeSize_;
    bitCount_ -= codeSize_;
    return code;
}

// Always fails after logging, whatever the image.
bool KImageHandlerGif::encode(unsigned char** data, size_t* size, const KImage& image, int quality)
{
    logMessage("GIF: encoding isn't supported");
    return false;
}
