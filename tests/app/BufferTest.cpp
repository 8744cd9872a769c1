/*
 * Checks Zuvo::Buffer, which holds bytes addressed by bit positions, with separate read and write
 * positions. Bits are numbered from the low bit of each byte upward. A string is written at the
 * next byte boundary as a 16-bit little-endian count followed by the UTF-8 bytes of each UTF-16
 * unit. Reads past the end return zero or stop early without moving the read position. Saving
 * creates missing folders, and loading goes through the path resolver and resets both positions.
 */
#include "app/Buffer.h"
#include "platform/FileSystem.h"
#include "platform/PathResolver.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <vector>

using Zuvo::Buffer;
using testsupport::ReadFile;
using testsupport::TempDir;

namespace {

// An empty buffer returns null from GetData, so it yields an empty vector instead of building a
// range from null.
std::vector<uint8_t> bytesOf(const Buffer& buffer)
{
    const uint8_t* data = buffer.GetData();
    return data ? std::vector<uint8_t>(data, data + buffer.GetDataLength()) : std::vector<uint8_t>();
}

std::u16string wide(const std::filesystem::path& path)
{
    return platform::WideFromPath(path.string());
}

} // namespace

TEST(Buffer, WritesAbcAsCountThenBytes)
{
    Buffer buffer;
    buffer.WriteUTF8String(u"abc");
    // The count 3 comes first as 0x03 0x00, then one byte per ASCII character: 5 bytes, or 40
    // bits.
    EXPECT_EQ(bytesOf(buffer), (std::vector<uint8_t> {0x03, 0x00, 0x61, 0x62, 0x63}));
    EXPECT_EQ(buffer.GetDataSizeInBits(), 40);
    EXPECT_EQ(buffer.ReadUTF8String(), u"abc");
    EXPECT_EQ(buffer.GetReadPosition(), 40);
}

TEST(Buffer, StringsRoundTripWithTheirUtf8Forms)
{
    struct Case {
        std::u16string text;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {u"", {0x00, 0x00}},
        {u"\u007F\u0080", {0x02, 0x00, 0x7F, 0xC2, 0x80}},
        {u"\u07FF\u0800", {0x02, 0x00, 0xDF, 0xBF, 0xE0, 0xA0, 0x80}},
        {u"\u00E9t\u00E9 \u20AC", {0x05, 0x00, 0xC3, 0xA9, 0x74, 0xC3, 0xA9, 0x20, 0xE2, 0x82, 0xAC}},
    };
    for (const Case& c : cases) {
        Buffer buffer;
        buffer.WriteUTF8String(c.text);
        EXPECT_EQ(bytesOf(buffer), c.bytes);
        EXPECT_EQ(buffer.ReadUTF8String(), c.text);
        EXPECT_EQ(buffer.GetReadPosition(), buffer.GetDataSizeInBits());
    }
}

TEST(Buffer, SurrogatesAreWrittenOneByOneAndStopTheReader)
{
    Buffer buffer;
    // U+1F600 is the surrogate pair D83D DE00, and each half is encoded alone as three bytes (ED
    // A0 BD, ED B8 80). The reader stops at the first half and returns only "a".
    buffer.WriteUTF8String(u"a\U0001F600b");
    EXPECT_EQ(bytesOf(buffer), (std::vector<uint8_t> {0x04, 0x00, 0x61, 0xED, 0xA0, 0xBD, 0xED, 0xB8, 0x80, 0x62}));
    EXPECT_EQ(buffer.ReadUTF8String(), u"a");
    // Only the count and the one character read were consumed.
    EXPECT_EQ(buffer.GetReadPosition(), 3 * 8);
}

TEST(Buffer, CountOf32768OrMoreReadsAsEmptyAfterTheCount)
{
    Buffer buffer;
    // A count of 32768 is stored as 0x00 0x80. The reader returns an empty string and consumes
    // only the 16 bits of the count.
    buffer.WriteUTF8String(std::u16string(32768, u'x'));
    ASSERT_EQ(buffer.GetDataLength(), 2 + 32768);
    EXPECT_EQ(buffer.GetData()[0], 0x00);
    EXPECT_EQ(buffer.GetData()[1], 0x80);
    EXPECT_EQ(buffer.ReadUTF8String(), u"");
    EXPECT_EQ(buffer.GetReadPosition(), 16);
}

