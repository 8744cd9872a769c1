#pragma once
// What the message and confirmation boxes share: they are modal through the scene's GUI layers
// (the count they found is given back when they close), may darken the scene with a veil, show a
// body text measured once the window has been drawn, and close with a short fade.

#include "hud/AnimSpriteExt_mount.h"
#include "menus/dialogs/ListenerBaseButton.h"

#include <string>

namespace Zuvo {

class TextML;

class DialogWindow : public AnimSpriteExt_mount, public ListenerBaseButton {
public:
    // Takes the scene's input into the GUI layer.
    DialogWindow(ZuvoScene* owner, int gui, int dialogId);

    // Timer 0: the closing fade has ended.
    void OnTimer(int timerId) override;
    // The body text gets its measured height and shows.
    void OnMounted() override;

    int GetDialogId() const { return dialogId_; }
    int GetRestoredGuiLayerCount() const { return restoredGuiCount_; }
    Sprite* GetVeil() const { return veil_; }
    TextML* GetBody() const { return body_; }

protected:
    // An invisible object over everything in the layer that takes every press without reacting.
    void AddMouseBlocker();
    // The scene darkened to half over the given time.
    void AddVeil(float fadeSeconds);
    // The window picture ("_mm" variant on the main menu), fading in.
    void ShowPicture(const std::u16string& picture);
    // The body text of the key (none for an empty key), hidden until the window is mounted.
    void AddBody(const std::u16string& textKey);
    // The veil and the window fade out; timer 0 ends the dialog.
    void BeginClose();
    // Told after the dialog has left the scene and the scene has its GUI layers back.
    virtual void OnClosed() {}

    int gui_;

private:
    int dialogId_;
    int restoredGuiCount_;
    BaseGameObj* blocker_ = nullptr; // owned by the scene
    Sprite* veil_ = nullptr;         // owned by the scene
    TextML* body_ = nullptr;         // owned by the scene
};

} // namespace Zuvo
