// The cursor of every kind a scene shows, each a shape of its own so that a player sees what the
// pointer is over: the arrow, the arrow at work, the pointing hand of a click zone, the open hand
// that takes, the magnifier, the speech bubble, the way back and the walks in eight directions.
// The custom cursors are the scene's 64 x 64 sprite, whose hot spot follows from the offset the
// scene gives each kind (its picture's top-left corner lies at the pointer plus the offset minus
// 32); the pictures the application draws over the system cursor when custom cursors are off are
// centred on the pointer. The hint's walking arrow plays the walk cursors.

#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleTree.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sampledata {
namespace {

constexpr int kCursorSize = 64;
constexpr uint32_t kOutline = kBlack;
constexpr uint32_t kSkin = KImage::pixel(250, 215, 175, 255);
constexpr uint32_t kGold = KImage::pixel(240, 190, 60, 255);
constexpr uint32_t kGlass = KImage::pixel(200, 230, 255, 110);
constexpr int kOutlineWidth = 2;

// Whether a pixel centre lies inside a shape, in the picture's pixels.
using Shape = std::function<bool(float x, float y)>;
using Points = std::vector<std::pair<float, float>>;

Shape Polygon(Points points)
{
    return [points = std::move(points)](float x, float y) {
        bool inside = false;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const auto [xi, yi] = points[i];
            const auto [xj, yj] = points[j];
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
                inside = !inside;
        }
        return inside;
    };
}

Shape Box(float left, float top, float right, float bottom)
{
    return [=](float x, float y) { return x >= left && x < right && y >= top && y < bottom; };
}

Shape Ellipse(float centreX, float centreY, float radiusX, float radiusY)
{
    return [=](float x, float y) {
        const float dx = (x - centreX) / radiusX;
        const float dy = (y - centreY) / radiusY;
        return dx * dx + dy * dy <= 1.0f;
    };
}

Shape Union(std::vector<Shape> parts)
{
    return [parts = std::move(parts)](float x, float y) {
        for (const Shape& part : parts)
            if (part(x, y))
                return true;
        return false;
    };
}

Shape Moved(Points points, float dx, float dy)
{
    for (auto& [x, y] : points) {
        x += dx;
        y += dy;
    }
    return Polygon(std::move(points));
}

// The points turned by the angle (degrees, clockwise on the screen) about the picture's centre.
Points Turned(Points points, float degrees)
{
    const float centre = static_cast<float>(kCursorSize) / 2.0f;
    const float radians = degrees * 3.14159265f / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    for (auto& [x, y] : points) {
        const float dx = x - centre;
        const float dy = y - centre;
        x = centre + dx * c - dy * s;
        y = centre + dx * s + dy * c;
    }
    return points;
}

// Paints the shape filled with the colour inside a dark outline; more shapes go over it.
void Paint(KImage& picture, const Shape& shape, uint32_t fill)
{
    const auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < kCursorSize && y < kCursorSize &&
               shape(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    };
    for (int y = 0; y < kCursorSize; ++y)
        for (int x = 0; x < kCursorSize; ++x) {
            if (!inside(x, y))
                continue;
            bool edge = false;
            for (int dy = -kOutlineWidth; dy <= kOutlineWidth && !edge; ++dy)
                for (int dx = -kOutlineWidth; dx <= kOutlineWidth && !edge; ++dx)
                    edge = !inside(x + dx, y + dy);
            blendPixel(picture, x, y, edge ? kOutline : fill);
        }
}

// The system's pointer, its tip at the origin, then moved to the hot spot.
const Points kArrowPoints = {{0, 0}, {0, 30}, {8, 23}, {14, 35}, {20, 32}, {14, 21}, {23, 21}};
// A walk arrow pointing up about the picture's centre, turned for the other directions.
const Points kWalkPoints = {{32, 6}, {56, 30}, {42, 30}, {42, 58}, {22, 58}, {22, 30}, {8, 30}};

// Degrees to turn the upward arrow for each walking direction (numeric-keypad layout).
float WalkTurn(int direction)
{
    switch (direction) {
    case 9: return 45.0f;
    case 6: return 90.0f;
    case 3: return 135.0f;
    case 2: return 180.0f;
    case 1: return 225.0f;
    case 4: return 270.0f;
    case 7: return 315.0f;
    default: return 0.0f;
    }
}

