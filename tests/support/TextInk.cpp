#include "tests/support/TextInk.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace testsupport {
namespace {

// A channel that moves less than this is the smoothing of a neighbour's edge, not ink.
constexpr int kInkChange = 8;
// A picture's pixel that stands out from the plate this much is a letter's.
constexpr double kLetterStandsOut = 1.5;
// A row or column of a picture this full of letter pixels is a frame's line.
constexpr double kFrameLineShare = 0.9;
// The share of the ink whose contrast is measured: its strongest tenth.
constexpr double kStrongestShare = 0.1;

int Channel(uint32_t pixel, int index)
{
    return static_cast<int>((pixel >> (8 * index)) & 0xFF);
}

double Luminance(uint32_t pixel)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(Channel(pixel, 0)) + 0.7152 * linear(Channel(pixel, 1)) + 0.0722 * linear(Channel(pixel, 2));
}

// Bounds, the tallest run of inked rows and the contrast of the strongest ink, from the ink mask and
// each ink pixel's contrast.
TextInk Measure(int width, int height, const std::vector<bool>& ink, const std::vector<double>& contrasts)
{
    TextInk measured;
    measured.mask = ink;
    measured.left = width;
    measured.top = height;
    int run = 0;
    for (int y = 0; y < height; ++y) {
        bool rowInked = false;
        for (int x = 0; x < width; ++x) {
            if (!ink[static_cast<size_t>(y) * width + x])
                continue;
            rowInked = true;
            ++measured.pixels;
            measured.left = std::min(measured.left, x);
            measured.right = std::max(measured.right, x);
            measured.top = std::min(measured.top, y);
            measured.bottom = std::max(measured.bottom, y);
        }
        run = rowInked ? run + 1 : 0;
        measured.tallestLine = std::max(measured.tallestLine, run);
    }
    if (contrasts.empty())
        return measured;
    std::vector<double> sorted = contrasts;
    const size_t strongest = static_cast<size_t>(static_cast<double>(sorted.size() - 1) * (1.0 - kStrongestShare));
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(strongest), sorted.end());
    measured.contrast = sorted[strongest];
    return measured;
}

} // namespace

bool InkChanged(uint32_t a, uint32_t b)
{
    for (int index = 0; index < 3; ++index)
        if (std::abs(Channel(a, index) - Channel(b, index)) > kInkChange)
            return true;
    return false;
}

double ContrastRatio(uint32_t a, uint32_t b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TextInk InkOfText(const PixelArea& drawn, const PixelArea& without)
{
    std::vector<bool> ink(drawn.pixels.size());
    std::vector<double> contrasts;
    for (size_t i = 0; i < drawn.pixels.size() && i < without.pixels.size(); ++i)
        if (InkChanged(drawn.pixels[i], without.pixels[i])) {
            ink[i] = true;
            contrasts.push_back(ContrastRatio(drawn.pixels[i], without.pixels[i]));
        }
    return Measure(drawn.width, drawn.height, ink, contrasts);
}

TextInk LettersOfPicture(const PixelArea& drawn, const PixelArea& without)
{
    const size_t count = std::min(drawn.pixels.size(), without.pixels.size());
    std::map<uint32_t, int> colours;
    for (size_t i = 0; i < count; ++i)
        if (InkChanged(drawn.pixels[i], without.pixels[i]))
            ++colours[drawn.pixels[i] | 0xFF000000u];
    if (colours.empty())
        return {};
    const uint32_t plate =
        std::max_element(colours.begin(), colours.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;

    const int width = drawn.width;
    const int height = drawn.height;
    std::vector<bool> standsOut(count);
    std::vector<int> inRow(static_cast<size_t>(height)), inColumn(static_cast<size_t>(width));
    std::vector<int> pictureInRow(static_cast<size_t>(height)), pictureInColumn(static_cast<size_t>(width));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t i = static_cast<size_t>(y) * width + x;
            if (i >= count || !InkChanged(drawn.pixels[i], without.pixels[i]))
                continue;
            ++pictureInRow[static_cast<size_t>(y)];
            ++pictureInColumn[static_cast<size_t>(x)];
            if (ContrastRatio(drawn.pixels[i], plate) >= kLetterStandsOut) {
                standsOut[i] = true;
                ++inRow[static_cast<size_t>(y)];
                ++inColumn[static_cast<size_t>(x)];
            }
        }
    const auto frameLine = [](int inked, int ofPicture) {
        return ofPicture > 0 && static_cast<double>(inked) >= kFrameLineShare * static_cast<double>(ofPicture);
    };
    std::vector<bool> letters(count);
    std::vector<double> contrasts;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t i = static_cast<size_t>(y) * width + x;
            if (i >= count || !standsOut[i] || frameLine(inRow[static_cast<size_t>(y)], pictureInRow[static_cast<size_t>(y)]) ||
                frameLine(inColumn[static_cast<size_t>(x)], pictureInColumn[static_cast<size_t>(x)]))
                continue;
            letters[i] = true;
            contrasts.push_back(ContrastRatio(drawn.pixels[i], plate));
        }
    return Measure(width, height, letters, contrasts);
}

} // namespace testsupport