TEST(Buffer, CountOfMoreThan65535KeepsOnlyItsLow16Bits)
{
    Buffer buffer;
    buffer.WriteUTF8String(std::u16string(65536 + 2, u'y'));
    // A count of 65538 keeps its low 16 bits, 2, so only the first two characters are read back.
    EXPECT_EQ(buffer.ReadUTF8String(), u"yy");
}

TEST(Buffer, CountLargerThanTheCharactersPresentGivesThosePresent)
{
    // The count claims 9 characters but only 'h' and the two-byte é follow, so reading stops at
    // the end, after all 5 bytes.
    const uint8_t bytes[] = {0x09, 0x00, 'h', 0xC3, 0xA9};
    Buffer buffer;
    buffer.SetData(bytes, sizeof bytes);
    EXPECT_EQ(buffer.ReadUTF8String(), u"h\u00E9");
    EXPECT_EQ(buffer.GetReadPosition(), 40);
}

TEST(Buffer, ReadingPastTheEndGivesZeroAndKeepsThePosition)
{
    Buffer buffer;
    EXPECT_EQ(buffer.ReadByte(), 0);
    EXPECT_EQ(buffer.GetReadPosition(), 0);
    EXPECT_EQ(buffer.GetData(), nullptr);

    const uint8_t bytes[] = {0x12, 0x34};
    buffer.SetData(bytes, 2);
    // Reading a byte from bit 9 needs bits 9 to 16, and bit 16 lies in a third byte that is not
    // there.
    buffer.SetReadPosition(9); // would need a third byte
    EXPECT_EQ(buffer.ReadByte(), 0);
    EXPECT_EQ(buffer.GetReadPosition(), 9);
    buffer.SetReadPosition(16);
    EXPECT_EQ(buffer.ReadUTF8String(), u"");
    EXPECT_EQ(buffer.GetReadPosition(), 16);
}

TEST(Buffer, BytesAtEveryBitOffsetLandWhereTheBitNumberingPutsThem)
{
    const uint8_t written[] = {0xA5, 0x3C, 0xFF};
    for (int offset = 0; offset < 8; ++offset) {
        SCOPED_TRACE(offset);
        // The low 'offset' bits of the first byte are set beforehand and must survive.
        const uint8_t start = static_cast<uint8_t>((1u << offset) - 1u);
        Buffer buffer;
        if (offset > 0)
            buffer.SetData(&start, 1);
        buffer.SetWritePosition(offset);
        for (uint8_t b : written)
            buffer.WriteByte(b);

        uint64_t bits = start | (uint64_t {0xA5} << offset) | (uint64_t {0x3C} << (offset + 8)) |
                        (uint64_t {0xFF} << (offset + 16));
        std::vector<uint8_t> expected;
        for (int i = 0; i < (offset + 24 + 7) / 8; ++i)
            expected.push_back(static_cast<uint8_t>(bits >> (8 * i)));
        EXPECT_EQ(buffer.GetDataSizeInBits(), offset + 24);
        EXPECT_EQ(bytesOf(buffer), expected);

        buffer.SetReadPosition(offset);
        for (uint8_t b : written)
            EXPECT_EQ(buffer.ReadByte(), b);
        EXPECT_EQ(buffer.GetReadPosition(), offset + 24);
    }
}

TEST(Buffer, WritePositionBeyondTheDataFillsTheGapWithZeros)
{
    const uint8_t bytes[] = {0x01, 0x02};
    Buffer buffer;
    buffer.WriteUTF8String(u"a longer first content");
    // The 22-character string took 24 bytes, so the write position stays at bit 192. SetData
    // replaces the bytes but leaves that position, and the next byte lands at index 24, with bytes
    // 2 to 23 filled with zeros.
    buffer.SetData(bytes, 2); // the write position stays far beyond the two bytes
    buffer.WriteByte(0x77);
    int length = buffer.GetDataLength();
    ASSERT_EQ(length, 2 + 22 + 1); // the byte sits where the 24-byte string ended
    std::vector<uint8_t> data = bytesOf(buffer);
    EXPECT_EQ(data.front(), 0x01);
    EXPECT_EQ(data.back(), 0x77);
    for (int i = 2; i < length - 1; ++i)
        EXPECT_EQ(data[i], 0) << i;
}

