#include "render/gl/GLPresentDamage.h"

#include "platform/win32/Wgl.h"

void SetPresentDamage(HDC deviceContext, int surfaceHeight, const std::vector<PixelBox>& boxes)
{
    // Client rectangles count rows from the top.
    std::vector<RECT> rectangles;
    rectangles.reserve(boxes.size());
    for (const PixelBox& box : boxes)
        rectangles.push_back({box.x1, surfaceHeight - box.y2, box.x2, surfaceHeight - box.y1});
    platform::win32::SetRetainedFrameDamage(deviceContext, rectangles);
}
