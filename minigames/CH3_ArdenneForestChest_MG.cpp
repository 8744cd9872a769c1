/*
 * Runs a chest lock of eight turnable rings. Each ring starts at its own angle, and the chest
 * opens when every ring stands aligned on the target angle. The rings are built in the constructor
 * and get their pictures as the scene's elements are created. Some rings turn a second ring along
 * with them, and the two fixed rings are made unclickable. When kReleaseTimer fires the rings are
 * judged and saved. A win or a skip turns all rings to the target, then timers slide the lock,
 * lift the lid with the lock on it and leave the scene.
 */
#include "minigames/CH3_ArdenneForestChest_MG.h"

#include "audio/SoundEffectList.h"
#include "hud/windows/MgToolButton.h"
#include "minigames/CH3_ArdenneForestChest_MGKeys.h"
#include "minigames/common/BackCatcherPress.h"
#include "minigames/common/MiniGameBlocks.h"
#include "objects/TextML.h"
#include "scene/AmbientSound.h"

#include <algorithm>
#include <array>

namespace Zuvo {

namespace {

using ArdenneForestChestGame = CH3_ArdenneForestChest_MG;

struct RingSetup {
    float initialAngle;
    // The ring turned along with this one, -1 for none.
    int linked;
};
// Indexed by ring number. For example, ring 1 links ring 6, so LinkRings adds rings_[6] to ring
// 1's linked rings.
constexpr std::array<RingSetup, ArdenneForestChestGame::kRingCount> kRings = {{
    {34.0f, -1},
    {134.0f, 6},
    {24.0f, 4},
    {0.0f, -1},
    {94.0f, 1},
    {111.0f, -1},
    {223.0f, 0},
    {0.0f, -1},
}};
// The rings fixed in the lock: they never turn and always stand on their mark.
constexpr std::array<int, 2> kFixedRings = {7, 3};
// Every ring gets this as its target, and IsSolved asks each ring whether it stands there.
constexpr float kTargetAngle = 0.0f;

constexpr float kArdenneForestChestLeaveAtOnceDelay = 0.2f;
constexpr float kWinLockDelay = 0.4f;
constexpr float kSkipLockDelay = 0.5f;
constexpr float kLockMoveSeconds = 0.4f;
constexpr float kArdenneForestChestLidDelay = 0.41f;
constexpr float kLidMoveSeconds = 0.4f;
constexpr float kArdenneForestChestLeaveDelay = 0.8f;
// Where the lock picture and the lid picture move to as the chest opens.
constexpr FPoint kLockOpenPos{637.0f, 125.0f};
constexpr FPoint kLidOpenPos{640.0f, 63.0f};
constexpr float kResetTurnSeconds = 0.55f;
constexpr float kArdenneForestChestResetHoldSeconds = 0.6f;
constexpr int kArdenneForestChestLinear = 0;

// The ring an id numbers: the digit three from the end, counted from 1; -1 when it names none.
int RingIndexOf(const std::string& id)
{
    const int index = ParseIndexSuffix(id, 3, 1);
    // A number at or past kRingCount names no ring.
    return index < ArdenneForestChestGame::kRingCount ? index : -1;
}

} // namespace

CH3_ArdenneForestChest_MG::CH3_ArdenneForestChest_MG(ZuvoAppBase* app, std::string parent)
    : MiniGameSceneBase(app, std::move(parent), false), dragObj_(new FakeDragObj(this))
{
    Adopt(dragObj_);
    for (int index = 0; index < kRingCount; ++index) {
        rings_.push_back(new GameObj(this, index, kRings[index].initialAngle, kTargetAngle));
        Adopt(rings_.back());
    }
    for (const int fixed : kFixedRings)
        rings_[fixed]->EnableMouse(false);
    LinkRings();
}

void CH3_ArdenneForestChest_MG::LinkRings()
{
    // Each ring with a link gets the linked ring added once; rings marked -1 get none.
    for (GameObj* ring : rings_)
        if (const int linked = kRings[ring->index].linked; linked >= 0)
            ring->AddLinked(rings_[linked]);
}

BaseGameObj* CH3_ArdenneForestChest_MG::CreateObject(const std::string& id, const ObjectDescription& description)
{
    using namespace chestlock;
    const auto contains = [&id](const char* fragment) { return id.find(fragment) != std::string::npos; };
    if (contains(kLeftRingFragment) || contains(kRightRingFragment)) {
        // A ring number the lock lacks leaves the element an ordinary picture.
        if (const int index = RingIndexOf(id); index >= 0)
            return ApplySpriteDesc(rings_[index], description);
        return nullptr;
    }
    if (contains(kResetButtonFragment)) {
        // The scene listens to the button, and its clicks arrive in OnToolButtonClick.
        resetButton_ = new MgToolButton(id, this, this, description, 0);
        return resetButton_;
    }
    return MiniGameSceneBase::CreateObject(id, description);
}

void CH3_ArdenneForestChest_MG::OnSceneLoaded()
{
    using namespace chestlock;
    MiniGameSceneBase::OnSceneLoaded();
    PlayAmbient(this, kAmbient, true);
    GetRulesText()->SetTextByKey(kPanelTitle);

    switch (GetGameState()) {
    case kNotStarted:
        // No item opens this lock: the first visit starts it.
        SetGameState(kPlaying);
        SaveAngles();
        break;
    case kPlaying:
        RestoreAngles();
        break;
    case kSolved:
        // Already solved: input is locked, the rings stand as saved, and the scene leaves after
        // 0.2 s.
        LockInput();
        RestoreAngles();
        AddTimer(kLeaveTimer, kArdenneForestChestLeaveAtOnceDelay);
        break;
    default:
        break;
    }
}

void CH3_ArdenneForestChest_MG::OnTimer(int timerId)
{
    using namespace chestlock;
    switch (timerId) {
    case kReleaseTimer:
        // When a turn has settled, the objective is completed and the game won only if every ring
        // is aligned; otherwise input comes back. The angles are saved in both cases.
        if (IsSolved()) {
            CompleteHint(kSolvedObjective);
            Win();
        } else {
            UnlockInput();
        }
        SaveAngles();
        break;
    case kLockTimer:
        OpenLock();
        break;
    case kLidTimer:
        LiftLid();
        break;
    case kLeaveTimer:
        PressBackCatcher(*this);
        break;
    default:
        break;
    }
}

bool CH3_ArdenneForestChest_MG::IsSolved() const
{
    return std::all_of(rings_.begin(), rings_.end(), [](const GameObj* ring) { return ring->IsAligned(); });
}

void CH3_ArdenneForestChest_MG::SaveAngles() const
{
    for (const GameObj* ring : rings_)
        ring->SaveAngle();
}

void CH3_ArdenneForestChest_MG::RestoreAngles()
{
    for (GameObj* ring : rings_)
        ring->RestoreAngle();
}

// Locks input, stores kSolved and the angles, and turns each ring to the target; the lock opens
// 0.4 s later.
void CH3_ArdenneForestChest_MG::Win()
{
    LockInput();
    SetGameState(kSolved);
    SaveAngles();
    for (GameObj* ring : rings_)
        ring->TurnToTarget();
    AddTimer(kLockTimer, kWinLockDelay);
}

void CH3_ArdenneForestChest_MG::Skip()
{
    using namespace chestlock;
    // Turns every ring to the target before saving, and opens the lock after 0.5 s.
    MiniGameSceneBase::Skip();
    LockInput();
    for (GameObj* ring : rings_)
        ring->TurnToTarget();
    SaveAngles();
    AddTimer(kLockTimer, kSkipLockDelay);
    CompleteHint(kSolvedObjective);
}

void CH3_ArdenneForestChest_MG::OpenLock()
{
    using namespace chestlock;
    PlaySfx(kOpenSound);
    if (BaseGameObj* lock = FindObject(kLockPicture))
        lock->MoveTo(kArdenneForestChestLinear, kLockMoveSeconds, kLockOpenPos.x, kLockOpenPos.y);
    // The lid starts 0.41 s after the lock's 0.4 s move begins, so the lock has stopped when it is
    // attached.
    AddTimer(kLidTimer, kArdenneForestChestLidDelay);
}

void CH3_ArdenneForestChest_MG::LiftLid()
{
    using namespace chestlock;
    BaseGameObj* lid = FindObject(kFinalPicture);
    if (lid) {
        // The lock rides up with the lid from where it stopped, keeping its own turn and colour.
        if (BaseGameObj* lock = FindObject(kLockPicture)) {
            const FPoint local = lid->WorldToLocal(lock->x, lock->y);
            lock->AttachTo(lid, false, true, false, true, local.x, local.y);
        }
        lid->MoveTo(kArdenneForestChestLinear, kLidMoveSeconds, kLidOpenPos.x, kLidOpenPos.y);
    }
    // The leave timer runs even when no lid picture is found.
    AddTimer(kLeaveTimer, kArdenneForestChestLeaveDelay);
}

void CH3_ArdenneForestChest_MG::OnToolButtonClick(int, MgToolButton* button)
{
    using namespace chestlock;
    // The button reports at the end of its blink: a skip or a drag begun meanwhile keeps the rings.
    if (button != resetButton_ || GetGameState() != kPlaying || dragObj_->ring)
        return;
    PlaySfx(kResetSound);
    // Input is locked and the GUI layer count is lowered to 0 after 0.6 s, while the rings' turn
    // back to their starting angles takes 0.55 s.
    LockInput();
    SetGuiLayerCountLater(0, kArdenneForestChestResetHoldSeconds);
    for (GameObj* ring : rings_)
        ring->TurnToInitial(kResetTurnSeconds);
    SaveAngles();
}

} // namespace Zuvo
