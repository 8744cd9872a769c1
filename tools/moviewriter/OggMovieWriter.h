#pragma once
// Writes Ogg movies for tests and sample data: Theora pictures painted frame by frame in Y'CbCr
// 4:2:0, with an optional Vorbis sound of one sine tone per channel. Colours are turned into Y'CbCr
// with the inverse of the movie player's integer colour tables, so that the player gives them back
// up to the losses of the codec. Any failure ends the program with a message.

#include "tools/moviewriter/PictureTypes.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>
#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace oggwriter {

struct Ycbcr {
    unsigned char y, cb, cr;
};

[[noreturn]] void fail(const std::string& what);

Ycbcr toYcbcr(Rgb colour);
// Grey whose alpha level, (Y - 16) / 219 x 255, is the given level.
Ycbcr alphaGrey(int level);

// A 4:2:0 picture of a coded frame size (both even).
class Picture {
public:
    Picture(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    void fill(Ycbcr colour) { fillRect(0, 0, width_, height_, colour); }
    // Corners and sizes even, so that the chroma planes hold the rectangle exactly.
    void fillRect(int x, int y, int width, int height, Ycbcr colour);
    // One pixel; its chroma sample is shared with the other three of its 2 x 2 block.
    void setPixel(int x, int y, Ycbcr colour);
    void describe(th_ycbcr_buffer buffer);

private:
    int width_, height_;
    std::vector<unsigned char> luma_, cb_, cr_;
};

class OggFile {
public:
    explicit OggFile(const std::filesystem::path& path);
    ~OggFile();
    OggFile(const OggFile&) = delete;
    OggFile& operator=(const OggFile&) = delete;

    // Writes every page the stream holds; with flush, also a page that is not full yet.
    void writePages(ogg_stream_state& stream, bool flush);

private:
    FILE* file_;
};

class TheoraTrack {
public:
    TheoraTrack(int serial, int frameWidth, int frameHeight, Area picture, int fps);
    ~TheoraTrack();
    TheoraTrack(const TheoraTrack&) = delete;
    TheoraTrack& operator=(const TheoraTrack&) = delete;

    // The first header alone on the first page; the others follow every stream's first page.
    void writeFirstHeader(OggFile& file);
    void writeOtherHeaders(OggFile& file) { file.writePages(stream_, true); }
    void writeFrame(OggFile& file, Picture& picture, bool last);

private:
    ogg_stream_state stream_;
    th_enc_ctx* encoder_ = nullptr;
};

// The sound of a movie or a sound file: channel c plays tones[min(c, last)].
struct ToneSound {
    int channels;
    long rate;
    std::vector<double> tones;
    double amplitude;
};

class VorbisTrack {
public:
    VorbisTrack(int serial, const ToneSound& sound);
    ~VorbisTrack();
    VorbisTrack(const VorbisTrack&) = delete;
    VorbisTrack& operator=(const VorbisTrack&) = delete;

    void writeFirstHeader(OggFile& file);
    void writeOtherHeaders(OggFile& file) { file.writePages(stream_, true); }
    // The tone from sample frame `from` up to `to`; the end of the sound after the last stretch.
    void writeTone(OggFile& file, long from, long to, bool last);
    long rate() const { return sound_.rate; }

private:
    ToneSound sound_;
    ogg_stream_state stream_;
    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
};

struct MovieLayout {
    int frameWidth, frameHeight;
    Area picture;
    int fps;
    int frames;
};

using PaintFrame = std::function<void(Picture& picture, int frame)>;

// The Theora track has the serial number 1 and the Vorbis track 2; without sound only pictures.
void writeMovie(const std::filesystem::path& path, const MovieLayout& layout, const PaintFrame& paint,
                const ToneSound* sound);

// A Vorbis file alone, one second of the tone per `seconds`, serial number 3.
void writeToneFile(const std::filesystem::path& path, const ToneSound& sound, double seconds);

} // namespace oggwriter
