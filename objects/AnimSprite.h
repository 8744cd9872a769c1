#pragma once
// A sprite that plays an animation resource: a list of cells of its image shown in turn at a frame
// rate, looped or once, on the clock the object runs on.

#include "objects/Sprite.h"

#include <vector>

namespace Zuvo {

class AnimSprite : public Sprite {
public:
    explicit AnimSprite(ZuvoScene* owner);

    // Steps the animation after the base update.
    void Update(float clock) override;
    // Also forgets the animation, so that the next PlayAnimation of any id loads it again.
    void SetImage(const std::u16string& newImageId, int newFrame) override;
    using Sprite::SetImage;
    // Called when a non-looped animation has run out; the last cell stays shown.
    virtual void OnAnimationFinished() {}

    // Without restart a looped animation keeps its phase, also when the id changed.
    void PlayAnimation(const std::u16string& animation, bool restart);
    void PlayAnimation(const std::string& animation, bool restart);
    // Restarts and continues from the given frame when the animation has one.
    void PlayAnimationFrom(const std::u16string& animation, int index);
    // Restarts with the frame rate that makes one run last the given seconds.
    void PlayAnimationForDuration(const std::u16string& animation, float seconds);
    std::u16string GetAnimationId() const { return animationId; }
    // Plays the current animation at this rate: one run then lasts frame count / fps. A rate that is
    // not above 0 changes nothing.
    void SetFps(int framesPerSecond);

    // A frame list as the resource keeps it, with -1 for a run up to the next index and -2 before a
    // repeat count, turned into the cells it plays: "0-3,5^2" plays 0, 1, 2, 3, 5, 5.
    static std::vector<int> ExpandFrameList(const std::vector<int>& list);

    std::u16string animationId;
    bool looped = false;
    bool randomStart = false;
    float fps = 0.0f;
    std::vector<int32_t> frames;
    int32_t current = 0;
    float startTime = 0.0f;
    float duration = 0.0f;
    int32_t rawIndex = 0;
    float framePosition = 0.0f;

private:
    void ShowCurrent();
    int FrameCount() const { return static_cast<int>(frames.size()); }
};

} // namespace Zuvo
