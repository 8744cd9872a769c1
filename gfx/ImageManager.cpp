/*
 * Loads images into the shared cache and applies in-place pixel operations to them. GetImage asks
 * the cache for a handle and creates the image only when the key is new. The colour, mirror and
 * hue operations go through ChangePixels, which skips null or pixel-less images and calls
 * BitsChanged after the edit. Rotate and scale build a new pixel block and pass it back through
 * SetBits with the new size, logging and returning false on bad input. Channel and PlaceChannel
 * read and write one byte of a pixel word, PlaceChannel clamping to 0 to 255 first.
 */
#include "gfx/ImageManager.h"

#include "app/Log.h"
#include "app/TextTools.h"
#include "gfx/KImage.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace Zuvo {

namespace {

// Channels of a pixel word as colorize and hue read it: bits 24, 16, 8 and 0.
constexpr int kAlphaShift = 24;
constexpr int kRedShift = 16;
constexpr int kGreenShift = 8;
constexpr int kBlueShift = 0;

int Channel(uint32_t pixel, int shift)
{
    return static_cast<int>((pixel >> shift) & 0xFF);
}

uint32_t PlaceChannel(int value, int shift)
{
    return static_cast<uint32_t>(std::clamp(value, 0, 255)) << shift;
}

// Runs change(pixels, count) over the pixels of an image that has them and marks them changed;
// nothing happens to a null image or one without pixels.
template <class Change>
void ChangePixels(ZuvoImage* image, Change change)
{
    uint32_t* pixels = image ? image->GetBits() : nullptr;
    if (!pixels)
        return;
    // The count is multiplied in size_t, so a large image's pixel count is not computed in int.
    change(pixels, size_t(image->GetWidth()) * size_t(image->GetHeight()));
    image->BitsChanged();
}

uint32_t HueShiftPixel(uint32_t pixel, int shift)
{
    const int r = Channel(pixel, kRedShift);
    const int g = Channel(pixel, kGreenShift);
    const int b = Channel(pixel, kBlueShift);
    const int max = std::max({r, g, b});
    const int min = std::min({r, g, b});
    const int lightness = (max + min) / 2;
    const int d = max - min;
    int hue = 0;
    int saturation = 0;
    if (d != 0) {
        // Saturation runs on a 0 to 256 scale. For pure red 255, 0, 0: lightness 127, d 255,
        // saturation 255 x 256 / 255 = 256.
        saturation = lightness <= 128 ? (d * 256) / (max + min) : (d * 256) / (512 - max - min);
        int h;
        // Each branch gives six times the hue on a 0 to 1536 scale; for pure red the first branch
        // gives 1280 + 256 = 1536, so hue is 256 and the wrap below brings it back to 0.
        if (r == max)
            h = g == min ? 1280 + ((max - b) * 256) / d : 256 + ((g - max) * 256) / d;
        else if (g == max)
            h = b == min ? 256 + ((max - r) * 256) / d : 768 + ((b - max) * 256) / d;
        else
            h = r == min ? 768 + ((max - g) * 256) / d : 1280 + ((r - max) * 256) / d;
        hue = h / 6;
    }
    hue += shift;
    if (hue >= 256)
        hue -= 256;
    // m2 and m1 are the upper and lower channel values of the HSL to RGB conversion; f is the
    // position inside the sector and delta the matching share of m2 - m1.
    const int m2 = lightness < 128 ? (lightness * (255 + saturation)) / 255
                                   : lightness + saturation - (lightness * saturation) / 255;
    const int m1 = 2 * lightness - m2;
    const int sector = (6 * hue) / 256;
    const int f = (hue - (sector * 256) / 6) * 6;
    const float delta = static_cast<float>(f) * static_cast<float>(m2 - m1) / 255.0f;
    const int rising = std::min(static_cast<int>(static_cast<float>(m1) + delta), 255);
    const int falling = std::max(static_cast<int>(static_cast<float>(m2) - delta), 0);
    // Red, green and blue by sector; any sector outside 1 to 5 counts as 0.
    const int bySector[6][3] = {{m2, rising, m1}, {falling, m2, m1}, {m1, m2, rising},
                                {m1, falling, m2}, {rising, m1, m2}, {m2, m1, falling}};
    const int* rgb = bySector[sector >= 1 && sector <= 5 ? sector : 0];
    const int outR = rgb[0], outG = rgb[1], outB = rgb[2];
    return (pixel & 0xFF000000u) | PlaceChannel(outR, kRedShift) | PlaceChannel(outG, kGreenShift) |
           PlaceChannel(outB, kBlueShift);
}

} // namespace

