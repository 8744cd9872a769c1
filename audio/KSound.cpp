/*
 * Drives a DirectSound-style output for the engine's samples and streams. One process-wide device,
 * made by the first KSound, holds the output, a lock and a thread that services each playing
 * stream every 20 ms. A sample is decoded whole from WAV or Ogg Vorbis bytes into one or more
 * voice buffers that play in turn. A stream keeps a looping buffer of two halves, which the thread
 * refills from Ogg Vorbis in memory or from a read callback. Each sound sits in either the idle or
 * the playing-stream registry, and the global volume and pause operations walk both under the
 * lock.
 */
#include "audio/KSound.h"

#include "app/KResource.h"
#include "app/KSysLock.h"
#include "app/KSysThread.h"
#include "app/Log.h"
#include "audio/KSoundRegistry.h"
#include "platform/Clock.h"
#include "platform/dsound/DirectSound.h"
#include "platform/dsound/DirectSoundBuffer.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

using namespace platform;

namespace {

// Volume indices 0..100 and pan indices -100..100 (shifted by 100) index the two lookup tables.
constexpr int kVolumeSteps = 101;
constexpr int kPanSteps = 201;
// Voice buffers are software buffers with frequency, pan and volume control. They keep playing
// when the application loses focus and report the precise play cursor.
constexpr uint32_t kVoiceBufferFlags = DSBCAPS_LOCSOFTWARE | DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN |
                                       DSBCAPS_CTRLVOLUME | DSBCAPS_GLOBALFOCUS | DSBCAPS_GETCURRENTPOSITION2;
// Any of these status bits counts as playing in isPlaying and pause.
constexpr uint32_t kPlayingStatusBits =
    DSBSTATUS_PLAYING | DSBSTATUS_LOOPING | DSBSTATUS_LOCHARDWARE | DSBSTATUS_LOCSOFTWARE;
constexpr uint32_t kStreamingPeriodMs = 20;
// pitchFrequency measures pitch offsets from this rate.
constexpr uint32_t kRecordedRate = 44100;

// Process-wide device state: brought up by the first KSound, torn down by releaseDevice, brought up
// again by the next KSound.
struct DeviceState {
    // Set only once the device exists; cleared again by releaseDevice.
    bool initialised = false;
    DirectSound* directSound = nullptr;
    DirectSoundBuffer* primary = nullptr;
    KSysLock* lock = nullptr;
    KSysThread* thread = nullptr;
    // Read by the streaming thread without the lock, hence atomic.
    std::atomic<bool> stop{false};
    // While set, most changes to a sound are refused: volume, pan, loads, and starting or stopping
    // streams.
    bool allPaused = false;
    // Percentages set by setGlobalVolumes: streams are scaled by musicScale, samples by
    // soundScale.
    long musicScale = 100;
    long soundScale = 100;
    // Attenuations for volumes 0..100 and pans -100..100, in the hundredths of a decibel
    // DirectSound takes.
    int32_t volumeTable[kVolumeSteps] = {};
    int32_t panTable[kPanSteps] = {};
};

// Every KSound made with a device is in one of these registries: idle from construction, playing
// while a started stream is not halted.
DeviceState soundDevice;
KSoundRegistry idleSounds;
KSoundRegistry playingStreams;

// The sound lock, taken only once the device has one; reentrant for its holder.
class SoundLockGuard : public KSysLockGuard {
public:
    SoundLockGuard() : KSysLockGuard(soundDevice.lock) {}
};

void buildTables()
{
    // Volume 0 is full silence. Volume 100 gives log 1 = 0, so no attenuation. Volume 50 gives
    // -100·ln 0.5 / ln 0.92 ≈ -831, bounded below by DSBVOLUME_MIN.
    soundDevice.volumeTable[0] = DSBVOLUME_MIN;
    for (int i = 1; i < kVolumeSteps; ++i) {
        const double attenuation = -100.0 * std::log(i / 100.0) / std::log(0.92);
        soundDevice.volumeTable[i] = std::max(DSBVOLUME_MIN, static_cast<int32_t>(attenuation));
    }
    // Index = pan + 100.
    for (int i = 1; i <= 100; ++i) {
        // Pan 50 (index 150) gets +1505 and pan -50 (index 50) gets -1505; the centre index 100
        // computes to 0.
        const auto c = static_cast<int32_t>(-100.0 * std::log(i / 100.0) / std::log(0.954999));
        soundDevice.panTable[i] = c;
        soundDevice.panTable[200 - i] = -c;
    }
    // The outermost steps are overwritten with fixed values, the extremes being full left and full
    // right.
    soundDevice.panTable[0] = DSBPAN_LEFT;
    soundDevice.panTable[1] = -9253;
    soundDevice.panTable[199] = 9253;
    soundDevice.panTable[200] = DSBPAN_RIGHT;
}

uint32_t readLittle32(const uint8_t* at)
{
    // Assembles a little-endian value from bytes, whatever the host's byte order.
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

uint16_t readLittle16(const uint8_t* at)
{
    return static_cast<uint16_t>(at[0] | at[1] << 8);
}

WaveFormat pcmFormat(long channels, long bits, long rate)
{
    // Two channels of 16 bits at 44100 Hz give blockAlign 4 and 176400 bytes per second.
    WaveFormat format;
    format.formatTag = WAVE_FORMAT_PCM;
    format.channels = static_cast<uint16_t>(channels);
    format.samplesPerSecond = static_cast<uint32_t>(rate);
    format.bitsPerSample = static_cast<uint16_t>(bits);
    format.blockAlign = static_cast<uint16_t>(channels * bits / 8);
    format.averageBytesPerSecond = format.samplesPerSecond * format.blockAlign;
    // The extra-size field the engine has always written.
    format.extraSize = 18;
    return format;
}

// The kind of a sound file by its ending: ".wav" or ".ogg" in any case, else none.
long kindOfPath(const char* path)
{
    // Only the text after the last dot counts, compared without case, so ".OGG" is Vorbis but
    // "a.ogg.bak" has no kind.
    const char* dot = std::strrchr(path, '.');
    if (!dot)
        return KSound::kKindNone;
    if (strcasecmp(dot, ".wav") == 0)
        return KSound::kKindWave;
    if (strcasecmp(dot, ".ogg") == 0)
        return KSound::kKindVorbis;
    return KSound::kKindNone;
}

bool loadFile(const char* path, std::vector<uint8_t>& bytes)
{
    unsigned char* data = nullptr;
    size_t size = 0;
    // The resource buffer is copied into the vector and then freed, so the caller owns only the
    // vector.
    if (!KResource::loadWholeFile(path, data, size))
        return false;
    bytes.assign(data, data + size);
    std::free(data);
    return true;
}

} // namespace

// vorbisfile reads the kept file bytes through these, with the KSound as its data source.
struct KSoundMemoryReader {
    static size_t read(void* destination, size_t size, size_t count, void* source)
    {
        auto* sound = static_cast<KSound*>(source);
        // Reads past the end, or from an empty file, return 0, which vorbisfile takes as end of
        // data; the return is a byte count.
        const size_t total = sound->fileBytes_.size();
        if (total == 0 || sound->readPosition_ >= total)
            return 0;
        const size_t bytes = std::min(size * count, total - sound->readPosition_);
        std::memcpy(destination, sound->fileBytes_.data() + sound->readPosition_, bytes);
        sound->readPosition_ += bytes;
        return bytes;
    }

