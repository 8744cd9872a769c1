/*
 * Tells which hint markers one press of the hint button produced, and whether they lead to a given
 * object. The HintPress constructor takes a snapshot of the heads-up layer just before the press:
 * its objects, the idle flights, the button's readiness, the arrow count and the player's place.
 * Pressed, called once the press has reached the game, records an arrow made, a flight launched
 * and a remark. FindAll counts only markers that are new since the snapshot or belong to the
 * launched flight, and only while the player stays in the same scene and place. Misses checks each
 * marker's screen point with PressMisses.
 */
#include "tests/support/HintCheck.h"

#include "app/TextTools.h"
#include "hud/HoMsg.h"
#include "hud/hints/HintArrow.h"
#include "hud/hints/HintObjectiveTable.h"
#include "hud/hints/HintPanelBtn.h"
#include "hud/hints/HintParticleEffect.h"
#include "objects/BaseGameObj.h"
#include "objects/TextML.h"
#include "scene/KeySceneBase.h"
#include "scene/ZuvoScene.h"
#include "tests/support/PressTarget.h"

#include <algorithm>
#include <cmath>

namespace testsupport {
namespace {

// Scene units within which a point counts as the centre fallback.
constexpr float kSamePoint = 0.5f;

// Rounds to the nearest unit, so (159.6, 120.4) gives "(160, 120)".
std::string Point(float x, float y)
{
    return "(" + std::to_string(std::lround(x)) + ", " + std::to_string(std::lround(y)) + ")";
}

// True when the marker lies within half a unit of kPlaceholderPoint on both axes.
bool IsCentreFallback(const Zuvo::BaseGameObj& marker)
{
    const Zuvo::FPoint fallback = Zuvo::HintObjectiveTable::kPlaceholderPoint;
    return std::abs(marker.x - fallback.x) < kSamePoint && std::abs(marker.y - fallback.y) < kSamePoint;
}

const std::list<Zuvo::BaseGameObj*>& Hud(const Zuvo::ZuvoScene& scene)
{
    return scene.GetGuiLayer(Zuvo::ZuvoScene::kHudLayer);
}

// The object, when it is still one of the heads-up layer's: objects of an earlier press may be gone.
bool OnHud(const Zuvo::ZuvoScene& scene, const Zuvo::BaseGameObj* object)
{
    // The object is dereferenced only after it is found in the layer, so an object of an earlier
    // press that has gone is never read; null gives false.
    const auto& hud = Hud(scene);
    return object && std::find(hud.begin(), hud.end(), object) != hud.end() && !object->removed;
}

// Where the marker stands on the screen, and whether a press there reaches the object first; empty
// when it does.
std::string MissedBy(const Zuvo::ZuvoScene& scene, const HintPress::Shown& shown, const Zuvo::BaseGameObj& object)
{
    // Callers pass only entries that have a marker.
    const Zuvo::BaseGameObj& marker = *shown.marker;
    const std::string what = shown.arrow ? "walking arrow" : "hint's ring";
    if (IsCentreFallback(marker))
        return "the " + what + " lies at the screen centre " + Point(marker.x, marker.y) +
               ", where a hint without a point of its own falls back to, not on \"" + Zuvo::NarrowString(object.id) +
               "\"";
    // The marker's screen point is rounded to whole pixels for PressMisses.
    const Zuvo::FPoint at = marker.scene->SceneToScreen(marker.x, marker.y, marker.IsGui());
    const std::string missed =
        PressMisses(scene, static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)), object);
    if (missed.empty())
        return {};
    return "the " + what + " lies at " + Point(at.x, at.y) + " on the screen: " + missed;
}

} // namespace

// Screens that are not game scenes get a fixed text; a close-up is added only for a KeySceneBase
// that has one open.
std::string PlayerPlace(const Zuvo::ZuvoScene& scene)
{
    const auto* game = dynamic_cast<const Zuvo::HoGameScene*>(&scene);
    if (!game)
        return "a screen without a game scene";
    const auto* location = dynamic_cast<const Zuvo::KeySceneBase*>(&scene);
    const std::string closeUp = location ? location->GetOpenCloseUpId() : "";
    return game->GetSceneName() + (closeUp.empty() ? "" : ", close-up " + closeUp);
}

HintPress::HintPress(const Zuvo::ZuvoScene& scene)
    : scene_(&scene), place_(PlayerPlace(scene)), arrowsBefore_(Zuvo::HintArrow::GetCount())
{
    for (const Zuvo::BaseGameObj* object : Hud(scene)) {
        before_.insert(object);
        if (const auto* flight = dynamic_cast<const Zuvo::HintParticleEffect*>(object); flight && flight->IsIdle())
            idleBefore_.insert(flight);
        // If the layer holds several unremoved buttons, the state of the last one decides ready_.
        if (const auto* button = dynamic_cast<const Zuvo::HintPanelBtn*>(object); button && !button->removed)
            ready_ = button->GetState() == Zuvo::HintPanelBtn::kReady;
    }
}

