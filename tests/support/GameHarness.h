#pragma once
// The real game application in this process, on the sample data of a program folder, for tests
// and walkthroughs of its scenes: a private X server with real OpenGL, the stepped clock, the null
// sound device, a per-user folder of its own with one player, and seeded random numbers. It goes
// to scenes by name, finds their objects by id and clicks, double-clicks or drags them at their
// place on the screen with real X input (XTest, from inside the process), so that every click travels the
// whole road: X server, SDL, the window layer's messages, the window procedure, the event queue, the
// widget manager, the scene and the object's listener. Game time moves only when the harness moves
// it; frames are run as they are needed, and drawn only where the screen is looked at: a screenshot,
// an on-screen check, the picture of a failure, and the end of each scene change's fade-in, so that
// every scene visited is drawn. One harness at a time per process.

#include "gfx/Rect.h"
#include "platform/Clock.h"
#include "scene/SceneManager.h"
#include "tests/support/TempDir.h"
#include "tests/support/UserFolderSandbox.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <functional>
#include <string>
#include <vector>

namespace Zuvo {
class BaseGameObj;
class HoGameScene;
class ZuvoScene;
} // namespace Zuvo

namespace testsupport {

// The mouse buttons as the X server numbers them, which ClickAt takes.
constexpr int kLeftMouseButton = 1;
constexpr int kRightMouseButton = 3;

class HarnessApp;
class XTestInput;

class GameHarness {
public:
    // A game scene that became the current one.
    struct EnteredScene {
        // The key it was built as: the registry's key, or "SCENE_DEFAULT" for a key without a scene.
        std::string key;
        // The key the scene change asked for (the same but for the fallback).
        std::string asked;
        // Through GoToScene or ChangeScene (a script's `go`), not by the game's own ways.
        bool byScript = false;
    };

    // Game time per frame: one fixed step while the harness follows a scene change, four while it
    // lets time pass (tweens follow the frame time, timers the fixed steps, so both keep their
    // pace with fewer frames to draw).
    static constexpr uint32_t kFrameMs = 10;
    static constexpr uint32_t kWaitFrameMs = 40;

    // The scene manager at once, with a player; the main menu as a fresh installation reaches it,
    // without one; or the loading screen before it, its bar full, waiting for the click that leads on.
    enum class StartAt { Scenes, MainMenu, LoadingScreen };

    // The game starts on the program folder (its data, and the working folder from now on); the
    // random generators take the seed. Given an earlier run's per-user folder, the game starts on a
    // copy of it, as a player's second start finds what the first one left; else on an empty one.
    GameHarness(const std::string& programFolder, unsigned seed, StartAt start = StartAt::Scenes,
                const std::string& userFolderFrom = "");
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Empty when the game came up; else why not.
    const std::string& StartError() const { return startError_; }

    // ---- Scenes ----
    // The scene manager builds this key with the factory from now on.
    void RegisterScene(const std::string& key, Zuvo::SceneFactory factory);
    // Changes to the scene (a scene change of the game with delay 0) and runs frames until its
    // first frame is presented; the wall time that took, in milliseconds, or -1 with the error.
    double ChangeScene(const std::string& key, std::string& error);
    // The same change without drawing, then game time until the scene has faded in from black, and
    // one drawn frame of it.
    bool GoToScene(const std::string& key, std::string& error);
    Zuvo::HoGameScene* CurrentScene() const;
    // The key of the current scene; empty without one.
    std::string CurrentSceneKey() const;
    // Every game scene that became the current one since the start, in order, each time it did: noted
    // at the screen switch that builds it (and at the one that replaces it), and at the end of every
    // frame, so that none is missed that came and went between two frames.
    const std::vector<EnteredScene>& EnteredScenes() const { return entered_; }
    // The scene on top of the screen: the main menu, the credits, the trophy room or the current game
    // scene; null while none is up.
    Zuvo::ZuvoScene* CurrentScreen() const;
    // What that screen is: "main-menu", "credits", "trophies", "game" or "none".
    std::string CurrentScreenName() const;

