#pragma once
// The tannery's profile keys and the saddle mini-game whose state it reads, shared by the tannery's
// sources. Scene keys are stored under "CH3-Tannery_" and the key.

namespace Zuvo::tannery {

// The saddle mini-game, whose state the mini-game frame keeps under "<game>_GAME_STATE".
inline constexpr char16_t kSaddleGame[] = u"CH3-Tannery-SaddleMG_Temp";

// Scene keys: the saddle won in the mini-game and taken, and the bridle the cane pulls off.
inline constexpr char16_t kSaddleGameWon[] = u"IS_MG_SADDLE_WIN";
inline constexpr char16_t kSaddleTaken[] = u"IS_SADDLE_TAKEN";
inline constexpr char16_t kBridleTaken[] = u"IS_BRIDLE_ADDED";
// The boiler and its mechanism: covered, the chain pulled, the wheel it frees picked up.
inline constexpr char16_t kCoverAdded[] = u"IS_COVER_ADDED";
inline constexpr char16_t kChainPulled[] = u"IS_CHAIN_PULLED";
inline constexpr char16_t kWheelTaken[] = u"IS_WHEEL_ADDED";
// The dusty horse figure: cleaned, then the measuring tape and the figure picked up.
inline constexpr char16_t kFigureCleaned[] = u"IS_SOLVENT_ELIXIR_ADDED";
inline constexpr char16_t kMeasureTaken[] = u"IS_CH3_MEASURE_TAKEN";
inline constexpr char16_t kHorseFigureTaken[] = u"IS_CH3_HORSE_FIGURE_TAKEN";
// The skin: the size laid on, the outline chalked, the leather seat cut out and taken.
inline constexpr char16_t kSizeLaid[] = u"IS_SIZE_ADDED";
inline constexpr char16_t kChalkDrawn[] = u"IS_CHALK_ADDED";
inline constexpr char16_t kSeatTaken[] = u"IS_SKIN_ADDED";

} // namespace Zuvo::tannery