    static int seek(void* source, ogg_int64_t offset, int origin)
    {
        auto* sound = static_cast<KSound*>(source);
        const auto size = static_cast<ogg_int64_t>(sound->fileBytes_.size());
        ogg_int64_t position = static_cast<ogg_int64_t>(sound->readPosition_);
        // Any other origin moves to the end. The result is clamped to 0..size, so the position
        // never leaves the bytes.
        if (origin == SEEK_SET)
            position = offset;
        else if (origin == SEEK_CUR)
            position += offset;
        else
            position = size;
        sound->readPosition_ = static_cast<size_t>(std::clamp<ogg_int64_t>(position, 0, size));
        return 0;
    }

    static int close(void* source)
    {
        // Closing only rewinds; the bytes stay with the sound until release.
        static_cast<KSound*>(source)->readPosition_ = 0;
        return 0;
    }

    static long tell(void* source) { return static_cast<long>(static_cast<KSound*>(source)->readPosition_); }

    // The table handed to vorbisfile in openVorbis, with the KSound itself as the data source.
    static constexpr ov_callbacks callbacks = {&read, &seek, &close, &tell};
};

KSound::KSound()
{
    // The first sound brings the device up, and so does the first one after releaseDevice.
    if (!soundDevice.initialised)
        initDevice();
    // Without a device the sound stays unregistered with no Vorbis state, and loads fail while no
    // device exists.
    if (!soundDevice.initialised)
        return;
    vorbis_ = new OggVorbis_File{};
    SoundLockGuard lock;
    idleSounds.append(this);
}

KSound::~KSound()
{
    // Leaves whichever registry holds it under the lock, so the streaming thread cannot reach it
    // afterwards.
    if (registry_) {
        SoundLockGuard lock;
        registry_->unlink(this);
        registered_ = false;
    }
    // release stops a playing stream and frees the buffers before the Vorbis state is deleted.
    release();
    delete vorbis_;
}

void KSound::initDevice()
{
    if (soundDevice.initialised)
        return;
    // Only a failure here leaves the device down. Later failures are logged, and the device still
    // counts as initialised, possibly without a primary buffer.
    HRESULT result = DirectSoundCreate(&soundDevice.directSound);
    if (result != DS_OK) {
        logMessage("Sound: DirectSoundCreate returned 0x%X, ERROR", static_cast<unsigned>(result));
        soundDevice.directSound = nullptr;
        return;
    }
    buildTables();
    logMessage("Sound: DirectSound initialized");

    // Our device needs no window: every level is granted without one.
    result = soundDevice.directSound->SetCooperativeLevel(nullptr, DSSCL_PRIORITY);
    if (result != DS_OK) {
        logMessage("Sound: SetCooperativeLevel returned 0x%X, ERROR", static_cast<unsigned>(result));
    } else {
        SoundBufferDescription description;
        description.size = sizeof(description);
        description.flags = DSBCAPS_PRIMARYBUFFER;
        result = soundDevice.directSound->CreateSoundBuffer(&description, &soundDevice.primary);
        if (result != DS_OK) {
            logMessage("Sound: CreateSoundBuffer (primary) returned 0x%X, ERROR", static_cast<unsigned>(result));
        } else {
            // The primary buffer mixes to 16-bit stereo at 44100 Hz.
            const WaveFormat output = pcmFormat(2, 16, 44100);
            result = soundDevice.primary->SetFormat(&output);
            if (result != DS_OK) {
                logMessage("Sound: SetFormat (primary) returned 0x%X, ERROR", static_cast<unsigned>(result));
            } else if ((result = soundDevice.primary->Play(DSBPLAY_LOOPING)) != DS_OK) {
                logMessage("Sound: play (primary) returned 0x%X, ERROR", static_cast<unsigned>(result));
            } else {
                logMessage("Sound: primary buffer started");
            }
        }
    }

    // The flag is cleared before the thread starts, so a device brought up again after
    // releaseDevice keeps streaming.
    soundDevice.stop = false;
    // The lock and thread are made after every failure path above, so initialised implies both
    // exist.
    soundDevice.lock = new KSysLock();
    soundDevice.thread = new KSysThread(&KSound::streamingThread, nullptr);
    soundDevice.initialised = true;
}

void KSound::releaseDevice()
{
    if (!soundDevice.initialised)
        return;
    // The thread ends within one period; after the join nobody else touches the device.
    soundDevice.stop = true;
    delete soundDevice.thread;
    soundDevice.thread = nullptr;
    // Nobody refills them any more: streams still playing stop where they are.
    while (KSound* stream = playingStreams.first())
        stream->haltStream();
    if (soundDevice.primary) {
        soundDevice.primary->Release();
        soundDevice.primary = nullptr;
    }
    // Closes the output, joining its audio thread. Sounds still alive keep their buffers, silent,
    // until they are released.
    soundDevice.directSound->Release();
    soundDevice.directSound = nullptr;
    // From here SoundLockGuard has no lock to take; the thread that needed it has already ended.
    delete soundDevice.lock;
    soundDevice.lock = nullptr;
    // A pause of all sounds belonged to the device that is gone.
    soundDevice.allPaused = false;
    soundDevice.initialised = false;
}

void KSound::streamingThread(void*, void*)
{
    // Paced in real time: a test's stepped clock must not be moved by a background thread.
    SystemClock pace;
    while (!soundDevice.stop) {
        // The sleep comes first, so the first service runs one period after the device starts.
        pace.sleep(kStreamingPeriodMs);
        serviceStreams();
    }
}

void KSound::serviceStreams()
{
    SoundLockGuard lock;
    // Each playing stream is refilled while the lock is held, so callers reading stream flags
    // under the same lock see them between refills, never during one.
    playingStreams.forEach([](KSound* sound) { sound->serviceStream(); });
}

bool KSound::isAvailable()
{
    return soundDevice.initialised;
}

DirectSound* KSound::device()
{
    return soundDevice.directSound;
}

const KSoundRegistry& KSound::idleRegistry()
{
    return idleSounds;
}

const KSoundRegistry& KSound::playingStreamRegistry()
{
    return playingStreams;
}

int32_t KSound::volumeTableEntry(long volume)
{
    // Out-of-range volumes are clamped: 150 reads entry 100, and -5 reads entry 0.
    return soundDevice.volumeTable[std::clamp(volume, 0L, 100L)];
}

int32_t KSound::panTableEntry(long pan)
{
    // Pan -100 reads index 0, pan 0 reads index 100, and pan 100 reads index 200.
    return soundDevice.panTable[std::clamp(pan, -100L, 100L) + 100];
}

uint32_t KSound::pitchFrequency(long pitch)
{
    // Pitch 0 asks the buffer to play at its own rate.
    if (pitch == 0)
        return DSBFREQUENCY_ORIGINAL;
    // The step is the single-precision hundredth, widened: pitch 100 gives 99999 Hz, -100 gives 101 Hz.
    const double hundredth = static_cast<double>(0.01f);
    // Raising and lowering use different spans: pitch 50 gives 44100 + 27949 = 72049 Hz, and pitch
    // -50 gives 44100 - 21999 = 22101 Hz.
    const double span = pitch > 0 ? -55900.0 : -44000.0;
    return static_cast<uint32_t>(kRecordedRate - static_cast<long>(std::trunc(pitch * hundredth * span)));
}

bool KSound::loadSample(const char* path, long volume)
{
    // Samples load with one voice, not looped; the problem text names the format the file ending
    // claimed.
    const long kind = kindOfPath(path);
    std::vector<uint8_t> bytes;
    if (!readForLoad(path, kind != kKindNone, bytes))
        return false;
    return noteLoad(loadSampleFromMemory(1, kind, std::move(bytes), volume, false),
                    kind == kKindVorbis ? "is no Ogg Vorbis sound" : "is no PCM wave sound");
}

bool KSound::loadStream(const char* path)
{
    std::vector<uint8_t> bytes;
    if (!readForLoad(path, true, bytes))
        return false;
    return noteLoad(loadStreamFromMemory(std::move(bytes)), "is no Ogg Vorbis sound");
}

bool KSound::readForLoad(const char* path, bool knownKind, std::vector<uint8_t>& bytes)
{
    // Checks run in order: global pause, then the file ending, then reading. The first failure
    // leaves its text in loadProblem_.
    if (soundDevice.allPaused)
        return noteLoad(false, "not loaded while all sounds are paused");
    if (!knownKind)
        return noteLoad(false, "has no sound file ending (.wav, .ogg)");
    return noteLoad(loadFile(path, bytes), "cannot be read");
}

bool KSound::noteLoad(bool loaded, const char* problem)
{
    // Success clears the last problem. Without a device, any failure is reported as the missing
    // device, whatever its own cause.
    if (loaded)
        loadProblem_.clear();
    else
        loadProblem_ = soundDevice.directSound ? problem : "not loaded without a sound device";
    return loaded;
}

bool KSound::decodeWave(std::vector<uint8_t>& pcm)
{
    const std::vector<uint8_t>& file = fileBytes_;
    // The file must start with "RIFF" and have "WAVE" at offset 8; anything shorter than 12 bytes
    // is rejected.
    if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 || std::memcmp(file.data() + 8, "WAVE", 4) != 0)
        return false;
    // The walk ends at the RIFF size plus its 8-byte header, or at the file end if that comes
    // first: a header claiming 1000 bytes in a 600-byte file stops at 600.
    const uint64_t end = std::min<uint64_t>(file.size(), uint64_t{readLittle32(file.data() + 4)} + 8);
    bool sawFormat = false;
    bool sawData = false;
    // Chunks follow one another without pad bytes, as the engine has always read them.
    for (uint64_t at = 12; at + 8 <= end && !(sawFormat && sawData);) {
        const uint8_t* head = file.data() + at;
        // This is the chunk's payload size. The next chunk starts 8 + size bytes on, so a 16-byte
        // fmt chunk at 12 puts the next one at 36.
        const uint64_t size = readLittle32(head + 4);
        if (std::memcmp(head, "fmt ", 4) == 0) {
            // The fields read lie within the first 24 bytes; a shorter chunk is damaged.
            if (at + 24 > end)
                return false;
            // Channels, sample rate and bit depth are read at 10, 12 and 22 bytes from the chunk
            // header. The format is always written as plain PCM.
            format_ = pcmFormat(readLittle16(head + 10), readLittle16(head + 22), readLittle32(head + 12));
            sawFormat = true;
        } else if (std::memcmp(head, "data", 4) == 0) {
            // A data chunk cut off by the file end yields only the bytes that are there.
            const uint64_t available = std::min(size, end - (at + 8));
            pcm.insert(pcm.end(), head + 8, head + 8 + available);
            sawData = true;
        }
        at += 8 + size;
    }
    // The walk stops once both chunks are seen, so later data chunks are ignored. A file with fmt
    // but no data still decodes, to no samples.
    return sawFormat;
}

