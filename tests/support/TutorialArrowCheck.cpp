/*
 * Walks the scene's objects in drawing order and, for each tutorial arrow with some alpha, asks
 * whether the object is seen at the arrow's target point. The first arrow that finds it ends the
 * search with an empty answer.
 */
#include "tests/support/TutorialArrowCheck.h"

#include "hud/tutorial/TutorialArrow.h"
#include "scene/ZuvoScene.h"
#include "tests/support/DrawingLayers.h"
#include "tests/support/GameHarness.h"
#include "tests/support/OnScreenCheck.h"

#include <cmath>

namespace testsupport {

std::string TutorialArrowMisses(GameHarness& harness, Zuvo::BaseGameObj& object)
{
    std::string misses;
    for (Zuvo::BaseGameObj* shown : DrawingOrder(*object.scene)) {
        const auto* arrow = dynamic_cast<const Zuvo::Tutorial::TutorialArrow*>(shown);
        // An arrow faded to alpha 0 counts as not shown and is skipped.
        if (!arrow || arrow->color.alpha == 0)
            continue;
        const Zuvo::FPoint at = arrow->scene->SceneToScreen(arrow->toX, arrow->toY, arrow->IsGui());
        const int x = static_cast<int>(std::lround(at.x));
        const int y = static_cast<int>(std::lround(at.y));
        const std::string missed = OnScreenCheck(harness).SeenAt(object, x, y);
        // One arrow at the object is enough; what earlier arrows missed is dropped.
        if (missed.empty())
            return {};
        misses += (misses.empty() ? "" : "; ") + std::string("an arrow points at (") + std::to_string(x) + ", " +
                  std::to_string(y) + ") on the screen: " + missed;
    }
    // Empty misses here means no arrow with any alpha was met at all.
    return misses.empty() ? "no arrow of the tutorial is shown" : misses;
}

} // namespace testsupport
