#pragma once
// The box game of the port: its profile keys, start item, hint objectives, sounds, shared timings and
// the element ids its code names.

namespace Zuvo::portbox {

// Scene keys: the level in play and each piece's anchor cell, packed as row * 256 + col.
inline constexpr char16_t kLevelKey[] = u"level";
inline constexpr char16_t kPieceKeyFormat[] = u"Obj-%03d";

inline constexpr char16_t kStartItem[] = u"CH1-ANCHOR";
inline constexpr char16_t kEmptyHandRemark[] = u"CH1-port_box-minigame_click";
inline constexpr char16_t kPanelTitle[] = u"CH1-port_box-minigame";
inline constexpr char16_t kAmbient[] = u"Res/Sounds/Music/ambients_ch1/dock.ogg";

inline constexpr int kAnchorObjective = 80;
inline constexpr int kSolvedObjective = 81;

inline constexpr char kInsertAnchorSound[] = "ch1_port/insert_anchor";
inline constexpr char kMoveSound[] = "ch1_port/mg_move_wood";
inline constexpr char kLevelSolvedSound[] = "ch1_port/mg_wood_insert";
inline constexpr char kResetSound[] = "ch1_port/wood_button";
inline constexpr char kOpenChestSound[] = "ch1_port/open_wood_chest";

inline constexpr int kLinear = 0;
inline constexpr int kEaseOut = 1;
inline constexpr float kCursorHotX = 28.0f;
inline constexpr float kCursorHotY = 29.0f;

// The five template pictures of the pieces, in kind order.
inline constexpr const char* kPieceTemplates[] = {"CH1-Port-BoxMG_gold_f", "CH1-Port-BoxMG_shot_f",
    "CH1-Port-BoxMG_long_f", "CH1-Port-BoxMG_shot-01_f", "CH1-Port-BoxMG_long-01_f"};
inline constexpr char kPieceIdFormat[] = "CH1-Port-BoxMG_bottle-%02d";

inline constexpr char kResetPatch[] = "CH1-Port-BoxMG_reset-patch_f";
inline constexpr char kCoverWithoutAnchor[] = "CH1-Port-BoxMG_cover-without-anchor_f";
inline constexpr char kCoverOpen[] = "CH1-Port-BoxMG_cover-open_f";
inline constexpr char kCoverClosed[] = "CH1-Port-BoxMG_cover-close_f";
inline constexpr char kAnchor[] = "CH1-Port-BoxMG_anchor-programmer-animation_f";
inline constexpr char kAnchorHolder[] = "CH1-Port-BoxMG_anchor-holder-programmer-animation_f";
inline constexpr char kAnchorPatch[] = "CH1-Port-BoxMG_anchor-patch_f";
inline constexpr char kLockLeftUp[] = "CH1-Port-BoxMG_lock-left-up_f";
inline constexpr char kLockLeftDown[] = "CH1-Port-BoxMG_lock-left-down_f";
inline constexpr char kLockRightUp[] = "CH1-Port-BoxMG_lock-right-up_f";
inline constexpr char kLockRightDown[] = "CH1-Port-BoxMG_lock-right-down_f";
inline constexpr char kLightLeftUp[] = "CH1-Port-BoxMG_lock-left-up-01_f";
inline constexpr char kLightLeftDown[] = "CH1-Port-BoxMG_lock-left-down-01_f";
inline constexpr char kLightRightUp[] = "CH1-Port-BoxMG_lock-right-up-01_f";
inline constexpr char kLightRightDown[] = "CH1-Port-BoxMG_lock-right-down-01_f";

} // namespace Zuvo::portbox
