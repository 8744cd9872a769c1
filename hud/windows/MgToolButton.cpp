/*
 * A tool button built from an object description that reports enter, leave and click to its
 * listener under an id read from the end of its name. A click fades the button out, and a linked
 * object in, over half the press time, then back over the other half, with pressed_ set for the
 * whole press. All of it is skipped while Reacts is false.
 */
#include "hud/windows/MgToolButton.h"

#include "app/Ease.h"
#include "app/TextTools.h"
#include "hud/windows/MgToolButtonListener.h"
#include "scene/ObjectDescription.h"
#include "scene/SceneScreen.h"
#include "scene/ZuvoScene.h"

#include <cstdlib>

namespace Zuvo {
namespace {

enum Timer { kBlinkBack = 0, kBlinkEnd = 1, kReport = 2 };

constexpr char16_t kWorkCursor[] = u"ANIM_CURSOR_WORK";

} // namespace

MgToolButton::MgToolButton(const std::string& name, ZuvoScene* scene, MgToolButtonListener* listener,
                           const ObjectDescription& description, int digits)
    : Sprite(scene), listener_(listener), buttonId_(IdFromName(name, digits))
{
    SetLayer(description.layer);
    SetId(name);
    SetImage(description.image, 0);
    SetPos(description.x, description.y);
    SetSize(description.width, description.height);
    SetMouseListener(this);
}

int MgToolButton::IdFromName(const std::string& name, int digits)
{
    // "tool07" with 2 digits gives 7 and "btn-3" gives -3. Digits of 0 or less, or more than the
    // name's length, give -1, and a tail with no number gives 0.
    if (digits <= 0 || name.size() < static_cast<size_t>(digits))
        return -1;
    // Leading blanks and a sign, as a C number conversion takes them.
    return std::atoi(name.c_str() + name.size() - static_cast<size_t>(digits));
}

void MgToolButton::OnMouseEnter(BaseGameObj*)
{
    if (!Reacts())
        return;
    if (listener_)
        listener_->OnToolButtonEnter(buttonId_, this);
    scene->ChangeCursor(kWorkCursor, kCursorHotSpotX, kCursorHotSpotY);
}

void MgToolButton::OnMouseLeave(BaseGameObj*)
{
    if (!Reacts())
        return;
    if (listener_)
        listener_->OnToolButtonLeave(buttonId_, this);
    scene->ChangeCursor(kArrowCursor, kCursorHotSpotX, kCursorHotSpotY);
}

void MgToolButton::OnMouseUp(BaseGameObj*, float, float, int, int)
{
    if (!Reacts())
        return;
    scene->ChangeCursor(kArrowCursor, kCursorHotSpotX, kCursorHotSpotY);
    pressed_ = true;
    const float half = pressTime_ / 2.0f;
    FadeTo(0, half, EaseLinear);
    if (linked_)
        linked_->FadeTo(255, half, EaseLinear);
    // With a pressTime_ of 0.4, the fade-out ends at 0.2, the fade back runs from 0.2 to 0.4, and
    // pressed_ is cleared at 0.4.
    SetTimer(half, kBlinkBack);
    SetTimer(pressTime_, kBlinkEnd);
    // The listener hears the click from OnTimer, through a timer of zero seconds, not from this
    // handler.
    SetTimer(0.0f, kReport);
}

void MgToolButton::OnTimer(int timerId)
{
    const float half = pressTime_ / 2.0f;
    switch (timerId) {
    case kBlinkBack:
        FadeTo(255, half, EaseLinear);
        if (linked_)
            linked_->FadeTo(0, half, EaseLinear);
        break;
    case kBlinkEnd:
        pressed_ = false;
        break;
    case kReport:
        if (listener_)
            listener_->OnToolButtonClick(buttonId_, this);
        break;
    default:
        break;
    }
}

} // namespace Zuvo
