#pragma once
// The girls' house's profile keys and the story keys it shares with the island, for the house's
// sources. Scene keys are stored under "CH3-GirlsHouse_" and the key.

#include "locations/chapter3/CH3_IslandKeys.h"

namespace Zuvo::girlsHouse {

// The other chapter-3 locations have been closed on the map.
inline constexpr char16_t kMapClosed[] = u"IS_FIRST_MAP";
// The two cut-scenes seen to their end.
inline constexpr char16_t kStartCutSeen[] = u"isPlayStartCut";
inline constexpr char16_t kTalkCutSeen[] = u"isPlayTalkCut";
// The hammock: fallen, taken, and the hatch under it opened.
inline constexpr char16_t kHammockFallen[] = u"isClickHammak";
inline constexpr char16_t kHammockTaken[] = u"isTakeHammak";
inline constexpr char16_t kHatchOpen[] = u"isOpenHatch";
// The stretcher: the bamboo stick, then the hammock on it.
inline constexpr char16_t kStickOnStretcher[] = u"isUseHamboo";
inline constexpr char16_t kHammockOnStretcher[] = u"isUseHammock";
// Françoise: laid on the stretcher, then taken along.
inline constexpr char16_t kFransuaOnStretcher[] = u"isClickWomen";
inline constexpr char16_t kFransuaCarried[] = u"isGoWithWomen";
// The door lock: corroded, then shot open.
inline constexpr char16_t kLockCorroded[] = u"isUseCorrosion";
inline constexpr char16_t kLockShot[] = u"isUseGun";

// The hidden-object scene under the hatch and its completion.
inline constexpr char kHiddenObjectScene[] = "CH3-GirlsHouse-HO";
inline constexpr char16_t kHiddenObjectDone[] = u"CH3-GirlsHouse-HO_complete_no_object_name";

// Shared with the island: the fire, Françoise in the strip and the uses of the bamboo stick.
using island::kBambooStickLastUse;
using island::kBambooStickUses;
using island::kFireStarted;
using island::kFransuaTaken;

} // namespace Zuvo::girlsHouse
