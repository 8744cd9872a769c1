#pragma once
// Reader of BTL files: a 32-bit header, then records of keyed, typed entries, each record ended by
// the byte 0xFF. Used once per file: OpenFile, ParseFile, then the getters; the atlas reader takes
// its cells from it when atlases are kept in this form.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Zuvo {

class BTLParser {
public:
    // Value types of an entry; every other type carries no value bytes.
    static constexpr uint8_t kTypeInt = 1;
    static constexpr uint8_t kTypeUnsigned = 2;
    static constexpr uint8_t kTypeString = 3;
    static constexpr uint8_t kTypeFloatPair = 4;
    static constexpr uint8_t kTypeWord = 5;
    static constexpr uint8_t kEndOfRecord = 0xFF;
    static constexpr size_t kHeaderSize = 4;

    BTLParser() = default;
    ~BTLParser();
    BTLParser(const BTLParser&) = delete;
    BTLParser& operator=(const BTLParser&) = delete;

    // Reads the whole file into memory; false, with a box, when a file is open already or the file
    // cannot be read.
    bool OpenFile(const std::string& path);
    void CloseFile();
    // Indexes the records. A file cut short inside its header or a record, or an entry whose value
    // runs past the end, is damaged: the complete records before the damage are kept, the rest is
    // dropped, the damage is logged, and the result is false.
    bool ParseFile();
    int GetNodesCount();
    // The string of type 3 under the key of record n; the default when absent, of another type
    // (with a box) or not parsed (with a box).
    std::string GetAtributeS(int n, uint8_t key, const std::string& defaultValue);
    // The two floats of type 4 under the key of record n, with the same fallbacks.
    std::pair<float, float> GetAtributeSV2(int n, uint8_t key, const std::pair<float, float>& defaultValue);

    uint32_t GetHeader() const { return header_; }

private:
    // Where the value of the entry starts when it is of the expected type; nothing when it is
    // absent, and nothing with a box under the caption when the file is not parsed or the type is
    // another.
    std::optional<size_t> ValueOffset(const char* caption, int n, uint8_t key, uint8_t type) const;
    // The number of value bytes of the entry whose type byte is at the offset; false when they run
    // past the end of the file.
    bool ValueSize(size_t typeOffset, size_t& size) const;

    // Per record: key -> offset of the entry's type byte.
    std::vector<std::map<uint8_t, size_t>> records_;
    std::vector<uint8_t> bytes_;
    std::string path_;
    bool open_ = false;
    bool parsed_ = false;
    uint32_t header_ = 0;
};

} // namespace Zuvo