KImage Arrow(float hotX, float hotY)
{
    KImage picture = makeImage(kCursorSize, kCursorSize, 0);
    Paint(picture, Moved(kArrowPoints, hotX, hotY), kWhite);
    return picture;
}

// A pointing hand, its fingertip at the hot spot: a click zone.
KImage PointingHand(float hotX, float hotY)
{
    KImage picture = makeImage(kCursorSize, kCursorSize, 0);
    Paint(picture,
          Union({Box(hotX - 2, hotY - 2, hotX + 7, hotY + 24), Box(hotX - 2, hotY + 16, hotX + 26, hotY + 42),
                 Ellipse(hotX + 12, hotY + 17, 5, 5), Ellipse(hotX + 19, hotY + 18, 5, 5)}),
          kSkin);
    return picture;
}

// An open hand reaching down, its first finger's tip at the hot spot: what takes an item.
KImage OpenHand(float hotX, float hotY)
{
    KImage picture = makeImage(kCursorSize, kCursorSize, 0);
    std::vector<Shape> parts;
    const float fingerTops[] = {0, -3, -1, 4};
    for (int finger = 0; finger < 4; ++finger) {
        const float left = hotX - 2 + static_cast<float>(finger) * 8;
        parts.push_back(Box(left, hotY + fingerTops[finger] - 2, left + 7, hotY + 26));
    }
    parts.push_back(Box(hotX - 2, hotY + 20, hotX + 30, hotY + 44));
    parts.push_back(Moved({{30, 30}, {42, 18}, {46, 22}, {34, 40}}, hotX - 2, hotY - 2));
    Paint(picture, Union(std::move(parts)), kSkin);
    return picture;
}

// A magnifier whose lens ring passes by the hot spot.
KImage Magnifier(float lensX, float lensY)
{
    KImage picture = makeImage(kCursorSize, kCursorSize, 0);
    Paint(picture, Moved({{8, 12}, {12, 8}, {30, 26}, {26, 30}}, lensX + 4, lensY + 4), kGold);
    Paint(picture, Ellipse(lensX, lensY, 14, 14), kWhite);
    fillRect(picture, static_cast<int>(lensX) - 8, static_cast<int>(lensY) - 8, 16, 16, 0);
    Paint(picture, Ellipse(lensX, lensY, 9, 9), kGlass);
    return picture;
}

// A speech bubble about the centre.
KImage SpeechBubble()
{
    KImage picture = makeImage(kCursorSize, kCursorSize, 0);
    Paint(picture, Union({Ellipse(32, 27, 26, 17), Polygon({{18, 38}, {10, 58}, {34, 42}})}), kWhite);
    for (int dot = 0; dot < 3; ++dot)
        fillRect(picture, 20 + dot * 10, 25, 5, 5, kOutline);
    return picture;
}

KImage Walk(int direction)
{
    KImage picture = makeImage(kCursorSize, kCursorSize, 0);
    Paint(picture, Polygon(Turned(kWalkPoints, WalkTurn(direction))), kWhite);
    return picture;
}

// The way back: a golden arrow down onto the bottom edge, unlike the white walk down.
KImage WayBack()
{
    KImage picture = makeImage(kCursorSize, kCursorSize, 0);
    Paint(picture, Union({Polygon({{22, 4}, {42, 4}, {42, 28}, {54, 28}, {32, 50}, {10, 28}, {22, 28}}),
                          Box(6, 52, 58, 62)}),
          kGold);
    return picture;
}

// The arrow with a small gear at work beside it: a zone worked by dragging.
KImage ArrowAtWork(float hotX, float hotY)
{
    KImage picture = Arrow(hotX, hotY);
    Paint(picture, Union({Ellipse(44, 46, 9, 9), Box(42, 33, 47, 59), Box(31, 44, 57, 49)}), kGold);
    return picture;
}

// A walk with no direction of its own: the walk arrow turned up and to the left, its tip (the first
// point) at the hot spot.
KImage WalkOn(float hotX, float hotY)
{
    KImage picture = makeImage(kCursorSize, kCursorSize, 0);
    const Points turned = Turned(kWalkPoints, WalkTurn(7));
    Paint(picture, Moved(turned, hotX - turned.front().first, hotY - turned.front().second), kWhite);
    return picture;
}

