/*
 * A thumbnail that builds two companion objects in its constructor: its full picture, attached to
 * it and fully transparent, and a screen-wide blocker whose mouse is off. A single left click on
 * the thumbnail turns the blocker's mouse on and animates the full picture to 640,384 at 1280 by
 * 768 while fading it in. A click on the blocker reverses both. A short timer re-adds both
 * companions to the render list after construction. Presses on any other object that reports here
 * go to OnPartPressed.
 */
#include "menus/extras/ZoomThumbnail.h"

#include "app/Ease.h"
#include "objects/MouseButtons.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr float kZoomThumbnailZoomSeconds = 0.3f;
constexpr int kRestackTimer = 0;
constexpr float kRestackDelay = 0.01f;

} // namespace

ZoomThumbnail::ZoomThumbnail(ZuvoScene* owner, int gui, const std::u16string& thumbnail,
                             const std::u16string& fullPicture, const std::u16string& sceneKey, float x, float y)
    : AnimSprite(owner), sceneKey_(sceneKey)
{
    SetImage(thumbnail, 0);
    SetPos(x, y);
    SetSize(kWidth, kHeight);
    AddToScene(gui);
    SetMouseListener(this);

    full_ = new AnimSprite(owner);
    full_->SetImage(fullPicture, 0);
    full_->SetPos(x, y);
    full_->SetSize(kWidth, kHeight);
    full_->AddToScene(gui);
    full_->AttachTo(this, false, true, false, true, 0, 0);
    // Invisible until a click fades it to 255, so at first only the thumbnail shows.
    full_->SetAlpha(0);
    // The restack is put on a 0.01 s timer rather than done here, so it runs after the constructor
    // has returned.
    SetTimer(kRestackDelay, kRestackTimer);

    blocker_ = new BaseGameObj(owner);
    blocker_->SetId("zoom_blocker");
    blocker_->SetPos(512, 384);
    // Centred at 512,384 with a size of 102400 by 76800, so its area covers any point of the
    // screen.
    blocker_->SetSize(102400, 76800);
    blocker_->AddToScene(gui);
    // Passing the blocker's own position in the thumbnail's local space as the attach offset keeps
    // it where it was just placed.
    const FPoint at = WorldToLocal(blocker_->x, blocker_->y);
    blocker_->AttachTo(this, false, false, false, true, at.x, at.y);
    blocker_->SetHoverPriority(true);
    blocker_->SetMouseListener(this);
    // Off until a zoom opens; otherwise it would catch every click on the page.
    blocker_->EnableMouse(false);
}

void ZoomThumbnail::OnTimer(int timerId)
{
    // Only timer id 0 is handled here.
    if (timerId != kRestackTimer)
        return;
    // Above every thumbnail and label made after this one.
    for (BaseGameObj* object : {static_cast<BaseGameObj*>(full_), blocker_}) {
        scene->RemoveFromRender(object);
        scene->AddToRender(object, guiLayer);
    }
}

void ZoomThumbnail::OnMouseEnter(BaseGameObj* object)
{
    // The blocker never glows; the thumbnail and its attached parts do.
    if (object != blocker_)
        object->SetGlow(true);
}

void ZoomThumbnail::OnMouseLeave(BaseGameObj* object)
{
    if (object != blocker_)
        object->SetGlow(false);
}

void ZoomThumbnail::OnMouseDown(BaseGameObj* object, float, float, int button, int clickCount)
{
    // The second press of a double click (clickCount 2) is ignored, so a zoom cannot open and
    // close within one double click.
    if (button != kMouseLeftButton || clickCount != 1)
        return;
    if (object == this) {
        blocker_->EnableMouse(true);
        full_->MoveTo(EaseLinear, kZoomThumbnailZoomSeconds, 640, 384);
        full_->ResizeTo(kZoomThumbnailZoomSeconds, EaseLinear, 1280, 768);
        full_->FadeTo(255, kZoomThumbnailZoomSeconds, EaseLinear);
    } else if (object == blocker_) {
        blocker_->EnableMouse(false);
        // Goes back to the thumbnail's own position and size, the values the full picture was
        // created with.
        full_->MoveTo(EaseLinear, kZoomThumbnailZoomSeconds, x, y);
        full_->ResizeTo(kZoomThumbnailZoomSeconds, EaseLinear, kWidth, kHeight);
        full_->FadeTo(0, kZoomThumbnailZoomSeconds, EaseLinear);
    } else {
        OnPartPressed(object);
    }
}

} // namespace Zuvo
