#pragma once
// A door shown as a vertex animation: it opens while the pointer is over its click zone and closes
// when the pointer leaves, until the scene takes it over (a delayed opening, standing open or
// closed), after which only the scene moves it. Timer 1, set by the scene, closes it.

#include "objects/ObjMouseListener.h"
#include "objects/VertexAnimObj.h"
#include "scene/CutSceneDoorListener.h"

#include <string>

namespace Zuvo {

class VaoDoors : public VertexAnimObj, public ObjMouseListener, public CutSceneDoorListener {
public:
    // The door stands closed on frame 0, in render on the layer; its click zone takes the place,
    // size and layer of the placeholder (an object over the doorway) and is off until
    // SetClickable. The listener may be null.
    VaoDoors(ZuvoScene* owner, const std::u16string& animation, int drawingLayer, const BaseGameObj* placeholder,
             CutSceneDoorListener* listener);

    void SetClickable(bool clickable);
    // Opens after the seconds.
    void StartDelayed(float seconds);
    void SetSoundName(const std::string& name) { soundName_ = name; }
    // Stands open on the last frame.
    void SetOpened();
    // Stands closed on frame 0.
    void SetClosed();

    void OnTimer(int timerId) override;
    void OnAnimationFinished() override;
    void OnMouseEnter(BaseGameObj* object) override;
    void OnMouseLeave(BaseGameObj* object) override;
    // The zone swings the door at the pointer; the click is the door catcher's beneath.
    bool AnswersPresses() const override { return false; }

    BaseGameObj* GetClickZone() const { return clickZone_; }
    const std::u16string& GetDoorAnimation() const { return doorAnimation_; }
    bool IsScripted() const { return scripted_; }

private:
    void PlayOpening(bool withSound);
    void PlayClosing(bool withSound);
    int FrameCount() const;
    // Frames at the animation's rate; 0 without a rate.
    float Seconds(float frames) const;

    BaseGameObj* clickZone_; // owned by the scene
    std::string soundName_ = "misc/door_open";
    CutSceneDoorListener* doorListener_; // not owned
    std::u16string doorAnimation_;
    bool scripted_ = false;
};

} // namespace Zuvo
