#pragma once
// One sound buffer of our sound-device layer. A secondary buffer is a voice of the mixer: PCM memory
// (shared with its duplicates) with its own play cursor, looping, volume, pan and frequency. The
// primary buffer only carries the output format.

#include "platform/dsound/DirectSoundTypes.h"

#include <memory>
#include <vector>

namespace platform {

class SoundMixer;

class DirectSoundBuffer {
public:
    DirectSoundBuffer(const DirectSoundBuffer&) = delete;
    DirectSoundBuffer& operator=(const DirectSoundBuffer&) = delete;

    // Hands out the region [offset, offset + bytes) of the memory, in two parts when it wraps past
    // the end. The caller writes into the parts and gives them back with Unlock, which is when the
    // mixer sees the new bytes. One lock at a time per buffer.
    HRESULT Lock(uint32_t offset, uint32_t bytes, void** part1, uint32_t* bytes1, void** part2,
                 uint32_t* bytes2, uint32_t flags);
    HRESULT Unlock(void* part1, uint32_t bytes1, void* part2, uint32_t bytes2);
    HRESULT Play(uint32_t flags);
    HRESULT Stop();
    HRESULT SetCurrentPosition(uint32_t position);
    HRESULT GetCurrentPosition(uint32_t* play, uint32_t* write);
    HRESULT GetStatus(uint32_t* status);
    HRESULT GetVolume(int32_t* volume);
    HRESULT SetVolume(int32_t volume);
    HRESULT GetPan(int32_t* pan);
    HRESULT SetPan(int32_t pan);
    HRESULT GetFrequency(uint32_t* frequency);
    HRESULT SetFrequency(uint32_t frequency);
    HRESULT SetFormat(const WaveFormat* format);
    // Gives a lost buffer its memory back (silent); its old content is gone.
    HRESULT Restore();
    // Drops one reference; the last one removes the voice from the mixer and deletes the buffer.
    uint32_t Release();

    uint32_t sizeInBytes() const;

private:
    friend class DirectSound;
    friend class SoundMixer;

    DirectSoundBuffer(std::shared_ptr<SoundMixer> mixer, bool primary, const WaveFormat& format,
                      std::shared_ptr<std::vector<uint8_t>> memory);
    ~DirectSoundBuffer() = default;

    // With the mixer's lock held: adds this voice to the stereo accumulator.
    void mixLocked(float* accumulator, uint32_t frames);
    int32_t sampleLocked(uint64_t frame, uint32_t channel) const;

    std::shared_ptr<SoundMixer> mixer_;
    const bool primary_;
    WaveFormat format_;
    std::shared_ptr<std::vector<uint8_t>> memory_;
    uint32_t references_ = 1;

    // Position in frames, 32 fractional bits, so that any frequency steps exactly.
    uint64_t position_ = 0;
    bool playing_ = false;
    bool looping_ = false;
    bool lost_ = false;
    int32_t volume_ = DSBVOLUME_MAX;
    int32_t pan_ = DSBPAN_CENTER;
    uint32_t frequency_ = DSBFREQUENCY_ORIGINAL;

    bool locked_ = false;
    uint32_t lockOffset_ = 0;
    std::vector<uint8_t> staging_;
};

} // namespace platform
