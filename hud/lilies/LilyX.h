#pragma once
// The faint sign of a covered lily collectible, made from a "LilyX" element of the description. Its
// glow follows the alpha of an invisible object of its own, which a scene can fade.

#include "objects/AnimSprite.h"

namespace Zuvo {

class LilyX : public AnimSprite {
public:
    explicit LilyX(ZuvoScene* scene);

    // Makes the glow source once the scene takes the sign.
    void OnAddedToScene() override;
    void UpdateEffects(float frame) override;

    BaseGameObj* GetGlowSource() const { return glowSource; }

private:
    BaseGameObj* glowSource = nullptr; // owned by the scene
};

} // namespace Zuvo
