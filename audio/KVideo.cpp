/*
 * Plays an Ogg file that carries Theora pictures, Vorbis sound or both. openVideo reads the file,
 * from disk or preloaded into memory, parses the headers, sets up the decoders and a callback
 * KSound stream, then starts a decoding thread. That thread claims free buffers from the frame and
 * audio pools under lock_, decodes into them while holding decoderLock_, and hands them over. The
 * owner's readFrame shows frames whose start time has come, and the sound layer's streaming thread
 * pulls samples through readSound. The clock counts milliseconds, skips pauses and long stalls,
 * and is offset to follow the sound once the sound plays.
 */
#include "audio/KVideo.h"

#include "app/KMiscTools.h"
#include "app/KResource.h"
#include "app/KSysLock.h"
#include "app/KSysThread.h"
#include "app/Log.h"
#include "app/TextTools.h"
#include "audio/KSound.h"
#include "audio/KVideoConversion.h"
#include "gfx/RenderObjects.h"
#include "platform/Clock.h"
#include "render/KGraphic.h"

#include <ogg/ogg.h>
#include <theora/theora.h>
#include <vorbis/codec.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace {

// Bytes passed to the Ogg sync layer per read; the last read of a file takes only what is left.
constexpr long kReadChunkBytes = 4096;
constexpr uint32_t kDecodePauseMs = 1;
constexpr uint32_t kFramePauseMs = 1;
// Sound buffers of a video with pictures hold four frames' worth of sound, at least this many samples.
constexpr long kMinAudioBufferSamples = 512;
// Buffer size in samples, all channels counted, for a file without pictures; setUpSound trims it
// to whole sample frames.
constexpr long kAudioOnlyBufferSamples = 16384;
// Colour spaces above this one only draw a warning in setUpVideo.
constexpr int kHighestKnownColourSpace = OC_CS_ITU_REC_470BG;

// Looks only at the text after the last dot, upper-cased, so "clip.Ogv" passes and a path without
// a dot fails; the contents are not checked here.
bool hasMovieExtension(std::string_view path)
{
    size_t dot = path.rfind('.');
    if (dot == std::string_view::npos)
        return false;
    std::string extension = Zuvo::StringToUpper(std::string(path.substr(dot)));
    return extension == ".OGV" || extension == ".OGG";
}

// The granule position that makes the decoder number its next frame 0. The decoder takes a set
// position as that of the frame it decoded last, and streams from version 3.2.1 on count frames
// from 1 in their granule positions: for them 0 would make the next frame the one before the first,
// and every frame after a rewind would come one frame early.
ogg_int64_t granuleBeforeFirstFrame(theora_info& info)
{
    bool countsFromOne = info.version_major > 3 ||
                         (info.version_major == 3 && (info.version_minor > 2 || (info.version_minor == 2 && info.version_subminor >= 1)));
    // For a stream older than 3.2.1 the result is 0; for a newer one with a granule shift of 6 it
    // is 64.
    return countsFromOne ? ogg_int64_t{1} << theora_granule_shift(&info) : 0;
}

// Scales to 16 bits by multiplying by 32767, adding 0.5 and truncating toward zero, then clamps:
// 1.0 gives 32767, -1.0 gives trunc(-32766.5) = -32766, and NaN or anything at or below -32768
// gives -32768.
int16_t toPcm16(float sample)
{
    double value = std::trunc(static_cast<double>(sample) * 32767.0 + 0.5);
    if (!(value > -32768.0))
        return -32768;
    if (value > 32767.0)
        return 32767;
    return static_cast<int16_t>(value);
}

} // namespace

// Every library state of one open file. What is set up is flagged, so that closing clears exactly that.
struct KVideo::Codec {
    ogg_sync_state sync{};
    ogg_page page{};
    ogg_packet packet{};
    ogg_stream_state theoraStream{};
    ogg_stream_state vorbisStream{};
    theora_info theoraInfo{};
    theora_comment theoraComment{};
    theora_state theoraState{};
    vorbis_info vorbisInfo{};
    vorbis_comment vorbisComment{};
    vorbis_dsp_state vorbisDsp{};
    vorbis_block vorbisBlock{};
    // The position, in sample frames, of the next sample taken from the Vorbis decoder.
    int64_t sampleCounter = 0;

    bool syncReady = false;
    bool theoraInfoReady = false;
    bool vorbisInfoReady = false;
    // The stream states are copied from readHeaders' local stream state, so these two flags, not
    // the info flags, govern their clearing.
    bool theoraStreamReady = false;
    bool vorbisStreamReady = false;
    bool theoraDecoderReady = false;
    bool vorbisDecoderReady = false;
};

// Every KVideo is linked into the global list that anyPlaying walks; the destructor closes first
// and unlinks afterwards.
KVideo::KVideo() : codec_(std::make_unique<Codec>())
{
    KList<KVideo>::instance().link(this);
}

KVideo::~KVideo()
{
    closeVideo();
    KList<KVideo>::instance().unlink(this);
}

