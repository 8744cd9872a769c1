#pragma once
// Told by an item the player carries with the pointer (DreamInteractiveObj) of every step: the
// scene decides what a drop on the target means. Every operation does nothing by default.

namespace Zuvo {

class DreamInteractiveObj;

class DreamInteractiveObjListener {
public:
    virtual ~DreamInteractiveObjListener() = default;

    // The idle item was pressed and now follows the pointer.
    virtual void OnPickedUp(DreamInteractiveObj* item) {}
    // The carried item was released over its target; it stays where it was released.
    virtual void OnUsedOnTarget(DreamInteractiveObj* item) {}
    // The item is back at its home and idle.
    virtual void OnReturnedHome(DreamInteractiveObj* item) {}
    // The item starts its wobble and flight home.
    virtual void OnReturnStarted(DreamInteractiveObj* item) {}
    // The pointer entered the idle item.
    virtual void OnHoverEnter(DreamInteractiveObj* item) {}
    // The pointer left the item; also at every press.
    virtual void OnHoverLeave(DreamInteractiveObj* item) {}
};

} // namespace Zuvo
