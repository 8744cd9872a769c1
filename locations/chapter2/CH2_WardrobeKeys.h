#pragma once
// The wardrobe's profile keys and the state key of its mini-game, shared by the wardrobe's sources.
// Scene keys are stored under "CH2-Wardrobe_" and the key.

namespace Zuvo::wardrobe {

// The screen before the dead steward.
inline constexpr char16_t kCoverOpened[] = u"ON_COVER_CLICK";
// The dead steward: his coins, his note and its comic, the nightingale.
inline constexpr char16_t kCoinsTaken[] = u"IS_COINS_TAKEN";
inline constexpr char16_t kComicShown[] = u"FIRST_TIME_LOOK_AT_MONOLOG";
inline constexpr char16_t kNoteRead[] = u"IS_NOTE_READED";
inline constexpr char16_t kNightingaleTaken[] = u"IS_NIGHTINGALE_TAKEN";
// The set dresser's casket.
inline constexpr char16_t kSunUsed[] = u"IS_SUN_USED";
inline constexpr char16_t kCasketOpened[] = u"FIRST_TIME_OPEN_BOX";
inline constexpr char16_t kTowersTaken[] = u"IS_TOWERS_TAKEN";

// The costumes mini-game and its state (global "<game>_GAME_STATE", written by the game).
inline constexpr char16_t kCostumesGame[] = u"CH2-Wardrobe-CostumesMG";
inline constexpr char16_t kCostumesGameState[] = u"CH2-Wardrobe-CostumesMG_GAME_STATE";

} // namespace Zuvo::wardrobe
