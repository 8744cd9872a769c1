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
#include "scene/KeySceneBase.h"
#include "scene/MotionCatcherCloseUpper.h"
#include "tests/support/GameHarness.h"
#include "tests/support/HintCheck.h"
#include "tests/support/WalkthroughRunner.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <map>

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
// A close-up grows in over this before its objects take clicks.
constexpr double kCloseUpOpenSeconds = 1.0;
// What the hint says in a close-up with nothing left to do.
constexpr char kCloseUpDone[] = "TT_HINT_CLOSE_UP_NONE";
// Close-ups opened one from another on the way to an objective.
constexpr int kMostCloseUps = 3;

WalkthroughRunner::Outcome Failed(std::string expected, std::string found)
{
    return {false, std::move(expected), std::move(found)};
}

std::string Named(const Zuvo::BaseGameObj& object)
{
    return object.id.empty() ? "an object without an id" : "\"" + Zuvo::NarrowString(object.id) + "\"";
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

// What a player can tell a step of the story changed: where the player is, a window or a talk that
// holds the input, the strip's items, a smell on its way into the catcher, the objective done.
struct Progress {
    std::string place;
    int windows = 0;
    std::map<std::u16string, int> items;
    bool smellFlying = false;
    bool done = false;

    static Progress Of(const Zuvo::KeySceneBase& location, const Zuvo::HintObj& objective)
    {
        Progress progress;
        progress.place = PlayerPlace(location);
        progress.windows = location.GetGuiLayerCount();
        const Zuvo::InventoryPanel* strip = location.GetInventory();
        for (const std::u16string& key : strip->GetItemKeys())
            progress.items[key] = strip->GetItemCount(key);
        const Zuvo::SmellCatcher* catcher = location.GetSmellCatcher();
        progress.smellFlying = catcher && catcher->GetFlyingEffect();
        progress.done = objective.IsDone();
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
        if (items != before.items)
            return "the strip changed";
        if (smellFlying && !before.smellFlying)
            return "a smell flies into the catcher";
        return {};
    }
};

} // namespace

WalkthroughRunner::Outcome WalkthroughRunner::FollowHint()
{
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
        if (button->GetState() == Zuvo::HintPanelBtn::kReady)
            break;
        if (waited >= kMostMeterSeconds)
            return Failed("the hint button's meter full within " + std::to_string(static_cast<int>(kMostMeterSeconds)) +
                              " s",
                          "its meter at " + std::to_string(static_cast<int>(button->GetFill())) + " of 360");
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
        if (Outcome left = ClickStep(location->GetOpenCloseUpId()); !left.passed)
            return left;
        harness_->Advance(kCloseUpOpenSeconds);
        if (Outcome pressed = PressForHint(*location, shown); !pressed.passed)
            return pressed;
    }
    if (!shown.marker) {
        const std::string remark = RemarkShown();
        return Failed("a hint to follow", remark.empty() ? shown.missing : "the remark " + remark);
    }
    const Zuvo::HintSystem* hints = location->GetHintSystem();
    const Zuvo::HintObj* objective = hints ? hints->Find(hints->GetCurrentHintId()) : nullptr;
    if (!objective)
        return Failed("the objective the hint shows", "none: the store's current hint is " +
                                                          std::to_string(hints ? hints->GetCurrentHintId() : -1));
    const Zuvo::FPoint at = shown.marker->scene->SceneToScreen(shown.marker->x, shown.marker->y, shown.marker->IsGui());
    const int x = static_cast<int>(std::lround(at.x));
    const int y = static_cast<int>(std::lround(at.y));
    if (objective->GetScene() != Zuvo::WidenString(location->GetSceneName()))
        return TakeHintedWay(*location, *objective, x, y);
    // The ring's sparkles and the flight's last ones lie over the spot a while; the harness's eye sees
    // the spot once they have faded.
    harness_->Advance(kRingSeconds);
    return DoHintedObjective(*location, *objective, x, y);
}

WalkthroughRunner::Outcome WalkthroughRunner::ClickStep(const std::string& id)
{
    WalkthroughStep click;
    click.command = "click";
    click.arguments = {id};
    return Click(click);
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
    // The arrow lies over the way until it fades; a player clicks through it, the harness's eye sees
    // the way once it has gone.
    for (double waited = 0.0; Zuvo::HintArrow::GetCount() > 0 && waited <= Zuvo::HintArrow::kLifeSeconds;
         waited += kStepSeconds)
        harness_->Advance(kStepSeconds);
    const std::string wanted = "the way towards objective " + std::to_string(objective.GetId()) + " in " +
                               Zuvo::NarrowString(objective.GetScene()) + " at " + ScreenPoint(x, y);
    const std::vector<Zuvo::BaseGameObj*> taking = location.ObjectsTakingPressAt(x, y);
    if (taking.empty())
        return Failed(wanted, "a press there reaches nothing");
    Outcome outcome;
    if (!AimAtPoint(*taking.front(), Named(*taking.front()), x, y, outcome))
        return outcome;
    const std::string from = PlayerPlace(location);
    // The way's scene goes with the change, and the objectives are built anew for the next one.
    const std::string way = Named(*taking.front());
    std::string error;
    if (!harness_->ClickAt(x, y, kLeftMouseButton, 1, error))
        return Failed("the click to reach the game", error);
    const std::string scene = harness_->CurrentSceneKey();
    for (double waited = 0.0; harness_->CurrentSceneKey() == scene && waited < kMostWaySeconds; waited += kStepSeconds)
        harness_->Advance(kStepSeconds);
    if (harness_->CurrentSceneKey() == scene)
        return Failed(wanted + " taken", WithRemark("a click on " + way + " left the player in " + from));
    std::printf("     %s: %s to %s\n", wanted.c_str(), way.c_str(), harness_->CurrentSceneKey().c_str());
    harness_->Advance(kFadeInSeconds);
    return {};
}

