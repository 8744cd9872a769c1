#pragma once
// Told by a scripted animated sprite when its animation has run out and when its reveal has ended.
// Both do nothing by default.

namespace Zuvo {

class AnimSpriteExt;

class AnimSpriteExtListener {
public:
    virtual ~AnimSpriteExtListener() = default;
    virtual void OnAnimationFinished(AnimSpriteExt* sprite) {}
    virtual void OnRevealFinished(AnimSpriteExt* sprite) {}
};

} // namespace Zuvo
