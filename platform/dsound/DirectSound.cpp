/*
 * Creates the sound device and its buffers around one shared software mixer. DirectSoundCreate
 * chooses an output from the environment and, without one, sets the mixer to follow the program
 * clock. CreateSoundBuffer and DuplicateSoundBuffer register secondary buffers with the mixer
 * while holding the mixer's mutex. The device counts its own references and deletes itself on the
 * last Release.
 */
#include "platform/dsound/DirectSound.h"

#include "platform/dsound/DirectSoundBuffer.h"
#include "platform/dsound/SdlSoundOutput.h"
#include "platform/dsound/SoundMixer.h"

#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

// Describes 16-bit PCM at the mixer's rate and channel count. For two channels at 44100 Hz, block
// align is 2 × 2 = 4 bytes and the byte rate is 44100 × 4 = 176400.
WaveFormat mixerFormat()
{
    WaveFormat format;
    format.formatTag = WAVE_FORMAT_PCM;
    format.channels = SoundMixer::kChannels;
    format.samplesPerSecond = SoundMixer::kRate;
    format.bitsPerSample = 16;
    format.blockAlign = SoundMixer::kChannels * 2;
    format.averageBytesPerSecond = SoundMixer::kRate * format.blockAlign;
    return format;
}

// Accepts only what a buffer can read back when mixing: mono or stereo, 8- or 16-bit PCM, at a
// rate within the frequency limits. Block align must be exactly one frame, so stereo 16-bit needs
// blockAlign 4.
bool isPlayableFormat(const WaveFormat& format)
{
    return format.formatTag == WAVE_FORMAT_PCM && (format.channels == 1 || format.channels == 2) &&
           (format.bitsPerSample == 8 || format.bitsPerSample == 16) &&
           format.blockAlign == format.channels * format.bitsPerSample / 8 &&
           format.samplesPerSecond >= DSBFREQUENCY_MIN && format.samplesPerSecond <= DSBFREQUENCY_MAX;
}

} // namespace

DirectSound::DirectSound(std::shared_ptr<SoundMixer> mixer, std::unique_ptr<SdlSoundOutput> output)
    : mixer_(std::move(mixer)), output_(std::move(output))
{
}

DirectSound::~DirectSound() = default;

HRESULT DirectSound::SetCooperativeLevel(HWND, uint32_t level)
{
    // The mixer shares the output with nobody, so every level is granted.
    return level == DSSCL_NORMAL || level == DSSCL_PRIORITY ? DS_OK : DSERR_INVALIDPARAM;
}

HRESULT DirectSound::CreateSoundBuffer(const SoundBufferDescription* description, DirectSoundBuffer** buffer)
{
    if (!description || !buffer || description->size != sizeof(SoundBufferDescription))
        return DSERR_INVALIDPARAM;
    *buffer = nullptr;
    const bool primary = (description->flags & DSBCAPS_PRIMARYBUFFER) != 0;
    // A primary buffer has no memory and is never added to the mixer; it only describes the
    // mixer's output. A size or format from the caller is therefore refused.
    if (primary) {
        if (description->bufferBytes != 0 || description->format)
            return DSERR_INVALIDPARAM;
        *buffer = new DirectSoundBuffer(mixer_, true, mixerFormat(), nullptr);
        return DS_OK;
    }
    if (!description->format || !isPlayableFormat(*description->format))
        return DSERR_BADFORMAT;
    // At least one whole frame is required, since a buffer smaller than blockAlign would hold zero
    // frames.
    if (description->bufferBytes < description->format->blockAlign)
        return DSERR_INVALIDPARAM;
    // The memory is shared so duplicates can read the same samples, and it starts silent.
    auto memory = std::make_shared<std::vector<uint8_t>>(description->bufferBytes, uint8_t{0});
    auto* created = new DirectSoundBuffer(mixer_, false, *description->format, std::move(memory));
    std::lock_guard<std::mutex> lock(mixer_->mutex());
    mixer_->addBuffer(created);
    *buffer = created;
    return DS_OK;
}

HRESULT DirectSound::DuplicateSoundBuffer(DirectSoundBuffer* original, DirectSoundBuffer** duplicate)
{
    if (!original || !duplicate)
        return DSERR_INVALIDPARAM;
    *duplicate = nullptr;
    std::lock_guard<std::mutex> lock(mixer_->mutex());
    // Checked under the mixer's lock because lost_ is changed under it. Primary buffers and
    // buffers of another device cannot be duplicated.
    if (original->primary_ || original->mixer_ != mixer_)
        return DSERR_INVALIDCALL;
    if (original->lost_)
        return DSERR_BUFFERLOST;
    // The duplicate shares the original's memory, so a write through either is heard through both.
    // It has its own position and starts stopped.
    auto* created = new DirectSoundBuffer(mixer_, false, original->format_, original->memory_);
    created->volume_ = original->volume_;
    created->pan_ = original->pan_;
    created->frequency_ = original->frequency_;
    mixer_->addBuffer(created);
    *duplicate = created;
    return DS_OK;
}

uint32_t DirectSound::Release()
{
    // A device starts at one reference. The call that brings the count to zero deletes the device,
    // releasing its output and its share of the mixer.
    if (--references_ > 0)
        return references_;
    delete this;
    return 0;
}

void DirectSound::loseBuffers()
{
    std::lock_guard<std::mutex> lock(mixer_->mutex());
    mixer_->loseBuffersLocked();
}

HRESULT DirectSoundCreate(DirectSound** device)
{
    if (!device)
        return DSERR_INVALIDPARAM;
    *device = nullptr;
    // An unset variable, or any value other than "none" or "null", opens the default output.
    const char* choice = std::getenv("ZUVO_AUDIO");
    if (choice && std::strcmp(choice, "none") == 0)
        return DSERR_NODRIVER;
    auto mixer = std::make_shared<SoundMixer>();
    std::unique_ptr<SdlSoundOutput> output;
    if (!(choice && std::strcmp(choice, "null") == 0))
        output = SdlSoundOutput::open(mixer);
    // When no output is open, whether by choice or because opening failed, the mixer follows the
    // clock so playing buffers still advance.
    if (!output)
        mixer->followClock(true);
    *device = new DirectSound(std::move(mixer), std::move(output));
    return DS_OK;
}

HRESULT DirectSoundCreateNull(DirectSound** device)
{
    if (!device)
        return DSERR_INVALIDPARAM;
    *device = new DirectSound(std::make_shared<SoundMixer>(), nullptr);
    return DS_OK;
}

} // namespace platform
