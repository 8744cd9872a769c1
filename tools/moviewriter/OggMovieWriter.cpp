/*
 * Implements the Ogg writer: colour conversion into the player's Y'CbCr, a 4:2:0 picture buffer, a
 * file that takes finished Ogg pages, and Theora and Vorbis tracks that each own an ogg stream and
 * an encoder. writeMovie and writeToneFile set the order the format needs: each track's first
 * header alone on a page, then every track's remaining headers, then the data. Every write flushes
 * its stream into the shared OggFile at once, so with sound the video and sound pages interleave
 * frame by frame. Every failure goes through fail, which ends the program.
 */
#include "tools/moviewriter/OggMovieWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>

namespace oggwriter {
namespace {

// The player's colour steps (units of 1/65536): red from V, green from V, green from U, blue from U.
constexpr double kRedFromV = 113443.0 / 65536.0;
constexpr double kGreenFromV = 45744.0 / 65536.0;
constexpr double kGreenFromU = 22020.0 / 65536.0;
constexpr double kBlueFromU = 113508.0 / 65536.0;

// 63 is the top of Theora's quality scale, keeping the decoded colours close to the painted ones.
constexpr int kTheoraQuality = 63;
constexpr float kVorbisQuality = 0.1f;
// Each stream in one file needs its own serial number. The tone file's number differs as well,
// though it holds only one stream.
constexpr int kVideoSerial = 1;
constexpr int kMovieSoundSerial = 2;
constexpr int kToneFileSerial = 3;

// Rounds to the nearest integer and stops the program instead of clamping, so a colour the
// player's tables cannot give back is reported.
unsigned char checkedByte(double value, const char* what)
{
    long rounded = std::lround(value);
    if (rounded < 0 || rounded > 255)
        fail(std::string(what) + " out of range");
    return static_cast<unsigned char>(rounded);
}

} // namespace

void fail(const std::string& what)
{
    std::fprintf(stderr, "ogg writer: %s\n", what.c_str());
    std::exit(1);
}

// R = Y + a V', G = Y - b U' - c V', B = Y + d U' solved for Y, U' and V'.
Ycbcr toYcbcr(Rgb colour)
{
    // Substituting U' = (B - Y) / d and V' = (R - Y) / a into the green equation gives Y (1 + b/d
    // + c/a) = G + (b/d) B + (c/a) R. For grey 128, 128, 128 this yields Y = 128 with U' = V' = 0.
    double y = (colour.g + kGreenFromU / kBlueFromU * colour.b + kGreenFromV / kRedFromV * colour.r) /
               (1.0 + kGreenFromU / kBlueFromU + kGreenFromV / kRedFromV);
    double v = (colour.r - y) / kRedFromV;
    double u = (colour.b - y) / kBlueFromU;
    // Chroma is stored around 128, so a zero difference is 128.
    return {checkedByte(y, "luma"), checkedByte(128.0 + u, "Cb"), checkedByte(128.0 + v, "Cr")};
}

Ycbcr alphaGrey(int level)
{
    // Maps level 0 to 16 and 255 to 235. For example, level 120 gives 16 + 103.06, which rounds to
    // 119.
    return {checkedByte(16.0 + 219.0 * level / 255.0, "alpha luma"), 128, 128};
}

// Each chroma plane has one sample per 2 x 2 block: a 64 x 48 picture has 3072 luma and 768 Cb and
// Cr samples.
Picture::Picture(int width, int height)
    : width_(width), height_(height), luma_(static_cast<size_t>(width * height)),
      cb_(static_cast<size_t>(width / 2 * height / 2)), cr_(cb_.size())
{
}

void Picture::fillRect(int x, int y, int width, int height, Ycbcr colour)
{
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column)
            luma_[static_cast<size_t>(row * width_ + column)] = colour.y;
    // Chroma coordinates are the luma ones halved. kOffsetPicture's luma rows 32..47 become chroma
    // rows 16..23.
    for (int row = y / 2; row < (y + height) / 2; ++row)
        for (int column = x / 2; column < (x + width) / 2; ++column) {
            cb_[static_cast<size_t>(row * width_ / 2 + column)] = colour.cb;
            cr_[static_cast<size_t>(row * width_ / 2 + column)] = colour.cr;
        }
}

