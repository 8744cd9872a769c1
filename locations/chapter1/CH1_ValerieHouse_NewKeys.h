#pragma once
// The hall of Valerie's house: its profile keys, the story keys of other scenes that it reads, and
// the named values of its state keys. Scene keys are stored under "CH1-ValerieHouseNew_" and the key.

namespace Zuvo::valeriehouse {

// Scene keys.
inline constexpr char16_t kTableState[] = u"tableState";
inline constexpr char16_t kKnifeTaken[] = u"isGetKnif";
inline constexpr char16_t kJewelTaken[] = u"isGetGem";
inline constexpr char16_t kLetterRead[] = u"isGetNote";
inline constexpr const char16_t* kSheetDepthKeys[] = {u"pageLetter_lay0", u"pageLetter_lay1", u"pageLetter_lay2"};
inline constexpr char16_t kDoorOpeningPlayed[] = u"PlayOpenDoor";
inline constexpr char16_t kSmokePlayed[] = u"IS_PLAY_VALERIE_HOUSE_SMOKE_MOVIE";

// Global keys.
inline constexpr char16_t kClue[] = u"IsClue-";
inline constexpr char16_t kMiniGameState[] = u"Ch1-Valeri-house-mg_GAME_STATE";

// Table states.
inline constexpr int kTableShut = 0;
inline constexpr int kTableOpen = 1;
inline constexpr int kTableEmptied = 2;
// The house mini-game's states that matter here.
inline constexpr int kMiniGamePlaying = 0;
inline constexpr int kMiniGameSolved = 1;
inline constexpr int kMiniGameNotStarted = 2;
// The leaflet's depths, top sheet first; the three sheets always hold these three between them.
inline constexpr int kSheetCount = 3;
inline constexpr int kTopDepth = 15;
inline constexpr int kMiddleDepth = 20;
inline constexpr int kBottomDepth = 25;
// Each sheet's depth before the player has turned any.
inline constexpr int kDefaultSheetDepths[kSheetCount] = {kTopDepth, kMiddleDepth, kBottomDepth};

} // namespace Zuvo::valeriehouse
