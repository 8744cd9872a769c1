#pragma once
// The signals that ask the process to end (SIGHUP when its terminal or session goes, SIGTERM, and
// Ctrl+C's SIGINT) become a request that the frame loop reads, so that the program ends the way a
// quit ends it, saves included. The handler only notes the request: nothing is saved inside it.

namespace platform {

// Replaces the handlers of those signals in this process.
void InstallEndRequestSignals();

// The same request from inside the process: the shut-down makes it, so that from then on nothing
// waits for the player (a message box, a window in the background).
void RequestEnd();

// True once one of those signals has arrived or the end was requested.
bool EndRequested();

} // namespace platform