WalkthroughRunner::Outcome WalkthroughRunner::DoHintedObjective(Zuvo::KeySceneBase& location, const Zuvo::HintObj& objective,
                                                               int x, int y)
{
    const std::string what = "objective " + std::to_string(objective.GetId()) + " \"" +
                             Zuvo::NarrowString(objective.GetKey()) + "\"";
    for (int closeUps = 0; closeUps <= kMostCloseUps; ++closeUps) {
        const std::vector<Zuvo::BaseGameObj*> taking = location.ObjectsTakingPressAt(x, y);
        if (taking.empty())
            return Failed("something to do for " + what + " at " + ScreenPoint(x, y), "a press there reaches nothing");
        Zuvo::BaseGameObj& target = *taking.front();
        const std::string targetName = Named(target);
        // An opener takes no item: the close-up opens first, and the objective's point there is next.
        const bool opener = dynamic_cast<const Zuvo::MotionCatcherCloseUpper*>(&target);
        Outcome outcome;
        const std::string act = HintedAct(location, objective, target, opener, outcome);
        if (!outcome.passed || !AimAtPoint(target, targetName, x, y, outcome))
            return outcome;
        const Progress before = Progress::Of(location, objective);
        const size_t scenesBefore = harness_->EnteredScenes().size();
        std::string error;
        if (!harness_->ClickAt(x, y, kLeftMouseButton, 1, error))
            return Failed("the click to reach the game", error);
        // The location goes with a scene change, which is what the click did.
        const auto left = [&] { return harness_->EnteredScenes().size() != scenesBefore || harness_->CurrentScene() != &location; };
        std::string changed;
        for (double waited = 0.0; !left() && (changed = Progress::Of(location, objective).Since(before)).empty() &&
                                  waited < kMostTakeSeconds;
             waited += kStepSeconds)
            harness_->Advance(kStepSeconds);
        if (left())
            changed = "now in " + harness_->CurrentSceneKey();
        if (!changed.empty())
            std::printf("     %s: %s on %s, %s\n", what.c_str(), act.c_str(), targetName.c_str(), changed.c_str());
        if (left()) {
            harness_->Advance(kFadeInSeconds);
            return SettleAfterHint();
        }
        if (changed.empty())
            return Failed("the game taking " + act + " on " + targetName + " at " + ScreenPoint(x, y) + " for " + what,
                          WithRemark("nothing changed"));
        // A close-up that opened on the way to the objective leads on to the objective's point there.
        const std::string closeUp = location.GetOpenCloseUpId();
        Zuvo::FPoint point;
        if (objective.IsDone() || closeUp.empty() || PlayerPlace(location) == before.place)
            return SettleAfterHint();
        if (!objective.GetHintPoint(closeUp, point))
            return opener ? Failed(what + "'s point in the close-up " + closeUp + " that the ring opened",
                                   "the objective has none there")
                          : SettleAfterHint();
        // The close-up builds its objects and grows in before it takes a click.
        harness_->Advance(kCloseUpOpenSeconds);
        const Zuvo::FPoint at = location.SceneToScreen(point.x, point.y, true);
        x = static_cast<int>(std::lround(at.x));
        y = static_cast<int>(std::lround(at.y));
    }
    return Failed(what + " within " + std::to_string(kMostCloseUps) + " close-ups", "more of them open one from another");
}

std::string WalkthroughRunner::HintedAct(Zuvo::KeySceneBase& location, const Zuvo::HintObj& objective,
                                         const Zuvo::BaseGameObj& target, bool opener, Outcome& outcome)
{
    if (opener)
        return "a click";
    const std::vector<std::u16string>& items = objective.GetRequiredItems();
    if (!items.empty()) {
        TakeIntoHand(Zuvo::NarrowString(items.front()), outcome);
        return "\"" + Zuvo::NarrowString(items.front()) + "\" used";
    }
    const Zuvo::SmellCatcher* catcher = location.GetSmellCatcher();
    const std::vector<Zuvo::BaseGameObj*>* sources = catcher ? &catcher->GetSources() : nullptr;
    if (!sources || std::find(sources->begin(), sources->end(), &target) == sources->end())
        return "a click";
    outcome = ClickStep("SMELL_CATCHER");
    harness_->Advance(kStepSeconds);
    return "the smell catcher used";
}

WalkthroughRunner::Outcome WalkthroughRunner::SettleAfterHint()
{
    // A smell lands in the catcher before its window opens; a new item's window goes by itself.
    for (double waited = 0.0; waited < kMostSmellFlightSeconds; waited += kStepSeconds) {
        const Zuvo::HoGameScene* scene = harness_->CurrentScene();
        const Zuvo::SmellCatcher* catcher = scene ? scene->GetSmellCatcher() : nullptr;
        const bool smellFlying = catcher && catcher->GetFlyingEffect();
        const bool window = scene && scene->GetGuiLayerCount() > 0 && waited < kMostWindowSeconds;
        if (!smellFlying && !window)
            break;
        harness_->Advance(kStepSeconds);
    }
    return {};
}

} // namespace testsupport
