#pragma once
// Keeps the shared libraries of the process loaded until it exits. Closing a display connection
// unloads the GL driver and what it pulled in; memory they still hold would then be reachable from
// nothing, and their frames would lose their library's name in every report that shows them.

namespace platform {

// Every library loaded so far stays loaded for the rest of the process. Called before each display
// connection or GL context is let go.
void KeepLoadedLibraries();

} // namespace platform
