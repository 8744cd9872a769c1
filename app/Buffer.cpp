/*
 * Implements a byte vector read and written eight bits at a time at independent bit positions.
 * WriteByte and ReadByte do the bit arithmetic and the end-of-data checks, and the string methods
 * build on them after moving their position to a byte boundary. sizeInBits_ records how far
 * writing or SetData has reached, and it bounds what ReadUTF8String decodes and what SaveToFile
 * writes. LoadFromFile clears the buffer before SetData so that both positions start at 0.
 */
#include "app/Buffer.h"

#include "app/Folders.h"
#include "app/KResource.h"
#include "app/Random.h"
#include "platform/PathResolver.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace Zuvo {
namespace {

constexpr int kBitsPerByte = 8;

// Rounds up to a multiple of 8: 13 gives 16, while 16 and 0 stay as they are.
int roundUpToByte(int bit)
{
    return (bit + kBitsPerByte - 1) / kBitsPerByte * kBitsPerByte;
}

} // namespace

Buffer::~Buffer() = default;

void Buffer::Clear()
{
    data_.clear();
    // Asks the vector to release its storage as well, not only to drop its bytes.
    data_.shrink_to_fit();
    sizeInBits_ = 0;
    readPosition_ = 0;
    writePosition_ = 0;
}

void Buffer::SetData(const void* bytes, int count)
{
    // A null pointer or a negative count leaves empty data with a size of 0 bits; 3 bytes give a
    // size of 24 bits.
    if (!bytes || count < 0)
        count = 0;
    const uint8_t* first = static_cast<const uint8_t*>(bytes);
    data_.assign(first, first + count);
    sizeInBits_ = count * kBitsPerByte;
}

void Buffer::WriteByte(uint8_t value)
{
    size_t index = static_cast<size_t>(writePosition_ / kBitsPerByte);
    // At write position 12, index is 1 and shift is 4, so the value's low 4 bits go into bits 4 to
    // 7 of byte 1 and its high 4 bits start the next byte.
    int shift = writePosition_ % kBitsPerByte;
    // The write position can lie beyond the data (SetData with fewer bytes, a rounded-up string
    // start); zeros fill the gap, so the bit size never counts bytes that do not exist.
    size_t needed = shift ? index + 1 : index;
    // On an aligned write the data must hold exactly index bytes, so that push_back puts the value
    // at index; at position 24 over one byte, the data is resized to 3 bytes and the value lands
    // in byte 3.
    if (data_.size() < needed)
        data_.resize(needed, 0);
    if (shift == 0) {
        data_.push_back(value);
    } else {
        data_[index] |= static_cast<uint8_t>(value << shift);
        data_.push_back(static_cast<uint8_t>(value >> (kBitsPerByte - shift)));
    }
    writePosition_ += kBitsPerByte;
    // The size grows only when the write ends beyond the furthest bit recorded so far.
    if (writePosition_ > sizeInBits_)
        sizeInBits_ = writePosition_;
}

uint8_t Buffer::ReadByte()
{
    int index = readPosition_ / kBitsPerByte;
    int shift = readPosition_ % kBitsPerByte;
    // The byte that holds the last bit needed must exist. At position 8 over 2 bytes, (8 + 7) / 8
    // is 1, so byte 1 is read. At position 12 over 2 bytes, the result is 2, so 0 is returned.
    if ((readPosition_ + kBitsPerByte - 1) / kBitsPerByte >= static_cast<int>(data_.size()))
        return 0;
    uint8_t value = shift == 0 ? data_[index]
                               : static_cast<uint8_t>((data_[index + 1] << (kBitsPerByte - shift)) | (data_[index] >> shift));
    readPosition_ += kBitsPerByte;
    return value;
}

void Buffer::WriteUTF8String(const std::u16string& text)
{
    writePosition_ = roundUpToByte(writePosition_);
    size_t count = text.size();
    // A count of 300 is written as 0x2C and then 0x01; counts above 65535 keep only their low 16
    // bits.
    WriteByte(static_cast<uint8_t>(count & 0xFF));
    WriteByte(static_cast<uint8_t>((count >> 8) & 0xFF));
    for (char16_t unit : text) {
        if (unit < 0x80) {
            WriteByte(static_cast<uint8_t>(unit));
        } else if (unit < 0x800) {
            // The unit 0xE9 becomes 0xC3, 0xA9: 0xE9 >> 6 is 3, and 0xE9 & 0x3F is 0x29.
            WriteByte(static_cast<uint8_t>(0xC0 | (unit >> 6)));
            WriteByte(static_cast<uint8_t>(0x80 | (unit & 0x3F)));
        } else {
            // The unit 0x20AC becomes 0xE2, 0x82, 0xAC.
            WriteByte(static_cast<uint8_t>(0xE0 | (unit >> 12)));
            WriteByte(static_cast<uint8_t>(0x80 | ((unit >> 6) & 0x3F)));
            WriteByte(static_cast<uint8_t>(0x80 | (unit & 0x3F)));
        }
    }
}

std::u16string Buffer::ReadUTF8String()
{
    readPosition_ = roundUpToByte(readPosition_);
    std::u16string text;
    uint8_t low = ReadByte();
    uint8_t high = ReadByte();
    // The int16_t cast turns a count of 0x8000 or more into a negative number, which the next test
    // treats as empty.
    int16_t count = static_cast<int16_t>(low | (high << 8));
    // The whole bytes left before the recorded size, so decoding stops at sizeInBits_ rather than
    // at the vector's end.
    int left = (sizeInBits_ - readPosition_) / kBitsPerByte;
    if (count <= 0 || left <= 0)
        return text;
    const unsigned char* start = data_.data() + readPosition_ / kBitsPerByte;
    const unsigned char* cursor = start;
    for (int read = 0; read < count && left > 0; ++read) {
        char16_t unit = 0;
        int used = DecodeUTF8(cursor, left, unit);
        // A return of 0 from DecodeUTF8 ends the string with the units decoded so far.
        if (used == 0)
            break;
        text += unit;
        left -= used;
    }
    // The position moves by the distance between start and cursor as DecodeUTF8 left it, counted
    // in bits.
    readPosition_ += static_cast<int>(cursor - start) * kBitsPerByte;
    return text;
}

bool Buffer::LoadFromFile(const std::u16string& path)
{
    unsigned char* bytes = nullptr;
    size_t size = 0;
    if (!KResource::loadWholeFileW(path.c_str(), bytes, size))
        return false;
    // The bit counters are 32-bit; a larger file cannot be held.
    if (size > static_cast<size_t>(INT32_MAX / kBitsPerByte)) {
        std::free(bytes);
        return false;
    }
    // SetData keeps the positions, so Clear comes first to set them to 0.
    Clear();
    SetData(bytes, static_cast<int>(size));
    // The bytes have been copied into data_, so the loaded block is freed on both paths.
    std::free(bytes);
    return true;
}

bool Buffer::SaveToFile(const std::u16string& path) const
{
    // The folder is the path cut at its last separator; a bare file name gives an empty folder.
    CreateDirectoryTree(GetFileDirW(path, false));
    FILE* file = platform::OpenFile(platform::PathFromWide(path), "wb");
    if (!file)
        return false;
    size_t length = static_cast<size_t>(GetDataLength());
    // Only the bytes that hold counted bits are written: 12 bits give 2 bytes. An empty buffer
    // skips fwrite entirely.
    bool written = length == 0 || std::fwrite(data_.data(), 1, length, file) == length;
    // A full disk often shows only when the last block is flushed, at close.
    bool closed = std::fclose(file) == 0;
    return written && closed;
}

} // namespace Zuvo