bool KSound::openVorbis()
{
    // Decoding starts from the first byte each time.
    readPosition_ = 0;
    if (ov_test_callbacks(this, vorbis_, nullptr, 0, KSoundMemoryReader::callbacks) != 0)
        return false;
    // vorbisOpen_ is set only after both opening steps succeed.
    if (ov_test_open(vorbis_) != 0)
        return false;
    vorbisOpen_ = true;
    const vorbis_info* info = ov_info(vorbis_, -1);
    // Output is always 16-bit, matching the word size ov_read is asked for.
    format_ = pcmFormat(info->channels, 16, info->rate);
    return true;
}

void KSound::closeVorbis()
{
    if (!vorbisOpen_)
        return;
    ov_clear(vorbis_);
    vorbisOpen_ = false;
}

bool KSound::decodeVorbis(std::vector<uint8_t>& pcm)
{
    if (!openVorbis())
        return false;
    // Decodes in pieces of one half buffer; ov_read is asked for little-endian, signed, 16-bit
    // samples.
    std::vector<uint8_t> chunk(static_cast<size_t>(halfSize_));
    bool ok = true;
    for (;;) {
        int section = 0;
        const long got = ov_read(vorbis_, reinterpret_cast<char*>(chunk.data()), static_cast<int>(halfSize_), 0, 2, 1,
                                 &section);
        // A read error ends decoding with failure; 0 is the normal end of the file.
        if (got < 0)
            ok = false;
        if (got <= 0)
            break;
        pcm.insert(pcm.end(), chunk.begin(), chunk.begin() + got);
    }
    closeVorbis();
    return ok;
}

