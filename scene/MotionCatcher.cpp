/*
 * A scene object that is either a click zone, which acts on a press, or a gesture zone (pull,
 * scrub, turn, long turn) that judges a drag by its direction relative to an on-screen arrow. A
 * press on a gesture zone places a large capture square under the pointer, which then takes the
 * drag and release. Each drag event fills one checkpoint until all are used, or until scrub and
 * turn give up early. The share of good checkpoints decides success, and the zone then ignores the
 * mouse until a timer re-enables it. Hover, action and progress go to the listener, or to the
 * object's own handlers when there is none, and a sparkle effect or glint point marks the zone.
 */
#include "scene/MotionCatcher.h"

#include "app/TextTools.h"
#include "hud/HardMode.h"
#include "hud/hints/HintGraph.h"
#include "objects/AnimSprite.h"
#include "objects/MagicParticleEffect.h"
#include "objects/VectorMath.h"
#include "scene/GlintsDistribute.h"
#include "scene/MotionCatcherEventListener.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Zuvo {
namespace {

struct TypeSettings {
    const char* arrowAnimation;
    int checkpoints;
    uint8_t highlightAlpha;
};

// The constructor indexes this table directly by type, so the rows must stay in the type
// constants' order. A click zone has no arrow and a single checkpoint.
constexpr TypeSettings kTypes[] = {
    {"ANIM_ARROW_LINEAR", 10, 255}, // pull
    {"", 1, 255},                   // click zone
    {"ANIM_ARROW_LINEAR", 100, 255}, // scrub
    {"ANIM_ARROW_ROTATE", 75, 180}, // turn
    {"ANIM_ARROW_ROTATE", 225, 180}, // long turn
};

constexpr float kArrowSize = 84.0f;
constexpr float kArrowHighlightSize = 64.0f;
constexpr float kArrowSpin = -1.0f;
// Leaving this square during a drag drops the gesture, so its size sets how far the pointer may
// stray.
constexpr float kCaptureSize = 1024.0f;
constexpr int kCatcherTag = 0;

// A sample counts when the pointer moves at right angles to the arrow, within 35 degrees.
constexpr int kGoodAngleLow = 55;
constexpr int kGoodAngleHigh = 125;
// A gesture succeeds on strictly more than this share of all checkpoints. For example, a pull with
// 10 checkpoints needs 8 good ones, because 7.5 is not enough.
constexpr float kSuccessShare = 0.75f;
constexpr float kScrubKeepShare = 0.5f;
constexpr int kScrubCheckFrom = 20;
constexpr float kTurnKeepShare = 0.75f;
constexpr int kTurnCheckFrom = 18;
// Samples that always count at the start of a turn.
constexpr int kTurnFreeSamples = 3;
// The direction is measured against a point up to this many samples old.
constexpr int kSampleWindow = 5;

constexpr Color kSuccessColour{100, 255, 100, 255};
constexpr Color kFailureColour{255, 50, 50, 255};

constexpr float kCompletedReadySeconds = 1.0f;
constexpr float kReleasedReadySeconds = 0.5f;
constexpr float kTurnPauseSeconds = 0.2f;

} // namespace

MotionCatcher::MotionCatcher(ZuvoScene* scene, std::u16string glintContext, MotionCatcherEventListener* listener,
                             std::string id, int type, float arrowAngle, bool sparkle)
    : BaseGameObj(scene),
      glintContext_(std::move(glintContext)),
      sparkle_(sparkle),
      arrowAngle_(arrowAngle),
      listener_(listener),
      catcherId_(std::move(id)),
      type_(type)
{
    // A type outside this range keeps the member defaults for its arrow animation, checkpoint
    // count and highlight alpha.
    if (type_ >= kPull && type_ <= kLongTurn) {
        const TypeSettings& settings = kTypes[type_];
        arrowAnimation_ = settings.arrowAnimation;
        checkpointCount_ = settings.checkpoints;
        highlightAlpha_ = settings.highlightAlpha;
    }
    if (type_ == kClickZone)
        cursorKind_ = kCursorWork;
    // Both vectors are sized once here. TakeSample writes at sampleIndex_, which stays below
    // checkpointCount_.
    checkpoints_.assign(checkpointCount_, false);
    angles_.assign(checkpointCount_, -1.0f);
    tag = kCatcherTag;
    SetMouseListener(this);
}

void MotionCatcher::SetTransit(std::u16string from, std::u16string to)
{
    transitFrom_ = std::move(from);
    transitTo_ = std::move(to);
}

