#pragma once
// The signals that ask the process to end (SIGHUP when its terminal or session goes, SIGTERM, and
// Ctrl+C's SIGINT) become a request that the frame loop reads, so that the program ends the way a
// quit ends it, saves included. The handler only notes the request: nothing is saved inside it.

namespace platform {

// Replaces the handlers of those signals in this process.
void InstallEndRequestSignals();

// True once one of them has arrived.
bool EndRequested();

} // namespace platform
