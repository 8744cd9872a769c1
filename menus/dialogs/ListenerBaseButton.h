#pragma once
// The mouse part of every dialog: the same press, hover, sound and disabled behaviour for all its
// buttons, and one answer per dialog: once a press has been handled the dialog is done and later
// presses only show the pressed cell.

#include "objects/ObjMouseListener.h"

namespace Zuvo {

class ListenerBaseButton : public ObjMouseListener {
public:
    void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
    void OnMouseUp(BaseGameObj* object, float x, float y, int button, int clickCount) override;
    void OnMouseEnter(BaseGameObj* object) override;
    void OnMouseLeave(BaseGameObj* object) override;

    // A button of the dialog was pressed.
    virtual void OnButton(BaseGameObj* object) {}
    // Disabled: the disabled cell, a grey label, no hover and no press.
    virtual void Disable(BaseGameObj* object);
    virtual void Enable(BaseGameObj* object);

    bool done = false;
};

} // namespace Zuvo
