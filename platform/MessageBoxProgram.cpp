// The program that draws the game's message boxes: `show-message-box <caption> <text>` shows a
// warning box and ends when the player closes it. The game runs it in a process of its own
// (platform/MessageBoxProcess.h), so that it can take a box down when it is asked to end, which it
// could not do to a box drawn inside its own process. SDL's box is as wide as the text's widest
// line, so the program breaks the text to fit the screen first.

#include "platform/MessageBoxProgram.h"

#include "platform/MessageBoxLines.h"
#include "platform/MessageBoxProgramFont.h"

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

// The text with its lines broken to fit the screen the box is drawn on; as it is where the box's
// font cannot be had (SDL then shows no box on X11 either, or draws it elsewhere).
std::string fittedText(const char* text)
{
    const program::BoxFont font;
    if (!font.usable())
        return text;
    return platform::BreakIntoLines(text, font.screenWidth() * kTextShareNumerator / kTextShareDenominator,
                                    [&font](std::string_view line) { return font.widthOf(line); });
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
    const std::string text = fittedText(argv[2]);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, argv[1], text.c_str(), nullptr) == 0)
        return program::kClosedByThePlayer;
    std::fprintf(stderr, "%s\n", program::UnshownLine(argv[1], argv[2], SDL_GetError()).c_str());
    return program::kNotShown;
}
