#pragma once
// The movie player: plays one Ogg file with a Theora picture stream, a Vorbis sound stream or both.
// Each open video runs a decoding thread that works ahead into eight frame buffers and eight
// sound buffers; the owner calls readFrame once per drawn frame to show the frame whose time has
// come, and the sound layer pulls the sound through readSound, which also keeps the video clock
// on what is being heard. A second video may serve as an alpha companion whose frames become the
// alpha channel of this one's.

#include "app/KObjectBase.h"
#include "audio/KVideoBufferPool.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KGraphic;
class KResource;
class KSound;
class KSysLock;
class KSysThread;

class KVideo : public KObjectListable {
public:
    static constexpr int kFrameBufferCount = KVideoBufferPool::kBufferCount;
    static constexpr int kAudioBufferCount = KVideoBufferPool::kBufferCount;
    // The largest coded frame a video may have, as images have their cap: the player keeps nine
    // frames of it and the decoder three more, so a few bytes of header must not ask for gigabytes.
    static constexpr int kMaxFrameSide = 4096;
    static constexpr int64_t kMaxFramePixels = int64_t(4096) * 2304;

    KVideo();
    ~KVideo() override;
    KVideo(const KVideo&) = delete;
    KVideo& operator=(const KVideo&) = delete;

    // Opens an ".ogv" or ".ogg" file and starts decoding. An alpha companion must be opened before
    // the video it belongs to, and stays owned by the caller, who closes it before deleting it.
    // Preloading reads the whole file into memory first. A file with neither stream opens with
    // nothing to play and counts as finished; without a sound device the sound is left out.
    bool openVideo(const char* path, KVideo* alphaCompanion, bool preload);
    // Why the last openVideo gave nothing to play ("cannot be read", "holds neither a video nor a
    // sound stream", the decoder's complaint); empty when it opened with something to play.
    const std::string& getLoadProblem() const { return loadProblem_; }
    // Stops and joins the decoding thread and frees everything; safe on a video that is not open.
    void closeVideo();
    // Main thread, once per drawn frame: shows at most one frame whose time has come.
    void readFrame();
    void rewindVideo();
    // Pause and resume act on the companion as well.
    void pauseVideo();
    void resumeVideo();
    // Seconds of movie time: the clock, kept on the heard sound when there is sound; 0 while the
    // clock does not run yet.
    double getTime();

    // The sound stream's read function: fills bytes of 16-bit PCM at destination from the ready
    // sound buffers of the video given as user value, silence where none is ready, and returns
    // bytes. Runs on the streaming thread.
    static long readSound(void* video, void* destination, long bytes);

    bool isOpen() const { return open_; }
    bool hasVideo() const { return theoraHeaders_ > 0; }
    bool hasSound() const { return vorbisHeaders_ > 0; }
    bool hasFrame() const { return hasFrame_; }
    bool isFinished() const { return finished_; }
    bool isPaused() const;
    // Some open video with pictures plays on: neither paused nor at its end.
    static bool anyPlaying();
    // The stream that plays the sound (null without sound), for its volume; and whether it has been
    // started for the current pass through the file.
    KSound* getSoundStream() const { return sound_.get(); }
    bool isSoundStarted() const { return soundStarted_; }

    // The picture of the current renderer into which the frames are shown (it holds one once
    // hasFrame is set); null for a renderer without pictures.
    KGraphic* getPicture() const { return picture_.get(); }
    // The picture size of the frames.
    int getFrameWidth() const { return frameWidth_; }
    int getFrameHeight() const { return frameHeight_; }
    // The frame shown last (frame width x frame height pixels, see KVideoConversion.h); null
    // before the first one.
    const uint32_t* getFramePixels() const { return hasFrame_ ? shownFrame_.data() : nullptr; }
    // The frame shown last carries its companion's alpha.
    bool frameHasAlpha() const { return shownFrameHasAlpha_; }
    // The sound format and the size of one sound buffer, which is also the stream's half-buffer.
    int getSoundChannels() const { return soundChannels_; }
    long getSoundRate() const { return soundRate_; }
    long getAudioBufferBytes() const { return audioBufferSamples_ * 2; }

