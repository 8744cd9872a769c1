// The program that draws the game's message boxes: `show-message-box <caption> <text>` shows a
// warning box and ends when the player closes it. The game runs it in a process of its own
// (platform/MessageBoxProcess.h), so that it can take a box down when it is asked to end, which it
// could not do to a box drawn inside its own process. SDL's box is as wide as the text's widest
// line and as high as its lines, so the program breaks the text to fit the screen's width first,
// and shortens it to fit its height.

#include "platform/MessageBoxProgram.h"

#include "platform/MessageBoxProgramFont.h"
#include "platform/MessageBoxProgramLocale.h"
#include "platform/MessageBoxShortening.h"

#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

namespace program = platform::messageboxprogram;

// SDL draws the box in a child process of this one. The game starts this program as the leader of
// a process group of its own and has the system send SIGTERM when the game is gone, however it
// ended: the whole group, the box with it, goes then.
void endTheGroup(int)
{
    ::kill(0, SIGKILL);
}

// The share of the screen's width that the text may take: the rest leaves the box its margins on
// any screen.
constexpr int kTextShareNumerator = 3;
constexpr int kTextShareDenominator = 5;

// The share of the screen's height that the box may take: the rest leaves room for a window
// manager's title bar and a desktop's panels.
constexpr int kBoxHeightShareNumerator = 4;
constexpr int kBoxHeightShareDenominator = 5;

// SDL's box as measured on it: each line as high as the tallest line's text and two pixels, one
// such line's height above the text and one below it, then the button's row, 52 pixels with its
// margins.
constexpr int kLineSpacing = 2;
constexpr int kLinesOfMargin = 2;
constexpr int kButtonRowHeight = 52;

int mostLines(const program::BoxFont& font, std::string_view text)
{
    const int lineHeight = font.heightOf(text) + kLineSpacing;
    const int textHeight = font.screenHeight() * kBoxHeightShareNumerator / kBoxHeightShareDenominator - kButtonRowHeight;
    return textHeight / lineHeight - kLinesOfMargin;
}

// The text with its lines broken to fit the screen the box is drawn on, and shortened where it has
// more lines than fit; as it is where the box's font cannot be had (SDL then shows no box on X11
// either, or draws it elsewhere).
std::string fittedText(const char* text)
{
    const program::BoxFont font;
    if (!font.usable())
        return text;
    return platform::FitIntoLines(text, font.screenWidth() * kTextShareNumerator / kTextShareDenominator,
                                  mostLines(font, text), [&font](std::string_view line) { return font.widthOf(line); });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <caption> <text>\n", program::kName);
        return program::kUsage;
    }
    // Only a group of its own may be ended whole: a group shared with its starter would take the
    // starter with it.
    if (::getpgrp() == ::getpid())
        std::signal(SIGTERM, &endTheGroup);
    program::NameAUtf8Locale();
    const std::string text = fittedText(argv[2]);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, argv[1], text.c_str(), nullptr) == 0)
        return program::kClosedByThePlayer;
    std::fprintf(stderr, "%s\n", program::UnshownLine(argv[1], argv[2], SDL_GetError()).c_str());
    return program::kNotShown;
}
