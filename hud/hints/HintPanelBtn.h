#pragma once
// The hint button of the game scenes, a skull with a recharging meter in the lower right corner
// (and, keyed by a scene, the skip button of the mini-games and the mixing device). When the meter
// is full a click asks the scene for a hint; the scene's answer spends the charge and may send a
// particle flight to the hinted point. The charge lives in the profile, so the next scene's button
// continues where this one stopped. Also the pause of a game scene under an overlay window, which
// stops the meter.

#include "gfx/FPoint.h"
#include "hud/hints/ProfileValue.h"
#include "objects/AnimSprite.h"
#include "objects/LeftClickListener.h"

#include <string>

namespace Zuvo {

class HintPanelBtn_listener;
class HintParticleEffect;
class MagicParticleEffect;
class ZuvoScene;

class HintPanelBtn : public AnimSprite, public LeftClickListener {
public:
    enum State { kCharging = 0, kReady = 1, kUsed = 2, kEmptying = 3 };
    static constexpr FPoint kHome = {1065.0f, 676.0f};
    static constexpr FPoint kHidden = {1065.0f, 976.0f};
    static constexpr float kFull = 360.0f;
    static constexpr float kSlideSeconds = 0.4f;
    // Meter units per 10 ms.
    static constexpr float kCasualRate = 0.1f;
    static constexpr float kOtherModesRate = 0.03f;

    // Added to the scene's heads-up layer with its parts. The key prefix is empty for a hint button
    // (one charge shared by every scene) and the scene's name and "_" for a skip button. The listener
    // is the scene asked on a click; may be null.
    HintPanelBtn(ZuvoScene* owner, const std::u16string& keyPrefix, bool hintMode, HintPanelBtn_listener* listener);

    // The meter, the glow, the ready effects and the parts, once a frame (frame time in 10 ms units).
    void UpdateEffects(float frame) override;
    // Timer 0: the idle effect starts after the burst.
    void OnTimer(int timerId) override;
    // Linear moves out of sight and back home; the parts follow.
    virtual void SlideOut();
    virtual void SlideIn();

    void SetChargingEnabled(bool enabled) { chargingEnabled_ = enabled; }
    bool IsChargingEnabled() const { return chargingEnabled_; }
    bool IsHintMode() const { return hintMode_; }
    void SetSceneActive(bool active) { sceneActive_ = active; }
    bool IsSceneActive() const { return sceneActive_; }
    // State 0 (charging) and an empty meter, both written to the profile.
    void ResetCharge();
    // The parts and the button to the top of the heads-up layer, in drawing order.
    void BringToFront();
    // A one-time flight of its own from the button's corner to the point.
    void FlyHintTo(float targetX, float targetY);

    void OnMouseMove(BaseGameObj* object, float mx, float my) override;
    void OnMouseLeave(BaseGameObj* object) override;
    // Only a ready button answers: it asks its listener and spends the charge on a true answer.
    void OnLeftButtonDown(BaseGameObj* object, float mx, float my) override;

    int GetState() const { return state_; }
    float GetFill() const { return fill_; }
    float GetGlowValue() const { return glowValue_; }
    bool AreEffectsOn() const { return effectsOn_; }
    HintParticleEffect* GetFlight() const { return flight_; }
    AnimSprite* GetLabel() const { return label_; }
    AnimSprite* GetRedLight() const { return redLight_; }
    AnimSprite* GetEyes() const { return eyes_; }
    AnimSprite* GetLightMap() const { return lightMap_; }
    AnimSprite* GetSphere() const { return sphere_; }
    AnimSprite* GetProgressStrip() const { return progress_; }

private:
    enum LabelState { kLabelNew = 0, kLabelHidden = 1, kLabelShown = 2 };

    // A part in the heads-up layer, attached where it stands and removed with the button.
    AnimSprite* AddPart(const char16_t* image, float centreX, float centreY, float partWidth, float partHeight,
                        bool followVisibility = false);
    void UpdateMeter(float frame);
    void UpdateReadyEffects();
    void UpdateParts(float frame);

    HintPanelBtn_listener* listener_; // not owned
    bool hintMode_;
    bool chargingEnabled_ = true;
    bool sceneActive_ = true;
    bool hovered_ = false;
    bool effectsOn_ = false;
    bool burstStarted_ = false;
    int labelState_ = kLabelNew;
    ProfileInt state_;
    ProfileFloat fill_;
    ProfileFloat phase1_;
    ProfileFloat phase2_;
    ProfileFloat phase3_;
    ProfileFloat glowValue_;
    ProfileFloat redLightPhase_;

    // All owned by the scene.
    AnimSprite* backPlate_ = nullptr;
    AnimSprite* redLight_ = nullptr;
    AnimSprite* progress_ = nullptr;
    AnimSprite* patch_ = nullptr;
    AnimSprite* eyes_ = nullptr;
    AnimSprite* lightMap_ = nullptr;
    HintParticleEffect* flight_ = nullptr;
    AnimSprite* sphere_ = nullptr;
    MagicParticleEffect* burst_ = nullptr;
    MagicParticleEffect* idle_ = nullptr;
    AnimSprite* labelBack_ = nullptr;
    AnimSprite* label_ = nullptr;
};

// The scene's hint or skip button, or null.
HintPanelBtn* FindSceneHintButton(ZuvoScene* scene);

// Pauses (false) or resumes (true) the scene and its hint button's meter.
void SetGameSceneActive(ZuvoScene* scene, bool active);

} // namespace Zuvo
