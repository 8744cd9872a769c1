/*
 * A picture button that swaps its image when the pointer enters and leaves; subclasses reuse
 * ShowOff when pressed.
 */
#include "menus/HoverPictureButton.h"

namespace Zuvo {

HoverPictureButton::HoverPictureButton(ZuvoScene* owner, const std::u16string& offPicture,
                                       const std::u16string& onPicture, float x, float y, float width, float height,
                                       int layer, int gui)
    : AnimSprite(owner), off_(offPicture), on_(onPicture)
{
    SetImage(off_, 0);
    Place(layer, x, y, width, height);
    AddToScene(gui);
    // Its own listener, so the enter and leave handlers below receive its events.
    SetMouseListener(this);
}

void HoverPictureButton::OnMouseEnter(BaseGameObj*)
{
    SetImage(on_, 0);
}

void HoverPictureButton::OnMouseLeave(BaseGameObj*)
{
    ShowOff();
}

} // namespace Zuvo
