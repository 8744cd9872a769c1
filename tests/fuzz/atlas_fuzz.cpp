// Atlas descriptions in their XML form, read through TinyXML.
#include "resources/AtlasParser.h"
#include "tests/fuzz/FuzzFile.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzFile file("xml");
    file.write(data, size);
    std::vector<Zuvo::AtlasCell> cells;
    Zuvo::AtlasParser(file.widePath(), false, cells);
    return 0;
}
