#pragma once
// A findable object of a hidden-object scene. It always shows the frame its description set (it
// steps only its tweens), may sit shut in a container until the scene opens it, and plays the found
// effect: a flare and a lit-up copy, a fade-out, and the strike of its list row 1.4 s after the click.

#include "hiddenobject/HidenSceneBase.h"
#include "objects/AnimSprite.h"

namespace Zuvo {

class HidenObj : public AnimSprite {
public:
    // Timer ids of the found effect.
    static constexpr int kHighlightEndTimer = 0;
    static constexpr int kStrikeTimer = 5;
    static constexpr float kHighlightSeconds = 0.4f;
    static constexpr float kFadeOutSeconds = 1.0f;

    HidenObj(HidenSceneBase* owner, bool mayBeInContainer);

    // Tweens and timers only: the picture never animates.
    void Update(float clock) override;
    void OnTimer(int timerId) override;

    // Starts the found effect towards the row text at the point.
    void StartFoundEffect(float targetX, float targetY);
    // False unless the description lets it sit in a container; then the scene's container flag
    // (true until the scene opens the container).
    bool IsInContainer() const;
    static std::u16string ContainerKey(const std::string& id);

    bool MayBeInContainer() const { return mayBeInContainer_; }
    void SetRow(HidenSceneBase::objectsStrings_s* row) { row_ = row; }
    HidenSceneBase::objectsStrings_s* GetRow() const { return row_; }
    FPoint GetTargetPoint() const { return target_; }
    AnimSprite* GetHighlight() const { return highlight_; }

private:
    HidenSceneBase* owner_;
    bool mayBeInContainer_;
    FPoint target_;
    AnimSprite* highlight_ = nullptr; // owned by the scene
    HidenSceneBase::objectsStrings_s* row_ = nullptr;
};

} // namespace Zuvo