// Steps run in a fixed order: the old file is closed, the extension checked, the companion told
// its role, the file opened or preloaded, the headers parsed and the decoders set up. Only then
// are buffers sized and the locks and thread created. Each failure leaves loadProblem_ set and the
// video closed.
bool KVideo::openVideo(const char* path, KVideo* alphaCompanion, bool preload)
{
    closeVideo();
    loadProblem_.clear();
    if (!path || !hasMovieExtension(path)) {
        loadProblem_ = "is no .ogv or .ogg file";
        return false;
    }
    // The companion learns its role before this video opens, so its frames are converted as alpha;
    // a video cannot be its own companion.
    if (alphaCompanion && alphaCompanion != this) {
        alphaCompanion->setAlphaCompanion();
        companion_ = alphaCompanion;
    }

    path_ = path;
    file_ = std::make_unique<KResource>();
    long size = 0;
    // The size comes from seeking to the end and reading the position, then seeking back; if any
    // step fails, everything opened so far is closed.
    if (file_->open(path_.c_str()) != kResourceOk || file_->seek(SEEK_END, 0) != kResourceOk ||
        file_->getFile()->tell(size) != kResourceOk || file_->seek(SEEK_SET, 0) != kResourceOk) {
        closeVideo();
        loadProblem_ = "cannot be read";
        return false;
    }
    fileSize_ = size;
    if (preload) {
        // With preload the whole file goes into fileData_ and the resource is closed, so readData
        // copies from memory; an empty file reads nothing and fails no read.
        fileData_.resize(static_cast<size_t>(size));
        if (size > 0 && file_->read(fileData_.data(), fileData_.size()) != kResourceOk) {
            closeVideo();
            loadProblem_ = "cannot be read";
            return false;
        }
        file_.reset();
        preloaded_ = true;
    }

    Codec& c = *codec_;
    ogg_sync_init(&c.sync);
    c.syncReady = true;
    theora_info_init(&c.theoraInfo);
    theora_comment_init(&c.theoraComment);
    c.theoraInfoReady = true;
    vorbis_info_init(&c.vorbisInfo);
    vorbis_comment_init(&c.vorbisComment);
    c.vorbisInfoReady = true;
    theoraHeaders_ = 0;
    vorbisHeaders_ = 0;
    // beginPass puts readPosition_ back to 0, so that readData starts at the file's first byte.
    beginPass();

    if (!readHeaders())
        return false;
    framePool_.fill();
    audioPool_.fill();

    if (!setUpVideo() || !setUpSound())
        return false;
    // A file of sound alone on a machine without sound is whole all the same.
    if (!hasVideo() && !hasSound())
        loadProblem_ = "holds neither a video nor a sound stream";
    // A stream that cannot be created drops the sound, so a file with pictures still plays,
    // silent, instead of waiting for sound.
    if (hasSound() && !createSoundStream())
        dropSound();
    if (!hasVideo() && !hasSound()) {
        // Nothing will ever play, so an owner waiting for the end must not wait forever.
        finished_ = true;
        // The video reports success with open_ left false and no thread started, so readFrame
        // returns at once.
        return true;
    }

    open_ = true;
    if (hasVideo()) {
        // Each frame buffer holds frameWidth_ × frameHeight_ 32-bit pixels, zeroed: 640×360 gives
        // 230400 entries.
        for (auto& frame : frames_)
            frame.assign(static_cast<size_t>(frameWidth_) * frameHeight_, 0);
        shownFrame_.assign(static_cast<size_t>(frameWidth_) * frameHeight_, 0);
        // A renderer without pictures leaves the video without one; the frames are still kept.
        picture_.reset(Zuvo::MakePicture());
        if (picture_)
            picture_->setTextureQuality(true);
    }
    if (hasSound()) {
        // Each audio buffer holds audioBufferSamples_ 16-bit samples, interleaved across the
        // channels.
        for (auto& buffer : audio_)
            buffer = AudioBuffer{std::vector<int16_t>(static_cast<size_t>(audioBufferSamples_)), 0, 0, 0};
    }

    // The clock runs from the start only when playsAlone says so; otherwise it stays at 0 until
    // readSound positions it or the sound runs out of data.
    clockRuns_ = playsAlone();
    currentTime_ = getTime();
    stop_ = false;

    // The locks and thread come last because decodeLoop takes the locks and the pools right away,
    // so all of them must be ready.
    lock_ = std::make_unique<KSysLock>();
    decoderLock_ = std::make_unique<KSysLock>();
    thread_ = std::make_unique<KSysThread>(&KVideo::decodingThread, this);
    return true;
}

void KVideo::setAlphaCompanion()
{
    // exchange sets the flag and returns its old value, so a repeated call, or one made before the
    // video is open, does no rewind.
    if (isAlpha_.exchange(true) || !open_)
        return;
    // Frames the companion converted before it knew its role hold colour, not alpha: decode again.
    rewindVideo();
}

