#pragma once
// The one way the program shows a message box. On a desktop it is a real modal dialog; in tests and
// headless runs the box is recorded instead and the call returns at once.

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
    // was shown, false when it was recorded: headless, or when no dialog could be shown, in which
    // case the text is also written to standard error.
    static bool show(const std::string& caption, const std::string& text);

    // Headless by default when the environment says so (ZUVO_HEADLESS=1) or there is no display.
    static bool headless();
    static void setHeadless(bool headless);

    static std::vector<RecordedMessageBox> recorded();
    static void clearRecorded();
};

} // namespace platform
