#pragma once
// The process-wide image cache: one image per (file path, variant), shared through counted handles
// and deleted at the end of the frame in which its last handle went. Also the pixel operations that
// the resource loader applies to an image after loading it.

#include "gfx/Color.h"
#include "gfx/SharedItemCache.h"
#include "gfx/ZuvoImage.h"

#include <string>

namespace Zuvo {

class ImageManager {
public:
    ImageManager() = default;
    ~ImageManager() { ReleaseUnused(true); }
    ImageManager(const ImageManager&) = delete;
    ImageManager& operator=(const ImageManager&) = delete;

    // Points the handle at the image of (path, variant), loading it when the key is new; a path
    // beginning with '!' names an empty image that the program fills itself. The handle gives null
    // when the file did not load.
    void GetImage(const std::u16string& path, const std::u16string& variant, bool lookForAlpha,
                  SharedItemRef<ZuvoImage>& handle, bool* created = nullptr);
    // Deletes the images that no handle holds, or every image when all is set.
    void ReleaseUnused(bool all) { cache_.ReleaseUnused(all); }
    size_t EntryCount() { return cache_.EntryCount(); }

    // A new image loaded from the file, or null when it does not load.
    static ZuvoImage* CreateImageFromFile(const std::u16string& path, bool lookForAlpha);
    static ZuvoImage* CreateImageFromFileNarrow(const std::string& path);

    // The pixel operations. Colorize and hue read a pixel word as alpha << 24 | red << 16 |
    // green << 8 | blue, so with the bytes red, green, blue, alpha in memory they take the blue byte
    // for red and the red byte for blue; the images they were tuned on look right that way.
    // Channel := channel x component / 256, or / 255 capped at 255 when a component is above 255.
    static void ColorizeImage(const Color& color, ZuvoImage* image);
    static void MirrorImageX(ZuvoImage* image);
    static void MirrorImageY(ZuvoImage* image);
    // Turns every pixel's hue by shift 256ths of a full turn.
    static void HueShiftImage(ZuvoImage* image, int shift);
    // Quarter turns: 90 counter-clockwise, 180, 270 clockwise. False for other angles and for an
    // image without pixels.
    static bool RotateImage(ZuvoImage* image, int angle);
    // Resamples to the size times the scales; false when there are no pixels or the new size is empty.
    static bool ScaleImage(ZuvoImage* image, float scaleX, float scaleY);

private:
    SharedItemCache<ZuvoImage> cache_;
};

} // namespace Zuvo
