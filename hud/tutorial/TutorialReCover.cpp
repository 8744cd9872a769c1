/*
 * Builds the cover as a 10240 by 7680 object centred on (512, 384) that is its own mouse listener,
 * so the clicks reaching it go no further.
 */
#include "hud/tutorial/TutorialReCover.h"

namespace Zuvo {
namespace {

constexpr float kCentreX = 512.0f;
constexpr float kCentreY = 384.0f;
constexpr float kWidth = 10240.0f;
constexpr float kHeight = 7680.0f;

} // namespace

Tutorial::TutorialReCover::TutorialReCover(ZuvoScene* scene, int guiLayer, int layer) : BaseGameObj(scene)
{
    AddToScene(guiLayer);
    Place(layer, kCentreX, kCentreY, kWidth, kHeight);
    SetMouseListener(this);
    SetHoverPriority(true);
}

} // namespace Zuvo
