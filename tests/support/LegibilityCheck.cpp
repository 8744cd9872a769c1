/*
 * Judges from the screen's pixels whether an object's letters can be read, and whether they sit in
 * the middle of another object. Read takes the pixels of the object's area several times: as
 * drawn, with everything drawn above it left out, and with the object left out as well. It
 * compares them to find the letters, the letter pixels that something above changes, and the
 * letters that stand on another ground or, for a picture, are not its own. Legible and CentredOn
 * both start from one Read and turn its figures into a reason, or an empty string when all is
 * well.
 */
#include "tests/support/LegibilityCheck.h"

#include "app/ZuvoAppBase.h"
#include "objects/BaseGameObj.h"
#include "objects/Text.h"
#include "tests/support/DrawingLayers.h"
#include "tests/support/GameHarness.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace testsupport {
namespace {

// Moves the pixels into the area and takes its size from the rectangle, so the vector must hold
// width times height values.
PixelArea Area(const Zuvo::Rect& rect, std::vector<uint32_t> pixels)
{
    return {rect.width, rect.height, std::move(pixels)};
}

std::string Ratio(double contrast)
{
    // Holds a ratio such as "2.35:1"; snprintf cuts anything longer at 31 characters.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f:1", contrast);
    return text;
}

} // namespace

