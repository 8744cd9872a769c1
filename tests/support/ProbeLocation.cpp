/*
 * After the scene loads, every AnimSprite of the description gets the one Probe as its mouse
 * listener. The probe records clicks, double clicks and drops as scene profile values keyed by
 * object id, and catcher actions are counted the same way. Several stacked pictures can receive
 * the same event, so each handler acts only when the object is the topmost visible probed picture
 * at the point. A left press arms a grab, a drag moves the grabbed picture, and the release
 * records the drop target.
 */
#include "tests/support/ProbeLocation.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "objects/AnimSprite.h"

namespace testsupport {
namespace {

constexpr int kRightButton = 1;

// One more under the scene key.
void CountUnder(const std::string& key)
{
    const std::u16string wideKey = Zuvo::WidenString(key);
    // A missing key reads as 0, so the first count stores 1.
    Zuvo::SetSceneInt(wideKey, Zuvo::GetSceneInt(wideKey, 0) + 1);
}

} // namespace

void ProbeLocation::OnSceneLoaded()
{
    // The base load runs first so that the described objects exist before listeners are attached.
    SCENE_DEFAULT::OnSceneLoaded();
    for (Zuvo::BaseGameObj* object : GetDescribedObjects())
        if (dynamic_cast<Zuvo::AnimSprite*>(object))
            object->SetMouseListener(&probe_);
}

void ProbeLocation::OnCatcherAction(const std::string& id, bool)
{
    CountUnder("ACTIONS_" + id);
}

Zuvo::BaseGameObj* ProbeLocation::Probe::TopmostAt(float x, float y, const Zuvo::BaseGameObj* except) const
{
    Zuvo::BaseGameObj* topmost = nullptr;
    for (Zuvo::BaseGameObj* object : scene_.GetDescribedObjects()) {
        // The except argument leaves out the grabbed picture, so a drop finds the picture beneath
        // it.
        if (object == except || object->mouseListener != this || !object->visible || !object->ContainsPoint(x, y))
            continue;
        if (!topmost || scene_.IsAbove(object, topmost))
            topmost = object;
    }
    return topmost;
}

void ProbeLocation::Probe::Count(const std::string& what, const Zuvo::BaseGameObj* object)
{
    CountUnder(what + "_" + scene_.GetObjectId(object));
}

void ProbeLocation::Probe::OnMouseDown(Zuvo::BaseGameObj* object, float x, float y, int button, int clickCount)
{
    // Every double click begins with a single press.
    if (clickCount == 1)
        doubleClickHandled_ = false;
    // Only the first press of a right click is counted. Later presses of a right multi-click are
    // dropped without reaching the base listener.
    if (button == kRightButton && clickCount == 1) {
        if (object == TopmostAt(x, y, nullptr))
            Count("RIGHT_CLICKS", object);
        return;
    }
    LeftClickListener::OnMouseDown(object, x, y, button, clickCount);
}

void ProbeLocation::Probe::OnLeftButtonDown(Zuvo::BaseGameObj* object, float x, float y)
{
    if (object != TopmostAt(x, y, nullptr))
        return;
    Count("CLICKS", object);
    grabbed_ = object;
    dragged_ = false;
    // The grab offset keeps the picture's corner relative to the pointer. For example, an object
    // at (100,50) pressed at (120,60) stores (-20,-10), and a drag to (200,90) then places it at
    // (180,80).
    grabX_ = object->x - x;
    grabY_ = object->y - y;
}

void ProbeLocation::Probe::OnMouseDrag(Zuvo::BaseGameObj*, float x, float y)
{
    if (!grabbed_)
        return;
    dragged_ = true;
    grabbed_->SetPos(x + grabX_, y + grabY_);
}

void ProbeLocation::Probe::OnLeftButtonUp(Zuvo::BaseGameObj*, float x, float y)
{
    if (!grabbed_)
        return;
    // A press released without any drag records no drop, but it still ends the grab.
    if (dragged_) {
        if (const Zuvo::BaseGameObj* target = TopmostAt(x, y, grabbed_))
            Zuvo::SetSceneBool(Zuvo::WidenString("DROPPED_" + scene_.GetObjectId(grabbed_) + "_ON_" +
                                                 scene_.GetObjectId(target)),
                               true);
    }
    grabbed_ = nullptr;
}

void ProbeLocation::Probe::OnDoubleClick(Zuvo::BaseGameObj* object, float x, float y, int)
{
    // The pictures beneath get the same event after this one is hidden.
    if (doubleClickHandled_ || object != TopmostAt(x, y, nullptr))
        return;
    doubleClickHandled_ = true;
    Count("DOUBLE_CLICKS", object);
    object->SetVisible(false);
}

} // namespace testsupport
