// The compass on the living quarter's bag: each press turns its arrow a step round, each release
// tries the strap whose turn it is against the bearing the arrow shows and keeps the bearing.

#include "locations/chapter3/CH3_LivingQuarter.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "locations/chapter3/CH3_LivingQuarterKeys.h"
#include "objects/Sprite.h"

namespace Zuvo {
namespace {

constexpr int kFullTurn = 360;
constexpr float kLivingQuarterCompassBagStep = 0.25f;

} // namespace

void CH3_LivingQuarter::ArrowListener::SetBearing(int degrees)
{
    bearing_ = degrees;
    if (Sprite* arrow = scene_.GetArrow())
        arrow->SetRotation(static_cast<float>(bearing_));
}

int CH3_LivingQuarter::ArrowListener::StoredBearing()
{
    using namespace livingquarter;
    const int bearing = GetSceneInt(kArrowBearing, 0);
    return bearing >= 0 && bearing < kFullTurn && bearing % kStep == 0 ? bearing : 0;
}

void CH3_LivingQuarter::ArrowListener::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    if (button != 0 || clickCount != 1)
        return;
    SetBearing((bearing_ + kStep) % kFullTurn);
}

void CH3_LivingQuarter::ArrowListener::OnMouseUp(BaseGameObj*, float, float, int, int)
{
    using namespace livingquarter;
    const bool opened = scene_.TryNextStrap(bearing_);
    if (GetSceneBool(kLeftDownStrapOpen, false))
        PlaySfx("CH3-LivingQuarter/remove_bag");
    else if (opened)
        PlaySfx("CH3-LivingQuarter/belt_remove");
    else
        PlaySfx("CH3-LivingQuarter/move_compass");
    SetSceneInt(kArrowBearing, bearing_);
    scene_.RefreshBag(kLivingQuarterCompassBagStep, false);
}

bool CH3_LivingQuarter::TryNextStrap(int bearing)
{
    using namespace livingquarter;
    for (const Strap& strap : kStraps) {
        if (GetSceneBool(strap.openKey, false))
            continue;
        if (strap.bearing != bearing)
            return false;
        SetSceneBool(strap.openKey, true);
        return true;
    }
    return false;
}

} // namespace Zuvo
