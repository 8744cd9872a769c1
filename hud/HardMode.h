#pragma once
// The game mode of the current save slot (casual, advanced, hardcore) with the interactive switch,
// and the dialog in which the player chooses them.
//
// Stand-in until the play interface's game modes are built: the accessors, and the dialog with its
// picture, click blocker, close button and the four boxes with their captions (the describing texts
// are left out). The interface is the dialog's own. The boxes are named by their captions' keys, the
// close button "HARD_MODE_CLOSE".

#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"

namespace Zuvo {

class ButtonWithText;
class HardModeListener;

constexpr int kCasualMode = 0;
constexpr int kAdvancedMode = 1;
constexpr int kHardcoreMode = 2;

int GetHardMode();
void SetHardMode(int mode);
bool IsInteractiveModeEnabled();
void SetInteractiveModeEnabled(bool enabled);

class HardMode : public AnimSprite {
public:
    static constexpr int kGui = 3;
    static constexpr int kBoxTicked = 0;
    static constexpr int kBoxClear = 1;

    // The close button: hover and press looks; the press fades the dialog out and tells the opener.
    class MyButtonListener : public ObjMouseListener {
    public:
        explicit MyButtonListener(HardMode* dialog) : dialog_(dialog) {}
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;

    private:
        HardMode* dialog_;
    };

    // The boxes act on the release of a single left click.
    class ModeButtonListener : public ObjMouseListener {
    public:
        explicit ModeButtonListener(HardMode* dialog) : dialog_(dialog) {}
        void OnMouseUp(BaseGameObj* object, float x, float y, int button, int clickCount) override;

    private:
        HardMode* dialog_;
    };

    // Takes the scene's input into GUI layer 3 and fades in.
    HardMode(ZuvoScene* owner, HardModeListener* listener);

    // The box of the stored mode and, when on, the interactive box show ticked.
    void UpdateCheckBoxes();

    ButtonWithText* GetCloseButton() const { return closeButton_; }
    Sprite* GetModeBox(int mode) const { return modeBoxes_[mode]; }
    Sprite* GetInteractiveBox() const { return interactiveBox_; }

private:
    HardModeListener* listener_;
    MyButtonListener buttonListener_{this};
    ModeButtonListener modeListener_{this};
    ButtonWithText* closeButton_ = nullptr; // owned by the scene
    Sprite* modeBoxes_[3] = {};             // owned by the scene
    Sprite* interactiveBox_ = nullptr;      // owned by the scene
};

} // namespace Zuvo
