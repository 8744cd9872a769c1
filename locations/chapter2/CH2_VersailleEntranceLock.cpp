// The palace door's lock: four symbol wheels turned a quarter at a click, and the hint that points at
// the first wheel still wrong.

#include "locations/chapter2/CH2_VersailleEntrance.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "locations/chapter2/CH2_VersailleEntranceKeys.h"
#include "objects/ShortWayRotation.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/VaoDoors.h"

namespace Zuvo {
namespace {

constexpr float kTurnSeconds = 0.5f;
constexpr float kQuarterTurn = 90.0f;

// Where the hint points for each wheel in the door close-up.
constexpr FPoint kWheelHintPoints[CH2_VersailleEntrance::kWheelCount] = {
    {485.629f, 301.305f}, {584.924f, 408.305f}, {483.747f, 504.305f}, {379.276f, 404.305f}};

std::u16string WheelKey(int wheel)
{
    using namespace versailles;
    const std::string digits = std::to_string(wheel);
    return kWheelKeyFormat + std::u16string(digits.begin(), digits.end());
}

} // namespace

int CH2_VersailleEntrance::WheelPosition(int wheel)
{
    // A position the wheel does not have (a damaged save) would not count as the symbol it shows, and
    // the largest number would overflow on the next turn: the wheel stands at its start instead.
    const int position = GetSceneInt(WheelKey(wheel), 0);
    return position >= 0 && position < kWheelPositions ? position : 0;
}

bool CH2_VersailleEntrance::IsLockSolved()
{
    for (int wheel = 0; wheel < kWheelCount; ++wheel)
        if (WheelPosition(wheel) != kWheelSolution[wheel])
            return false;
    return true;
}

void CH2_VersailleEntrance::TurnWheel(int wheel)
{
    using namespace versailles;
    CloseUpLoaderBase* lock = OpenCloseUp(kDoorCloseUp);
    if (!lock)
        return;
    BlockInput();
    SetGuiLayerCountLater(0, kTurnSeconds);
    SetSceneInt(WheelKey(wheel), (WheelPosition(wheel) + 1) % kWheelPositions);
    PlaySfx("CH2-VersailleEntrance/move_symbol");
    if (!IsLockSolved()) {
        ApplyDoorState(kTurnSeconds);
        return;
    }
    SetSceneBool(kDoorUnlocked, true);
    ApplyDoorState(kTurnSeconds);
    CloseUpLoaderBase::CloseAfter(lock, kTurnSeconds);
    if (door_)
        door_->StartDelayed(kTurnSeconds);
}

void CH2_VersailleEntrance::DrawWheels(CloseUpLoaderBase& door, float fade) const
{
    for (int wheel = 0; wheel < kWheelCount; ++wheel)
        if (BaseGameObj* picture = door.FindObject("CH2-VersailleEntrance-DoorCU_" + std::to_string(wheel)))
            RotateShortWay(*picture, static_cast<float>(WheelPosition(wheel)) * kQuarterTurn, fade);
}

bool CH2_VersailleEntrance::FindCloseUpStep(int objective, const std::string& closeUpId, FPoint& point) const
{
    if (objective != versailles::kDoorObjective || closeUpId != kDoorCloseUp)
        return false;
    for (int wheel = 0; wheel < kWheelCount; ++wheel)
        if (WheelPosition(wheel) != kWheelSolution[wheel]) {
            point = kWheelHintPoints[wheel];
            return true;
        }
    return false;
}

} // namespace Zuvo
