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
// A channel of the ground that moves more than this is another ground, not the shading of one (a light
// map's edge moves the main menu's plates by up to 14; a plate differs from the menu behind it by 30).
constexpr int kGroundChange = 24;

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

// The colour counted most often (of a count that is not empty).
uint32_t MostCommon(const std::map<uint32_t, int>& counts)
{
    return std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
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
    // The picture's extent is the bounds of the pixels it changes (a transparent part shows what lies
    // under it), and its plate the most common colour there, not only of the pixels it changes: a plate
    // of the colour under it changes none of its own and is bounded by its frame or its letters.
    const size_t count = std::min(drawn.pixels.size(), without.pixels.size());
    const int width = drawn.width;
    const int height = drawn.height;
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t i = static_cast<size_t>(y) * width + x;
            if (i >= count || !InkChanged(drawn.pixels[i], without.pixels[i]))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    if (right < 0)
        return {};
    std::map<uint32_t, int> colours;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            ++colours[drawn.pixels[static_cast<size_t>(y) * width + x] | 0xFF000000u];
    const uint32_t plate = MostCommon(colours);

    // A frame's line runs on where it lies over its own colour, which it does not change: the lines
    // count every pixel of the extent that stands out from the plate, the letters only those the
    // picture changes.
    std::vector<bool> standsOut(count);
    std::vector<int> inRow(static_cast<size_t>(height)), inColumn(static_cast<size_t>(width));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const size_t i = static_cast<size_t>(y) * width + x;
            if (ContrastRatio(drawn.pixels[i], plate) < kLetterStandsOut)
                continue;
            standsOut[i] = InkChanged(drawn.pixels[i], without.pixels[i]);
            ++inRow[static_cast<size_t>(y)];
            ++inColumn[static_cast<size_t>(x)];
        }
    const auto frameLine = [](int inked, int extent) {
        return static_cast<double>(inked) >= kFrameLineShare * static_cast<double>(extent);
    };
    std::vector<bool> letters(count);
    std::vector<double> contrasts;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t i = static_cast<size_t>(y) * width + x;
            if (i >= count || !standsOut[i] || frameLine(inRow[static_cast<size_t>(y)], right - left + 1) ||
                frameLine(inColumn[static_cast<size_t>(x)], bottom - top + 1))
                continue;
            letters[i] = true;
            contrasts.push_back(ContrastRatio(drawn.pixels[i], plate));
        }
    return Measure(width, height, letters, contrasts);
}

TextInk LettersBeyond(const TextInk& seen, const TextInk& own, int width, int height)
{
    const auto ownNear = [&](int x, int y) {
        for (int ny = std::max(0, y - 1); ny <= std::min(height - 1, y + 1); ++ny)
            for (int nx = std::max(0, x - 1); nx <= std::min(width - 1, x + 1); ++nx) {
                const size_t i = static_cast<size_t>(ny) * static_cast<size_t>(width) + static_cast<size_t>(nx);
                if (i < own.mask.size() && own.mask[i])
                    return true;
            }
        return false;
    };
    std::vector<bool> beyond(seen.mask.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
            beyond[i] = i < seen.mask.size() && seen.mask[i] && !ownNear(x, y);
        }
    return Measure(width, height, beyond, {});
}

TextInk OffGround(const PixelArea& without, const TextInk& letters)
{
    std::map<uint32_t, int> grounds;
    for (size_t i = 0; i < letters.mask.size() && i < without.pixels.size(); ++i)
        if (letters.mask[i])
            ++grounds[without.pixels[i] | 0xFF000000u];
    if (grounds.empty())
        return {};
    const uint32_t ground = MostCommon(grounds);
    const auto apart = [](uint32_t a, uint32_t b) {
        for (int index = 0; index < 3; ++index)
            if (std::abs(Channel(a, index) - Channel(b, index)) > kGroundChange)
                return true;
        return false;
    };
    std::vector<bool> off(letters.mask.size());
    for (size_t i = 0; i < letters.mask.size() && i < without.pixels.size(); ++i)
        off[i] = letters.mask[i] && apart(without.pixels[i], ground);
    return Measure(without.width, without.height, off, {});
}

} // namespace testsupport