    // ---- Objects and input ----
    // An object of the screen on top by its id in the scene description, or by the id an object built
    // in code was given (a menu button is named by its label's text key); of several with the id
    // (an open close-up's and the scene's below it), the topmost.
    Zuvo::BaseGameObj* FindObject(const std::string& id) const;
    // An object the player reads by what it shows: with "text:" before the words, the shown text of
    // those words; with "image:" before a picture's id, the shown picture of it; of several, the
    // topmost. Anything else is an id, as FindObject takes it.
    Zuvo::BaseGameObj* FindShown(const std::string& reference) const;
    // Where the object's centre lies on the screen (game pixels); false with the error when the
    // point is off the screen.
    bool ScreenPointOf(const Zuvo::BaseGameObj* object, int& x, int& y, std::string& error) const;
    // Moves the pointer to the point and hands the move to the game (in an undrawn frame).
    bool MovePointer(int x, int y, std::string& error);
    // Where the harness last moved the pointer (game pixels); false before it moved it at all.
    bool PointerPosition(int& x, int& y) const;
    // The button is kLeftMouseButton or kRightMouseButton; clicks 1 or 2.
    bool ClickAt(int x, int y, int button, int clicks, std::string& error);
    // Presses at the first point, moves in steps to the second and releases there.
    bool DragBetween(int fromX, int fromY, int toX, int toY, std::string& error);
    // Types the text on the keyboard, one key after another.
    bool TypeText(const std::string& text, std::string& error);
    // Presses and releases the key (an X key name: Return, Escape, ...).
    bool PressKey(const std::string& key, std::string& error);
    // The window system gives the game's window another size, as a window manager or a player's
    // tool does, behind the game's back; then a few drawn frames show it.
    bool ResizeWindow(int width, int height, std::string& error);

    // ---- Time ----
    // Runs frames of kWaitFrameMs game time each for the seconds (a shorter last one when needed),
    // undrawn.
    void Advance(double seconds);
    // One drawn frame with the given game time.
    void Frame(uint32_t milliseconds) { RunFrame(milliseconds, FrameKind::Drawn); }

    // ---- The end ----
    // Runs frames for at most the seconds until the game asks to end, then shuts it down as the
    // program does (the profile and the settings are written); false with the error when it did not
    // ask. Nothing of the game may be used afterwards.
    bool AwaitQuit(double seconds, std::string& error);
    // Shuts the game down at once as the program does when it ends (profile and settings written).
    void ShutDown();
    // The game stops at once, as a killed process: nothing more of it runs or is written; the
    // per-user folder stays as it is on disk now.
    void Kill();
    // From now on the game plays on until it next writes its player's profile, and is killed in the
    // middle of that write, with half the new profile in the temporary file beside the old one: the
    // per-user folder as it was on disk at that moment is the one the game leaves.
    void KillDuringNextSave();
    // True while that kill waits for its save.
    bool AwaitsSaveToKill() const { return killArmed_; }
    // Takes back a kill that waits for a save.
    void DisarmKill();
    // Why the per-user folder could not be kept as that kill left it; empty when it was, or before.
    const std::string& KillError() const { return killError_; }
    bool HasEnded() const { return ended_; }
    // The game's per-user folder as it is on disk for the player, ending with '/': after a kill
    // during a save, the folder as that kill left it.
    const std::string& UserFolder() const { return leftFolder_.empty() ? user_.folder() : leftFolder_; }
    // A path below that folder.
    std::string UserFile(const std::string& relative) const { return UserFolder() + relative; }

