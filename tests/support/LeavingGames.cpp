// `leave games of <script>`: every game that a script left the player standing in unwon is reached
// again as the script reached it, from where the script started, and left by its way back, as a
// player walks out of a game before winning it; the hint, followed one press at a time, must then
// lead back into the game by its way back, and the game must still be as the player left it. A game
// not begun yet has no way back open; the step names each such moment, and there the hint leads on.

#include "app/TextTools.h"
#include "hud/hints/HintObj.h"
#include "hud/hints/HintSystem.h"
#include "objects/BaseGameObj.h"
#include "scene/KeySceneBase.h"
#include "scene/SceneManager.h"
#include "tests/support/GameHarness.h"
#include "tests/support/StoryMark.h"
#include "tests/support/TempDir.h"
#include "tests/support/WalkthroughRunner.h"
#include "tests/support/WinnableGame.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <list>
#include <map>
#include <set>

namespace testsupport {
namespace {

// Presses from the game's way back to its way in: the ways between and the acts that the hint rightly
// shows first (a smell on the way, an item left lying, the acts of the location before its ways
// back into games); from a game not begun, the presses over which the story must move on.
constexpr int kMostPressesBack = 24;
// The way back of a game scene, its back zone, and the mixing device's own.
constexpr char kWayBack[] = "CATHER_NONE";
constexpr char kDeviceWayBack[] = "CATHCER_FAKE_EXIT_ATCHER";
// A click on a way back that comes while the game still plays what the last act started (an item
// going in) may be lost: the player clicks again.
constexpr int kMostWayBackClicks = 3;
// The windows that hold the input and close at a click anywhere on them, and the end of the ids of
// the talks' panels, which go on a line a click.
constexpr const char* kWindows[] = {"NEW_ITEM_WINDOW",    "SMELL_WINDOW",      "RECIPE_WINDOW", "HO_COMPLETE_WINDOW",
                                    "CASKET_TIP",         "ACHIEVEMENT_POPUP", "LILY_WINDOW"};
constexpr char kTalkPanelEnd[] = "_MONOLOG_PANEL";
constexpr int kMostWindowClicks = 12;
constexpr double kWindowCloseSeconds = 1.0;

// The values the game keeps of itself, which nothing outside it should change.
StoryMark ValuesOfGame(const std::string& key)
{
    return StoryMark::OfValues().Within(Zuvo::WidenString(key) + u"_");
}

// The window of the layer that holds the input, by the object a click closes it at; none while no
// layer does, or the layer is a cut-scene's, which ends by itself.
std::string WindowHoldingInput(const Zuvo::ZuvoScene& scene)
{
    const int layer = scene.GetGuiLayerCount();
    if (layer == 0)
        return {};
    const std::list<Zuvo::BaseGameObj*>& objects = scene.GetGuiLayer(layer);
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
        const std::string id = Zuvo::NarrowString((*object)->id);
        if ((*object)->removed || !(*object)->visible)
            continue;
        if (id.ends_with(kTalkPanelEnd) || std::find(std::begin(kWindows), std::end(kWindows), id) != std::end(kWindows))
            return id;
    }
    return {};
}

// The objective of the way back into the game, in the hint objectives the location holds; null where
// none leads back into it.
const Zuvo::HintObj* WayBackInto(const Zuvo::KeySceneBase& location, const std::string& game)
{
    const Zuvo::HintSystem* hints = location.GetHintSystem();
    if (!hints)
        return nullptr;
    for (const auto& [id, objective] : hints->GetObjects())
        if (Zuvo::NarrowString(objective->GetGameLedBackInto()) == game)
            return objective.get();
    return nullptr;
}

} // namespace

