#include "tools/sampledata/SampleImages.h"

#include "tools/sampledata/LabelRenderer.h"
#include "tools/sampledata/SampleTree.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace sampledata {
namespace {

constexpr uint32_t kBorderColour = KImage::pixel(240, 230, 200, 255);
constexpr uint32_t kLabelColour = KImage::pixel(255, 255, 255, 255);

// The engine's JPEG encoder notes every picture it finishes on standard error; the data's build
// writes many and learns nothing from those lines (a failed encode is told by its result), so they
// go nowhere while it encodes.
class QuietStandardError {
public:
    QuietStandardError()
    {
        std::fflush(stderr);
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere >= 0) {
            saved_ = ::dup(STDERR_FILENO);
            ::dup2(nowhere, STDERR_FILENO);
            ::close(nowhere);
        }
    }
    ~QuietStandardError()
    {
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_ = -1;
};

} // namespace

KImage makeImage(int width, int height, uint32_t colour)
{
    KImage image;
    uint32_t* pixels = KImage::allocatePixels(width, height);
    if (!pixels)
        fail("out of memory");
    std::fill_n(pixels, static_cast<size_t>(width) * static_cast<size_t>(height), colour);
    image.setPixels(width, height, true, pixels);
    return image;
}

void blendPixel(KImage& image, int x, int y, uint32_t colour)
{
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        return;
    uint32_t& target = image.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)];
    const uint32_t a = KImage::alpha(colour);
    const uint32_t targetAlpha = KImage::alpha(target);
    const uint32_t outAlpha = a + targetAlpha * (255 - a) / 255;
    if (outAlpha == 0) {
        target = 0;
        return;
    }
    const auto mix = [&](uint32_t source, uint32_t destination) {
        return (source * a + destination * targetAlpha * (255 - a) / 255) / outAlpha;
    };
    target = KImage::pixel(mix(KImage::red(colour), KImage::red(target)),
                           mix(KImage::green(colour), KImage::green(target)),
                           mix(KImage::blue(colour), KImage::blue(target)), outAlpha);
}

void fillRect(KImage& image, int x, int y, int width, int height, uint32_t colour)
{
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column)
            blendPixel(image, column, row, colour);
}

void drawBorder(KImage& image, int thickness, uint32_t colour)
{
    fillRect(image, 0, 0, image.width, thickness, colour);
    fillRect(image, 0, image.height - thickness, image.width, thickness, colour);
    fillRect(image, 0, thickness, thickness, image.height - 2 * thickness, colour);
    fillRect(image, image.width - thickness, thickness, thickness, image.height - 2 * thickness, colour);
}

void clearRect(KImage& image, int x, int y, int width, int height)
{
    for (int row = std::max(y, 0); row < std::min(y + height, image.height); ++row)
        for (int column = std::max(x, 0); column < std::min(x + width, image.width); ++column)
            image.pixels[static_cast<size_t>(row) * static_cast<size_t>(image.width) + static_cast<size_t>(column)] = 0;
}

void paste(KImage& image, const KImage& picture, int x, int y)
{
    for (int row = 0; row < picture.height; ++row)
        for (int column = 0; column < picture.width; ++column)
            blendPixel(image, x + column, y + row,
                       picture.pixels[static_cast<size_t>(row) * static_cast<size_t>(picture.width) +
                                      static_cast<size_t>(column)]);
}

std::string polygonAttribute(const std::vector<std::pair<float, float>>& points)
{
    std::string numbers;
    for (const auto& [px, py] : points) {
        char pair[48];
        std::snprintf(pair, sizeof pair, "%s%.4f,%.4f", numbers.empty() ? "" : ",", px, py);
        numbers += pair;
    }
    return " poly=\"" + numbers + "\"";
}

KImage labelledPanel(LabelRenderer& labels, int width, int height, uint32_t background, const std::string& label,
                     int labelCentreY)
{
    KImage image = makeImage(width, height, background);
    drawBorder(image, std::max(1, std::min(width, height) / 24), kBorderColour);
    // The largest size that keeps the label inside the panel with a margin.
    int size = std::max(6, std::min(height * 2 / 5, 96));
    while (size > 6 && labels.textWidth(label, size) > width * 9 / 10)
        --size;
    labels.drawCentred(image, label, width / 2, labelCentreY < 0 ? height / 2 : labelCentreY, size, kLabelColour);
    return image;
}

KImage labelPlate(LabelRenderer& labels, int width, int height, uint32_t background, uint32_t ink,
                  const std::string& label)
{
    KImage image = makeImage(width, height, background);
    // The capitals and figures stand about three quarters of the size tall: the largest size whose
    // letters leave a pixel of the plate and whose line keeps to the width.
    int size = std::max(6, (height - 1) * 4 / 3);
    while (size > 6 && labels.textWidth(label, size) > width * 9 / 10)
        --size;
    labels.drawCentred(image, label, width / 2, height / 2, size, ink);
    return image;
}

void paintMovieFrame(const KImage& image, oggwriter::Picture& frame)
{
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const uint32_t p = image.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)];
            frame.setPixel(x, y, oggwriter::toYcbcr({KImage::red(p), KImage::green(p), KImage::blue(p)}));
        }
}

void writePng(const KImage& image, const std::filesystem::path& path)
{
    writeImage(image, path, K_IMAGE_PNG);
}

void writeImage(const KImage& image, const std::filesystem::path& path, int type)
{
    unsigned char* data = nullptr;
    size_t size = 0;
    bool encoded = false;
    {
        const QuietStandardError quiet;
        encoded = KImage::encode(type, &data, &size, image);
    }
    if (!encoded)
        fail("cannot encode " + path.string());
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::free(data);
    if (!out)
        fail("cannot write " + path.string());
}

} // namespace sampledata