    // ---- State ----
    // The text of the profile value under the full key (of any type: "12", "true", "0.5", a string);
    // empty with found false when there is none.
    std::u16string ProfileValueText(const std::u16string& key, bool& found) const;
    // Draws the screen as it stands into the back buffer, without game time and without showing it,
    // and reads back the rectangle's pixels (game pixels inside the screen), one word per pixel, top
    // row first; the drawing is cut to the rectangle as far as it keeps to the screen's clip, which
    // makes it cheap. Empty when the window's pixels cannot be read. With the cursor picture, the
    // picture the game draws over the system cursor is added as presenting the frame adds it.
    std::vector<uint32_t> DrawnPixels(const Zuvo::Rect& rect, bool withCursorPicture = false);
    // The whole screen drawn into the back buffer as DrawnPixels draws it, nothing read back or
    // shown: a frame's drawing alone, for the frame benchmark. False when it could not be drawn.
    bool DrawScreen();
    // Saves the next presented frame as a PNG picture, as the window shows it once presented (a frame
    // without game time is run for it).
    bool Screenshot(const std::string& path, std::string& error);
    // Every message box shown since the start, "caption: text" one per line.
    std::string MessageBoxes() const;

private:
    // The topmost object of the screen on top, not removed, that the test accepts.
    Zuvo::BaseGameObj* FindTopmost(const std::function<bool(const Zuvo::BaseGameObj&)>& accepts) const;

    // A frame nobody looks at does everything a frame does but draw (ZuvoAppBase::UpdateFrame).
    enum class FrameKind { Drawn, Undrawn };

    // Game time moves on its own clock, movies are decoded by threads in wall time: a frame waits
    // until every open movie has filled its buffers (or has no more to decode), as a player's
    // machine, running in real time, would have them by then.
    static void AwaitMovieDecoding();
    void RunFrame(uint32_t milliseconds, FrameKind kind);
    void UndrawnFrame(uint32_t milliseconds) { RunFrame(milliseconds, FrameKind::Undrawn); }
    // Runs frames until the scene change to the key has put its scene on the screen; the wall time
    // that took, in milliseconds, or -1 with the error.
    double AwaitSceneChange(const std::string& key, FrameKind frames, std::string& error);
    // From the end of the intro through the loading screen to the main menu, faded in.
    bool ReachMainMenu(std::string& error);
    // From the end of the intro to the loading screen with its bar full.
    void ReachLoadingScreen();
    // Runs the window's messages until an input event of the kind arrives (at the point when it is
    // a move), then one frame without game time that hands it on; false with the error when none
    // came in time.
    bool AwaitInput(int kind, int x, int y, std::string& error);
    // Runs the window's messages until the characters have come as characters and a key release
    // followed the last of them, then one frame without game time that hands them on.
    bool AwaitKeys(size_t characters, std::string& error);
    // A press near the last one, soon after it, would pair with it into a double click: such a
    // point moves a few pixels to the side.
    void KeepApartFromLastPress(int& x, int& y) const;
    // True when the X server took the event; else false with the error naming what it did not take.
    static bool Sent(bool taken, const std::string& what, std::string& error);
    // Notes the current scene in EnteredScenes when it is another one than the last noted.
    void NoteCurrentScene();
    // The atomic writes' watcher while a kill waits for a save: at the player's profile, the per-user
    // folder is kept as it is on disk at that moment, and the game counts as killed.
    static void KillInProfileWrite(const std::string& target, void* harness);

    std::string startError_;
    // The game makes its program folder the working folder; the next test finds its own again,
    // even when that program folder was a temporary copy that is gone by then.
    std::filesystem::path previousFolder_ = std::filesystem::current_path();
    platform::SteppedClock clock_{1000};
    platform::ScopedClock clockInstalled_{clock_};
    UserFolderSandbox user_;
    TempDir runtime_;
    std::unique_ptr<ScopedEnv> runtimeEnv_;
    std::unique_ptr<HarnessApp> app_;
    std::unique_ptr<XTestInput> input_;
    std::string window_;
    int pointerX_ = -1;
    int pointerY_ = -1;
    int lastPressX_ = -1000;
    int lastPressY_ = -1000;
    bool ended_ = false;
    bool killed_ = false;
    bool killArmed_ = false;
    // What a kill during a save left on disk, once one has.
    std::unique_ptr<TempDir> killedState_;
    std::string leftFolder_;
    std::string killError_;
    std::vector<EnteredScene> entered_;
    const Zuvo::HoGameScene* lastNoted_ = nullptr;
    // The key of the scene change the harness itself asked for, until that scene is noted.
    std::string scriptChange_;
};

} // namespace testsupport