DirectSoundBuffer* KSound::createVoiceBuffer(uint32_t bytes)
{
    SoundBufferDescription description;
    description.size = sizeof(description);
    description.flags = kVoiceBufferFlags;
    description.bufferBytes = bytes;
    description.format = &format_;
    DirectSoundBuffer* buffer = nullptr;
    HRESULT result = soundDevice.directSound->CreateSoundBuffer(&description, &buffer);
    if (result != DS_OK) {
        logMessage("Sound: CreateSoundBuffer (secondary) returned 0x%X, ERROR", static_cast<unsigned>(result));
        return nullptr;
    }
    void* part1 = nullptr;
    uint32_t bytes1 = 0;
    result = buffer->Lock(0, 0, &part1, &bytes1, nullptr, nullptr, DSBLOCK_ENTIREBUFFER);
    if (result != DS_OK) {
        logMessage("Sound: Lock (create secondary) returned 0x%X, ERROR", static_cast<unsigned>(result));
        return buffer;
    }
    // New buffers start as silence. If the lock fails, the buffer is still returned, unzeroed.
    std::memset(part1, 0, bytes1);
    buffer->Unlock(part1, bytes1, nullptr, 0);
    return buffer;
}

bool KSound::loadSampleFromMemory(long voices, long kind, std::vector<uint8_t> bytes, long volume, bool looped)
{
    if (!soundDevice.directSound)
        return false;
    // Any earlier content goes first, so a failed load leaves the sound empty rather than holding
    // part of the old one.
    release();
    loadLooped_ = looped;
    loadVoices_ = voices;
    kind_ = kind;
    fileBytes_ = std::move(bytes);
    readPosition_ = 0;

    std::vector<uint8_t> pcm;
    const bool decoded = kind == kKindWave ? decodeWave(pcm) : kind == kKindVorbis ? decodeVorbis(pcm) : false;
    if (!decoded) {
        release();
        return false;
    }

    // voices is clamped to 0..kMaxVoices; 0 voices leaves the sound loaded with no buffers.
    voiceCount_ = static_cast<int>(std::clamp(voices, 0L, static_cast<long>(kMaxVoices)));
    for (int v = 0; v < voiceCount_; ++v) {
        // Later voices duplicate the first buffer, or get their own buffer if duplication fails.
        // Any voice left null undoes the whole load.
        if (v > 0 && voices_[0] && soundDevice.directSound->DuplicateSoundBuffer(voices_[0], &voices_[v]) == DS_OK) {
            duplicated_[v] = true;
            // Touching the volume once wakes a duplicate's volume control on some devices.
            int32_t original = 0;
            voices_[v]->GetVolume(&original);
            voices_[v]->SetVolume(original == 0 ? volumeTableEntry(100) : 0);
            voices_[v]->SetVolume(original);
        } else {
            voices_[v] = createVoiceBuffer(static_cast<uint32_t>(pcm.size()));
        }
        if (!voices_[v]) {
            release();
            return false;
        }
    }
    for (int v = 0; v < voiceCount_; ++v) {
        void* part1 = nullptr;
        uint32_t bytes1 = 0;
        const HRESULT result = voices_[v]->Lock(0, 0, &part1, &bytes1, nullptr, nullptr, DSBLOCK_ENTIREBUFFER);
        if (result != DS_OK) {
            logMessage("Sound: Lock (sample) returned 0x%X, ERROR", static_cast<unsigned>(result));
            release();
            return false;
        }
        // Every voice, duplicate or not, gets the decoded bytes; a buffer shorter than the data
        // takes only what fits.
        std::memcpy(part1, pcm.data(), std::min<size_t>(bytes1, pcm.size()));
        voices_[v]->Unlock(part1, bytes1, nullptr, 0);
        // The initial level is clamped to 99 but not scaled by the global volume; startVoice
        // applies the scaled level on play.
        voices_[v]->SetVolume(volumeTableEntry(std::clamp(volume, 0L, 99L)));
        // The pan survives reloads, since release leaves pan_ alone.
        voices_[v]->SetPan(panTableEntry(pan_));
    }
    loaded_ = true;
    playLooped_ = looped;
    volume_ = volume;
    return true;
}

