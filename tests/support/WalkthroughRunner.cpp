/*
 * Runs a parsed walkthrough script against a game harness one step at a time. RunStep dispatches
 * each step by its command either to an action (a click, drag, item use, hint, key or wait) or to
 * Expect, which checks the screen, the profile or the per-user folder. Every step gives an
 * Outcome, and the first that fails stops the run with a report of the script line, what was
 * expected, what was found and a screenshot. Along the way the runner notes the games it leaves
 * unwon and the files it remembers. Finish then keeps the per-user folder and writes the lists of
 * scenes entered and games left open into the output folder.
 */
#include "tests/support/WalkthroughRunner.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "app/UserAccounts.h"
#include "hud/GameMenuBtn.h"
#include "hud/HoMsg.h"
#include "hud/hints/HintPanelBtn.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/inventory/ItemInInventory.h"
#include "objects/BaseGameObj.h"
#include "objects/TextML.h"
#include "platform/MessageBoxService.h"
#include "scene/KeySceneBase.h"
#include "tests/support/CursorCheck.h"
#include "tests/support/GameHarness.h"
#include "tests/support/HintCheck.h"
#include "tests/support/LegibilityCheck.h"
#include "tests/support/OnScreenCheck.h"
#include "tests/support/PressTarget.h"
#include "tests/support/ProbeLocation.h"
#include "tests/support/SpacingCheck.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPuzzle.h"
#include "tests/support/TestSmellLab.h"
#include "tests/support/TestStudy.h"
#include "tests/support/TutorialArrowCheck.h"
#include "tests/support/UserFolderMount.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace testsupport {
namespace {

// What a profile value reads as when its key is not found; a script writes the same word to expect
// that.
constexpr char kNoValue[] = "(none)";
// Game time the game may take to end after it was asked to, and the pause menu to fade in.
constexpr double kMostEndSeconds = 5.0;
// Scene units an object may lie off the place a script expects it at.
constexpr double kPlaceTolerance = 0.5;
constexpr double kPauseMenuFadeSeconds = 0.3;
// The pause menu's first button, named by its label's key.
constexpr char kPauseMenuFirstButton[] = "TT_CONTINUE";
// Game time a pointed-at strip may take to slide open (shut first when it was closing), and the
// fade of an item taken into the hand, with a frame to spare.
constexpr double kMostStripWaitSeconds = 4 * Zuvo::InventoryPanel::kSlideSeconds;
// The strip is waited on in steps of this much game time until it is idle or kMostStripWaitSeconds
// has gone by.
constexpr double kStripWaitStepSeconds = 0.04;
constexpr double kTakeIntoHandSeconds = 0.6;
// The moves of a `point` step, a pixel apart, the last onto the object.
constexpr int kPointSteps = 4;

// The words from the index on, joined by single blanks.
std::string Rest(const std::vector<std::string>& words, size_t from)
{
    // The words a b c from index 1 give "b c"; an index at or past the end gives an empty string.
    std::string text;
    for (size_t i = from; i < words.size(); ++i)
        text += (i > from ? " " : "") + words[i];
    return text;
}

bool IsShown(const Zuvo::BaseGameObj& object)
{
    // Shown needs all four: in render, not removed, the visible flag on and alpha above 0.
    // DescribeObject lists the same four when a check fails.
    return object.inRender && !object.removed && object.visible && object.color.alpha > 0;
}

std::string DescribeObject(const Zuvo::BaseGameObj& object)
{
    return std::string("visible flag ") + (object.visible ? "on" : "off") + ", alpha " +
           std::to_string(object.color.alpha) + (object.inRender ? ", in render" : ", out of render") +
           (object.removed ? ", removed" : "");
}

// Test scenes with a class of their own; any other is a probe location.
Zuvo::SceneFactory TestSceneFactory(const std::string& key)
{
    // Keys are matched exactly; an unknown key is not an error but becomes a probe location.
    if (key == "TEST-Study")
        return &TestStudy::Create;
    if (key == "TEST-Puzzle")
        return &TestPuzzle::Create;
    if (key == "TEST-PuzzleOpen")
        return &TestPuzzle::CreateKeptOpen;
    if (key == "TEST-SmellLab")
        return &TestSmellLab::Create;
    return &ProbeLocation::Create;
}

} // namespace

WalkthroughRunner::Outcome Failed(std::string expected, std::string found)
{
    // The runner's passing paths return a default Outcome, and Run treats it as passed.
    return {false, std::move(expected), std::move(found)};
}

std::string KeptUserFolder(const std::string& outputFolder)
{
    return (std::filesystem::path(outputFolder) / "user").string();
}

std::string EnteredScenesFile(const std::string& outputFolder)
{
    return (std::filesystem::path(outputFolder) / "scenes-entered.txt").string();
}

std::string OutputFolderBeside(const std::string& script, const std::string& outputFolder)
{
    // A sibling of the output folder named after the script: output out/b and script a give out/a,
    // where that script's run keeps its files.
    return (std::filesystem::path(outputFolder).parent_path() / script).string();
}

std::string UserFolderLeftBy(const std::string& script, const std::string& outputFolder)
{
    // The per-user folder another script's run kept in its own output folder, for a start on what
    // that run left.
    return KeptUserFolder(OutputFolderBeside(script, outputFolder));
}

GameStart StartOf(const std::vector<WalkthroughStep>& steps)
{
    // Without a leading start step the default GameStart is used; a first argument of
    // loading-screen picks the loading screen, and any other word picks the main menu.
    if (steps.empty() || steps.front().command != "start")
        return {};
    const std::string& where = steps.front().arguments[0];
    return {where == "loading-screen" ? GameHarness::StartAt::LoadingScreen : GameHarness::StartAt::MainMenu,
            StartsAfter(steps)};
}

std::string RunScriptSteps(GameHarness& harness, const std::string& script, const std::string& outputFolder,
                           const std::string& scriptName)
{
    std::vector<WalkthroughStep> steps;
    std::string error;
    // A parse error stops the run before any step. Otherwise the answer is empty on a pass, or the
    // failing step's report.
    if (!ParseWalkthrough(script, steps, error))
        return "the script does not parse: " + error;
    std::string report;
    return WalkthroughRunner(harness, scriptName, outputFolder).Run(steps, report) ? "" : report;
}

