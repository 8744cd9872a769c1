// `follow hint`: the hint button pressed as a player presses it, once its meter is full, and what the
// hint shows done: the way its walking arrow (or its ring at a way out) shows taken, or the ringed
// object clicked, through the close-ups it opens, with the objective's item from the strip or with the
// smell catcher; the game must take each of them.

#include "app/TextTools.h"
#include "hud/HoMsg.h"
#include "hud/hints/HintArrow.h"
#include "hud/hints/HintObj.h"
#include "hud/hints/HintPanelBtn.h"
#include "hud/hints/HintSystem.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/smell/SmellCatcher.h"
#include "objects/TextML.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/DreamInteractiveObj.h"
#include "scene/KeySceneBase.h"
#include "scene/MotionCatcherCloseUpper.h"
#include "tests/support/GameHarness.h"
#include "tests/support/HintCheck.h"
#include "tests/support/StoryMark.h"
#include "tests/support/WalkthroughRunner.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <utility>

namespace testsupport {
namespace {

// The slowest mode refills the meter in 120 s, after the spent charge has drained.
constexpr double kMostMeterSeconds = 130.0;
constexpr double kMeterStepSeconds = 0.5;
// A flight crosses the screen from the button's corner at 500 units a second.
constexpr double kMostFlightSeconds = 4.0;
constexpr double kStepSeconds = 0.1;
// The ring plays for 0.3 s and its sparkles live 0.8 s.
constexpr double kRingSeconds = 1.2;
// A way's scene change with its delay, then the new scene's fade-in.
constexpr double kMostWaySeconds = 5.0;
constexpr double kFadeInSeconds = 1.0;
// What a click starts shows within this (a close-up opening, an item flying into the strip, a talk).
constexpr double kMostTakeSeconds = 3.0;
// A new item's window goes by itself after 3 s; a caught smell flies into the catcher for up to 6 s.
constexpr double kMostWindowSeconds = 3.5;
constexpr double kMostSmellFlightSeconds = 7.0;
constexpr double kSmellWindowSeconds = 0.6;
// A close-up grows in over this before its objects take clicks.
constexpr double kCloseUpOpenSeconds = 1.0;
// What the hint says in a close-up with nothing left to do.
constexpr char kCloseUpDone[] = "TT_HINT_CLOSE_UP_NONE";
// What the hint says when a recipe waits to be mixed: the casket's device lights up.
constexpr char kRecipeWaits[] = "SMELL_HINT";
// Hints followed on the way to an objective a script names.
constexpr int kMostHintsToObjective = 80;
// Scenes a hint's ways may lead through to the objective's scene.
constexpr int kMostWays = 8;
// Close-ups opened one from another on the way to an objective.
constexpr int kMostCloseUps = 3;
// Where the pointer goes when it leaves the open strip: this far above the strip's top edge, in
// scene units; the strip then waits a moment and slides shut.
constexpr float kAboveStripUnits = 40.0f;
constexpr double kMostStripShutSeconds = 2.0;

std::string Named(const Zuvo::BaseGameObj& object)
{
    return object.id.empty() ? "an object without an id" : "\"" + Zuvo::NarrowString(object.id) + "\"";
}

std::string Named(const Zuvo::HintObj* objective)
{
    return objective ? "objective " + std::to_string(objective->GetId()) + " \"" +
                           Zuvo::NarrowString(objective->GetKey()) + "\""
                     : std::string("the scene's own hint");
}

std::string ScreenPoint(int x, int y)
{
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// The remark on show, as the player reads it; empty when none is.
std::string RemarkShown()
{
    const Zuvo::HoMsg* strip = Zuvo::HoMsg::GetInstance();
    const Zuvo::TextML* text = strip ? strip->GetText() : nullptr;
    if (!text || !text->visible || text->color.alpha == 0 || text->GetText().empty())
        return {};
    return Zuvo::NarrowString(text->textKey) + " \"" + Zuvo::NarrowString(text->GetText()) + "\"";
}

std::string WithRemark(const std::string& found)
{
    const std::string remark = RemarkShown();
    return remark.empty() ? found : found + "; the remark " + remark;
}

// The ids of what the window that holds the input shows, topmost first, for a report.
std::string WindowNamed(const Zuvo::ZuvoScene& scene)
{
    const int layer = scene.GetGuiLayerCount();
    if (layer == 0)
        return {};
    std::string names;
    const std::list<Zuvo::BaseGameObj*>& objects = scene.GetGuiLayer(layer);
    for (auto object = objects.rbegin(); object != objects.rend(); ++object)
        if (!(*object)->id.empty() && !(*object)->removed && (*object)->visible)
            names += (names.empty() ? "" : ", ") + Named(**object);
    return names.empty() ? std::string() : ": " + names;
}

// What a player can tell a step of the story changed: where the player is, a window or a talk that
// holds the input, what lasts of the story (the strip's items, the story's values), the hand, a smell
// on its way into the catcher, the objective done.
struct Progress {
    std::string place;
    int windows = 0;
    StoryMark story;
    std::u16string held;
    bool smellFlying = false;
    bool done = false;

    // Without an objective (a spot that the scene's own hint shows) nothing is done but what changes.
    static Progress Of(const Zuvo::KeySceneBase& location, const Zuvo::HintObj* objective)
    {
        Progress progress;
        progress.place = PlayerPlace(location);
        progress.windows = location.GetGuiLayerCount();
        progress.story = StoryMark::Of(location);
        progress.held = location.GetInventory()->GetHeldItem();
        const Zuvo::SmellCatcher* catcher = location.GetSmellCatcher();
        progress.smellFlying = catcher && catcher->GetFlyingEffect();
        progress.done = objective && objective->IsDone();
        return progress;
    }

    // What changed since the earlier state, for a step that took; empty when nothing did.
    std::string Since(const Progress& before) const
    {
        if (done && !before.done)
            return "objective done";
        if (place != before.place)
            return "now in " + place;
        if (windows > before.windows)
            return "a window holds the input";
        if (std::string moved = story.Since(before.story); !moved.empty())
            return moved;
        // A refused item goes back to the strip: only a hand that takes something up tells.
        if (held != before.held && held != Zuvo::InventoryPanel::kNothing)
            return "the hand holds " + Zuvo::NarrowString(held);
        if (smellFlying && !before.smellFlying)
            return "a smell flies into the catcher";
        return {};
    }
};

} // namespace

// The strip stays open while the pointer rests on it (on the hint button, the strip opened by what a
// mini-game's skip gave, an item just used) and covers the bottom of the scene, where a way back is
// clicked: a player moves the pointer off the strip before looking for the way, and the strip slides
// shut.
WalkthroughRunner::Outcome WalkthroughRunner::MovePointerOffStrip(const Zuvo::KeySceneBase& location)
{
    const Zuvo::InventoryPanel* strip = location.GetInventory();
    if (strip->IsClosed())
        return {};
    int x = 0;
    int y = 0;
    const Zuvo::FPoint above = location.SceneToScreen(
        Zuvo::InventoryPanel::kCentreX,
        Zuvo::InventoryPanel::kOpenY - Zuvo::InventoryPanel::kHeight / 2 - kAboveStripUnits, true);
    if (!harness_->PointerPosition(x, y))
        x = static_cast<int>(std::lround(above.x));
    std::string error;
    if (!harness_->MovePointer(x, static_cast<int>(std::lround(above.y)), error))
        return Failed("the pointer moved off the inventory strip", error);
    for (double waited = 0.0; !(strip->IsClosed() && strip->IsIdle()) && waited < kMostStripShutSeconds;
         waited += kStepSeconds)
        harness_->Advance(kStepSeconds);
    return {};
}

WalkthroughRunner::Outcome WalkthroughRunner::FollowHint(int stopAt)
{
    reachedStop_ = false;
    lastRungId_ = kNoObjective;
    lastRungLeadsBackInto_.clear();
    // The player waits for the meter, in the scene the last step led to (a game that has ended leaves
    // for its location meanwhile).
    Zuvo::KeySceneBase* location = nullptr;
    const Zuvo::HintPanelBtn* button = nullptr;
    for (double waited = 0.0;; waited += kMeterStepSeconds) {
        location = dynamic_cast<Zuvo::KeySceneBase*>(harness_->CurrentScene());
        if (!location || harness_->CurrentScreen() != location)
            return Failed("a location with its hint button on the screen",
                          "the screen \"" + harness_->CurrentScreenName() + "\"");
        button = location->GetHintButton();
        if (!button)
            return Failed("the scene's hint button", "the scene has none");
        if (!button->IsHintMode())
            return Failed("the hint button", "the skip button of a mini-game in play");
        if (!button->IsMouseEnabled())
            return Failed("the hint button taking a click", "it takes none now (a tutorial's step has turned it off)");
        // A cut-scene or a talk holds the input and slides the button away until it ends.
        const bool withinReach = location->GetGuiLayerCount() == 0 && button->y == Zuvo::HintPanelBtn::kHome.y;
        if (withinReach && button->GetState() == Zuvo::HintPanelBtn::kReady)
            break;
        if (closesWindows_ && !withinReach)
            if (Outcome closed = CloseWindows(); !closed.passed)
                return closed;
        if (waited >= kMostMeterSeconds)
            return Failed("the hint button full and within reach within " +
                              std::to_string(static_cast<int>(kMostMeterSeconds)) + " s",
                          withinReach ? "its meter at " + std::to_string(static_cast<int>(button->GetFill())) + " of 360"
                                      : "a window or a cut-scene holds the input" + WindowNamed(*location));
        harness_->Advance(kMeterStepSeconds);
    }
    HintPress::Shown shown;
    if (Outcome pressed = PressForHint(*location, shown); !pressed.passed)
        return pressed;
    // "There is nothing more to do here": the player closes the close-up and asks again; an answer
    // without a hint spends no charge.
    for (int closed = 0; !shown.marker && lastHintPress_->Remark() == kCloseUpDone &&
                         !location->GetOpenCloseUpId().empty() && closed < kMostCloseUps;
         ++closed) {
        if (Outcome left = CloseCurrentCloseUp(*location); !left.passed)
            return left;
        harness_->Advance(kCloseUpOpenSeconds);
        if (Outcome pressed = PressForHint(*location, shown); !pressed.passed)
            return pressed;
    }
    // The remark about a scent lights up the casket: the player opens its device, where the script
    // mixes the recipe.
    if (!shown.marker && lastHintPress_->Remark() == kRecipeWaits)
        return OpenLitDevice(*location);
    if (!shown.marker) {
        const std::string remark = RemarkShown();
        return Failed("a hint to follow", remark.empty() ? shown.missing : shown.missing + ": " + remark);
    }
    const Zuvo::HintSystem* hints = location->GetHintSystem();
    const Zuvo::HintObj* objective = hints ? hints->Find(hints->GetCurrentHintId()) : nullptr;
    lastRungId_ = objective ? objective->GetId() : kNoObjective;
    lastRungLeadsBackInto_ = objective ? Zuvo::NarrowString(objective->GetGameLedBackInto()) : "";
    if (objective) {
        RungObjective rung{objective->GetId(), PlayerPlace(*location), StoryMark::Of(*location)};
        if (Outcome noted = NoteRing(std::move(rung), *objective); !noted.passed)
            return noted;
    }
    // No objective: the scene showed a spot of its own (the wheel of a lock to turn next).
    const Zuvo::FPoint at = shown.marker->scene->SceneToScreen(shown.marker->x, shown.marker->y, shown.marker->IsGui());
    const int x = static_cast<int>(std::lround(at.x));
    const int y = static_cast<int>(std::lround(at.y));
    followedWay_ = objective && objective->GetScene() != Zuvo::WidenString(location->GetSceneName());
    if (followedWay_)
        return TakeHintedWay(*location, *objective, x, y);
    // The ring's sparkles and the flight's last ones lie over the spot a while; the harness's eye sees
    // the spot once they have faded.
    harness_->Advance(kRingSeconds);
    return DoHintedObjective(*location, objective, x, y, stopAt);
}

WalkthroughRunner::Outcome WalkthroughRunner::NoteRing(RungObjective rung, const Zuvo::HintObj& objective)
{
    if (!ringsSinceMove_.empty() && !rung.story.Since(ringsSinceMove_.back().story).empty())
        ringsSinceMove_.clear();
    const auto again = std::find_if(ringsSinceMove_.begin(), ringsSinceMove_.end(), [&](const RungObjective& earlier) {
        return earlier.id == rung.id && earlier.place == rung.place;
    });
    if (again == ringsSinceMove_.end()) {
        ringsSinceMove_.push_back(std::move(rung));
        return {};
    }
    std::string between;
    for (auto ring = std::next(again); ring != ringsSinceMove_.end(); ++ring)
        between += (between.empty() ? "" : ", ") + std::to_string(ring->id) + " in " + ring->place;
    return Failed("the story moved on by what " + Named(&objective) + " asked in " + rung.place +
                      " the last time the hint rang it",
                  "the hint rings it there again, and the game did not move since: no objective done, no item "
                  "gained or lost, no story value changed" +
                      (between.empty() ? std::string() : "; the hint rang only " + between + " in between"));
}

WalkthroughRunner::Outcome WalkthroughRunner::OpenLitDevice(Zuvo::KeySceneBase& location)
{
    const Zuvo::SmellCatcher* catcher = location.GetSmellCatcher();
    if (!catcher || !catcher->IsBoxHighlighted())
        return Failed("the casket lit up for the recipe that the remark " + RemarkShown() + " sends the player to",
                      "it is not lit");
    const std::string scene = harness_->CurrentSceneKey();
    if (Outcome opened = ClickStep("SMELL_CASKET"); !opened.passed)
        return opened;
    if (!LeftScene(scene))
        return Failed("the casket's device open", WithRemark("a click on \"SMELL_CASKET\" left the player in " + scene));
    std::printf("     the remark %s: the lit casket opened, now in %s\n", kRecipeWaits, harness_->CurrentSceneKey().c_str());
    return {};
}

bool WalkthroughRunner::LeftScene(const std::string& from)
{
    for (double waited = 0.0; harness_->CurrentSceneKey() == from && waited < kMostWaySeconds; waited += kStepSeconds)
        harness_->Advance(kStepSeconds);
    if (harness_->CurrentSceneKey() == from)
        return false;
    harness_->Advance(kFadeInSeconds);
    return true;
}

WalkthroughRunner::Outcome WalkthroughRunner::FollowHintThroughWays()
{
    for (int ways = 0; ways <= kMostWays; ++ways) {
        followedWay_ = false;
        if (Outcome followed = FollowHint(); !followed.passed || !followedWay_)
            return followed;
        // A way into a mini-game in play or a hidden-object scene ends where the hint button is no
        // hint button: the game or the list is played from there.
        const auto* location = dynamic_cast<const Zuvo::KeySceneBase*>(harness_->CurrentScene());
        const Zuvo::HintPanelBtn* button = location ? location->GetHintButton() : nullptr;
        if (!button || !button->IsHintMode())
            return {};
    }
    return Failed("the hint's ways leading to an act within " + std::to_string(kMostWays) + " scenes",
                  "the hint still shows a way on");
}

WalkthroughRunner::Outcome WalkthroughRunner::FollowHintsTo(int objective)
{
    for (int hints = 0; hints < kMostHintsToObjective; ++hints)
        if (Outcome followed = FollowHint(objective); !followed.passed || reachedStop_)
            return followed;
    return Failed("the hint ringing objective " + std::to_string(objective) + " within " +
                      std::to_string(kMostHintsToObjective) + " hints",
                  "it rang others");
}

WalkthroughRunner::Outcome WalkthroughRunner::FollowHintsToScene(const std::string& scene)
{
    for (int hints = 0; hints < kMostHintsToObjective && harness_->CurrentSceneKey() != scene; ++hints)
        if (Outcome followed = FollowHint(); !followed.passed)
            return followed;
    if (harness_->CurrentSceneKey() != scene)
        return Failed("the hint leading into " + scene + " within " + std::to_string(kMostHintsToObjective) + " hints",
                      "it led elsewhere");
    return {};
}

WalkthroughRunner::Outcome WalkthroughRunner::ClickStep(const std::string& id)
{
    WalkthroughStep click;
    click.command = "click";
    click.arguments = {id};
    return Click(click);
}

WalkthroughRunner::Outcome WalkthroughRunner::CloseCurrentCloseUp(Zuvo::KeySceneBase& location)
{
    Zuvo::CloseUpLoaderBase* closeUp = location.GetCurrentCloseUp();
    if (!closeUp)
        return Failed("the close-up " + location.GetOpenCloseUpId() + " open, as the location says",
                      "no close-up is open");
    Outcome outcome;
    int x = 0;
    int y = 0;
    if (!AimAt(*closeUp, "the close-up " + location.GetOpenCloseUpId(), x, y, outcome))
        return outcome;
    std::string error;
    if (!harness_->ClickAt(x, y, kLeftMouseButton, 1, error))
        return Failed("the click to reach the game", error);
    return {};
}

WalkthroughRunner::Outcome WalkthroughRunner::PressForHint(Zuvo::KeySceneBase& location, HintPress::Shown& shown)
{
    if (Outcome pressed = ClickStep("HINT_BUTTON"); !pressed.passed)
        return pressed;
    shown = lastHintPress_->Find(location);
    for (double waited = 0.0; !shown.marker && shown.flying && waited < kMostFlightSeconds; waited += kStepSeconds) {
        harness_->Advance(kStepSeconds);
        shown = lastHintPress_->Find(location);
    }
    return {};
}

WalkthroughRunner::Outcome WalkthroughRunner::TakeHintedWay(Zuvo::KeySceneBase& location, const Zuvo::HintObj& objective,
                                                           int x, int y)
{
    if (Outcome off = MovePointerOffStrip(location); !off.passed)
        return off;
    // The arrow lies over the way until it fades, and so does a ring's sparkles on a way that a
    // close-up holds; a player clicks through them, the harness's eye sees the way once they have gone.
    if (Zuvo::HintArrow::GetCount() == 0)
        harness_->Advance(kRingSeconds);
    for (double waited = 0.0; Zuvo::HintArrow::GetCount() > 0 && waited <= Zuvo::HintArrow::kLifeSeconds;
         waited += kStepSeconds)
        harness_->Advance(kStepSeconds);
    const std::string wanted = "the way towards objective " + std::to_string(objective.GetId()) + " in " +
                               Zuvo::NarrowString(objective.GetScene()) + " at " + ScreenPoint(x, y);
    const std::vector<Zuvo::BaseGameObj*> taking = location.ObjectsTakingPressAt(x, y);
    if (taking.empty())
        return Failed(wanted, "a press there reaches nothing");
    Outcome outcome;
    if (!AimAtPoint(*taking.front(), Named(*taking.front()), x, y, outcome, Seen::InItsRectangle))
        return outcome;
    const std::string from = PlayerPlace(location);
    // The way's scene goes with the change, and the objectives are built anew for the next one.
    const std::string way = Named(*taking.front());
    std::string error;
    if (!harness_->ClickAt(x, y, kLeftMouseButton, 1, error))
        return Failed("the click to reach the game", error);
    // The way leaves from a close-up: it opens, and the next hint shows the way out of it.
    if (dynamic_cast<const Zuvo::MotionCatcherCloseUpper*>(taking.front())) {
        harness_->Advance(kCloseUpOpenSeconds);
        if (PlayerPlace(location) == from)
            return Failed(wanted + " taken", WithRemark("a click on " + way + " opened nothing"));
        std::printf("     %s: %s, now in %s\n", wanted.c_str(), way.c_str(), PlayerPlace(location).c_str());
        return {};
    }
    if (!LeftScene(harness_->CurrentSceneKey()))
        return Failed(wanted + " taken", WithRemark("a click on " + way + " left the player in " + from));
    std::printf("     %s: %s to %s\n", wanted.c_str(), way.c_str(), harness_->CurrentSceneKey().c_str());
    return {};
}

WalkthroughRunner::Outcome WalkthroughRunner::DoHintedObjective(Zuvo::KeySceneBase& location, const Zuvo::HintObj* objective,
                                                               int x, int y, int stopAt)
{
    const std::string what = Named(objective);
    for (int closeUps = 0; closeUps <= kMostCloseUps; ++closeUps) {
        const std::vector<Zuvo::BaseGameObj*> taking = location.ObjectsTakingPressAt(x, y);
        if (taking.empty())
            return Failed("something to do for " + what + " at " + ScreenPoint(x, y), "a press there reaches nothing");
        Zuvo::BaseGameObj& target = *taking.front();
        const std::string targetName = Named(target);
        // An opener takes no item: the close-up opens first, and the objective's point there is next.
        const bool opener = dynamic_cast<const Zuvo::MotionCatcherCloseUpper*>(&target);
        // The objective the script does itself: the player has reached its point.
        if (objective && objective->GetId() == stopAt && !opener) {
            reachedStop_ = true;
            std::printf("     objective %d \"%s\": its point reached, at %s\n", stopAt,
                        Zuvo::NarrowString(objective->GetKey()).c_str(), targetName.c_str());
            return {};
        }
        const std::string placeBefore = PlayerPlace(location);
        HintedAct act;
        if (Outcome acted = ActOnHint(location, objective, target, x, y, opener, act); !acted.passed)
            return acted;
        // The way into a mini-game takes no item: the player goes in bare-handed and uses it there.
        if (act.changed.empty() && !act.left && act.withItem &&
            location.GetInventory()->GetHeldItem() == Zuvo::InventoryPanel::kNothing) {
            std::printf("     %s: %s on %s changed nothing; a bare hand next\n", what.c_str(), act.what.c_str(),
                        targetName.c_str());
            if (Outcome acted = ActOnHint(location, objective, target, x, y, true, act); !acted.passed)
                return acted;
        }
        if (!act.changed.empty())
            std::printf("     %s: %s on %s, %s\n", what.c_str(), act.what.c_str(), targetName.c_str(), act.changed.c_str());
        if (act.left) {
            harness_->Advance(kFadeInSeconds);
            return SettleAfterHint();
        }
        if (act.changed.empty())
            return Failed("the game taking " + act.what + " on " + targetName + " at " + ScreenPoint(x, y) + " for " + what,
                          WithRemark("nothing changed"));
        // A close-up that opened on the way to the objective leads on to the objective's point there.
        const std::string closeUp = location.GetOpenCloseUpId();
        Zuvo::FPoint point;
        if (!objective || objective->IsDone() || closeUp.empty() || PlayerPlace(location) == placeBefore)
            return SettleAfterHint();
        // A close-up the objective has no point in holds a step before it (a note to read, a lock's
        // wheels to set): the next hint tells what is left there, or leads out of it.
        if (!objective->GetHintPoint(closeUp, point))
            return SettleAfterHint();
        // The close-up builds its objects and grows in before it takes a click.
        harness_->Advance(kCloseUpOpenSeconds);
        // A talk or a window that the close-up opens with holds the input: the script closes it (and
        // the objective to stop at has been reached).
        if (location.GetGuiLayerCount() > 0) {
            reachedStop_ = objective->GetId() == stopAt;
            std::printf("     %s: a window holds the input in %s\n", what.c_str(), PlayerPlace(location).c_str());
            return SettleAfterHint();
        }
        // A close-up whose own state decides the step it takes next (a diary whose pages unlock one
        // another) answers the hint itself: the player presses the button again there, and the
        // table's point may lie under a step not yet taken.
        if (location.FindCloseUpStep(objective->GetId(), closeUp, point)) {
            std::printf("     %s: %s answers the hint itself; the hint pressed again there\n", what.c_str(),
                        PlayerPlace(location).c_str());
            return FollowHint(stopAt);
        }
        const Zuvo::FPoint at = location.SceneToScreen(point.x, point.y, true);
        x = static_cast<int>(std::lround(at.x));
        y = static_cast<int>(std::lround(at.y));
    }
    return Failed(what + " within " + std::to_string(kMostCloseUps) + " close-ups", "more of them open one from another");
}

namespace {

// The piece the player now carries: it follows the pointer, over everything, or spreads its cover
// over the scene, whichever a press at the pointer reaches first.
Zuvo::DreamInteractiveObj* CarriedPiece(const Zuvo::KeySceneBase& location, int x, int y)
{
    for (Zuvo::BaseGameObj* object : location.ObjectsTakingPressAt(x, y)) {
        auto* piece = dynamic_cast<Zuvo::DreamInteractiveObj*>(object);
        if (!piece && dynamic_cast<Zuvo::DreamInteractiveObj::ReCover*>(object))
            piece = dynamic_cast<Zuvo::DreamInteractiveObj*>(object->mouseListener);
        if (piece && piece->GetState() == Zuvo::DreamInteractiveObj::kCarried)
            return piece;
    }
    return nullptr;
}

} // namespace

WalkthroughRunner::Outcome WalkthroughRunner::ActOnHint(Zuvo::KeySceneBase& location, const Zuvo::HintObj* objective,
                                                       Zuvo::BaseGameObj& target, int x, int y, bool bare, HintedAct& act)
{
    act = {};
    Outcome outcome;
    PrepareHintedAct(location, objective, target, bare, act, outcome);
    if (!outcome.passed || !AimAtPoint(target, Named(target), x, y, outcome, Seen::InItsRectangle))
        return outcome;
    const Progress before = Progress::Of(location, objective);
    const size_t scenesBefore = harness_->EnteredScenes().size();
    std::string error;
    if (!harness_->ClickAt(x, y, kLeftMouseButton, 1, error))
        return Failed("the click to reach the game", error);
    // A piece the player carries: taken up at the ring, put down on its place. The press may take it
    // up through a picture that lies on it (the wax stick on the wax's place); the piece then spreads
    // its cover over the scene, which the next press reaches first.
    auto* piece = dynamic_cast<Zuvo::DreamInteractiveObj*>(&target);
    if (!piece)
        piece = CarriedPiece(location, x, y);
    if (piece) {
        harness_->Advance(kStepSeconds);
        if (piece->GetState() != Zuvo::DreamInteractiveObj::kCarried)
            return Failed("\"" + Zuvo::NarrowString(piece->id) + "\" taken up at the ring", WithRemark("it stays where it is"));
        Zuvo::BaseGameObj* place = piece->GetTarget();
        int placeX = 0;
        int placeY = 0;
        act.what = "a piece carried to " + Named(*place);
        if (!AimAt(*place, Named(*place), placeX, placeY, outcome))
            return outcome;
        if (!harness_->ClickAt(placeX, placeY, kLeftMouseButton, 1, error))
            return Failed("the click to reach the game", error);
    }
    // The location goes with a scene change, which is what the click did.
    const auto left = [&] { return harness_->EnteredScenes().size() != scenesBefore || harness_->CurrentScene() != &location; };
    for (double waited = 0.0; !left() && (act.changed = Progress::Of(location, objective).Since(before)).empty() &&
                              waited < kMostTakeSeconds;
         waited += kStepSeconds)
        harness_->Advance(kStepSeconds);
    act.left = left();
    if (act.left)
        act.changed = "now in " + harness_->CurrentSceneKey();
    return {};
}

void WalkthroughRunner::PrepareHintedAct(Zuvo::KeySceneBase& location, const Zuvo::HintObj* objective,
                                         const Zuvo::BaseGameObj& target, bool bare, HintedAct& act, Outcome& outcome)
{
    act.what = "a click";
    const std::vector<std::u16string> items = objective ? objective->GetRequiredItems() : std::vector<std::u16string>();
    if (!bare && !items.empty()) {
        act.withItem = true;
        act.what = "\"" + Zuvo::NarrowString(items.front()) + "\" used";
        TakeIntoHand(Zuvo::NarrowString(items.front()), outcome);
        return;
    }
    const Zuvo::SmellCatcher* catcher = location.GetSmellCatcher();
    const std::vector<Zuvo::BaseGameObj*>* sources = catcher ? &catcher->GetSources() : nullptr;
    if (bare || !sources || std::find(sources->begin(), sources->end(), &target) == sources->end())
        return;
    act.what = "the smell catcher used";
    outcome = ClickStep("SMELL_CATCHER");
    harness_->Advance(kStepSeconds);
}

WalkthroughRunner::Outcome WalkthroughRunner::SettleAfterHint()
{
    // A smell lands in the catcher and its window opens, which takes a click once it has faded in; a
    // new item's window goes by itself, and the item flies into the strip.
    bool smellLanded = false;
    for (double waited = 0.0; waited < kMostSmellFlightSeconds; waited += kStepSeconds) {
        const Zuvo::HoGameScene* scene = harness_->CurrentScene();
        const Zuvo::SmellCatcher* catcher = scene ? scene->GetSmellCatcher() : nullptr;
        const bool smellFlying = catcher && catcher->GetFlyingEffect();
        smellLanded = smellLanded || smellFlying;
        const bool window = scene && scene->GetGuiLayerCount() > 0 && waited < kMostWindowSeconds;
        // An item taken flies into the strip once its window has gone.
        const auto* location = dynamic_cast<const Zuvo::KeySceneBase*>(scene);
        const bool itemFlying = location && !location->GetInventory()->IsIdle();
        if (!smellFlying && !window && !itemFlying)
            break;
        if (!smellFlying && smellLanded)
            break;
        harness_->Advance(kStepSeconds);
    }
    if (smellLanded)
        harness_->Advance(kSmellWindowSeconds);
    return {};
}

} // namespace testsupport
