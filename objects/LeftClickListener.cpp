/*
 * Sorts presses by button and click count: a single left press goes to OnLeftButtonDown, a second
 * click of any button to OnDoubleClick.
 */
#include "objects/LeftClickListener.h"

namespace Zuvo {

void LeftClickListener::OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount)
{
    // A single press of another button, or three or more clicks, calls nothing.
    if (button == 0 && clickCount == 1)
        OnLeftButtonDown(object, x, y);
    else if (clickCount == 2)
        OnDoubleClick(object, x, y, button);
}

void LeftClickListener::OnMouseUp(BaseGameObj* object, float x, float y, int button, int clickCount)
{
    if (button == 0 && clickCount == 1)
        OnLeftButtonUp(object, x, y);
}

} // namespace Zuvo