struct CursorPicture {
    std::string id;
    std::string file;
    KImage picture;
};

constexpr int kWalkDirections[] = {1, 2, 3, 4, 6, 7, 8, 9};

void writeCursorPictures(SampleTree& tree)
{
    // The sprite's top-left corner lies at the pointer plus the offset minus half its 64 pixels: the
    // hot spot of the scene's custom arrow (offset 20, 23), of the kinds offset (28, 29), and of those
    // offset (0, 0), in the centre.
    constexpr float kArrowHotX = 12.0f;
    constexpr float kArrowHotY = 9.0f;
    constexpr float kCornerHotX = 4.0f;
    constexpr float kCornerHotY = 3.0f;
    std::vector<CursorPicture> pictures;
    pictures.push_back({"IMAGE_CURSOR_ARROW", "cursor_arrow", Arrow(kArrowHotX, kArrowHotY)});
    pictures.push_back({"IMAGE_CURSOR_ARROW_WORK", "cursor_arrow_work", ArrowAtWork(kArrowHotX, kArrowHotY)});
    pictures.push_back({"IMAGE_CURSOR_WORK", "cursor_work", PointingHand(kCornerHotX, kCornerHotY)});
    pictures.push_back({"IMAGE_CURSOR_TAKE", "cursor_take", OpenHand(kCornerHotX, kCornerHotY)});
    pictures.push_back({"IMAGE_CURSOR_ZOOM", "cursor_zoom", Magnifier(kCornerHotX + 12, kCornerHotY + 12)});
    pictures.push_back({"IMAGE_CURSOR_WALK", "cursor_walk", WalkOn(kCornerHotX, kCornerHotY)});
    pictures.push_back({"IMAGE_CURSOR_BACK", "cursor_back", WayBack()});
    pictures.push_back({"IMAGE_NOT_CUSTOM_notCustomTalk", "cursor_talk", SpeechBubble()});
    pictures.push_back({"IMAGE_NOT_CUSTOM_ZOOM", "cursor_zoom_centred", Magnifier(28, 28)});
    for (int direction : kWalkDirections) {
        const std::string number = std::to_string(direction);
        pictures.push_back({"IMAGE_NOT_CUSTOM_WALK_" + number, "cursor_walk_" + number, Walk(direction)});
    }

    std::string lines;
    for (const CursorPicture& entry : pictures) {
        const std::string path = "Res/images/Cursors/" + entry.file + ".png";
        writePng(entry.picture, tree.at(path));
        lines += "    <Image id=\"" + entry.id + "\" path=\"" + path + "\"/>\n";
    }

    // The scene's animations of the kinds, each on its picture; the walks and the talk are centred
    // like the pictures drawn over the system cursor, and share them.
    const std::vector<std::pair<std::string, std::string>> animations = {
        {"ANIM_CURSOR_ARROW", "IMAGE_CURSOR_ARROW"},
        {"ANIM_CURSOR_ARROW_WORK", "IMAGE_CURSOR_ARROW_WORK"},
        {"ANIM_CURSOR_WORK", "IMAGE_CURSOR_WORK"},
        {"ANIM_CURSOR_TAKE", "IMAGE_CURSOR_TAKE"},
        {"ANIM_CURSOR_ZOOM", "IMAGE_CURSOR_ZOOM"},
        {"ANIM_CURSOR_WALK", "IMAGE_CURSOR_WALK"},
        {"ANIM_CURSOR_BACK", "IMAGE_CURSOR_BACK"},
        {"ANIM_CURSOR_TALK", "IMAGE_NOT_CUSTOM_notCustomTalk"},
    };
    for (const auto& [animation, image] : animations)
        lines += "    <Animation id=\"" + animation + "\" imgname=\"" + image + "\" frames=\"0\"/>\n";
    for (int walk : kWalkDirections)
        lines += "    <Animation id=\"ANIM_CURSOR_WALK_" + std::to_string(walk) + "\" imgname=\"IMAGE_NOT_CUSTOM_WALK_" +
                 std::to_string(walk) + "\" frames=\"0\"/>\n";
    tree.addResources(SampleTree::kFirstManifest, "cursors", lines);
}

// After the start-up files, which name the cursors' group with the empty cursor.
const SampleTopicRegistration kCursors(1, "cursors", writeCursorPictures);

} // namespace
} // namespace sampledata
