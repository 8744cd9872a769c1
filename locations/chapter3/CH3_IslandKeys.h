#pragma once
// The island's profile keys, the story keys of the girls' house and the mini-games it reads, and the
// smell of the mandrake, shared by the island's sources. Scene keys are stored under "CH3-Island_"
// and the key.

#include "locations/chapter1/LocationSmell.h"

namespace Zuvo::island {

// The mandrake dug out of the earth.
inline constexpr LocationSmell kMandrakeSmell{9, "CATCHER_CLICK_MANDRAKE_SMELL", "MandrakeRoot_PART",
                                              "Smeels/CE_Island_MandrakeRoot_fly", 5.0f, 283};

// Scene keys: the bamboo with the weight on it.
inline constexpr char16_t kWeightTaken[] = u"isWeightPickUp";
inline constexpr char16_t kBambooCut[] = u"isMacheteUsed";
inline constexpr char16_t kBambooTaken[] = u"isBambooPickUp";
// The lumbers: the root and the rope that holds the timber.
inline constexpr char16_t kRootTaken[] = u"isRootPickUp";
inline constexpr char16_t kRopeCut[] = u"isMacheteOnRopeUse";
// The raft's three steps.
inline constexpr char16_t kRaftTied[] = u"isLianaUsed";
inline constexpr char16_t kRaftPoled[] = u"isBambooUsed";
inline constexpr char16_t kFransuaOnRaft[] = u"isFransuaUsed";
// The earth and the mandrake in it.
inline constexpr char16_t kEarthDug[] = u"isShowelUsed";
inline constexpr char16_t kMandrakeSmellCaught[] = u"isMandrakeSmellUsed";
// The door mini-game won, and the one load after the win that opens the door.
inline constexpr char16_t kDoorGameWon[] = u"isGameWin";
inline constexpr char16_t kDoorOpenedAfterGame[] = u"isSceneLoadFromGame";

// The door mini-game, whose state the mini-game frame keeps under "<game>_GAME_STATE".
inline constexpr char16_t kDoorGame[] = u"CH3-Island-DoorMG";

// Global keys: the hidden-object scene's completion, the girls' house's fire and Françoise taken
// along, the uses of the bamboo stick shared with the girls' house, and the island's visits.
inline constexpr char16_t kHiddenObjectDone[] = u"CH3-IslandHO_complete_no_object_name";
inline constexpr char16_t kFireStarted[] = u"isFireStart";
inline constexpr char16_t kFransuaTaken[] = u"isFransuaInInventory";
inline constexpr char16_t kBambooStickUses[] = u"isBambooStickInventory";
inline constexpr char16_t kIslandVisited[] = u"isIslandLoad";

// The bamboo stick is used up by its second use, here or in the girls' house.
inline constexpr int kBambooStickLastUse = 2;

} // namespace Zuvo::island
