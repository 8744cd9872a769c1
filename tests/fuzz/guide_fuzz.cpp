// The strategy guide, "Res/guide/guide.xml".
#include "menus/guide/StrategyGuide.h"
#include "tests/fuzz/FuzzFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Static, so one per-process file serves every run; each write replaces its contents.
    static FuzzFile file("xml");
    file.write(data, size);
    Zuvo::LoadStrategyGuide(file.widePath());
    return 0;
}
