// The particle-effect source compiler over any text: it must return; a source it accepts must write
// a ".ptc" file that the game's reader reads back whole, to the very same bytes.

#include "particlekit/PtcFile.h"
#include "particlekit/PtcSource.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    particlekit::PtcEmitter emitter;
    std::string error;
    if (!particlekit::ParsePtcSource(std::string(reinterpret_cast<const char*>(data), size), emitter, error)) {
        if (error.empty())
            std::abort();
        return 0;
    }
    const std::vector<uint8_t> written = particlekit::WritePtc(emitter);
    particlekit::PtcEmitter readBack;
    if (!particlekit::ReadPtc(written.data(), written.size(), readBack, error))
        std::abort();
    if (particlekit::WritePtc(readBack) != written)
        std::abort();
    return 0;
}
