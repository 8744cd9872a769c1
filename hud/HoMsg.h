#pragma once
// The one message strip of the game scenes, where remarks (text keys "BB_...") show for a while.
// Each game scene makes one; the strip keeps a process-wide pointer to itself, the scene none.
//
// Stand-in until the play interface is built: a heads-up object that shows nothing and only keeps
// the key of the remark it was asked to show. The interface is the strip's own.

#include "objects/BaseGameObj.h"

#include <string>

namespace Zuvo {

class HoMsg : public BaseGameObj {
public:
    // Adds itself to the scene's heads-up layer and becomes the strip of the game.
    explicit HoMsg(ZuvoScene* scene);
    ~HoMsg() override;
    // The strip of the scene built last; null once it is gone.
    static HoMsg* GetInstance();
    // Shows the remark of the string-table key after the delay (at once for 0).
    void Show(const std::u16string& key, float delay);
    void Hide() { shownKey_.clear(); }
    // Stand-in only: the key of the remark now shown, empty for none.
    const std::u16string& GetShownKey() const { return shownKey_; }

private:
    std::u16string shownKey_;
};

// The remark of the key in the current strip; nothing without a strip.
void ShowRemark(const std::u16string& key, float delay);
// Hides the remark now shown.
void HideRemark();

} // namespace Zuvo
