#pragma once
// Runs the steps of a walkthrough script over the game harness, one after another, and stops at the
// first that fails: its report names the script line, the scene, what was expected and what was
// found, the message boxes shown so far, and a screenshot of that moment kept in the output folder
// (where the script's own screenshots go too). At its end the runner keeps a copy of the game's
// per-user folder there, from which a later script can start again, and the moments at which the
// player stood in a game unwon (GamesLeftOpen.h), which a later script can leave.

#include "tests/support/GameHarness.h"
#include "tests/support/GamesLeftOpen.h"
#include "tests/support/HintCheck.h"
#include "tests/support/StoryMark.h"
#include "tests/support/WalkthroughScript.h"
#include "tests/support/WinnableGame.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zuvo {
class BaseGameObj;
class HintObj;
class InventoryPanel;
class KeySceneBase;
} // namespace Zuvo

namespace testsupport {

class UserFolderMount;

// Where a walkthrough's output folder keeps the per-user folder its game left.
std::string KeptUserFolder(const std::string& outputFolder);
// The output folder of the script of this name (its file name without ".walk") beside this one, as
// CTest places them.
std::string OutputFolderBeside(const std::string& script, const std::string& outputFolder);
// Where a walkthrough's output folder keeps the list of the game scenes its game entered, in order,
// one a line: "play <key>" for a scene entered by the game's own ways, "go <key>" for one a `go` step
// went to; the fallback scene "SCENE_DEFAULT" is followed by the key it was built for.
std::string EnteredScenesFile(const std::string& outputFolder);
// The per-user folder that the script of this name (its file name without ".walk") left, when its
// output folder lies beside this one, as CTest places them.
std::string UserFolderLeftBy(const std::string& script, const std::string& outputFolder);

// How a walkthrough's game starts, by its first step: at the main menu or the loading screen before
// it, on the per-user folder that the script named by `start after` left (none: an empty one), or in
// the scenes without a menu when its first step is no `start`.
struct GameStart {
    GameHarness::StartAt at = GameHarness::StartAt::Scenes;
    std::string afterScript;
};
GameStart StartOf(const std::vector<WalkthroughStep>& steps);

// Runs the steps of the script text over the harness, for a test that plays a few steps between its
// own checks: empty when they parsed and passed, else the parse error or the runner's report.
std::string RunScriptSteps(GameHarness& harness, const std::string& script, const std::string& outputFolder,
                           const std::string& scriptName = "script.walk");

class WalkthroughRunner {
public:
    // What a step came to; a failed step says what it expected and what it found.
    struct Outcome {
        bool passed = true;
        std::string expected;
        std::string found;
    };

    WalkthroughRunner(GameHarness& harness, std::string scriptName, std::string outputFolder);
    ~WalkthroughRunner();

    // Starts the game anew as given, in place of the current one (which is gone by then), and gives
    // the game to go on with; the error says why when it could not start one.
    using Restart = std::function<GameHarness&(const GameStart& start, std::string& error)>;
    // A runner without one fails at `resume` and `leave games of`.
    void SetRestart(Restart restart) { restart_ = std::move(restart); }

