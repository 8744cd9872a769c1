/*
 * Checks which cursor a player sees at the pointer. For "arrow" and "hand" it waits for the X
 * server to report the matching system cursor. Any other shape is taken as a picture id: the X
 * server must show a blank cursor, and the picture's opaque pixels must be found in the drawn
 * frame at some placement covering the pointer. Each check returns an empty text on success, and
 * otherwise a description of what was seen.
 */
#include "tests/support/CursorCheck.h"

#include "app/TextTools.h"
#include "app/ZuvoAppBase.h"
#include "gfx/ZuvoImage.h"
#include "resources/ResourceManager.h"
#include "tests/support/GameHarness.h"
#include "tests/support/XServerCursor.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace testsupport {
namespace {

// The system cursors by the names the display's cursor theme gives the shapes the window layer asks
// for.
const std::pair<const char*, const char*> kSystemCursors[] = {{"arrow", "left_ptr"}, {"hand", "hand2"}};

// Only fully opaque pixels are required to match, and they are compared without their alpha byte.
// Half-transparent picture edges are not checked.
constexpr uint32_t kOpaque = 0xFF000000u;
constexpr uint32_t kColour = 0x00FFFFFFu;

struct Pixel {
    int x;
    int y;
    uint32_t colour;
};

// Whether the picture's opaque pixels lie in the frame with its top-left corner at some place that
// keeps the pointer on the picture: the frame is read around the pointer as far as a picture of that
// size can reach.
bool DrawnAtPointer(GameHarness& harness, const std::vector<Pixel>& opaque, int width, int height, int pointerX,
                    int pointerY)
{
    // The area spans every corner position that keeps the pointer on the picture, clipped to the
    // window. For a 16 x 16 picture with the pointer at (100, 50), it is columns 85..115 and rows
    // 35..65.
    const int left = std::max(0, pointerX - width + 1);
    const int top = std::max(0, pointerY - height + 1);
    const int right = std::min(Zuvo::gApp->GetWidth(), pointerX + width);
    const int bottom = std::min(Zuvo::gApp->GetHeight(), pointerY + height);
    const Zuvo::Rect area{left, top, right - left, bottom - top};
    const std::vector<uint32_t> frame = harness.DrawnPixels(area, true);
    if (frame.empty())
        return false;
    // Every corner is tried in turn. A corner that puts some opaque pixel outside the read area,
    // as near the window's edge, fails instead of reading out of range.
    for (int cornerY = pointerY - height + 1; cornerY <= pointerY; ++cornerY)
        for (int cornerX = pointerX - width + 1; cornerX <= pointerX; ++cornerX) {
            const bool matches = std::all_of(opaque.begin(), opaque.end(), [&](const Pixel& pixel) {
                const int x = cornerX + pixel.x - left;
                const int y = cornerY + pixel.y - top;
                return x >= 0 && y >= 0 && x < area.width && y < area.height &&
                       (frame[static_cast<size_t>(y) * static_cast<size_t>(area.width) + static_cast<size_t>(x)] &
                        kColour) == pixel.colour;
            });
            if (matches)
                return true;
        }
    return false;
}

std::string PictureMisses(GameHarness& harness, const std::string& id)
{
    const ShownCursor shown = AwaitShownCursor([](const ShownCursor& cursor) { return cursor.blank; });
    // While a system cursor is still shown, a picture cannot be what the player sees.
    if (!shown.blank)
        return "the X server shows the system cursor " + Describe(shown);
    Zuvo::ResourceManager* resources = Zuvo::gApp->GetResourceManager();
    Zuvo::SharedItemRef<Zuvo::ZuvoImage> picture;
    if (resources)
        picture = resources->GetImage(Zuvo::WidenString(id));
    // A missing resource manager, an unknown id and a picture without pixel data all end in the
    // same message.
    const uint32_t* bits = picture ? picture->GetBits() : nullptr;
    if (!bits)
        return "no picture \"" + id + "\" among the resources";
    const int width = picture->GetWidth();
    const int height = picture->GetHeight();
    std::vector<Pixel> opaque;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The picture's bits are read row by row, width pixels to a row.
            const uint32_t pixel = bits[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
            if ((pixel & kOpaque) == kOpaque)
                opaque.push_back({x, y, pixel & kColour});
        }
    if (opaque.empty())
        return "the picture \"" + id + "\" has no opaque pixel to be seen by";
    int pointerX = 0;
    int pointerY = 0;
    if (!harness.PointerPosition(pointerX, pointerY))
        return "no pointer over the game's window yet";
    if (!DrawnAtPointer(harness, opaque, width, height, pointerX, pointerY))
        return "no system cursor, and the picture \"" + id + "\" is not drawn at the pointer (" +
               std::to_string(pointerX) + ", " + std::to_string(pointerY) + ")";
    return {};
}

} // namespace

std::string CursorMisses(GameHarness& harness, const std::string& shape)
{
    // Only the names in kSystemCursors are looked up as system cursors, by their theme names.
    for (const auto& [name, systemName] : kSystemCursors) {
        if (shape != name)
            continue;
        const std::string shown = systemName;
        const ShownCursor cursor =
            AwaitShownCursor([shown](const ShownCursor& candidate) { return candidate.name == shown; });
        return cursor.name == shown ? std::string() : "the X server shows " + Describe(cursor);
    }
    // Any other shape goes to the picture check.
    return PictureMisses(harness, shape);
}

} // namespace testsupport