std::string MotionCatcher::GetCursorName()
{
    const FPoint hotSpot{28.0f, 29.0f};
    const FPoint corner{0.0f, 0.0f};
    // This call also sets cursorOffset_ as a side effect: centred cursors use the hot spot, while
    // walk, back, talk and arrow cursors use the corner.
    switch (cursorKind_) {
    case kCursorZoom:
        cursorOffset_ = hotSpot;
        return "ANIM_CURSOR_ZOOM";
    case kCursorWalk:
        cursorOffset_ = corner;
        // The walk direction is appended to the name, so direction 3 gives "ANIM_CURSOR_WALK_3".
        return "ANIM_CURSOR_WALK_" + std::to_string(walkDirection_);
    case kCursorArrowWork:
        cursorOffset_ = hotSpot;
        return "ANIM_CURSOR_ARROW_WORK";
    case kCursorWork:
        cursorOffset_ = hotSpot;
        return "ANIM_CURSOR_WORK";
    case kCursorTake:
        cursorOffset_ = hotSpot;
        return "ANIM_CURSOR_TAKE";
    case kCursorBack:
        cursorOffset_ = corner;
        return "ANIM_CURSOR_BACK";
    case kCursorTalk:
        cursorOffset_ = corner;
        return "ANIM_CURSOR_TALK";
    case kCursorArrow:
        cursorOffset_ = corner;
        return "ANIM_CURSOR_ARROW";
    default:
        cursorOffset_ = hotSpot;
        return "ANIM_CURSOR_WALK";
    }
}

// ---- Life in the scene ----

void MotionCatcher::OnAddedToScene()
{
    if (sparkle_) {
        if (particleSparkle_) {
            // The mode is remembered so UpdateEffects acts only when it changes. The particles run
            // only in casual mode.
            gameModeSeen_ = GetHardMode();
            sparkleEffect_ = new MagicParticleEffect(scene, indoor_ ? u"HO" : u"HO2");
            sparkleEffect_->SetLayer(layer);
            scene->AddToRender(sparkleEffect_, guiLayer);
            sparkleEffect_->AttachTo(this, true, true, false, true, glintPoint_.x, glintPoint_.y);
            sparkleEffect_->SetSize(width, height);
            sparkleEffect_->SetLoopMode(1);
            if (gameModeSeen_ != kCasualMode)
                sparkleEffect_->Stop(true);
        } else {
            RegisterGlintPoint();
        }
    }
    // Only gesture types get an arrow.
    if (!IsGesture())
        return;
    arrow_ = new AnimSprite(scene);
    arrow_->SetLayer(layer);
    scene->AddToRender(arrow_, guiLayer);
    arrow_->PlayAnimation(arrowAnimation_, true);
    arrow_->SetSize(kArrowSize, kArrowSize);
    arrow_->AttachTo(this, false, true, false, true, 0.0f, 0.0f);
    arrow_->SetRotation(arrowAngle_);
    // The arrow starts fully transparent, and hovering fades it in.
    arrow_->SetColor(arrow_->color.red, arrow_->color.green, arrow_->color.blue, 0);
    if (type_ == kTurn || type_ == kLongTurn)
        arrow_->spin = kArrowSpin;
}

// Runs each frame. It starts or stops the sparkle effect only when the hard-mode setting has
// changed since last seen.
void MotionCatcher::UpdateEffects(float frame)
{
    BaseGameObj::UpdateEffects(frame);
    const int mode = GetHardMode();
    if (mode == gameModeSeen_)
        return;
    gameModeSeen_ = mode;
    if (!sparkleEffect_)
        return;
    if (mode == kCasualMode)
        sparkleEffect_->Start();
    else
        sparkleEffect_->Stop(true);
}

void MotionCatcher::Remove()
{
    BaseGameObj::Remove();
    // Keeps the glint distributor from holding a removed catcher.
    WithdrawGlintPoint();
}

void MotionCatcher::RegisterGlintPoint()
{
    if (HoGameScene::GlintsDistribute* glints = GlintsOf(scene)) {
        const FPoint point = LocalToWorld(glintPoint_.x, glintPoint_.y);
        glints->AddGlintPoint(this, glintContext_, point.x, point.y);
    }
}

void MotionCatcher::WithdrawGlintPoint()
{
    if (HoGameScene::GlintsDistribute* glints = GlintsOf(scene))
        glints->RemoveGlintPoint(this);
}

