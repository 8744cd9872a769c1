#pragma once
// The pier's profile keys, each stored under "CE-Pier_" and the key (every flag starts false and,
// once set, stays set); the global keys it shares with the ship deck and its boat game; and the smell
// over its flower.

#include "locations/chapter1/LocationSmell.h"

namespace Zuvo::pier {

// The fruit machine: the token dropped in, then the orange it frees taken.
inline constexpr char16_t kCoinInserted[] = u"isInsCoin";
inline constexpr char16_t kOrangeTaken[] = u"isTakeOrange";

// The chest: a rose in each of its two lock holes opens it; inside, the waybill read and the paw taken.
inline constexpr char16_t kRedRoseIn[] = u"isInsRedRose";
inline constexpr char16_t kWhiteRoseIn[] = u"isInsWhiteRose";
inline constexpr char16_t kNoteRead[] = u"isReadNote";
inline constexpr char16_t kPawTaken[] = u"isTakeLion";

// The boat: the tarpaulin, the secateurs and the pineapple picked up, the box prised open, its game
// seen in play, and the boat sailed off after the game.
inline constexpr char16_t kBoxOpened[] = u"isOpenBox";
inline constexpr char16_t kTarpaulinTaken[] = u"isTakeTARP";
inline constexpr char16_t kSecateursTaken[] = u"isTakeSECATEURS";
inline constexpr char16_t kPineappleTaken[] = u"isTakePINEAPPLE";
inline constexpr char16_t kBoatGameActive[] = u"isMgAcktive";
inline constexpr char16_t kBoatSailedOff[] = u"isMgComplate";

// The shoal's bell tongue brought up with the lift net.
inline constexpr char16_t kBellTongueTaken[] = u"isTakeTONGUEBELL";

// The ladder lowered by the pistol shot.
inline constexpr char16_t kLadderDown[] = u"isLadderDown";

// The whaling gun: harpoon and tarpaulin put on it, and the banana taken from beside it.
inline constexpr char16_t kHarpoonOn[] = u"isAppGarpun";
inline constexpr char16_t kCanvasOn[] = u"isAppCanvas";
inline constexpr char16_t kBananaTaken[] = u"isTakeBanana";

// The bridge's collapse has been seen.
inline constexpr char16_t kBridgeDestroyed[] = u"isBridgeDestroyed";

// Global: the boat game, whose state the pier reads (and logs) at every load.
inline constexpr char16_t kBoatGame[] = u"CE-Pier-BoatMG";
// Global: the gun's harpoon pins the bananas' rope on the ship deck, whose scalpel cuts them down.
inline constexpr char16_t kHarpoonShot[] = u"isHarpoonShotForBananas";
inline constexpr char16_t kBananasCropped[] = u"isCroppedBanan";

inline constexpr char16_t kAmbient[] = u"Res/Sounds/Music/ambients/sick_town_amb.ogg";

// Smell 4, the iodine over the flower.
inline constexpr LocationSmell kIodineSmell{4, "CATHCER_FLOWER", "SMEELS_PALTICLE", "Smeels/CE-Pier_fly", 5.0f, 524};

} // namespace Zuvo::pier
