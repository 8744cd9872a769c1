#pragma once
// A button that shows another picture while the pointer is over it, and its first picture again when
// the pointer leaves or presses it.

#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"

#include <string>

namespace Zuvo {

class HoverPictureButton : public AnimSprite, public ObjMouseListener {
public:
    // Placed and added to the GUI layer (0: the drawing layers), its own mouse listener.
    HoverPictureButton(ZuvoScene* owner, const std::u16string& offPicture, const std::u16string& onPicture, float x,
                       float y, float width, float height, int layer, int gui);

    void OnMouseEnter(BaseGameObj* object) override;
    void OnMouseLeave(BaseGameObj* object) override;
    // Back to the first picture.
    void ShowOff() { SetImage(off_, 0); }

private:
    std::u16string off_;
    std::u16string on_;
};

} // namespace Zuvo
