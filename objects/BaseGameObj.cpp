/*
 * The base scene object: placement, parent-child attachment, colour and visibility inheritance,
 * timers, tweens, path movement, hit testing and drawing. The scene calls Update with a clock for
 * timers, scheduled fades, pulses and delayed removal. It calls UpdateEffects with a frame amount
 * for the colour, fade, path, size, move and rotate tweens, each of which ends through EndTween:
 * first the object's own hook, then its action listener. Any change of position, size, mirror or
 * rotation re-places attached children from their relative coordinates, given in the parent's
 * -1..1 local space.
 */
#include "objects/BaseGameObj.h"

#include "app/Ease.h"
#include "app/KMiscTools.h"
#include "app/TextTools.h"
#include "gfx/Graphics.h"
#include "objects/EmptyMouseListener.h"
#include "objects/ObjActionListener.h"
#include "objects/ObjMouseListener.h"
#include "objects/VectorMath.h"
#include "scene/ZuvoScene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

namespace Zuvo {

namespace {

// The scene point an object turns about: its centre, or its pivot (measured on the unmirrored
// picture, as the drawing turns it), so that it is hit where it is drawn.
FPoint RotationCentre(const BaseGameObj& object)
{
    if (object.rotateAboutCentre)
        return {object.x, object.y};
    // The pivot is given in half-size units: pivotX 1 on an object 100 wide at x 200 turns it
    // about x 250.
    return {object.x + object.pivotX * object.halfWidth, object.y + object.pivotY * object.halfHeight};
}

constexpr float kTinyAngle = 0.00000001f;
// A rotation below this is ignored when a point is mapped into the object.
constexpr float kUnrotatedLimit = 0.00001f;
constexpr float kTweenEndTolerance = 0.00000001f;
constexpr float kImmediateDuration = 0.00000001f;
constexpr float kImmediateFade = 0.001f;
constexpr float kShortestLeg = 0.0001f;
// Mask bytes above this count as solid.
constexpr uint8_t kMaskThreshold = 10;
constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

float Truncated(float value)
{
    return std::trunc(value);
}

FPoint UnitVector(FPoint from, FPoint to)
{
    return NormalizeVector({to.x - from.x, to.y - from.y});
}

} // namespace

BaseGameObj::BaseGameObj(ZuvoScene* owner) : scene(owner) {}

// Children are only unlinked here, not destroyed; they stay in the scene with no parent.
BaseGameObj::~BaseGameObj()
{
    for (BaseGameObj* child : children)
        child->parent = nullptr;
    if (parent)
        std::erase(parent->children, this);
}

// ---- Placement and state ----

void BaseGameObj::AddToScene(int gui)
{
    scene->AddToRender(this, gui);
}

void BaseGameObj::Place(int newLayer, float newX, float newY, float newWidth, float newHeight)
{
    SetPos(newX, newY);
    SetSize(newWidth, newHeight);
    SetLayer(newLayer);
}

void BaseGameObj::SetPos(float newX, float newY)
{
    // A position set from outside cancels any path. StepPath raises pathDriven around its own
    // moves so its steps do not cancel the path they belong to.
    if (!pathDriven)
        StopPath();
    x = newX;
    y = newY;
    ReplaceChildren();
}

void BaseGameObj::SetSize(float newWidth, float newHeight)
{
    width = newWidth;
    height = newHeight;
    // The halves are the units of local space: a local ±1 is one half-size away from the centre.
    halfWidth = newWidth * 0.5f;
    halfHeight = newHeight * 0.5f;
    ReplaceChildren();
}

void BaseGameObj::SetLayer(int newLayer)
{
    // Before the object is in the scene's layers only the field changes. Once it is in them, the
    // scene must accept the move; otherwise the layer stays as it was and an error box shows.
    if (!inLayers) {
        layer = newLayer;
        return;
    }
    if (!scene->SetObjectLayer(this, newLayer)) {
        ShowError("Error BaseGameObj::SetLayer");
        return;
    }
    layer = newLayer;
    scene->OnObjectLayerChanged(this, newLayer);
}

void BaseGameObj::SetId(const std::string& narrowId)
{
    id = WidenString(narrowId);
}

std::string BaseGameObj::GetId() const
{
    return NarrowString(id);
}

void BaseGameObj::SetColor(int red, int green, int blue, int alpha)
{
    color = {red, green, blue, alpha};
    // Children with inheritColor take the new colour, and those with inheritAlphaOnly keep their
    // own red, green and blue. Because each child's own SetColor runs, the change travels down the
    // whole subtree.
    for (BaseGameObj* child : children) {
        if (!child->inheritColor)
            continue;
        if (child->inheritAlphaOnly)
            child->SetColor(child->color.red, child->color.green, child->color.blue, alpha);
        else
            child->SetColor(red, green, blue, alpha);
    }
}

void BaseGameObj::SetAlpha(uint8_t alpha)
{
    SetColor(color.red, color.green, color.blue, alpha);
}

void BaseGameObj::SetVisible(bool show)
{
    visible = show;
    // One flag, inheritMirrorVisibility, carries visibility, mirroring and glow alike.
    for (BaseGameObj* child : children)
        if (child->inheritMirrorVisibility)
            child->SetVisible(show);
}

void BaseGameObj::SetMirror(bool horizontal, bool vertical)
{
    mirrorX = horizontal;
    mirrorY = vertical;
    for (BaseGameObj* child : children)
        if (child->inheritMirrorVisibility)
            child->SetMirror(horizontal, vertical);
    ReplaceChildren();
}

void BaseGameObj::SetGlow(bool on)
{
    glow = on;
    for (BaseGameObj* child : children)
        if (child->inheritMirrorVisibility)
            child->SetGlow(on);
}

void BaseGameObj::SetRotation(float degrees)
{
    rotation = degrees;
    // The sine and cosine are cached for LocalToWorld and WorldToLocal, so rotation has to be
    // changed through this method for them to stay in step.
    rotationSin = std::sin(degrees * kDegreesToRadians);
    rotationCos = std::cos(degrees * kDegreesToRadians);
    for (BaseGameObj* child : children)
        if (child->inheritRotation)
            child->SetRotation(degrees);
    ReplaceChildren();
}

void BaseGameObj::SetClipRect(float centreX, float centreY, float clipWidth, float clipHeight)
{
    // Stored as a top-left corner in scene coordinates; DrawInScene converts it to screen space.
    clipRect = {centreX - clipWidth / 2.0f, centreY - clipHeight / 2.0f, clipWidth, clipHeight};
    clipEnabled = true;
}

void BaseGameObj::SendEvent(const std::string& event)
{
    OnEvent(event);
}

void BaseGameObj::SubscribeAppActivation()
{
    scene->AddActivationSubscriber(this);
}

// ---- Clock and timers ----

float BaseGameObj::GetTime() const
{
    // HUD-layer objects run on the HUD clock, GUI layers 1 to 3 and updateInPause objects on the
    // running clock, and the rest on the game clock. Timer due times and delayed removals are
    // taken from the clock chosen here.
    if (guiLayer == ZuvoScene::kHudLayer)
        return static_cast<float>(scene->GetHudClock());
    if ((guiLayer >= 1 && guiLayer <= 3) || updateInPause)
        return static_cast<float>(scene->GetRunningClock());
    return static_cast<float>(scene->GetGameClock());
}

void BaseGameObj::SetTimer(float seconds, int timerId)
{
    // The timer is still queued, but a warning box shows first.
    if (!inRender)
        KMiscTools::messageBox("Warning", "BaseGameObj::SetTimer called before add to render");
    timers.push_back({GetTime() + seconds, timerId, {}});
}

void BaseGameObj::SetTimer(float seconds, const std::string& name)
{
    if (!inRender)
        KMiscTools::messageBox("Warning", "BaseGameObj::SetTimer called before add to render");
    // Named timers carry id 0 and reach OnTimerEvent together with their name.
    timers.push_back({GetTime() + seconds, 0, name});
}

// Deferred: the id is queued and only removed at the start of the next Update, so the timer list
// does not change during the current pass. Returns whether a timer with that id was pending.
bool BaseGameObj::KillTimer(int timerId)
{
    const bool pending = HasTimer(timers, timerId);
    if (pending)
        pendingKillIds.push_back(timerId);
    return pending;
}

bool BaseGameObj::KillTimerNow(int timerId)
{
    auto found = FindTimer(timers, timerId);
    if (found == timers.end())
        return false;
    // killAllCount covers the timers at the front of the list that an earlier KillAllTimers call
    // marked. Removing one of them shrinks the count, so later-added timers survive. With three
    // marked timers, killing the second leaves a count of 2, and Update drops exactly the two
    // remaining old ones.
    if (found - timers.begin() < killAllCount)
        --killAllCount;
    timers.erase(found);
    return true;
}

bool BaseGameObj::KillAllTimers()
{
    if (timers.empty())
        return false;
    killAllCount = static_cast<int32_t>(timers.size());
    return true;
}

void BaseGameObj::FireDueTimer(float clock)
{
    // At most one due timer fires per Update.
    const std::optional<SceneTimer> fired = TakeDueTimer(timers, clock);
    if (!fired)
        return;
    OnTimer(fired->id);
    OnTimerEvent(fired->id, fired->name);
}

void BaseGameObj::Update(float clock)
{
    // Delayed removal is checked first, so an object that is removed runs no timers or fades on
    // that tick.
    if (killTimeSet && killTime <= clock) {
        Remove();
        return;
    }
    for (int killId : pendingKillIds)
        KillTimerNow(killId);
    pendingKillIds.clear();
    if (killAllCount > 0) {
        const auto dropped = std::min<size_t>(static_cast<size_t>(killAllCount), timers.size());
        timers.erase(timers.begin(), timers.begin() + static_cast<std::ptrdiff_t>(dropped));
        killAllCount = 0;
    }
    if (!timers.empty())
        FireDueTimer(clock);
    if (!scheduledFades.empty()) {
        std::vector<ScheduledFade> started;
        // Due fades are taken out first and started afterwards, so FadeTo runs outside the erase
        // pass. A fade started this way replaces any running fade.
        std::erase_if(scheduledFades, [&](const ScheduledFade& f) {
            if (clock < f.due)
                return false;
            started.push_back(f);
            return true;
        });
        for (const ScheduledFade& f : started)
            FadeTo(f.alpha, f.seconds, EaseLinear);
    }
    if (pulsing) {
        const float age = clock - pulseStart;
        // The frequency grows by chirp for each second of age. Alpha is pulseAlphaA when the wave
        // is at -1 and pulseAlphaB when it is at +1, and while pulsing it is rewritten on every
        // Update, over any fade.
        const float wave = std::sin(2.0f * std::numbers::pi_v<float> * age * (pulseFrequency + pulseChirp * age));
        const float alpha = pulseAlphaA + (pulseAlphaB - pulseAlphaA) * (1.0f + wave) / 2.0f;
        SetColor(color.red, color.green, color.blue, static_cast<int>(Truncated(alpha)));
    }
}

// ---- Removal ----

void BaseGameObj::Remove()
{
    // A second call does nothing.
    if (removed)
        return;
    removed = true;
    // Flagged children go first, then the link to the parent, and only then is the object handed
    // to the scene.
    RemoveChildrenWithParent();
    Detach();
    scene->DeleteObject(this);
}

void BaseGameObj::RemoveAfter(float seconds)
{
    killTimeSet = true;
    killTime = GetTime() + seconds;
}

void BaseGameObj::RemoveChildrenWithParent()
{
    // A copy is taken because Detach removes entries from children during the loop. Flagged
    // children clear their own flagged subtree before going; unflagged ones are only detached and
    // stay in the scene.
    const std::vector<BaseGameObj*> attached = children;
    for (BaseGameObj* child : attached) {
        if (!child->removeWithParent)
            continue;
        child->RemoveChildrenWithParent();
        scene->DeleteObject(child);
        child->removed = true;
    }
    for (BaseGameObj* child : attached)
        child->Detach();
}

// ---- Mouse ----

void BaseGameObj::SetMouseListener(ObjMouseListener* listener)
{
    if (!listener)
        return;
    mouseListener = listener;
    mouseEnabled = true;
    // Only GUI layer 0 objects are queued into the scene's mouse list; on other layers the flag
    // alone decides. When queuing fails, the listener and flag are still set.
    if (guiLayer == 0 && !scene->QueueMouseOn(this))
        ShowError("BaseGameObj::SetMouseListener- Failed add obj to MouseEventSceneList");
}

void BaseGameObj::EnableMouse(bool enable)
{
    if (!mouseListener)
        return;
    // An object waiting to leave a GUI layer for the drawing layers still sits in the mouse list.
    const bool leavingForScene = addPending && removePending && lastGuiLayer == 0 && !enable;
    // Outside layer 0 only the flag changes, except for an object about to move from a GUI layer
    // back to layer 0, which is still in the mouse list.
    if (guiLayer != 0 && !leavingForScene) {
        mouseEnabled = enable;
        return;
    }
    if (enable) {
        scene->QueueMouseOn(this);
        mouseEnabled = true;
        return;
    }
    // A hovered object receives OnMouseLeave before it leaves the mouse list, so it is not stuck
    // in its hover state.
    if (hovered) {
        hovered = false;
        mouseListener->OnMouseLeave(this);
    }
    scene->QueueMouseOff(this);
    mouseEnabled = false;
}

bool BaseGameObj::IsMouseEnabled() const
{
    return mouseEnabled && mouseListener;
}

void BaseGameObj::SetHoverPriority(bool priority)
{
    hoverPriority = priority;
    // Hover priority needs a listener. An object without one gets the shared empty listener, which
    // also enables it for the mouse.
    if (!mouseListener)
        SetMouseListener(EmptyMouseListener::Instance());
}

// ---- Screen geometry ----

FPoint BaseGameObj::ToScreen(float sx, float sy) const
{
    return scene->SceneToScreen(sx, sy, IsGui());
}

void BaseGameObj::UpdateBounds()
{
    const SceneCamera& camera = scene->GetCamera(IsGui());
    const FPoint centre = ToScreen(x, y);
    screenX = centre.x;
    screenY = centre.y;
    screenWidth = width * camera.scaleX;
    screenHeight = height * camera.scaleY;
    screenHalfWidth = screenWidth * 0.5f;
    screenHalfHeight = screenHeight * 0.5f;
    // Unrotated, the bounds come straight from centre and half size. Rotated, they form the
    // axis-aligned box around the default polygon's corners, each mapped through the rotation to
    // the screen.
    if (std::fabs(rotation) < kTinyAngle) {
        screenBounds = {screenX - screenHalfWidth, screenY - screenHalfHeight, screenWidth, screenHeight};
        return;
    }
    float left = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float bottom = std::numeric_limits<float>::lowest();
    for (const FPoint& corner : defaultPolygon) {
        const FPoint world = LocalToWorld(corner.x, corner.y);
        const FPoint screen = ToScreen(world.x, world.y);
        left = std::min(left, screen.x);
        top = std::min(top, screen.y);
        right = std::max(right, screen.x);
        bottom = std::max(bottom, screen.y);
    }
    screenBounds = {left, top, right - left, bottom - top};
}

// ---- Tweens ----

float BaseGameObj::TweenProgress(float elapsed, float duration)
{
    // A zero duration counts as finished once any time has passed and as just started before that.
    // A 0 s tween therefore applies t = 0 once and ends on the next step.
    if (duration == 0.0f)
        return elapsed > 0.0f ? std::numeric_limits<float>::infinity() : 0.0f;
    return elapsed / duration;
}

bool BaseGameObj::TweenEnded(float t)
{
    // The tolerance lets a float sum that falls just short of 1 count as the end.
    return t > 1.0f || std::fabs(t - 1.0f) < kTweenEndTolerance;
}

void BaseGameObj::FadeTo(int alpha, float seconds, int easing)
{
    // Fades shorter than 1 ms apply at once; no fade-finished hook or listener is called.
    if (seconds < kImmediateFade) {
        fading = false;
        SetColor(color.red, color.green, color.blue, alpha);
        return;
    }
    // A fade starts from the object's current alpha.
    fadeFrom = static_cast<uint8_t>(color.alpha);
    fadeTo = static_cast<uint8_t>(alpha);
    fadeElapsed = 0.0f;
    fadeDuration = seconds;
    fadeEasing = easing;
    fading = true;
}

void BaseGameObj::FadeToDelayed(float delay, int alpha, float seconds)
{
    scheduledFades.push_back({GetTime() + delay, static_cast<uint8_t>(alpha), seconds});
}

void BaseGameObj::ColorTo(int red, int green, int blue, int alpha, float seconds)
{
    // StepColor tweens red, green and blue and keeps whatever alpha the object has at each step.
    colorFrom = color;
    colorTo = {red, green, blue, alpha};
    colorElapsed = 0.0f;
    colorDuration = seconds;
    colorTweening = true;
}

void BaseGameObj::MoveTo(int easing, float seconds, float targetX, float targetY)
{
    // Cancels any path so that only this tween drives the position.
    StopPath();
    moveFrom = {x, y};
    moveTo = {targetX, targetY};
    moveElapsed = 0.0f;
    moveDuration = seconds;
    moveEasingX = easing;
    moveEasingY = easing;
    moving = true;
}

void BaseGameObj::ResizeTo(float seconds, int easing, float targetWidth, float targetHeight)
{
    // Near-zero durations set the size at once but still run the finished hooks.
    if (std::fabs(seconds) < kImmediateDuration) {
        SetSize(targetWidth, targetHeight);
        EndTween(resizing, &BaseGameObj::OnResizeFinished, &ObjActionListener::OnResizeFinished);
        return;
    }
    resizeFrom = {width, height};
    resizeTo = {targetWidth, targetHeight};
    resizeElapsed = 0.0f;
    resizeDuration = seconds;
    resizeEasing = easing;
    resizing = true;
}

void BaseGameObj::RotateTo(float degrees, float seconds, int easing)
{
    if (std::fabs(seconds) < kImmediateDuration) {
        SetRotation(degrees);
        EndTween(rotating, &BaseGameObj::OnRotateFinished, &ObjActionListener::OnRotateFinished);
        return;
    }
    rotateFrom = rotation;
    rotateTo = degrees;
    rotateElapsed = 0.0f;
    rotateDuration = seconds;
    rotateEasing = easing;
    rotating = true;
}

void BaseGameObj::StartPulse(uint8_t alphaA, uint8_t alphaB, float frequency, float chirp)
{
    pulseAlphaA = alphaA;
    pulseAlphaB = alphaB;
    pulseFrequency = frequency;
    pulseChirp = chirp;
    pulseStart = GetTime();
    pulsing = true;
}

void BaseGameObj::UpdateEffects(float frame)
{
    // Colour and alpha tweens run before the movement ones, and the path before the move tween,
    // within the same frame.
    if (colorTweening)
        StepColor(frame);
    if (fading)
        StepFade(frame);
    if (pathMoving)
        StepPath(frame);
    if (resizing)
        StepResize(frame);
    if (moving)
        StepMove(frame);
    if (rotating)
        StepRotate(frame);
    // A constant spin per frame unit applies only while no rotate tween is running.
    if (!rotating && std::fabs(spin) >= kTinyAngle)
        SetRotation(rotation + frame * spin);
}

void BaseGameObj::EndTween(bool& running, void (BaseGameObj::*hook)(),
                           void (ObjActionListener::*listenerHook)(BaseGameObj*))
{
    // The flag is cleared before the hooks, so a hook can start a new tween of the same kind
    // without having it switched off again.
    running = false;
    (this->*hook)();
    if (actionListener)
        (actionListener->*listenerHook)(this);
}

template <class Apply>
bool BaseGameObj::StepTween(float& elapsed, float duration, float frame, Apply apply)
{
    // Progress is checked before the step. The value applied is the one for the time already
    // elapsed, and the end is seen on the step after elapsed reaches the duration, when the caller
    // snaps to the exact target.
    const float t = TweenProgress(elapsed, duration);
    if (TweenEnded(t))
        return true;
    apply(t);
    elapsed += secondsPerFrameUnit * frame;
    return false;
}

void BaseGameObj::StepColor(float frame)
{
    auto channel = [](int from, int to, float t) {
        // Each channel is truncated toward zero, not rounded.
        return static_cast<int>(Truncated(Ease(EaseLinear, static_cast<float>(from), static_cast<float>(to), t)));
    };
    const bool ended = StepTween(colorElapsed, colorDuration, frame, [&](float t) {
        SetColor(channel(colorFrom.red, colorTo.red, t), channel(colorFrom.green, colorTo.green, t),
                 channel(colorFrom.blue, colorTo.blue, t), color.alpha);
    });
    if (!ended)
        return;
    SetColor(colorTo.red, colorTo.green, colorTo.blue, color.alpha);
    EndTween(colorTweening, &BaseGameObj::OnColorFinished, &ObjActionListener::OnColorFinished);
}

void BaseGameObj::StepFade(float frame)
{
    const bool ended = StepTween(fadeElapsed, fadeDuration, frame, [&](float t) {
        const float alpha = Ease(fadeEasing, fadeFrom, fadeTo, t);
        SetColor(color.red, color.green, color.blue, static_cast<int>(Truncated(alpha)));
    });
    if (!ended)
        return;
    SetColor(color.red, color.green, color.blue, fadeTo);
    EndTween(fading, &BaseGameObj::OnFadeFinished, &ObjActionListener::OnFadeFinished);
}

void BaseGameObj::StepResize(float frame)
{
    const bool ended = StepTween(resizeElapsed, resizeDuration, frame, [&](float t) {
        SetSize(Ease(resizeEasing, resizeFrom.x, resizeTo.x, t), Ease(resizeEasing, resizeFrom.y, resizeTo.y, t));
    });
    if (!ended)
        return;
    SetSize(resizeTo.x, resizeTo.y);
    EndTween(resizing, &BaseGameObj::OnResizeFinished, &ObjActionListener::OnResizeFinished);
}

void BaseGameObj::StepMove(float frame)
{
    const bool ended = StepTween(moveElapsed, moveDuration, frame, [&](float t) {
        SetPos(Ease(moveEasingX, moveFrom.x, moveTo.x, t), Ease(moveEasingY, moveFrom.y, moveTo.y, t));
    });
    if (!ended)
        return;
    SetPos(moveTo.x, moveTo.y);
    EndTween(moving, &BaseGameObj::OnMoveFinished, &ObjActionListener::OnMoveFinished);
}

void BaseGameObj::StepRotate(float frame)
{
    const bool ended = StepTween(rotateElapsed, rotateDuration, frame,
                                 [&](float t) { SetRotation(Ease(rotateEasing, rotateFrom, rotateTo, t)); });
    if (!ended)
        return;
    SetRotation(rotateTo);
    EndTween(rotating, &BaseGameObj::OnRotateFinished, &ObjActionListener::OnRotateFinished);
}

// ---- Path movement ----

void BaseGameObj::StopPath()
{
    // Queued points go with the path, so that a later path does not resume stale legs.
    pathMoving = false;
    pathPoints.clear();
    pathSpeeds.clear();
}

float BaseGameObj::LegSeconds(FPoint from, FPoint to, float speed) const
{
    // speed is distance per frame unit: a leg 100 long at speed 4 takes 25 frame units, times
    // secondsPerFrameUnit. Legs shorter than one frame unit report 0.
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    if (length < kShortestLeg)
        return 0.0f;
    const float frames = length / speed;
    return frames < 1.0f ? 0.0f : frames * secondsPerFrameUnit;
}

void BaseGameObj::AimPathAt(FPoint target, float speed)
{
    pathTarget = target;
    pathSpeed = speed;
    const FPoint unit = UnitVector({x, y}, target);
    // velocity is the unit direction scaled by speed, per frame unit.
    velocity = {unit.x * speed, unit.y * speed};
    SetMoveDirection(unit.x, unit.y);
}

float BaseGameObj::MoveWithSpeed(float speed, bool clearPath, float targetX, float targetY)
{
    // Stops any MoveTo tween so that the path alone drives the position.
    moving = false;
    if (clearPath)
        StopPath();
    const FPoint target{targetX, targetY};
    // While a path is running, the new point is queued behind the last one, and its time is
    // measured from that point rather than from the current position.
    if (pathMoving) {
        const FPoint last = pathPoints.back();
        pathPoints.push_back(target);
        pathSpeeds.push_back(speed);
        return LegSeconds(last, target, speed);
    }
    pathPoints.push_back(target);
    pathSpeeds.push_back(speed);
    AimPathAt(target, speed);
    pathMoving = true;
    return LegSeconds({x, y}, target, speed);
}

void BaseGameObj::StepPath(float frame)
{
    // A frame without time (drawn while the game stands still) moves nothing; its step has no
    // direction, which would otherwise count as the target reached and jump there.
    if (frame <= 0.0f)
        return;
    pathDriven = true;
    const FPoint step{velocity.x * frame, velocity.y * frame};
    // Arrival is only seen after passing: while the target lies ahead, the full step is taken even
    // when it overshoots. Once the target lies behind the step (dot product ≤ 0), or there is no
    // velocity, the point counts as reached. Intermediate points are not snapped to; only the
    // final one is.
    const bool still = std::fabs(velocity.x) < kTinyAngle && std::fabs(velocity.y) < kTinyAngle;
    const FPoint stepUnit = NormalizeVector(step);
    const FPoint toTarget = UnitVector({x, y}, pathTarget);
    const bool reached = still || stepUnit.x * toTarget.x + stepUnit.y * toTarget.y <= 0.0f;
    if (!reached) {
        SetPos(x + step.x, y + step.y);
    } else {
        if (!pathPoints.empty()) {
            pathPoints.erase(pathPoints.begin());
            pathSpeeds.erase(pathSpeeds.begin());
        }
        if (!pathPoints.empty()) {
            AimPathAt(pathPoints.front(), pathSpeeds.front());
            OnPathPointReached();
        } else {
            pathMoving = false;
            SetPos(pathTarget.x, pathTarget.y);
            OnPathPointReached();
            // The path flag is already false. The call only runs the move-finished hooks, after
            // OnPathPointReached.
            EndTween(pathMoving, &BaseGameObj::OnMoveFinished, &ObjActionListener::OnMoveFinished);
        }
    }
    pathDriven = false;
}

void BaseGameObj::SetMoveDirection(float dx, float dy)
{
    // heading is the angle of the unit direction in degrees, reflected to 360 minus that when dy <
    // 0. (1, 0) gives 0 and direction 6, (0, 1) gives 90 and 2, (-1, 0) gives 180 and 4, and (0,
    // -1) gives 270 and 8.
    heading = std::acos(std::clamp(dx, -1.0f, 1.0f)) / kDegreesToRadians;
    if (dy < 0.0f)
        heading = 360.0f - heading;
    const float h = heading;
    if (h >= 345.0f || h <= 15.0f)
        moveDirection = 6;
    else if (h <= 75.0f)
        moveDirection = 3;
    else if (h <= 105.0f)
        moveDirection = 2;
    else if (h <= 165.0f)
        moveDirection = 1;
    else if (h <= 195.0f)
        moveDirection = 4;
    else if (h <= 255.0f)
        moveDirection = 7;
    else if (h <= 285.0f)
        moveDirection = 8;
    else
        moveDirection = 9;
}

// ---- Attachment ----

bool BaseGameObj::AttachTo(BaseGameObj* newParent, bool inheritRot, bool inheritMirrorVis, bool inheritCol,
                           bool removeWithItsParent, float rx, float ry)
{
    // Refuses a null parent, an object that already has a parent, and a parent inside this
    // object's own subtree, including the object itself, which keeps the tree free of cycles.
    if (!newParent || parent || IsDescendant(newParent))
        return false;
    inheritRotation = inheritRot;
    inheritMirrorVisibility = inheritMirrorVis;
    inheritColor = inheritCol;
    removeWithParent = removeWithItsParent;
    relX = rx;
    relY = ry;
    parent = newParent;
    newParent->children.push_back(this);
    PlaceChild(newParent, this);
    if (inheritRotation)
        SetRotation(newParent->rotation);
    if (inheritMirrorVisibility) {
        SetMirror(newParent->mirrorX, newParent->mirrorY);
        SetVisible(newParent->visible);
    }
    if (inheritColor) {
        if (inheritAlphaOnly)
            SetAlpha(static_cast<uint8_t>(newParent->color.alpha));
        else
            SetColor(newParent->color.red, newParent->color.green, newParent->color.blue, newParent->color.alpha);
    }
    return true;
}

bool BaseGameObj::AttachToSnapped(BaseGameObj* newParent, float rx, float ry, bool inheritRot,
                                  bool inheritMirrorVis, bool inheritCol)
{
    if (!AttachTo(newParent, inheritRot, inheritMirrorVis, inheritCol, true, rx, ry))
        return false;
    // The relative point is moved onto the parent's pixel grid before the child is placed again.
    const FPoint snapped = newParent->SnapToPixel(rx, ry);
    relX = snapped.x;
    relY = snapped.y;
    PlaceChild(newParent, this);
    return true;
}

void BaseGameObj::Detach()
{
    if (!parent)
        return;
    std::erase(parent->children, this);
    parent = nullptr;
}

bool BaseGameObj::IsDescendant(const BaseGameObj* candidate) const
{
    for (const BaseGameObj* node = candidate; node; node = node->parent)
        if (node == this)
            return true;
    return false;
}

void BaseGameObj::PlaceChild(BaseGameObj* parentObject, BaseGameObj* child)
{
    const FPoint p = parentObject->LocalToWorld(child->relX, child->relY);
    // A followXOnly child keeps its own y.
    child->SetPos(p.x, child->followXOnly ? child->y : p.y);
}

void BaseGameObj::ReplaceChildren()
{
    for (BaseGameObj* child : children)
        PlaceChild(this, child);
}

FPoint BaseGameObj::SnapToPixel(float u, float v) const
{
    // A zero size has no pixels to snap to.
    auto snap = [](float c, float size) {
        // Width 100 and u 0.333 give trunc(66.65) = 66, and 66 / 100 × 2 - 1 = 0.32.
        return size == 0.0f ? c : Truncated((c + 1.0f) * size * 0.5f) / size * 2.0f - 1.0f;
    };
    return {snap(u, width), snap(v, height)};
}

// ---- Coordinates and hit testing ----

FPoint BaseGameObj::LocalToWorld(float u, float v) const
{
    const float mu = mirrorX ? -u : u;
    const float mv = mirrorY ? -v : v;
    FPoint p{x + halfWidth * mu, y + halfHeight * mv};
    // Mirroring is applied before rotation, about the centre chosen by RotationCentre.
    if (std::fabs(rotation) >= kTinyAngle) {
        const FPoint centre = RotationCentre(*this);
        const float dx = p.x - centre.x;
        const float dy = p.y - centre.y;
        p = {centre.x + rotationCos * dx - rotationSin * dy, centre.y + rotationSin * dx + rotationCos * dy};
    }
    return p;
}

FPoint BaseGameObj::WorldToLocal(float px, float py) const
{
    if (std::fabs(rotation) > kUnrotatedLimit) {
        const FPoint centre = RotationCentre(*this);
        const float dx = px - centre.x;
        const float dy = py - centre.y;
        // The inverse of the rotation in LocalToWorld: the same sine and cosine with the sign of
        // the sine flipped.
        px = centre.x + rotationCos * dx + rotationSin * dy;
        py = centre.y + rotationCos * dy - rotationSin * dx;
    }
    float u = (px - x) / halfWidth;
    float v = (py - y) / halfHeight;
    if (mirrorX)
        u = -u;
    if (mirrorY)
        v = -v;
    return {u, v};
}

bool BaseGameObj::ContainsPoint(float px, float py) const
{
    const FPoint local = WorldToLocal(px, py);
    if (collisionMask) {
        // Written so that a point that maps to no number (a zero-sized object) is outside.
        if (!(local.x >= -1.0f && local.x <= 1.0f && local.y >= -1.0f && local.y <= 1.0f))
            return false;
        const CollisionMask& mask = *collisionMask;
        // The mask is stored column by column, at index column × height + row. Local (0, 0) on a
        // 64 by 32 mask reads column 32, row 16.
        const int column = std::clamp(static_cast<int>(Truncated((local.x + 1.0f) * 0.5f * mask.width)), 0,
                                      std::max(mask.width - 1, 0));
        const int row = std::clamp(static_cast<int>(Truncated((local.y + 1.0f) * 0.5f * mask.height)), 0,
                                   std::max(mask.height - 1, 0));
        return mask.bytes[static_cast<size_t>(column) * static_cast<size_t>(mask.height) + static_cast<size_t>(row)] >
               kMaskThreshold;
    }
    // The polygon is in local units. A custom polygon needs at least three points; otherwise the
    // default one is used.
    return PointInPolygon(customPolygon.size() >= 3 ? customPolygon : defaultPolygon, local.x, local.y);
}

bool BaseGameObj::HitTest(int sx, int sy, float px, float py, bool useMidpoint) const
{
    // While hovered, the test point is moved halfway toward the object's centre. A box centred on
    // the object then stays hit out to twice its half size.
    if (useMidpoint && hovered) {
        px = (x + px) / 2.0f;
        py = (y + py) / 2.0f;
        const FPoint screen = ToScreen(px, py);
        sx = static_cast<int>(screen.x);
        sy = static_cast<int>(screen.y);
    }
    // The screen bounds reject most points before the finer local test runs.
    if (!screenBounds.Contains(static_cast<float>(sx), static_cast<float>(sy)))
        return false;
    return ContainsPoint(px, py);
}

bool BaseGameObj::PointInPolygon(const std::vector<FPoint>& points, float px, float py)
{
    bool inside = false;
    const size_t count = points.size();
    // Even-odd ray casting: each edge that crosses the horizontal line through py to the left of
    // px flips inside. The half-open test on y counts a vertex on that line once, and it keeps b.y
    // - a.y from being zero in the division.
    for (size_t i = 0, j = count - 1; i < count; j = i++) {
        const FPoint& a = points[i];
        const FPoint& b = points[j];
        const bool spans = (a.y <= py && py < b.y) || (b.y <= py && py < a.y);
        if (spans && a.x + (b.x - a.x) * (py - a.y) / (b.y - a.y) < px)
            inside = !inside;
    }
    return inside;
}

void BaseGameObj::ParsePolygon(std::vector<FPoint>& points, const std::string& text)
{
    points.clear();
    if (text.empty())
        return;
    std::vector<float> numbers;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // strtod turns a piece that is no number into 0. "0,0,1,0,1,1" gives three points; an odd
        // count drops the last number and shows an error.
        const std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        numbers.push_back(static_cast<float>(std::strtod(piece.c_str(), nullptr)));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (numbers.size() % 2 != 0) {
        numbers.pop_back();
        ShowError("Dizainer Poc!!! Prover Colisii");
    }
    for (size_t i = 0; i + 1 < numbers.size(); i += 2)
        points.push_back({numbers[i], numbers[i + 1]});
}

// ---- Drawing ----

bool BaseGameObj::ShownInScene() const
{
    // hideObjects hides only objects on GUI layer 0.
    return !removed && !(scene->hideObjects && guiLayer == 0);
}

bool BaseGameObj::InView(const FRect& view) const
{
    // With cullOffscreen off the object is always considered in view.
    return !cullOffscreen || RectsIntersect(screenBounds, view);
}

void BaseGameObj::PrepareInScene(const FRect& view)
{
    if (!ShownInScene())
        return;
    UpdateBounds();
    if (InView(view))
        PrepareDraw();
}

void BaseGameObj::DrawInScene(Graphics* g, const FRect& view)
{
    if (!ShownInScene())
        return;
    UpdateBounds();
    // The context's clip flag decides whether a clip is a scissor box or squeezes the drawing into
    // it; what follows this object must find it as it was.
    const bool contextClipFlagBefore = g->GetViewportFlag();
    if (clipEnabled) {
        const SceneCamera& camera = scene->GetCamera(IsGui());
        const FPoint corner = ToScreen(clipRect.x, clipRect.y);
        g->SetClip(static_cast<int>(corner.x), static_cast<int>(corner.y),
                   static_cast<int>(clipRect.width * camera.scaleX), static_cast<int>(clipRect.height * camera.scaleY));
        // An object that does not use the context's clip flag turns it off for its own drawing.
        // The saved value is restored afterwards, whichever way the flag was set.
        if (!contextClipFlag)
            g->SetViewportFlag(false);
    }
    if (InView(view)) {
        Draw(g);
        DrawDebug(g);
    }
    if (clipEnabled)
        g->ResetClip();
    g->SetViewportFlag(contextClipFlagBefore);
}

// ---- Errors ----

void BaseGameObj::ShowError(const std::string& text)
{
    KMiscTools::messageBox("Err", text.c_str());
}

void BaseGameObj::ShowErrorW(const std::u16string& text)
{
    KMiscTools::messageBoxW(u"Error!!!", text.c_str());
}

} // namespace Zuvo