bool KSound::reloadSample()
{
    // The bytes are moved out first because loadSampleFromMemory releases the sound, which clears
    // fileBytes_.
    std::vector<uint8_t> bytes = std::move(fileBytes_);
    return loadSampleFromMemory(loadVoices_, kind_, std::move(bytes), volume_, loadLooped_);
}

int32_t KSound::effectiveAttenuation() const
{
    // volume_ 80 at a scale of 50 gives entry 40; volume_ 100 at scale 100 gives entry 99, not
    // 100.
    const long scale = isStream_ ? soundDevice.musicScale : soundDevice.soundScale;
    // Full volume stays one step below the top of the table.
    return volumeTableEntry(std::clamp(volume_ * scale / 100, 0L, 99L));
}

void KSound::applyVolume()
{
    const int32_t attenuation = effectiveAttenuation();
    for (int v = 0; v < voiceCount_; ++v) {
        if (voices_[v])
            voices_[v]->SetVolume(attenuation);
    }
}

HRESULT KSound::startVoice(int voice, uint32_t position)
{
    DirectSoundBuffer* buffer = voices_[voice];
    // Volume and pan are reapplied at every start, so changes made while a voice was stopped are
    // picked up.
    buffer->SetVolume(effectiveAttenuation());
    buffer->SetPan(panTableEntry(pan_));
    buffer->SetCurrentPosition(position);
    return buffer->Play(playLooped_ ? DSBPLAY_LOOPING : 0);
}

void KSound::playSample()
{
    if (soundDevice.allPaused || !loaded_ || paused_)
        return;
    // Voices are used in turn, so a quick repeat overlaps the previous play: with 3 voices the
    // plays go 0, 1, 2, 0.
    const int v = nextVoice_;
    if (v < voiceCount_ && voices_[v]) {
        HRESULT result = startVoice(v, 0);
        if (result == DSERR_BUFFERLOST) {
            logMessage("Sound: buffer lost, reloading sample before playing");
            // A lost buffer is rebuilt from the kept file bytes, and the start is tried once more.
            result = reloadSample() && voices_[v] ? startVoice(v, 0) : result;
        }
        if (result != DS_OK)
            logMessage("Sound: Play returned 0x%X for sample when playing, WARNING", static_cast<unsigned>(result));
    }
    // The turn advances even if this voice could not play.
    nextVoice_ = v + 1 >= voiceCount_ ? 0 : v + 1;
}

void KSound::stopSample()
{
    if (soundDevice.allPaused || !loaded_)
        return;
    for (int v = 0; v < voiceCount_; ++v) {
        if (voices_[v])
            voices_[v]->Stop();
    }
    // Stopping also ends a pause, so a later pause(false) has nothing to resume.
    paused_ = false;
}

void KSound::setVolume(long volume)
{
    if (soundDevice.allPaused)
        return;
    // The value is kept even when nothing is loaded.
    volume_ = volume;
    if (loaded_)
        applyVolume();
}

void KSound::setPan(long pan)
{
    if (soundDevice.allPaused)
        return;
    // Kept for later loads and starts, which apply pan_ again.
    pan_ = pan;
    if (!loaded_)
        return;
    for (int v = 0; v < voiceCount_; ++v) {
        if (voices_[v])
            voices_[v]->SetPan(panTableEntry(pan));
    }
}

void KSound::setPitch(long pitch)
{
    if (soundDevice.allPaused || !loaded_)
        return;
    // The pitch is not stored; only the buffers that exist now take it.
    const uint32_t frequency = pitchFrequency(pitch);
    for (int v = 0; v < voiceCount_; ++v) {
        if (voices_[v])
            voices_[v]->SetFrequency(frequency);
    }
}

