#pragma once
// The engine's sound object. A sample is a whole sound decoded once into PCM and copied into up to
// 16 voice buffers; a stream is one buffer of two halves that the streaming thread refills from an
// Ogg Vorbis decoder or from a caller's read function. The first KSound brings the device up; the
// application's shut-down takes it down again, so that no sound thread outlives it.

#include "audio/KSoundBase.h"
#include "platform/dsound/DirectSoundTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class DirectSound;
class DirectSoundBuffer;
} // namespace platform
class KSoundRegistry;
struct OggVorbis_File;

class KSound : public KSoundBase {
public:
    static constexpr int kMaxVoices = 16;
    static constexpr long kDefaultHalfBufferBytes = 32768;
    // Kinds of the kept load arguments.
    static constexpr long kKindNone = -1;
    static constexpr long kKindWave = 0;
    static constexpr long kKindVorbis = 1;

    KSound();
    ~KSound() override;
    KSound(const KSound&) = delete;
    KSound& operator=(const KSound&) = delete;

    void playStream(bool loop) override;
    void stopStream() override;
    void createCallbackStream(long channels, long bitsPerSample, long samplesPerSecond, RewindFunction rewind,
                              ReadFunction read, void* user, long halfBufferBytes) override;
    void pause(bool pause) override;

    // ".wav" or ".ogg" (any case); one voice, not play-looped.
    bool loadSample(const char* path, long volume);
    bool loadStream(const char* path);
    bool loadSampleFromMemory(long voices, long kind, std::vector<uint8_t> bytes, long volume, bool looped);
    bool loadStreamFromMemory(std::vector<uint8_t> bytes);
    void playSample();
    void stopSample();
    void setVolume(long volume);
    void setPan(long pan);
    void setPitch(long pitch);
    bool isPlaying();
    void release();

    bool isLoaded() const { return loaded_; }
    // Why the last loadSample or loadStream failed ("cannot be read", "is no Ogg Vorbis sound"...);
    // empty after a load that succeeded.
    const std::string& getLoadProblem() const { return loadProblem_; }
    bool isStream() const { return isStream_; }
    long getVolume() const { return volume_; }
    long getPan() const { return pan_; }
    // Set when a looping stream has started over; the decoded time then counts from 0 again.
    bool isWrapped();
    // Seconds of sound decoded since the stream started or last wrapped.
    double getDecodedTime();

    // Brings the device up once: run by the first constructor, tried again while it fails.
    static void initDevice();
    // Stops and joins the streaming thread, stops the streams still playing and closes the device
    // with its output thread. Sounds still alive stay silent until released; the next KSound
    // brings a device up again.
    static void releaseDevice();
    static void setGlobalVolumes(long music, long sound);
    static void pauseAll();
    static void resumeAll();
    // True once a sound device could be used: without one every KSound stays silent and unloaded.
    static bool isAvailable();
    // One pass of the streaming thread over the playing streams.
    static void serviceStreams();

    // The device and the registries, for the tests of the sound layer.
    static platform::DirectSound* device();
    static const KSoundRegistry& idleRegistry();
    static const KSoundRegistry& playingStreamRegistry();
    // The device values of a volume step 0..100, a pan step -100..100 and a pitch -100..100.
    static int32_t volumeTableEntry(long volume);
    static int32_t panTableEntry(long pan);
    static uint32_t pitchFrequency(long pitch);

private:
    // The file's bytes for a load, or false with the load problem noted.
    bool readForLoad(const char* path, bool knownKind, std::vector<uint8_t>& bytes);
    // Notes why a load failed (the device's absence before the file's fault); returns `loaded`.
    bool noteLoad(bool loaded, const char* problem);
    friend class KSoundRegistry;
    friend struct KSoundMemoryReader;

    static void streamingThread(void* unused, void* alsoUnused);
    bool decodeWave(std::vector<uint8_t>& pcm);
    bool decodeVorbis(std::vector<uint8_t>& pcm);
    bool openVorbis();
    void closeVorbis();
    platform::DirectSoundBuffer* createVoiceBuffer(uint32_t bytes);
    bool reloadSample();
    int32_t effectiveAttenuation() const;
    void applyVolume();
    platform::HRESULT startVoice(int voice, uint32_t position);
    platform::HRESULT resumeVoices();
    platform::HRESULT startStreamBuffer(uint32_t position);
    void recreateStreamBuffer();
    void createStreamBuffer();
    long readSource(uint8_t* destination, long bytes);
    void rewindSource();
    bool fillHalf(int half);
    void serviceStream();
    // stopStream without the all-paused refusal.
    void haltStream();
    void pauseStream(bool pause);
    bool isPausedStream();

    KSound* registryNext_ = nullptr;
    KSound* registryPrevious_ = nullptr;
    KSoundRegistry* registry_ = nullptr;
    long halfSize_ = kDefaultHalfBufferBytes;
    OggVorbis_File* vorbis_ = nullptr;
    bool vorbisOpen_ = false;
    platform::WaveFormat format_;
    platform::DirectSoundBuffer* voices_[kMaxVoices] = {};
    bool duplicated_[kMaxVoices] = {};
    int64_t savedPosition_[kMaxVoices] = {};
    std::string loadProblem_;
    bool loaded_ = false;
    bool paused_ = false;
    bool pausedByPauseAll_ = false;
    bool playLooped_ = false;
    long volume_ = 100;
    long pan_ = 0;
    int voiceCount_ = 0;
    // Samples: the voice the next play uses. Streams: the half the cursor is in.
    int nextVoice_ = 0;
    bool isStream_ = false;
    bool registered_ = false;
    bool streamLoops_ = false;
    // Set when a refill found no more data; the stream stops once the other half has played out.
    bool streamEnding_ = false;

    bool loadLooped_ = false;
    long loadVoices_ = 0;
    long kind_ = kKindNone;
    std::vector<uint8_t> fileBytes_;
    size_t readPosition_ = 0;

    std::vector<uint8_t> decodeBuffer_;
    bool wrapped_ = false;
    double decodedTime_ = 0.0;
    RewindFunction rewind_ = nullptr;
    ReadFunction read_ = nullptr;
    void* user_ = nullptr;
};
