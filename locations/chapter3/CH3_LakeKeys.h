#pragma once
// The lake's profile keys and the island's visit it reads, shared by the lake's sources. Scene keys
// are stored under "CH3-Lake_" and the key.

namespace Zuvo::lake {

// The frog stone: the crown set (with it the mouth may open), and the arrow taken from the mouth.
inline constexpr char16_t kCrownSet[] = u"isCrownUsed";
inline constexpr char16_t kMouthMayOpen[] = u"isFrogTimerEnd";
inline constexpr char16_t kArrowTaken[] = u"isArrowPickUp";
// The raft: pulled in by the bow, its rope ladder taken and its plank set.
inline constexpr char16_t kBowUsed[] = u"isBowUsed";
inline constexpr char16_t kRopeLadderTaken[] = u"isRopePickUp";
inline constexpr char16_t kPlankSet[] = u"isPlankUsed";
// The shoal: the chest plate taken, then the weight fished out.
inline constexpr char16_t kPlateTaken[] = u"isPlatePickUp";
inline constexpr char16_t kWeightFished[] = u"isWeightPick";

// Global key: the island has been visited (the island writes it at every load).
inline constexpr char16_t kIslandVisited[] = u"isIslandLoad";

} // namespace Zuvo::lake
