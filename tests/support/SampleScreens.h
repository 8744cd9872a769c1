#pragma once
// What the game's first screens look like on the sample data and the private X server's
// 1920 x 1080 desktop, and a watch that takes pictures of the window until one shows a screen.

#include "tests/support/GameProcess.h"
#include "tests/support/WindowPicture.h"

#include <chrono>
#include <functional>
#include <string>

namespace testsupport {

// The logical screen the game takes on that desktop, and a point of it that the screens' labels and
// the movie's captions leave alone.
constexpr int kSampleScreenWidth = 1360;
constexpr int kSampleScreenHeight = 768;
constexpr int kSampleProbeX = 300;
constexpr int kSampleProbeY = 120;
// The placeholder colours: the logos (blue, green), the loading screen's background (blue) and the
// main menu's (plum).
constexpr Rgb kPanelBlue{40, 60, 110};
constexpr Rgb kPanelGreen{40, 100, 70};
constexpr Rgb kMenuPlum{90, 50, 90};
// The windows of the menus: parchment under a dark band.
constexpr Rgb kDialogParchment{200, 180, 140};
// A point of the main menu's painted background that its entries and pictures leave alone.
constexpr int kMenuProbeX = 106;
constexpr int kMenuProbeY = 300;

// The first street of a new game, and the same under a window's veil (the tutorial question): the
// probe point shows its painted sky there.
constexpr Rgb kStreetBlue{70, 80, 110};
// The main menu's Play entry, the game-mode window's "casual" box and its close button, on the
// screen.
constexpr int kPlayX = 324;
constexpr int kPlayY = 324;
constexpr int kCasualModeX = 869;
constexpr int kCasualModeY = 253;
constexpr int kModeCloseX = 644;
constexpr int kModeCloseY = 660;

constexpr int kPanelTolerance = 6;

inline Rgb ProbeColour(const WindowPicture& shot) { return shot.at(kSampleProbeX, kSampleProbeY); }
inline Rgb MiddleColour(const WindowPicture& shot) { return shot.at(kSampleScreenWidth / 2, kSampleScreenHeight / 2); }
inline bool ProbeShows(const WindowPicture& shot, Rgb colour) { return Near(ProbeColour(shot), colour, kPanelTolerance); }
inline bool MiddleShows(const WindowPicture& shot, Rgb colour) { return Near(MiddleColour(shot), colour, kPanelTolerance); }
inline bool ShowsMainMenu(const WindowPicture& shot)
{
    return Near(shot.at(kMenuProbeX, kMenuProbeY), kMenuPlum, kPanelTolerance);
}
// The intro movie shows its brown skip button at the top right, where every other screen has black
// or a picture's cream border; and its changing colours fill the wide screen where the splash has
// black around its logos.
constexpr Rgb kSkipButtonBrown{110, 80, 50};
constexpr int kSkipButtonProbeX = 1240;
constexpr int kSkipButtonProbeY = 24;
inline bool ShowsIntroMovie(const WindowPicture& shot)
{
    const Rgb c = ProbeColour(shot);
    return Near(shot.at(kSkipButtonProbeX, kSkipButtonProbeY), kSkipButtonBrown, kPanelTolerance) &&
           c.r + c.g + c.b > 120;
}

// The street under a veil: its sky darkened by about half, with the question's parchment in the
// middle.
inline bool ShowsStreetQuestion(const WindowPicture& shot)
{
    const Rgb sky = ProbeColour(shot);
    return Near(MiddleColour(shot), kDialogParchment, 3 * kPanelTolerance) &&
           Near(sky, {kStreetBlue.r / 2, kStreetBlue.g / 2, kStreetBlue.b / 2}, kPanelTolerance);
}

class ScreenWatch {
public:
    using Test = std::function<bool(const WindowPicture&)>;

    ScreenWatch(GameProcess& game, std::string window) : game_(game), window_(std::move(window)) {}

    // The first picture of the logical screen's size that passes the test within the time; of size 0
    // when none did. The picture is kept in the game's home as <name>.xwd.
    WindowPicture tryFor(const std::string& name, std::chrono::milliseconds limit, const Test& test);
    // The last picture taken, with its probe and middle colours, for failure messages.
    std::string describeLast() const;

private:
    GameProcess& game_;
    std::string window_;
    WindowPicture last_;
};

} // namespace testsupport