// ---- Switching ----

void MotionCatcher::Disable(bool deactivate)
{
    // A transit catcher closes its hint-graph edge while disabled, and Enable reopens it.
    if (!transitFrom_.empty() && !transitTo_.empty())
        CloseHintGraphEdge(transitFrom_, transitTo_);
    if (sparkleEffect_)
        sparkleEffect_->Stop(true);
    WithdrawGlintPoint();
    // Cancels a pending ready-again timer, so a gesture that just ended cannot turn the mouse back
    // on. Without deactivate the mouse stays enabled, but disabled_ makes every handler return
    // early.
    KillTimer(kReadyAgainTimer);
    if (arrow_) {
        arrow_->FadeTo(0, 0.5f, 4);
        arrow_->ResizeTo(0.5f, 4, kArrowSize, kArrowSize);
    }
    if (deactivate) {
        EnableMouse(false);
        hovered = false;
    }
    disabled_ = true;
}

void MotionCatcher::Enable()
{
    if (!transitFrom_.empty() && !transitTo_.empty())
        OpenHintGraphEdge(transitFrom_, transitTo_);
    if (!(mouseEnabled && mouseListener))
        EnableMouse(true);
    disabled_ = false;
    // Restarts the particles only in casual mode, so the mode rule of UpdateEffects holds.
    if (particleSparkle_ && sparkleEffect_ && gameModeSeen_ == kCasualMode)
        sparkleEffect_->Start();
    if (sparkle_)
        RegisterGlintPoint();
}

void MotionCatcher::OnTimer(int timerId)
{
    switch (timerId) {
    // Ends the pause that EndSampling starts after a gesture.
    case kReadyAgainTimer:
        completed_ = false;
        hovered = false;
        EnableMouse(true);
        break;
    // Ends the scrub's turning pause and grows the arrow back to its highlight size.
    case kTurnedTimer:
        turning_ = false;
        if (arrow_)
            arrow_->ResizeTo(0.25f, 4, kArrowHighlightSize, kArrowHighlightSize);
        break;
    case kEnableTimer:
        Enable();
        break;
    default:
        break;
    }
}

// ---- Reports ----

void MotionCatcher::ReportHover(bool entered)
{
    if (!listener_)
        return;
    if (inCloseUp_)
        listener_->OnCloseUpCatcherHover(catcherId_, entered);
    else
        listener_->OnCatcherHover(catcherId_, entered);
}

void MotionCatcher::ReportAction(bool success)
{
    // Without a listener, the action goes to the catcher's own handler, so a subclass can act on
    // it itself.
    if (!listener_)
        OnClickAction(success);
    else if (inCloseUp_)
        listener_->OnCloseUpCatcherAction(catcherId_, success);
    else
        listener_->OnCatcherAction(catcherId_, success);
}

void MotionCatcher::ReportProgress(float fraction)
{
    if (!listener_)
        OnProgress(fraction);
    else if (inCloseUp_)
        listener_->OnCloseUpCatcherProgress(catcherId_, fraction);
    else
        listener_->OnCatcherProgress(catcherId_, fraction);
}

// ---- Pointer ----

void MotionCatcher::ShowHoverCursor()
{
    if (!hoverCursor_)
        return;
    // GetCursorName sets cursorOffset_, so it must run before the offset is read.
    const std::u16string cursor = WidenString(GetCursorName());
    scene->ChangeCursor(cursor, cursorOffset_.x, cursorOffset_.y);
}

void MotionCatcher::ShowLeaveCursor()
{
    if (hoverCursor_)
        scene->ChangeCursor(leaveCursor_, 28.0f, 29.0f);
}

void MotionCatcher::HighlightArrow()
{
    arrow_->SetColor(255, 255, 255, arrow_->color.alpha);
    // Turn types fade the arrow only to 180 alpha; other types fade it to 255.
    arrow_->FadeTo(highlightAlpha_, 1.0f, 5);
    arrow_->ResizeTo(0.5f, 5, kArrowHighlightSize, kArrowHighlightSize);
}

void MotionCatcher::DimArrow(int resizeEasing)
{
    arrow_->FadeTo(0, 0.5f, 4);
    arrow_->ResizeTo(0.5f, resizeEasing, kArrowSize, kArrowSize);
}

