// The lock on the door of Jacomo's workshop: five symbol rings, each turned on by a click on its zone
// and saved at once; all five at their own number open the door.

#include "locations/chapter1/CH1_Port.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "locations/chapter1/CH1_PortKeys.h"
#include "locations/chapter1/CH1_PortLockPart.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/VaoDoors.h"

namespace Zuvo {
namespace {

constexpr int kNotSaved = 0;
constexpr float kPortDoorLockDoorDelay = 0.25f;
constexpr float kBoltFade = 0.25f;
constexpr float kSolvedPause = 0.5f;

std::u16string RingKey(int index)
{
    using namespace port;
    return StrFormatW(kLockPartStateFormat, index);
}

// The click zone over ring i (from 0) in the door close-up.
std::string RingZone(int index)
{
    return "CATCHER_POSITION" + std::to_string(index + 1);
}

} // namespace

int CH1_Port::IndexFromId(const std::string& id, int distance)
{
    if (distance < 1 || static_cast<size_t>(distance) > id.size())
        return -1;
    const char digit = id[id.size() - static_cast<size_t>(distance)];
    if (digit < '0' || digit > '9')
        return -1;
    return digit - '0' - 1;
}

void CH1_Port::SaveLockParts() const
{
    for (int i = 0; i < kRingCount; ++i)
        if (const LockPart* ring = lockParts_[static_cast<size_t>(i)])
            SetSceneInt(RingKey(i), ring->GetState());
}

void CH1_Port::LoadLockParts()
{
    for (int i = 0; i < kRingCount; ++i) {
        LockPart* ring = lockParts_[static_cast<size_t>(i)];
        if (!ring)
            continue;
        const int saved = GetSceneInt(RingKey(i), kNotSaved);
        ring->SetState(saved != kNotSaved ? saved : kFirstRingStates[i]);
        ring->ApplyImage();
    }
}

bool CH1_Port::IsLockSolved() const
{
    return FirstWrongRing() == kRingCount;
}

int CH1_Port::FirstWrongRing() const
{
    for (int i = 0; i < kRingCount; ++i) {
        const LockPart* ring = lockParts_[static_cast<size_t>(i)];
        if (!ring || ring->GetState() != i + 1)
            return i;
    }
    return kRingCount;
}

bool CH1_Port::FindCloseUpStep(int objective, const std::string& closeUpId, FPoint& point) const
{
    if (objective != kLockObjective || closeUpId != kDoorCloseUp)
        return false;
    const CloseUpLoaderBase* lock = OpenCloseUp(kDoorCloseUp);
    if (!lock)
        return false;
    const int ring = FirstWrongRing();
    const BaseGameObj* zone = ring < kRingCount ? lock->FindObject(RingZone(ring)) : nullptr;
    if (!zone)
        return false;
    point = {zone->x, zone->y};
    return true;
}

void CH1_Port::TurnRing(const std::string& catcherId)
{
    using namespace port;
    // An open door's lock is done with; a zone that names no ring turns nothing.
    const int index = IndexFromId(catcherId, 1);
    if (GetSceneBool(kDoorOpen, false) || index < 0 || index >= kRingCount)
        return;
    LockPart* ring = lockParts_[static_cast<size_t>(index)];
    if (!ring)
        return;
    PlaySfx("ch1_port/move_pad_lock");
    ring->NextState();
    SaveLockParts();
    if (!IsLockSolved())
        return;
    SetSceneBool(kDoorOpen, true);
    if (portDoor_)
        portDoor_->StartDelayed(kPortDoorLockDoorDelay);
    if (CloseUpLoaderBase* lock = OpenCloseUp(kDoorCloseUp)) {
        lock->HideObject("CH1-Port-DoorCU_bolt-close_f", kBoltFade);
        LockInput();
        AddTimer(kLockSolvedTimer, kSolvedPause);
    }
}

} // namespace Zuvo