TEST(Buffer, StringsStartAtTheNextByteBoundary)
{
    Buffer buffer;
    buffer.WriteByte(0xFF);
    // From bit 11 the string is moved up to bit 16, so byte 1 stays 0x00. Reading from bit 9
    // likewise starts at 16 and ends at 48, the end of the 6 bytes.
    buffer.SetWritePosition(11);
    buffer.WriteUTF8String(u"hi");
    EXPECT_EQ(bytesOf(buffer), (std::vector<uint8_t> {0xFF, 0x00, 0x02, 0x00, 'h', 'i'}));
    buffer.SetReadPosition(9);
    EXPECT_EQ(buffer.ReadUTF8String(), u"hi");
    EXPECT_EQ(buffer.GetReadPosition(), 48);
}

TEST(Buffer, SaveCreatesTheFoldersAndLoadReadsItBack)
{
    TempDir dir;
    Buffer out;
    out.WriteUTF8String(u"profile \u00E9");
    out.WriteByte(0x42);
    std::filesystem::path file = dir.path() / "users" / "bcp" / "User_0.xml";
    ASSERT_TRUE(out.SaveToFile(wide(file)));
    EXPECT_EQ(ReadFile(file).size(), static_cast<size_t>(out.GetDataLength()));

    Buffer in;
    // Both positions are set away from zero beforehand to show that a successful load resets them.
    in.SetReadPosition(24);
    in.SetWritePosition(8);
    // The file is found through the resolver: backslashes and another letter case.
    ASSERT_TRUE(in.LoadFromFile(platform::WideFromPath(dir.str() + "\\USERS\\Bcp\\user_0.XML")));
    EXPECT_EQ(in.GetReadPosition(), 0);
    EXPECT_EQ(in.GetWritePosition(), 0);
    EXPECT_EQ(bytesOf(in), bytesOf(out));
    EXPECT_EQ(in.ReadUTF8String(), u"profile \u00E9");
    EXPECT_EQ(in.ReadByte(), 0x42);
}

TEST(Buffer, FailedLoadLeavesTheBufferUnchanged)
{
    TempDir dir;
    Buffer buffer;
    buffer.WriteUTF8String(u"kept");
    std::vector<uint8_t> before = bytesOf(buffer);
    EXPECT_FALSE(buffer.LoadFromFile(wide(dir.path() / "missing.xml")));
    EXPECT_FALSE(buffer.LoadFromFile(wide(dir.path()))); // a folder is no file
    EXPECT_EQ(bytesOf(buffer), before);
    // 48 bits is the 2-byte count plus the 4 bytes of "kept"; neither the missing file nor the
    // folder changed it.
    EXPECT_EQ(buffer.GetWritePosition(), 8 * 6);
}

TEST(Buffer, EmptyBufferSavesAnEmptyFileAndEmptyFileLoadsAsEmpty)
{
    TempDir dir;
    std::filesystem::path file = dir.path() / "empty.bin";
    dir.write("empty.bin", "old contents");
    // Saving an empty buffer truncates the existing file, and loading that empty file drops the
    // byte written before it.
    ASSERT_TRUE(Buffer().SaveToFile(wide(file)));
    EXPECT_EQ(ReadFile(file), "");
    Buffer buffer;
    buffer.WriteByte(1);
    ASSERT_TRUE(buffer.LoadFromFile(wide(file)));
    EXPECT_EQ(buffer.GetDataLength(), 0);
    EXPECT_EQ(buffer.GetData(), nullptr);
}

TEST(Buffer, SaveThatCannotCreateTheFileFails)
{
    TempDir dir;
    dir.write("plain", "a file, not a folder");
    Buffer buffer;
    buffer.WriteByte(1);
    // The parent "plain" is a file, so the folders cannot be created and the save must fail.
    EXPECT_FALSE(buffer.SaveToFile(wide(dir.path() / "plain" / "sub" / "x.bin")));
}

TEST(Buffer, ShortWriteIsReportedAsFailure)
{
    // Every write to /dev/full fails for lack of space, so the save can only succeed by ignoring a
    // write or close error.
    ASSERT_TRUE(platform::PathExists("/dev/full"));
    // A small buffer fails when the close flushes it, a large one already in the write.
    for (int length : {5, 1 << 20}) {
        Buffer buffer;
        std::vector<uint8_t> bytes(static_cast<size_t>(length), 0x5A);
        buffer.SetData(bytes.data(), length);
        EXPECT_FALSE(buffer.SaveToFile(u"/dev/full")) << length;
    }
}
