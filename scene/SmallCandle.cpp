/*
 * Adds the looping small candle animation to a scene on layer 20. The scene and the returned
 * sprite are used without a null check.
 */
#include "scene/SmallCandle.h"

#include "objects/AnimSprite.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr int kCandleLayer = 20;

} // namespace

AnimSprite* AddSmallCandle(ZuvoScene* scene, float x, float y, float width, float height)
{
    AnimSprite* candle = scene->AddAnimSpriteByName("ANIM_CANDLE_SMALL", x, y, width, height, kCandleLayer);
    candle->looped = true;
    return candle;
}

} // namespace Zuvo
