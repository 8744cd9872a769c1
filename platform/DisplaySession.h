#pragma once
// The program's connection to the display, opened by the window layer when it is first needed.
// The GL driver keeps threads of its own for as long as it is open, so the program ends it before
// it exits.

#include <string>

namespace platform {

// Closes the connection once every window is gone; false (nothing closed) while a window is still
// open. A later window opens it again.
bool EndDisplaySession();

// Why the display could not be opened at the last try, in words for the player; empty when it was.
std::string DisplayProblem();

} // namespace platform
