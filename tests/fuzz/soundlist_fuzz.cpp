// The sound-effect list, "sounds.ini": one entry per line that names a sound inside the program
// folder.
#include "audio/SoundEffectList.h"
#include "tests/fuzz/FuzzFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzFile file("ini");
    file.write(data, size);
    Zuvo::SoundEffectList list;
    list.load(file.path().c_str());
    for (const auto& [name, effect] : list.effects())
        if (list.find(name) != &effect)
            std::abort();
    return 0;
}
