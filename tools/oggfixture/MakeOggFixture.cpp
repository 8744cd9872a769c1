// Writes an Ogg Vorbis sine tone for the sound tests:
//   make_ogg_fixture <output.ogg> <channels> <rate> <frames> <frequency>
// Channel c carries the tone at frequency × (c + 1), so a swapped or dropped channel shows.

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace Zuvo {
namespace {

constexpr float kAmplitude = 0.5f;
constexpr float kQuality = 0.1f;
constexpr int kChunkFrames = 1024;

class OggWriter {
public:
    explicit OggWriter(FILE* file) : file_(file) {}
    void write(const ogg_page& page)
    {
        std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), file_);
        std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), file_);
    }

private:
    FILE* file_;
};

int run(const char* path, int channels, long rate, long frames, double frequency)
{
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path, "wb"), &std::fclose);
    if (!file) {
        std::fprintf(stderr, "cannot create %s\n", path);
        return 1;
    }
    OggWriter writer(file.get());

    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, kQuality) != 0) {
        std::fprintf(stderr, "the encoder refuses %d channels at %ld Hz\n", channels, rate);
        return 1;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // A fixed serial number keeps the output the same from run to run.
    ogg_stream_init(&stream, 0x5A57);

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0)
        writer.write(page);

    long written = 0;
    for (;;) {
        const long count = std::min<long>(kChunkFrames, frames - written);
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (long i = 0; i < count; ++i) {
                const double t = static_cast<double>(written + i) / static_cast<double>(rate);
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = kAmplitude * static_cast<float>(std::sin(2 * M_PI * frequency * (c + 1) * t));
            }
            written += count;
        }
        // A count of 0 tells the encoder that the input has ended.
        vorbis_analysis_wrote(&dsp, static_cast<int>(std::max<long>(count, 0)));
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0)
                    writer.write(page);
            }
        }
        if (count <= 0)
            break;
    }
    while (ogg_stream_flush(&stream, &page) != 0)
        writer.write(page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return 0;
}

} // namespace
} // namespace Zuvo

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s <output.ogg> <channels> <rate> <frames> <frequency>\n", argv[0]);
        return 2;
    }
    return Zuvo::run(argv[1], std::atoi(argv[2]), std::atol(argv[3]), std::atol(argv[4]), std::atof(argv[5]));
}
