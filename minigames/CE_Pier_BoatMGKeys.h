#pragma once
// The pier's boat game: its profile keys, hint objectives, sounds, texts and the element ids its
// code names.

namespace Zuvo::pierboat {

// Scene keys by list index: a piece lies on the desk, a desk chip is covered.
inline constexpr char16_t kCellFilledFormat[] = u"VECTOR_CELLS_%d";
inline constexpr char16_t kChipUsedFormat[] = u"VECTOR_CHIP_ON_DESK_%d";

inline constexpr char16_t kStartItem[] = u"CE-MERMAID";
inline constexpr int kMermaidObjective = 387;
inline constexpr int kSolvedObjective = 388;

inline constexpr char kOpenSound[] = "CE-Pier/open_metal";
inline constexpr char kTurnSound[] = "CE-Pier/move_small_metal_detail";
inline constexpr char kInsertSound[] = "CE-Pier/insert_metal_2";
inline constexpr char kResetSound[] = "CE-Pier/mg_metal_button_reset";
inline constexpr char16_t kAmbient[] = u"Res/Sounds/Music/ambients/sick_town_amb.ogg";
inline constexpr char16_t kPanelTitle[] = u"BB_CE-Pier-BoatMG";
inline constexpr char16_t kMissingItemRemark[] = u"bb_there_is_an_item_missing_here";

// Element ids.
inline constexpr char kDeskChipFormat[] = "CE-Pier-BoatMG_chip-big-%d%d_f";
inline constexpr char kResetButton[] = "CE-Pier-BoatMG_reset-button-not-push_f";
inline constexpr char kResetText[] = "CE-Pier-BoatMG_reset-button-not-push-text_f";
inline constexpr char kFinalPatch[] = "CE-Pier-BoatMG_final-patch-big-chips-push_f";
inline constexpr const char* kMermaidPatches[] = {
    "CE-Pier-BoatMG_without-mermaid-01-patch_f", "CE-Pier-BoatMG_without-mermaid-02-patch_f"};
inline constexpr const char* kCoverPatches[] = {"CE-Pier-BoatMG_cover-right-part-programmer-animation_f",
    "CE-Pier-BoatMG_cover-left-part-programmer-animation_f", "CE-Pier-BoatMG_cover-top-part-programmer-animation_f"};
inline constexpr const char* kCoverAnimations[] = {"VAO_LEFT_PART", "VAO_RIGHT_PART", "VAO_TOP_PART"};
// The pictures the pieces borrow; the description shows them nowhere.
inline constexpr const char* kPictureTemplates[] = {"CE-Pier-BoatMG_chip-mini-texture-anchor_f",
    "CE-Pier-BoatMG_chip-mini-texture-ship_f", "CE-Pier-BoatMG_chip-mini-texture-shell_f",
    "CE-Pier-BoatMG_chip-big-texture-anchor_f", "CE-Pier-BoatMG_chip-big-texture-ship_f",
    "CE-Pier-BoatMG_chip-big-texture-shell_f"};

// Image ids by picture: anchor, shell, ship, none.
inline constexpr const char16_t* kSmallPictures[] = {u"IMAGE_CE-Pier-BoatMG_chip-mini-texture-anchor_f",
    u"IMAGE_CE-Pier-BoatMG_chip-mini-texture-shell_f", u"IMAGE_CE-Pier-BoatMG_chip-mini-texture-ship_f",
    u"IMAGE_CE-Pier-BoatMG_chip-mini-texture-none_f"};
inline constexpr const char16_t* kLargePictures[] = {u"IMAGE_CE-Pier-BoatMG_chip-big-texture-anchor_f",
    u"IMAGE_CE-Pier-BoatMG_chip-big-texture-shell_f", u"IMAGE_CE-Pier-BoatMG_chip-big-texture-ship_f",
    u"IMAGE_CE-Pier-BoatMG_chip-big-texture-none_f"};

} // namespace Zuvo::pierboat
