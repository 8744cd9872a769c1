#pragma once
// One timed subtitle line of a movie screen, with the voice stream that starts when it first shows.

#include <string>

namespace Zuvo {

struct SubtitleLine {
    // Music stream played when the line first shows; -1 none.
    int voiceStream = -1;
    bool shown = false;
    // Movie times, in milliseconds, at which the line shows and disappears.
    float startMs = 0.0f;
    float endMs = 0.0f;
    // Already looked up in the string table.
    std::u16string text;
};

} // namespace Zuvo
