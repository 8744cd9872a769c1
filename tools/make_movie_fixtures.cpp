// Writes the small Ogg movies that the movie player's tests play (tests/audio/data/movies/), with
// the contents described in tools/movie_fixtures.h:
//   colours.ogv  Theora pictures of solid colours, one per frame, with Vorbis sound: a tone per channel;
//   silent.ogv   the same pictures without sound;
//   alpha.ogv    grey frames of known alpha levels;
//   offset.ogv   a picture smaller than its coded frame, at an offset;
//   tone.ogg     Vorbis sound alone.
// The colours are turned into Y'CbCr with the inverse of the player's integer colour tables, so that
// the player gives them back up to the losses of the codec.
//
// Usage: make_movie_fixtures <output folder>

#include "tools/movie_fixtures.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>
#include <vorbis/vorbisenc.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace moviefixtures;

// The player's colour steps (units of 1/65536): red from V, green from V, green from U, blue from U.
constexpr double kRedFromV = 113443.0 / 65536.0;
constexpr double kGreenFromV = 45744.0 / 65536.0;
constexpr double kGreenFromU = 22020.0 / 65536.0;
constexpr double kBlueFromU = 113508.0 / 65536.0;

struct Ycbcr {
    unsigned char y, cb, cr;
};

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "make_movie_fixtures: %s\n", what.c_str());
    std::exit(1);
}

unsigned char checkedByte(double value, const char* what)
{
    long rounded = std::lround(value);
    if (rounded < 0 || rounded > 255)
        fail(std::string(what) + " out of range");
    return static_cast<unsigned char>(rounded);
}

// R = Y + a V', G = Y - b U' - c V', B = Y + d U' solved for Y, U' and V'.
Ycbcr toYcbcr(Rgb colour)
{
    double y = (colour.g + kGreenFromU / kBlueFromU * colour.b + kGreenFromV / kRedFromV * colour.r) /
               (1.0 + kGreenFromU / kBlueFromU + kGreenFromV / kRedFromV);
    double v = (colour.r - y) / kRedFromV;
    double u = (colour.b - y) / kBlueFromU;
    return {checkedByte(y, "luma"), checkedByte(128.0 + u, "Cb"), checkedByte(128.0 + v, "Cr")};
}

// Grey whose alpha level, (Y - 16) / 219 x 255, is the given level.
Ycbcr alphaGrey(int level)
{
    return {checkedByte(16.0 + 219.0 * level / 255.0, "alpha luma"), 128, 128};
}

// A 4:2:0 picture of the coded frame size.
class Picture {
public:
    Picture() : luma_(kFrameWidth * kFrameHeight), cb_(chromaSize()), cr_(chromaSize()) {}

    void fill(Ycbcr colour) { fillRect(0, 0, kFrameWidth, kFrameHeight, colour); }

    // Corners and sizes even, so that the chroma planes hold the rectangle exactly.
    void fillRect(int x, int y, int width, int height, Ycbcr colour)
    {
        for (int row = y; row < y + height; ++row)
            for (int column = x; column < x + width; ++column)
                luma_[static_cast<size_t>(row * kFrameWidth + column)] = colour.y;
        for (int row = y / 2; row < (y + height) / 2; ++row)
            for (int column = x / 2; column < (x + width) / 2; ++column) {
                cb_[static_cast<size_t>(row * kFrameWidth / 2 + column)] = colour.cb;
                cr_[static_cast<size_t>(row * kFrameWidth / 2 + column)] = colour.cr;
            }
    }

    void describe(th_ycbcr_buffer buffer)
    {
        buffer[0] = {kFrameWidth, kFrameHeight, kFrameWidth, luma_.data()};
        buffer[1] = {kFrameWidth / 2, kFrameHeight / 2, kFrameWidth / 2, cb_.data()};
        buffer[2] = {kFrameWidth / 2, kFrameHeight / 2, kFrameWidth / 2, cr_.data()};
    }

private:
    static size_t chromaSize() { return static_cast<size_t>(kFrameWidth / 2 * kFrameHeight / 2); }

    std::vector<unsigned char> luma_, cb_, cr_;
};

class OggFile {
public:
    explicit OggFile(const std::filesystem::path& path) : file_(std::fopen(path.c_str(), "wb"))
    {
        if (!file_)
            fail("cannot create " + path.string());
    }
    ~OggFile() { std::fclose(file_); }
    OggFile(const OggFile&) = delete;
    OggFile& operator=(const OggFile&) = delete;

    // Writes every page the stream holds; with flush, also a page that is not full yet.
    void writePages(ogg_stream_state& stream, bool flush)
    {
        ogg_page page;
        while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
            std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), file_);
            std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), file_);
        }
    }

private:
    FILE* file_;
};

class TheoraTrack {
public:
    TheoraTrack(int serial, Area picture)
    {
        ogg_stream_init(&stream_, serial);
        th_info info;
        th_info_init(&info);
        info.frame_width = kFrameWidth;
        info.frame_height = kFrameHeight;
        info.pic_width = static_cast<ogg_uint32_t>(picture.width);
        info.pic_height = static_cast<ogg_uint32_t>(picture.height);
        info.pic_x = static_cast<ogg_uint32_t>(picture.x);
        info.pic_y = static_cast<ogg_uint32_t>(picture.y);
        info.fps_numerator = kFps;
        info.fps_denominator = 1;
        info.aspect_numerator = 1;
        info.aspect_denominator = 1;
        info.colorspace = TH_CS_UNSPECIFIED;
        info.pixel_fmt = TH_PF_420;
        info.target_bitrate = 0;
        info.quality = 63;
        encoder_ = th_encode_alloc(&info);
        th_info_clear(&info);
        if (!encoder_)
            fail("theora encoder refused the settings");
    }
    ~TheoraTrack()
    {
        th_encode_free(encoder_);
        ogg_stream_clear(&stream_);
    }
    TheoraTrack(const TheoraTrack&) = delete;
    TheoraTrack& operator=(const TheoraTrack&) = delete;