void ImageManager::GetImage(const std::u16string& path, const std::u16string& variant, bool lookForAlpha,
                            SharedItemRef<ZuvoImage>& handle, bool* created)
{
    // Acquire reports whether the key was new; for a known key the handle already points at the
    // cached image, which is null when its file did not load.
    const bool isNew = cache_.Acquire(path, variant, handle);
    if (created)
        *created = isNew;
    if (!isNew)
        return;
    // The handle is made even for a null image, which is how the caller sees that the file did not
    // load.
    ZuvoImage* image = !path.empty() && path.front() == u'!' ? new ZuvoImage() : CreateImageFromFile(path, lookForAlpha);
    SharedItemCache<ZuvoImage>::MakeItem(handle, image);
}

ZuvoImage* ImageManager::CreateImageFromFile(const std::u16string& path, bool lookForAlpha)
{
    auto* image = new ZuvoImage();
    if (image->LoadFromFile(path, lookForAlpha))
        return image;
    delete image;
    return nullptr;
}

ZuvoImage* ImageManager::CreateImageFromFileNarrow(const std::string& path)
{
    return CreateImageFromFile(WidenString(path), true);
}

void ImageManager::ColorizeImage(const Color& color, ZuvoImage* image)
{
    // A component above 255 switches every channel to divide by 255 with a cap: channel 200 with
    // component 300 gives 60000 / 255 = 235. Otherwise the shift divides by 256, so component 255
    // turns 255 into 254 and component 256 keeps it at 255.
    const bool above255 = color.red > 255 || color.green > 255 || color.blue > 255 || color.alpha > 255;
    const auto scale = [above255](int channel, int component) {
        return above255 ? std::min(channel * component / 255, 255) : (channel * component) >> 8;
    };
    // Alpha is scaled like the colours, so a colour with alpha 128 also lowers the opacity: 255
    // becomes 127.
    ChangePixels(image, [&](uint32_t* pixels, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            const uint32_t p = pixels[i];
            pixels[i] = PlaceChannel(scale(Channel(p, kAlphaShift), color.alpha), kAlphaShift) |
                        PlaceChannel(scale(Channel(p, kRedShift), color.red), kRedShift) |
                        PlaceChannel(scale(Channel(p, kGreenShift), color.green), kGreenShift) |
                        PlaceChannel(scale(Channel(p, kBlueShift), color.blue), kBlueShift);
        }
    });
}

void ImageManager::MirrorImageX(ZuvoImage* image)
{
    ChangePixels(image, [image](uint32_t* pixels, size_t count) {
        const size_t width = image->GetWidth();
        // Reverses each row in place; rows sit width pixels apart with no padding, since count is
        // width x height.
        for (size_t row = 0; row < count; row += width)
            std::reverse(pixels + row, pixels + row + width);
    });
}

void ImageManager::MirrorImageY(ZuvoImage* image)
{
    ChangePixels(image, [image](uint32_t* pixels, size_t count) {
        const size_t width = image->GetWidth();
        // Swaps the top and bottom rows and moves inward; with an odd row count the middle row is
        // where top meets bottom, and it stays.
        for (size_t top = 0, bottom = count - width; top < bottom; top += width, bottom -= width)
            std::swap_ranges(pixels + top, pixels + top + width, pixels + bottom);
    });
}

void ImageManager::HueShiftImage(ZuvoImage* image, int shift)
{
    // Brings a negative shift into 0 to 255: -10 becomes 246.
    if (shift < 0)
        shift = (shift % 256 + 256) % 256;
    ChangePixels(image, [shift](uint32_t* pixels, size_t count) {
        for (size_t i = 0; i < count; ++i)
            pixels[i] = HueShiftPixel(pixels[i], shift);
    });
}