LegibilityCheck::Reading LegibilityCheck::Read(Zuvo::BaseGameObj& object)
{
    Reading reading;
    const bool isText = dynamic_cast<const Zuvo::Text*>(&object) != nullptr;
    reading.isText = isText;
    // A zero width or height stands for an area wholly off the screen.
    reading.area = DrawingArea(object);
    if (reading.area.width == 0 || reading.area.height == 0) {
        reading.error = "its rectangle lies off the screen";
        return reading;
    }
    const std::vector<uint32_t> asDrawn = harness_.DrawnPixels(reading.area);
    const std::vector<Zuvo::BaseGameObj*> above = DrawnAbove(object);
    std::vector<uint32_t> uncovered;
    std::vector<uint32_t> without;
    {
        // The reads inside this block see the objects left out; the second read is taken once the
        // object itself is left out too, and the block's end restores them all.
        LeftOut hidden(above);
        uncovered = harness_.DrawnPixels(reading.area);
        LeftOut alsoHidden({&object});
        without = harness_.DrawnPixels(reading.area);
    }
    // An empty read means the harness could not read the screen, so no comparison below would mean
    // anything.
    if (asDrawn.empty() || uncovered.empty() || without.empty()) {
        reading.error = "the screen's pixels cannot be read";
        return reading;
    }
    const PixelArea drawnArea = Area(reading.area, uncovered);
    const PixelArea withoutArea = Area(reading.area, without);
    // Letters are found with the objects above left out, so that a cover cannot hide them from the
    // search itself.
    reading.ink = isText ? InkOfText(drawnArea, withoutArea) : LettersOfPicture(drawnArea, withoutArea);
    // The bounds start inverted, with left at the width and right at -1, so the first covered
    // pixel sets all four; they stay inverted when nothing is covered.
    int left = reading.area.width, top = reading.area.height, right = -1, bottom = -1;
    for (size_t i = 0; i < reading.ink.mask.size(); ++i)
        if (reading.ink.mask[i] && InkChanged(asDrawn[i], uncovered[i])) {
            ++reading.covered;
            // The mask runs row by row: with a width of 100, index 205 is x 5, y 2.
            const int x = static_cast<int>(i % static_cast<size_t>(reading.area.width));
            const int y = static_cast<int>(i / static_cast<size_t>(reading.area.width));
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    if (reading.covered > 0)
        reading.coveredBy =
            IdsOver(above, {reading.area.x + left, reading.area.y + top, right - left + 1, bottom - top + 1});

    const std::vector<Zuvo::BaseGameObj*> below = DrawnBelow(object);
    if (isText) {
        // A text's stray letters are those that stand on another ground than the rest, judged from
        // the screen without the text.
        reading.strayLetters = OffGround(withoutArea, reading.ink);
    } else {
        // The picture's own letters are those it shows over nothing.
        std::vector<uint32_t> alone;
        std::vector<uint32_t> nothing;
        {
            LeftOut hiddenAbove(above);
            LeftOut hiddenBelow(below);
            alone = harness_.DrawnPixels(reading.area);
            LeftOut alsoHidden({&object});
            nothing = harness_.DrawnPixels(reading.area);
        }
        const TextInk own = LettersOfPicture(Area(reading.area, alone), Area(reading.area, nothing));
        // Whatever the picture shows over what lies under it, beyond the letters it shows alone,
        // shows through its plate.
        reading.strayLetters = LettersBeyond(reading.ink, own, reading.area.width, reading.area.height);
    }
    const TextInk& stray = reading.strayLetters;
    if (stray.found())
        reading.strayBy = IdsOver(below, {reading.area.x + stray.left, reading.area.y + stray.top,
                                          stray.right - stray.left + 1, stray.bottom - stray.top + 1});
    return reading;
}

std::string LegibilityCheck::Legible(Zuvo::BaseGameObj& object)
{
    // The checks run in a fixed order and the first that fails is the only reason given.
    const Reading reading = Read(object);
    if (!reading.error.empty())
        return reading.error;
    const TextInk& ink = reading.ink;
    if (!ink.found())
        return "no letters of it stand out on the screen";
    if (reading.covered > 0)
        return std::to_string(reading.covered) + " of its " + std::to_string(ink.pixels) +
               " letter pixels are covered by what is drawn above it: " + reading.coveredBy;
    const int stray = reading.strayLetters.pixels;
    if (!reading.isText && stray > 0)
        return std::to_string(stray) + " letter pixels of what lies under it show through its plate: " +
               reading.strayBy;
    // With 400 letter pixels, up to 12 may stand on another ground.
    if (reading.isText && stray > kMostOffGround * ink.pixels)
        return std::to_string(stray) + " of its " + std::to_string(ink.pixels) +
               " letter pixels stand on another ground than the rest: " + reading.strayBy;
    // Labels painted into pictures may be smaller than the game's own texts.
    const int leastHeight = reading.isText ? kLeastTextLineHeight : kLeastLineHeight;
    if (ink.tallestLine < leastHeight)
        return "its letters stand " + std::to_string(ink.tallestLine) + " pixels tall, fewer than " +
               std::to_string(leastHeight);
    if (ink.contrast < kLeastContrast)
        return "its letters stand out from what lies under them by " + Ratio(ink.contrast) + ", less than " +
               Ratio(kLeastContrast);
    return {};
}

std::string LegibilityCheck::CentredOn(Zuvo::BaseGameObj& object, const Zuvo::BaseGameObj& other)
{
    const Reading reading = Read(object);
    if (!reading.error.empty())
        return reading.error;
    if (!reading.ink.found())
        return "no letters of it stand out on the screen";
    // The middle of ink columns 10 to 19 is (10 + 19 + 1) / 2 = 15 pixels in, the middle of the
    // span that ends at 20.
    const double inkX = reading.area.x + (reading.ink.left + reading.ink.right + 1) / 2.0;
    const double inkY = reading.area.y + (reading.ink.top + reading.ink.bottom + 1) / 2.0;
    const Zuvo::FRect& bounds = other.screenBounds;
    const double middleX = bounds.x + bounds.width / 2.0;
    const double middleY = bounds.y + bounds.height / 2.0;
    // For bounds of 200 x 40 the tolerance is 40 / 10 = 4 pixels, more than the 3-pixel floor, so
    // 4 applies.
    const double tolerance =
        std::max<double>(kCentreTolerance, std::min(bounds.width, bounds.height) / kCentreTolerancePart);
    if (std::abs(inkX - middleX) <= tolerance && std::abs(inkY - middleY) <= tolerance)
        return {};
    char text[160];
    // A longer message is cut at 159 characters.
    std::snprintf(text, sizeof text, "the middle of its letters lies at (%.1f, %.1f), the middle of (%.0f, %.0f, %.0f x %.0f) "
                  "at (%.1f, %.1f), more than %.1f pixels away",
                  inkX, inkY, bounds.x, bounds.y, bounds.width, bounds.height, middleX, middleY, tolerance);
    return text;
}

} // namespace testsupport