WalkthroughRunner::WalkthroughRunner(GameHarness& harness, std::string scriptName, std::string outputFolder)
    : harness_(&harness), scriptName_(std::move(scriptName)), outputFolder_(std::move(outputFolder))
{
    // Made first, so that screenshots and reports written later have a place.
    std::filesystem::create_directories(outputFolder_);
    // What an earlier run kept must not pass for what this one leaves.
    std::filesystem::remove_all(KeptUserFolder(outputFolder_));
    std::filesystem::remove(EnteredScenesFile(outputFolder_));
    std::filesystem::remove(GamesLeftOpenFile(outputFolder_));
}

WalkthroughRunner::~WalkthroughRunner() = default;

bool WalkthroughRunner::Run(const std::vector<WalkthroughStep>& steps, std::string& report)
{
    // The last kill step that has an argument, kept so the run can report on it if no save came
    // for the kill to land in.
    const WalkthroughStep* armedKill = nullptr;
    for (const WalkthroughStep& step : steps) {
        // Each step's line and text are printed and flushed before it runs, so a crash or hang
        // shows which step it stopped in.
        std::printf("  %d: %s\n", step.line, step.text.c_str());
        std::fflush(stdout);
        // The count of scenes entered before the step, which lets NoteOpenGame tell whether this
        // step entered one.
        const size_t enteredBefore = harness_->EnteredScenes().size();
        Outcome outcome = RunStep(step);
        // Only a passing step notes an open game.
        if (outcome.passed)
            NoteOpenGame(step, enteredBefore);
        if (step.command == "kill" && !step.arguments.empty())
            armedKill = &step;
        // A kill armed earlier may land in a save made during this step; its error fails the step
        // even though the step itself passed.
        if (outcome.passed && !harness_->KillError().empty())
            outcome = Failed("the per-user folder as the kill during the save left it", harness_->KillError());
        if (!outcome.passed) {
            report = Report(step, outcome);
            return false;
        }
    }
    // A kill meant to land inside a save must have found one.
    if (armedKill && harness_->AwaitsSaveToKill()) {
        harness_->DisarmKill();
        report = Report(*armedKill, Failed("a save of the player's profile after it, for the kill to land in",
                                           "the game saved no profile before the script ended"));
        return false;
    }
    return true;
}

void WalkthroughRunner::NoteOpenGame(const WalkthroughStep& step, size_t enteredBefore)
{
    // Leaving games starts others, whose moments are the story's, not this script's.
    const Zuvo::HoGameScene* scene = harness_->CurrentScene();
    // Only a game scene that is the current screen counts: a window over it, an ended game or a
    // leave step notes nothing.
    if (step.command == "leave" || harness_->HasEnded() || !scene || harness_->CurrentScreen() != scene)
        return;
    const GameKind kind = GameKindOf(*scene);
    const std::string key = harness_->CurrentSceneKey();
    // A won game, or a scene that is no game, is not left open.
    if (kind == GameKind::NotAGame || IsGameWon(key, kind))
        return;
    const std::vector<GameHarness::EnteredScene>& entered = harness_->EnteredScenes();
    const bool enteredNow = entered.size() > enteredBefore;
    // A game this step entered without the script's jump (byScript, listed as go by Finish) is
    // noted with the flag false. A use step that entered nothing but leaves a game open is noted
    // with the flag true.
    if (enteredNow && entered.back().key == key && !entered.back().byScript)
        openGames_.push_back({step.line, false, key});
    else if (!enteredNow && step.command == "use")
        openGames_.push_back({step.line, true, key});
}

WalkthroughRunner::Outcome WalkthroughRunner::StartAgain(const GameStart& start)
{
    // Names either a fresh game or a game on another script's leavings, for the failure text.
    const std::string what =
        start.afterScript.empty() ? std::string("a fresh game") : "a game on what " + start.afterScript + " left";
    // Without a restart_ callback this run cannot start a second game.
    if (!restart_)
        return Failed(what, "this run cannot start one");
    // The game goes as a player quits it; what it left is no longer this run's.
    harness_->ShutDown();
    // The mount goes after the shutdown and before the new start, so the new game finds its folder
    // as it was. The hint press and ringsSinceMove_ belong to the old game's objects and are
    // cleared.
    userFolderMount_.reset();
    lastHintPress_.reset();
    ringsSinceMove_.clear();
    std::string error;
    // harness_ is a pointer so that it can be pointed at the harness the callback returns; later
    // steps use that one.
    harness_ = &restart_(start, error);
    if (!error.empty())
        return Failed(what + " started again", error);
    return {};
}

WalkthroughRunner::Outcome WalkthroughRunner::Resume(const std::string& script)
{
    // A resume starts at the main menu, on what the named script left.
    return StartAgain({GameHarness::StartAt::MainMenu, script});
}

bool WalkthroughRunner::Finish(std::string& error)
{
    // The game shuts down before the copy so that its last writes are in the folder, and the mount
    // goes next so that the copy reads the files under it.
    harness_->ShutDown();
    // What lies under the mount is kept: the files as the game left them before, and the log, which
    // it opened there before the folder became unwritable.
    userFolderMount_.reset();
    const std::string kept = KeptUserFolder(outputFolder_);
    std::error_code failure;
    // An earlier copy is removed first, because a file already in place would make the copy fail.
    std::filesystem::remove_all(kept, failure);
    std::filesystem::copy(harness_->UserFolder(), kept, std::filesystem::copy_options::recursive, failure);
    if (failure) {
        error = "the per-user folder " + harness_->UserFolder() + " could not be kept in " + kept + ": " + failure.message();
        return false;
    }
    std::string lines;
    for (const GameHarness::EnteredScene& scene : harness_->EnteredScenes())
        lines += (scene.byScript ? "go " : "play ") + scene.key + (scene.asked != scene.key ? " " + scene.asked : "") + "\n";
    const std::string list = EnteredScenesFile(outputFolder_);
    std::ofstream out(list, std::ios::binary);
    // The flush makes a failed write show on the stream before the check.
    if (!(out << lines).flush()) {
        error = "the scenes entered could not be listed in " + list;
        return false;
    }
    const std::string games = GamesLeftOpenFile(outputFolder_);
    std::ofstream gamesOut(games, std::ios::binary);
    if (!(gamesOut << OpenGamesText(openGames_)).flush()) {
        error = "the games left open could not be listed in " + games;
        return false;
    }
    return true;
}

