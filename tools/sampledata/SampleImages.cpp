/*
 * Draws sample pictures into KImage pixel arrays and writes them out. makeImage creates a filled
 * image, and the fill, border, turned-rectangle and paste helpers then composite colours onto it
 * through blendPixel, which drops anything outside the image. labelledPanel, labelledCard and
 * labelPlate add centred text from a LabelRenderer, shrinking its size until it fits. writeImage
 * encodes the finished picture with the engine's encoder and saves it, creating folders as needed.
 * polygonAttribute and paintMovieFrame hand shapes and pixels on to description files and movie
 * frames.
 */
#include "tools/sampledata/SampleImages.h"

#include "tools/sampledata/LabelRenderer.h"
#include "tools/sampledata/SampleTree.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>

namespace sampledata {
namespace {

constexpr uint32_t kBorderColour = KImage::pixel(240, 230, 200, 255);
constexpr uint32_t kLabelColour = KImage::pixel(255, 255, 255, 255);
// The floor of every label-size search: text is never drawn smaller than this, even if it still
// overflows.
constexpr int kSmallestLabel = 6;

// One twenty-fourth of the shorter side, at least 1. A 64-pixel item gets 2, a 128-pixel item 5
// and a 96×66 button 2.
int panelBorder(int width, int height)
{
    return std::max(1, std::min(width, height) / 24);
}

// A panel's label stands at most two fifths of its height tall.
int largestPanelSize(int height)
{
    // A 64-pixel item allows 25, a 128-pixel item 51, and a 448-pixel window is capped at 96.
    return std::min(height * 2 / 5, 96);
}

// The largest size, from the one given down, at which every line keeps inside the width with a
// margin.
int largestFittingSize(LabelRenderer& labels, const std::vector<std::string>& lines, int width, int largest)
{
    // Each line may take up at most nine tenths of the width: 57 of a 64-pixel panel's pixels.
    const auto fits = [&](int size) {
        return std::all_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return labels.textWidth(line, size) <= width * 9 / 10; });
    };
    // Steps down one size at a time, so the result is the first size that fits, or kSmallestLabel.
    int size = std::max(kSmallestLabel, largest);
    while (size > kSmallestLabel && !fits(size))
        --size;
    return size;
}

int linePitch(LabelRenderer& labels, int size)
{
    // Ascent plus descent with no extra leading, so stacked lines touch.
    return labels.ascent(size) + labels.descent(size);
}

// Every way of breaking the label's words into two or three lines, each line of whole words in
// their order.
std::vector<std::vector<std::string>> lineBreakings(const std::string& label)
{
    // Words split on any whitespace, so runs of spaces vanish from the lines. An empty or one-word
    // label yields no breakings.
    std::vector<std::string> words;
    std::istringstream stream(label);
    for (std::string word; stream >> word;)
        words.push_back(word);
    const auto joined = [&words](size_t from, size_t to) {
        std::string line = words[from];
        for (size_t i = from + 1; i < to; ++i)
            line += " " + words[i];
        return line;
    };
    std::vector<std::vector<std::string>> breakings;
    const size_t count = words.size();
    // With n words there are n − 1 two-line breakings and (n − 1)(n − 2)/2 three-line ones. "A
    // small key" gives {A | small key}, {A | small | key} and {A small | key}.
    for (size_t first = 1; first < count; ++first) {
        breakings.push_back({joined(0, first), joined(first, count)});
        for (size_t second = first + 1; second < count; ++second)
            breakings.push_back({joined(0, first), joined(first, second), joined(second, count)});
    }
    return breakings;
}

// The engine's JPEG encoder notes every picture it finishes on standard error; the data's build
// writes many and learns nothing from those lines (a failed encode is told by its result), so they
// go nowhere while it encodes.
class QuietStandardError {
public:
    // Flushes first so text already buffered reaches the real standard error before it is
    // redirected. If /dev/null cannot be opened, nothing is redirected and saved_ stays −1.
    // O_CLOEXEC keeps the descriptor from passing to child processes.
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
    // Flushes again so whatever the encoder buffered goes to /dev/null, then puts the saved
    // descriptor back.
    ~QuietStandardError()
    {
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
    }
    // The object owns the saved descriptor, so a copy would restore and close it twice.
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
    // The allocation fails outright rather than leaving an image with no pixels.
    if (!pixels)
        fail("out of memory");
    std::fill_n(pixels, static_cast<size_t>(width) * static_cast<size_t>(height), colour);
    image.setPixels(width, height, true, pixels);
    return image;
}

void blendPixel(KImage& image, int x, int y, uint32_t colour)
{
    // Off-image pixels are ignored, so every drawing helper that goes through here clips without
    // checks of its own.
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        return;
    uint32_t& target = image.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)];
    const uint32_t a = KImage::alpha(colour);
    const uint32_t targetAlpha = KImage::alpha(target);
    // Source-over blending with straight alpha. A half-opaque source (128) over an opaque pixel
    // gives 128 + 255·127/255 = 255, with each channel (s·128 + d·127)/255. Over a transparent
    // pixel, outAlpha is 128 and the source colour is kept unchanged.
    const uint32_t outAlpha = a + targetAlpha * (255 - a) / 255;
    // Both sides are fully transparent; this also keeps the division in mix from seeing zero.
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

