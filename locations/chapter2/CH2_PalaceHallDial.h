#pragma once
// The safe's combination dial. The handle takes the press; an invisible full-screen drag object then
// follows the pointer about the handle's centre until the left button is let go anywhere, so that
// the turn goes on wherever the pointer wanders.

#include "locations/chapter2/CH2_PalaceHall.h"
#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"

namespace Zuvo {

struct ObjectDescription;

namespace palace {

// The latches' numbers on the dial, in the order they open, and how near a release must come.
inline constexpr float kLatchAngles[] = {324.0f, 110.2f, 198.7f};
inline constexpr int kLatchCount = 3;
inline constexpr float kLatchTolerance = 5.0f;
// The latches' sprites in the safe close-up, in the same order.
inline constexpr const char* kLatchSprites[] = {
    "CH2-PalaceHall-SafeCU_lock-01-programmer-animation_f",
    "CH2-PalaceHall-SafeCU_lock-02-programmer-animation_f",
    "CH2-PalaceHall-SafeCU_lock-03-programmer-animation_f",
};

// The angle brought into [0, 360).
float WrapDegrees(float degrees);
// The number the latch opens at; for a latch past the last one the angle itself, as nothing is aimed at.
float LatchTarget(int latch, float degrees);
// The glow's alpha: 255 on the number, fading to 0 at 21 degrees from it.
int GlowAlpha(float targetDegrees, float degrees);

} // namespace palace

class CH2_PalaceHall::Handle : public AnimSprite, public ObjMouseListener {
public:
    Handle(CH2_PalaceHall* owner, const ObjectDescription& description);

    bool SetAngle(float degrees);
    float GetAngle() const { return angle_; }
    float GetStartAngle() const { return startAngle_; }
    void SetStartAngle(float degrees) { startAngle_ = degrees; }

    void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
    void OnMouseEnter(BaseGameObj* object) override;
    void OnMouseLeave(BaseGameObj* object) override;

private:
    CH2_PalaceHall* owner_;
    float angle_ = 0.0f;
    float startAngle_ = 0.0f;
};

class CH2_PalaceHall::FakeDragObj : public BaseGameObj, public ObjMouseListener {
public:
    explicit FakeDragObj(CH2_PalaceHall* owner);

    // With a handle, the drag begins at the point from the handle's rotation; with none it ends.
    void StartDrag(Handle* handle, bool active, float x, float y);
    void StopDrag() { StartDrag(nullptr, false, 0.0f, 0.0f); }
    Handle* GetHandle() const { return handle_; }
    bool IsActive() const { return active_; }

    void OnMouseDrag(BaseGameObj* object, float x, float y) override;
    void OnMouseUp(BaseGameObj* object, float x, float y, int button, int clickCount) override;

private:
    CH2_PalaceHall* owner_;
    float startX_ = 0.0f;
    float startY_ = 0.0f;
    bool active_ = false;
    Handle* handle_ = nullptr;
    float lastAngle_ = 0.0f;
};

} // namespace Zuvo