    // Progress of the decoding thread.
    int getReadyFrameCount();
    int getReadyAudioCount();
    bool isEndOfData();
    // The decoding thread has nothing left to do until a buffer comes back: for pictures and for
    // sound alike, every buffer holds something decoded that waits to be taken, or the stream's last
    // packet has been decoded.
    bool isDecoderIdle();
    int getFramesDecoded() const { return framesDecoded_.load(); }
    int getFramesDropped() const { return framesDropped_.load(); }
    int64_t getSoundBytesDecoded() const { return soundBytesDecoded_.load(); }
    int getPostProcessingLevel() const { return postProcessingLevel_.load(); }
    int getMaxPostProcessingLevel() const { return maxPostProcessingLevel_; }

private:
    struct Codec;
    struct AudioBuffer {
        std::vector<int16_t> samples;
        long filledBytes = 0;
        long unreadBytes = 0;
        int64_t firstSample = 0;
    };

    static void decodingThread(void* video, void* unused);
    void decodeLoop();
    void decodeStep(int frame, int audio);
    bool decodeSound(int audio, long& filledBytes);
    void handOverAudio(int audio, long filledBytes);
    bool decodePicture(int frame);
    bool feedStreams();
    long readData();
    void queuePage();
    bool readHeaders();
    bool failOpen(const char* message);
    bool setUpVideo();
    bool setUpSound();
    bool createSoundStream();
    void dropSound();
    void releaseCodec();
    // Back to the start of a pass through the file: stream flags, counters, clock and position.
    void beginPass();
    void showFrame(int frame);
    bool mergeCompanionFrame(uint32_t* pixels, int width, int height);
    void uploadFrame(const uint32_t* pixels, bool withAlpha);
    bool playsAlone() const { return !(hasVideo() && hasSound()); }
    double readClock();
    void pauseNow();
    void resumeNow();
    void setAlphaCompanion();

    std::unique_ptr<KSysThread> thread_;
    std::atomic<bool> stop_{false};
    // Guards both pools, the sound buffers' bookkeeping, the clock and the end of data.
    std::unique_ptr<KSysLock> lock_;
    // Held by the decoding thread while it works on the codec state, and by rewinding.
    std::unique_ptr<KSysLock> decoderLock_;
    std::atomic<double> currentTime_{0.0};
    // The callback stream that plays the sound; the video owns it.
    std::unique_ptr<KSound> sound_;
    bool soundStarted_ = false;

    std::unique_ptr<KResource> file_;
    std::vector<uint8_t> fileData_;
    bool preloaded_ = false;
    long fileSize_ = 0;
    long readPosition_ = 0;

    KVideo* companion_ = nullptr;
    std::atomic<bool> isAlpha_{false};
    bool open_ = false;

    bool videoStarved_ = true;
    bool soundStarved_ = true;
    // The whole file has been read and the stream has no packet left: what it had is decoded. Set
    // with the video lock held, for readers on other threads.
    bool picturesRanOut_ = false;
    bool soundRanOut_ = false;
    bool endOfData_ = false;
    bool finished_ = false;
    bool hasFrame_ = false;

    std::unique_ptr<KGraphic> picture_;
    std::vector<uint32_t> shownFrame_;
    bool shownFrameHasAlpha_ = false;

    std::optional<uint32_t> startTick_;
    std::optional<uint32_t> lastTick_;
    std::optional<uint32_t> pauseTick_;

    std::unique_ptr<Codec> codec_;
    int theoraHeaders_ = 0;
    int vorbisHeaders_ = 0;

    std::atomic<int> postProcessingLevel_{0};
    int maxPostProcessingLevel_ = 0;
    int postProcessingAdjustment_ = 0;

    std::atomic<double> latestFrameEnd_{0.0};
    std::atomic<int64_t> soundBytesDecoded_{0};

    int frameWidth_ = 0;
    int frameHeight_ = 0;
    double frameDuration_ = 0.0;
    std::array<std::vector<uint32_t>, kFrameBufferCount> frames_;
    std::array<double, kFrameBufferCount> frameStart_{};
    KVideoBufferPool framePool_;

    std::atomic<int> framesDecoded_{0};
    std::atomic<int> framesDropped_{0};

    int soundChannels_ = 0;
    long soundRate_ = 0;
    long audioBufferSamples_ = 0;
    std::array<AudioBuffer, kAudioBufferCount> audio_;
    KVideoBufferPool audioPool_;

    double soundClockOffset_ = 0.0;
    bool clockRuns_ = false;

    std::string path_;
    std::string loadProblem_;
};