// Works in two phases. First it takes pages while they begin a stream, tries each stream's first
// packet as a Theora header and then as a Vorbis header, keeps the first stream of each kind, and
// queues the first page that begins no stream. Then it pulls each kept stream's second and third
// header packets, reading pages until it has them.
bool KVideo::readHeaders()
{
    Codec& c = *codec_;
    // Beginning-of-stream pages: find the first Theora and the first Vorbis stream.
    for (;;) {
        int result = ogg_sync_pageout(&c.sync, &c.page);
        // A negative result means bytes were skipped while the sync layer looked for a page;
        // asking again goes on from there.
        if (result < 0)
            continue;
        if (result == 0) {
            // When the data runs out before a page that begins no stream, the loop ends with
            // whatever streams it has found.
            if (readData() == 0)
                break;
            continue;
        }
        if (!ogg_page_bos(&c.page)) {
            queuePage();
            break;
        }
        // A local state that is copied into the codec when its stream is kept and cleared
        // otherwise, so unused streams keep no memory.
        ogg_stream_state stream;
        ogg_stream_init(&stream, ogg_page_serialno(&c.page));
        ogg_stream_pagein(&stream, &c.page);
        bool havePacket = ogg_stream_packetout(&stream, &c.packet) == 1;
        if (havePacket && theoraHeaders_ == 0 && theora_decode_header(&c.theoraInfo, &c.theoraComment, &c.packet) >= 0) {
            c.theoraStream = stream;
            c.theoraStreamReady = true;
            theoraHeaders_ = 1;
        } else if (havePacket && vorbisHeaders_ == 0 &&
                   vorbis_synthesis_headerin(&c.vorbisInfo, &c.vorbisComment, &c.packet) >= 0) {
            c.vorbisStream = stream;
            c.vorbisStreamReady = true;
            vorbisHeaders_ = 1;
        } else {
            ogg_stream_clear(&stream);
        }
    }

    // The remaining two headers of each stream found.
    auto wantsTheora = [&] { return theoraHeaders_ > 0 && theoraHeaders_ < 3; };
    // A stream is wanted only once found (count 1) and until all three of its headers are in.
    auto wantsVorbis = [&] { return vorbisHeaders_ > 0 && vorbisHeaders_ < 3; };
    while (wantsTheora() || wantsVorbis()) {
        int result;
        while (wantsTheora() && (result = ogg_stream_packetout(&c.theoraStream, &c.packet)) != 0) {
            if (result < 0 || theora_decode_header(&c.theoraInfo, &c.theoraComment, &c.packet) < 0)
                return failOpen("error parsing Theora stream headers; corrupt stream?");
            ++theoraHeaders_;
        }
        while (wantsVorbis() && (result = ogg_stream_packetout(&c.vorbisStream, &c.packet)) != 0) {
            if (result < 0 || vorbis_synthesis_headerin(&c.vorbisInfo, &c.vorbisComment, &c.packet) < 0)
                return failOpen("error parsing Vorbis stream headers; corrupt stream?");
            ++vorbisHeaders_;
        }
        if (!wantsTheora() && !wantsVorbis())
            break;
        // A page goes to both streams through queuePage; without a complete page more data is
        // read, and running out of data here fails the open.
        if (ogg_sync_pageout(&c.sync, &c.page) > 0)
            queuePage();
        else if (readData() == 0)
            return failOpen("end of file while searching for codec headers, ERROR");
    }
    return true;
}

// Logs the message with the path, closes the file and all codec state, then keeps the message as
// the load problem; it always returns false, so that callers can return its result.
bool KVideo::failOpen(const char* message)
{
    logMessage("KVideo: %s: %s", path_.c_str(), message);
    closeVideo();
    loadProblem_ = message;
    return false;
}

// With no Theora stream it frees the info and comment at once and clears their flag so that
// releaseCodec does not free them again; a missing video stream is no failure.
bool KVideo::setUpVideo()
{
    Codec& c = *codec_;
    if (!hasVideo()) {
        theora_comment_clear(&c.theoraComment);
        theora_info_clear(&c.theoraInfo);
        c.theoraInfoReady = false;
        logMessage("KVideo: %s: no video stream found, WARNING", path_.c_str());
        return true;
    }
    const theora_info& info = c.theoraInfo;
    // Before the decoder allocates anything for it.
    if (info.width > kMaxFrameSide || info.height > kMaxFrameSide || int64_t(info.width) * info.height > kMaxFramePixels) {
        const std::string message = Zuvo::StrFormat("frame of %ux%u is larger than the player takes, ERROR",
                                                     static_cast<unsigned>(info.width), static_cast<unsigned>(info.height));
        return failOpen(message.c_str());
    }
    // The decoder refuses headers it cannot work with.
    if (theora_decode_init(&c.theoraState, &c.theoraInfo) != 0)
        return failOpen("error parsing Theora stream headers; corrupt stream?");
    c.theoraDecoderReady = true;

    if (info.pixelformat != OC_PF_420 && info.pixelformat != OC_PF_422 && info.pixelformat != OC_PF_444)
        logMessage("KVideo: %s: chroma sampling unknown, WARNING", path_.c_str());
    if (info.width != info.frame_width || info.height != info.frame_height)
        logMessage("KVideo: %s: frame content is %dx%d with offset (%d,%d).", path_.c_str(),
                   static_cast<int>(info.frame_width), static_cast<int>(info.frame_height),
                   static_cast<int>(info.offset_x), static_cast<int>(info.offset_y));
    if (static_cast<int>(info.colorspace) > kHighestKnownColourSpace)
        logMessage("KVideo: %s: encoder specified unknown colorspace (%d), WARNING", path_.c_str(),
                   static_cast<int>(info.colorspace));

    // Decoding starts at the highest post-processing level the decoder offers; decodePicture
    // lowers it by one after each dropped frame.
    int level = 0;
    theora_control(&c.theoraState, TH_DECCTL_GET_PPLEVEL_MAX, &level, sizeof(level));
    theora_control(&c.theoraState, TH_DECCTL_SET_PPLEVEL, &level, sizeof(level));
    maxPostProcessingLevel_ = level;
    postProcessingLevel_ = level;

    frameWidth_ = static_cast<int>(info.frame_width);
    frameHeight_ = static_cast<int>(info.frame_height);
    // Seconds per frame, such as 1001/30000 ≈ 0.0334 s for 30000/1001 fps; a zero numerator gives
    // 0, so a frame then starts at its end time.
    frameDuration_ = info.fps_numerator > 0 ? static_cast<double>(info.fps_denominator) / info.fps_numerator : 0.0;
    return true;
}

