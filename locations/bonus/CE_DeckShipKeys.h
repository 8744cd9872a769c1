#pragma once
// The ship deck's profile keys: its own, each stored under "CE-DeckShip_" and the key, and the global
// ones it shares with the pier and with its hidden-object scene; and the sea-salt smell it gives off.

#include "locations/chapter1/LocationSmell.h"

namespace Zuvo::deckship {

inline constexpr char16_t kNutUnscrewed[] = u"isUseScrewt";
inline constexpr char16_t kWheelTaken[] = u"isTakeHelm";
inline constexpr char16_t kClapperFitted[] = u"isUseClapper";
inline constexpr char16_t kDoorOpened[] = u"isOpenDoor";
inline constexpr char16_t kTarpaulinCut[] = u"isUseKnife";
inline constexpr char16_t kBananasCut[] = u"isUseKnifeScene";

// Global: the pier shoots the harpoon into the banana rope and takes the fallen bananas.
inline constexpr char16_t kHarpoonShot[] = u"isHarpoonShotForBananas";
inline constexpr char16_t kBananasCropped[] = u"isCroppedBanan";
// Global: the scalpel's two cuts here, tarpaulin and banana rope in either order; the second uses it up.
inline constexpr char16_t kScalpelCuts[] = u"isUseCountKnife";
inline constexpr int kScalpelCutsAvailable = 2;
// Global: written by the hidden-object scene under the tarpaulin once it is complete.
inline constexpr char16_t kHiddenObjectsComplete[] = u"CE-DeckShip-HO_complete_no_object_name";

inline constexpr char16_t kDeckAmbient[] = u"Res/Sounds/Music/ambients/sick_town_amb.ogg";

// Smell 3, the sea salt over the deck; caught, its cloud clears at once.
inline constexpr LocationSmell kSeaSaltSmell{3, "CATHCER_SMELL", "CE_DECK_SHIP_SMELL_SEA_SAIT",
                                             "Smeels/CE_DECK_SHIP_SMELL_SEA_SAIT_FLY", 4.2f, 481,
                                             CaughtSmellParticles::VanishAtOnce};

} // namespace Zuvo::deckship
