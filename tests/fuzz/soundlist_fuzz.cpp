// The sound-effect list, "sounds.ini": one entry per line that names a sound inside the program
// folder, and none from a line that holds control bytes (such lines are told once, as a data error).
#include "audio/SoundEffectList.h"
#include "tests/fuzz/FuzzFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzFile file("ini");
    file.write(data, size);
    Zuvo::SoundEffectList list;
    list.load(file.path().c_str());
    for (const auto& [name, effect] : list.effects()) {
        if (list.find(name) != &effect)
            std::abort();
        if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
            std::abort();
    }
    if (platform::MessageBoxService::recorded().size() > 2)
        std::abort();
    return 0;
}
