#include "tests/support/FirstGame.h"

#include "tests/support/PrivateDisplay.h"

#include <chrono>
#include <thread>

namespace testsupport {
namespace {

using namespace std::chrono_literals;

bool ClickAt(const std::string& window, int x, int y)
{
    return RunXdotool("mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) + " click 1");
}

} // namespace

WindowPicture ClickOnToTheNameEntry(ScreenWatch& watch, const std::string& window)
{
    // A loaded machine may stretch the three seconds: an early click is ignored, so the click is
    // repeated until the name is asked for.
    std::this_thread::sleep_for(3500ms);
    const auto isNameEntry = [](const WindowPicture& s) {
        return MiddleShows(s, kDialogParchment) && !ShowsMainMenu(s);
    };
    WindowPicture nameEntry;
    for (int click = 0; click < 10 && nameEntry.width() == 0; ++click) {
        if (!ClickAt(window, 680, 600))
            return WindowPicture();
        nameEntry = watch.tryFor("name", 3s, isNameEntry);
    }
    return nameEntry;
}

bool TypeTheName(const std::string& window, const std::string& name)
{
    return RunXdotool("windowfocus --sync " + window) && RunXdotool("type --window " + window + " --delay 60 " + name) &&
           RunXdotool("key --window " + window + " Return");
}

bool StartANewGame(ScreenWatch& watch, const std::string& window)
{
    // The first Play asks for the game mode; its window fades in over the menu. The menu takes clicks
    // once its own fade-in has ended, which a loaded machine may not have drawn by now: Play is
    // clicked again while no mode window has come.
    const auto isModeChoice = [](const WindowPicture& s) { return MiddleShows(s, kDialogParchment); };
    WindowPicture modeChoice;
    for (int click = 0; click < 4 && modeChoice.width() == 0; ++click) {
        if (!ClickAt(window, kPlayX, kPlayY))
            return false;
        modeChoice = watch.tryFor("game mode", 5s, isModeChoice);
    }
    if (modeChoice.width() == 0)
        return false;
    std::this_thread::sleep_for(1s);
    if (!ClickAt(window, kCasualModeX, kCasualModeY))
        return false;
    std::this_thread::sleep_for(500ms);
    return ClickAt(window, kModeCloseX, kModeCloseY);
}

} // namespace testsupport
