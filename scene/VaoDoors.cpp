/*
 * A door drawn by a vertex animation, with a separate zone whose mouse events drive it. Hover
 * plays the opening, and leaving plays the closing without sound. Once any scripted call sets
 * scripted_, hover does nothing. Both directions run the one animation forward or reversed from
 * the current frame and tell the listener the event and the seconds left.
 */
#include "scene/VaoDoors.h"

#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "objects/VertexAnimationEntry.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

enum DoorTimer { kOpenTimer = 0, kCloseTimer = 1 };

} // namespace

VaoDoors::VaoDoors(ZuvoScene* owner, const std::u16string& animationName, int drawingLayer,
                   const BaseGameObj* placeholder, CutSceneDoorListener* listener)
    : VertexAnimObj(owner), doorListener_(listener), doorAnimation_(animationName)
{
    // Named as the scene's door is named: by its animation.
    SetId(NarrowString(animationName));
    scene->AddToRender(this, 0);
    SetLayer(drawingLayer);
    PlayAnimation(doorAnimation_, 0.0f);
    // The door stops on frame 0, so it starts shown closed.
    StopAnimation(false);
    if (animation) {
        SetSize(animation->sizeX, animation->sizeY);
        SetPos(animation->centreX, animation->centreY);
    }
    clickZone_ = new BaseGameObj(scene);
    scene->AddToRender(clickZone_, 0);
    // A description without the door's catcher leaves a zone that nothing can hit, not a crash.
    if (placeholder)
        clickZone_->Place(placeholder->layer, placeholder->x, placeholder->y, placeholder->width, placeholder->height);
    else
        clickZone_->Place(drawingLayer, 0, 0, 0, 0);
    clickZone_->SetMouseListener(this);
    // The scene turns the zone on when the door may be used.
    clickZone_->EnableMouse(false);
}

void VaoDoors::SetClickable(bool clickable)
{
    clickZone_->EnableMouse(clickable);
}

void VaoDoors::StartDelayed(float seconds)
{
    // This is set before the timer so that hovering cannot move the door meanwhile.
    scripted_ = true;
    SetTimer(seconds, kOpenTimer);
}

void VaoDoors::SetOpened()
{
    scripted_ = true;
    PlayAnimation(doorAnimation_, static_cast<float>(FrameCount() - 1));
    StopAnimation(false);
}

void VaoDoors::SetClosed()
{
    scripted_ = true;
    PlayAnimation(doorAnimation_, 0.0f);
    StopAnimation(false);
}

int VaoDoors::FrameCount() const
{
    return animation ? animation->frameCount : 0;
}

float VaoDoors::Seconds(float frames) const
{
    // A door without its animation has no rate to divide by.
    return fps > 0.0f ? frames / fps : 0.0f;
}

void VaoDoors::PlayOpening(bool withSound)
{
    reverse = false;
    PlayAnimation(doorAnimation_, frame);
    if (withSound)
        PlaySfx(soundName_);
    if (doorListener_) {
        doorListener_->OnDoorOpening();
        // The seconds left are counted from the current frame to the end: with 40 frames, at frame
        // 10 and 20 fps, this is 1.5 s.
        doorListener_->OnDoorOpenTime(Seconds(static_cast<float>(FrameCount()) - frame));
    }
}

void VaoDoors::PlayClosing(bool withSound)
{
    reverse = true;
    PlayAnimation(doorAnimation_, frame);
    if (withSound)
        PlaySfx(soundName_);
    if (doorListener_) {
        doorListener_->OnDoorClosing();
        // Reversed playback runs back to frame 0, so the current frame is the amount left.
        doorListener_->OnDoorCloseTime(Seconds(frame));
    }
}

void VaoDoors::OnTimer(int timerId)
{
    if (timerId == kOpenTimer)
        PlayOpening(true);
    else if (timerId == kCloseTimer)
        PlayClosing(true);
}

void VaoDoors::OnAnimationFinished()
{
    if (!doorListener_)
        return;
    // The direction comes from the reverse flag set by the last PlayOpening or PlayClosing.
    if (reverse)
        doorListener_->OnDoorClosed();
    else
        doorListener_->OnDoorOpened();
}

void VaoDoors::OnMouseEnter(BaseGameObj*)
{
    if (!scripted_)
        PlayOpening(true);
}

void VaoDoors::OnMouseLeave(BaseGameObj*)
{
    if (!scripted_)
        PlayClosing(false);
}

} // namespace Zuvo
