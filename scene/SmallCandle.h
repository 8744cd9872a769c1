#pragma once
// The small candle flame that menu scenes set about their rooms.

namespace Zuvo {

class AnimSprite;
class ZuvoScene;

// A looping "ANIM_CANDLE_SMALL" placed on drawing layer 20 of the scene, which owns it.
AnimSprite* AddSmallCandle(ZuvoScene* scene, float x, float y, float width, float height);

} // namespace Zuvo