bool KSound::isPlaying()
{
    if (!loaded_ || soundDevice.allPaused)
        return false;
    if (isStream_) {
        // The streaming thread stops streams that run out, so ask under its lock.
        SoundLockGuard lock;
        if (paused_)
            return false;
        // A registered stream counts as playing without asking its buffer; the thread unregisters
        // it when the data ends.
        if (registered_)
            return true;
    } else if (paused_) {
        return false;
    }
    // Samples, and streams that are not registered, ask each voice buffer for its status.
    for (int v = 0; v < voiceCount_; ++v) {
        uint32_t status = 0;
        if (voices_[v] && voices_[v]->GetStatus(&status) == DS_OK && (status & kPlayingStatusBits))
            return true;
    }
    return false;
}

void KSound::release()
{
    // Also after the device went: the buffers this sound still holds are its own to free.
    if (isStream_) {
        // The stream is stopped first, so it leaves the playing registry before its buffer goes.
        stopStream();
        isStream_ = false;
    }
    closeVorbis();
    {
        // A stream refused its stop while all sounds are paused may still be walked by the thread.
        SoundLockGuard lock;
        for (int v = 0; v < kMaxVoices; ++v) {
            if (voices_[v]) {
                voices_[v]->Stop();
                voices_[v]->Release();
                voices_[v] = nullptr;
            }
            duplicated_[v] = false;
        }
        voiceCount_ = 0;
        loaded_ = false;
    }
    decodeBuffer_.clear();
    decodeBuffer_.shrink_to_fit();
    fileBytes_.clear();
    fileBytes_.shrink_to_fit();
    // The callback source is dropped, but halfSize_, pan_ and volume_ survive.
    rewind_ = nullptr;
    read_ = nullptr;
}

// ---- Streams ----

void KSound::createStreamBuffer()
{
    // The decode buffer holds one half and the device buffer holds two: a half of 4096 bytes gives
    // an 8192-byte ring.
    if (decodeBuffer_.empty())
        decodeBuffer_.resize(static_cast<size_t>(halfSize_));
    voices_[0] = createVoiceBuffer(static_cast<uint32_t>(2 * halfSize_));
    if (voices_[0]) {
        loaded_ = true;
        voiceCount_ = 1;
        isStream_ = true;
    } else {
        decodeBuffer_.clear();
        loaded_ = false;
    }
}

bool KSound::loadStreamFromMemory(std::vector<uint8_t> bytes)
{
    if (!soundDevice.directSound)
        return false;
    release();
    // File streams always use the default half size, replacing any size a callback stream set.
    halfSize_ = kDefaultHalfBufferBytes;
    kind_ = kKindVorbis;
    fileBytes_ = std::move(bytes);
    readPosition_ = 0;
    if (openVorbis())
        createStreamBuffer();
    // On failure the file bytes are dropped too, so nothing of the failed load remains.
    if (!loaded_) {
        closeVorbis();
        fileBytes_.clear();
    }
    return loaded_;
}

void KSound::createCallbackStream(long channels, long bitsPerSample, long samplesPerSecond, RewindFunction rewind,
                                  ReadFunction read, void* user, long halfBufferBytes)
{
    if (!soundDevice.directSound)
        return;
    release();
    // Without a read function, or with a half of 0 bytes or less, the sound stays released and
    // unloaded.
    if (!read || halfBufferBytes <= 0)
        return;
    fileBytes_.clear();
    read_ = read;
    halfSize_ = halfBufferBytes;
    user_ = user;
    rewind_ = rewind;
    kind_ = kKindVorbis;
    // The buffer is made in the caller's format, and the bytes the read function returns are
    // copied into it unchanged.
    format_ = pcmFormat(channels, bitsPerSample, samplesPerSecond);
    createStreamBuffer();
}

long KSound::readSource(uint8_t* destination, long bytes)
{
    // A callback source takes precedence. Otherwise the Vorbis file is decoded as little-endian,
    // signed, 16-bit samples.
    if (read_)
        return read_(user_, destination, bytes);
    int section = 0;
    return ov_read(vorbis_, reinterpret_cast<char*>(destination), static_cast<int>(bytes), 0, 2, 1, &section);
}

void KSound::rewindSource()
{
    if (read_) {
        // A callback source without a rewind function simply continues from where it is.
        if (rewind_)
            rewind_(user_);
    } else if (vorbisOpen_) {
        ov_time_seek(vorbis_, 0.0);
    }
}

bool KSound::fillHalf(int half)
{
    long filled = 0;
    uint8_t* decoded = decodeBuffer_.data();
    // Reads until the half is full; a looping stream rewinds at the end of the data and keeps
    // filling the same half.
    while (filled < halfSize_) {
        long got = readSource(decoded + filled, halfSize_ - filled);
        // A read error returns at once, leaving this half of the device buffer as it was.
        if (got < 0)
            return false;
        if (got == 0) {
            if (!streamLoops_)
                break;
            rewindSource();
            got = readSource(decoded + filled, halfSize_ - filled);
            wrapped_ = true;
            // decodedTime_ counts from the start of the current pass, so it drops to 0 at each
            // wrap.
            decodedTime_ = 0.0;
            if (got < 0)
                return false;
            // A source that yields nothing even after rewinding ends the fill, so an empty looping
            // source cannot spin.
            if (got == 0)
                break;
        }
        filled += got;
        // 4096 bytes at 176400 bytes per second add about 0.023 s.
        decodedTime_ += static_cast<double>(got) / format_.averageBytesPerSecond;
    }

    void* part1 = nullptr;
    void* part2 = nullptr;
    uint32_t bytes1 = 0, bytes2 = 0;
    const HRESULT result = voices_[0]->Lock(static_cast<uint32_t>(half * halfSize_), static_cast<uint32_t>(halfSize_),
                                            &part1, &bytes1, &part2, &bytes2, 0);
    if (result != DS_OK) {
        logMessage("Sound: Lock (stream) returned 0x%X, FAILED", static_cast<unsigned>(result));
        // If the lock fails the half keeps its old bytes, yet the result still tells whether data
        // was decoded.
        return filled > 0;
    }
    std::memcpy(part1, decoded, static_cast<size_t>(filled));
    // The rest of a short half is filled with silence, so the tail of a stream never replays old
    // bytes.
    std::memset(static_cast<uint8_t*>(part1) + filled, 0, static_cast<size_t>(halfSize_ - filled));
    voices_[0]->Unlock(part1, bytes1, part2, bytes2);
    // false means this half got no data at all, which serviceStream takes as the end of the
    // stream.
    return filled > 0;
}