WalkthroughRunner::Outcome WalkthroughRunner::RunStep(const WalkthroughStep& step)
{
    const std::vector<std::string>& a = step.arguments;
    std::string error;
    // resume and leave are handled before the check for an ended game, so they work after the game
    // has ended.
    if (step.command == "resume")
        return Resume(a[0]);
    if (step.command == "leave")
        return LeaveGamesOf(a);
    // Steps that only read the per-user folder still run after the game has ended, for example to
    // compare a file after expect end.
    const bool readsFiles =
        step.command == "remember" || (step.command == "expect" && (a[0] == "user-file" || a[0] == "unchanged"));
    if (harness_->HasEnded() && !readsFiles)
        return Failed("a running game", "the game has ended");
    // The harness was started at the main menu or the loading screen for it.
    if (step.command == "start")
        return {};
    if (step.command == "kill") {
        // With no argument the game is killed at once; with one it is killed during its next save,
        // and Run checks at the end that such a save came.
        if (a.empty())
            harness_->Kill();
        else
            harness_->KillDuringNextSave();
        return {};
    }
    if (step.command == "probe") {
        // Each key named gets its factory, so a later go to that key builds that class.
        for (const std::string& key : a)
            harness_->RegisterScene(key, TestSceneFactory(key));
        return {};
    }
    if (step.command == "go") {
        if (!harness_->GoToScene(a[0], error))
            return Failed("the scene \"" + a[0] + "\" on the screen", error);
        return {};
    }
    if (step.command == "click" || step.command == "double-click")
        return Click(step);
    if (step.command == "point")
        return Point(step.arguments[0]);
    if (step.command == "click-at")
        return ClickAtScenePoint(step);
    if (step.command == "drag")
        return Drag(step);
    if (step.command == "drag-at")
        return DragAtScenePoints(step);
    if (step.command == "use")
        return Use(step);
    // The argument count chooses the kind of follow. With one argument a single hint is followed,
    // with three the hint is followed through ways. Otherwise the fourth word is a scene key when
    // the third is scene, or else a number.
    if (step.command == "follow")
        return a.size() == 1 ? FollowHint()
               : a.size() == 3 ? FollowHintThroughWays()
               : a[2] == "scene" ? FollowHintsToScene(a[3])
                                 : FollowHintsTo(std::atoi(a[3].c_str()));
    if (step.command == "type") {
        if (!harness_->TypeText(a[0], error))
            return Failed("the keys to reach the game", error);
        return {};
    }
    if (step.command == "key") {
        if (!harness_->PressKey(a[0], error))
            return Failed("the key to reach the game", error);
        return {};
    }
    if (step.command == "pause")
        return OpenPauseMenu();
    if (step.command == "wait") {
        // Advances game time by the seconds given; a word that is no number reads as 0.
        harness_->Advance(std::strtod(a[0].c_str(), nullptr));
        return {};
    }
    if (step.command == "set") {
        const int slot = std::atoi(a[0].c_str());
        const std::u16string key = Zuvo::WidenString(a[1]);
        const auto write = [&] {
            // true or false writes a global bool, and any other word a global int, so a word that
            // is no number writes 0.
            if (a[2] == "true" || a[2] == "false")
                Zuvo::SetGlobalBool(key, a[2] == "true");
            else
                Zuvo::SetGlobalInt(key, std::atoi(a[2].c_str()));
        };
        // InSaveSlot runs the write with that slot current, and fails when it cannot make it so.
        if (!Zuvo::InSaveSlot(slot, write))
            return Failed("save slot " + a[0] + " to take the value", "the slot could not be made current");
        return {};
    }
    if (step.command == "remember") {
        const std::string file = harness_->UserFile(a[0]);
        // A missing file is remembered as nullopt, so expect unchanged can check that it stays
        // missing.
        remembered_[a[0]] = std::filesystem::exists(file) ? std::optional<std::string>(ReadFile(file)) : std::nullopt;
        return {};
    }
    if (step.command == "give")
        return Give(a[0]);
    if (step.command == "user-folder") {
        // full fills the folder, and any other word makes it read-only. The mount stays until a
        // restart or Finish drops it.
        userFolderMount_ = std::make_unique<UserFolderMount>(
            harness_->UserFolder(), a[0] == "full" ? UserFolderMount::Kind::Full : UserFolderMount::Kind::ReadOnly);
        if (!userFolderMount_->Error().empty())
            return Failed("the per-user folder " + a[0], userFolderMount_->Error());
        return {};
    }
    if (step.command == "window-size") {
        if (!harness_->ResizeWindow(std::atoi(a[0].c_str()), std::atoi(a[1].c_str()), error))
            return Failed("the window resized by the window system", error);
        return {};
    }
    if (step.command == "screenshot") {
        // The name gets .png and lands in the output folder: screenshot menu writes
        // <output>/menu.png.
        const std::string path = outputFolder_ + "/" + a[0] + ".png";
        if (!harness_->Screenshot(path, error))
            return Failed("a picture in " + path, error);
        return {};
    }
    // Every command not matched above is an expect step.
    return Expect(step);
}

bool WalkthroughRunner::AimAt(const std::string& id, int& x, int& y, Outcome& outcome, Aim aim)
{
    Zuvo::BaseGameObj* object = harness_->FindObject(id);
    if (!object) {
        outcome = Failed("an object \"" + id + "\" in the scene", "no object of that id");
        return false;
    }
    // The id is quoted for the failure texts that name the object.
    return AimAt(*object, "\"" + id + "\"", x, y, outcome, aim);
}

