#pragma once
// The town of Grasse's profile keys and the rose oil's smell, shared by the town's sources. Scene keys
// are stored under "CH3-Grass_" and the key.

#include "locations/chapter1/LocationSmell.h"

namespace Zuvo::grass {

// The rose oil's smell in the street.
inline constexpr LocationSmell kRoseOilSmell{11, "CATCHER_CLICK_PINC_OIL_SMELL", "Cliff_PART", "Smeels/CH3_Grass_rose_fly",
                                             5.5f, 318};

// Scene keys: the first visit's video, still to be shown while true.
inline constexpr char16_t kFirstVisit[] = u"isGrassFirstLoad";
// The vanity recipe.
inline constexpr char16_t kRecipeTaken[] = u"isTakeRecipeVanity";
// The fence.
inline constexpr char16_t kGingerTaken[] = u"isGingerPickUp";
inline constexpr char16_t kFenceBroken[] = u"isHammerUsed";
inline constexpr char16_t kBoardTaken[] = u"isBoardPickUp";
// The well.
inline constexpr char16_t kBowlLowered[] = u"isWellUsed";
inline constexpr char16_t kWellWorked[] = u"isWellClicked";
inline constexpr char16_t kBowlTaken[] = u"isBowlPickUp";
// The door.
inline constexpr char16_t kLockDissolved[] = u"isPrideSmellUsed";

} // namespace Zuvo::grass
