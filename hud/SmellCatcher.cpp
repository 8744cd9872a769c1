/*
 * Puts the catcher's sprite at its fixed heads-up box. It also tells whether the profile's current
 * save slot is slot 1, the bonus chapter's.
 */
#include "hud/SmellCatcher.h"

#include "resources/Profile.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr float kX = 983.0f;
constexpr float kY = 679.0f;
constexpr float kWidth = 66.0f;
constexpr float kHeight = 124.0f;
constexpr int kBonusChapterSlot = 1;

} // namespace

bool IsBonusChapterSlot()
{
    return Profile::GetInstance()->GetCurrentSlot() == kBonusChapterSlot;
}

SmellCatcher::SmellCatcher(ZuvoScene* scene) : AnimSprite(scene)
{
    scene->AddToRender(this, ZuvoScene::kHudLayer);
    Place(1, kX, kY, kWidth, kHeight);
}

} // namespace Zuvo