bool WalkthroughRunner::AimAt(Zuvo::BaseGameObj& object, const std::string& name, int& x, int& y, Outcome& outcome,
                              Aim aim)
{
    std::string error;
    // ScreenPointOf gives the screen point at which the object is pressed.
    if (!harness_->ScreenPointOf(&object, x, y, error)) {
        outcome = Failed(name + " on the screen", error);
        return false;
    }
    const std::string where = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    // Only a press checks whether a window takes it at that point; a rest aim, with the pointer
    // only hovering, skips that check.
    if (const std::string taken = aim == Aim::Press ? WindowTakesPress(*object.scene, x, y, object) : "";
        !taken.empty()) {
        outcome = Failed(name + " within reach at " + where, taken);
        return false;
    }
    // The object must also be what the player sees at that point, or the step fails as a click a
    // player could not make.
    const std::string hidden = OnScreenCheck(*harness_).Clickable(object, x, y);
    if (hidden.empty())
        return true;
    outcome = Failed(name + " seen where it is clicked, at " + where, hidden);
    return false;
}

bool WalkthroughRunner::AimAtScenePoint(const std::string& id, const std::string& sceneX, const std::string& sceneY,
                                        int& x, int& y, Outcome& outcome)
{
    Zuvo::BaseGameObj* object = harness_->FindObject(id);
    if (!object) {
        outcome = Failed("an object \"" + id + "\" in the scene", "no object of that id");
        return false;
    }
    // The scene point goes through the object's scene camera (as a heads-up point when the object
    // is one) and is rounded to the nearest pixel, so 10.5 gives 11.
    const Zuvo::FPoint point = object->scene->SceneToScreen(static_cast<float>(std::strtod(sceneX.c_str(), nullptr)),
                                                            static_cast<float>(std::strtod(sceneY.c_str(), nullptr)),
                                                            object->IsGui());
    x = static_cast<int>(std::lround(point.x));
    y = static_cast<int>(std::lround(point.y));
    return AimAtPoint(*object, "(" + sceneX + ", " + sceneY + ") on \"" + id + "\"", x, y, outcome);
}

bool WalkthroughRunner::AimAtPoint(Zuvo::BaseGameObj& object, const std::string& name, int x, int y, Outcome& outcome,
                                   Seen seen)
{
    // The press is checked first, and the seen check runs only when the press lands, so a failure
    // gives a single reason.
    std::string missed = PressMisses(*object.scene, x, y, object);
    if (missed.empty())
        missed = seen == Seen::AtThePoint ? OnScreenCheck(*harness_).ClickableAt(object, x, y)
                                          : OnScreenCheck(*harness_).Clickable(object, x, y);
    if (missed.empty())
        return true;
    outcome = Failed("a press at " + name + ", at (" + std::to_string(x) + ", " + std::to_string(y) +
                         ") on the screen, seen there",
                     missed);
    return false;
}

WalkthroughRunner::Outcome WalkthroughRunner::ExpectOnScreen(const std::string& id)
{
    Zuvo::BaseGameObj* object = harness_->FindObject(id);
    if (!object)
        return Failed("an object \"" + id + "\" in the scene", "no object of that id");
    // Seen answers with why the object is hidden, and is empty when it is seen.
    const std::string hidden = OnScreenCheck(*harness_).Seen(*object);
    if (!hidden.empty())
        return Failed("\"" + id + "\" seen on the screen", hidden);
    return {};
}

WalkthroughRunner::Outcome WalkthroughRunner::ExpectReadable(const std::vector<std::string>& a)
{
    // a[1] may be an id, a text or a picture, which FindShown resolves to what is shown.
    Zuvo::BaseGameObj* object = harness_->FindShown(a[1]);
    if (!object)
        return Failed("\"" + a[1] + "\" shown on the screen", "nothing of that id, text or picture is shown");
    // legible takes one name; centred takes the other object's id from a[3] and skips the word
    // between.
    if (a[0] == "legible") {
        const std::string unreadable = LegibilityCheck(*harness_).Legible(*object);
        if (!unreadable.empty())
            return Failed("\"" + a[1] + "\" legible", unreadable);
        return {};
    }
    const Zuvo::BaseGameObj* other = harness_->FindObject(a[3]);
    if (!other)
        return Failed("an object \"" + a[3] + "\" in the scene", "no object of that id");
    const std::string offCentre = LegibilityCheck(*harness_).CentredOn(*object, *other);
    if (!offCentre.empty())
        return Failed("\"" + a[1] + "\" centred on \"" + a[3] + "\"", offCentre);
    return {};
}

WalkthroughRunner::Outcome WalkthroughRunner::ExpectSpaced(const std::vector<std::string>& names)
{
    std::vector<Zuvo::BaseGameObj*> objects;
    for (const std::string& name : names) {
        // Stops at the first name not shown. SpacingCheck gets the objects in the script's order.
        objects.push_back(harness_->FindShown(name));
        if (!objects.back())
            return Failed("\"" + name + "\" shown on the screen", "nothing of that id, text or picture is shown");
    }
    const std::string crowded = SpacingCheck(*harness_).Spaced(objects, names);
    if (!crowded.empty())
        return Failed("evenly spaced, one below another", crowded);
    return {};
}

WalkthroughRunner::Outcome WalkthroughRunner::ExpectHint(const std::string& id)
{
    const Zuvo::BaseGameObj* object = harness_->FindObject(id);
    if (!object)
        return Failed("an object \"" + id + "\" in the scene", "no object of that id");
    // Needs an earlier click on the hint button in this game, since StartAgain clears the press.
    if (!lastHintPress_)
        return Failed("the hint leading to \"" + id + "\"", "no click on the hint button before this step");
    // The hint is judged against the current screen, which may have changed since the press.
    const std::string missed = lastHintPress_->Misses(*harness_->CurrentScreen(), *object);
    if (!missed.empty())
        return Failed("the hint leading to \"" + id + "\"", missed);
    return {};
}

