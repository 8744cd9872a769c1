/*
 * Puts an empty, button-sized sprite at fixed heads-up coordinates and lets the scene draw it
 * above heads-up objects added later.
 */
#include "hud/JournalBtn.h"

#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr float kRestingX = 225.0f;
constexpr float kRestingY = 639.0f;
constexpr float kWidth = 168.0f;
constexpr float kHeight = 146.0f;

} // namespace

JournalBtn::JournalBtn(ZuvoScene* scene) : AnimSprite(scene)
{
    scene->AddToRender(this, ZuvoScene::kHudLayer);
    Place(0, kRestingX, kRestingY, kWidth, kHeight);
}

void JournalBtn::BringToFront()
{
    scene->BringToFront(this);
}

} // namespace Zuvo
