#pragma once
// The texts the play interface's windows hang on their pictures: a text of a string-table key in a
// font, size and ink, on the window's GUI layer, snapped to the window's pixels at a scene point,
// following only the window's alpha and removed with it.

#include "gfx/Color.h"
#include "gfx/FPoint.h"

#include <string>

namespace Zuvo {

class BaseGameObj;
class Text;

struct TextLook {
    const char16_t* font;
    float size;
    Color ink;
    int alignment;
};

// Places the text (a Text or a TextML, not yet in the scene) and returns it; an empty key leaves the
// text to the caller.
Text* AttachTextAt(BaseGameObj* parent, Text* text, int gui, FPoint scenePoint, FPoint boxSize, const TextLook& look,
                   const std::u16string& key);

} // namespace Zuvo
