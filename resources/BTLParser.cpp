/*
 * Holds a whole BTL file in memory and indexes it. OpenFile reads the bytes and the header;
 * ParseFile splits what follows the 4-byte header into records, storing for each key the offset of
 * its type byte. The getters check that type byte before decoding the value after it. An entry is
 * a key byte, a type byte and as many value bytes as the type implies, so the calls must come in
 * the order OpenFile, ParseFile, getters. CloseFile clears everything so another file can be
 * opened.
 */
#include "resources/BTLParser.h"

#include "app/KMiscTools.h"
#include "app/Log.h"
#include "app/TextTools.h"
#include "gfx/codecs/ByteOrder.h"
#include "platform/PathResolver.h"

#include <bit>
#include <cstdio>
#include <cstring>

namespace Zuvo {
namespace {

constexpr char kNotParsed[] = "File not parsed or not opened";
constexpr char kIncorrectType[] = "IncorectType";

bool readWholeFile(const std::string& path, std::vector<uint8_t>& bytes)
{
    FILE* file = platform::OpenFile(path, "rb");
    if (!file)
        return false;
    bytes.clear();
    uint8_t chunk[16384];
    size_t got;
    // Reads 16 KiB at a time until fread gives 0; only a read error, not end of file, makes the
    // result false.
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
    bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

} // namespace

BTLParser::~BTLParser()
{
    if (open_)
        CloseFile();
}

bool BTLParser::OpenFile(const std::string& path)
{
    if (open_) {
        KMiscTools::messageBox("BTLParser::OpenFile()", StrFormat("File already opened, %s", path.c_str()).c_str());
        return false;
    }
    if (!readWholeFile(path, bytes_)) {
        bytes_.clear();
        KMiscTools::messageBox("BTLParser::OpenFile()", StrFormat("Can't open file, %s", path.c_str()).c_str());
        return false;
    }
    path_ = path;
    // A file shorter than 4 bytes gets header 0 here and is refused later by ParseFile.
    header_ = bytes_.size() >= kHeaderSize ? loadLE32(bytes_.data()) : 0;
    open_ = true;
    return true;
}

void BTLParser::CloseFile()
{
    if (!open_) {
        KMiscTools::messageBox("BTLParser::CloseFile()", "File not opened");
        return;
    }
    records_.clear();
    bytes_.clear();
    // Releases the file's memory, not only its contents.
    bytes_.shrink_to_fit();
    open_ = false;
    parsed_ = false;
}

bool BTLParser::ValueSize(size_t typeOffset, size_t& size) const
{
    size_t value = typeOffset + 1;
    // Example: a file of 10 bytes with a type byte 4 at offset 7 has 2 bytes after it, fewer than
    // the 8 a float pair needs, so the entry runs past the end. Unknown types take no value bytes
    // and always fit.
    switch (bytes_[typeOffset]) {
    case kTypeInt:
    case kTypeUnsigned:
    case kTypeWord:
        size = 4;
        break;
    case kTypeFloatPair:
        size = 8;
        break;
    case kTypeString: {
        // The value offset is checked first because the file may end right after the type byte.
        // Bytes 'a', 'b', 0 give size 3, counting the zero.
        const void* zero = value < bytes_.size() ? std::memchr(&bytes_[value], 0, bytes_.size() - value) : nullptr;
        if (!zero)
            return false;
        size = static_cast<size_t>(static_cast<const uint8_t*>(zero) - &bytes_[value]) + 1;
        return true;
    }
    default:
        size = 0;
        break;
    }
    return size <= bytes_.size() - value;
}

bool BTLParser::ParseFile()
{
    if (!open_) {
        KMiscTools::messageBox("BTLParser::ParseFile()", "File not opened");
        return false;
    }
    // Set before the length check, so after a short file the getters return their defaults without
    // the not-parsed box.
    parsed_ = true;
    records_.clear();
    const size_t size = bytes_.size();
    if (size < kHeaderSize) {
        logMessage("BTLParser::ParseFile: '%s' is shorter than its header", path_.c_str());
        return false;
    }
    size_t position = kHeaderSize;
    bool damaged = false;
    while (position < size && !damaged) {
        std::map<uint8_t, size_t> record;
        for (;;) {
            if (position >= size) {
                damaged = true;
                break;
            }
            uint8_t key = bytes_[position++];
            if (key == kEndOfRecord) {
                records_.push_back(std::move(record));
                break;
            }
            size_t valueSize = 0;
            // A key as the last byte has no type byte, and the file counts as damaged.
            if (position >= size || !ValueSize(position, valueSize)) {
                damaged = true;
                break;
            }
            // A key repeated within one record keeps only its last entry. A key of 0xFF can never
            // be stored, because that byte ends the record.
            record[key] = position;
            // Skips the type byte and the value. For example, bytes 0, 3, 'A', 0, FF at offset 4
            // store key 0 at offset 5, move to 8 and close the record there.
            position += 1 + valueSize;
        }
    }
    if (damaged)
        logMessage("BTLParser::ParseFile: '%s' is damaged after record %zu", path_.c_str(), records_.size());
    return !damaged;
}

int BTLParser::GetNodesCount()
{
    if (!parsed_) {
        KMiscTools::messageBox("BTLParser::GetNodesCount()", kNotParsed);
        return 0;
    }
    return static_cast<int>(records_.size());
}

std::optional<size_t> BTLParser::ValueOffset(const char* caption, int n, uint8_t key, uint8_t type) const
{
    if (!parsed_) {
        KMiscTools::messageBox(caption, kNotParsed);
        return std::nullopt;
    }
    // An index out of range falls back to the default without a box.
    if (n < 0 || static_cast<size_t>(n) >= records_.size())
        return std::nullopt;
    const std::map<uint8_t, size_t>& record = records_[static_cast<size_t>(n)];
    auto entry = record.find(key);
    if (entry == record.end())
        return std::nullopt;
    if (bytes_[entry->second] != type) {
        KMiscTools::messageBox(caption, kIncorrectType);
        return std::nullopt;
    }
    return entry->second + 1;
}

std::string BTLParser::GetAtributeS(int n, uint8_t key, const std::string& defaultValue)
{
    std::optional<size_t> value = ValueOffset("BTLParser::GetAtributeS", n, key, kTypeString);
    // The string ends at the zero that ValueSize found before the entry was stored.
    return value ? std::string(reinterpret_cast<const char*>(&bytes_[*value])) : defaultValue;
}

std::pair<float, float> BTLParser::GetAtributeSV2(int n, uint8_t key, const std::pair<float, float>& defaultValue)
{
    std::optional<size_t> value = ValueOffset("BTLParser::GetAtributeSV2", n, key, kTypeFloatPair);
    if (!value)
        return defaultValue;
    // Two little-endian 32-bit words reinterpreted as floats; the first goes to the first member
    // of the pair.
    return {std::bit_cast<float>(loadLE32(&bytes_[*value])), std::bit_cast<float>(loadLE32(&bytes_[*value + 4]))};
}

} // namespace Zuvo
