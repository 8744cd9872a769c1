#pragma once
// The heads-up button of every playable scene that opens the in-game pause menu: a plate at the
// bottom left with the button on it. Monologues slide the plate out of sight and back.

#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"

namespace Zuvo {

class GameMenuBtn : public AnimSprite, public ObjMouseListener {
public:
    static constexpr float kPlateX = 252.0f;
    static constexpr float kPlateY = 721.0f;
    static constexpr float kPlateHiddenY = 1021.0f;
    static constexpr float kSlideSeconds = 0.4f;

    // Adds the plate and the button to the scene's heads-up layer; in the replay slot both are
    // parked out of sight.
    explicit GameMenuBtn(ZuvoScene* scene);
    // Draws the button and then the plate above the heads-up objects added since.
    void BringToFront();
    void SlideOut();
    void SlideIn();
    AnimSprite* GetPlate() const { return plate_; }

    void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
    void OnMouseEnter(BaseGameObj* object) override;
    void OnMouseLeave(BaseGameObj* object) override;

private:
    AnimSprite* plate_; // owned by the scene
};

} // namespace Zuvo
