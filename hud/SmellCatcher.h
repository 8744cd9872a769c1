#pragma once
// The heads-up device with which the player collects smells in the location scenes, beside the
// casket that opens the perfume-mixing device.
//
// Stand-in until the smell catcher is built: it takes the catcher's place and size on the heads-up
// layer, shows nothing, takes no clicks, is never usable and only remembers that its box was asked to
// light up.

#include "objects/AnimSprite.h"

namespace Zuvo {

// The current save slot is the bonus chapter's.
bool IsBonusChapterSlot();

class SmellCatcher : public AnimSprite {
public:
    // Adds itself to the scene's heads-up layer.
    explicit SmellCatcher(ZuvoScene* scene);
    // The casket and the catcher are both enabled.
    bool IsUsable() const { return false; }
    // Shows the box tab's highlight until the player opens the box.
    void StartBoxHighlight() { boxHighlighted_ = true; }
    bool IsBoxHighlighted() const { return boxHighlighted_; }

private:
    bool boxHighlighted_ = false;
};

} // namespace Zuvo