bool ImageManager::RotateImage(ZuvoImage* image, int angle)
{
    if (!image) {
        logMessage("Zuvo::ImageManager::RotateImage :ERROR: NULL Pointer Passed ");
        return false;
    }
    const int w = image->GetWidth();
    const int h = image->GetHeight();
    const uint32_t* source = image->GetBits();
    if (!source) {
        logMessage("Zuvo::ImageManager::RotateImage :ERROR: Image has no pixels");
        return false;
    }
    if (angle != 90 && angle != 180 && angle != 270) {
        logMessage("Zuvo::ImageManager::CreateRotatedImage :Warning: Attempt to call  with invalid rotation: %d", angle);
        return false;
    }
    // For 90 the source pixel (x, y) goes to row w-1-x, column y of a picture h wide, so the
    // right-hand column becomes the top row.
    std::vector<uint32_t> turned(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint32_t p = source[size_t(y) * w + x];
            if (angle == 90)
                turned[size_t(w - 1 - x) * h + y] = p;
            else if (angle == 180)
                turned[size_t(h - 1 - y) * w + (w - 1 - x)] = p;
            else
                turned[size_t(x) * h + (h - 1 - y)] = p;
        }
    }
    // A half turn keeps width and height; quarter turns swap them.
    if (angle == 180)
        image->SetBits(turned.data(), w, h);
    else
        image->SetBits(turned.data(), h, w);
    return true;
}

bool ImageManager::ScaleImage(ZuvoImage* image, float scaleX, float scaleY)
{
    if (!image) {
        logMessage("Zuvo::ImageManager::ScaleImage :ERROR: Attempting to pass NULL Pointer");
        return false;
    }
    const int width = image->GetWidth();
    const int height = image->GetHeight();
    const uint32_t* bits = image->GetBits();
    if (scaleX == 0 || scaleY == 0 || width == 0 || height == 0 || !bits) {
        logMessage("Zuvo::ImageManager::ScaleImage :ERROR: ScaleX: %f ScaleY: %f ImageWidth: %d ImageHeight: %d Bits %X",
                   scaleX, scaleY, width, height, static_cast<unsigned>(reinterpret_cast<uintptr_t>(bits)));
        return false;
    }
    const double newWidth = static_cast<double>(width) * scaleX;
    const double newHeight = static_cast<double>(height) * scaleY;
    // Truncated to 0 (or beyond what a picture may hold) there is nothing to scale to; reporting
    // success would leave the caller believing the image had its new size.
    if (!(newWidth >= 1 && newHeight >= 1 && KImage::isDecodableSize(int64_t(newWidth), int64_t(newHeight)))) {
        logMessage("Zuvo::ImageManager::ScaleImage :ERROR: ScaleX: %f ScaleY: %f gives no size from %d x %d", scaleX,
                   scaleY, width, height);
        return false;
    }
    // The pixels are copied into a malloc block because setPixels takes ownership and the KImage
    // frees the block when it goes out of scope; the image keeps its own bits until SetBits.
    const size_t bytes = size_t(width) * size_t(height) * sizeof(uint32_t);
    auto* copy = static_cast<uint32_t*>(std::malloc(bytes));
    if (!copy)
        return false;
    std::memcpy(copy, bits, bytes);
    KImage picture;
    picture.setPixels(width, height, true, copy);
    const int targetWidth = static_cast<int>(newWidth);
    const int targetHeight = static_cast<int>(newHeight);
    // resize leaves the picture unchanged when it declines, for example when the scales give the
    // current size or allocation fails, and the size check below then returns false.
    picture.resize(targetWidth, targetHeight);
    if (picture.width != targetWidth || picture.height != targetHeight)
        return false;
    // picture still owns its block and frees it when this function returns.
    image->SetBits(picture.pixels, picture.width, picture.height);
    return true;
}

} // namespace Zuvo
