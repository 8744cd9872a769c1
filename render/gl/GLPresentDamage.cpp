#include "render/gl/GLPresentDamage.h"

#include "platform/win32/Wgl.h"
#include "render/FrameDamage.h"

namespace {

// Each rectangle brought over costs a blit and a copy of its own, about what blitting some ten
// thousand pixels costs (measured on a software rasterizer).
constexpr int64_t kPixelsWorthARectangle = 8192;

} // namespace

void SetPresentDamage(HDC deviceContext, int surfaceHeight, std::vector<PixelBox> boxes)
{
    joinBoxes(boxes, kPixelsWorthARectangle);
    // Client rectangles count rows from the top.
    std::vector<RECT> rectangles;
    rectangles.reserve(boxes.size());
    for (const PixelBox& box : boxes)
        rectangles.push_back({box.x1, surfaceHeight - box.y2, box.x2, surfaceHeight - box.y1});
    platform::win32::SetRetainedFrameDamage(deviceContext, rectangles);
}
