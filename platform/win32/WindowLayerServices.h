#pragma once
// What the window layer hands to the rest of the program when a game window comes up: the input
// backend through which KInput reads and moves the system cursor and asks for keys, the loader
// of the system's pointer shapes, and the setting of the program's icon and the class cursor.

namespace platform::win32 {

// Installs them for the whole process; calling it again changes nothing.
void InstallWindowLayerServices();

} // namespace platform::win32