WalkthroughRunner::Outcome WalkthroughRunner::ExpectSeenWherePointed(const std::vector<std::string>& a)
{
    Zuvo::BaseGameObj* object = harness_->FindObject(a[1]);
    if (!object)
        return Failed("an object \"" + a[1] + "\" in the scene", "no object of that id");
    if (a[0] == "tutorial-arrow") {
        const std::string missed = TutorialArrowMisses(*harness_, *object);
        if (!missed.empty())
            return Failed("the tutorial's arrow pointing at \"" + a[1] + "\"", missed);
        return {};
    }
    // For seen, a[3] names the place; the object must be seen at that place's screen point.
    const Zuvo::BaseGameObj* place = harness_->FindObject(a[3]);
    if (!place)
        return Failed("an object \"" + a[3] + "\" in the scene", "no object of that id");
    int x = 0;
    int y = 0;
    std::string error;
    if (!harness_->ScreenPointOf(place, x, y, error))
        return Failed("\"" + a[3] + "\" on the screen", error);
    const std::string missed = OnScreenCheck(*harness_).SeenAt(*object, x, y);
    if (!missed.empty())
        return Failed("\"" + a[1] + "\" seen on \"" + a[3] + "\", at (" + std::to_string(x) + ", " +
                          std::to_string(y) + ")",
                      missed);
    return {};
}

WalkthroughRunner::Outcome WalkthroughRunner::Click(const WalkthroughStep& step)
{
    Outcome outcome;
    int x = 0;
    int y = 0;
    if (!AimAt(step.arguments[0], x, y, outcome))
        return outcome;
    // A second argument, whatever its word, makes it a right click.
    const bool right = step.arguments.size() == 2;
    const int clicks = step.command == "double-click" ? 2 : 1;
    // A press on the hint button is noted, so that the hint checks know what it showed.
    const bool onHintButton = dynamic_cast<const Zuvo::HintPanelBtn*>(harness_->FindObject(step.arguments[0]));
    auto press = onHintButton ? std::make_unique<HintPress>(*harness_->CurrentScreen()) : nullptr;
    std::string error;
    if (!harness_->ClickAt(x, y, right ? kRightMouseButton : kLeftMouseButton, clicks, error))
        return Failed("the click to reach the game", error);
    if (press) {
        press->Pressed();
        lastHintPress_ = std::move(press);
    }
    return outcome;
}

WalkthroughRunner::Outcome WalkthroughRunner::Point(const std::string& id)
{
    Outcome outcome;
    int x = 0;
    int y = 0;
    // A rest aim skips the check that a window takes the press, since pointing clicks nothing.
    if (!AimAt(id, x, y, outcome, Aim::Rest))
        return outcome;
    // A scene tests what lies under the pointer on every second move, and a move that leaves a
    // heads-up object only tells that one it was left: the pointer comes the last pixels in steps,
    // as a player's does, from the side away from where it is, so that every step is a move.
    int fromX = 0;
    int fromY = 0;
    // The pointer comes from the right only when it already lies on this row, less than
    // kPointSteps pixels left of the target. With the target at x 100 and the pointer at 98,
    // coming from the left (97, 98, 99, 100) would make a step that does not move, so the pointer
    // goes 103, 102, 101, 100 instead.
    const bool fromRight = harness_->PointerPosition(fromX, fromY) && fromY == y && fromX > x - kPointSteps && fromX < x;
    const int side = fromRight ? 1 : -1;
    std::string error;
    // The step counts down, so the last move lands on x itself.
    for (int step = kPointSteps - 1; step >= 0; --step)
        if (!harness_->MovePointer(x + side * step, y, error))
            return Failed("the pointer's moves to reach the game", error);
    return outcome;
}

WalkthroughRunner::Outcome WalkthroughRunner::ExpectCursor(const std::string& shape)
{
    const std::string missed = CursorMisses(*harness_, shape);
    if (!missed.empty())
        return Failed("the cursor " + shape + " at the pointer", missed);
    return {};
}

// A left click on a point of a piece away from its centre, where other pieces cover the centre.
WalkthroughRunner::Outcome WalkthroughRunner::ClickAtScenePoint(const WalkthroughStep& step)
{
    const std::vector<std::string>& a = step.arguments;
    Outcome outcome;
    int x = 0;
    int y = 0;
    // a[3] is the object and a[0], a[1] the scene point on it.
    if (!AimAtScenePoint(a[3], a[0], a[1], x, y, outcome))
        return outcome;
    std::string error;
    if (!harness_->ClickAt(x, y, kLeftMouseButton, 1, error))
        return Failed("the click to reach the game", error);
    return outcome;
}

// A drag from a point of a piece to a point of the scene, for a piece taken hold of away from its
// centre (a wheel turned round it).
WalkthroughRunner::Outcome WalkthroughRunner::DragAtScenePoints(const WalkthroughStep& step)
{
    const std::vector<std::string>& a = step.arguments;
    Outcome outcome;
    int fromX = 0;
    int fromY = 0;
    if (!AimAtScenePoint(a[3], a[0], a[1], fromX, fromY, outcome))
        return outcome;
    // Not null here: AimAtScenePoint has already failed the step when the object is missing.
    const Zuvo::BaseGameObj* object = harness_->FindObject(a[3]);
    // a[5] and a[6] are the target scene point, taken through the same object's camera.
    const Zuvo::FPoint to = object->scene->SceneToScreen(static_cast<float>(std::strtod(a[5].c_str(), nullptr)),
                                                         static_cast<float>(std::strtod(a[6].c_str(), nullptr)),
                                                         object->IsGui());
    std::string error;
    if (!harness_->DragBetween(fromX, fromY, static_cast<int>(std::lround(to.x)), static_cast<int>(std::lround(to.y)), error))
        return Failed("the drag to reach the game", error);
    return outcome;
}

