/*
 * Holds small helpers shared by the scene classes: building a tool, starting a second dust effect
 * and placing the hint. Each one acts on the scene it is passed.
 */
#include "hiddenobject/scenes/HiddenSceneTools.h"

#include "objects/MagicParticleEffect.h"
#include "scene/DreamInteractiveObjExt.h"
#include "scene/MotionCatcher.h"

namespace Zuvo {
namespace {

constexpr char16_t kHiddenSceneToolsDust[] = u"StandartDust";
constexpr int kDustLayer = 7;
constexpr int kLoopForever = 1;
constexpr float kDustHeadStartSeconds = 10.0f;

} // namespace

DreamInteractiveObjExt* MakeTool(HidenSceneBase& scene, const std::string& source, const std::string& target,
                                 const std::string& companion)
{
    // The tool wraps the source and target objects as found in the scene. The companion is looked
    // up only for a non-empty id.
    auto* tool = new DreamInteractiveObjExt(scene.FindObject(source), &scene, scene.FindObject(target), &scene);
    if (!companion.empty())
        tool->SetCompanionObject(scene.FindObject(companion));
    return tool;
}

void StartSecondDust(HidenSceneBase& scene)
{
    // Nothing starts when the scene returns no effect; otherwise the effect starts with the
    // ten-second head start.
    if (MagicParticleEffect* dust = scene.AddParticleEffect(kHiddenSceneToolsDust, kDustLayer, kLoopForever, 0))
        dust->StartAtInterval1(kDustHeadStartSeconds);
}

void SetHintPoint(float point[2], const float to[2])
{
    point[0] = to[0];
    point[1] = to[1];
}

void EnableMouseOf(BaseGameObj* object, bool enable)
{
    if (object)
        object->EnableMouse(enable);
}

void RedirectHint(HidenSceneBase& scene, float point[2], const std::string& catcher, const BaseGameObj* tool)
{
    // The point and the flight are set separately: a catcher not found keeps the base point, and a
    // null tool skips the flight.
    if (const BaseGameObj* zone = scene.FindObject(catcher)) {
        point[0] = zone->x;
        point[1] = zone->y;
    }
    if (tool)
        scene.FlyHintTo(tool->x, tool->y);
}

} // namespace Zuvo