void MotionCatcher::OnMouseEnter(BaseGameObj* object)
{
    if (disabled_)
        return;
    // A click zone only swaps the cursor; it has no arrow and sends no hover report.
    if (!IsGesture()) {
        ShowHoverCursor();
        return;
    }
    // The capture square appearing under the pointer is not a new hover.
    if (object->tag == kCaptureTag)
        return;
    if (arrow_)
        HighlightArrow();
    ShowHoverCursor();
    ReportHover(true);
}

void MotionCatcher::OnMouseLeave(BaseGameObj* object)
{
    if (disabled_)
        return;
    if (!IsGesture()) {
        ShowLeaveCursor();
        return;
    }
    if (object->tag == kCaptureTag) {
        // Leaving the capture square drops the gesture without an action.
        DropCapture();
        sampleIndex_ = 0;
    } else if (capture_) {
        return;
    }
    if (arrow_)
        DimArrow(4);
    ShowLeaveCursor();
    ReportHover(false);
}

void MotionCatcher::OnLeftButtonDown(BaseGameObj* object, float x, float y)
{
    if (disabled_)
        return;
    // A click zone acts at once on the press, and always reports success.
    if (!IsGesture()) {
        ReportAction(true);
        return;
    }
    if (object->tag == kCaptureTag)
        return;
    // Each press starts a fresh gesture: the motion, checkpoints and angles are reset, and any
    // leftover capture square is dropped.
    motion_ = {0.0f, 0.0f};
    checkpoints_.assign(checkpointCount_, false);
    angles_.assign(checkpointCount_, -1.0f);
    DropCapture();
    capture_ = new BaseGameObj(scene);
    capture_->Place(0, x, y, kCaptureSize, kCaptureSize);
    scene->AddToRender(capture_, guiLayer);
    capture_->SetMouseListener(this);
    // Hover priority and the capture tag route the drag and release to this square, and let the
    // handlers tell it apart from the catcher.
    capture_->SetHoverPriority(true);
    capture_->tag = kCaptureTag;
    // The first direction is measured from the press point.
    previousPoint_ = {x, y};
}

void MotionCatcher::OnMouseDrag(BaseGameObj* object, float x, float y)
{
    if (disabled_ || !IsGesture() || object->tag != kCaptureTag)
        return;
    if (sampleIndex_ < checkpointCount_) {
        TakeSample(x, y);
        return;
    }
    // A drag after the last sample ends the gesture, counting from checkpoint 1 against the full
    // count. An early abort in scrub or turn sets sampleIndex_ to the count, so the next drag
    // lands here. For example, a scrub stopped at 30 samples with 12 good ones fails, since 12 is
    // not above 75.
    FinishGesture(CountCheckpoints(1, checkpointCount_) > kSuccessShare * checkpointCount_);
    // Cleared again by the ready-again timer.
    completed_ = true;
    EndSampling(kCompletedReadySeconds);
}

void MotionCatcher::OnLeftButtonUp(BaseGameObj* object, float, float)
{
    if (disabled_ || !IsGesture() || object->tag != kCaptureTag)
        return;
    // Three quarters of all checkpoints, not of the samples taken.
    FinishGesture(CountCheckpoints(0, checkpointCount_) > kSuccessShare * checkpointCount_);
    // Releasing gives a shorter pause before the next try than using up all samples.
    EndSampling(kReleasedReadySeconds);
}

// ---- Gestures ----

int MotionCatcher::CountCheckpoints(int from, int to) const
{
    // Counts good checkpoints in the half-open range [from, to).
    int count = 0;
    for (int i = from; i < to; ++i)
        count += checkpoints_[i] ? 1 : 0;
    return count;
}

