#pragma once
// Finds a face's glyph record by character: a short list of the code pages present (2048 codes
// each, ascending) and, for each, a table of record index + 1 (0 = no glyph).

#include <cstdint>
#include <memory>
#include <vector>

class KGlyphLookup {
public:
    // Characters per code page.
    static constexpr uint32_t kPageCodes = 2048;
    static constexpr int kPageShift = 11;

    void clear() { pages_.clear(); }
    // codes[i] is the character of record i; when a code repeats, its first record wins.
    void build(const std::vector<uint32_t>& codes);
    // The record index, or -1 when the character has none.
    int find(uint32_t code) const;
    int pageCount() const { return static_cast<int>(pages_.size()); }

private:
    struct CodePage {
        uint32_t page;
        std::unique_ptr<int32_t[]> entries;
    };
    std::vector<CodePage> pages_;
};
