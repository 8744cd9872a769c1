/*
 * Decides whether the held bamboo stick is used up or returned, by counting how many of its two
 * places have their global flag set.
 */
#include "locations/chapter3/BambooStick.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "hud/inventory/InventoryPanelBase.h"
#include "locations/chapter3/CH3_GirlsHouse.h"
#include "locations/chapter3/CH3_GirlsHouseKeys.h"
#include "locations/chapter3/CH3_Island.h"
#include "locations/chapter3/CH3_IslandKeys.h"

namespace Zuvo {
namespace {

bool IsSetIn(const char* sceneKey, const char16_t* flag)
{
    // The global key is the scene key, an underscore, then the flag; an unset key reads as false.
    return GetGlobalBool(WidenString(sceneKey) + u"_" + flag, false);
}

} // namespace

void CountBambooStickUse(InventoryPanelBase& inventory)
{
    // Each flag adds 0 or 1, so uses is 0 to 2; for example, the raft poled with the stretcher not
    // yet done gives 1.
    const int uses = static_cast<int>(IsSetIn(CH3_Island::kSceneKey, island::kRaftPoled)) +
                     static_cast<int>(IsSetIn(CH3_GirlsHouse::kSceneKey, girlsHouse::kStickOnStretcher));
    // Kept for the saves that read it; the flags decide.
    SetGlobalInt(island::kBambooStickUses, uses);
    // At or above kBambooStickLastUse the held stick is consumed; below it, the stick goes back to
    // the strip at once.
    if (uses >= island::kBambooStickLastUse)
        inventory.ConsumeHeldItem();
    else
        inventory.ReturnHeldItemNow();
}

} // namespace Zuvo