bool KVideo::setUpSound()
{
    Codec& c = *codec_;
    if (!hasSound()) {
        vorbis_comment_clear(&c.vorbisComment);
        vorbis_info_clear(&c.vorbisInfo);
        c.vorbisInfoReady = false;
        return true;
    }
    if (vorbis_synthesis_init(&c.vorbisDsp, &c.vorbisInfo) != 0)
        return failOpen("error parsing Vorbis stream headers; corrupt stream?");
    vorbis_block_init(&c.vorbisDsp, &c.vorbisBlock);
    c.vorbisDecoderReady = true;
    soundChannels_ = c.vorbisInfo.channels;
    soundRate_ = c.vorbisInfo.rate;

    audioBufferSamples_ = kAudioOnlyBufferSamples;
    if (hasVideo()) {
        const theora_info& info = c.theoraInfo;
        // Whole frames per second, at least one, so that slow movies get large buffers.
        long fps = std::max<long>(1, static_cast<long>(info.fps_numerator / std::max<ogg_uint32_t>(1, info.fps_denominator)));
        // 44100 Hz stereo at 25 fps gives 44100 × 2 × 4 / 25 = 14112 samples; the result is never
        // below 512.
        audioBufferSamples_ = std::max(kMinAudioBufferSamples, soundRate_ * soundChannels_ * 4 / fps);
    }
    // Whole sample frames only, so that a buffer can be filled exactly.
    audioBufferSamples_ -= audioBufferSamples_ % soundChannels_;
    return true;
}

// The stream has no rewind function and takes its data from readSound with this video as the user
// value; its half buffer is the size given by getAudioBufferBytes.
bool KVideo::createSoundStream()
{
    sound_ = std::make_unique<KSound>();
    sound_->createCallbackStream(soundChannels_, 16, soundRate_, nullptr, &KVideo::readSound, this,
                                 getAudioBufferBytes());
    return sound_->isLoaded();
}

void KVideo::dropSound()
{
    // Without a sound device nobody would take the sound, and the clock would wait for it forever.
    sound_.reset();
    Codec& c = *codec_;
    vorbis_block_clear(&c.vorbisBlock);
    vorbis_dsp_clear(&c.vorbisDsp);
    c.vorbisDecoderReady = false;
    ogg_stream_clear(&c.vorbisStream);
    c.vorbisStreamReady = false;
    // The Vorbis info and comment stay set up and flagged, so releaseCodec frees them later.
    vorbisHeaders_ = 0;
    soundChannels_ = 0;
    soundRate_ = 0;
    audioBufferSamples_ = 0;
}

// stop_ is set before the thread object is reset, so decodeLoop leaves its loop; the sound, locks,
// buffers and codec state go only after that. Every step checks or resets its state, so it can
// also run on a video that was never opened.
void KVideo::closeVideo()
{
    stop_ = true;
    thread_.reset();
    // Stopping takes the sound lock: the streaming thread is out of readSound afterwards for good.
    if (sound_)
        sound_->stopStream();
    sound_.reset();
    lock_.reset();
    decoderLock_.reset();
    for (auto& frame : frames_)
        frame = {};
    for (auto& buffer : audio_)
        buffer = AudioBuffer{};
    shownFrame_ = {};
    picture_.reset();
    releaseCodec();
    open_ = false;
    companion_ = nullptr;
    isAlpha_ = false;
    theoraHeaders_ = 0;
    vorbisHeaders_ = 0;
    // beginPass sets clockRuns_ from playsAlone; the next line clears it again for the closed
    // video.
    beginPass();
    clockRuns_ = false;
    pauseTick_.reset();
    shownFrameHasAlpha_ = false;
    frameWidth_ = 0;
    frameHeight_ = 0;
    soundChannels_ = 0;
    soundRate_ = 0;
    audioBufferSamples_ = 0;
    file_.reset();
    fileData_ = {};
    preloaded_ = false;
    fileSize_ = 0;
}

// Puts every per-pass counter and flag back to where they stand before any data is read, for
// opening, closing and rewinding; the starved flags start true because no page has been queued
// yet.
void KVideo::beginPass()
{
    readPosition_ = 0;
    startTick_.reset();
    lastTick_.reset();
    videoStarved_ = true;
    soundStarved_ = true;
    picturesRanOut_ = false;
    soundRanOut_ = false;
    endOfData_ = false;
    finished_ = false;
    hasFrame_ = false;
    soundStarted_ = false;
    framesDecoded_ = 0;
    framesDropped_ = 0;
    postProcessingAdjustment_ = 0;
    latestFrameEnd_ = 0.0;
    soundBytesDecoded_ = 0;
    soundClockOffset_ = 0.0;
    // Else the decoder would drop a new pass's frames as late against the old pass's time.
    currentTime_ = 0.0;
    clockRuns_ = playsAlone();
}

// Frees the decoders before their infos and clears the sync state last, each part only if its flag
// is set, then resets the whole struct, which clears all flags and the sample counter.
void KVideo::releaseCodec()
{
    Codec& c = *codec_;
    if (c.vorbisDecoderReady) {
        vorbis_block_clear(&c.vorbisBlock);
        vorbis_dsp_clear(&c.vorbisDsp);
    }
    if (c.vorbisInfoReady) {
        vorbis_comment_clear(&c.vorbisComment);
        vorbis_info_clear(&c.vorbisInfo);
    }
    if (c.vorbisStreamReady)
        ogg_stream_clear(&c.vorbisStream);
    if (c.theoraStreamReady)
        ogg_stream_clear(&c.theoraStream);
    if (c.theoraDecoderReady)
        theora_clear(&c.theoraState);
    if (c.theoraInfoReady) {
        theora_comment_clear(&c.theoraComment);
        theora_info_clear(&c.theoraInfo);
    }
    if (c.syncReady)
        ogg_sync_clear(&c.sync);
    c = Codec{};
}

