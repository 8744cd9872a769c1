// Resource manifests: parsed into the type tables, then every group dropped again. A manifest reads
// as whole exactly when no error is kept; one that fails after it opened is known as damaged.
#include "resources/ResourceManager.h"
#include "tests/fuzz/FuzzFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzFile file("xml");
    file.write(data, size);
    Zuvo::ResourceManager manager;
    const bool whole = manager.ParseResourcesFile(file.widePath());
    if (whole != manager.GetErrorText().empty() || (whole && manager.ManifestWasDamaged()))
        std::abort();
    return 0;
}