WalkthroughRunner::Outcome WalkthroughRunner::LeaveGamesOf(const std::vector<std::string>& arguments)
{
    const std::string& script = arguments[2];
    const std::string record = GamesLeftOpenFile(OutputFolderBeside(script, outputFolder_));
    if (!std::filesystem::is_regular_file(record))
        return Failed("the games that " + script + " left open, in " + record, "no such file: run it first");
    std::vector<OpenGame> games;
    std::string error;
    if (!ReadOpenGames(ReadFile(record), games, error))
        return Failed("the games that " + script + " left open, in " + record, error);
    if (games.empty())
        return Failed("a game that " + script + " left open", "it left none: no script need leave its games");
    const std::string path = (std::filesystem::path(scriptName_).parent_path() / (script + ".walk")).string();
    std::vector<WalkthroughStep> steps;
    if (!std::filesystem::is_regular_file(path) || !ParseWalkthrough(ReadFile(path), steps, error))
        return Failed("the steps of " + path, error.empty() ? "no such script" : error);
    // The script lines after the word, as the parser has checked them.
    std::set<int> unbegun;
    for (size_t named = 4; named < arguments.size(); ++named) {
        const int line = std::atoi(arguments[named].c_str());
        if (std::none_of(games.begin(), games.end(), [line](const OpenGame& game) { return game.line == line; }))
            return Failed("a game that " + script + " left open at line " + std::to_string(line) +
                              ", which the step names as not begun",
                          "no game was left open there");
        unbegun.insert(line);
    }

    std::string failures;
    std::map<Return, int> returns;
    closesWindows_ = true;
    for (const OpenGame& game : games) {
        const std::string where = script + ".walk:" + std::to_string(game.line) + " " +
                                  (game.itemIn ? "item in " : "entered ") + game.key;
        std::printf("   %s\n", where.c_str());
        std::fflush(stdout);
        Return hint = Return::Back;
        const Outcome left = LeaveOpenGame(script, steps, game, unbegun.count(game.line) > 0, hint);
        if (left.passed) {
            ++returns[hint];
            continue;
        }
        const std::string shot = outputFolder_ + "/failure-" + script + "-line" + std::to_string(game.line) + ".png";
        const bool saved = harness_->Screenshot(shot, error);
        failures += "\n    " + where + ":\n      expected " + left.expected + "\n      found    " + left.found +
                    "\n      screenshot " + (saved ? shot : "not saved: " + error);
    }
    closesWindows_ = false;
    std::printf("   %zu games left open by %s: the hint led back into %d; from %zu not begun, on into another game "
                "from %d, on with acts elsewhere from %d\n",
                games.size(), script.c_str(), returns[Return::Back], unbegun.size(), returns[Return::IntoAnotherGame],
                returns[Return::ActsElsewhere]);
    std::fflush(stdout);
    if (!failures.empty())
        return Failed("the hint leading back into every game that " + script + " left open", failures.substr(1));
    return {};
}

WalkthroughRunner::Outcome WalkthroughRunner::LeaveOpenGame(const std::string& script,
                                                           const std::vector<WalkthroughStep>& steps,
                                                           const OpenGame& game, bool namedUnbegun, Return& hint)
{
    if (Outcome replayed = ReplayUpTo(script, steps, game.line); !replayed.passed)
        return replayed;
    const Zuvo::HoGameScene* scene = harness_->CurrentScene();
    const GameKind kind = scene ? GameKindOf(*scene) : GameKind::NotAGame;
    if (harness_->CurrentSceneKey() != game.key || kind == GameKind::NotAGame)
        return Failed("the player in " + game.key + " again after the replay",
                      "the screen \"" + harness_->CurrentScreenName() + "\", scene \"" + harness_->CurrentSceneKey() + "\"");
    if (IsGameWon(game.key, kind))
        return Failed(game.key + " unwon after the replay", "won");
    // Whether the game is begun is read from its own keys here, not through the game's test of a game
    // left unfinished that the hint relies on, so that a fault there cannot excuse a moment.
    const bool begun = IsGameBegun(game.key, kind);
    if (!begun && !namedUnbegun)
        return Failed(game.key + " begun, so that its way back is open",
                      "not begun: the hint rightly leads on from it; the step names such a moment after `" +
                          std::string(kUnbegunMoment) + "`, the reason in a comment");
    if (begun && namedUnbegun)
        return Failed(game.key + " not begun, as the step names it", "begun");
    if (Outcome left = LeaveByWayBack(); !left.passed)
        return left;
    // The way back is open exactly while the game is begun, whether or not the hint shows it first:
    // where an act of the story leads into the game too (its first round to play), the way back is
    // what the hint shows once that act is done.
    const auto* location = dynamic_cast<const Zuvo::KeySceneBase*>(harness_->CurrentScene());
    const Zuvo::HintObj* wayBack = location ? WayBackInto(*location, game.key) : nullptr;
    const bool open = wayBack && wayBack->IsAvailable(location->GetInventory());
    if (open != begun)
        return Failed(std::string("the hint's way back into ") + game.key + (begun ? " open" : " shut") +
                          " once the player has walked out of it (in " + harness_->CurrentSceneKey() + ")",
                      !wayBack ? "no objective leads back into it"
                               : "objective " + std::to_string(wayBack->GetId()) + (open ? " open" : " shut"));
    return FollowHintBackInto(game, kind, begun, hint);
}

