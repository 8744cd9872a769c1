// Decodes a 1024 x 768 PNG and JPEG through KImage and, in the same run, through libpng and
// libjpeg called directly, and prints how the codec path compares. Other work on the machine only
// ever adds time, so the comparison takes the fastest of many repetitions, run in random order.
// Build target bench_codecs; Google Benchmark's options apply.

#include "gfx/KImage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
// The codec path may cost this much more than the direct call.
constexpr double kAllowedRatio = 1.10;

// Painted-looking content: soft gradients with a little grain, so that neither format finds the
// picture trivial to compress.
KImage MakePicture(bool withAlpha)
{
    KImage image;
    image.setPixels(kWidth, kHeight, withAlpha, KImage::allocatePixels(kWidth, kHeight));
    uint32_t seed = 12345;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // A linear congruential step; the top four bits give 0 to 15, so the grain runs from
            // -8 to 7.
            seed = seed * 1103515245u + 12345u;
            const int grain = int(seed >> 28) - 8;
            // Clamps each grained channel to 0..255.
            auto channel = [&](int v) { return uint32_t(v + grain < 0 ? 0 : (v + grain > 255 ? 255 : v + grain)); };
            // Red rises across the width from 0 to 254 (1023 * 255 / 1024), green down the height,
            // blue is 128 + (x - y) / 8, so 33 to 255; alpha repeats in diagonal bands of 256, or
            // is opaque when the picture has none.
            image.pixels[y * kWidth + x] = KImage::pixel(channel(x * 255 / kWidth), channel(y * 255 / kHeight),
                channel(128 + (x - y) / 8), withAlpha ? uint32_t((x + y) & 0xFF) : 255);
        }
    }
    return image;
}

std::vector<unsigned char> Encode(int type, bool withAlpha)
{
    KImage picture = MakePicture(withAlpha);
    unsigned char* data = nullptr;
    size_t size = 0;
    // Encoding failure ends the program, so no benchmark ever times an empty file.
    if (!KImage::encode(type, &data, &size, picture)) {
        std::fprintf(stderr, "could not encode the benchmark picture (type %d)\n", type);
        std::exit(1);
    }
    std::vector<unsigned char> bytes(data, data + size);
    // The encoder's buffer is released with std::free once its bytes are copied.
    std::free(data);
    return bytes;
}

const std::vector<unsigned char>& PngFile()
{
    // Encoded once, on first use; the PNG carries alpha and the JPEG does not.
    static const std::vector<unsigned char> bytes = Encode(K_IMAGE_PNG, true);
    return bytes;
}

const std::vector<unsigned char>& JpegFile()
{
    static const std::vector<unsigned char> bytes = Encode(K_IMAGE_JPG, false);
    return bytes;
}

// Each iteration decodes into a fresh KImage, so the image's destruction is timed too;
// DoNotOptimize keeps the decoded pixels from being discarded.
void CodecDecode(benchmark::State& state, int type, const std::vector<unsigned char>& file)
{
    for (auto _ : state) {
        KImage image;
        if (!KImage::decode(type, file.data(), file.size(), &image))
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(image.pixels);
    }
}

void BM_PngCodec(benchmark::State& state)
{
    CodecDecode(state, K_IMAGE_PNG, PngFile());
}

void BM_JpegCodec(benchmark::State& state)
{
    CodecDecode(state, K_IMAGE_JPG, JpegFile());
}

// Read position within the in-memory PNG file.
struct PngCursor {
    const unsigned char* data;
    size_t size;
    size_t offset;
};

// libpng's read callback; a request past the remaining bytes raises png_error, which jumps back to
// the setjmp in BM_PngDirect.
void ReadPng(png_structp png, png_bytep out, size_t length)
{
    auto* cursor = static_cast<PngCursor*>(png_get_io_ptr(png));
    if (length > cursor->size - cursor->offset)
        png_error(png, "read past the end");
    std::memcpy(out, cursor->data + cursor->offset, length);
    cursor->offset += length;
}

