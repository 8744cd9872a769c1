#pragma once
// The sound device of our sound-device layer: creates the primary buffer and the secondary buffers
// (voices) of one software mixer, which plays through SDL audio or, without a usable audio device,
// through the null device.

#include "platform/dsound/DirectSoundTypes.h"
#include "platform/win32/Win32Types.h"

#include <memory>

namespace platform {

class DirectSoundBuffer;
class SdlSoundOutput;
class SoundMixer;

class DirectSound {
public:
    DirectSound(const DirectSound&) = delete;
    DirectSound& operator=(const DirectSound&) = delete;

    HRESULT SetCooperativeLevel(HWND window, uint32_t level);
    // A primary buffer (flag DSBCAPS_PRIMARYBUFFER, no size, no format) or a silent secondary one.
    HRESULT CreateSoundBuffer(const SoundBufferDescription* description, DirectSoundBuffer** buffer);
    // A new voice over the same memory, stopped, at the original's volume, pan and frequency.
    HRESULT DuplicateSoundBuffer(DirectSoundBuffer* original, DirectSoundBuffer** duplicate);
    uint32_t Release();

    bool hasNullOutput() const { return !output_; }
    SoundMixer& mixer() { return *mixer_; }
    // What losing the output device does: every secondary buffer becomes lost until restored.
    void loseBuffers();

private:
    friend HRESULT DirectSoundCreate(DirectSound** device);
    friend HRESULT DirectSoundCreateNull(DirectSound** device);

    DirectSound(std::shared_ptr<SoundMixer> mixer, std::unique_ptr<SdlSoundOutput> output);
    ~DirectSound();

    std::shared_ptr<SoundMixer> mixer_;
    std::unique_ptr<SdlSoundOutput> output_;
    uint32_t references_ = 1;
};

// Opens the default audio device. Without one (no device, or SDL's dummy or disk driver) the null
// device is used and follows the program clock. The environment variable ZUVO_AUDIO chooses
// otherwise: "null" takes the null device at once, "none" fails with DSERR_NODRIVER.
HRESULT DirectSoundCreate(DirectSound** device);
// A null device that mixes only when its mixer is advanced by hand (tests).
HRESULT DirectSoundCreateNull(DirectSound** device);

} // namespace platform
