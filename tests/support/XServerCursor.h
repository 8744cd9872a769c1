#pragma once
// The cursor that the X server shows at the pointer, read as another program reads it (XFixes): what
// a player sees of the system cursor, whatever the game believes it has set.

#include <functional>
#include <string>

namespace testsupport {

struct ShownCursor {
    // The server answered.
    bool read = false;
    // The cursor's name as the display's cursor theme gives it ("left_ptr", "hand2"); empty for a
    // cursor without one.
    std::string name;
    // Not one pixel of it is drawn: the system cursor is hidden.
    bool blank = false;
};

// The cursor shown now on the display in use (DISPLAY).
ShownCursor ReadShownCursor();

// The cursor shown once it satisfies the test, or the last one read when it did not within a second:
// the game's requests reach the server through a connection of their own, so a cursor just set may
// come a moment after a reading made through this one.
ShownCursor AwaitShownCursor(const std::function<bool(const ShownCursor&)>& wanted);

// "left_ptr", "blank (hidden)" or "unnamed", for messages.
std::string Describe(const ShownCursor& cursor);

} // namespace testsupport
