#pragma once
// The abbey roof's profile keys, shared by the roof's sources. Scene keys are stored under
// "CE-AbbeyRoof_" and the key.

namespace Zuvo::abbeyroof {

// True until Gaston's talk after the opening video has ended: until then every visit opens with it.
inline constexpr char16_t kOpeningToShow[] = u"isLoadFirst";
inline constexpr char16_t kGastonTalked[] = u"isGastonTalked";
// Gaston's bag: opened with the clover, its note read, the crystal taken.
inline constexpr char16_t kBagOpened[] = u"isCleverUsed";
inline constexpr char16_t kNoteRead[] = u"isNoteReaded";
inline constexpr char16_t kCrystalTaken[] = u"isStonePickUp";
// The stone deactivated: its mini-game has been started.
inline constexpr char16_t kGameStarted[] = u"isGameStarted";

inline constexpr int kBagObjective = 405;
inline constexpr int kCrystalObjective = 406;
inline constexpr int kStoneObjective = 407;

inline constexpr char16_t kAmbient[] = u"Res/Sounds/Music/ambients/sick_town_amb.ogg";

} // namespace Zuvo::abbeyroof
