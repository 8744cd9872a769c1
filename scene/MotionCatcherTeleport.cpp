/*
 * Changes the scene when this click zone is pressed. The constructor sets the walk direction and
 * picks the cursor kind from the particle-sparkle flag. OnClickAction ignores presses while an
 * item is held and stops the ambient sound. On success it tells the teleport listener, then either
 * leaves for the main menu in the replay slot or asks for the target scene after a short delay.
 */
#include "scene/MotionCatcherTeleport.h"

#include "app/TextTools.h"
#include "menus/dialogs/GamePauseMenu.h"
#include "resources/Profile.h"
#include "scene/AmbientSound.h"
#include "scene/KeySceneBase.h"
#include "scene/MotionCatcherTeleportListener.h"
#include "scene/SceneManager.h"

namespace Zuvo {
namespace {

// Seconds GoToScene waits before the change.
constexpr float kChangeDelaySeconds = 0.35f;

} // namespace

MotionCatcherTeleport::MotionCatcherTeleport(ZuvoScene* scene, std::u16string glintContext, int direction,
                                             const std::string& target, bool particleSparkle, float arrowAngle,
                                             MotionCatcherEventListener* listener, std::string id, int type,
                                             bool sparkle)
    : MotionCatcher(scene, std::move(glintContext), listener, std::move(id), type, arrowAngle, sparkle),
      targetScene_(WidenString(target)),
      direction_(direction)
{
    SetWalkDirection(direction);
    SetParticleSparkle(particleSparkle);
    // A particle sparkle means the zoom cursor; otherwise the walk cursor.
    SetCursorKind(particleSparkle ? kCursorZoom : kCursorWalk);
}

void MotionCatcherTeleport::OnClickAction(bool success)
{
    // No walking with an item in the hand.
    if (auto* location = dynamic_cast<KeySceneBase*>(scene); location && !location->IsHandEmpty())
        return;
    // Comes before the success check, so a failed action also stops the ambient sound.
    StopAmbient();
    if (!success)
        return;
    // The listener hears of the teleport even when the replay slot then sends the player to the
    // main menu instead.
    if (teleportListener_)
        teleportListener_->OnTeleport(this);
    if (Profile::GetInstance()->GetCurrentSlot() == HoGameScene::kReplaySlot) {
        ExitGameToMainMenu(scene);
        return;
    }
    GoToScene(NarrowString(targetScene_), kChangeDelaySeconds);
}

} // namespace Zuvo
