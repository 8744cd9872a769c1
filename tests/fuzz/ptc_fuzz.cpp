// The ".ptc" reader on any bytes: it must return; a file it accepts must pass the writer's own
// checks, write back to the very same bytes, and run in the kit without fault. The input is read
// twice: as a whole file, and as a body sealed with a right header and checksum, so that the
// body's own checks are reached without first guessing a checksum.

#include "app/CrtRandom.h"
#include "app/Random.h"
#include "particlekit/MP_Emitter.h"
#include "particlekit/PtcFile.h"

#include <cstdlib>
#include <cstring>

namespace {

void ReadAndCheck(const uint8_t* data, size_t size)
{
    particlekit::PtcEmitter emitter;
    std::string error;
    if (!particlekit::ReadPtc(data, size, emitter, error))
        return;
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
}

std::vector<uint8_t> Sealed(const uint8_t* body, size_t size)
{
    std::vector<uint8_t> file(particlekit::kPtcMagic, particlekit::kPtcMagic + 4);
    const auto put = [&file](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    put(particlekit::kPtcVersion, 2);
    put(static_cast<uint32_t>(size), 4);
    put(Zuvo::ComputeCrc32(body, static_cast<int>(size)), 4);
    file.insert(file.end(), body, body + size);
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ReadAndCheck(data, size);
    const std::vector<uint8_t> sealed = Sealed(data, size);
    ReadAndCheck(sealed.data(), sealed.size());
    return 0;
}
