// The string table, "strings.xml".
#include "app/StringManager.h"
#include "tests/fuzz/FuzzFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzFile file("xml");
    file.write(data, size);
    Zuvo::StringManager strings(file.widePath(), u"");
    return 0;
}