HRESULT KSound::startStreamBuffer(uint32_t position)
{
    voices_[0]->SetVolume(effectiveAttenuation());
    voices_[0]->SetCurrentPosition(position);
    // The ring always loops; serviceStream ends a stream by stopping it.
    return voices_[0]->Play(DSBPLAY_LOOPING);
}

void KSound::recreateStreamBuffer()
{
    // Done under the lock because the streaming thread reads voices_[0] while servicing.
    SoundLockGuard lock;
    voices_[0]->Release();
    voices_[0] = createVoiceBuffer(static_cast<uint32_t>(2 * halfSize_));
}

void KSound::playStream(bool loop)
{
    // Starting while everything is paused is refused like every other change then: the stop below
    // would be refused too, and the stream would be linked twice.
    if (soundDevice.allPaused || isPausedStream())
        return;
    // A stream already playing is halted and rewound before it starts again.
    stopStream();
    if (!loaded_ || voiceCount_ < 1 || !voices_[0])
        return;

    HRESULT result = DS_OK;
    // A buffer lost at the start is made again and filled once more, so the stream still plays.
    for (int attempt = 0; attempt < 2; ++attempt) {
        decodedTime_ = 0.0;
        // Looping stays off while the two halves are first filled, so those fills end at the end
        // of the data; loop takes effect only after registration.
        streamLoops_ = false;
        nextVoice_ = 0;
        wrapped_ = false;
        streamEnding_ = false;
        rewindSource();
        // A source with no data at all does not start.
        if (!fillHalf(0) || !fillHalf(1))
            return;
        result = startStreamBuffer(0);
        if (result != DSERR_BUFFERLOST)
            break;
        logMessage("Sound: buffer lost, re-creating for stream");
        // The new buffer is filled again on the second attempt.
        recreateStreamBuffer();
        if (!voices_[0])
            return;
    }
    if (result != DS_OK)
        logMessage("Sound: Play returned 0x%X for stream, WARNING", static_cast<unsigned>(result));

    SoundLockGuard lock;
    // Registered under the lock so the thread sees a fully prepared stream; from here on the
    // thread refills the halves.
    playingStreams.append(this);
    registered_ = true;
    streamLoops_ = loop;
}

void KSound::stopStream()
{
    if (soundDevice.allPaused)
        return;
    haltStream();
}

void KSound::haltStream()
{
    SoundLockGuard lock;
    // Moves the sound back to the idle registry only if it was playing, while the lock keeps the
    // thread from walking it.
    if (registry_ == &playingStreams)
        idleSounds.append(this);
    if (loaded_ && isStream_ && voices_[0]) {
        voices_[0]->Stop();
        // A file stream rewinds to its start; a callback source is rewound by the next playStream
        // instead.
        if (!read_ && vorbisOpen_)
            ov_time_seek(vorbis_, 0.0);
    }
    // The saved position and pause are forgotten, and with registered_ cleared, pauseStream(false)
    // cannot resume a halted stream.
    savedPosition_[0] = -1;
    paused_ = false;
    registered_ = false;
    streamLoops_ = false;
}

void KSound::serviceStream()
{
    // Runs on the streaming thread under the sound lock; a paused stream is left alone.
    if (!voices_[0] || paused_)
        return;
    uint32_t play = 0;
    voices_[0]->GetCurrentPosition(&play, nullptr);
    const auto half = static_cast<uint32_t>(halfSize_);
    bool filled = true;
    bool switched = false;
    // Here nextVoice_ names the half to refill next: once the cursor is in the second half, the
    // first is free. With 4096-byte halves, a cursor at 5000 refills half 0, and a cursor back
    // below 4096 then refills half 1.
    if (nextVoice_ == 0 && play >= half) {
        filled = fillHalf(0);
        nextVoice_ = 1;
        switched = true;
    }
    if (nextVoice_ == 1 && play < half) {
        filled = fillHalf(1) && filled;
        nextVoice_ = 0;
        switched = true;
    }
    // Nothing ends between half switches, and a looping stream never ends here.
    if (!switched || streamLoops_)
        return;
    // The half just refilled found no data, but the other one, now playing, holds the last bytes:
    // stop only when the cursor has left that one too.
    if (streamEnding_)
        stopStream();
    else if (!filled)
        streamEnding_ = true;
}

bool KSound::isPausedStream()
{
    // These flags are written by the streaming thread, so they are read under its lock.
    SoundLockGuard lock;
    return paused_;
}

bool KSound::isWrapped()
{
    SoundLockGuard lock;
    return wrapped_;
}

double KSound::getDecodedTime()
{
    SoundLockGuard lock;
    return decodedTime_;
}

