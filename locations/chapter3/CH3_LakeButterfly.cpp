/*
 * Defines the lake's butterfly zone: an invisible object placed over the butterfly that plays its
 * fly-away animation on the lake and removes itself the first time the pointer enters it.
 */
#include "locations/chapter3/CH3_LakeButterfly.h"

namespace Zuvo {
namespace {

constexpr int kLakeButterflySceneGui = 0;
constexpr int kZoneLayer = 1;
constexpr float kZoneX = 242.353f;
constexpr float kZoneY = 463.0f;
constexpr float kZoneWidth = 255.059f;
constexpr float kZoneHeight = 144.0f;

} // namespace

CH3_Lake::ButterflyListener::ButterflyListener(CH3_Lake* lake) : BaseGameObj(lake), lake_(lake)
{
    SetId(kButterflyZoneId);
    AddToScene(kLakeButterflySceneGui);
    // Layer 1 at x 242.353 and y 463, 255.059 by 144 in size.
    Place(kZoneLayer, kZoneX, kZoneY, kZoneWidth, kZoneHeight);
    SetMouseListener(this);
}

// Removing the zone after one play means the animation runs at most once until the lake loads
// again.
void CH3_Lake::ButterflyListener::OnMouseEnter(BaseGameObj*)
{
    lake_->PlayVertexAnimation("ButterflyFliesAway_VAO", 0.0f);
    Remove();
}

} // namespace Zuvo
