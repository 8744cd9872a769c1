#pragma once
// A picture of one X window as xwd writes it (a 24-bit TrueColor dump), read for loose checks of
// what the real game shows.

#include <cstddef>
#include <ostream>
#include <string>

namespace testsupport {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

std::ostream& operator<<(std::ostream& out, const Rgb& c);
// Each channel within the tolerance.
bool Near(const Rgb& c, const Rgb& expected, int tolerance);

class WindowPicture {
public:
    // Of size 0 when the picture could not be taken or read; the dump stays in the file.
    static WindowPicture Take(const std::string& window, const std::string& file);

    int width() const { return width_; }
    int height() const { return height_; }
    Rgb at(int x, int y) const;
    // Colours met on a grid of every 8th pixel: a blank picture has one.
    size_t distinctColours() const;

private:
    std::string data_;
    int width_ = 0, height_ = 0, bytesPerPixel_ = 0, bytesPerLine_ = 0;
    bool lsbFirst_ = true;
    size_t pixels_ = 0;
};

} // namespace testsupport