    // True when every step passed; otherwise the report says why.
    bool Run(const std::vector<WalkthroughStep>& steps, std::string& report);
    // The game, unless it has ended or was killed, shuts down as the program does; then the per-user
    // folder, as it is on disk, is kept in KeptUserFolder(output folder), the scenes entered are
    // listed in EnteredScenesFile(output folder) and the games left open in GamesLeftOpenFile(output
    // folder). False with the error when any of them could not be written.
    bool Finish(std::string& error);

private:
    Outcome RunStep(const WalkthroughStep& step);
    // Notes the step when after it the player stands in a game unwon that it entered by play, or in
    // which it used an item; the scenes entered before it were as many as given.
    void NoteOpenGame(const WalkthroughStep& step, size_t enteredBefore);
    // The game quits (nothing of it is kept), and starts again as given.
    Outcome StartAgain(const GameStart& start);
    // resume <script>: the game quits, and starts again on what the script left.
    Outcome Resume(const std::string& script);
    // leave games of <script> [unbegun <line>...] (LeavingGames.cpp): each game that the script left
    // open, as its own steps reached it from where the script started, left by the game's way back;
    // its way back must be open in the hint, and the hint must lead back into it, still unwon. A game
    // not begun yet at a moment (a mini-game that waits for what starts it) has no way back open: the
    // step names each such moment by its script line, and the hint must lead on from it.
    Outcome LeaveGamesOf(const std::vector<std::string>& arguments);
    // Where the hint led from a game left open: back into it, or, from a game not begun, on into
    // another game that the story plays first or on with acts elsewhere that move the story for all
    // the presses followed.
    enum class Return { Back, IntoAnotherGame, ActsElsewhere };
    // One of them, and where the hint led when it passed; the step may name the moment as one of a
    // game not begun.
    Outcome LeaveOpenGame(const std::string& script, const std::vector<WalkthroughStep>& steps, const OpenGame& game,
                          bool namedUnbegun, Return& hint);
    // After a moment's way out: the hint followed a press at a time until it leads back into the game.
    Outcome FollowHintBackInto(const OpenGame& game, GameKind kind, bool begun, Return& hint);
    // The game started as the script starts, and its steps played up to and including the line.
    Outcome ReplayUpTo(const std::string& script, const std::vector<WalkthroughStep>& steps, int line);
    // A click on the way back of the game the player stands in, and game time until it has led out.
    Outcome LeaveByWayBack();
    // Game time until the player has left the scene of the key for another, which has faded in;
    // false when the player stayed.
    bool LeftScene(const std::string& from);
    Outcome Click(const WalkthroughStep& step);
    // The pointer onto the object where a click would land, to rest there.
    Outcome Point(const std::string& id);
    Outcome ClickAtScenePoint(const WalkthroughStep& step);
    Outcome Drag(const WalkthroughStep& step);
    Outcome DragAtScenePoints(const WalkthroughStep& step);
    Outcome Use(const WalkthroughStep& step);
    // Points at the strip until it has slid open, pages to the item and clicks it into the hand.
    bool TakeIntoHand(const std::string& key, Outcome& outcome);
    Outcome OpenPauseMenu();
    Outcome Give(const std::string& key);
    // Pages the strip with its arrows until the item's slot is in its window.
    bool PageStripTo(Zuvo::InventoryPanel& strip, const std::string& key, Outcome& outcome);
    Outcome ExpectInventory(const std::vector<std::string>& keys);
    Outcome Expect(const WalkthroughStep& step);
    Outcome ExpectUserFile(const std::string& path, const std::string& text);
    // The file as remembered: the same bytes, or still missing when it was missing then.
    Outcome ExpectUnchanged(const std::string& path);
    Outcome ExpectProfileValue(const std::string& scope, const std::string& key, const std::string& value);
    // Whether the step aims to press there, or only to rest the pointer.
    enum class Aim { Press, Rest };
    // The screen point of the object the step acts on, or the failure that names what is missing; the
    // player must see it there (OnScreenCheck::Clickable), and a press there must not be taken by a
    // window that holds the input (WindowTakesPress).
    bool AimAt(const std::string& id, int& x, int& y, Outcome& outcome, Aim aim = Aim::Press);
    // The same for an object found otherwise (the menu button, a slot or an arrow of the strip), named
    // as given.
    bool AimAt(Zuvo::BaseGameObj& object, const std::string& name, int& x, int& y, Outcome& outcome,
               Aim aim = Aim::Press);
    // The screen point of a point of the scene, in the camera of the object the step names; the press
    // there must reach that object first, as the scene's dispatch finds it (PressTarget.h), and the
    // player must see it at the point (OnScreenCheck::ClickableAt).
    bool AimAtScenePoint(const std::string& id, const std::string& sceneX, const std::string& sceneY, int& x, int& y,
                         Outcome& outcome);
    // Where a picture aimed at must be seen: at the point itself (a piece beside its centre), or
    // anywhere in its rectangle (the place a hint rings, which may lie on the edge of a close-up's
    // frame over the object); a zone is judged at the point either way.
    enum class Seen { AtThePoint, InItsRectangle };
    // The same for a screen point on an object, named as given.
    bool AimAtPoint(Zuvo::BaseGameObj& object, const std::string& name, int x, int y, Outcome& outcome,
                    Seen seen = Seen::AtThePoint);
    Outcome ExpectOnScreen(const std::string& id);
    // legible <shown thing> | centred <shown thing> on <object id>: the letters as the player reads them.
    Outcome ExpectReadable(const std::vector<std::string>& arguments);
    // spaced <shown thing>...: they stand one below another, apart, with even gaps.
    Outcome ExpectSpaced(const std::vector<std::string>& names);
    Outcome ExpectHint(const std::string& id);
    // `expect tutorial-arrow <id>` and `expect seen <id> on <id>`: the object is what the player sees
    // where the tutorial's arrow points, or at the other object's centre.
    Outcome ExpectSeenWherePointed(const std::vector<std::string>& arguments);
    Outcome ExpectCursor(const std::string& shape);
    // follow hint (HintFollowing.cpp): the hint pressed once the meter is full, and what it shows
    // done, the way it shows taken or its objective's act made; the game must take each. With an
    // objective to stop at, the close-ups towards that objective's point are opened and its act is
    // left undone (a way towards it is taken).
    Outcome FollowHint(int stopAt = kNoObjective);
    // follow hints to objective <id>: the hint followed until it rings that objective in the scene and
    // the player stands at its point, whose act is left for the script (a puzzle to play).
    Outcome FollowHintsTo(int objective);
    // follow hints to scene <key>: the hint followed until its way has led into that scene, where the
    // script goes on (an arrival's cut-scene, a mini-game to play).
    Outcome FollowHintsToScene(const std::string& scene);
    // follow hint through ways: the hint followed while it shows a way out, and once more for the act
    // it shows at the end of them.
    Outcome FollowHintThroughWays();
    // A click on the location's current close-up beside its content, which closes it.
    Outcome CloseCurrentCloseUp(Zuvo::KeySceneBase& location);
    // A click on the object, as the step `click <id>` makes it.
    Outcome ClickStep(const std::string& id);
    // The hint button clicked, and game time until the hint has shown (its flight landed) or shows
    // nothing.
    Outcome PressForHint(Zuvo::KeySceneBase& location, HintPress::Shown& shown);
    Outcome TakeHintedWay(Zuvo::KeySceneBase& location, const Zuvo::HintObj& objective, int x, int y);
    // The pointer off the location's open strip, which then slides shut off the way back it covers.
    Outcome MovePointerOffStrip(const Zuvo::KeySceneBase& location);
    // The windows that hold the input after a hint was followed (an item's or a smell's, a talk's
    // panel, a trophy), each closed by a click on it as the player closes it; a cut-scene ends by
    // itself.
    Outcome CloseWindows();
    // The casket that the hint's remark about a recipe lights up, opened into its mixing device.
    Outcome OpenLitDevice(Zuvo::KeySceneBase& location);
    // The objective's act at the ring; without an objective, a click at a spot the scene's own hint
    // shows. The objective to stop at is left at its point once the close-ups on the way are open.
    Outcome DoHintedObjective(Zuvo::KeySceneBase& location, const Zuvo::HintObj* objective, int x, int y,
                              int stopAt);
    // What one act on the hinted object was and what it changed (empty when nothing did).
    struct HintedAct {
        std::string what;
        bool withItem = false;
        std::string changed;
        // The act led out of the location.
        bool left = false;
    };
    // A click at the hinted point on the object, made ready as the objective asks (its item in the
    // hand, or the smell catcher for a smell's source; neither when bare), and game time until what
    // it changed shows.
    Outcome ActOnHint(Zuvo::KeySceneBase& location, const Zuvo::HintObj* objective, Zuvo::BaseGameObj& target, int x,
                      int y, bool bare, HintedAct& act);
    void PrepareHintedAct(Zuvo::KeySceneBase& location, const Zuvo::HintObj* objective, const Zuvo::BaseGameObj& target,
                          bool bare, HintedAct& act, Outcome& outcome);
    // Until a caught smell has landed and a new item's window has gone by itself.
    Outcome SettleAfterHint();
    std::string Report(const WalkthroughStep& step, const Outcome& outcome);

