/*
 * Implements one sound buffer. A caller writes samples through Lock and Unlock into memory that
 * duplicates may share, and mixLocked reads them back, resampling to the mixer's rate and applying
 * volume and pan. Every method that touches buffer state does so while holding the mixer's mutex.
 * Those that read or change playback state first call the mixer's catchUpLocked. The position is a
 * 32.32 fixed-point frame index, so fractional steps between the source rate and the mixer rate
 * accumulate exactly.
 */
#include "platform/dsound/DirectSoundBuffer.h"

#include "platform/dsound/SoundMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

// A position keeps the frame index in the upper 32 bits and the fraction of a frame in the lower
// 32; kOneFrame is one whole frame.
constexpr uint64_t kFractionBits = 32;
constexpr uint64_t kOneFrame = uint64_t{1} << kFractionBits;

// Hundredths of a decibel to an amplitude factor; the bottom of the range is silence.
float gainOf(int32_t attenuation)
{
    if (attenuation <= DSBVOLUME_MIN)
        return 0.0f;
    // The factor is 10^(a/2000): for example, 0 gives 1, -600 gives about 0.50, and -2000 gives
    // 0.1.
    return std::pow(10.0f, static_cast<float>(attenuation) / 2000.0f);
}

} // namespace

DirectSoundBuffer::DirectSoundBuffer(std::shared_ptr<SoundMixer> mixer, bool primary, const WaveFormat& format,
                                     std::shared_ptr<std::vector<uint8_t>> memory)
    : mixer_(std::move(mixer)), primary_(primary), format_(format), memory_(std::move(memory))
{
}

uint32_t DirectSoundBuffer::sizeInBytes() const
{
    // A primary buffer has no memory, so it reports zero bytes.
    return memory_ ? static_cast<uint32_t>(memory_->size()) : 0;
}

HRESULT DirectSoundBuffer::Lock(uint32_t offset, uint32_t bytes, void** part1, uint32_t* bytes1, void** part2,
                                uint32_t* bytes2, uint32_t flags)
{
    if (!part1 || !bytes1)
        return DSERR_INVALIDPARAM;
    std::lock_guard<std::mutex> lock(mixer_->mutex());
    // Primary buffers cannot be locked, and a second Lock before Unlock is refused.
    if (primary_ || locked_)
        return DSERR_INVALIDCALL;
    if (lost_)
        return DSERR_BUFFERLOST;
    const uint32_t size = sizeInBytes();
    // DSBLOCK_ENTIREBUFFER overrides whatever offset and size the caller passed.
    if (flags & DSBLOCK_ENTIREBUFFER) {
        offset = 0;
        bytes = size;
    }
    // A lock may wrap past the end, but it may not start outside the buffer or cover more than the
    // whole buffer.
    if (offset >= size || bytes == 0 || bytes > size)
        return DSERR_INVALIDPARAM;
    // For example, size 1000, offset 900 and 300 bytes give first = 100 (bytes 900 to 999) and
    // second = 200 taken from byte 0. Without a wrap, second is zero.
    const uint32_t first = std::min(bytes, size - offset);
    const uint32_t second = bytes - first;
    // A wrapping lock needs the second pointer and count to hand back its second part.
    if (second > 0 && (!part2 || !bytes2))
        return DSERR_INVALIDPARAM;
    // The caller writes into a staging copy rather than the shared memory, and the copy is only
    // put back in Unlock while holding the lock. Filling the staging copy with the current bytes
    // keeps the values of any bytes the caller leaves unwritten.
    staging_.resize(bytes);
    std::memcpy(staging_.data(), memory_->data() + offset, first);
    std::memcpy(staging_.data() + first, memory_->data(), second);
    locked_ = true;
    lockOffset_ = offset;
    *part1 = staging_.data();
    *bytes1 = first;
    // part2 is null when nothing wraps.
    if (part2)
        *part2 = second > 0 ? staging_.data() + first : nullptr;
    if (bytes2)
        *bytes2 = second;
    return DS_OK;
}

HRESULT DirectSoundBuffer::Unlock(void* part1, uint32_t bytes1, void* part2, uint32_t bytes2)
{
    std::lock_guard<std::mutex> lock(mixer_->mutex());
    // Unlock must name the block that Lock handed out, and the two counts together may not exceed
    // what was locked.
    if (!locked_ || part1 != staging_.data() || size_t{bytes1} + bytes2 > staging_.size())
        return DSERR_INVALIDCALL;
    locked_ = false;
    // A buffer lost while locked keeps nothing of what was written.
    if (lost_)
        return DS_OK;
    // The first part goes back at the lock offset and the second at the start of memory, the same
    // split that Lock made.
    std::memcpy(memory_->data() + lockOffset_, staging_.data(), bytes1);
    if (part2 && bytes2 > 0)
        std::memcpy(memory_->data(), static_cast<uint8_t*>(part2), bytes2);
    return DS_OK;
}