WalkthroughRunner::Outcome WalkthroughRunner::FollowHintBackInto(const OpenGame& game, GameKind kind, bool begun,
                                                                Return& hint)
{
    const StoryMark gameLeftAs = ValuesOfGame(game.key);
    const StoryMark storyLeftAs = StoryMark::OfValues();
    std::set<std::string> otherGames;
    std::string trail = harness_->CurrentSceneKey();
    const auto walkedTo = [&trail](const std::string& scene) {
        if (!trail.ends_with(scene))
            trail += " > " + scene;
    };
    for (int press = 1; press <= kMostPressesBack; ++press) {
        Outcome followed = FollowHint();
        if (followed.passed)
            followed = CloseWindows();
        if (!followed.passed)
            return Failed("press " + std::to_string(press) + " of the hint (after " + trail + "): " + followed.expected,
                          followed.found);
        const std::string here = harness_->CurrentSceneKey();
        walkedTo(here);
        if (IsGameWon(game.key, kind))
            return Failed(game.key + " unwon on the way back", "won, now in " + here);
        if (here == game.key) {
            const std::string by = lastRungLeadsBackInto_ == game.key ? std::string("its way back")
                                   : lastRungId_ == kNoObjective      ? std::string("a spot of the scene's own")
                                                                      : "objective " + std::to_string(lastRungId_);
            std::printf("     back in %s after %d presses, by %s\n", here.c_str(), press, by.c_str());
            hint = Return::Back;
            return {};
        }
        if (const std::string changed = ValuesOfGame(game.key).Since(gameLeftAs); !changed.empty())
            return Failed(game.key + " as the player left it", "changed on the way back: " + changed);
        const Zuvo::HoGameScene* now = harness_->CurrentScene();
        const bool device = here == Zuvo::SceneManager::kMixingDeviceKey;
        if (!device && (!now || GameKindOf(*now) == GameKind::NotAGame))
            continue;
        // The hint leads into another game: the player walks out of it too and asks again. Where it
        // leads there again, the story plays that game first: from a game not begun it may, but a
        // game begun waits with its way back open, and the hint must lead back to it.
        if (!otherGames.insert(here).second) {
            if (begun)
                return Failed("the hint leading back into " + game.key,
                              "it leads into " + here + " again (after " + trail + ")");
            std::printf("     the story moves on into %s after %d presses\n", here.c_str(), press);
            hint = Return::IntoAnotherGame;
            return {};
        }
        if (Outcome out = LeaveByWayBack(); !out.passed)
            return out;
        walkedTo(harness_->CurrentSceneKey());
        // The player's own walk out is no round that the hint leads.
        ringsSinceMove_.clear();
    }
    // Every press showed an act or a way: from a game not begun, the story moves on elsewhere first,
    // as long as the acts moved it.
    const std::string moved = StoryMark::OfValues().Since(storyLeftAs);
    if (!begun && !moved.empty()) {
        std::printf("     the story moves on elsewhere over %d presses (%s, ...)\n", kMostPressesBack, moved.c_str());
        hint = Return::ActsElsewhere;
        return {};
    }
    return Failed("the hint leading back into " + game.key + " within " + std::to_string(kMostPressesBack) + " presses",
                  "it led through " + trail + (begun ? "" : " and the story did not move"));
}

WalkthroughRunner::Outcome WalkthroughRunner::ReplayUpTo(const std::string& script,
                                                        const std::vector<WalkthroughStep>& steps, int line)
{
    if (Outcome started = StartAgain(StartOf(steps)); !started.passed)
        return started;
    for (const WalkthroughStep& step : steps) {
        if (step.line > line)
            break;
        // The story's run has looked at its screens already; drawing them again changes nothing and
        // costs the most.
        if (OnlyLooks(step))
            continue;
        if (Outcome replayed = RunStep(step); !replayed.passed)
            return Failed(script + ".walk:" + std::to_string(step.line) + " `" + step.text +
                              "` replayed as the story played it: " + replayed.expected,
                          replayed.found);
    }
    return {};
}

WalkthroughRunner::Outcome WalkthroughRunner::LeaveByWayBack()
{
    const std::string from = harness_->CurrentSceneKey();
    const std::string way = from == Zuvo::SceneManager::kMixingDeviceKey ? kDeviceWayBack : kWayBack;
    if (Outcome closed = CloseWindows(); !closed.passed)
        return closed;
    if (const auto* location = dynamic_cast<const Zuvo::KeySceneBase*>(harness_->CurrentScene()))
        if (Outcome off = MovePointerOffStrip(*location); !off.passed)
            return off;
    for (int clicks = 0; clicks < kMostWayBackClicks; ++clicks) {
        if (Outcome clicked = ClickStep(way); !clicked.passed)
            return clicked;
        if (LeftScene(from))
            return {};
    }
    return Failed("the way back " + way + " out of " + from,
                  "the player is still there after " + std::to_string(kMostWayBackClicks) + " clicks on it");
}

WalkthroughRunner::Outcome WalkthroughRunner::CloseWindows()
{
    for (int clicks = 0; clicks < kMostWindowClicks; ++clicks) {
        const Zuvo::HoGameScene* scene = harness_->CurrentScene();
        const std::string window = scene ? WindowHoldingInput(*scene) : "";
        if (window.empty())
            return {};
        if (Outcome closed = ClickStep(window); !closed.passed)
            return closed;
        harness_->Advance(kWindowCloseSeconds);
    }
    return Failed("the windows that hold the input closed within " + std::to_string(kMostWindowClicks) + " clicks",
                  "\"" + WindowHoldingInput(*harness_->CurrentScene()) + "\" still holds it");
}

} // namespace testsupport