void MotionCatcher::TakeSample(float x, float y)
{
    const FPoint step = NormalizeVector({x - previousPoint_.x, y - previousPoint_.y});
    // The new step is averaged with the previous motion, which smooths the direction.
    // previousPoint_ moves only every kSampleWindow samples, so each step spans up to five
    // samples.
    motion_ = NormalizeVector({(motion_.x + step.x) * 0.5f, (motion_.y + step.y) * 0.5f});
    // A mirrored catcher flips x, so the angle is read against the mirrored arrow.
    if (mirrorX)
        motion_.x = -motion_.x;
    if (sampleIndex_ % kSampleWindow == 0 && sampleIndex_ > 0)
        previousPoint_ = lastPoint_;
    lastPoint_ = {x, y};

    // Angles grow clockwise on the screen, where y grows downwards.
    float angle = std::acos(std::clamp(motion_.x, -1.0f, 1.0f)) * 180.0f / std::numbers::pi_v<float>;
    // acos gives 0 to 180, and an upward motion maps into 180 to 360. For example, straight down
    // (0, 1) gives 90; against an arrow at 0 that is relative 90, a good sample.
    if (motion_.y < 0.0f)
        angle = 360.0f - angle;
    // The cast truncates, and % can be negative. For example, motion 30 with arrow 90 gives -60,
    // which becomes 300.
    int relative = static_cast<int>(angle - arrowAngle_) % 360;
    if (relative < 0)
        relative += 360;
    const bool alongArrow = relative > kGoodAngleLow && relative < kGoodAngleHigh;

    switch (type_) {
    case kPull:
        checkpoints_[sampleIndex_++] = alongArrow;
        break;
    case kScrub:
        // Samples during the arrow's turning pause are dropped without using a checkpoint.
        if (turning_)
            return;
        checkpoints_[sampleIndex_++] = alongArrow;
        // Reverses the arrow after 20 and 60 samples and restores it after 40 and 80, so the
        // player rubs back and forth.
        if (sampleIndex_ == 20 || sampleIndex_ == 60)
            TurnScrubArrow(true);
        else if (sampleIndex_ == 40 || sampleIndex_ == 80)
            TurnScrubArrow(false);
        // Past 20 samples, a scrub gives up when fewer than half of samples 1 to n-1 are good. At
        // 30 samples, for example, 15 must be good.
        if (sampleIndex_ > kScrubCheckFrom && CountCheckpoints(1, sampleIndex_) < kScrubKeepShare * sampleIndex_) {
            sampleIndex_ = checkpointCount_;
            return;
        }
        break;
    case kTurn:
    case kLongTurn: {
        angles_[sampleIndex_] = static_cast<float>(relative);
        // The pointer turns towards smaller angles.
        bool turned = sampleIndex_ <= kTurnFreeSamples;
        // Samples 0 to 3 count for free, which also keeps sampleIndex_ - 3 at 1 or above. A later
        // sample counts when its relative angle is below any of the three before it.
        for (int back = 1; back <= 3 && !turned; ++back)
            turned = static_cast<float>(relative) < angles_[sampleIndex_ - back];
        checkpoints_[sampleIndex_++] = turned;
        // Past 18 samples, a turn gives up when under three quarters of the samples so far are
        // good.
        if (sampleIndex_ > kTurnCheckFrom && CountCheckpoints(1, sampleIndex_) < kTurnKeepShare * sampleIndex_) {
            sampleIndex_ = checkpointCount_;
            return;
        }
        break;
    }
    default:
        break;
    }
    // For example, a pull after 4 of 10 samples reports 0.4. Early aborts return before reporting.
    ReportProgress(static_cast<float>(sampleIndex_) / static_cast<float>(checkpointCount_));
}

void MotionCatcher::TurnScrubArrow(bool backwards)
{
    reversed_ = backwards;
    arrowAngle_ += backwards ? 180.0f : -180.0f;
    // While turning_ is set, samples are ignored; the kTurnedTimer timer clears it after the
    // pause.
    turning_ = true;
    SetTimer(kTurnPauseSeconds, kTurnedTimer);
    if (arrow_) {
        arrow_->RotateTo(arrowAngle_, 0.25f, 1);
        arrow_->ResizeTo(0.25f, 5, kArrowSize, kArrowSize);
    }
}

void MotionCatcher::FinishGesture(bool success)
{
    if (arrow_)
        arrow_->SetColor(success ? kSuccessColour : kFailureColour);
    ReportAction(success);
    // A failed gesture left with the arrow reversed turns the arrow back, so the next try starts
    // from the original direction.
    if (success || !reversed_)
        return;
    arrowAngle_ -= 180.0f;
    if (arrow_)
        arrow_->RotateTo(arrowAngle_, 0.25f, 1);
    reversed_ = false;
}

void MotionCatcher::EndSampling(float readyAgainSeconds)
{
    DropCapture();
    sampleIndex_ = 0;
    // The mouse stays off until the ready-again timer fires, which blocks a new press during the
    // result colour.
    EnableMouse(false);
    if (arrow_)
        DimArrow(6);
    ShowLeaveCursor();
    SetTimer(readyAgainSeconds, kReadyAgainTimer);
}

void MotionCatcher::DropCapture()
{
    if (capture_)
        capture_->Remove();
    capture_ = nullptr;
}

} // namespace Zuvo
