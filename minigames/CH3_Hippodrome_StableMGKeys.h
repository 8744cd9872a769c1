#pragma once
// The stable's horse race: its profile keys, start items, hint objectives, texts, sounds and the
// element ids its code names.

namespace Zuvo::stablerace {

// Scene keys: a horse's stall by its track, and the two figures put in.
inline constexpr char16_t kStallKey[] = u"DATA_ID %d";
inline constexpr char16_t kGreenHorseGiven[] = u"isUseGreenHorse";
inline constexpr char16_t kHorseGiven[] = u"isUseHorse";

inline constexpr char16_t kGreenHorseItem[] = u"CH3-GREEN-HORSE-FIGURE";
inline constexpr char16_t kHorseItem[] = u"CH3-HORSE-FIGURE";

inline constexpr int kGreenHorseObjective = 372;
inline constexpr int kHorseObjective = 371;

inline constexpr char16_t kPanelTitle[] = u"CH3_HIPPODROME_STABLE_DESCRIPTION";
inline constexpr char16_t kAmbient[] = u"Res/Sounds/Music/ambients/small_city.ogg";
inline constexpr char16_t kMissingItemRemark[] = u"bb_there_is_an_item_missing_here";
inline constexpr char16_t kLostRaceRemark[] = u"CH3_HIPPODROME_STABLE_MG_NOT_WIN";

inline constexpr char kInsertSound[] = "CH3_Hippodrome/insert_medal";
inline constexpr char kLatchSound[] = "CH3_Hippodrome/move_metal_latch";
inline constexpr char kButtonSound[] = "CH3_Hippodrome/mg_metal_button_reset";

inline constexpr char kStartButtonId[] = "CH3-Hippodrome-StableMG_button-start-not-push_f";
inline constexpr char kResetButtonId[] = "CH3-Hippodrome-StableMG_button-reset-not-push_f";
// The scene's pictures of the horses, replaced by the horses made in code; %02d is 1..5.
inline constexpr char kHorsePatchId[] = "CH3-Hippodrome-StableMG_horse-%02d_f";
inline constexpr char16_t kHorseImage[] = u"IMAGE_CH3-Hippodrome-StableMG_horse-%02d_f";

} // namespace Zuvo::stablerace
