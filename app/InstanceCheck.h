#pragma once
// The start-up check that keeps one copy of the game running, and the window class name it
// prepares for the game window.

#include <string>

// The longest window class name, in UTF-16 units.
constexpr size_t kMaxWindowClassNameChars = 255;

// Names the window class "__dovuv_wclass_<name>__" and claims the instance name for this user.
// True when a copy of the game with that name already runs: it has been asked to come to the front
// and this start should end without going further.
bool findRunningInstance(const char* name);

// Whether findRunningInstance has named the window class, and the name it prepared.
bool IsWindowClassNamePrepared();
const std::u16string& GetWindowClassName();
