#pragma once
// The hint button of the game scenes (and, keyed by a scene, the skip button of the mini-games and
// the mixing device), with its charge kept in the profile, and the pause of a game scene under an
// overlay window, which also stops the button's charging.
//
// Stand-in until the play interface's hint button is built: the charge's profile values, the reset
// the options window asks for, the scene-active and recharge switches, and the question to its
// listener on every press; the button draws nothing and has no meter yet. The interface is the button's own.

#include "objects/AnimSprite.h"
#include "objects/LeftClickListener.h"

#include <string>

namespace Zuvo {

class HintPanelBtn_listener;
class ZuvoScene;

class HintPanelBtn : public AnimSprite, public LeftClickListener {
public:
    // Added to the scene's heads-up layer at its home in the lower right corner, its own mouse
    // listener. The listener is the scene asked on a click.
    HintPanelBtn(ZuvoScene* owner, const std::u16string& keyPrefix, bool hintMode, HintPanelBtn_listener* listener);

    // State 0 (charging) and an empty meter, both written to the profile.
    void ResetCharge();
    void SetSceneActive(bool active) { sceneActive_ = active; }
    bool IsSceneActive() const { return sceneActive_; }
    bool IsHintMode() const { return hintMode_; }
    // The meter's recharge on or off.
    void SetChargingEnabled(bool enabled) { chargingEnabled_ = enabled; }
    bool IsChargingEnabled() const { return chargingEnabled_; }
    // Drawn above the heads-up objects added since.
    void BringToFront();
    // A single left press asks the listener for a hint or a skip.
    void OnLeftButtonDown(BaseGameObj* object, float x, float y) override;

    // The profile keys of the charge state (int) and the meter (float).
    std::u16string StateKey() const { return keyPrefix_ + u"HINT_PANEL_BTN_STATE"; }
    std::u16string FillKey() const { return keyPrefix_ + u"HINT_PANEL_BTN_FILL"; }

private:
    std::u16string keyPrefix_;
    bool hintMode_;
    bool sceneActive_ = true;
    bool chargingEnabled_ = true;
    HintPanelBtn_listener* listener_;
};

// The scene's hint or skip button, or null.
HintPanelBtn* FindSceneHintButton(ZuvoScene* scene);

// Pauses (false) or resumes (true) the scene and its hint button's charging.
void SetGameSceneActive(ZuvoScene* scene, bool active);

} // namespace Zuvo
