#pragma once
// A mouse listener that turns presses into left-button down and up calls and double clicks of any
// button; every other event is ignored.

#include "objects/ObjMouseListener.h"

namespace Zuvo {

class LeftClickListener : public ObjMouseListener {
public:
    void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
    void OnMouseUp(BaseGameObj* object, float x, float y, int button, int clickCount) override;

    virtual void OnLeftButtonDown(BaseGameObj* object, float x, float y) {}
    virtual void OnLeftButtonUp(BaseGameObj* object, float x, float y) {}
    virtual void OnDoubleClick(BaseGameObj* object, float x, float y, int button) {}
};

} // namespace Zuvo
