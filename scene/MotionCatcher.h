#pragma once
// An invisible interactive zone of a scene or close-up: a click zone that reports a press, or a
// gesture zone where the player drags along a drawn arrow (pull, scrub back and forth, turn) and
// the zone scores the drag against checkpoints. It sets the cursor while the pointer is over it,
// sparkles in the casual game mode, and reports hover, action and progress under its id to its
// listener; without a listener it calls its own hooks, which the close-up opener and the teleport
// override.

#include "gfx/FPoint.h"
#include "objects/BaseGameObj.h"
#include "objects/LeftClickListener.h"

#include <string>
#include <vector>

namespace Zuvo {

class AnimSprite;
class MagicParticleEffect;
class MotionCatcherEventListener;

class MotionCatcher : public BaseGameObj, public LeftClickListener {
public:
    // Types.
    static constexpr int kPull = 0;
    static constexpr int kClickZone = 1;
    static constexpr int kScrub = 2;
    static constexpr int kTurn = 3;
    static constexpr int kLongTurn = 4;
    // Cursor kinds.
    static constexpr int kCursorZoom = 0;
    static constexpr int kCursorWalk = 1;
    static constexpr int kCursorArrowWork = 2;
    static constexpr int kCursorWork = 3;
    static constexpr int kCursorTake = 4;
    static constexpr int kCursorBack = 5;
    static constexpr int kCursorTalk = 6;
    static constexpr int kCursorArrow = 7;
    // Timers.
    static constexpr int kReadyAgainTimer = 0;
    static constexpr int kTurnedTimer = 111;
    static constexpr int kEnableTimer = 112;
    // The tag of the capture object that follows a running gesture.
    static constexpr int kCaptureTag = 1;

    MotionCatcher(ZuvoScene* scene, std::u16string glintContext, MotionCatcherEventListener* listener, std::string id,
                  int type, float arrowAngle, bool sparkle);

    // Gesture progress and the action when there is no listener.
    virtual void OnProgress(float fraction) {}
    virtual void OnClickAction(bool success) {}
    // The cursor id of the kind; also stores the hot-spot offset that goes with it.
    virtual std::string GetCursorName();

    // Switched off (with deactivate also deaf to the mouse) and on again.
    void Disable(bool deactivate);
    void Enable();
    void EnableHoverCursor() { hoverCursor_ = true; }
    void DisableHoverCursor() { hoverCursor_ = false; }

    void UpdateEffects(float frame) override;
    void Remove() override;
    void OnTimer(int timerId) override;
    void OnAddedToScene() override;

    void OnMouseDrag(BaseGameObj* object, float x, float y) override;
    void OnMouseEnter(BaseGameObj* object) override;
    void OnMouseLeave(BaseGameObj* object) override;
    void OnLeftButtonDown(BaseGameObj* object, float x, float y) override;
    void OnLeftButtonUp(BaseGameObj* object, float x, float y) override;

    // Set by the scene and close-up builders.
    void SetCursorKind(int kind) { cursorKind_ = kind; }
    void SetWalkDirection(int direction) { walkDirection_ = direction; }
    void SetIndoor(bool indoor) { indoor_ = indoor; }
    void SetInCloseUp(bool inCloseUp) { inCloseUp_ = inCloseUp; }
    void SetGlintPoint(float u, float v) { glintPoint_ = {u, v}; }
    void SetTransit(std::u16string from, std::u16string to);

    const std::string& GetCatcherId() const { return catcherId_; }
    int GetType() const { return type_; }
    int GetCursorKind() const { return cursorKind_; }
    int GetCheckpointCount() const { return checkpointCount_; }
    bool IsDisabled() const { return disabled_; }
    bool IsInCloseUp() const { return inCloseUp_; }
    float GetArrowAngle() const { return arrowAngle_; }
    AnimSprite* GetArrow() const { return arrow_; }
    MagicParticleEffect* GetSparkleEffect() const { return sparkleEffect_; }
    BaseGameObj* GetCapture() const { return capture_; }
    int GetWalkDirection() const { return walkDirection_; }
    bool HasSparkle() const { return sparkle_; }
    bool HasParticleSparkle() const { return particleSparkle_; }
    bool IsIndoor() const { return indoor_; }
    const std::u16string& GetTransitFrom() const { return transitFrom_; }
    const std::u16string& GetTransitTo() const { return transitTo_; }
    FPoint GetGlintPoint() const { return glintPoint_; }
    MotionCatcherEventListener* GetListener() const { return listener_; }

protected:
    void SetParticleSparkle(bool on) { particleSparkle_ = on; }

private:
    bool IsGesture() const { return type_ != kClickZone; }
    void ReportHover(bool entered);
    void ReportAction(bool success);
    void ReportProgress(float fraction);
    // Checkpoints set among the indices [from, to).
    int CountCheckpoints(int from, int to) const;
    void TakeSample(float x, float y);
    void TurnScrubArrow(bool backwards);
    void FinishGesture(bool success);
    // After an action or a drop: capture gone, the zone deaf to the mouse until the timer.
    void EndSampling(float readyAgainSeconds);
    void DropCapture();
    void HighlightArrow();
    void DimArrow(int resizeEasing);
    void ShowHoverCursor();
    void ShowLeaveCursor();
    void RegisterGlintPoint();
    void WithdrawGlintPoint();

    std::u16string glintContext_;
    bool sparkle_;
    MagicParticleEffect* sparkleEffect_ = nullptr; // owned by the scene
    AnimSprite* arrow_ = nullptr;                  // owned by the scene
    std::string arrowAnimation_;
    bool hoverCursor_ = true;
    int gameModeSeen_ = 0;
    BaseGameObj* capture_ = nullptr; // owned by the scene
    int sampleIndex_ = 0;
    bool turning_ = false;
    bool reversed_ = false;
    FPoint previousPoint_;
    FPoint lastPoint_;
    FPoint motion_;
    int checkpointCount_ = 1;
    std::vector<bool> checkpoints_;
    std::vector<float> angles_;
    bool completed_ = false;
    bool disabled_ = false;
    float arrowAngle_;
    std::u16string leaveCursor_ = u"ANIM_CURSOR_ARROW";
    uint8_t highlightAlpha_ = 255;
    MotionCatcherEventListener* listener_;
    bool indoor_ = false;
    std::string catcherId_;
    bool inCloseUp_ = false;
    bool particleSparkle_ = false;
    FPoint cursorOffset_{28.0f, 29.0f};
    std::u16string transitFrom_;
    std::u16string transitTo_;
    FPoint glintPoint_;
    int walkDirection_ = 2;
    int type_;
    int cursorKind_ = kCursorArrowWork;
};

} // namespace Zuvo