WalkthroughRunner::Outcome WalkthroughRunner::Drag(const WalkthroughStep& step)
{
    const std::vector<std::string>& a = step.arguments;
    Outcome outcome;
    int fromX = 0;
    int fromY = 0;
    if (!AimAt(a[0], fromX, fromY, outcome))
        return outcome;
    int toX = 0;
    int toY = 0;
    // to names a second object, aimed at as a press; any other word takes a[2] and a[3] as offsets
    // in scene units.
    if (a[1] == "to") {
        if (!AimAt(a[2], toX, toY, outcome))
            return outcome;
    } else {
        // By scene units from where the object's centre is drawn, through the object's camera.
        const Zuvo::BaseGameObj* object = harness_->FindObject(a[0]);
        const Zuvo::FPoint centre = object->LocalToWorld(0.0f, 0.0f);
        const Zuvo::FPoint target =
            object->scene->SceneToScreen(centre.x + static_cast<float>(std::strtod(a[2].c_str(), nullptr)),
                                         centre.y + static_cast<float>(std::strtod(a[3].c_str(), nullptr)),
                                         object->IsGui());
        // Truncated rather than rounded, unlike the scene-point steps: 10.9 gives 10.
        toX = static_cast<int>(target.x);
        toY = static_cast<int>(target.y);
    }
    std::string error;
    if (!harness_->DragBetween(fromX, fromY, toX, toY, error))
        return Failed("the drag to reach the game", error);
    return outcome;
}

// As a player uses an item: points at the strip's band until it has slid open, clicks the item into
// the hand and clicks the object with it.
WalkthroughRunner::Outcome WalkthroughRunner::Use(const WalkthroughStep& step)
{
    Outcome outcome;
    int x = 0;
    int y = 0;
    // a[0] is the item and a[2] the object; the word between is skipped.
    if (!TakeIntoHand(step.arguments[0], outcome) || !AimAt(step.arguments[2], x, y, outcome))
        return outcome;
    std::string error;
    if (!harness_->ClickAt(x, y, kLeftMouseButton, 1, error))
        return Failed("the click to reach the game", error);
    return outcome;
}

bool WalkthroughRunner::TakeIntoHand(const std::string& key, Outcome& outcome)
{
    // Only a location that is the current screen has a strip to use; a window or menu over it
    // fails here.
    auto* location = dynamic_cast<Zuvo::KeySceneBase*>(harness_->CurrentScene());
    if (!location || harness_->CurrentScreen() != location) {
        outcome = Failed("a location with its inventory strip on the screen",
                         "the screen \"" + harness_->CurrentScreenName() + "\"");
        return false;
    }
    Zuvo::InventoryPanel* strip = location->GetInventory();
    std::string error;
    // The pointer goes to the strip's centre at kClosedY less a quarter of its height, as a
    // heads-up point.
    const Zuvo::FPoint band = location->SceneToScreen(Zuvo::InventoryPanel::kCentreX,
                                                      Zuvo::InventoryPanel::kClosedY - Zuvo::InventoryPanel::kHeight / 4, true);
    if (!harness_->MovePointer(static_cast<int>(band.x), static_cast<int>(band.y), error)) {
        outcome = Failed("the pointer on the inventory strip", error);
        return false;
    }
    // A strip still sliding shut finishes that first.
    for (double waited = 0.0; waited < kMostStripWaitSeconds && !(strip->IsOpen() && strip->IsIdle());
         waited += kStripWaitStepSeconds)
        harness_->Advance(kStripWaitStepSeconds);
    // Looked up before paging, so a missing item fails without any arrow being clicked.
    Zuvo::BaseGameObj* slot = strip->GetStripItem(Zuvo::WidenString(key));
    if (!slot) {
        outcome = Failed("the inventory item \"" + key + "\" in the strip", "no such item in the strip");
        return false;
    }
    int x = 0;
    int y = 0;
    if (!PageStripTo(*strip, key, outcome) || !AimAt(*slot, "\"" + key + "\" on the open page of the strip", x, y, outcome))
        return false;
    if (!harness_->ClickAt(x, y, kLeftMouseButton, 1, error)) {
        outcome = Failed("the click to reach the game", error);
        return false;
    }
    // Time for the item's fade into the hand, before the hand is read.
    harness_->Advance(kTakeIntoHandSeconds);
    if (strip->GetHeldItem() != Zuvo::WidenString(key)) {
        outcome = Failed("\"" + key + "\" in the hand", "\"" + Zuvo::NarrowString(strip->GetHeldItem()) + "\" in the hand");
        return false;
    }
    return true;
}

// A strip holds more items than its window shows: a player pages to the item with the strip's arrows.
bool WalkthroughRunner::PageStripTo(Zuvo::InventoryPanel& strip, const std::string& key, Outcome& outcome)
{
    const std::vector<std::u16string>& keys = strip.GetItemKeys();
    const auto found = std::find(keys.begin(), keys.end(), Zuvo::WidenString(key));
    // A key not in the list gives keys.size(), which no page holds, so paging ends in a failure.
    const int index = static_cast<int>(found - keys.begin());
    // At most one click per item: each click either moves the strip or fails the step, so the loop
    // ends.
    for (int page = 0; page < static_cast<int>(keys.size()); ++page) {
        const int first = strip.GetScrollIndex();
        // The item is on the page when first <= index < first + kSlotsPerPage.
        if (index >= first && index < first + Zuvo::InventoryPanel::kSlotsPerPage)
            return true;
        // The arrow is chosen by whether the item lies before the first slot shown.
        Zuvo::BaseGameObj* arrow = strip.GetArrow(index < first);
        std::string error;
        int x = 0;
        int y = 0;
        if (!AimAt(*arrow, "the strip's arrow towards \"" + key + "\"", x, y, outcome))
            return false;
        if (!harness_->ClickAt(x, y, kLeftMouseButton, 1, error)) {
            outcome = Failed("the strip's arrow towards \"" + key + "\"", error);
            return false;
        }
        for (double waited = 0.0; waited < kMostStripWaitSeconds && !strip.IsIdle(); waited += kStripWaitStepSeconds)
            harness_->Advance(kStripWaitStepSeconds);
        // Without this check, an arrow that moved nothing would be clicked again on each round
        // with the same result.
        if (strip.GetScrollIndex() == first) {
            outcome = Failed("the strip paging towards \"" + key + "\"", "its arrow did not move the strip");
            return false;
        }
    }
    outcome = Failed("\"" + key + "\" on the open page of the strip", "paging did not bring it into view");
    return false;
}

