// The ".ptc" reader on any bytes: it must return; a file it accepts must pass the writer's own
// checks, write back to the very same bytes, and run and draw nothing out of bounds in the kit.

#include "app/CrtRandom.h"
#include "particlekit/MP_Emitter.h"
#include "particlekit/PtcFile.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    particlekit::PtcEmitter emitter;
    std::string error;
    if (!particlekit::ReadPtc(data, size, emitter, error))
        return 0;
    if (!particlekit::ValidatePtc(emitter, error))
        std::abort();
    const std::vector<uint8_t> written = particlekit::WritePtc(emitter);
    if (written.size() != size || std::memcmp(written.data(), data, size) != 0)
        std::abort();
    Zuvo::CrtSrand(1);
    MP_Emitter running(1, emitter);
    running.SetState(MAGIC_STATE_UPDATE);
    for (int i = 0; i < 20; ++i)
        running.Update(50);
    MAGIC_RECT rect;
    running.GetRect(rect);
    return 0;
}
