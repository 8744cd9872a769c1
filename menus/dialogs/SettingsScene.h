#pragma once
// The options window: three volume sliders (effects, music, voice), the full-screen and custom
// cursor boxes, the game-mode button and a close button. Every change acts at once on the
// application: its volumes, its window and its cursor.

#include "hud/HardModeListener.h"
#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"

#include <array>

namespace Zuvo {

class ButtonWithText;
class HardMode;
class SettingsListener;
class TolvarenApp;

class SettingsScene : public AnimSprite, public ObjMouseListener, public HardModeListener {
public:
    static constexpr int kGui = 2;
    static constexpr int kCloseButton = 0;
    static constexpr int kModeButton = 1;
    static constexpr int kBoxTicked = 0;
    static constexpr int kBoxClear = 1;
    // The sliders' rows; 0 in the dragged knob means none.
    static constexpr int kSoundSlider = 1;
    static constexpr int kMusicSlider = 2;
    static constexpr int kVoiceSlider = 3;
    // The knobs' travel in scene units.
    static constexpr float kKnobLeft = 518.0f;
    static constexpr float kKnobTravel = 241.0f;

    // The buttons and the two boxes.
    class MyButtonListener : public ObjMouseListener {
    public:
        explicit MyButtonListener(SettingsScene* window) : window_(window) {}
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseUp(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;

    private:
        SettingsScene* window_;
        bool pressed_ = false;
    };

    // Takes the scene's input into GUI layer 2. The main menu asks for the veil; the pause menu
    // listens for the close.
    SettingsScene(ZuvoScene* owner, bool veil, SettingsListener* listener);

    // The full-screen box follows the window mode however it changed (Alt+Enter too).
    void UpdateEffects(float frame) override;
    // The knobs and the catcher go with the window.
    void Remove() override;

    // The sliders, through the catcher over the whole layer.
    void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
    void OnMouseUp(BaseGameObj* object, float x, float y, int button, int clickCount) override;
    void OnMouseMove(BaseGameObj* object, float x, float y) override;
    void OnMouseDrag(BaseGameObj* object, float x, float y) override;
    void OnMouseLeave(BaseGameObj* object) override;

    void OnHardModeChosen() override;

    // Once: everything fades out, the scene gets its layers back and the listener is told.
    void Close();

    Sprite* GetKnob(int slider) const { return knobs_[static_cast<size_t>(slider - 1)]; }
    Sprite* GetBar(int slider) const { return bars_[static_cast<size_t>(slider - 1)]; }
    Sprite* GetFullScreenBox() const { return fullScreenBox_; }
    Sprite* GetCursorBox() const { return cursorBox_; }
    ButtonWithText* GetCloseButton() const { return closeButton_; }
    ButtonWithText* GetModeButton() const { return modeButton_; }
    BaseGameObj* GetCatcher() const { return catcher_; }
    int GetDraggedSlider() const { return dragged_; }
    bool IsClosing() const { return closing_; }

private:
    void ToggleFullScreen();
    void ToggleCustomCursors();
    // The knob and bar of the slider at the volume (0..100).
    void ShowVolume(int slider, float fraction);
    int KnobAt(float x, float y) const;
    TolvarenApp* Game() const;

    Sprite* veil_ = nullptr; // owned by the scene
    bool closing_ = false;
    int restoredGuiCount_;
    Sprite* fullScreenBox_ = nullptr;      // owned by the scene
    Sprite* cursorBox_ = nullptr;          // owned by the scene
    BaseGameObj* catcher_ = nullptr;       // owned by the scene
    std::array<Sprite*, 3> knobs_{};       // owned by the scene
    std::array<Sprite*, 3> bars_{};        // owned by the scene
    ButtonWithText* closeButton_ = nullptr; // owned by the scene
    ButtonWithText* modeButton_ = nullptr;  // owned by the scene
    int dragged_ = 0;
    HardMode* modeDialog_ = nullptr; // owned by the scene
    SettingsListener* listener_;
    MyButtonListener buttonListener_{this};
};

} // namespace Zuvo
