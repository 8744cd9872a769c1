/*
 * Runs xwd to dump a window to a file, reads the file back whole, and takes the size and pixel
 * layout from the dump's big-endian header words. at and distinctColours read pixels straight from
 * the kept bytes at offsets worked out in Take.
 */
#include "tests/support/WindowPicture.h"

#include "tests/support/PrivateDisplay.h"
#include "tests/support/TempDir.h"

#include <cstdint>
#include <cstdlib>
#include <set>

namespace testsupport {
namespace {

constexpr size_t kHeaderWords = 25;
constexpr size_t kColourEntryBytes = 12;

} // namespace

std::ostream& operator<<(std::ostream& out, const Rgb& c)
{
    return out << "(" << c.r << "," << c.g << "," << c.b << ")";
}

bool Near(const Rgb& c, const Rgb& expected, int tolerance)
{
    return std::abs(c.r - expected.r) <= tolerance && std::abs(c.g - expected.g) <= tolerance &&
           std::abs(c.b - expected.b) <= tolerance;
}

WindowPicture WindowPicture::Take(const std::string& window, const std::string& file)
{
    WindowPicture shot;
    UsePrivateDisplay();
    if (std::system(("xwd -id " + window + " -silent > '" + file + "' 2>/dev/null").c_str()) != 0)
        return shot;
    shot.data_ = ReadFile(file);
    if (shot.data_.size() < kHeaderWords * 4)
        return shot;
    const auto word = [&](int index) {
        const auto* p = reinterpret_cast<const unsigned char*>(shot.data_.data()) + index * 4;
        return static_cast<uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
    };
    shot.width_ = static_cast<int>(word(4));
    shot.height_ = static_cast<int>(word(5));
    // A byte order word of 0 marks least significant byte first, where a pixel's bytes run blue,
    // green, red.
    shot.lsbFirst_ = word(7) == 0;
    shot.bytesPerPixel_ = static_cast<int>(word(11)) / 8;
    shot.bytesPerLine_ = static_cast<int>(word(12));
    // Pixels begin after the header, whose byte size word 0 holds, and the colour entries counted
    // by word 19: a 100-byte header with 256 entries puts them at 3172.
    shot.pixels_ = word(0) + word(19) * kColourEntryBytes;
    if (shot.bytesPerPixel_ < 3 ||
        shot.pixels_ + static_cast<size_t>(shot.bytesPerLine_) * shot.height_ > shot.data_.size())
        shot.width_ = shot.height_ = 0;
    return shot;
}

Rgb WindowPicture::at(int x, int y) const
{
    const auto* p = reinterpret_cast<const unsigned char*>(data_.data()) + pixels_ +
                    static_cast<size_t>(y) * bytesPerLine_ + static_cast<size_t>(x) * bytesPerPixel_;
    // Most significant byte first, the colour is the pixel's last three bytes: with 4 bytes per
    // pixel that is p[1], p[2] and p[3].
    return lsbFirst_ ? Rgb{p[2], p[1], p[0]} : Rgb{p[bytesPerPixel_ - 3], p[bytesPerPixel_ - 2], p[bytesPerPixel_ - 1]};
}

size_t WindowPicture::distinctColours() const
{
    std::set<uint32_t> colours;
    // A 640 by 480 picture is sampled on an 80 by 60 grid, 4800 points.
    for (int y = 0; y < height_; y += 8)
        for (int x = 0; x < width_; x += 8) {
            const Rgb c = at(x, y);
            colours.insert(static_cast<uint32_t>(c.r << 16 | c.g << 8 | c.b));
        }
    return colours.size();
}

} // namespace testsupport
