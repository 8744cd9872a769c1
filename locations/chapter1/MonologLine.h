#pragma once
// One line of a cut-scene monologue as a scene writes it: the text key ("CT_" keys; empty or " "
// shows no text), how long the line stands, when the listener's cue comes (negative: 0.01 s before
// the end), whether a click may hurry it, and when its letters begin to appear (negative: at once).
// Times in seconds from the line's start; the monologue copies the list it is given.

#include <string>
#include <utility>

namespace Zuvo {

struct MonologLine {
    MonologLine(std::u16string textKey, float duration, float cueTime, bool clickable, float textDelay)
        : textKey(std::move(textKey)), duration(duration), cueTime(cueTime), clickable(clickable),
          textDelay(textDelay)
    {
    }

    std::u16string textKey;
    float duration;
    float cueTime;
    bool clickable;
    float textDelay;
};

} // namespace Zuvo
