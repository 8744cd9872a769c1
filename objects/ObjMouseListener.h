#pragma once
// Receives the mouse events that a scene delivers to one of its objects. Positions are in scene
// units of the camera the object belongs to; buttons are 0 left, 1 right, 2 middle; click counts
// 1 single, 2 double. Every handler does nothing by default.

namespace Zuvo {

class BaseGameObj;

class ObjMouseListener {
public:
    virtual ~ObjMouseListener() = default;

    virtual void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) {}
    virtual void OnMouseUp(BaseGameObj* object, float x, float y, int button, int clickCount) {}
    virtual void OnMouseMove(BaseGameObj* object, float x, float y) {}
    virtual void OnMouseDrag(BaseGameObj* object, float x, float y) {}
    virtual void OnMouseWheel(BaseGameObj* object, int delta) {}
    virtual void OnMouseEnter(BaseGameObj* object) {}
    virtual void OnMouseLeave(BaseGameObj* object) {}

    // False for a listener that only follows the pointer over its object and lets presses pass
    // without doing anything: a press there is the business of what lies beneath.
    virtual bool AnswersPresses() const { return true; }
};

} // namespace Zuvo
