// The program that draws the game's message boxes: `show-message-box <caption> <text>` shows a
// warning box and ends when the player closes it. The game runs it in a process of its own
// (platform/MessageBoxProcess.h), so that it can take a box down when it is asked to end, which it
// could not do to a box drawn inside its own process.

#include "platform/MessageBoxProgram.h"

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
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, argv[1], argv[2], nullptr) == 0)
        return program::kClosedByThePlayer;
    std::fprintf(stderr, "%s\n", program::UnshownLine(argv[1], argv[2], SDL_GetError()).c_str());
    return program::kNotShown;
}