// What a plain libpng client does: read the 8-bit RGBA rows into one buffer.
void BM_PngDirect(benchmark::State& state)
{
    const std::vector<unsigned char>& file = PngFile();
    for (auto _ : state) {
        png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        // Volatile so that their values are still valid after a longjmp, when the frees below
        // release them.
        unsigned char* volatile pixels = nullptr;
        png_bytep* volatile rows = nullptr;
        // Nonzero only when libpng jumps back after an error.
        if (setjmp(png_jmpbuf(png))) {
            state.SkipWithError("libpng failed");
        } else {
            PngCursor cursor {file.data(), file.size(), 0};
            png_set_read_fn(png, &cursor, ReadPng);
            png_read_info(png, info);
            // No transformations are requested, so rows arrive in the file's own format.
            png_read_update_info(png, info);
            const size_t rowBytes = png_get_rowbytes(png, info);
            const png_uint_32 height = png_get_image_height(png, info);
            // One pixel buffer with a row pointer into it for each row.
            pixels = static_cast<unsigned char*>(std::malloc(rowBytes * height));
            rows = static_cast<png_bytep*>(std::malloc(height * sizeof(png_bytep)));
            for (png_uint_32 y = 0; y < height; ++y)
                rows[y] = pixels + y * rowBytes;
            png_read_image(png, rows);
            png_read_end(png, nullptr);
            benchmark::DoNotOptimize(pixels);
        }
        // Runs on both paths; freeing a null pointer does nothing.
        png_destroy_read_struct(&png, &info, nullptr);
        std::free(rows);
        std::free(pixels);
    }
}

// What a plain libjpeg client does: the library's memory source, RGB rows into one buffer.
void BM_JpegDirect(benchmark::State& state)
{
    const std::vector<unsigned char>& file = JpegFile();
    for (auto _ : state) {
        jpeg_decompress_struct cinfo;
        jpeg_error_mgr errors;
        // No setjmp here: the standard error manager's error_exit ends the program on a decoding
        // error.
        cinfo.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&cinfo);
        jpeg_mem_src(&cinfo, file.data(), static_cast<unsigned long>(file.size()));
        jpeg_read_header(&cinfo, TRUE);
        jpeg_start_decompress(&cinfo);
        const size_t rowBytes = size_t(cinfo.output_width) * size_t(cinfo.output_components);
        auto* pixels = static_cast<unsigned char*>(std::malloc(rowBytes * cinfo.output_height));
        // Scanlines are read one at a time, each straight into its place in the buffer.
        while (cinfo.output_scanline < cinfo.output_height) {
            JSAMPROW row = pixels + size_t(cinfo.output_scanline) * rowBytes;
            jpeg_read_scanlines(&cinfo, &row, 1);
        }
        jpeg_finish_decompress(&cinfo);
        jpeg_destroy_decompress(&cinfo);
        benchmark::DoNotOptimize(pixels);
        std::free(pixels);
    }
}

// The "min" statistic; the list is never empty, as each benchmark runs 15 repetitions.
double Fastest(const std::vector<double>& times)
{
    return *std::min_element(times.begin(), times.end());
}

void Configure(benchmark::internal::Benchmark* b)
{
    // Milliseconds, at least 0.1 s per repetition, 15 repetitions, a "min" row besides the usual
    // aggregates, and only aggregates printed.
    b->Unit(benchmark::kMillisecond)->MinTime(0.1)->Repetitions(15)->ComputeStatistics("min", Fastest)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_PngCodec)->Apply(Configure);
BENCHMARK(BM_PngDirect)->Apply(Configure);
BENCHMARK(BM_JpegCodec)->Apply(Configure);
BENCHMARK(BM_JpegDirect)->Apply(Configure);

// Prints as usual and keeps each benchmark's "min" real time, in the milliseconds that Configure
// sets.
class FastestReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.aggregate_name == "min")
                fastest[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> fastest;
};

} // namespace

int main(int argc, char** argv)
{
    // Repetitions of the four benchmarks interleave, so that drifting load hits them alike.
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    // Inserted after argv[0], so the program name stays first.
    args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    // Initialize may remove the flags it recognises, which is why the count is passed by pointer.
    benchmark::Initialize(&count, args.data());
    // Encodes both files before any timing, so that no benchmark pays for it.
    PngFile();
    JpegFile();
    FastestReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    bool within = true;
    for (const char* format : {"Png", "Jpeg"}) {
        const std::string codec = std::string("BM_") + format + "Codec", direct = std::string("BM_") + format + "Direct";
        // A filter that leaves out either half of a pair skips that format.
        if (!reporter.fastest.count(codec) || !reporter.fastest.count(direct))
            continue;
        // Codec 11.0 ms against direct 10.0 ms gives 1.10, still within; 11.1 ms gives 1.11 and
        // fails.
        const double ratio = reporter.fastest[codec] / reporter.fastest[direct];
        within = within && ratio <= kAllowedRatio;
        std::printf("%s 1024 x 768: codec %.3f ms, direct %.3f ms, ratio %.3f (%s)\n", format, reporter.fastest[codec],
            reporter.fastest[direct], ratio, ratio <= kAllowedRatio ? "within 10%" : "MORE THAN 10% SLOWER");
    }
    // Exit status 1 when either format is over the allowed ratio.
    return within ? 0 : 1;
}
