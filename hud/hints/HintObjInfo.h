#pragma once
// A copy of an objective's position data, as the developer hint viewer keeps it in its lists.

#include "gfx/FPoint.h"

#include <map>
#include <string>

namespace Zuvo {

class HintObj;

struct HintObjInfo {
    int id = 0;
    std::u16string key;
    std::u16string scene;
    std::map<std::u16string, FPoint> scenePoints;
    float x = 0.0f;
    float y = 0.0f;

    static HintObjInfo From(const HintObj& objective);
};

} // namespace Zuvo