// Reads at most 4096 bytes from the current position into the sync layer's buffer and returns 0 at
// the end of the file or on a read error: a 10000-byte file gives reads of 4096, 4096 and 1808,
// then 0.
long KVideo::readData()
{
    long count = std::min(kReadChunkBytes, fileSize_ - readPosition_);
    if (count <= 0)
        return 0;
    char* buffer = ogg_sync_buffer(&codec_->sync, count);
    if (preloaded_) {
        std::memcpy(buffer, fileData_.data() + readPosition_, static_cast<size_t>(count));
    } else if (!file_ || file_->read(buffer, static_cast<size_t>(count)) != kResourceOk) {
        // A file that cannot be read on ends here.
        readPosition_ = fileSize_;
        return 0;
    }
    ogg_sync_wrote(&codec_->sync, count);
    readPosition_ += count;
    return count;
}

// The same page is offered to both streams, and ogg_stream_pagein takes only a page whose serial
// number matches its stream; a stream that takes the page is no longer starved.
void KVideo::queuePage()
{
    Codec& c = *codec_;
    if (c.theoraStreamReady && ogg_stream_pagein(&c.theoraStream, &c.page) == 0)
        videoStarved_ = false;
    if (c.vorbisStreamReady && ogg_stream_pagein(&c.vorbisStream, &c.page) == 0)
        soundStarved_ = false;
}

// Queues one page, reading file data until a page is complete; it returns false only when no more
// data is left. Negative results, from lost page sync, are tried again.
bool KVideo::feedStreams()
{
    Codec& c = *codec_;
    for (;;) {
        int result = ogg_sync_pageout(&c.sync, &c.page);
        if (result > 0) {
            queuePage();
            return true;
        }
        if (result == 0)
            return readData() > 0;
    }
}

void KVideo::decodingThread(void* video, void* /*unused*/)
{
    static_cast<KVideo*>(video)->decodeLoop();
}

void KVideo::decodeLoop()
{
    // Pacing only: the decoder's rounds must not move the program's clock, which tests step by hand.
    platform::SystemClock pace;
    while (!stop_) {
        {
            // decoderLock_ is held through the whole step, so rewindVideo waits until the codec
            // state is out of use; lock_ is held only to claim buffers.
            KSysLockGuard decoding(decoderLock_.get());
            int frame = -1;
            int audio = -1;
            {
                KSysLockGuard guard(lock_.get());
                if (hasVideo())
                    frame = framePool_.claim();
                if (hasSound())
                    audio = audioPool_.claim();
            }
            if (frame >= 0 || audio >= 0)
                decodeStep(frame, audio);
        }
        // It sleeps after every round, including rounds that found no free buffer.
        pace.sleep(kDecodePauseMs);
    }
}

// Alternates sound and picture decoding and reads one more page whenever either runs short, until
// both claimed buffers are full or the file ends. An index of -1 means no buffer was claimed, so
// that side counts as done from the start.
void KVideo::decodeStep(int frame, int audio)
{
    bool frameDone = frame < 0;
    bool audioDone = audio < 0;
    long audioFilled = 0;
    bool dataEnded = false;
    while (!frameDone || !audioDone) {
        if (!audioDone)
            audioDone = decodeSound(audio, audioFilled);
        if (!frameDone)
            frameDone = decodePicture(frame);
        if ((frameDone && audioDone) || feedStreams())
            continue;
        dataEnded = true;
        break;
    }

    KSysLockGuard guard(lock_.get());
    // At the end of the data a partly filled sound buffer is handed over with what it holds; an
    // empty one goes back to the pool.
    if (!audioDone) {
        if (audioFilled > 0)
            handOverAudio(audio, audioFilled);
        else
            audioPool_.giveBack(audio);
    }
    if (!frameDone)
        framePool_.giveBack(frame);
    // Published together with the last buffers, so that the main thread never sees the end before them.
    if (dataEnded) {
        picturesRanOut_ = videoStarved_;
        soundRanOut_ = soundStarved_;
        if ((!hasVideo() || videoStarved_) && (!hasSound() || soundStarved_))
            endOfData_ = true;
        // With the sound out of data readSound can no longer start the clock, so the clock is set
        // to run on its own.
        if (hasSound() && soundStarved_)
            clockRuns_ = true;
    }
}

