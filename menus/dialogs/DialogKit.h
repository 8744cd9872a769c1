#pragma once
// The factories the menus and dialogs build their windows with: a labelled button or a caption
// attached to a window, and the dark labels of the options window.

#include <string>

namespace Zuvo {

class BaseGameObj;
class ButtonWithText;
class ObjMouseListener;
class Text;
class ZuvoScene;

// The font of every dialog text.
const char16_t* GetDialogFontName();

// A button of the style in the parent's scene and GUI layer, with the listener and id, its label
// from the string table (none for an empty key), attached to the parent at the relative point and
// removed with it. Null without a parent.
ButtonWithText* CreateDialogButton(BaseGameObj* parent, float relativeX, float relativeY, const std::u16string& labelKey,
                                   ObjMouseListener* listener, int buttonId, int gui, int style);
// A window caption: the text of the key, centred, following the parent's alpha.
Text* CreateDialogText(ZuvoScene* scene, int gui, BaseGameObj* parent, float relativeX, float relativeY,
                       const std::u16string& textKey);
// A label of the options window (GUI layer 2): the text of the key in dark ink, following the
// parent's alpha.
Text* CreateBodyLabel(ZuvoScene* scene, BaseGameObj* parent, float relativeX, float relativeY,
                      const std::u16string& textKey);

} // namespace Zuvo
