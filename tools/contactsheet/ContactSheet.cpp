// Lays pictures out side by side in one picture: each scaled down to the tile width, its caption
// written under it, in rows of the given number of columns, on a dark ground.
//
//   make_contact_sheet <output.png> <columns> <tile width> <font file> (<picture.png> <caption>)...

#include "gfx/KImage.h"
#include "tools/sampledata/LabelRenderer.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleTree.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The picture writing shared with the sample data reports its failures through this.
namespace sampledata {
// Prints the message with the tool's name and ends the program with status 1. Because it is
// [[noreturn]], callers such as Load need no return after calling it.
[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "make_contact_sheet: %s\n", what.c_str());
    std::exit(1);
}
} // namespace sampledata

namespace {

using sampledata::fail;

constexpr uint32_t kGround = KImage::pixel(32, 32, 36, 255);
constexpr uint32_t kCaptionInk = KImage::pixel(235, 235, 235, 255);
constexpr int kGap = 12;
constexpr int kCaptionSize = 16;
// Height of the band under each tile: the caption size plus 10 pixels. The caption is centred
// vertically in this band.
constexpr int kCaptionRoom = kCaptionSize + 10;

// Reads the whole file into memory. A missing or empty file, a failed PNG decode and an image
// without pixels all end the program, so whatever this returns has pixels.
KImage Load(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    KImage image;
    if (bytes.empty() || !KImage::decode(K_IMAGE_PNG, bytes.data(), bytes.size(), &image) || !image.hasPixels())
        fail("cannot read the picture " + path);
    return image;
}

// Each output pixel the mean of the source pixels its square covers, so that thin lines and small
// letters fade rather than break up.
KImage ScaleDown(const KImage& source, int width, int height)
{
    KImage scaled = sampledata::makeImage(width, height, 0);
    for (int y = 0; y < height; ++y) {
        // Source rows under output row y. With a source height of 100 and a target of 40, row 0
        // covers 0..2 and row 1 covers 2..5. The max keeps at least one row when the source is
        // shorter than the target, so no square is empty.
        const int top = y * source.height / height;
        const int bottom = std::max(top + 1, (y + 1) * source.height / height);
        for (int x = 0; x < width; ++x) {
            const int left = x * source.width / width;
            const int right = std::max(left + 1, (x + 1) * source.width / width);
            uint64_t sum[4] = {0, 0, 0, 0};
            for (int sy = top; sy < bottom; ++sy)
                for (int sx = left; sx < right; ++sx) {
                    const uint32_t p = source.pixels[static_cast<size_t>(sy) * static_cast<size_t>(source.width) +
                                                     static_cast<size_t>(sx)];
                    sum[0] += KImage::red(p);
                    sum[1] += KImage::green(p);
                    sum[2] += KImage::blue(p);
                    // A picture without alpha counts every pixel as opaque.
                    sum[3] += source.hasAlpha ? KImage::alpha(p) : 255;
                }
            // Never zero, thanks to the two max steps above, so each channel's mean is a plain
            // division.
            const uint64_t count = static_cast<uint64_t>(bottom - top) * static_cast<uint64_t>(right - left);
            scaled.pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                KImage::pixel(static_cast<uint32_t>(sum[0] / count), static_cast<uint32_t>(sum[1] / count),
                              static_cast<uint32_t>(sum[2] / count), static_cast<uint32_t>(sum[3] / count));
        }
    }
    return scaled;
}

} // namespace

int main(int argc, char** argv)
{
    // Requires at least one picture and caption pair after the four fixed arguments. The parity
    // check rejects a picture left without its caption.
    if (argc < 7 || (argc - 5) % 2 != 0)
        fail("usage: make_contact_sheet <output.png> <columns> <tile width> <font file> (<picture.png> <caption>)...");
    const std::string output = argv[1];
    // atoi gives 0 for text that is not a number, and the positivity check below rejects that.
    const int columns = std::atoi(argv[2]);
    const int tileWidth = std::atoi(argv[3]);
    if (columns <= 0 || tileWidth <= 0)
        fail("the columns and the tile width must be positive");
    sampledata::LabelRenderer labels(argv[4]);

    std::vector<KImage> tiles;
    std::vector<std::string> captions;
    int tileHeight = 0;
    for (int arg = 5; arg + 1 < argc; arg += 2) {
        const KImage picture = Load(argv[arg]);
        // Keeps the picture's proportions: a 640 x 480 picture at a tile width of 160 gives height
        // 120. The floor of 1 covers very wide pictures.
        const int height = std::max(1, picture.height * tileWidth / picture.width);
        tiles.push_back(ScaleDown(picture, tileWidth, height));
        captions.emplace_back(argv[arg + 1]);
        // Every cell uses the tallest tile's height, so the captions of a row line up and shorter
        // tiles leave ground below them.
        tileHeight = std::max(tileHeight, height);
    }
    const int count = static_cast<int>(tiles.size());
    // Rounds up: 5 pictures in 3 columns make 2 rows.
    const int rows = (count + columns - 1) / columns;
    const int cellHeight = tileHeight + kCaptionRoom;
    // A gap on every side and between cells: 3 columns of width 160 give 12 + 3 x 172 = 528
    // pixels.
    KImage sheet = sampledata::makeImage(kGap + columns * (tileWidth + kGap), kGap + rows * (cellHeight + kGap), kGround);
    for (int index = 0; index < count; ++index) {
        // Fills row by row: index 4 in 3 columns lands in column 1 of row 1.
        const int x = kGap + (index % columns) * (tileWidth + kGap);
        const int y = kGap + (index / columns) * (cellHeight + kGap);
        sampledata::paste(sheet, tiles[static_cast<size_t>(index)], x, y);
        // Centred under the tile's middle, in the caption band below the shared tile height rather
        // than below this tile's own height.
        labels.drawCentred(sheet, captions[static_cast<size_t>(index)], x + tileWidth / 2,
                           y + tileHeight + kCaptionRoom / 2, kCaptionSize, kCaptionInk);
    }
    sampledata::writePng(sheet, output);
    return 0;
}
