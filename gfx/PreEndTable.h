#pragma once
// The characters that must not stand alone at the start of a line (closing punctuation and the
// like): the multi-line text layout keeps each one together with the character before it. Loaded
// once at start-up from "Res/resdb/preEndSymbols.xml".

#include <cstdint>
#include <string>
#include <vector>

namespace Zuvo {

struct PreEndTable {
    std::vector<uint32_t> codes;
    bool enabled = false;
};

// The process-wide table; empty and disabled until loaded.
PreEndTable& GetPreEndTable();

// Replaces the table with the text of the file's last "PreEnd" element, one code per UTF-16 unit.
// A missing or unreadable file, or one without such text, leaves the table empty and disabled.
// Returns whether the table is enabled.
bool LoadPreEndTable(const std::u16string& path);

} // namespace Zuvo
