// The pairs game's pieces: a field's card that turns under the pointer, and the reset button.

#include "app/Ease.h"
#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "minigames/CE_Memorial_NewtonMG.h"
#include "minigames/CE_Memorial_NewtonMGKeys.h"
#include "objects/AnimSprite.h"

namespace Zuvo {

namespace {

// Formats an animation name from a printf-style pattern and the card's picture number, then widens
// it to the UTF-16 string that the sprite's animation calls take.
std::u16string CardAnimation(const char* format, int picture)
{
    return WidenString(StrFormat(format, picture));
}

// Builds one of the reset button's two pictures: a new sprite added to the scene's render list,
// placed on the reset layer in the given box and showing the given image.
AnimSprite* AddPairsPicture(ZuvoScene* scene, const char16_t* image, float x, float y, float width, float height)
{
    using namespace pairsgame;
    auto* sprite = new AnimSprite(scene);
    scene->AddToRender(sprite, 0);
    sprite->Place(kResetLayer, x, y, width, height);
    sprite->SetImage(image, 0);
    return sprite;
}

} // namespace

// ---- A field ----

CE_Memorial_NewtonMG::GameField::GameField(CE_Memorial_NewtonMG* scene, int index, int picture, float x, float y,
                                           int state)
    : index(index), picture(picture), state(state), card(new AnimSprite(scene)), scene_(scene)
{
    using namespace pairsgame;
    scene->AddToRender(card, 0);
    // Taken out of render at the win, the card still belongs to the scene.
    scene->Adopt(card);
    card->Place(kCardLayer, x, y, kCardWidth, kCardHeight);
    card->SetId(StrFormat(kCardIdFormat, index));
    card->SetMouseListener(this);
    card->SetHoverPriority(true);
    // Only a face-down card takes the mouse; a card restored face up stays inert. The animation
    // starts at kRestoredFrame rather than at its first frame.
    const bool faceDown = state == kFaceDown;
    card->EnableMouse(faceDown);
    card->PlayAnimationFrom(CardAnimation(faceDown ? kTurnDownAnimation : kTurnUpAnimation, picture),
                            kRestoredFrame);
}

// Any button press turns the card and reports it to the scene.
void CE_Memorial_NewtonMG::GameField::OnMouseDown(BaseGameObj*, float, float, int, int)
{
    Turn(false);
}

void CE_Memorial_NewtonMG::GameField::OnMouseEnter(BaseGameObj*)
{
    using namespace pairsgame;
    card->SetGlow(true);
    scene_->ChangeCursor(kWorkCursor, kCursorHotX, kCursorHotY);
}

void CE_Memorial_NewtonMG::GameField::OnMouseLeave(BaseGameObj*)
{
    using namespace pairsgame;
    card->SetGlow(false);
    scene_->ChangeCursor(kArrowCursor, kCursorHotX, kCursorHotY);
}

// Turns the card face up and stops it taking the mouse; state is not changed here. With silent
// set, the scene's OnFieldTurned is not called.
void CE_Memorial_NewtonMG::GameField::Turn(bool silent)
{
    using namespace pairsgame;
    card->PlayAnimation(CardAnimation(kTurnUpAnimation, picture), true);
    card->EnableMouse(false);
    // The pointer leaves no glow on a card that no longer takes it.
    card->SetGlow(false);
    if (!silent)
        scene_->OnFieldTurned(*this);
}

// The reverse of Turn: the card takes the mouse again, its state becomes kFaceDown, it plays the
// turn-down animation, and each call starts a kClosedTimer on the scene for kCloseSeconds.
void CE_Memorial_NewtonMG::GameField::Close()
{
    using namespace pairsgame;
    card->EnableMouse(true);
    state = kFaceDown;
    card->PlayAnimation(CardAnimation(kTurnDownAnimation, picture), true);
    scene_->AddTimer(kClosedTimer, kCloseSeconds);
}

// ---- The reset button ----

CE_Memorial_NewtonMG::ResetButton::ResetButton(CE_Memorial_NewtonMG* scene)
    : base(AddPairsPicture(scene, pairsgame::kResetImage, pairsgame::kResetX, pairsgame::kResetY, pairsgame::kResetWidth, pairsgame::kResetHeight)),
      text(AddPairsPicture(scene, pairsgame::kResetTextImage, pairsgame::kResetX, pairsgame::kResetTextY, pairsgame::kResetTextWidth, pairsgame::kResetTextHeight)),
      scene_(scene)
{
    using namespace pairsgame;
    base->SetId(kResetId);
    base->SetMouseListener(this);
}

// Alpha 0 hides both pictures together; this is how the pressed look is drawn.
void CE_Memorial_NewtonMG::ResetButton::ShowPictures(bool shown)
{
    const uint8_t alpha = shown ? 255 : 0;
    base->SetAlpha(alpha);
    text->SetAlpha(alpha);
}

// pressed_ marks a press that began on the button, so the release or the pointer leaving knows
// whether to act.
void CE_Memorial_NewtonMG::ResetButton::OnMouseDown(BaseGameObj*, float, float, int, int)
{
    using namespace pairsgame;
    PlaySfx(kResetSound);
    pressed_ = true;
    ShowPictures(false);
}

// A release resets only when the press began on the button: every field is closed through the
// scene, then the pictures come back.
void CE_Memorial_NewtonMG::ResetButton::OnMouseUp(BaseGameObj*, float, float, int, int)
{
    if (!pressed_)
        return;
    scene_->CloseAllFields();
    ShowPictures(true);
    pressed_ = false;
}

// Leaving while pressed cancels the press: the pictures return, but no field is closed.
void CE_Memorial_NewtonMG::ResetButton::OnMouseLeave(BaseGameObj*)
{
    if (!pressed_)
        return;
    ShowPictures(true);
    pressed_ = false;
}

// Fades both pictures to transparent over kFadeSeconds; mouse input is not switched off here.
void CE_Memorial_NewtonMG::ResetButton::Hide()
{
    using namespace pairsgame;
    base->FadeTo(0, kFadeSeconds, EaseLinear);
    text->FadeTo(0, kFadeSeconds, EaseLinear);
}

} // namespace Zuvo
