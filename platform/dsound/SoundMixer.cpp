/*
 * Sums every playing buffer into a float accumulator, then rounds and clamps it into interleaved
 * 16-bit stereo, counting every frame it produces in framesMixed_. Each public entry takes mutex_
 * and does the work in a Locked method; add, remove and lose expect the caller to hold it already.
 * With followClock on, catchUpLocked mixes and throws away the frames that the program clock says
 * have passed, so voices advance even when no device pulls.
 */
#include "platform/dsound/SoundMixer.h"

#include "platform/Clock.h"
#include "platform/dsound/DirectSoundBuffer.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// A clock that jumps further than this is not caught up frame by frame; the voices skip the rest.
constexpr uint64_t kMaxCatchUpFrames = uint64_t{SoundMixer::kRate} * 10;
constexpr uint32_t kChunkFrames = 4096;

// nearbyint rounds in the current rounding mode, and the clamp keeps sums of loud voices in range:
// 40000.4 becomes 32767.
int16_t toSample(float value)
{
    const float rounded = std::nearbyint(value);
    return static_cast<int16_t>(std::clamp(rounded, -32768.0f, 32767.0f));
}

} // namespace

void SoundMixer::render(int16_t* out, uint32_t frames)
{
    std::lock_guard<std::mutex> lock(mutex_);
    renderLocked(out, frames);
}

std::vector<int16_t> SoundMixer::advance(uint32_t frames)
{
    std::vector<int16_t> out(size_t{frames} * kChannels);
    render(out.data(), frames);
    return out;
}

void SoundMixer::followClock(bool follow)
{
    std::lock_guard<std::mutex> lock(mutex_);
    followClock_ = follow;
    // Counting restarts here, so time before this call is never owed.
    clockBaseMs_ = lastClockMs_ = CurrentClock().milliseconds();
    clockBaseFrames_ = framesMixed_;
}

uint64_t SoundMixer::framesMixed() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return framesMixed_;
}

void SoundMixer::addBuffer(DirectSoundBuffer* buffer)
{
    buffers_.push_back(buffer);
}

void SoundMixer::removeBuffer(DirectSoundBuffer* buffer)
{
    buffers_.erase(std::remove(buffers_.begin(), buffers_.end(), buffer), buffers_.end());
}

void SoundMixer::catchUpLocked()
{
    if (!followClock_)
        return;
    const uint32_t now = CurrentClock().milliseconds();
    // The clock was replaced or went backwards: start counting again from here.
    if (now < lastClockMs_) {
        // The clock went backwards, so the frames counted so far become the new base.
        clockBaseMs_ = lastClockMs_ = now;
        clockBaseFrames_ = framesMixed_;
        return;
    }
    lastClockMs_ = now;
    // The millisecond difference is 32-bit and is widened before the multiply. For example, 500 ms
    // after the base, 22050 frames are due.
    const uint64_t due = clockBaseFrames_ + uint64_t{now - clockBaseMs_} * kRate / 1000;
    if (due <= framesMixed_)
        return;
    uint64_t owed = due - framesMixed_;
    // More than ten seconds behind: only ten seconds are mixed, and the base moves so that the
    // skipped frames are never owed again.
    if (owed > kMaxCatchUpFrames) {
        clockBaseMs_ = now;
        clockBaseFrames_ = framesMixed_ + kMaxCatchUpFrames;
        owed = kMaxCatchUpFrames;
    }
    std::vector<int16_t> discard(size_t{kChunkFrames} * kChannels);
    // Mixes in chunks to bound the scratch buffer; 22050 owed frames are five chunks of 4096 and
    // then 1570.
    while (owed > 0) {
        const uint32_t frames = static_cast<uint32_t>(std::min<uint64_t>(owed, kChunkFrames));
        renderLocked(discard.data(), frames);
        owed -= frames;
    }
}

void SoundMixer::loseBuffersLocked()
{
    for (DirectSoundBuffer* buffer : buffers_) {
        if (buffer->primary_)
            continue;
        buffer->lost_ = true;
        buffer->playing_ = false;
    }
}

void SoundMixer::renderLocked(int16_t* out, uint32_t frames)
{
    // Cleared to zero for each call, so a call with no playing buffer yields silence.
    accumulator_.assign(size_t{frames} * kChannels, 0.0f);
    for (DirectSoundBuffer* buffer : buffers_) {
        if (buffer->playing_)
            buffer->mixLocked(accumulator_.data(), frames);
    }
    for (size_t i = 0; i < accumulator_.size(); ++i)
        out[i] = toSample(accumulator_[i]);
    framesMixed_ += frames;
}

} // namespace platform