// ---- Pause and the global operations ----

HRESULT KSound::resumeVoices()
{
    HRESULT outcome = DS_OK;
    for (int v = 0; v < voiceCount_; ++v) {
        // Only voices with a saved position are restarted, each at that position.
        if (!voices_[v] || savedPosition_[v] < 0)
            continue;
        const HRESULT result = startVoice(v, static_cast<uint32_t>(savedPosition_[v]));
        // A lost buffer stops the loop at once, so the caller can reload and resume all voices
        // again.
        if (result == DSERR_BUFFERLOST)
            return result;
        outcome = result;
    }
    return outcome;
}

void KSound::pause(bool pause)
{
    if (!loaded_ || soundDevice.allPaused)
        return;
    if (isStream_) {
        pauseStream(pause);
        return;
    }
    // Pausing twice, or resuming a sample that is not paused, does nothing.
    if (paused_ == pause)
        return;
    if (pause) {
        // Only a sample that loops by itself can be held; a one-shot simply ends.
        if (!playLooped_) {
            stopSample();
            return;
        }
        paused_ = true;
        for (int v = 0; v < voiceCount_; ++v) {
            uint32_t status = 0;
            // Voices that were not playing get no saved position and stay silent on resume.
            savedPosition_[v] = -1;
            if (!voices_[v] || voices_[v]->GetStatus(&status) != DS_OK || !(status & kPlayingStatusBits))
                continue;
            uint32_t position = 0;
            voices_[v]->GetCurrentPosition(&position, nullptr);
            savedPosition_[v] = position;
            voices_[v]->Stop();
        }
        return;
    }
    HRESULT result = resumeVoices();
    if (result == DSERR_BUFFERLOST) {
        logMessage("Sound: buffer lost, reloading sample before resuming");
        // A reload keeps the saved positions, since release leaves savedPosition_, so the rebuilt
        // voices resume where the old ones stopped.
        result = reloadSample() ? resumeVoices() : result;
    }
    if (result != DS_OK)
        logMessage("Sound: Play returned 0x%X for sample when resuming, WARNING", static_cast<unsigned>(result));
    else
        paused_ = false;
}

void KSound::pauseStream(bool pause)
{
    // The streaming thread clears the paused flag when it stops a stream: read it under its lock.
    SoundLockGuard lock;
    // Only a registered stream can be paused, and pausing twice does nothing.
    if (paused_ == pause || !registered_ || !voices_[0])
        return;
    if (pause) {
        uint32_t position = 0;
        voices_[0]->GetCurrentPosition(&position, nullptr);
        savedPosition_[0] = position;
        voices_[0]->Stop();
        paused_ = true;
        return;
    }
    voices_[0]->SetPan(panTableEntry(pan_));
    // Resumes at the saved cursor; a missing position of -1 counts as 0.
    HRESULT result = startStreamBuffer(static_cast<uint32_t>(std::max<int64_t>(savedPosition_[0], 0)));
    if (result == DSERR_BUFFERLOST) {
        logMessage("Sound: buffer lost, re-creating for stream");
        recreateStreamBuffer();
        // The rebuilt buffer starts as silence at 0, and the streaming thread fills its halves as
        // the cursor moves.
        savedPosition_[0] = 0;
        result = voices_[0] ? startStreamBuffer(0) : result;
    }
    // On failure the stream stays paused with its position kept.
    if (result != DS_OK) {
        logMessage("Sound: Play returned 0x%X for stream, WARNING", static_cast<unsigned>(result));
        return;
    }
    paused_ = false;
    savedPosition_[0] = -1;
}

void KSound::setGlobalVolumes(long music, long sound)
{
    // Refused while everything is paused, like the other changes then.
    if (soundDevice.allPaused)
        return;
    SoundLockGuard lock;
    soundDevice.musicScale = music;
    soundDevice.soundScale = sound;
    // Every loaded sound in both registries takes the new scale at once: samples through
    // soundScale, streams through musicScale.
    const auto apply = [](KSound* each) {
        if (each->loaded_)
            each->applyVolume();
    };
    idleSounds.forEach(apply);
    playingStreams.forEach(apply);
}

void KSound::pauseAll()
{
    if (!soundDevice.initialised || soundDevice.allPaused)
        return;
    {
        SoundLockGuard lock;
        // pause(true) runs before allPaused is set, since pause refuses once it is. Streams the
        // caller had already paused are skipped, so they stay paused after resumeAll.
        playingStreams.forEach([](KSound* stream) {
            if (stream->paused_)
                return;
            stream->pause(true);
            // Only what really paused is marked: a playing one-shot sample is stopped instead,
            // keeps paused_ false, and is not resumed later.
            stream->pausedByPauseAll_ = stream->paused_;
        });
        idleSounds.forEach([](KSound* sound) {
            // isPlaying is asked before allPaused is set, since it reports false afterwards.
            if (sound->paused_ || !sound->isPlaying())
                return;
            sound->pause(true);
            sound->pausedByPauseAll_ = sound->paused_;
        });
    }
    soundDevice.allPaused = true;
}

void KSound::resumeAll()
{
    if (!soundDevice.initialised || !soundDevice.allPaused)
        return;
    SoundLockGuard lock;
    // allPaused is cleared first because pause(false) refuses while it is set; only sounds marked
    // by pauseAll resume.
    soundDevice.allPaused = false;
    const auto resume = [](KSound* each) {
        if (!each->pausedByPauseAll_)
            return;
        each->pausedByPauseAll_ = false;
        each->pause(false);
    };
    idleSounds.forEach(resume);
    playingStreams.forEach(resume);
}