// Fills the buffer with interleaved 16-bit samples, first from PCM the decoder already holds and
// then from further packets. It returns true only when the buffer is full and handed over.
// filledBytes carries over between calls, so one buffer can be filled across several pages.
bool KVideo::decodeSound(int audio, long& filledBytes)
{
    Codec& c = *codec_;
    AudioBuffer& buffer = audio_[static_cast<size_t>(audio)];
    const long frameBytes = 2L * soundChannels_;
    const long capacity = audioBufferSamples_ * 2;
    while (filledBytes < capacity) {
        float** pcm = nullptr;
        int pending = vorbis_synthesis_pcmout(&c.vorbisDsp, &pcm);
        if (pending > 0) {
            // Takes no more sample frames than fit: with stereo and 100 bytes left, that is 100 /
            // 4 = 25 frames.
            int taken = static_cast<int>(std::min<long>(pending, (capacity - filledBytes) / frameBytes));
            int16_t* out = buffer.samples.data() + filledBytes / 2;
            for (int i = 0; i < taken; ++i)
                for (int channel = 0; channel < soundChannels_; ++channel)
                    *out++ = toPcm16(pcm[channel][i]);
            vorbis_synthesis_read(&c.vorbisDsp, taken);
            // With a known granule position the counter becomes that position minus the frames
            // pending before this read plus the frames taken; without one it moves on by the
            // frames taken.
            if (c.vorbisDsp.granulepos >= 0)
                c.sampleCounter = c.vorbisDsp.granulepos - pending + taken;
            else
                c.sampleCounter += taken;
            filledBytes += taken * frameBytes;
            continue;
        }
        // A negative result marks a gap in the packets, and the loop goes on to the next packet.
        int result = ogg_stream_packetout(&c.vorbisStream, &c.packet);
        if (result > 0) {
            // Header packets met again after a rewind are not sound and are passed over.
            if (vorbis_synthesis(&c.vorbisBlock, &c.packet) == 0)
                vorbis_synthesis_blockin(&c.vorbisDsp, &c.vorbisBlock);
        } else if (result == 0) {
            soundStarved_ = true;
            return false;
        }
    }
    KSysLockGuard guard(lock_.get());
    handOverAudio(audio, filledBytes);
    return true;
}

// firstSample is the sample frame that begins the buffer: a counter of 44100 after 17640 bytes of
// stereo gives 44100 − 4410 = 39690. The callers hold lock_.
void KVideo::handOverAudio(int audio, long filledBytes)
{
    AudioBuffer& buffer = audio_[static_cast<size_t>(audio)];
    buffer.filledBytes = filledBytes;
    buffer.unreadBytes = filledBytes;
    buffer.firstSample = codec_->sampleCounter - filledBytes / (2L * soundChannels_);
    audioPool_.handOver(audio);
    soundBytesDecoded_ += filledBytes;
}

bool KVideo::decodePicture(int frame)
{
    Codec& c = *codec_;
    for (;;) {
        int result = ogg_stream_packetout(&c.theoraStream, &c.packet);
        if (result == 0) {
            videoStarved_ = true;
            return false;
        }
        if (result < 0)
            continue;
        // A lower level asked for after a dropped frame takes effect before the next packet is
        // decoded.
        if (postProcessingAdjustment_ != 0) {
            int level = postProcessingLevel_ + postProcessingAdjustment_;
            theora_control(&c.theoraState, TH_DECCTL_SET_PPLEVEL, &level, sizeof(level));
            postProcessingLevel_ = level;
            postProcessingAdjustment_ = 0;
        }
        // Header packets met again after a rewind are refused and are no frames.
        if (theora_decode_packetin(&c.theoraState, &c.packet) != 0)
            continue;
        double end = theora_granule_time(&c.theoraState, c.theoraState.granulepos);
        ++framesDecoded_;
        if (end > latestFrameEnd_)
            latestFrameEnd_ = end;
        // A frame that ends before the current time is counted as dropped and never converted, so
        // a late decoder catches up.
        if (end < currentTime_) {
            ++framesDropped_;
            postProcessingAdjustment_ = postProcessingLevel_ > 0 ? -1 : 0;
            continue;
        }

        yuv_buffer yuv;
        theora_decode_YUVout(&c.theoraState, &yuv);
        // A chroma plane narrower or shorter than the luma plane marks halved sampling in that
        // direction: 4:2:0 gives 1 and 1, 4:2:2 gives 1 and 0, and 4:4:4 gives 0 and 0.
        KVideoPlanes planes{yuv.y, yuv.y_stride, yuv.u, yuv.v, yuv.uv_stride,
                            yuv.uv_width < yuv.y_width ? 1 : 0, yuv.uv_height < yuv.y_height ? 1 : 0};
        KVideoPictureArea area{frameWidth_, frameHeight_, static_cast<int>(c.theoraInfo.offset_x),
                               static_cast<int>(c.theoraInfo.offset_y)};
        uint32_t* pixels = frames_[static_cast<size_t>(frame)].data();
        if (isAlpha_)
            KVideoConvertAlpha(planes, area, pixels);
        else
            KVideoConvertColour(planes, area, pixels);

        // Conversion runs outside lock_; the start time is written and the frame handed over under
        // the lock, so that readFrame sees both at once.
        KSysLockGuard guard(lock_.get());
        frameStart_[static_cast<size_t>(frame)] = end - frameDuration_;
        framePool_.handOver(frame);
        return true;
    }
}

// The owner calls this each tick. It moves currentTime_ to the clock, starts the sound once two
// audio buffers are ready, and shows the front frame when its start time has come. The video is
// finished once the data has ended and nothing is left to show or, without pictures, to hear.
void KVideo::readFrame()
{
    if (!open_ || isPaused())
        return;
    double now = 0.0;
    bool startSound = false;
    {
        KSysLockGuard guard(lock_.get());
        now = getTime();
        currentTime_ = now;
        startSound = hasSound() && !soundStarted_ && audioPool_.readyCount() >= 2;
    }
    // The sound layer is never called with the video lock held.
    if (startSound) {
        sound_->playStream(true);
        soundStarted_ = true;
    }

    int frame = -1;
    {
        KSysLockGuard guard(lock_.get());
        if (!hasVideo()) {
            if (endOfData_ && audioPool_.readyCount() == 0)
                finished_ = true;
            return;
        }
        int front = framePool_.front();
        if (front >= 0 && frameStart_[static_cast<size_t>(front)] <= now)
            frame = framePool_.takeFront();
        else if (front < 0 && endOfData_)
            finished_ = true;
    }
    if (frame >= 0) {
        // showFrame runs outside lock_, and the buffer goes back to the pool only afterwards.
        showFrame(frame);
        KSysLockGuard guard(lock_.get());
        framePool_.giveBack(frame);
    }
    if (!finished_)
        platform::CurrentClock().sleep(kFramePauseMs);
}

