// BTL record files as the atlas reader asks them: every record's cell entries.
#include "resources/BTLParser.h"
#include "tests/fuzz/FuzzFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzFile file("btl");
    file.write(data, size);
    Zuvo::BTLParser parser;
    if (!parser.OpenFile(file.path()))
        std::abort();
    parser.ParseFile();
    const int count = parser.GetNodesCount();
    for (int n = 0; n < count; ++n)
        for (uint8_t key = 0; key < 6; ++key) {
            parser.GetAtributeS(n, key, "default");
            parser.GetAtributeSV2(n, key, {0.0f, 0.0f});
        }
    return 0;
}