void HintPress::Pressed()
{
    // An arrow is built during the press and joins the heads-up layer a step later.
    madeArrow_ = Zuvo::HintArrow::GetCount() > arrowsBefore_;
    // When more than one formerly idle flight has started, the last one found in the set's pointer
    // order is kept.
    for (const Zuvo::HintParticleEffect* flight : idleBefore_)
        if (OnHud(*scene_, flight) && !flight->IsIdle())
            launched_ = flight;
    const Zuvo::HoMsg* strip = Zuvo::HoMsg::GetInstance();
    if (const Zuvo::TextML* text = strip ? strip->GetText() : nullptr; text && text->visible && !text->GetText().empty())
        remark_ = Zuvo::NarrowString(text->textKey);
}

// launched_ was already in the layer before the press, so the IsNew loop never adds it a second
// time.
std::vector<const Zuvo::HintParticleEffect*> HintPress::Flights(const Zuvo::ZuvoScene& scene) const
{
    std::vector<const Zuvo::HintParticleEffect*> flights;
    if (OnHud(scene, launched_))
        flights.push_back(launched_);
    for (const Zuvo::BaseGameObj* object : Hud(scene))
        if (const auto* flight = dynamic_cast<const Zuvo::HintParticleEffect*>(object);
            flight && IsNew(flight) && !flight->removed)
            flights.push_back(flight);
    return flights;
}

std::vector<HintPress::Shown> HintPress::FindAll(const Zuvo::ZuvoScene& scene) const
{
    // A different scene object or a changed place yields one entry that holds the reason and no
    // marker.
    if (&scene != scene_ || PlayerPlace(scene) != place_)
        return {{nullptr, false, "the hint was shown in " + place_ + ", and the player is in " + PlayerPlace(scene) + " now"}};
    std::vector<Shown> shown;
    // Arrows count only when the arrow count rose during the press and the arrow was not in the
    // layer before.
    for (const Zuvo::BaseGameObj* marker : Hud(scene))
        if (const auto* arrow = dynamic_cast<const Zuvo::HintArrow*>(marker);
            arrow && madeArrow_ && IsNew(arrow) && !arrow->removed && arrow->visible)
            shown.push_back({arrow, true, {}});
    // The button's own flight takes its ring along to each target; a flight sent to a spot of the
    // scene's own (a hidden-object scene's, beside the button's) goes on arrival and leaves a ring of
    // its own a while.
    const std::vector<const Zuvo::HintParticleEffect*> flights = Flights(scene);
    for (const Zuvo::HintParticleEffect* flight : flights) {
        // A flight still moving yields an entry with flying set and no marker, which callers of
        // Find can wait on; an idle flight yields its ring while that ring is still on the layer.
        if (!flight->IsIdle())
            shown.push_back({nullptr, false,
                             "the hint's flight is still on its way to " +
                                 Point(flight->GetTarget().x, flight->GetTarget().y),
                             true});
        else if (OnHud(scene, flight->GetCircleEffect()))
            shown.push_back({flight->GetCircleEffect(), false, {}});
    }
    for (const Zuvo::BaseGameObj* marker : Hud(scene)) {
        // Rings already listed through a flight are skipped, so no ring appears twice.
        const bool ofAFlight = std::any_of(flights.begin(), flights.end(), [&](const Zuvo::HintParticleEffect* flight) {
            return marker == flight->GetCircleEffect();
        });
        if (marker->id == u"HINT_CIRCLE" && IsNew(marker) && !ofAFlight && !marker->removed)
            shown.push_back({marker, false, {}});
    }
    if (!shown.empty())
        return shown;
    // When nothing shows, the reason is chosen in this order: the launched flight and its ring are
    // gone, the meter was not full, or the press showed nothing at all.
    if (launched_)
        return {{nullptr, false, "the flight of the press and its ring are gone"}};
    if (!ready_)
        return {{nullptr, false, "the press showed no hint: the button's meter was not full"}};
    return {{nullptr, false,
             "the press showed no hint: no walking arrow and no flight" +
                 (remark_.empty() ? std::string() : ", the remark " + remark_)}};
}

HintPress::Shown HintPress::Find(const Zuvo::ZuvoScene& scene) const
{
    // FindAll never returns an empty list, so front is always defined.
    return FindAll(scene).front();
}

// Returns empty as soon as one entry leads to the object; otherwise every reason is joined with ";
// ". With two rings where only the second hits, the result is empty.
std::string HintPress::Misses(const Zuvo::ZuvoScene& scene, const Zuvo::BaseGameObj& object) const
{
    std::string misses;
    for (const Shown& shown : FindAll(scene)) {
        const std::string missed = shown.marker ? MissedBy(scene, shown, object) : shown.missing;
        if (missed.empty())
            return {};
        misses += (misses.empty() ? "" : "; ") + missed;
    }
    return misses;
}

} // namespace testsupport
