#pragma once
// A message box drawn by the box program (platform/MessageBoxProgram.h) in a process of its own and
// waited for as a modal box is, except that a request to end this process (a signal,
// platform/EndRequestSignals.h) takes the box down and ends the wait: an end never waits for a
// click, and no box outlives the process that showed it.

#include <string>

namespace platform {

enum class BoxOutcome {
    // The player closed the box.
    ClosedByThePlayer,
    // The program could not show it, and wrote the box's text and why to standard error.
    NotShown,
    // Never put up, because this process was asked to end before.
    Ended,
    // Put up, and taken down because this process is asked to end.
    TakenDown,
    // The program could not be run, or it ended in another way.
    Failed,
};

struct BoxResult {
    BoxOutcome outcome;
    // Why the box was not closed by the player, for a person reading standard error.
    std::string reason;
};

// Runs the program with the caption and the text and waits until it ends or an end is requested.
BoxResult ShowBoxInProgram(const std::string& program, const std::string& caption, const std::string& text);

} // namespace platform