HRESULT DirectSoundBuffer::Play(uint32_t flags)
{
    std::lock_guard<std::mutex> lock(mixer_->mutex());
    mixer_->catchUpLocked();
    if (lost_)
        return DSERR_BUFFERLOST;
    // Play keeps the current position, so a stopped buffer resumes where it stopped.
    playing_ = true;
    // Each Play replaces the looping choice. A looping buffer played again without the flag stops
    // at its end.
    looping_ = (flags & DSBPLAY_LOOPING) != 0;
    return DS_OK;
}

HRESULT DirectSoundBuffer::Stop()
{
    std::lock_guard<std::mutex> lock(mixer_->mutex());
    mixer_->catchUpLocked();
    playing_ = false;
    return DS_OK;
}

HRESULT DirectSoundBuffer::SetCurrentPosition(uint32_t position)
{
    std::lock_guard<std::mutex> lock(mixer_->mutex());
    if (primary_)
        return DSERR_INVALIDCALL;
    mixer_->catchUpLocked();
    // Positions at or past the end are refused; SetCurrentPosition only moves the cursor and never
    // starts playback.
    if (position >= sizeInBytes())
        return DSERR_INVALIDPARAM;
    // The byte position is rounded down to a whole frame and stored with no fraction. With
    // blockAlign 4, byte 10 becomes frame 2, stored as 2 << 32.
    position_ = uint64_t{position / format_.blockAlign} << kFractionBits;
    return DS_OK;
}

HRESULT DirectSoundBuffer::GetCurrentPosition(uint32_t* play, uint32_t* write)
{
    std::lock_guard<std::mutex> lock(mixer_->mutex());
    if (primary_)
        return DSERR_INVALIDCALL;
    mixer_->catchUpLocked();
    // The mixer has consumed everything before the play cursor, so writing may start right there.
    const uint32_t cursor = static_cast<uint32_t>(position_ >> kFractionBits) * format_.blockAlign;
    if (play)
        *play = cursor;
    if (write)
        *write = cursor;
    return DS_OK;
}

HRESULT DirectSoundBuffer::GetStatus(uint32_t* status)
{
    if (!status)
        return DSERR_INVALIDPARAM;
    std::lock_guard<std::mutex> lock(mixer_->mutex());
    mixer_->catchUpLocked();
    *status = 0;
    if (lost_)
        *status |= DSBSTATUS_BUFFERLOST;
    // LOOPING is reported only together with PLAYING, never on its own.
    if (playing_)
        *status |= DSBSTATUS_PLAYING | (looping_ ? DSBSTATUS_LOOPING : 0);
    return DS_OK;
}

HRESULT DirectSoundBuffer::GetVolume(int32_t* volume)
{
    if (!volume)
        return DSERR_INVALIDPARAM;
    std::lock_guard<std::mutex> lock(mixer_->mutex());
    *volume = volume_;
    return DS_OK;
}

HRESULT DirectSoundBuffer::SetVolume(int32_t volume)
{
    if (volume < DSBVOLUME_MIN || volume > DSBVOLUME_MAX)
        return DSERR_INVALIDPARAM;
    std::lock_guard<std::mutex> lock(mixer_->mutex());
    mixer_->catchUpLocked();
    // Volume is kept in hundredths of a decibel and turned into a gain only while mixing.
    volume_ = volume;
    return DS_OK;
}

HRESULT DirectSoundBuffer::GetPan(int32_t* pan)
{
    if (!pan)
        return DSERR_INVALIDPARAM;
    std::lock_guard<std::mutex> lock(mixer_->mutex());
    *pan = pan_;
    return DS_OK;
}

HRESULT DirectSoundBuffer::SetPan(int32_t pan)
{
    if (pan < DSBPAN_LEFT || pan > DSBPAN_RIGHT)
        return DSERR_INVALIDPARAM;
    std::lock_guard<std::mutex> lock(mixer_->mutex());
    mixer_->catchUpLocked();
    pan_ = pan;
    return DS_OK;
}

HRESULT DirectSoundBuffer::GetFrequency(uint32_t* frequency)
{
    if (!frequency)
        return DSERR_INVALIDPARAM;
    std::lock_guard<std::mutex> lock(mixer_->mutex());
    *frequency = frequency_ == DSBFREQUENCY_ORIGINAL ? format_.samplesPerSecond : frequency_;
    return DS_OK;
}

HRESULT DirectSoundBuffer::SetFrequency(uint32_t frequency)
{
    // DSBFREQUENCY_ORIGINAL lies outside the range but is accepted, and it returns the buffer to
    // its format's rate.
    if (frequency != DSBFREQUENCY_ORIGINAL && (frequency < DSBFREQUENCY_MIN || frequency > DSBFREQUENCY_MAX))
        return DSERR_INVALIDPARAM;
    std::lock_guard<std::mutex> lock(mixer_->mutex());
    if (primary_)
        return DSERR_INVALIDCALL;
    mixer_->catchUpLocked();
    frequency_ = frequency;
    return DS_OK;
}

