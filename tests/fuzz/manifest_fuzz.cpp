// Resource manifests: parsed into the type tables, then every group dropped again.
#include "resources/ResourceManager.h"
#include "tests/fuzz/FuzzFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzFile file("xml");
    file.write(data, size);
    Zuvo::ResourceManager manager;
    manager.ParseResourcesFile(file.widePath());
    return 0;
}
