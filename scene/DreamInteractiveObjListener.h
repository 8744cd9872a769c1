#pragma once
// What a draggable item tells its scene: every step of its pick-up, use and return, each with the
// item. Every operation does nothing unless the scene overrides it.

namespace Zuvo {

class DreamInteractiveObj;

class DreamInteractiveObjListener {
public:
    virtual ~DreamInteractiveObjListener() = default;

    // The idle item was pressed and now follows the pointer.
    virtual void OnPickedUp(DreamInteractiveObj* item) {}
    // The carried item was released over its target.
    virtual void OnUsedOnTarget(DreamInteractiveObj* item) {}
    // The item is back at its home and idle.
    virtual void OnReturnedHome(DreamInteractiveObj* item) {}
    // The item starts its wobble and flight home.
    virtual void OnReturnStarted(DreamInteractiveObj* item) {}
    // The pointer entered the idle item.
    virtual void OnHoverEnter(DreamInteractiveObj* item) {}
    // The pointer left the item; also sent at every press.
    virtual void OnHoverLeave(DreamInteractiveObj* item) {}
};

} // namespace Zuvo
