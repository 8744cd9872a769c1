#pragma once
// The journal button: the book in the lower left corner of every game scene's heads-up display. A
// light pulses over it while a note is new, it glows under the pointer, and a click, once a note
// has been found, plays the book's opening and then opens the journal window. Monologues slide it
// below the screen and back.

#include "hud/journal/JournalSystem.h"
#include "objects/AnimSprite.h"
#include "scene/GhostItem.h"

#include <string>

namespace Zuvo {

class JournalBtn : public GhostItem, public JournalSystem::JournalSystemListener {
public:
    static constexpr float kRestX = 225.0f;
    static constexpr float kRestY = 639.0f;
    static constexpr float kHiddenY = kRestY + 300.0f;
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr int kOpenTimer = 0;

    // The pulsing light over the book, whose phase the profile carries from scene to scene.
    class LightMap : public AnimSprite {
    public:
        // Alphas from low to high, the phase advancing by speed radians per hundredth of a second.
        LightMap(ZuvoScene* scene, const std::u16string& lightId, uint8_t low, uint8_t high, float speed);
        void UpdateEffects(float frame) override;
        void Start() { stopped_ = false; }
        void Stop() { stopped_ = true; }
        bool IsStopped() const { return stopped_; }
        void ApplyAlpha();
        float GetPhase() const { return phase_; }

    private:
        bool stopped_ = true;
        std::u16string phaseKey_;
        float phase_;
        float low_;
        float high_;
        float speed_;
    };

    // Adds itself, the book back and the light to the scene's heads-up layer.
    explicit JournalBtn(ZuvoScene* scene);
    // Leaves the listeners, also when the scene deletes it without a removal.
    ~JournalBtn() override;

    // Draws the button and then its light above the heads-up objects added since.
    void BringToFront();
    void SlideOut();
    void SlideIn();

    void OnTimer(int timerId) override;
    // The scene's removal hook.
    void OnRemovedFromScene() override;
    void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
    void OnNotesChanged() override;

    AnimSprite* GetBookBack() const { return bookBack_; }
    LightMap* GetLight() const { return light_; }

private:
    AnimSprite* bookBack_; // owned by the scene
    LightMap* light_;      // owned by the scene
};

} // namespace Zuvo
