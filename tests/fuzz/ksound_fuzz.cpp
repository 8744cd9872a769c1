// Sound samples from memory, as the sound manager loads them: a RIFF file as a wave, anything else
// as Ogg Vorbis, decoded whole into a voice buffer on the null sound device.
#include "audio/KSound.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The null device follows the program clock; no sound card is needed or touched.
    setenv("ZUVO_AUDIO", "null", 1);
    KSound::initDevice();
    if (!KSound::isAvailable())
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const bool wave = size >= 4 && std::memcmp(data, "RIFF", 4) == 0;
    KSound sound;
    if (sound.loadSampleFromMemory(2, wave ? KSound::kKindWave : KSound::kKindVorbis, std::vector<uint8_t>(data, data + size),
                                   100, false) &&
        !sound.isLoaded())
        std::abort();
    return 0;
}
