#pragma once
// The software mixer behind our sound-device layer: sums every playing secondary buffer into 44.1 kHz
// 16-bit stereo. An output device pulls from it; without one, tests advance it by hand or it follows
// the program clock so that sounds still end on time.

#include <cstdint>
#include <mutex>
#include <vector>

namespace platform {

class DirectSoundBuffer;

class SoundMixer {
public:
    static constexpr uint32_t kRate = 44100;
    static constexpr uint32_t kChannels = 2;

    // Mixes the next frames into interleaved stereo samples (what an output device calls).
    void render(int16_t* out, uint32_t frames);
    // Mixes the next frames and hands them back (the null device's step).
    std::vector<int16_t> advance(uint32_t frames);
    // With this on, every buffer call first mixes the frames that the program clock says are due.
    void followClock(bool follow);
    uint64_t framesMixed() const;

    // The lock that guards the mixer and every buffer's state and memory.
    std::mutex& mutex() { return mutex_; }
    // The following run with the lock held.
    void addBuffer(DirectSoundBuffer* buffer);
    void removeBuffer(DirectSoundBuffer* buffer);
    void catchUpLocked();
    void loseBuffersLocked();

private:
    void renderLocked(int16_t* out, uint32_t frames);

    mutable std::mutex mutex_;
    std::vector<DirectSoundBuffer*> buffers_;
    std::vector<float> accumulator_;
    uint64_t framesMixed_ = 0;
    bool followClock_ = false;
    uint32_t clockBaseMs_ = 0;
    uint32_t lastClockMs_ = 0;
    uint64_t clockBaseFrames_ = 0;
};

} // namespace platform