    // The game the steps play; another one after each `resume`.
    GameHarness* harness_;
    std::string scriptName_;
    std::string outputFolder_;
    // Files below the per-user folder as `remember` found them; no value for a missing file.
    std::map<std::string, std::optional<std::string>> remembered_;
    static constexpr int kNoObjective = -1;
    // The last hint followed showed a way out of the scene, and the player took it.
    bool followedWay_ = false;
    // The last hint followed rang the objective it was to stop at.
    bool reachedStop_ = false;
    // While games are left, a window that comes up as the player waits for the hint's meter (a
    // trophy's) is closed by a click, as the player closes it, rather than waited out.
    bool closesWindows_ = false;
    // The per-user folder made unwritable by `user-folder`, until the game has ended.
    std::unique_ptr<UserFolderMount> userFolderMount_;
    // The objective that a followed hint rang, where the player stood, and the story then.
    struct RungObjective {
        int id = kNoObjective;
        std::string place;
        StoryMark story;
    };
    // The objectives that followed hints rang since the story last moved (an objective done, an item
    // gained or lost, a value of the story changed), oldest first; none after `resume`. A scene
    // entered, a talk or a window that opened and went is no move: a hint that rings one of them in
    // the same place again keeps the player going round, by one ring or by several in turn.
    std::vector<RungObjective> ringsSinceMove_;
    // Notes the ring; fails when it rings an objective there again since the story last moved.
    Outcome NoteRing(RungObjective rung, const Zuvo::HintObj& objective);
    // The objective that the last hint followed rang, and the game whose way back it is (empty for
    // every other objective); kNoObjective where it rang none.
    int lastRungId_ = kNoObjective;
    std::string lastRungLeadsBackInto_;
    // What the last click on the hint button showed; none before the first.
    std::unique_ptr<HintPress> lastHintPress_;
    Restart restart_;
    // The moments at which the player stood in a game unwon, in the order of the steps.
    std::vector<OpenGame> openGames_;
};

// The outcome of a step that failed: what it expected, and what it found instead.
WalkthroughRunner::Outcome Failed(std::string expected, std::string found);

} // namespace testsupport