// Blends rather than replaces, so a fully transparent colour leaves the image unchanged; a zero or
// negative size draws nothing.
void fillRect(KImage& image, int x, int y, int width, int height, uint32_t colour)
{
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column)
            blendPixel(image, column, row, colour);
}

void fillTurnedRect(KImage& image, float centreX, float centreY, float width, float height, float degrees,
                    uint32_t colour)
{
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // The turned corners' reach from the centre bounds the pixels to look at.
    const float reachX = (std::abs(c) * width + std::abs(s) * height) / 2.0f;
    const float reachY = (std::abs(s) * width + std::abs(c) * height) / 2.0f;
    for (int y = static_cast<int>(std::floor(centreY - reachY)); y <= static_cast<int>(std::ceil(centreY + reachY)); ++y)
        for (int x = static_cast<int>(std::floor(centreX - reachX)); x <= static_cast<int>(std::ceil(centreX + reachX));
             ++x) {
            // The pixel's centre turned back into the rectangle's own axes.
            const float dx = static_cast<float>(x) + 0.5f - centreX;
            const float dy = static_cast<float>(y) + 0.5f - centreY;
            // Each pixel is either fully inside or untouched, so the turned edges are hard, not
            // antialiased.
            if (std::abs(dx * c + dy * s) <= width / 2.0f && std::abs(-dx * s + dy * c) <= height / 2.0f)
                blendPixel(image, x, y, colour);
        }
}

void drawBorder(KImage& image, int thickness, uint32_t colour)
{
    fillRect(image, 0, 0, image.width, thickness, colour);
    fillRect(image, 0, image.height - thickness, image.width, thickness, colour);
    // The sides span only the rows between the top and bottom bars, so no corner pixel is blended
    // twice and translucent colours stay even. For thickness 6 on a 664×142 strip, they are 130
    // rows tall.
    fillRect(image, 0, thickness, thickness, image.height - 2 * thickness, colour);
    fillRect(image, image.width - thickness, thickness, thickness, image.height - 2 * thickness, colour);
}

// Writes fully transparent pixels rather than blending, since blending a clear colour changes
// nothing; this is how the strip's and frame's corners are cut out. Its bounds are clipped here
// because it bypasses blendPixel.
void clearRect(KImage& image, int x, int y, int width, int height)
{
    for (int row = std::max(y, 0); row < std::min(y + height, image.height); ++row)
        for (int column = std::max(x, 0); column < std::min(x + width, image.width); ++column)
            image.pixels[static_cast<size_t>(row) * static_cast<size_t>(image.width) + static_cast<size_t>(column)] = 0;
}

// The picture is blended at offset (x, y); parts falling outside the target are dropped by
// blendPixel.
void paste(KImage& image, const KImage& picture, int x, int y)
{
    for (int row = 0; row < picture.height; ++row)
        for (int column = 0; column < picture.width; ++column)
            blendPixel(image, x + column, y + row,
                       picture.pixels[static_cast<size_t>(row) * static_cast<size_t>(picture.width) +
                                      static_cast<size_t>(column)]);
}

// Gives a leading space and comma-joined x,y pairs to four decimals, so it can be appended
// straight after another attribute. For example, {(-1, -1), (0.5, 1)} gives
// poly="-1.0000,-1.0000,0.5000,1.0000".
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
    drawBorder(image, panelBorder(width, height), kBorderColour);
    const int size = largestFittingSize(labels, {label}, width, largestPanelSize(height));
    // A negative labelCentreY puts the single line at the panel's vertical middle.
    labels.drawCentred(image, label, width / 2, labelCentreY < 0 ? height / 2 : labelCentreY, size, kLabelColour);
    return image;
}

KImage labelledCard(LabelRenderer& labels, int width, int height, uint32_t background, const std::string& label)
{
    KImage image = makeImage(width, height, background);
    drawBorder(image, panelBorder(width, height), kBorderColour);
    std::vector<std::string> lines{label};
    int size = largestFittingSize(labels, lines, width, largestPanelSize(height));
    for (const std::vector<std::string>& broken : lineBreakings(label)) {
        // The lines stand together in the middle four fifths of the card's height.
        const int rows = static_cast<int>(broken.size());
        int brokenSize = largestFittingSize(labels, broken, width, largestPanelSize(height));
        while (brokenSize > kSmallestLabel && rows * linePitch(labels, brokenSize) > height * 4 / 5)
            --brokenSize;
        // Only a strictly larger size replaces the current choice. On a tie, the unbroken line
        // wins, and among breakings the earlier one wins (fewer lines, shorter first line).
        if (brokenSize > size) {
            lines = broken;
            size = brokenSize;
        }
    }
    const int rows = static_cast<int>(lines.size());
    for (int row = 0; row < rows; ++row)
        labels.drawCentred(image, lines[static_cast<size_t>(row)], width / 2,
                           height / 2 + (2 * row - (rows - 1)) * linePitch(labels, size) / 2, size, kLabelColour);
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
            // The alpha channel is dropped; only red, green and blue go into the frame.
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
        // The block restores standard error before the result is checked, so the failure message
        // below is visible.
        const QuietStandardError quiet;
        encoded = KImage::encode(type, &data, &size, image);
    }
    if (!encoded)
        fail("cannot encode " + path.string());
    // Creates missing folders along the path so callers can write anywhere below the tree.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // The encoder's buffer is freed before the stream is checked, so it is released whether or not
    // the write succeeded.
    std::free(data);
    if (!out)
        fail("cannot write " + path.string());
}

} // namespace sampledata
