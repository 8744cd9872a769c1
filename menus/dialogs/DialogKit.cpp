/*
 * Builds the pieces the dialogs share: captions and labels attached to a window, labelled buttons,
 * a window panel and a veil that fade in from alpha 0, and the late sizing and fade-out steps.
 * Both text factories go through one helper that sets a small centred box, the dialog font, a
 * colour and the key's text, then attaches the text to its parent so it takes the parent's alpha.
 * Each object is created with new and added to a GUI layer of the scene it is given.
 */
#include "menus/dialogs/DialogKit.h"

#include "app/Ease.h"
#include "app/TextTools.h"
#include "gfx/Color.h"
#include "menus/dialogs/ButtonWithText.h"
#include "objects/Sprite.h"
#include "objects/Text.h"
#include "objects/TextML.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr float kLabelBox = 10.0f;
constexpr float kCaptionSize = 44.0f;
constexpr float kCaptionKerning = 3.0f;
constexpr Color kCaptionColour{201, 178, 134, 255};
constexpr int kBodyLabelGui = 2;
constexpr float kBodyLabelSize = 24.0f;
constexpr Color kBodyLabelColour{62, 42, 15, 255};
constexpr float kScreenCentreX = 640.0f;
constexpr float kScreenCentreY = 384.0f;
constexpr int kVeilAlpha = 128;

// A centred text of the key in a small box, attached to the parent and following its alpha.
Text* CreateAttachedText(ZuvoScene* scene, int gui, BaseGameObj* parent, float relativeX, float relativeY,
                         const std::u16string& textKey, float size, const Color& colour)
{
    auto* text = new Text(scene);
    text->SetSize(kLabelBox, kLabelBox);
    text->AddToScene(gui);
    text->SetFont(GetDialogFontName(), size);
    text->alignment = Text::kAlignCentre;
    text->SetColor(colour);
    text->SetTextByKey(textKey);
    // Set before attaching so that the text follows the parent's fades; the attach flags here are
    // false, false, true, true, while CreateDialogButton passes true for all four.
    text->inheritAlphaOnly = true;
    text->AttachTo(parent, false, false, true, true, relativeX, relativeY);
    return text;
}

} // namespace

const char16_t* GetDialogFontName()
{
    return u"FONT_GABRIOLA60";
}

ButtonWithText* CreateDialogButton(BaseGameObj* parent, float relativeX, float relativeY, const std::u16string& labelKey,
                                   ObjMouseListener* listener, int buttonId, int gui, int style)
{
    // A null parent returns before anything is made, because the button needs the parent's scene
    // and draw layer.
    if (!parent)
        return nullptr;
    auto* button = new ButtonWithText(style, parent->GetScene(), gui);
    // The button takes the parent's draw layer, so it is drawn in the same layer as the window it
    // belongs to.
    button->SetLayer(parent->layer);
    button->SetMouseListener(listener);
    button->buttonId = buttonId;
    // An empty key leaves the label blank and the button without an id; otherwise the key, passed
    // through NarrowString, also becomes the id, so a button labelled with u"TT_CONTINUE" is named
    // TT_CONTINUE.
    if (!labelKey.empty()) {
        button->label->SetTextByKey(labelKey);
        button->SetId(NarrowString(labelKey));
    }
    button->AttachTo(parent, true, true, true, true, relativeX, relativeY);
    return button;
}

Text* CreateDialogText(ZuvoScene* scene, int gui, BaseGameObj* parent, float relativeX, float relativeY,
                       const std::u16string& textKey)
{
    // Captions are 44 in size with a kerning of 3, set on top of what the shared helper does.
    Text* caption = CreateAttachedText(scene, gui, parent, relativeX, relativeY, textKey, kCaptionSize, kCaptionColour);
    caption->SetKerning(kCaptionKerning);
    return caption;
}

Text* CreateBodyLabel(ZuvoScene* scene, BaseGameObj* parent, float relativeX, float relativeY,
                      const std::u16string& textKey)
{
    // Body labels always go to GUI layer 2, whatever layer the parent is in.
    return CreateAttachedText(scene, kBodyLabelGui, parent, relativeX, relativeY, textKey, kBodyLabelSize,
                              kBodyLabelColour);
}

void ShowPanel(Sprite* panel, const std::u16string& picture, float x, float y, float width, float height, int gui,
               float fadeSeconds)
{
    // The alpha is set to 0 before the panel joins the layer, so it enters transparent; the fade
    // to 255 is linear.
    panel->SetImage(picture, 0);
    panel->SetPos(x, y);
    panel->SetSize(width, height);
    panel->SetAlpha(0);
    panel->AddToScene(gui);
    panel->FadeTo(255, fadeSeconds, EaseLinear);
}

Sprite* CreateVeil(ZuvoScene* scene, int gui, float width, float height, float fadeSeconds, int easing)
{
    auto* veil = new Sprite(scene);
    veil->SetImage(u"IMAGE_FG_BLACK", 0);
    // The veil is centred on the screen at 640 by 384 and fades only to alpha 128 of 255, so the
    // scene stays visible under it.
    veil->SetPos(kScreenCentreX, kScreenCentreY);
    veil->SetSize(width, height);
    veil->SetAlpha(0);
    veil->AddToScene(gui);
    veil->FadeTo(kVeilAlpha, fadeSeconds, easing);
    return veil;
}

void ShowMeasuredText(TextML* body)
{
    // The width is kept and only the height becomes the laid-out text height, which is why this
    // must run after the text can be measured.
    body->SetSize(body->width, body->GetTextHeight());
    body->SetVisible(true);
}

void FadeOutAndRemove(BaseGameObj* object, float fadeSeconds, int easing, float removeAfter)
{
    // The fade and the removal are timed apart; callers pass the fade's own length as removeAfter,
    // so the object goes just as it reaches 0.
    object->FadeTo(0, fadeSeconds, easing);
    object->RemoveAfter(removeAfter);
}

} // namespace Zuvo
