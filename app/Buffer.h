#pragma once
// A growable byte buffer with separate read and write positions counted in bits. The XML and
// properties readers and writers keep their file images in one: whole-file load and save, bytes,
// and strings stored as a 16-bit unit count followed by each unit in UTF-8.

#include <cstdint>
#include <string>
#include <vector>

namespace Zuvo {

class Buffer {
public:
    Buffer() = default;
    virtual ~Buffer();

    // Empties the data and sets the bit size and both positions to 0.
    void Clear();
    // Replaces the data with a copy of the bytes; the positions stay where they were.
    void SetData(const void* bytes, int count);

    // Eight bits at the write position. The byte holding bits above an unaligned position is always
    // appended at the end of the data.
    void WriteByte(uint8_t value);
    // The count of 16-bit units (its low 16 bits) low byte first, then every unit as UTF-8 on its
    // own (a surrogate unit too), starting at the next byte boundary.
    void WriteUTF8String(const std::u16string& text);
    // Eight bits at the read position; 0 past the end of the data, the position then unmoved.
    uint8_t ReadByte();
    // Reads what WriteUTF8String wrote, stopping early at a bad sequence or the end of the data; a
    // count of 32768 or more is negative and reads as the empty string.
    std::u16string ReadUTF8String();

    // Replaces the contents with the file's bytes, positions at 0; false leaves the buffer unchanged.
    bool LoadFromFile(const std::u16string& path);
    // Creates the missing folders of the path and writes the data to a new file; false when the file
    // cannot be created or not every byte reached it.
    bool SaveToFile(const std::u16string& path) const;

    // The first byte, null when the buffer is empty.
    const uint8_t* GetData() const { return data_.empty() ? nullptr : data_.data(); }
    // The bytes that hold the meaningful bits.
    int GetDataLength() const { return (sizeInBits_ + 7) / 8; }
    int GetDataSizeInBits() const { return sizeInBits_; }
    int GetReadPosition() const { return readPosition_; }
    int GetWritePosition() const { return writePosition_; }
    // Positions are bit numbers; bit 8 is the low bit of byte 1. Negative values count as 0.
    void SetReadPosition(int bit) { readPosition_ = bit < 0 ? 0 : bit; }
    void SetWritePosition(int bit) { writePosition_ = bit < 0 ? 0 : bit; }

private:
    // Always holds at least the bytes the bit size counts.
    std::vector<uint8_t> data_;
    int32_t sizeInBits_ = 0;
    int32_t readPosition_ = 0;
    int32_t writePosition_ = 0;
};

} // namespace Zuvo
