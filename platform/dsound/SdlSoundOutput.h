#pragma once
// The audio device that pulls the mixer's output: SDL audio at 44.1 kHz, 16-bit stereo.

#include <cstdint>
#include <memory>

namespace platform {

class SoundMixer;

class SdlSoundOutput {
public:
    // Opens and starts the default device; null when there is no real one (SDL's dummy and disk
    // drivers count as none).
    static std::unique_ptr<SdlSoundOutput> open(std::shared_ptr<SoundMixer> mixer);
    ~SdlSoundOutput();
    SdlSoundOutput(const SdlSoundOutput&) = delete;
    SdlSoundOutput& operator=(const SdlSoundOutput&) = delete;

private:
    SdlSoundOutput(std::shared_ptr<SoundMixer> mixer, uint32_t device);
    static void pull(void* user, uint8_t* stream, int length);

    std::shared_ptr<SoundMixer> mixer_;
    uint32_t device_;
};

} // namespace platform
