#pragma once
// The X library as the video layer loaded it. The program links none of its own: it also runs where
// the video layer talks to another display server and no X library is loaded.

namespace platform {

// The function of that name in the loaded X library, to be cast to its type; null while no X
// library is loaded. It stays valid while the video layer keeps the library.
void* LoadedXFunction(const char* name);

} // namespace platform