// With a companion the frame is uploaded, with alpha, only when the companion has an alpha frame
// due; otherwise nothing is uploaded and the last shown frame stays.
void KVideo::showFrame(int frame)
{
    uint32_t* pixels = frames_[static_cast<size_t>(frame)].data();
    if (!companion_) {
        uploadFrame(pixels, false);
        return;
    }
    if (companion_->mergeCompanionFrame(pixels, frameWidth_, frameHeight_))
        uploadFrame(pixels, true);
}

// Runs on the alpha companion: it moves its own currentTime_ to its clock, takes its front frame
// if that is due, and ORs its pixels into the colour frame.
bool KVideo::mergeCompanionFrame(uint32_t* pixels, int width, int height)
{
    if (!open_ || !hasVideo())
        return false;
    int index = -1;
    {
        KSysLockGuard guard(lock_.get());
        currentTime_ = getTime();
        int front = framePool_.front();
        if (front < 0 || frameStart_[static_cast<size_t>(front)] > currentTime_)
            return false;
        index = framePool_.takeFront();
    }
    // Only where both pictures have pixels: a companion of another size must not reach past either.
    const uint32_t* alpha = frames_[static_cast<size_t>(index)].data();
    int rows = std::min(height, frameHeight_);
    int columns = std::min(width, frameWidth_);
    // Each picture uses its own row length as the stride: width for the colour frame and
    // frameWidth_ for the alpha frame.
    for (int r = 0; r < rows; ++r)
        for (int column = 0; column < columns; ++column)
            pixels[static_cast<size_t>(r) * width + column] |= alpha[static_cast<size_t>(r) * frameWidth_ + column];
    KSysLockGuard guard(lock_.get());
    framePool_.giveBack(index);
    return true;
}

void KVideo::uploadFrame(const uint32_t* pixels, bool withAlpha)
{
    if (picture_)
        picture_->makePictureFromPixels(pixels, frameWidth_, frameHeight_, true, withAlpha, false, nullptr);
    // shownFrame_ keeps a copy of the pixels even when the renderer gave no picture.
    std::copy(pixels, pixels + shownFrame_.size(), shownFrame_.begin());
    shownFrameHasAlpha_ = withAlpha;
    hasFrame_ = true;
}

double KVideo::getTime()
{
    KSysLockGuard guard(lock_.get());
    // The time is 0 until the clock runs; after that it is the clock plus the offset that
    // readSound took from the sound position.
    return clockRuns_ ? readClock() + soundClockOffset_ : 0.0;
}

// Returns the seconds since startTick_, held at the pause tick while paused. Unsigned 32-bit
// subtraction keeps the result right when the tick count wraps.
double KVideo::readClock()
{
    uint32_t now = 0;
    if (pauseTick_) {
        now = *pauseTick_;
    } else {
        now = KMiscTools::getMilliseconds();
        if (!startTick_)
            startTick_ = now;
        // After a stall longer than the movie decoded so far, the clock moves on only by the stall
        // modulo that length.
        double decoded = latestFrameEnd_;
        auto decodedMs = static_cast<uint32_t>(decoded * 1000.0);
        // Take 2 s decoded, start at 1000, last tick at 5000 and now 12000: the stall is 7000 ms,
        // 7000 % 2000 = 1000, so the start becomes 12000 + 1000 − 5000 − 1000 = 7000, and the
        // clock reads 5 s where it read 4 s before the stall.
        if (lastTick_ && decoded > 0.0 && decodedMs > 0 && static_cast<double>(now - *lastTick_) > decoded * 1000.0) {
            uint32_t stall = now - *lastTick_;
            uint32_t start = now + *startTick_ - *lastTick_ - stall % decodedMs;
            // A start later than now would give a negative time, so it is held at now.
            if (static_cast<int32_t>(now - start) < 0)
                start = now;
            startTick_ = start;
        }
        lastTick_ = now;
    }
    if (!startTick_)
        startTick_ = now;
    return static_cast<double>(now - *startTick_) / 1000.0;
}

bool KVideo::isPaused() const
{
    return pauseTick_.has_value();
}

bool KVideo::anyPlaying()
{
    bool playing = false;
    KList<KVideo>::instance().forEach([&](KVideo* video) {
        // Only open videos with pictures count, and only while they are neither finished nor
        // paused.
        playing = playing || (video->isOpen() && video->hasVideo() && !video->isFinished() && !video->isPaused());
    });
    return playing;
}

void KVideo::pauseVideo()
{
    // The companion pauses together with this video, so that its clock stays matched.
    pauseNow();
    if (companion_)
        companion_->pauseNow();
}

void KVideo::resumeVideo()
{
    resumeNow();
    if (companion_)
        companion_->resumeNow();
}

void KVideo::pauseNow()
{
    if (!open_ || isPaused())
        return;
    {
        KSysLockGuard guard(lock_.get());
        // readClock runs first so that lastTick_ and any stall adjustment are brought up to now
        // before the tick is frozen.
        readClock();
        pauseTick_ = KMiscTools::getMilliseconds();
    }
    if (sound_)
        sound_->pause(true);
}

