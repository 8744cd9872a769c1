#pragma once
// The window that carries the item won in a hidden-object scene into the inventory. In the
// hidden-object scene it shows the item and waits for a click that leads back to the location; in the
// location built next it shows itself again for a moment while the item enters the strip. The
// pending delivery lives in the profile ("HIDEN_COMPLETE_WINDOW", "HIDEN_COMPLETE_WINDOW_ITEM"), so
// a game left in either place resumes it.

#include "objects/AnimSprite.h"
#include "objects/LeftClickListener.h"

#include <string>

namespace Zuvo {

class Text;

class HidenCompleteWindow : public AnimSprite {
public:
    // The invisible full-screen catcher of the click that leaves the hidden-object scene.
    class ReCover : public BaseGameObj, public LeftClickListener {
    public:
        ReCover(ZuvoScene* scene, HidenCompleteWindow* window);
        void OnLeftButtonDown(BaseGameObj* object, float x, float y) override;

    private:
        HidenCompleteWindow* window_;
    };

    // Records the pending delivery of the item and shows the window waiting for a click.
    static HidenCompleteWindow* Open(ZuvoScene* scene, const std::u16string& item);
    // The window again when a delivery is pending; null otherwise.
    static HidenCompleteWindow* RestoreIfOpen(ZuvoScene* scene, bool waitForClick);

    HidenCompleteWindow(ZuvoScene* scene, bool waitForClick);
    void OnTimer(int timerId) override;

    bool AreClicksLocked() const { return clicksLocked_ != 0; }
    AnimSprite* GetItemPicture() const { return itemPicture_; }

private:
    int clicksLocked_ = 1;
    AnimSprite* itemPicture_ = nullptr; // owned by the scene
};

// The handwritten look of the journal pages and the guide's contents.
void SetHandwritingStyle(Text* text);

} // namespace Zuvo
