#pragma once
// The frame of a cut-scene replayed in the extras: black bars slide in from the top and bottom,
// the lines are typed letter by letter in the lower bar, and a click hurries a line (or, once
// ShowSkipText was called, skips the whole replay). The music stays ducked until the frame has
// closed. While it runs only its GUI layer takes input.

#include "hud/monologue/MonologFrame.h"

#include <string>
#include <vector>

namespace Zuvo {

class CeCutSceneMonologListener;

class CeCutSceneMonolog : public MonologFrame {
public:
    static constexpr int kId = 9;
    static constexpr float kTextBarHeight = 156.0f;
    static constexpr float kBareBarHeight = 104.0f;

    CeCutSceneMonolog(ZuvoScene* owner, int gui, const std::vector<MonologLine>& lines,
                      CeCutSceneMonologListener* listener);

    // Also takes the frame's mouse away: no press reaches it any more.
    void Skip() override;
    void GetCurrentLineText(std::u16string& key) const { key = CurrentLineKey(); }

protected:
    // The lines' own text delays are not used here: each line's text starts with it.
    float TextDelay(const MonologLine&) const override { return 0.0f; }
    void OnClosed() override;
};

} // namespace Zuvo
