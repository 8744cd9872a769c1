// The rings in the player's hands: a ring pressed, turned by dragging the pointer round its centre
// together with the ring linked to it, let go and judged; the rings' angles kept in the profile.

#include "minigames/CH3_ArdenneForestChest_MG.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "minigames/CH3_ArdenneForestChest_MGKeys.h"
#include "objects/VectorMath.h"

#include <cmath>

namespace Zuvo {

namespace {

using ArdenneForestChestGame = CH3_ArdenneForestChest_MG;

constexpr float kFullTurn = 360.0f;
// Far more turns than play adds up, still fine enough that a drag of a degree tells.
constexpr float kLargestStoredAngle = 10000.0f * kFullTurn;
constexpr float kArdenneForestChestRingsCursorHotX = 28.0f;
constexpr float kArdenneForestChestRingsCursorHotY = 29.0f;
constexpr float kArdenneForestChestRingsCursorSize = 64.0f;
constexpr float kSettlePause = 0.3f;
constexpr float kSettleSeconds = 0.3f;
constexpr int kSCurve = 1;
constexpr int kArdenneForestChestRingsLinear = 0;
constexpr float kLoopFadeIn = 0.0f;
constexpr float kLoopFadeOut = 5.0f;

enum RingTimer { kSettlePauseTimer = 0, kSettleTimer = 1 };

// The angle brought into [0, 360).
float WithinOneTurn(float degrees)
{
    return degrees - kFullTurn * std::floor(degrees / kFullTurn);
}

bool IsZero(FPoint v)
{
    return v.x == 0.0f && v.y == 0.0f;
}

} // namespace

// ---- A ring ----

ArdenneForestChestGame::GameObj::GameObj(CH3_ArdenneForestChest_MG* game, int ringIndex, float initial, float target)
    : AnimSprite(game), index(ringIndex), targetAngle(target), initialAngle(initial), game_(game)
{
    game->AddToRender(this, 0);
    SetMouseListener(this);
    SetHoverPriority(true);
    SetAngle(initialAngle);
}

bool ArdenneForestChestGame::GameObj::SetAngle(float degrees)
{
    SetRotation(degrees);
    angle = degrees;
    return true;
}

void ArdenneForestChestGame::GameObj::TurnToTarget()
{
    angle = targetAngle;
    OnTimer(kSettlePauseTimer);
}

void ArdenneForestChestGame::GameObj::OnTimer(int timerId)
{
    if (timerId == kSettlePauseTimer)
        SetTimer(kSettlePause, kSettleTimer);
    else if (timerId == kSettleTimer)
        RotateTo(targetAngle, kSettleSeconds, kSCurve);
}

void ArdenneForestChestGame::GameObj::TurnToInitial(float seconds)
{
    angle = initialAngle;
    RotateTo(initialAngle, seconds, kArdenneForestChestRingsLinear);
}

bool ArdenneForestChestGame::GameObj::IsAligned() const
{
    // How far the ring stands from its mark, either way round.
    const float off = WithinOneTurn(angle - targetAngle);
    return off < kAlignTolerance || off > kFullTurn - kAlignTolerance;
}

void ArdenneForestChestGame::GameObj::SaveAngle() const
{
    using namespace chestlock;
    SetSceneFloat(StrFormatW(kAngleKey, index), angle);
}

void ArdenneForestChestGame::GameObj::RestoreAngle()
{
    using namespace chestlock;
    // A ring with no stored angle stands on its mark; so does one whose angle no drag could turn (not
    // a number, or too large for a turn of the pointer to change it: a damaged save).
    const float stored = GetSceneFloat(StrFormatW(kAngleKey, index), 0.0f);
    SetAngle(std::isfinite(stored) && std::fabs(stored) < kLargestStoredAngle ? stored : 0.0f);
}

void ArdenneForestChestGame::GameObj::OnMouseDown(BaseGameObj*, float x, float y, int button, int clickCount)
{
    if (button != 0 || clickCount != 1)
        return;
    game_->dragObj_->StartDrag(this, true, x, y);
}

void ArdenneForestChestGame::GameObj::OnMouseEnter(BaseGameObj*)
{
    game_->ChangeCursor(u"ANIM_CURSOR_WORK", kArdenneForestChestRingsCursorHotX, kArdenneForestChestRingsCursorHotY, kArdenneForestChestRingsCursorSize, kArdenneForestChestRingsCursorSize);
    SetGlow(true);
}

void ArdenneForestChestGame::GameObj::OnMouseLeave(BaseGameObj*)
{
    game_->ChangeCursor(u"ANIM_CURSOR_ARROW", kArdenneForestChestRingsCursorHotX, kArdenneForestChestRingsCursorHotY, kArdenneForestChestRingsCursorSize, kArdenneForestChestRingsCursorSize);
    SetGlow(false);
}

// ---- The drag ----

ArdenneForestChestGame::FakeDragObj::FakeDragObj(CH3_ArdenneForestChest_MG* game) : BaseGameObj(game), game_(game)
{
    SetPos(640.0f, 384.0f);
    SetSize(1280.0f, 768.0f);
    SetLayer(1);
    game->AddToRender(this, 1);
    SetMouseListener(this);
    SetHoverPriority(true);
    EnableMouse(false);
}

void ArdenneForestChestGame::FakeDragObj::StartDrag(GameObj* pressed, bool on, float x, float y)
{
    ring = pressed;
    if (ring) {
        game_->LockInput();
        ring->dragStartAngle = ring->rotation;
        startX = x;
        startY = y;
        for (GameObj* linked : ring->linked)
            linked->dragStartAngle = linked->rotation;
    }
    active = on;
    EnableMouse(on);
}

void ArdenneForestChestGame::FakeDragObj::OnMouseDrag(BaseGameObj*, float x, float y)
{
    using namespace chestlock;
    if (!active || !ring)
        return;
    LoopSfx(kTurnSound, kLoopFadeIn);
    const FPoint start{startX - ring->x, startY - ring->y};
    const FPoint pointer{x - ring->x, y - ring->y};
    // The centre itself gives no direction. A drag pressed there is measured from the first point
    // off it, rather than snapping the ring a quarter turn whichever way the pointer goes.
    if (IsZero(pointer))
        return;
    if (IsZero(start)) {
        startX = x;
        startY = y;
        return;
    }
    // Always forward: a small turn backwards is nearly a whole turn on.
    const float delta = WithinOneTurn(AngleBetweenVectors(start, pointer));
    if (!(delta >= 0.0f && delta <= kFullTurn))
        return;
    ring->TurnFromDragStart(delta);
    for (GameObj* linked : ring->linked)
        linked->TurnFromDragStart(delta);
}

void ArdenneForestChestGame::FakeDragObj::OnMouseUp(BaseGameObj*, float, float, int button, int)
{
    using namespace chestlock;
    if (button != 0 || !ring)
        return;
    FadeOutSfx(kTurnSound, kLoopFadeOut);
    // Ends the drag; the input stays held until the release is judged.
    StartDrag(nullptr, false, 0.0f, 0.0f);
    game_->OnTimer(kReleaseTimer);
}

} // namespace Zuvo