// An item that another scene would have given: it lands in the strip as a pick-up does.
WalkthroughRunner::Outcome WalkthroughRunner::Give(const std::string& key)
{
    auto* location = dynamic_cast<Zuvo::KeySceneBase*>(harness_->CurrentScene());
    if (!location || harness_->CurrentScreen() != location)
        return Failed("a location with its inventory strip on the screen",
                      "the screen \"" + harness_->CurrentScreenName() + "\"");
    Zuvo::InventoryPanel* strip = location->GetInventory();
    strip->AddItem(Zuvo::WidenString(key), Zuvo::InventoryPanel::kCentreX, Zuvo::InventoryPanel::kOpenY, 0.0f, 0.0f,
                   true);
    // The strip settles before the check, within the same bound as the other waits.
    for (double waited = 0.0; waited < kMostStripWaitSeconds && !strip->IsIdle(); waited += kStripWaitStepSeconds)
        harness_->Advance(kStripWaitStepSeconds);
    if (!strip->HasItem(Zuvo::WidenString(key)))
        return Failed("\"" + key + "\" in the strip", "no such item in the strip");
    return {};
}

// The strip's items in their order, after what it still has to do.
WalkthroughRunner::Outcome WalkthroughRunner::ExpectInventory(const std::vector<std::string>& keys)
{
    // Unlike Use and Give, this does not need the location to be the current screen, so the
    // inventory can be checked under a window.
    auto* location = dynamic_cast<Zuvo::KeySceneBase*>(harness_->CurrentScene());
    if (!location)
        return Failed("a location with its inventory strip", "the screen \"" + harness_->CurrentScreenName() + "\"");
    Zuvo::InventoryPanel* strip = location->GetInventory();
    for (double waited = 0.0; waited < kMostStripWaitSeconds && !strip->IsIdle(); waited += kStripWaitStepSeconds)
        harness_->Advance(kStripWaitStepSeconds);
    std::string found;
    for (const std::u16string& key : strip->GetItemKeys())
        found += (found.empty() ? "" : " ") + Zuvo::NarrowString(key);
    // The single word none expects an empty strip. Otherwise the words, joined by blanks, must
    // match the strip's keys in order: A B passes against A B but not against B A.
    const std::string wanted = keys.size() == 1 && keys[0] == "none" ? "" : Rest(keys, 0);
    if (found != wanted)
        return Failed("the inventory \"" + wanted + "\"", "the inventory \"" + found + "\"");
    return {};
}

// What a click on the heads-up menu button does: the pause menu opens over the game scene. While a
// window holds the input (its layers above the scene take every click) the button is out of reach.
WalkthroughRunner::Outcome WalkthroughRunner::OpenPauseMenu()
{
    Zuvo::HoGameScene* scene = harness_->CurrentScene();
    if (!scene || harness_->CurrentScreen() != scene)
        return Failed("a game scene on the screen", "the screen \"" + harness_->CurrentScreenName() + "\"");
    // Any heads-up layer above the scene holds the input, so the button is not clicked at all
    // then.
    if (const int held = scene->GetGuiLayerCount(); held > 0)
        return Failed("the heads-up menu button within reach",
                      "a window holding the input (" + std::to_string(held) + (held == 1 ? " layer" : " layers") +
                          " above the scene)");
    // The button itself is clicked where the player clicks it, and must be seen there and open the menu.
    Zuvo::GameMenuBtn* button = scene->GetGameMenuButton();
    if (!button)
        return Failed("the game scene's menu button", "the scene has none");
    int x = 0;
    int y = 0;
    Outcome outcome;
    if (!AimAt(*button, "the menu button", x, y, outcome))
        return outcome;
    std::string error;
    if (!harness_->ClickAt(x, y, kLeftMouseButton, 1, error))
        return Failed("the click to reach the game", error);
    // The menu fades in before the check, and is known by its first button's label key.
    harness_->Advance(kPauseMenuFadeSeconds);
    if (!harness_->FindObject(kPauseMenuFirstButton))
        return Failed("the pause menu open after a click on the menu button", "the click opened nothing");
    return {};
}

WalkthroughRunner::Outcome WalkthroughRunner::ExpectUserFile(const std::string& path, const std::string& text)
{
    const std::string file = harness_->UserFile(path);
    if (!std::filesystem::exists(file))
        return Failed("the file " + file, "no such file");
    // The text only has to appear somewhere in the file, and the whole file is shown when it does
    // not.
    if (ReadFile(file).find(text) == std::string::npos)
        return Failed("\"" + text + "\" in " + file, ReadFile(file));
    return {};
}

WalkthroughRunner::Outcome WalkthroughRunner::ExpectUnchanged(const std::string& path)
{
    const auto before = remembered_.find(path);
    if (before == remembered_.end())
        return Failed("a `remember " + path + "` step before this one", "none");
    const std::string file = harness_->UserFile(path);
    const bool exists = std::filesystem::exists(file);
    // A file remembered as missing must still be missing.
    if (!before->second)
        return exists ? Failed("no file " + file + ", as before", ReadFile(file)) : Outcome{};
    if (!exists)
        return Failed("the file " + file + " as remembered", "no such file");
    const std::string now = ReadFile(file);
    if (now != *before->second)
        return Failed("the file " + file + " as remembered:\n" + *before->second, now);
    return {};
}

