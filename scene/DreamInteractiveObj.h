#pragma once
// An item the player picks up with a click, carries with the pointer and drops on a target object.
// It stands in for a scene object (its source), whose picture, place and layer it takes; dropped
// anywhere else, or on a right click while carried, it wobbles and flies back home. Every step is
// reported to the listener, normally the scene.

#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"

#include <memory>

namespace Zuvo {

class DreamInteractiveObjListener;

class DreamInteractiveObj : public AnimSprite, public ObjMouseListener {
public:
    enum State : int32_t { kIdle = 0, kCarried = 1, kReturning = 2 };

    // An invisible cover over the whole scene that catches the pointer while the item is carried.
    class ReCover : public BaseGameObj {
    public:
        explicit ReCover(DreamInteractiveObj* item);
        void Draw(Graphics*) override {}
    };

    // The source is hidden for the item's whole life; the target must not be null; the listener may
    // be. The item is in render at once.
    DreamInteractiveObj(BaseGameObj* source, ZuvoScene* owner, BaseGameObj* target, DreamInteractiveObjListener* listener);
    ~DreamInteractiveObj() override;

    // Hooks run before the listener hears of a pick-up, a drop on the target, the arrival home.
    virtual void OnPickUp() {}
    virtual void OnUse() {}
    virtual void OnHome() {}
    // A press is ignored while true.
    virtual bool IsBlocked() { return false; }
    virtual void Show(float seconds);
    virtual void Hide(float seconds);
    // From any state: the wobble and the flight home start.
    virtual void ReturnHome();
    // The item and its cover leave the scene, which deletes them at its next flush.
    void RemoveWithCover();

    // The object hides while the item is carried (typically its shadow); the one before goes.
    void SetCompanionObject(BaseGameObj* object);
    // The item shows this object's picture while carried; the object itself becomes inert.
    void AttachHiddenObject(BaseGameObj* object);
    void SetGrabOffset(float dx, float dy);

    void OnTimer(int timerId) override;

    void OnMouseDown(BaseGameObj* object, float px, float py, int button, int clickCount) override;
    void OnMouseMove(BaseGameObj* object, float px, float py) override;
    void OnMouseDrag(BaseGameObj* object, float px, float py) override;
    void OnMouseEnter(BaseGameObj* object) override;
    void OnMouseLeave(BaseGameObj* object) override;

    int GetState() const { return state_; }
    ReCover* GetCover() const { return cover_; }
    BaseGameObj* GetSource() const { return source_; }
    BaseGameObj* GetTarget() const { return target_; }
    BaseGameObj* GetCompanion() const { return companion_; }
    FPoint GetHome() const { return {homeX_, homeY_}; }

private:
    // The wobble, the flight and the arrival are timers 0 to 3.
    void StartReturn();
    void SetArrowCursor();

    ReCover* cover_;     // owned by the scene
    BaseGameObj* source_; // owned by the scene
    BaseGameObj* companion_;
    // Stands for a source the description lacks; never in the scene.
    std::unique_ptr<BaseGameObj> placeholderSource_;
    // The plain placeholder companion until the scene gives one; never in the scene.
    std::unique_ptr<BaseGameObj> placeholderCompanion_;
    BaseGameObj* target_;
    float homeX_ = 0.0f;
    float homeY_ = 0.0f;
    float grabOffsetX_ = 0.0f;
    float grabOffsetY_ = 0.0f;
    BaseGameObj* carriedImageObject_ = nullptr;
    int32_t state_ = kIdle;
    DreamInteractiveObjListener* listener_; // not owned
};

} // namespace Zuvo
