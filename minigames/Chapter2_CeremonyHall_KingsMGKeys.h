#pragma once
// The kings game of the ceremony hall: its profile keys, start item, hint objective, sounds, texts
// and the element ids its code names.

namespace Zuvo::kingsgame {

// Scene keys, with the slot index 0..6: the id of the statue and of the pedestal standing there.
inline constexpr char16_t kKingKey[] = u"DATA_KING_ID %d";
inline constexpr char16_t kTypeKingKey[] = u"DATA_TYPE_KING_ID %d";

inline constexpr char16_t kStartItem[] = u"CH1-BUST-LOUIS";
inline constexpr char16_t kWrongBust[] = u"CH2-HEADSTATUE";
inline constexpr int kBustObjective = 152;

inline constexpr char kTakeSound[] = "CH2_CeremonyHall/take_statue";
inline constexpr char kMoveSound[] = "CH2_CeremonyHall/move_stone";
inline constexpr char kResetSound[] = "CH2_PalaceHall/mg_button_stone_reset";
inline constexpr char16_t kAmbient[] = u"Res/Sounds/Music/ambients/interior_ambience.ogg";
inline constexpr char16_t kDust[] = u"StandartDust";

inline constexpr char16_t kPanelTitle[] = u"CHAPTER2_CEREMONYHALL_KINGSMG";
inline constexpr char16_t kEmptyHandRemark[] = u"CEREMONYHALL_KINGSMG_USE_KING";
inline constexpr char16_t kWrongBustRemark[] = u"CEREMONYHALL_KINGSMG_INCORRECT_BUST";

inline constexpr char kInactiveOverlay[] = "CH2-CeremonyHall-KingsMG_mg-not-active_f";
inline constexpr char kResetBase[] = "CH2-CeremonyHall-KingsMG_reset-button-base_f";
inline constexpr char kResetButton[] = "CH2-CeremonyHall-KingsMG_reset-button-not-push_f";
// The description's stand-ins for the pieces, which the game makes itself; n is 1..7.
inline constexpr char kKingPlaceholder[] = "CH2-CeremonyHall-KingsMG_part-king_%d";
inline constexpr char kPedestalPlaceholder[] = "CH2-CeremonyHall-KingsMG_part-%d_z";
// The pieces' pictures: n 1..7, then 1 for a statue or 2 for a pedestal.
inline constexpr char16_t kPieceImage[] = u"IMAGE_CH2-CeremonyHall-KingsMG_part-%d%d_z";
// The ids the game gives its pieces, by piece id 0..6.
inline constexpr char kKingId[] = "CH2-CeremonyHall-KingsMG_king-%d";
inline constexpr char kTypeKingId[] = "CH2-CeremonyHall-KingsMG_pedestal-%d";

} // namespace Zuvo::kingsgame
