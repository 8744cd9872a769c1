/*
 * Compares a frame read from the OpenGL window's game area with the PNG golden of the same name.
 * With ZUVO_UPDATE_GOLDEN set to 1 and no areas to ignore, matches writes the frame as the golden
 * instead of comparing. Otherwise a missing or unreadable golden, a size that differs, or pixels
 * that differ make the check fail, and the drawn frame is saved under the actual directory so it
 * can be looked at. Two pixels match when each of their four 8-bit channels differs by no more
 * than the tolerance, and pixels inside an ignored rectangle are not compared.
 */
#include "tests/support/GoldenImage.h"

#include "gfx/KImage.h"
#include "render/gl/KWindowGL.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace testsupport {
namespace {

bool updating()
{
    // Only the exact value "1" counts; any other value, or none, compares as usual.
    const char* value = std::getenv("ZUVO_UPDATE_GOLDEN");
    return value && std::strcmp(value, "1") == 0;
}

bool writePng(const Frame& frame, const std::string& path)
{
    KImage image;
    // The frame's pixels are copied into a buffer from KImage's own allocator; a failed allocation
    // makes the write fail.
    uint32_t* pixels = KImage::allocatePixels(frame.width, frame.height);
    if (!pixels)
        return false;
    std::memcpy(pixels, frame.pixels.data(), frame.pixels.size() * sizeof(uint32_t));
    image.setPixels(frame.width, frame.height, false, pixels);
    unsigned char* data = nullptr;
    size_t size = 0;
    if (!KImage::encode(K_IMAGE_PNG, &data, &size, image))
        return false;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // The encoded bytes are freed with std::free once they are written; the result reports whether
    // the stream is still good after the write.
    std::free(data);
    return static_cast<bool>(out);
}

int channelDifference(uint32_t a, uint32_t b)
{
    int largest = 0;
    // Compares the four bytes of the words one by one and keeps the largest difference: 0xFF102030
    // against 0xFF10202A gives 6, from the lowest byte.
    for (int shift = 0; shift < 32; shift += 8)
        largest =
            std::max(largest, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return largest;
}

} // namespace

std::string DescribePixel(uint32_t pixel)
{
    // Written in red, green, blue, alpha order, each channel taken through KImage's accessors.
    return "(" + std::to_string(KImage::red(pixel)) + ", " + std::to_string(KImage::green(pixel)) + ", " +
        std::to_string(KImage::blue(pixel)) + ", " + std::to_string(KImage::alpha(pixel)) + ")";
}

GoldenImage::GoldenImage(std::string goldenDirectory, std::string actualDirectory, int tolerance)
    : goldenDirectory_(std::move(goldenDirectory)), actualDirectory_(std::move(actualDirectory)), tolerance_(tolerance)
{
}

Frame GoldenImage::readGameArea(KWindowGL& window)
{
    Frame frame;
    frame.width = window.getViewWidth();
    frame.height = window.getViewHeight();
    // The buffer is zero-filled at the view's size; if the read fails, a default-constructed Frame
    // is returned instead.
    frame.pixels.assign(static_cast<size_t>(frame.width) * frame.height, 0u);
    if (!window.readGameArea(frame.pixels.data()))
        frame = Frame();
    return frame;
}

testing::AssertionResult GoldenImage::matches(
    const Frame& frame, const std::string& name, const std::vector<FrameRect>& ignored) const
{
    const std::string goldenPath = goldenDirectory_ + "/" + name + ".png";
    // With areas to ignore, even an update compares, so that a golden is never written from a
    // frame whose skipped areas hold changing pixels.
    if (updating() && ignored.empty()) {
        if (!writePng(frame, goldenPath))
            return testing::AssertionFailure() << "could not write the golden " << goldenPath;
        return testing::AssertionSuccess() << "wrote the golden " << goldenPath;
    }
    const std::string actualPath = actualDirectory_ + "/" + name + ".png";
    // Each failure saves the frame under the actual directory, and the path is added to the
    // message only when that write succeeded.
    const auto fail = [&](testing::AssertionResult result) {
        if (writePng(frame, actualPath))
            result << "; the frame drawn is " << actualPath;
        return result;
    };
    // A golden that is absent and one that will not decode fail the same way.
    const std::string bytes = std::filesystem::exists(goldenPath) ? ReadFile(goldenPath) : std::string();
    KImage golden;
    if (bytes.empty() ||
        !KImage::decode(K_IMAGE_PNG, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &golden))
        return fail(testing::AssertionFailure()
            << "no golden " << goldenPath << " (ZUVO_UPDATE_GOLDEN=1 writes it; look at it before committing)");
    if (golden.width != frame.width || golden.height != frame.height)
        return fail(testing::AssertionFailure()
            << "the golden " << name << " is " << golden.width << " x " << golden.height << ", the frame "
            << frame.width << " x " << frame.height);
    int differing = 0;
    int firstX = -1;
    int firstY = -1;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            // A pixel is skipped when any ignored rectangle contains it.
            const bool skipped =
                std::any_of(ignored.begin(), ignored.end(), [&](const FrameRect& rect) { return rect.contains(x, y); });
            if (skipped ||
                channelDifference(frame.at(x, y), golden.pixels[static_cast<size_t>(y) * golden.width + x]) <=
                    tolerance_)
                continue;
            // Rows are scanned from the top and left to right, so the first difference recorded is
            // the topmost one, and within that row the leftmost.
            if (differing++ == 0) {
                firstX = x;
                firstY = y;
            }
        }
    }
    if (differing == 0)
        return testing::AssertionSuccess();
    // The message gives the count of differing pixels and both values at the first differing
    // pixel.
    return fail(testing::AssertionFailure()
        << differing << " pixels of " << name << " differ by more than " << tolerance_ << "; the first at (" << firstX
        << ", " << firstY << ") is " << DescribePixel(frame.at(firstX, firstY)) << ", the golden has "
        << DescribePixel(golden.pixels[static_cast<size_t>(firstY) * golden.width + firstX]));
}

} // namespace testsupport
