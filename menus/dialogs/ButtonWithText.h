#pragma once
// The labelled button of the menus and dialogs: a picture of four cells (normal, hover, pressed,
// disabled) in one of seven looks, with a text label centred on it that follows the button's alpha.
// Until someone gives it a mouse listener it takes the mouse with the shared one that does nothing.

#include "gfx/Color.h"
#include "objects/AnimSprite.h"

namespace Zuvo {

class Text;

class ButtonWithText : public AnimSprite {
public:
    // Looks; any other value gives a button without picture, size or label offset.
    static constexpr int kStylePlain = 0;
    static constexpr int kStyleYes = 1;
    static constexpr int kStyleNo = 2;
    static constexpr int kStyleName = 3;
    static constexpr int kStyleMenu = 4;
    static constexpr int kStyleMode = 5;
    static constexpr int kStyleSkipTutorial = 6;

    // Cells of the picture.
    static constexpr int kFrameNormal = 0;
    static constexpr int kFrameHover = 1;
    static constexpr int kFramePressed = 2;
    static constexpr int kFrameDisabled = 3;

    // The button and its label go into the GUI layer (0: the drawing layers).
    ButtonWithText(int style, ZuvoScene* owner, int gui);

    // The label's colour after construction, given back when the button is enabled again.
    Color labelColor;
    Text* label = nullptr; // owned by the scene
    int buttonId = 0;
};

} // namespace Zuvo