WalkthroughRunner::Outcome WalkthroughRunner::Expect(const WalkthroughStep& step)
{
    const std::vector<std::string>& a = step.arguments;
    const std::string& what = a[0];
    if (what == "screen") {
        const std::string current = harness_->CurrentScreenName();
        if (current != a[1])
            return Failed("the screen \"" + a[1] + "\"", "the screen \"" + current + "\"");
        return {};
    }
    if (what == "end") {
        std::string error;
        // AwaitQuit gives the game up to kMostEndSeconds of game time to quit.
        if (!harness_->AwaitQuit(kMostEndSeconds, error))
            return Failed("the game to end", error);
        return {};
    }
    if (what == "user-file")
        return ExpectUserFile(a[1], Rest(a, 2));
    if (what == "at") {
        const Zuvo::BaseGameObj* object = harness_->FindObject(a[1]);
        if (!object)
            return Failed("an object \"" + a[1] + "\" in the scene", "no object of that id");
        const double x = std::strtod(a[2].c_str(), nullptr);
        const double y = std::strtod(a[3].c_str(), nullptr);
        // Each coordinate may be off by kPlaceTolerance: an object at 10.4 passes for 10, but one
        // at 10.6 fails.
        if (std::abs(object->x - x) > kPlaceTolerance || std::abs(object->y - y) > kPlaceTolerance)
            return Failed("\"" + a[1] + "\" at (" + a[2] + ", " + a[3] + ")",
                          "at (" + std::to_string(object->x) + ", " + std::to_string(object->y) + ")");
        return {};
    }
    if (what == "unchanged")
        return ExpectUnchanged(a[1]);
    if (what == "on-screen")
        return ExpectOnScreen(a[1]);
    if (what == "legible" || what == "centred")
        return ExpectReadable(a);
    if (what == "spaced")
        return ExpectSpaced({a.begin() + 1, a.end()});
    if (what == "hint")
        return ExpectHint(a[1]);
    if (what == "tutorial-arrow" || what == "seen")
        return ExpectSeenWherePointed(a);
    if (what == "cursor")
        return ExpectCursor(a[1]);
    if (what == "inventory")
        return ExpectInventory({a.begin() + 1, a.end()});
    if (what == "visible" || what == "hidden") {
        const Zuvo::BaseGameObj* object = harness_->FindObject(a[1]);
        if (!object)
            return Failed("an object \"" + a[1] + "\" in the scene", "no object of that id");
        // visible and hidden are the two answers of IsShown.
        if (IsShown(*object) != (what == "visible"))
            return Failed("\"" + a[1] + "\" " + what, DescribeObject(*object));
        return {};
    }
    if (what == "scene") {
        const std::string current = harness_->CurrentSceneKey();
        if (current != a[1])
            return Failed("the scene \"" + a[1] + "\"", current.empty() ? "no scene" : "the scene \"" + current + "\"");
        return {};
    }
    if (what == "scene-value" || what == "global-value")
        return ExpectProfileValue(what, a[1], Rest(a, 2));
    // Read once for the checks below, each of which reports the message boxes seen so far.
    const std::string boxes = harness_->MessageBoxes();
    if (what == "remark") {
        const Zuvo::HoMsg* strip = Zuvo::HoMsg::GetInstance();
        if (!strip)
            return Failed("a remark on show", "no remark strip in the scene");
        const Zuvo::TextML* text = strip->GetText();
        // A remark counts only when its text object is shown and its text is not empty.
        if (!IsShown(*text) || text->GetText().empty())
            return Failed("a remark on show", "its text \"" + Zuvo::NarrowString(text->GetText()) + "\", " + DescribeObject(*text));
        // Remarks of different keys may read alike: the key names the remark the game chose.
        if (a.size() == 2 && Zuvo::NarrowString(text->textKey) != a[1])
            return Failed("the remark " + a[1] + " on show", "the remark " + Zuvo::NarrowString(text->textKey) + ": \"" +
                                                               Zuvo::NarrowString(text->GetText()) + "\"");
        return {};
    }
    if (what == "messages") {
        // The number of recorded message boxes must equal a[1]; their texts go into the failure.
        const size_t shown = platform::MessageBoxService::recorded().size();
        if (shown != static_cast<size_t>(std::atoi(a[1].c_str())))
            return Failed(a[1] + " message boxes", std::to_string(shown) + ":\n" + boxes);
        return {};
    }
    if (what == "no-messages") {
        if (!boxes.empty())
            return Failed("no message box", boxes);
        return {};
    }
    // The words after the first are the text that some message box must contain; the first word
    // itself is not checked.
    const std::string text = Rest(a, 1);
    if (boxes.find(text) == std::string::npos)
        return Failed("a message box saying \"" + text + "\"", boxes.empty() ? "no message box" : boxes);
    return {};
}

WalkthroughRunner::Outcome WalkthroughRunner::ExpectProfileValue(const std::string& scope, const std::string& key,
                                                                 const std::string& value)
{
    // A scene value's key is prefixed with the current scene key and an underscore, so key X in
    // scene S reads S_X. A global value uses the key as given.
    const std::u16string fullKey =
        scope == "scene-value" ? Zuvo::GetCurrentSceneKey() + u"_" + Zuvo::WidenString(key) : Zuvo::WidenString(key);
    bool found = false;
    const std::string text = Zuvo::NarrowString(harness_->ProfileValueText(fullKey, found));
    const std::string shown = found ? "\"" + text + "\"" : kNoValue;
    // Quoting both sides tells an empty value from a missing one: an empty value shows as "" and a
    // missing one as (none).
    const std::string wanted = value == kNoValue ? kNoValue : "\"" + value + "\"";
    if (shown != wanted)
        return Failed(Zuvo::NarrowString(fullKey) + " = " + wanted, Zuvo::NarrowString(fullKey) + " = " + shown);
    return {};
}

std::string WalkthroughRunner::Report(const WalkthroughStep& step, const Outcome& outcome)
{
    // Named after the failing step's line, as in failure-line12.png, so failures of different
    // steps keep their own pictures.
    const std::string shot = outputFolder_ + "/failure-line" + std::to_string(step.line) + ".png";
    std::string error;
    // A screenshot that cannot be saved is noted in the report and does not stop it.
    const bool saved = harness_->Screenshot(shot, error);
    const std::string scene = harness_->CurrentSceneKey();
    // When no scene is current, the screen's name stands in the scene's place.
    std::string report = scriptName_ + ":" + std::to_string(step.line) + ": " + step.text + "\n" +
                         "  scene:      " + (scene.empty() ? harness_->CurrentScreenName() : scene) + "\n" +
                         "  expected:   " + outcome.expected + "\n" + "  found:      " + outcome.found + "\n" +
                         "  screenshot: " + (saved ? shot : "not saved: " + error) + "\n";
    const std::string boxes = harness_->MessageBoxes();
    if (!boxes.empty())
        report += "  message boxes so far:\n" + boxes;
    return report;
}

} // namespace testsupport
