#pragma once
// The desktop clipboard as UTF-8 text. It is there only while the video subsystem runs; otherwise
// nothing is set and nothing is read.

#include <string>

namespace platform {

class Clipboard {
public:
    // Replaces the clipboard's text; false when there is no clipboard or it refused the text.
    static bool setText(const std::string& utf8);
    // The clipboard's text, empty when it holds none or there is no clipboard.
    static std::string text();
};

} // namespace platform
