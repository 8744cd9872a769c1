#include "scene/MotionCatcherTeleport.h"

#include "app/TextTools.h"
#include "scene/AmbientSound.h"
#include "scene/SceneManager.h"

namespace Zuvo {
namespace {

constexpr float kLeaveSeconds = 0.35f;

} // namespace

MotionCatcherTeleport::MotionCatcherTeleport(ZuvoScene* scene, const std::u16string& glintContext, int direction,
                                             const std::string& target, bool particleSparkle, float arrowAngle,
                                             MotionCatcherEventListener* listener, const std::string& id, int type,
                                             bool sparkle)
    : MotionCatcher(scene, glintContext, listener, id, type, arrowAngle, sparkle), targetScene(WidenString(target)),
      direction(direction)
{
    walkDirection = direction;
    this->particleSparkle = particleSparkle;
    cursorKind = particleSparkle ? kCursorZoom : kCursorWalk;
}

void MotionCatcherTeleport::OnClickAction(bool success)
{
    StopAmbient();
    if (success)
        GoToScene(NarrowString(targetScene), kLeaveSeconds);
}

} // namespace Zuvo
