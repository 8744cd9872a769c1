/*
 * Draws a glowing sign whose glow strength is copied on each effect update from the alpha of a
 * hidden object. The sign creates that object once, on first being added.
 */
#include "hud/lilies/LilyX.h"

#include "scene/ZuvoScene.h"

namespace Zuvo {

LilyX::LilyX(ZuvoScene* scene) : AnimSprite(scene)
{
    SetGlow(true);
    glowAlpha = 0;
}

void LilyX::OnAddedToScene()
{
    // Adding the sign to a scene again reuses the existing glow source.
    if (glowSource)
        return;
    glowSource = new BaseGameObj(scene);
    glowSource->SetVisible(false);
    scene->AddToRender(glowSource, 0);
}

void LilyX::UpdateEffects(float frame)
{
    AnimSprite::UpdateEffects(frame);
    if (glowSource)
        glowAlpha = static_cast<uint8_t>(glowSource->color.alpha);
}

} // namespace Zuvo