void KVideo::resumeNow()
{
    if (!open_ || !isPaused())
        return;
    {
        KSysLockGuard guard(lock_.get());
        // The start moves later by the paused time, so a pause at 5000 and a resume at 8000 shift
        // it by 3000 ms. lastTick_ = now keeps the pause from being taken for a stall.
        uint32_t now = KMiscTools::getMilliseconds();
        lastTick_ = now;
        if (startTick_)
            startTick_ = *startTick_ + (now - *pauseTick_);
        pauseTick_.reset();
        if (playsAlone())
            clockRuns_ = true;
    }
    if (sound_)
        sound_->pause(false);
}

void KVideo::rewindVideo()
{
    if (!open_)
        return;
    if (companion_)
        companion_->rewindVideo();
    // Stopped until readFrame starts it again, so that it cannot take the new pass's first sound.
    if (sound_)
        sound_->stopStream();
    // The decoding thread finishes its step first: the codec state is its own while it works.
    KSysLockGuard decoding(decoderLock_.get());
    KSysLockGuard guard(lock_.get());
    Codec& c = *codec_;
    // A preloaded video has no file to seek; beginPass puts readPosition_ back to 0 in either
    // case.
    if (file_)
        file_->seek(SEEK_SET, 0);
    if (hasVideo()) {
        ogg_int64_t granule = granuleBeforeFirstFrame(c.theoraInfo);
        theora_control(&c.theoraState, TH_DECCTL_SET_GRANPOS, &granule, sizeof(granule));
        ogg_stream_reset(&c.theoraStream);
    }
    if (hasSound()) {
        ogg_stream_reset(&c.vorbisStream);
        // The resets drop partial pages and pending sound, so decoding starts again from the first
        // pages, whose header packets the decoders pass over.
        vorbis_synthesis_restart(&c.vorbisDsp);
    }
    ogg_sync_reset(&c.sync);
    c.sampleCounter = 0;

    beginPass();
    // A paused video stays paused, its frozen tick moved to now, so the new pass reads 0 until it
    // is resumed.
    if (pauseTick_)
        pauseTick_ = KMiscTools::getMilliseconds();
    framePool_.reset();
    audioPool_.reset();
}

// Runs on the sound layer's streaming thread and copies from the front ready buffers until the
// request is met or none is ready. The first buffer it reads in each call sets the clock offset,
// so getTime follows what is heard. A buffer read only in part is held and released rather than
// taken, so it stays at the front for the next call.
long KVideo::readSound(void* user, void* destination, long bytes)
{
    auto* video = static_cast<KVideo*>(user);
    auto* out = static_cast<uint8_t*>(destination);
    long copied = 0;
    bool positioned = false;
    while (copied < bytes) {
        int index = -1;
        long offset = 0;
        long take = 0;
        bool emptied = false;
        {
            KSysLockGuard guard(video->lock_.get());
            int front = video->audioPool_.front();
            if (front < 0)
                break;
            AudioBuffer& buffer = video->audio_[static_cast<size_t>(front)];
            take = std::min(bytes - copied, buffer.unreadBytes);
            offset = buffer.filledBytes - buffer.unreadBytes;
            if (!positioned) {
                // What is heard now lies one half-buffer of output behind what is handed over.
                int64_t frame = buffer.firstSample + offset / (2L * video->soundChannels_) -
                                video->audioBufferSamples_ / video->soundChannels_;
                double position = static_cast<double>(frame) / static_cast<double>(video->soundRate_);
                video->clockRuns_ = true;
                video->soundClockOffset_ = position - video->readClock();
                positioned = true;
            }
            emptied = take == buffer.unreadBytes;
            index = emptied ? video->audioPool_.takeFront() : video->audioPool_.holdFront();
            buffer.unreadBytes -= take;
        }
        const auto* samples = reinterpret_cast<const uint8_t*>(video->audio_[static_cast<size_t>(index)].samples.data());
        std::memcpy(out + copied, samples + offset, static_cast<size_t>(take));
        copied += take;
        KSysLockGuard guard(video->lock_.get());
        if (emptied)
            video->audioPool_.giveBack(index);
        else
            video->audioPool_.releaseFront(index);
    }
    if (copied == 0) {
        // Silence keeps the stream going until sound is ready again.
        std::memset(out, 0, static_cast<size_t>(bytes));
        copied = bytes;
    }
    // A short read returns only the bytes copied; only a call that found no sound at all returns
    // silence.
    return copied;
}

int KVideo::getReadyFrameCount()
{
    KSysLockGuard guard(lock_.get());
    return framePool_.readyCount();
}

int KVideo::getReadyAudioCount()
{
    KSysLockGuard guard(lock_.get());
    return audioPool_.readyCount();
}

bool KVideo::isEndOfData()
{
    KSysLockGuard guard(lock_.get());
    return endOfData_;
}

bool KVideo::isDecoderIdle()
{
    KSysLockGuard guard(lock_.get());
    // A stream is done for now when it has none, has decoded its last, or every buffer of it waits.
    const auto settled = [](bool has, bool ranOut, const KVideoBufferPool& pool) {
        return !has || ranOut || pool.readyCount() == KVideoBufferPool::kBufferCount;
    };
    return endOfData_ ||
           (settled(hasVideo(), picturesRanOut_, framePool_) && settled(hasSound(), soundRanOut_, audioPool_));
}