    // The first header alone on the first page; the others follow every stream's first page.
    void writeFirstHeader(OggFile& file)
    {
        th_comment comment;
        th_comment_init(&comment);
        ogg_packet packet;
        bool first = true;
        while (th_encode_flushheader(encoder_, &comment, &packet) > 0) {
            ogg_stream_packetin(&stream_, &packet);
            if (first)
                file.writePages(stream_, true);
            first = false;
        }
        th_comment_clear(&comment);
    }
    void writeOtherHeaders(OggFile& file) { file.writePages(stream_, true); }

    void writeFrame(OggFile& file, Picture& picture, bool last)
    {
        th_ycbcr_buffer buffer;
        picture.describe(buffer);
        if (th_encode_ycbcr_in(encoder_, buffer) != 0)
            fail("theora encoder refused a frame");
        ogg_packet packet;
        while (th_encode_packetout(encoder_, last ? 1 : 0, &packet) > 0)
            ogg_stream_packetin(&stream_, &packet);
        file.writePages(stream_, true);
    }

private:
    ogg_stream_state stream_;
    th_enc_ctx* encoder_ = nullptr;
};

class VorbisTrack {
public:
    VorbisTrack(int serial, int channels, long rate)
        : channels_(channels), rate_(rate)
    {
        ogg_stream_init(&stream_, serial);
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, channels, rate, 0.1f) != 0)
            fail("vorbis encoder refused the settings");
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
    }
    ~VorbisTrack()
    {
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
        ogg_stream_clear(&stream_);
    }
    VorbisTrack(const VorbisTrack&) = delete;
    VorbisTrack& operator=(const VorbisTrack&) = delete;

    void writeFirstHeader(OggFile& file)
    {
        ogg_packet identification, comment, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comment, &codebooks);
        ogg_stream_packetin(&stream_, &identification);
        file.writePages(stream_, true);
        ogg_stream_packetin(&stream_, &comment);
        ogg_stream_packetin(&stream_, &codebooks);
    }
    void writeOtherHeaders(OggFile& file) { file.writePages(stream_, true); }

    // The tone from sample frame `from` up to `to`; the end of the sound after the last stretch.
    void writeTone(OggFile& file, long from, long to, bool last)
    {
        long count = to - from;
        float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
        for (long i = 0; i < count; ++i) {
            double t = static_cast<double>(from + i) / static_cast<double>(rate_);
            for (int channel = 0; channel < channels_; ++channel) {
                double tone = channel == 0 ? kLeftTone : kRightTone;
                buffer[channel][i] = static_cast<float>(kToneAmplitude * std::sin(2.0 * std::numbers::pi * tone * t));
            }
        }
        vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
        if (last)
            vorbis_analysis_wrote(&dsp_, 0);
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet))
                ogg_stream_packetin(&stream_, &packet);
        }
        file.writePages(stream_, true);
    }

    long rate() const { return rate_; }

private:
    int channels_;
    long rate_;
    ogg_stream_state stream_;
    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
};

using PaintFrame = void (*)(Picture& picture, int frame);

void writeMovie(const std::filesystem::path& path, Area area, int frames, PaintFrame paint,
                bool withSound)
{
    OggFile file(path);
    TheoraTrack video(1, area);
    std::optional<VorbisTrack> sound;
    if (withSound)
        sound.emplace(2, kMovieSoundChannels, kMovieSoundRate);
    video.writeFirstHeader(file);
    if (sound)
        sound->writeFirstHeader(file);
    video.writeOtherHeaders(file);
    if (sound)
        sound->writeOtherHeaders(file);
    Picture picture;
    for (int frame = 0; frame < frames; ++frame) {
        bool last = frame == frames - 1;
        paint(picture, frame);
        video.writeFrame(file, picture, last);
        if (sound)
            sound->writeTone(file, frame * sound->rate() / kFps, (frame + 1) * sound->rate() / kFps, last);
    }
}

void paintColour(Picture& picture, int frame)
{
    picture.fill(toYcbcr(kFrameColours[static_cast<size_t>(frame)]));
}

void paintAlpha(Picture& picture, int frame)
{
    picture.fill(alphaGrey(kAlphaLevels[static_cast<size_t>(frame)]));
}

void paintOffset(Picture& picture, int /*frame*/)
{
    const auto& p = kOffsetPicture;
    picture.fill(toYcbcr(kPadding));
    picture.fillRect(p.x, p.y, p.width, p.height / 2, toYcbcr(kPictureTop));
    picture.fillRect(p.x, p.y + p.height / 2, p.width, p.height / 2, toYcbcr(kPictureBottom));
}

void writeTone(const std::filesystem::path& path)
{
    OggFile file(path);
    VorbisTrack sound(3, 1, kToneRate);
    sound.writeFirstHeader(file);
    sound.writeOtherHeaders(file);
    sound.writeTone(file, 0, sound.rate(), true);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        fail("usage: make_movie_fixtures <output folder>");
    std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const Area full{kFrameWidth, kFrameHeight, 0, 0};
    writeMovie(folder / "colours.ogv", full, kFrameCount, paintColour, true);
    writeMovie(folder / "silent.ogv", full, kFrameCount, paintColour, false);
    writeMovie(folder / "alpha.ogv", full, kFrameCount, paintAlpha, false);
    writeMovie(folder / "offset.ogv", kOffsetPicture, kOffsetFrameCount, paintOffset, false);
    writeTone(folder / "tone.ogg");
    return 0;
}
