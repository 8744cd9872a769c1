#pragma once
// The tutorial's text box: a small parchment with the caption, the step's text and a button that
// skips the whole tutorial. The text is measured and shown once the box has been drawn.

#include "hud/AnimSpriteExt_mount.h"
#include "hud/tutorial/Tutorial.h"
#include "menus/dialogs/ListenerBaseButton.h"

#include <string>

namespace Zuvo {

class ButtonWithText;
class Text;
class TextML;

class Tutorial::TutorialInfoDlg : public AnimSpriteExt_mount, public ListenerBaseButton {
public:
    // Centred at (x, y) on the GUI layer (0: the drawing layers) and layer; both keys are string-table
    // keys.
    TutorialInfoDlg(ZuvoScene* scene, float x, float y, const std::u16string& bodyKey,
                    const std::u16string& captionKey, int guiLayer, int layer);

    // The skip button: every step is disabled and the open ones close, so their hooks take the box
    // away.
    void OnButton(BaseGameObj* object) override;
    // The body takes the height of its laid-out text and shows.
    void OnMounted() override;

    // The parts every tutorial text box shares, attached to its picture: the caption in the box's ink,
    // and the hidden body text, which shows once measured (ShowMeasuredText).
    static Text* CreateCaption(ZuvoScene* scene, int guiLayer, int layer, BaseGameObj* box,
                               const std::u16string& captionKey);
    static TextML* CreateBody(ZuvoScene* scene, int guiLayer, int layer, BaseGameObj* box,
                              const std::u16string& bodyKey);

    ButtonWithText* GetSkipButton() const { return skipButton_; }
    Text* GetCaption() const { return caption_; }

    TextML* bodyText = nullptr; // owned by the scene

private:
    ButtonWithText* skipButton_ = nullptr; // owned by the scene
    Text* caption_ = nullptr;              // owned by the scene
};

} // namespace Zuvo
