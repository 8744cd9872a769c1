#include "tests/support/PressTarget.h"

#include "app/TextTools.h"
#include "objects/BaseGameObj.h"
#include "scene/ZuvoScene.h"

#include <algorithm>
#include <vector>

namespace testsupport {
namespace {

std::string Named(const Zuvo::BaseGameObj& object)
{
    return object.id.empty() ? "an object without an id" : "\"" + Zuvo::NarrowString(object.id) + "\"";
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

} // namespace testsupport
