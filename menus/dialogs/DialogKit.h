#pragma once
// The factories the menus and dialogs build their windows with: a labelled button or a caption
// attached to a window, and the dark labels of the options window.

#include <string>

namespace Zuvo {

class BaseGameObj;
class ButtonWithText;
class ObjMouseListener;
class Sprite;
class Text;
class TextML;
class ZuvoScene;

// The font of every dialog text.
const char16_t* GetDialogFontName();

// A button of the style in the parent's scene and GUI layer, with the listener and id, its label
// from the string table (none for an empty key), attached to the parent at the relative point and
// removed with it. The button is named by its label's key (BaseGameObj::GetId). Null without a
// parent.
ButtonWithText* CreateDialogButton(BaseGameObj* parent, float relativeX, float relativeY, const std::u16string& labelKey,
                                   ObjMouseListener* listener, int buttonId, int gui, int style);
// A window caption: the text of the key, centred, following the parent's alpha.
Text* CreateDialogText(ZuvoScene* scene, int gui, BaseGameObj* parent, float relativeX, float relativeY,
                       const std::u16string& textKey);
// A label of the options window (GUI layer 2): the text of the key in dark ink, following the
// parent's alpha.
Text* CreateBodyLabel(ZuvoScene* scene, BaseGameObj* parent, float relativeX, float relativeY,
                      const std::u16string& textKey);

// A window's panel: the picture at its place, added to the GUI layer and fading in from transparent.
void ShowPanel(Sprite* panel, const std::u16string& picture, float x, float y, float width, float height, int gui,
               float fadeSeconds);
// The black veil of a modal window, centred on the screen, fading from transparent to half dark.
Sprite* CreateVeil(ZuvoScene* scene, int gui, float width, float height, float fadeSeconds, int easing);
// A hidden body text laid out at last: its box takes the height of the laid-out text and it shows.
// Windows call it once they have been drawn, when their texts can be measured.
void ShowMeasuredText(TextML* body);
// Fades the object out and has it remove itself after the given time.
void FadeOutAndRemove(BaseGameObj* object, float fadeSeconds, int easing, float removeAfter);

} // namespace Zuvo
