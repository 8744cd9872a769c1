#pragma once
// The one way the program shows a message box. On a desktop it is a real modal dialog, drawn by the
// box program beside the running program in a process of its own (platform/MessageBoxProcess.h):
// once the process is asked to end (platform/EndRequestSignals.h) a box that is up goes and no box
// opens, so that an end never waits for a click. The program's windows are the box's owner while it
// is up (platform/win32/ModalBoxOwner.h): the pointer is the box's, whatever button was down when it
// came. In tests and headless runs the box is recorded instead and the call returns at once.

#include <string>
#include <vector>

namespace platform {

struct RecordedMessageBox {
    std::string caption;
    std::string text;
};

class MessageBoxService {
public:
    // Shows (or records) a warning box; caption and text are UTF-8. Returns true when a real dialog
    // was shown and closed by the player; false when it was recorded: headless, or when no dialog
    // could be shown or it went for an end, in which case the text is also written to standard
    // error.
    static bool show(const std::string& caption, const std::string& text);

    // Headless by default when the environment says so (ZUVO_HEADLESS=1) or there is no display.
    static bool headless();
    static void setHeadless(bool headless);

    // The box program; empty: the one in the running program's folder. Tests name a stand-in.
    static void setBoxProgram(const std::string& path);

    static std::vector<RecordedMessageBox> recorded();
    static void clearRecorded();
};

} // namespace platform
