#include "tests/support/OnScreenCheck.h"

#include "app/ZuvoAppBase.h"
#include "objects/BaseGameObj.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/ZuvoScene.h"
#include "tests/support/DrawingLayers.h"
#include "tests/support/GameHarness.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace testsupport {
namespace {

// Half the side of the square around a zone's click point whose pixels are compared.
constexpr int kPointReach = 2;

std::string DescribeRect(const Zuvo::Rect& rect)
{
    return "(" + std::to_string(rect.x) + ", " + std::to_string(rect.y) + ", " + std::to_string(rect.width) + " x " +
           std::to_string(rect.height) + ")";
}

Zuvo::Rect AroundPoint(int x, int y)
{
    const int left = std::max(0, x - kPointReach);
    const int top = std::max(0, y - kPointReach);
    const int right = std::min(Zuvo::gApp->GetWidth(), x + kPointReach + 1);
    const int bottom = std::min(Zuvo::gApp->GetHeight(), y + kPointReach + 1);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// What is drawn above a zone and stands in front of it rather than for it: the objects of other
// layer groups (the GUI layers over the drawing layers, a higher GUI layer over a lower one), and
// everything from the veil of a close-up opened above the zone on. The pictures of the zone's own
// group drawn over it (the character or the smell it stands for, an item's own picture) are what
// the player clicks there.
std::vector<Zuvo::BaseGameObj*> CoveringAZone(const Zuvo::BaseGameObj& zone)
{
    std::vector<Zuvo::BaseGameObj*> covering;
    bool closeUpAbove = false;
    for (Zuvo::BaseGameObj* object : DrawnAbove(zone)) {
        closeUpAbove = closeUpAbove || dynamic_cast<const Zuvo::CloseUpLoaderBase*>(object) != nullptr;
        if (closeUpAbove || object->guiLayer != zone.guiLayer)
            covering.push_back(object);
    }
    return covering;
}

// The largest difference of a colour channel between the two pictures.
int LargestChange(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    int largest = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        for (int shift = 0; shift < 24; shift += 8)
            largest = std::max(largest, std::abs(static_cast<int>((a[i] >> shift) & 0xFF) -
                                                 static_cast<int>((b[i] >> shift) & 0xFF)));
    return largest;
}

} // namespace

OnScreenCheck::Verdict OnScreenCheck::Judge(Zuvo::BaseGameObj& object)
{
    using Kind = Verdict::Kind;
    const Zuvo::Rect rect = ScreenRectOf(object);
    if (rect.width == 0 || rect.height == 0)
        return {Kind::NotSeen, "its rectangle lies off the screen"};
    const std::vector<uint32_t> drawn = harness_.DrawnPixels(rect);
    if (drawn.empty())
        return {Kind::NotSeen, "the screen's pixels cannot be read"};
    std::vector<uint32_t> without;
    {
        LeftOut hidden({&object});
        without = harness_.DrawnPixels(rect);
    }
    if (drawn != without)
        return {Kind::Seen, {}};
    const std::vector<Zuvo::BaseGameObj*> above = DrawnAbove(object);
    std::vector<uint32_t> uncovered;
    std::vector<uint32_t> uncoveredWithout;
    {
        LeftOut hidden(above);
        uncovered = harness_.DrawnPixels(rect);
        LeftOut alsoHidden({&object});
        uncoveredWithout = harness_.DrawnPixels(rect);
    }
    if (uncovered != uncoveredWithout)
        return {Kind::NotSeen, "it draws a picture in its rectangle " + DescribeRect(rect) +
                                   ", but what is drawn above it covers all of it: " + IdsOver(above, rect)};
    return {Kind::DrawsNothing, "it draws nothing in its rectangle " + DescribeRect(rect) +
                                    " (a zone, or a hidden or transparent picture)"};
}

std::string OnScreenCheck::Seen(Zuvo::BaseGameObj& object)
{
    return Judge(object).why;
}

std::string OnScreenCheck::Clickable(Zuvo::BaseGameObj& object, int x, int y)
{
    const Verdict verdict = Judge(object);
    // A zone draws nothing of its own: the point clicked must not show a picture above it instead.
    if (verdict.kind != Verdict::Kind::DrawsNothing)
        return verdict.why;
    return ZoneClickable(object, x, y);
}

std::string OnScreenCheck::ClickableAt(Zuvo::BaseGameObj& object, int x, int y)
{
    const Verdict verdict = Judge(object);
    if (verdict.kind == Verdict::Kind::DrawsNothing)
        return ZoneClickable(object, x, y);
    if (verdict.kind == Verdict::Kind::NotSeen)
        return verdict.why;
    return SeenAroundPoint(object, x, y);
}

std::string OnScreenCheck::SeenAt(Zuvo::BaseGameObj& object, int x, int y)
{
    const Verdict verdict = Judge(object);
    if (verdict.kind != Verdict::Kind::Seen)
        return verdict.why;
    return SeenAroundPoint(object, x, y);
}

std::string OnScreenCheck::SeenAroundPoint(Zuvo::BaseGameObj& object, int x, int y)
{
    const Zuvo::Rect point = AroundPoint(x, y);
    const std::vector<uint32_t> drawn = harness_.DrawnPixels(point);
    {
        LeftOut hidden({&object});
        if (harness_.DrawnPixels(point) != drawn)
            return {};
    }
    return "it is seen in its rectangle, but not at the point (" + std::to_string(x) + ", " + std::to_string(y) +
           "): leaving it out changes nothing there; drawn above it there: " + IdsOver(DrawnAbove(object), point);
}

std::string OnScreenCheck::ZoneClickable(Zuvo::BaseGameObj& object, int x, int y)
{
    const Zuvo::Rect point = AroundPoint(x, y);
    const std::vector<uint32_t> drawn = harness_.DrawnPixels(point);
    const std::vector<Zuvo::BaseGameObj*> covering = CoveringAZone(object);
    {
        LeftOut hidden(covering);
        if (harness_.DrawnPixels(point) == drawn)
            return {};
    }
    // Something in front of the zone is drawn at the point: it covers the zone when the point looks
    // the same without anything of the scene under it, and is a veil the player sees through when
    // what lies under it shows.
    std::vector<Zuvo::BaseGameObj*> under = DrawingOrder(*object.scene);
    std::erase_if(under, [&](const Zuvo::BaseGameObj* other) {
        return std::find(covering.begin(), covering.end(), other) != covering.end();
    });
    std::vector<uint32_t> alone;
    {
        LeftOut hidden(under);
        alone = harness_.DrawnPixels(point);
    }
    if (LargestChange(drawn, alone) > kSeeThroughChange)
        return {};
    return "it draws nothing (a zone), and at the point (" + std::to_string(x) + ", " + std::to_string(y) +
           ") a picture in front of it is what the player sees, whatever lies under it: " + IdsOver(covering, point);
}

} // namespace testsupport
