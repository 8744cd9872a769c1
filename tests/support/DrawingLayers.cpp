/*
 * Builds a scene's drawing order from its layers and answers questions on it: which objects come
 * above or below one, the whole-pixel rectangle an object covers, and which shown objects lie over
 * a rectangle's centre. LeftOut marks objects removed for as long as it lives, which drops them
 * from every order built meanwhile, and clears the mark when it ends.
 */
#include "tests/support/DrawingLayers.h"

#include "app/TextTools.h"
#include "app/ZuvoAppBase.h"
#include "objects/BaseGameObj.h"
#include "objects/Sprite.h"
#include "objects/Text.h"
#include "scene/ZuvoScene.h"

#include <algorithm>
#include <cmath>

namespace testsupport {
namespace {

// More ids than this are summed up by their count.
constexpr size_t kMostNamed = 4;

// The object's id; one built in code without an id is named by its picture.
std::string ObjectName(const Zuvo::BaseGameObj& object)
{
    // An id comes first. A sprite without one is named by its image id, and anything else gets a
    // placeholder.
    if (!object.id.empty())
        return "\"" + Zuvo::NarrowString(object.id) + "\"";
    const auto* sprite = dynamic_cast<const Zuvo::Sprite*>(&object);
    if (sprite && !sprite->GetImageId().empty())
        return "a picture of \"" + Zuvo::NarrowString(sprite->GetImageId()) + "\"";
    return "(no id)";
}

} // namespace

std::vector<Zuvo::BaseGameObj*> DrawingOrder(const Zuvo::ZuvoScene& scene)
{
    std::vector<Zuvo::BaseGameObj*> order;
    // Layers go from the highest index down, so layer 0 comes last among them. The HUD gui layer
    // follows, then the other gui layers from 1 up, each keeping the scene's own order.
    for (int index = Zuvo::ZuvoScene::kLayerCount - 1; index >= 0; --index)
        order.insert(order.end(), scene.GetLayer(index).begin(), scene.GetLayer(index).end());
    const auto& hud = scene.GetGuiLayer(Zuvo::ZuvoScene::kHudLayer);
    order.insert(order.end(), hud.begin(), hud.end());
    for (int gui = 1; gui <= scene.GetGuiLayerCount(); ++gui)
        if (gui != Zuvo::ZuvoScene::kHudLayer)
            order.insert(order.end(), scene.GetGuiLayer(gui).begin(), scene.GetGuiLayer(gui).end());
    // Removing after collecting means objects hidden by LeftOut appear in nothing built from this
    // order.
    std::erase_if(order, [](const Zuvo::BaseGameObj* object) { return object->removed; });
    return order;
}

std::vector<Zuvo::BaseGameObj*> DrawnAbove(const Zuvo::BaseGameObj& object)
{
    std::vector<Zuvo::BaseGameObj*> order = DrawingOrder(*object.scene);
    // An object missing from the order, such as one marked removed, has nothing above or below it.
    const auto at = std::find(order.begin(), order.end(), &object);
    return at == order.end() ? std::vector<Zuvo::BaseGameObj*>{} : std::vector<Zuvo::BaseGameObj*>(std::next(at), order.end());
}

std::vector<Zuvo::BaseGameObj*> DrawnBelow(const Zuvo::BaseGameObj& object)
{
    std::vector<Zuvo::BaseGameObj*> order = DrawingOrder(*object.scene);
    const auto at = std::find(order.begin(), order.end(), &object);
    return at == order.end() ? std::vector<Zuvo::BaseGameObj*>{} : std::vector<Zuvo::BaseGameObj*>(order.begin(), at);
}

Zuvo::Rect ScreenRectOf(const Zuvo::BaseGameObj& object)
{
    const Zuvo::FRect& bounds = object.screenBounds;
    // The float bounds are widened outward to whole pixels and clipped to the window. Bounds at x
    // 10.5 with width 3 give left 10 and width 4 (columns 10..13). A box wholly off screen gets
    // width or height 0.
    const int left = std::max(0, static_cast<int>(std::floor(bounds.x)));
    const int top = std::max(0, static_cast<int>(std::floor(bounds.y)));
    const int right = std::min(Zuvo::gApp->GetWidth(), static_cast<int>(std::ceil(bounds.x + bounds.width)));
    const int bottom = std::min(Zuvo::gApp->GetHeight(), static_cast<int>(std::ceil(bounds.y + bounds.height)));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

Zuvo::Rect DrawingArea(const Zuvo::BaseGameObj& object)
{
    // A text is judged over the whole window rather than over its bounds.
    if (dynamic_cast<const Zuvo::Text*>(&object))
        return {0, 0, Zuvo::gApp->GetWidth(), Zuvo::gApp->GetHeight()};
    return ScreenRectOf(object);
}

std::string IdsOver(const std::vector<Zuvo::BaseGameObj*>& objects, const Zuvo::Rect& rect)
{
    // Only the centre is tested: for the rect (0, 0, 10, 10) that is the point (5, 5).
    const float x = static_cast<float>(rect.x) + static_cast<float>(rect.width) / 2.0f;
    const float y = static_cast<float>(rect.y) + static_cast<float>(rect.height) / 2.0f;
    std::vector<std::string> ids;
    // The list is walked from its end, so in drawing order the topmost object is named first.
    // Hidden and fully transparent objects are skipped.
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
        const Zuvo::FRect& b = (*object)->screenBounds;
        const bool shown = (*object)->visible && (*object)->color.alpha > 0;
        if (shown && x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height)
            ids.push_back(ObjectName(**object));
    }
    std::string text;
    for (size_t i = 0; i < std::min(ids.size(), kMostNamed); ++i)
        text += (i ? ", " : "") + ids[i];
    // With six hits, four are named and " and 2 more" follows.
    if (ids.size() > kMostNamed)
        text += " and " + std::to_string(ids.size() - kMostNamed) + " more";
    return text.empty() ? "objects whose rectangles miss its centre" : text;
}

LeftOut::LeftOut(std::vector<Zuvo::BaseGameObj*> objects) : objects_(std::move(objects))
{
    for (Zuvo::BaseGameObj* object : objects_)
        object->removed = true;
}

LeftOut::~LeftOut()
{
    // Every object gets removed set back to false, whatever it was before, so all of them must
    // still exist when the guard ends.
    for (Zuvo::BaseGameObj* object : objects_)
        object->removed = false;
}

} // namespace testsupport
