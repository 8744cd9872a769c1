/*
 * Gives every dialog button the same mouse behaviour. A left press shows the pressed cell and,
 * unless the dialog is already done, plays a click for text buttons and hands the object to
 * OnButton. Entering or releasing shows the hover cell, and leaving shows the normal cell. Disable
 * and Enable set the object's disabled flag, which all four mouse handlers check first, and
 * recolour a text button's label.
 */
#include "menus/dialogs/ListenerBaseButton.h"

#include "audio/SoundEffectList.h"
#include "gfx/Color.h"
#include "menus/dialogs/ButtonWithText.h"
#include "objects/MouseButtons.h"
#include "objects/Text.h"

namespace Zuvo {
namespace {

// Label colour of a disabled text button; Enable puts back the button's own labelColor instead.
constexpr Color kDisabledLabel{34, 33, 31, 255};

void ShowFrame(BaseGameObj* object, int frame)
{
    // Objects that are not sprites keep their look, so only their disabled flag changes.
    if (auto* sprite = dynamic_cast<Sprite*>(object))
        sprite->SetFrame(frame);
}

// The label keeps its alpha, which follows the button's fades.
void ColourLabel(ButtonWithText* button, const Color& colour)
{
    button->label->SetColor(colour.red, colour.green, colour.blue, button->label->color.alpha);
}

} // namespace

void ListenerBaseButton::OnMouseDown(BaseGameObj* object, float, float, int button, int)
{
    if (button != kMouseLeftButton || object->disabled)
        return;
    ShowFrame(object, ButtonWithText::kFramePressed);
    // After done the pressed cell still shows, but there is no sound and no OnButton, so a dialog
    // acts on one press only.
    if (done)
        return;
    if (dynamic_cast<ButtonWithText*>(object))
        PlaySfx("misc/click");
    OnButton(object);
}

void ListenerBaseButton::OnMouseUp(BaseGameObj* object, float, float, int button, int)
{
    if (button == kMouseLeftButton && !object->disabled)
        ShowFrame(object, ButtonWithText::kFrameHover);
}

void ListenerBaseButton::OnMouseEnter(BaseGameObj* object)
{
    if (object->disabled)
        return;
    ShowFrame(object, ButtonWithText::kFrameHover);
    if (dynamic_cast<ButtonWithText*>(object))
        PlaySfx("misc/cursor");
}

void ListenerBaseButton::OnMouseLeave(BaseGameObj* object)
{
    if (!object->disabled)
        ShowFrame(object, ButtonWithText::kFrameNormal);
}

void ListenerBaseButton::Disable(BaseGameObj* object)
{
    object->disabled = true;
    ShowFrame(object, ButtonWithText::kFrameDisabled);
    if (auto* button = dynamic_cast<ButtonWithText*>(object))
        ColourLabel(button, kDisabledLabel);
}

void ListenerBaseButton::Enable(BaseGameObj* object)
{
    object->disabled = false;
    ShowFrame(object, ButtonWithText::kFrameNormal);
    if (auto* button = dynamic_cast<ButtonWithText*>(object))
        ColourLabel(button, button->labelColor);
}

} // namespace Zuvo
