#include "tests/support/HintCheck.h"

#include "app/TextTools.h"
#include "hud/hints/HintArrow.h"
#include "hud/hints/HintObjectiveTable.h"
#include "hud/hints/HintParticleEffect.h"
#include "objects/BaseGameObj.h"
#include "scene/ZuvoScene.h"
#include "tests/support/PressTarget.h"

#include <cmath>

namespace testsupport {
namespace {

// Scene units within which a point counts as the centre fallback.
constexpr float kSamePoint = 0.5f;

std::string Point(float x, float y)
{
    return "(" + std::to_string(std::lround(x)) + ", " + std::to_string(std::lround(y)) + ")";
}

bool IsCentreFallback(const Zuvo::BaseGameObj& marker)
{
    const Zuvo::FPoint fallback = Zuvo::HintObjectiveTable::kPlaceholderPoint;
    return std::abs(marker.x - fallback.x) < kSamePoint && std::abs(marker.y - fallback.y) < kSamePoint;
}

// Where the marker stands on the screen, and whether a press there reaches the object first; empty
// when it does.
std::string MissedBy(const char* what, const Zuvo::ZuvoScene& scene, const Zuvo::BaseGameObj& marker,
                     const Zuvo::BaseGameObj& object)
{
    if (IsCentreFallback(marker))
        return "the " + std::string(what) + " lies at the screen centre " + Point(marker.x, marker.y) +
               ", where a hint without a point of its own falls back to, not on \"" + Zuvo::NarrowString(object.id) +
               "\"";
    const Zuvo::FPoint at = marker.scene->SceneToScreen(marker.x, marker.y, marker.IsGui());
    const std::string missed =
        PressMisses(scene, static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)), object);
    if (missed.empty())
        return {};
    return "the " + std::string(what) + " lies at " + Point(at.x, at.y) + " on the screen: " + missed;
}

} // namespace

std::string HintMisses(const Zuvo::ZuvoScene& scene, const Zuvo::BaseGameObj& object)
{
    const auto& hud = scene.GetGuiLayer(Zuvo::ZuvoScene::kHudLayer);
    for (const Zuvo::BaseGameObj* marker : hud)
        if (const auto* arrow = dynamic_cast<const Zuvo::HintArrow*>(marker); arrow && !arrow->removed && arrow->visible)
            return MissedBy("walking arrow", scene, *arrow, object);
    // A ring is put in place when its flight lands, and stays a while after it; the button's own
    // flight takes the same ring along to its next target.
    const Zuvo::BaseGameObj* ring = nullptr;
    for (const Zuvo::BaseGameObj* marker : hud) {
        if (marker->removed)
            continue;
        if (const auto* flight = dynamic_cast<const Zuvo::HintParticleEffect*>(marker); flight && !flight->IsIdle())
            return "the hint's flight is still on its way to " + Point(flight->GetTarget().x, flight->GetTarget().y);
        if (marker->id == u"HINT_CIRCLE" && (marker->x != 0.0f || marker->y != 0.0f))
            ring = marker;
    }
    if (!ring)
        return "no hint on the screen: no walking arrow, and no flight has left its ring";
    return MissedBy("hint's ring", scene, *ring, object);
}

} // namespace testsupport