void Picture::setPixel(int x, int y, Ycbcr colour)
{
    // Points outside the picture are ignored rather than reported.
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    luma_[static_cast<size_t>(y * width_ + x)] = colour.y;
    cb_[static_cast<size_t>(y / 2 * width_ / 2 + x / 2)] = colour.cb;
    cr_[static_cast<size_t>(y / 2 * width_ / 2 + x / 2)] = colour.cr;
}

void Picture::describe(th_ycbcr_buffer buffer)
{
    // The stride equals the width, since the planes are packed without padding.
    buffer[0] = {width_, height_, width_, luma_.data()};
    buffer[1] = {width_ / 2, height_ / 2, width_ / 2, cb_.data()};
    buffer[2] = {width_ / 2, height_ / 2, width_ / 2, cr_.data()};
}

OggFile::OggFile(const std::filesystem::path& path) : file_(std::fopen(path.c_str(), "wb"))
{
    if (!file_)
        fail("cannot create " + path.string());
}

OggFile::~OggFile()
{
    std::fclose(file_);
}

void OggFile::writePages(ogg_stream_state& stream, bool flush)
{
    ogg_page page;
    // pageout returns only full pages, while flush also returns the partial last one. Every caller
    // here passes true, so no packet stays behind after a call.
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), file_);
        std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), file_);
    }
}

TheoraTrack::TheoraTrack(int serial, int frameWidth, int frameHeight, Area picture, int fps)
{
    ogg_stream_init(&stream_, serial);
    th_info info;
    th_info_init(&info);
    info.frame_width = static_cast<ogg_uint32_t>(frameWidth);
    info.frame_height = static_cast<ogg_uint32_t>(frameHeight);
    info.pic_width = static_cast<ogg_uint32_t>(picture.width);
    info.pic_height = static_cast<ogg_uint32_t>(picture.height);
    info.pic_x = static_cast<ogg_uint32_t>(picture.x);
    info.pic_y = static_cast<ogg_uint32_t>(picture.y);
    info.fps_numerator = static_cast<ogg_uint32_t>(fps);
    info.fps_denominator = 1;
    info.aspect_numerator = 1;
    info.aspect_denominator = 1;
    info.colorspace = TH_CS_UNSPECIFIED;
    info.pixel_fmt = TH_PF_420;
    // A target bitrate of 0 lets the quality setting below govern the encoding.
    info.target_bitrate = 0;
    info.quality = kTheoraQuality;
    encoder_ = th_encode_alloc(&info);
    th_info_clear(&info);
    if (!encoder_)
        fail("theora encoder refused the settings");
}

TheoraTrack::~TheoraTrack()
{
    th_encode_free(encoder_);
    ogg_stream_clear(&stream_);
}

void TheoraTrack::writeFirstHeader(OggFile& file)
{
    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    bool first = true;
    // The loop runs while headers remain. Only the identification header is flushed onto its own
    // page here. The comment and setup headers wait in the stream until writeOtherHeaders.
    while (th_encode_flushheader(encoder_, &comment, &packet) > 0) {
        ogg_stream_packetin(&stream_, &packet);
        if (first)
            file.writePages(stream_, true);
        first = false;
    }
    th_comment_clear(&comment);
}

void TheoraTrack::writeFrame(OggFile& file, Picture& picture, bool last)
{
    th_ycbcr_buffer buffer;
    picture.describe(buffer);
    if (th_encode_ycbcr_in(encoder_, buffer) != 0)
        fail("theora encoder refused a frame");
    ogg_packet packet;
    // On the last frame the flag marks the final packet as the end of the stream.
    while (th_encode_packetout(encoder_, last ? 1 : 0, &packet) > 0)
        ogg_stream_packetin(&stream_, &packet);
    file.writePages(stream_, true);
}

