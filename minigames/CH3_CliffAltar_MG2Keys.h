#pragma once
// The cliff altar's gem game: its profile keys, start item, hint objectives, texts, sounds and the
// element ids its code names.

namespace Zuvo::altargems {

// Scene key of a cell by row and column: a gem's colour, the gold head's mark or the empty mark.
inline constexpr char16_t kCellKey[] = u"Color-%d, %d";

inline constexpr char16_t kAltarKeyItem[] = u"CH3-ALTAR-KEY";
inline constexpr int kKeyPlacedObjective = 368;
inline constexpr int kSolvedObjective = 369;

inline constexpr char16_t kPanelTitle[] = u"TT_CH3_CLIFFALTAR_MG2";
inline constexpr char16_t kAmbient[] = u"Res/Sounds/Music/ambients/small_city.ogg";
inline constexpr char16_t kMissingItemRemark[] = u"bb_there_is_an_item_missing_here";
inline constexpr char16_t kOtherItemRemark[] = u"bb_you_must_try_something_else";

inline constexpr char kInsertSound[] = "CH3_Cliff/insert_crystal";
inline constexpr char kSwapSound[] = "CH3_Cliff/move_rock_tiny";
inline constexpr char kBurstSound[] = "CH3_Cliff/expl_rock_tiny";
inline constexpr char kMoveSound[] = "CH3_Cliff/move_small_gold";
inline constexpr char kResetSound[] = "CH3_Cliff/mg_button_reset";

inline constexpr char kResetButtonFragment[] = "reset-not-push";
inline constexpr char kResetLightId[] = "CH3-Cliff-AltarMG_reset-light_f";
inline constexpr char kLidId[] = "CH3-Cliff-AltarMG_cover-programmer-animation_f";
inline constexpr char kAltarWithoutKeyId[] = "CH3-Cliff-AltarMG_without-altar-key_f";

// The pictures of the four gem colours and of the gold head.
inline constexpr const char16_t* kGemImages[] = {
    u"IMAGE_CH3-Cliff-AltarMG_01_f",
    u"IMAGE_CH3-Cliff-AltarMG_02_f",
    u"IMAGE_CH3-Cliff-AltarMG_03_f",
    u"IMAGE_CH3-Cliff-AltarMG_04_f",
};
inline constexpr char16_t kGoldHeadImage[] = u"IMAGE_CH3-Cliff-AltarMG_chip_z";

// Ids of the pieces made in code, for the walkthroughs' eyes.
inline constexpr char kGemIdFormat[] = "CH3-Cliff-AltarMG_gem-%02d";
inline constexpr char kGoldHeadId[] = "CH3-Cliff-AltarMG_gold-head";

} // namespace Zuvo::altargems
