/*
 * Copies the id, key, scene, table point and close-up points (close-up ids widened to UTF-16
 * keys); items, prerequisites and done state are not copied.
 */
#include "hud/hints/HintObjInfo.h"

#include "app/TextTools.h"
#include "hud/hints/HintObj.h"

namespace Zuvo {

HintObjInfo HintObjInfo::From(const HintObj& objective)
{
    HintObjInfo info;
    info.id = objective.GetId();
    info.key = objective.GetKey();
    info.scene = objective.GetScene();
    for (const auto& [closeUp, point] : objective.GetScenePoints())
        info.scenePoints[WidenString(closeUp)] = point;
    info.x = objective.GetPoint().x;
    info.y = objective.GetPoint().y;
    return info;
}

} // namespace Zuvo