VorbisTrack::VorbisTrack(int serial, const ToneSound& sound) : sound_(sound)
{
    // Refuses an empty list because writeTone picks tones by index up to size - 1.
    if (sound_.tones.empty())
        fail("a sound needs a tone");
    ogg_stream_init(&stream_, serial);
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, sound_.channels, sound_.rate, kVorbisQuality) != 0)
        fail("vorbis encoder refused the settings");
    vorbis_comment_init(&comment_);
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
}

VorbisTrack::~VorbisTrack()
{
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
    ogg_stream_clear(&stream_);
}

void VorbisTrack::writeFirstHeader(OggFile& file)
{
    ogg_packet identification, comment, codebooks;
    // All three headers come out together. Only the identification one goes onto its own page now,
    // matching TheoraTrack's order.
    vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comment, &codebooks);
    ogg_stream_packetin(&stream_, &identification);
    file.writePages(stream_, true);
    ogg_stream_packetin(&stream_, &comment);
    ogg_stream_packetin(&stream_, &codebooks);
}

void VorbisTrack::writeTone(OggFile& file, long from, long to, bool last)
{
    long count = to - from;
    float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
    const size_t lastTone = sound_.tones.size() - 1;
    for (long i = 0; i < count; ++i) {
        // Time comes from the absolute sample index, so the sine continues across successive
        // stretches without a jump.
        double t = static_cast<double>(from + i) / static_cast<double>(sound_.rate);
        for (int channel = 0; channel < sound_.channels; ++channel) {
            // Two channels with tones {440, 660} play 440 left and 660 right. With a single tone,
            // both channels play it.
            double tone = sound_.tones[std::min(static_cast<size_t>(channel), lastTone)];
            buffer[channel][i] = static_cast<float>(sound_.amplitude * std::sin(2.0 * std::numbers::pi * tone * t));
        }
    }
    vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
    if (last)
        vorbis_analysis_wrote(&dsp_, 0);
    // Each finished block is analysed and turned into packets through the bitrate manager before
    // the pages are written.
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
        vorbis_analysis(&block_, nullptr);
        vorbis_bitrate_addblock(&block_);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&dsp_, &packet))
            ogg_stream_packetin(&stream_, &packet);
    }
    file.writePages(stream_, true);
}

void writeMovie(const std::filesystem::path& path, const MovieLayout& layout, const PaintFrame& paint,
                const ToneSound* soundOrNull)
{
    OggFile file(path);
    TheoraTrack video(kVideoSerial, layout.frameWidth, layout.frameHeight, layout.picture, layout.fps);
    std::optional<VorbisTrack> sound;
    if (soundOrNull)
        sound.emplace(kMovieSoundSerial, *soundOrNull);
    video.writeFirstHeader(file);
    if (sound)
        sound->writeFirstHeader(file);
    // Every track's first header page must precede any other header, so the two loops run in this
    // order.
    video.writeOtherHeaders(file);
    if (sound)
        sound->writeOtherHeaders(file);
    Picture picture(layout.frameWidth, layout.frameHeight);
    for (int frame = 0; frame < layout.frames; ++frame) {
        bool last = frame == layout.frames - 1;
        paint(picture, frame);
        video.writeFrame(file, picture, last);
        if (sound)
            sound->writeTone(file, frame * sound->rate() / layout.fps, (frame + 1) * sound->rate() / layout.fps, last);
    }
}

void writeToneFile(const std::filesystem::path& path, const ToneSound& toneSound, double seconds)
{
    OggFile file(path);
    VorbisTrack sound(kToneFileSerial, toneSound);
    sound.writeFirstHeader(file);
    sound.writeOtherHeaders(file);
    // One second at 22050 Hz gives 22050 samples. lround keeps fractional lengths to the nearest
    // sample.
    sound.writeTone(file, 0, std::lround(seconds * static_cast<double>(sound.rate())), true);
}

} // namespace oggwriter
