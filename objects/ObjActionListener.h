#pragma once
// Told when a tween of an object ends, after the object's own end hook. Every operation does
// nothing by default.

namespace Zuvo {

class BaseGameObj;

class ObjActionListener {
public:
    virtual ~ObjActionListener() = default;

    virtual void OnMoveFinished(BaseGameObj* object) {}
    virtual void OnFadeFinished(BaseGameObj* object) {}
    virtual void OnRotateFinished(BaseGameObj* object) {}
    virtual void OnResizeFinished(BaseGameObj* object) {}
    virtual void OnColorFinished(BaseGameObj* object) {}
};

} // namespace Zuvo
