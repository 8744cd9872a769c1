#include "tests/support/PressTarget.h"

#include "app/TextTools.h"
#include "objects/BaseGameObj.h"
#include "objects/ObjMouseListener.h"
#include "scene/ZuvoScene.h"

#include <algorithm>
#include <vector>

namespace testsupport {
namespace {

std::string Named(const Zuvo::BaseGameObj& object)
{
    return object.id.empty() ? "an object without an id" : "\"" + Zuvo::NarrowString(object.id) + "\"";
}

// The press that the taker gets is the object's: it is the object, its presses go to the object, or
// it hangs on the object.
bool GoesTo(const Zuvo::BaseGameObj& taker, const Zuvo::BaseGameObj& object)
{
    if (&taker == &object || taker.parent == &object)
        return true;
    const auto* listener = dynamic_cast<const Zuvo::ObjMouseListener*>(&object);
    return listener && taker.mouseListener == listener;
}

} // namespace

std::string PressMisses(const Zuvo::ZuvoScene& scene, int x, int y, const Zuvo::BaseGameObj& object)
{
    const std::vector<Zuvo::BaseGameObj*> taking = scene.ObjectsTakingPressAt(x, y);
    if (!taking.empty() && taking.front() == &object)
        return {};
    const std::string wanted = Named(object);
    if (taking.empty())
        return "a press there reaches nothing, not " + wanted;
    const bool beneath = std::find(taking.begin(), taking.end(), &object) != taking.end();
    return "a press there reaches " + Named(*taking.front()) + " first" +
           (beneath ? ", which lies above " + wanted : ", not " + wanted);
}

std::string WindowTakesPress(const Zuvo::ZuvoScene& scene, int x, int y, const Zuvo::BaseGameObj& object)
{
    const int windowLayer = scene.GetGuiLayerCount();
    // A press that nothing takes is lost whatever it aims at; one on a part of the window is the
    // window's own.
    if (windowLayer == 0 || object.guiLayer == windowLayer)
        return {};
    const std::vector<Zuvo::BaseGameObj*> taking = scene.ObjectsTakingPressAt(x, y);
    if (taking.empty() || GoesTo(*taking.front(), object))
        return {};
    const Zuvo::BaseGameObj& taker = *taking.front();
    // A window's zone that takes the presses over the screen has no id; the window it serves has.
    const auto* served = dynamic_cast<const Zuvo::BaseGameObj*>(taker.mouseListener);
    const Zuvo::BaseGameObj* owner = taker.parent ? taker.parent : served;
    const bool zone = taker.id.empty() && owner && owner != &taker;
    return "a window holds the input (GUI layer " + std::to_string(windowLayer) + "): a press there reaches " +
           (zone ? "the zone of " + Named(*owner) : Named(taker)) + ", not " + Named(object);
}

} // namespace testsupport