HRESULT DirectSoundBuffer::SetFormat(const WaveFormat* format)
{
    if (!format)
        return DSERR_INVALIDPARAM;
    std::lock_guard<std::mutex> lock(mixer_->mutex());
    // Only the primary buffer takes a format, and the mixer produces exactly one.
    if (!primary_)
        return DSERR_INVALIDCALL;
    // Only 16-bit PCM at the mixer's channel count and rate is taken; block align and byte rate
    // are not checked.
    if (format->formatTag != WAVE_FORMAT_PCM || format->channels != SoundMixer::kChannels ||
        format->samplesPerSecond != SoundMixer::kRate || format->bitsPerSample != 16)
        return DSERR_BADFORMAT;
    format_ = *format;
    return DS_OK;
}

HRESULT DirectSoundBuffer::Restore()
{
    std::lock_guard<std::mutex> lock(mixer_->mutex());
    // A restored buffer comes back silent. Its memory is zeroed, which also silences every
    // duplicate that shares it, and restoring a buffer that was not lost changes nothing.
    if (lost_) {
        lost_ = false;
        std::fill(memory_->begin(), memory_->end(), uint8_t{0});
    }
    return DS_OK;
}

uint32_t DirectSoundBuffer::Release()
{
    // The local copy keeps the mixer, and so its mutex, alive until the call returns, even when
    // deleting this buffer drops the last other owner.
    std::shared_ptr<SoundMixer> mixer = mixer_;
    {
        std::lock_guard<std::mutex> lock(mixer->mutex());
        if (--references_ > 0)
            return references_;
        // The buffer is removed from the mixer while the lock is held, before it is deleted.
        mixer->removeBuffer(this);
    }
    delete this;
    return 0;
}

int32_t DirectSoundBuffer::sampleLocked(uint64_t frame, uint32_t channel) const
{
    // Frame index times block align gives the byte offset of the frame, and the channel picks the
    // sample within it.
    const uint8_t* at = memory_->data() + frame * format_.blockAlign;
    if (format_.bitsPerSample == 8)
        return (int32_t{at[channel]} - 128) * 256;
    // 16-bit samples are little-endian, so bytes 0x34 then 0x12 give 0x1234.
    return static_cast<int16_t>(uint16_t(at[channel * 2]) | uint16_t(at[channel * 2 + 1]) << 8);
}

void DirectSoundBuffer::mixLocked(float* accumulator, uint32_t frames)
{
    // A zero block align, or a buffer shorter than one frame, gives no frames; such a buffer just
    // stops instead of reading memory.
    const uint64_t frameCount = format_.blockAlign ? sizeInBytes() / format_.blockAlign : 0;
    if (frameCount == 0) {
        playing_ = false;
        return;
    }
    const uint32_t rate = frequency_ == DSBFREQUENCY_ORIGINAL ? format_.samplesPerSecond : frequency_;
    // Each output frame advances the position by source frames per mixer frame. For example, a
    // 22050 Hz buffer mixed at 44100 Hz steps half a frame, which is 1 << 31.
    const uint64_t step = (uint64_t{rate} << kFractionBits) / SoundMixer::kRate;
    // Pan takes its hundredths of a decibel off the far side only.
    const float leftGain = gainOf(volume_ + std::min(0, -pan_));
    // For example, volume 0 with pan 1000 leaves the right side at gain 1 and takes 10 dB off the
    // left, about 0.32.
    const float rightGain = gainOf(volume_ + std::min(0, pan_));
    // A mono buffer reads channel 0 for both sides.
    const uint32_t rightChannel = format_.channels > 1 ? 1 : 0;
    const uint64_t end = frameCount << kFractionBits;

    for (uint32_t i = 0; i < frames; ++i) {
        const uint64_t frame = position_ >> kFractionBits;
        const float fraction = static_cast<float>(position_ & (kOneFrame - 1)) / static_cast<float>(kOneFrame);
        // At the last frame, the frame interpolated toward is frame 0 when looping, or the last
        // frame itself otherwise, so a one-shot sound ends on its final sample.
        uint64_t next = frame + 1;
        if (next == frameCount)
            next = looping_ ? 0 : frame;
        const uint32_t channels[2] = {0, rightChannel};
        const float gains[2] = {leftGain, rightGain};
        for (uint32_t c = 0; c < SoundMixer::kChannels; ++c) {
            const float from = static_cast<float>(sampleLocked(frame, channels[c]));
            const float to = static_cast<float>(sampleLocked(next, channels[c]));
            // Linear interpolation: halfway between 100 and 300 gives 200. The result is scaled by
            // the side's gain and added to the interleaved accumulator, on top of what other
            // buffers put there.
            accumulator[i * SoundMixer::kChannels + c] += (from + (to - from) * fraction) * gains[c];
        }
        position_ += step;
        // A one-shot buffer stops and rewinds once it passes its end, leaving the rest of the
        // block untouched. A looping buffer wraps by the remainder, so a step that overshoots the
        // end by a quarter frame lands a quarter frame into the start.
        if (position_ >= end) {
            if (!looping_) {
                playing_ = false;
                position_ = 0;
                return;
            }
            position_ %= end;
        }
    }
}

} // namespace platform
